#pragma once

#include "trovana/platform/controls/menus/owner_draw.h"
#include "trovana/ui/editors/dropdown/dropdown_properties.h"

namespace trovana::ui {

class TcxCustomComboBox;

// Typing must match an item; typing is free; there is no typing, only choosing.
TROVANA_ENUM(TcxEditDropDownListStyle, lsEditFixedList, lsEditList, lsFixedList);

// The control is null for a cell.
using TcxEditDrawItemEvent = Event<void(TcxCustomComboBox* control, TcxCanvas& canvas, int index,
                                        const TRect& rect, TOwnerDrawState state)>;
using TcxEditMeasureItemEvent =
    Event<void(TcxCustomComboBox* control, int index, TcxCanvas& canvas, int& height)>;

// The settings of a drop-down editor whose popup is a list of strings.
//
// Its properties and events are offered, for descendants to expose.
class TcxCustomComboBoxProperties : public TcxCustomDropDownEditProperties {
  TROVANA_CLASS(TcxCustomComboBoxProperties, TcxCustomDropDownEditProperties)

 public:
  static constexpr int kDefaultDropDownRows = 8;

  // The lookup items under the names of a combo box.
  TStrings& GetItems() const { return GetLookupItems(); }
  void SetItems(const TStrings& value) { SetLookupItems(value); }
  bool GetSorted() const { return GetLookupItemsSorted(); }
  void SetSorted(bool value) { SetLookupItemsSorted(value); }

  // The popup's settings likewise.
  bool GetDropDownAutoWidth() const { return GetPopupAutoSize(); }
  void SetDropDownAutoWidth(bool value) { SetPopupAutoSize(value); }
  bool GetDropDownSizeable() const { return GetPopupSizeable(); }
  void SetDropDownSizeable(bool value) { SetPopupSizeable(value); }
  int GetDropDownWidth() const { return GetPopupWidth(); }
  void SetDropDownWidth(int value) { SetPopupWidth(value); }

  TcxEditDropDownListStyle GetDropDownListStyle() const { return FDropDownListStyle; }
  void SetDropDownListStyle(TcxEditDropDownListStyle value) { Change(FDropDownListStyle, value); }
  // How many rows show before the list scrolls. A count below 1 is ignored.
  int GetDropDownRows() const { return FDropDownRows; }
  void SetDropDownRows(int value);
  // 0 takes the height from the font.
  int GetItemHeight() const { return FItemHeight; }
  void SetItemHeight(int value) { Change(FItemHeight, value); }
  // Whether a double click moves on to the next item, and from the last to the first.
  bool GetRevertable() const { return FRevertable; }
  void SetRevertable(bool value) { FRevertable = value; }

  // TcxCustomDropDownEditProperties
  bool DropDownOnClick() const override { return FDropDownListStyle == lsFixedList; }
  ClassRef<TcxCustomEditPopupWindow> GetPopupWindowClass() const override;

  // TcxCustomTextEditProperties
  TcxTextInputMode GetInputMode() const override;
  ClassRef<TcxCustomTextEditLookupData> GetLookupDataClass() const override;
  int GetLookupPageSize() const override { return FDropDownRows; }
  bool UsesLookupData() const override { return true; }

  // TcxCustomEditProperties
  ClassRef<TcxCustomEdit> GetEditControlClass() const override;
  ClassRef<TcxCustomEditViewData> GetViewDataClass() const override;
  ClassRef<TcxCustomEditViewInfo> GetViewInfoClass() const override;

  // TPersistent
  void Assign(const TPersistent* source) override;

  // Draws the items of the list and, with lsFixedList, the one in the editor or cell.
  TcxEditDrawItemEvent OnDrawItem;
  TcxEditMeasureItemEvent OnMeasureItem;

 private:
  static void Publish(PropertyTable<Self>& table);

  TcxEditDropDownListStyle FDropDownListStyle = lsEditList;
  int FDropDownRows = kDefaultDropDownRows;
  int FItemHeight = 0;
  bool FRevertable = false;
};

// A combo box's settings, published.
class TcxComboBoxProperties : public TcxCustomComboBoxProperties {
  TROVANA_CLASS(TcxComboBoxProperties, TcxCustomComboBoxProperties)

 private:
  static void Publish(PropertyTable<Self>& table);
};

}  // namespace trovana::ui
