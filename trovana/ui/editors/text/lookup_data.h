#pragma once

#include <optional>
#include <string>

#include "trovana/platform/core/geometry.h"
#include "trovana/platform/core/values/variant.h"
#include "trovana/ui/foundation/base/persistent.h"

namespace trovana {
class TWinControl;
}

namespace trovana::ui {

class TcxCustomEditListBox;
class TcxCustomTextEdit;

enum class TcxLookupDirection { kFirst, kLast, kNext, kPrevious, kPageUp, kPageDown };

// An item that a text was found in: the text as the item writes it, and the rest of the item.
struct TcxLookupMatch {
  std::wstring Text;
  std::wstring Tail;
};

// The items from which an editor completes its text, and the list that shows them in a popup.
class IcxTextEditLookupData {
 public:
  virtual bool IsEmpty() const = 0;
  // Whether an item equals the text, whatever the case.
  virtual bool Find(std::wstring_view text) const = 0;
  // Makes the first item that starts with the text the current one.
  virtual std::optional<TcxLookupMatch> Locate(std::wstring_view text, bool startAfterCurrent) = 0;

  // The key names the chosen item. Choosing another one changes the editor's value.
  virtual Variant GetCurrentKey() const = 0;
  virtual void SetCurrentKey(const Variant& key) = 0;
  virtual std::wstring GetDisplayText(const Variant& key) const = 0;
  // While the list shows, only its highlight moves.
  virtual void SelectItemByDirection(TcxLookupDirection direction, bool cycle) = 0;
  // Chooses the highlighted item.
  virtual void SelectItem() = 0;
  // Puts the highlight back on the chosen item.
  virtual void GoToCurrentKey() = 0;

  // What the editor reports.
  virtual void TextChanged() = 0;
  virtual void PropertiesChanged() = 0;
  virtual void DropDown() = 0;
  virtual void CloseUp() = 0;

  // The list in the popup. A limit of 0 is no limit.
  virtual TWinControl* GetListControl() const = 0;
  virtual void InitializeVisualArea(TWinControl* parent) = 0;
  virtual void PositionVisualArea(const TRect& rect) = 0;
  virtual TSize GetVisualAreaPreferredSize(int maxHeight, int maxWidth) = 0;
  // May adjust the size.
  virtual bool CanResizeVisualArea(TSize& size, int maxHeight, int maxWidth) = 0;
  virtual bool IsMouseOverList(TPoint screenPoint) const = 0;

 protected:
  ~IcxTextEditLookupData() = default;
};

// Lookup data over the LookupItems of the editor's properties; a key is an item's index, or -1.
class TcxCustomTextEditLookupData : public TcxInterfacedPersistent, public IcxTextEditLookupData {
  TROVANA_CLASS(TcxCustomTextEditLookupData, TcxInterfacedPersistent)

 public:
  // The owner is the editor.
  void Create(TPersistent* owner) override;
  void Destroy() override;

  TcxCustomTextEdit* GetEdit() const { return FEdit; }
  // Null until InitializeVisualArea has made it.
  TcxCustomEditListBox* GetList() const { return FList; }
  virtual int GetItemCount() const;
  virtual std::wstring GetItemText(int index) const;
  int GetCurrentIndex() const { return FCurrentKey; }
  // The highlighted item, which need not be the chosen one.
  int GetItemIndex() const { return FItemIndex; }

  // IcxTextEditLookupData
  bool IsEmpty() const override { return GetItemCount() == 0; }
  bool Find(std::wstring_view text) const override { return IndexOf(text) != -1; }
  std::optional<TcxLookupMatch> Locate(std::wstring_view text, bool startAfterCurrent) final {
    return Locate(text, startAfterCurrent, false);
  }
  Variant GetCurrentKey() const override { return FCurrentKey; }
  void SetCurrentKey(const Variant& key) override;
  std::wstring GetDisplayText(const Variant& key) const override;
  void SelectItemByDirection(TcxLookupDirection direction, bool cycle) override;
  void SelectItem() override;
  void GoToCurrentKey() override;
  void TextChanged() override;
  void PropertiesChanged() override { SyncListItemCount(); }
  void DropDown() override {}
  void CloseUp() override {}
  TWinControl* GetListControl() const override;
  void InitializeVisualArea(TWinControl* parent) override;
  void PositionVisualArea(const TRect& rect) override;
  TSize GetVisualAreaPreferredSize(int maxHeight, int maxWidth) override { return {}; }
  bool CanResizeVisualArea(TSize& size, int maxHeight, int maxWidth) override { return true; }
  bool IsMouseOverList(TPoint screenPoint) const override;

  TNotifyEvent OnCurrentKeyChanged;
  // An item has been chosen; the editor takes its value.
  TNotifyEvent OnSelectItem;

 protected:
  virtual ClassRef<TcxCustomEditListBox> GetListBoxClass() const { return nullptr; }
  // With `allowExact` the whole item must match if the properties ask for that.
  virtual std::optional<TcxLookupMatch> Locate(std::wstring_view text, bool startAfterCurrent,
                                               bool allowExact);
  virtual void ListSelectionChanged(TObject* sender);
  virtual void SyncListItemCount();
  // Makes the item the current one, or none for -1, without touching the editor.
  void SetCurrentIndex(int index);

 private:
  bool IsItemIndex(int index) const { return index >= 0 && index < GetItemCount(); }
  int IndexOf(std::wstring_view text) const;
  int IndexInDirection(TcxLookupDirection direction, bool cycle) const;
  void MoveHighlight(int index);

  TcxCustomTextEdit* FEdit = nullptr;
  Link<TcxCustomEditListBox> FList;
  int FCurrentKey = -1;
  int FItemIndex = -1;
};

}  // namespace trovana::ui
