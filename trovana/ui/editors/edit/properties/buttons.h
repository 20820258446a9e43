#pragma once

#include "trovana/platform/controls/control_types.h"
#include "trovana/platform/core/collection.h"
#include "trovana/platform/core/event.h"
#include "trovana/platform/graphics/color.h"
#include "trovana/ui/editors/edit/edit_types.h"

namespace trovana {
class TBitmap;
}

namespace trovana::ui {

// A button inside an editor's frame.
class TcxEditButton : public TCollectionItem {
  TROVANA_CLASS(TcxEditButton, TCollectionItem)

 public:
  const std::wstring& GetCaption() const { return FCaption; }
  void SetCaption(std::wstring_view value);
  // The caption without its accelerator marks.
  const std::wstring& GetVisibleCaption() const { return FVisibleCaption; }
  TAlignment GetContentAlignment() const { return FContentAlignment; }
  void SetContentAlignment(TAlignment value) { Change(FContentAlignment, value); }
  // The button that ClickKey clicks; a collection has at most one.
  bool GetDefault() const { return FDefault; }
  void SetDefault(bool value);
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool value) { Change(FEnabled, value); }
  // GetGlyph makes an empty one where FindGlyph answers null. The setter copies; null removes it.
  TBitmap* GetGlyph() const;
  TBitmap* FindGlyph() const { return FGlyph.get(); }
  void SetGlyph(const TBitmap* value);
  const std::wstring& GetHint() const { return FHint; }
  void SetHint(std::wstring_view value) { Change(FHint, value); }
  TcxEditButtonKind GetKind() const { return FKind; }
  void SetKind(TcxEditButtonKind value) { Change(FKind, value); }
  bool GetLeftAlignment() const { return FLeftAlignment; }
  void SetLeftAlignment(bool value) { Change(FLeftAlignment, value); }
  bool GetStretchable() const { return FStretchable; }
  void SetStretchable(bool value) { Change(FStretchable, value); }
  int GetTag() const { return FTag; }
  void SetTag(int value) { FTag = value; }
  TColor GetTextColor() const { return FTextColor; }
  void SetTextColor(TColor value) { Change(FTextColor, value); }
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool value) { Change(FVisible, value); }
  // 0 lets the editor measure the button. A negative width is ignored.
  int GetWidth() const { return FWidth; }
  void SetWidth(int value);

  // TPersistent
  void Assign(const TPersistent* source) override;

 private:
  static void Publish(PropertyTable<Self>& table);

  template <class Field, class Value>
  void Change(Field& field, Value value) {
    if (field == value) return;
    field = value;
    Changed(false);
  }
  void GlyphChanged(TObject* sender) { Changed(false); }

  std::wstring FCaption;
  std::wstring FVisibleCaption;
  std::wstring FHint;
  mutable Owned<TBitmap> FGlyph;
  TAlignment FContentAlignment = taCenter;
  TcxEditButtonKind FKind = bkDown;
  TColor FTextColor = clBtnText;
  int FTag = 0;
  int FWidth = 0;
  bool FDefault = false;
  bool FEnabled = true;
  bool FLeftAlignment = false;
  bool FStretchable = true;
  bool FVisible = true;
};

// The buttons of an editor. An index counts all of them, a visible index only the visible ones.
class TcxEditButtons : public TOwnedCollection {
  TROVANA_CLASS(TcxEditButtons, TOwnedCollection)

 public:
  virtual void Create(TPersistent* owner, ClassRef<TcxEditButton> buttonClass);
  void Destroy() override;

  virtual ClassRef<TcxEditButton> GetButtonClass() const { return ClassOf<TcxEditButton>(); }

  TcxEditButton* Add() { return static_cast<TcxEditButton*>(Inherited::Add()); }
  TcxEditButton* GetItem(int index) const {
    return static_cast<TcxEditButton*>(Inherited::GetItem(index));
  }
  int VisibleCount() const;

  TNotifyEvent OnChange;

 protected:
  // TCollection
  void Update(TCollectionItem* item) override { OnChange(this); }
};

}  // namespace trovana::ui
