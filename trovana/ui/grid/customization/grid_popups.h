// The drop-down windows that the cells of a view open: the base, the column filter popup, the list
// of recently used filters and the items' quick customization.
#pragma once

#include <string>
#include <vector>

#include "trovana/platform/core/text/string_list.h"
#include "trovana/ui/editors-extra/lists/check_list_box.h"
#include "trovana/ui/editors/container/custom_popup_window.h"
#include "trovana/ui/foundation/controls/timer.h"
#include "trovana/ui/foundation/painters/drag_arrow.h"
#include "trovana/ui/grid/customization/popup_list_box.h"

namespace trovana::ui {

class IcxGridPopupOwner;
class TcxButton;
class TcxCustomGridTableItem;
class TcxCustomGridView;
class TcxGridFilterValueList;
class TcxGridFilterPopup;

// An owner that opens a filter popup names the item whose filter it shows.
class IcxGridFilterPopupOwner {
 public:
  virtual TcxCustomGridTableItem* GetFilterPopupItem() = 0;

 protected:
  ~IcxGridFilterPopupOwner() = default;
};

// A drop-down window that a cell of a view opens. It lies below that cell, its owner, which hears
// when it closes. Make it with the view's site as its owner control.
class TcxCustomGridPopup : public TcxCustomPopupWindow {
  TROVANA_CLASS(TcxCustomGridPopup, TcxCustomPopupWindow)

 public:
  void Create(TWinControl* ownerControl) override;

  TcxCustomGridView* GetGridView() const { return FGridView; }
  // The cell that opened it; null once that is gone. Taking the owner away closes a shown popup
  // when the old owner asks for that.
  IcxGridPopupOwner* GetPopupOwner() const { return FOwner; }
  void SetPopupOwner(IcxGridPopupOwner* value);
  // The owner's width less the popup's borders: no popup is narrower than its cell.
  virtual int GetMinWidth();

  // Places the popup at its owner, and gives the focus to its first tab stop.
  void Popup(TWinControl* controlToFocus) override;

 protected:
  // Prepares the popup to show: look, font and the owner's place.
  virtual void InitPopup();
  // Whether, once prepared, the popup has something to show.
  virtual bool CanPopup() const { return true; }
  virtual TRect GetOwnerBounds();

  // TcxCustomPopupWindow
  void VisibleChanged() override;

 private:
  TcxCustomGridView* FGridView = nullptr;
  Link<IcxGridPopupOwner> FOwner;
};

// The list of a filter popup: separators are two lines, and only values tick.
class TcxGridFilterPopupListBox : public TcxGridPopupListBox {
  TROVANA_CLASS(TcxGridFilterPopupListBox, TcxGridPopupListBox)

 protected:
  void DrawItemText(TcxCanvas& canvas, int index, TOwnerDrawState state, TRect rect) override;
  bool ShowsCheck(int index) override;
  bool IsCheckable(int index) override;

 private:
  TcxGridFilterPopup* GetFilterPopup() const;
};

// The filter choices of a column: one is picked, or, in multi-select mode, several are ticked
// and applied at once or with the "Apply Filter" button.
class TcxGridFilterPopup : public TcxCustomGridPopup {
  TROVANA_CLASS(TcxGridFilterPopup, TcxCustomGridPopup)

 public:
  void Create(TWinControl* ownerControl) override;
  void Destroy() override;

  TcxCustomGridTableItem* GetItem() const { return FItem; }
  TcxGridPopupListBox* GetListBox() const { return FListBox; }
  TcxButton* GetApplyButton() const { return FApplyButton; }
  TcxGridFilterValueList* GetValueList() const { return FValueList.get(); }
  bool GetModified() const { return FModified; }
  bool IsCheckableKind(int index) const;
  bool IsMultiSelect() const;
  bool IsApplyImmediately() const;
  bool ShowsApplyButton() const { return IsMultiSelect() && !IsApplyImmediately(); }

  // TcxPopupWindow
  void ClosePopup() override;

 protected:
  virtual void FillValues();
  virtual void InitListBox();
  virtual void ApplyCheckedIndexes(const std::vector<int>& indexes);
  virtual void ApplySingleEntry(int index);
  virtual std::vector<int> GetCheckedIndexes();
  virtual int GetSelectedIndex();
  virtual void AdjustControls();
  virtual void FillList();
  virtual void UpdateApplyButton();

  // TcxCustomGridPopup
  void InitPopup() override;
  // Not without its item, which a handler of the item's values may free.
  bool CanPopup() const override { return FItem != nullptr; }

 private:
  void ListBoxAction(TcxGridPopupListBox* listBox, int index);
  void ApplyButtonClick(TObject* sender);
  void SetModified(bool value);

