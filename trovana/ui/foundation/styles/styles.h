#pragma once

#include <vector>

#include "trovana/ui/foundation/base/persistent.h"
#include "trovana/ui/foundation/drawing/paint_types.h"
#include "trovana/ui/foundation/styles/style.h"

namespace trovana::ui {

class TcxCustomStyleSheet;

// The styles that the parts of a control use, by an index that a descendant gives meaning to. The
// styles and the sheet are borrowed, and drop out when they are freed.
class TcxCustomStyles : public TcxInterfacedPersistent {
  TROVANA_CLASS(TcxCustomStyles, TcxInterfacedPersistent)

 public:
  // What Changed is told when the style sheet is concerned.
  static constexpr int kAllIndexes = -1;

  struct Item {
    int Index;
    TcxStyle* Style;
  };

  // The styles assigned here, in the order of their assignment.
  int GetCount() const { return static_cast<int>(FItems.size()); }
  const Item& GetItem(int position) const;

  // The style assigned to the index, or else the sheet's. While the owner is being written to a
  // form the sheet is not asked, so that its styles are not stored a second time.
  TcxStyle* GetValue(int index) const;
  void SetValue(int index, TcxStyle* style);

  TcxCustomStyleSheet* GetStyleSheet() const { return FStyleSheet; }
  // Raises EInvalidOperation for a sheet that is meant for other styles or leads back to these.
  void SetStyleSheet(TcxCustomStyleSheet* sheet);

  // Copies the style sheet of other styles; a descendant copies its own styles.
  void Assign(const TPersistent* source) override;

 protected:
  void Destroy() override;

  // The style of the index was replaced, altered or freed.
  virtual void Changed(int index) {}

 private:
  friend class TcxStyleRepositoryItem;

  bool IsBeingWritten() const;
  void Use(TcxStyleRepositoryItem* item);
  void StopUsing(TcxStyleRepositoryItem* item);
  void Forget(TcxStyleRepositoryItem* item);
  void ItemChanged(const TcxStyleRepositoryItem* item);
  void Announce(int index);

  std::vector<Item> FItems;
  TcxCustomStyleSheet* FStyleSheet = nullptr;
};

// Styles that resolve to the colours, font and bitmap to paint with.
class TcxStyles : public TcxCustomStyles {
  TROVANA_CLASS(TcxStyles, TcxCustomStyles)

 public:
  // Null unless the index's style has a bitmap.
  TBitmap* GetBitmap(int index) const;

  // Each attribute comes from the first that has it: the style that an event handler chose, the
  // index's style, the defaults. `data` is passed on to GetDefaultViewParams.
  TcxPaintParams GetViewParams(int index, TObject* data = nullptr,
                               const TcxStyle* eventStyle = nullptr);

 protected:
  virtual TcxPaintParams GetDefaultViewParams(int index, TObject* data) { return {}; }
  // Whether a missing bitmap is reason enough to ask for the defaults, and is taken from them.
  virtual bool HasBitmapInViewParams() const { return false; }
};

// A set of styles that several controls can share. A descendant says for which styles class.
class TcxCustomStyleSheet : public TcxStyleRepositoryItem {
  TROVANA_CLASS(TcxCustomStyleSheet, TcxStyleRepositoryItem)

 public:
  virtual ClassRef<TcxCustomStyles> GetStylesClass() const = 0;

  TcxCustomStyles& GetStyles() const { return *FStyles; }
  void SetStyles(const TcxCustomStyles& value) { FStyles->Assign(&value); }

  void Assign(const TPersistent* source) override;

 protected:
  void Create(TComponent* owner) override;
  void Destroy() override;

 private:
  friend class TcxCustomStyles;

  Owned<TcxCustomStyles> FStyles;
};

}  // namespace trovana::ui
