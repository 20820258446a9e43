#pragma once

#include <string>

#include "trovana/platform/controls/control_types.h"
#include "trovana/platform/core/collection.h"
#include "trovana/platform/core/event.h"

namespace trovana {

// A collection that reports its changes to the control that shows it.
class TControlCollection : public TOwnedCollection {
  TROVANA_CLASS(TControlCollection, TOwnedCollection)

 public:
  // The item is null when more than one is concerned.
  Event<void(TCollectionItem* item)> OnUpdate;

 protected:
  void Update(TCollectionItem* item) override { OnUpdate(item); }
};

// A collection item with a text and an image.
class TTextItem : public TCollectionItem {
  TROVANA_CLASS(TTextItem, TCollectionItem)

 public:
  static void Publish(PropertyTable<Self>& table);

  const std::wstring& GetText() const { return FText; }
  void SetText(std::wstring_view value) { Change(FText, value); }
  int GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(int value) { Change(FImageIndex, value); }

  void Assign(const TPersistent* source) override;

 protected:
  template <class Field, class Value>
  void Change(Field& field, const Value& value) {
    if (field == value) return;
    field = value;
    Changed(false);
  }

 private:
  std::wstring FText;
  int FImageIndex = -1;
};

// A stretch of a header or a status bar.
class TSection : public TTextItem {
  TROVANA_CLASS(TSection, TTextItem)

 public:
  static void Publish(PropertyTable<Self>& table);

  int GetWidth() const { return FWidth; }
  void SetWidth(int value) { Change(FWidth, std::max(value, 0)); }
  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment value) { Change(FAlignment, value); }

  void Assign(const TPersistent* source) override;

 private:
  static constexpr int kDefaultWidth = 50;

  int FWidth = kDefaultWidth;
  TAlignment FAlignment = taLeftJustify;
};

// The sections of a header, or the columns of a list view.
class TSections : public TControlCollection {
  TROVANA_CLASS(TSections, TControlCollection)

 public:
  void Create(TPersistent* owner) { Inherited::Create(owner, ClassOf<TSection>()); }

  TSection* GetItem(int index) const { return As<TSection>(Inherited::GetItem(index)); }
  TSection* Add(std::wstring_view text, int width);
};

}  // namespace trovana