  TcxButton* FApplyButton = nullptr;
  bool FModified = false;
  Link<TcxCustomGridTableItem> FItem;
  TcxGridPopupListBox* FListBox = nullptr;
  std::vector<std::wstring> FStrings;
  Owned<TcxGridFilterValueList> FValueList;
};

// The recently used filters of a view; a click applies one again.
class TcxGridFilterMRUItemsPopup : public TcxCustomGridPopup {
  TROVANA_CLASS(TcxGridFilterMRUItemsPopup, TcxCustomGridPopup)

 public:
  void Create(TWinControl* ownerControl) override;

  TcxGridPopupListBox* GetListBox() const { return FListBox; }
  // Where the entries' text starts, for the filter box to line it up with its own.
  int GetTextOffset() const;

 protected:
  virtual void FillMRUItems(TStrings& strings);
  virtual void ApplyMRUItem(int index);

  // TcxCustomGridPopup
  void InitPopup() override;

 private:
  TcxGridPopupListBox* FListBox = nullptr;
};

// A check list that shows and hides things of a view: ticking an entry shows its thing, unticking
// hides it, and, where reordering is allowed, dragging selected entries moves their things. Two
// arrows mark where a drag would put them. A list taller than the screen is shown in several
// columns, as many as fit beside each other; one that still does not fit scrolls sideways, by
// itself while an entry is dragged near its left or right edge.
class TcxCustomGridCustomizationPopup : public TcxCustomGridPopup {
  TROVANA_CLASS(TcxCustomGridCustomizationPopup, TcxCustomGridPopup)

 public:
  // Which way a drag scrolls the list.
  enum class ScrollDirection { None, TowardsStart, TowardsEnd };

  void Create(TWinControl* ownerControl) override;
  void Destroy() override;

  TcxCheckListBox* GetCheckList() const { return FCheckList; }
  int GetDropIndex() const { return FDropIndex; }
  ScrollDirection GetScrollDirection() const { return FScrollDirection; }
  // Where the arrows for a drop before the entry at dropIndex stand, in the inner list.
  TRect GetDropArrowBounds(int dropIndex, TcxArrowPlace place) const;
  // The entry before which entries dropped at a point of the inner list go: the entry under it,
  // the next one below its middle, the entry count below the last one, -1 elsewhere.
  int GetDropIndexAt(int x, int y) const;
  // Moves the things of the selected entries before the entry at dropIndex (the entry count: to
  // the end), in their list order, and selects their entries again.
  void DropSelectedEntries(int dropIndex);

  // Makes the view the grid's focused one first.
  void Popup(TWinControl* controlToFocus) override;
  // TcxPopupWindow
  void ClosePopup() override;

  virtual void RefreshItems() = 0;

 protected:
  // Sizes the list for its rows: with allRows every row at the current height.
  virtual void AdjustListSize(bool allRows);
  virtual void CheckEntry(int index, bool checked);
  virtual void CreateCheckList();
  virtual int GetColumnWidth();
  virtual int GetMaxDropDownCount() = 0;
  virtual bool CanReorder() = 0;
  virtual void SetItemChecked(TObject* item, bool checked) = 0;
  virtual int GetItemIndex(TObject* item) = 0;
  virtual void SetItemIndex(TObject* item, int index) = 0;

  // TcxCustomGridPopup
  void InitPopup() override;

  // TcxCustomPopupWindow. Before the popup is placed: more columns while it is taller than the
  // work area, then fewer while it is wider.
  void FitToWorkArea(TPoint& position) override;

 private:
  TObject* EntryItem(int index) const;
  // Lays the popup out anew in that many columns, and places it again.
  void LayOutInColumns(int columns, bool allRows, TPoint& position);
  void SelectEntriesInDesigner();
  TPoint ToInnerList(TPoint point) const;
  bool IsOwnDragSource(const TObject* source) const;
  void DragOverList(int x, int y, bool leaving, bool& accept);
  void SetDropIndex(int value);
  void DrawDropArrows(int dropIndex);
  void EraseDropArrows(int dropIndex);
  void SetScrollDirection(ScrollDirection value);
  void ScrollTimerTick(TObject* sender);

  TcxCheckListBox* FCheckList = nullptr;
  int FDropIndex = -1;
  ScrollDirection FScrollDirection = ScrollDirection::None;
  Owned<TcxTimer> FScrollTimer;
};

// The check list of a view's items: one entry for each item visible for customization, ticked
// when the item is visible.
class TcxCustomGridItemsCustomizationPopup : public TcxCustomGridCustomizationPopup {
  TROVANA_CLASS(TcxCustomGridItemsCustomizationPopup, TcxCustomGridCustomizationPopup)

 public:
  void RefreshItems() override;

 protected:
  int GetMaxDropDownCount() override;
  bool CanReorder() override;
  void SetItemChecked(TObject* item, bool checked) override;
  int GetItemIndex(TObject* item) override;
  void SetItemIndex(TObject* item, int index) override;

 private:
  void FocusSite();
};

}  // namespace trovana::ui
