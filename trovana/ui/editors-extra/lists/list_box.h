#pragma once

#include "trovana/platform/core/startup.h"
#include "trovana/ui/data/support/data_binding.h"
#include "trovana/ui/editors/container/container.h"
#include "trovana/ui/editors/container/inner_list_box.h"

namespace trovana::ui {

class TcxListBox;

using TcxListBoxDrawItemEvent = Event<void(TcxListBox* control, TcxCanvas& canvas, int index,
                                           const TRect& rect, TOwnerDrawState state)>;
using TcxListBoxMeasureItemEvent = Event<void(TcxListBox* control, int index, int& height)>;

// The platform list box inside a TcxListBox. Only a list box that may be edited changes its
// selection by the mouse.
class TcxInnerListBox : public TcxCustomInnerListBox {
  TROVANA_CLASS(TcxInnerListBox, TcxCustomInnerListBox)

 public:
  TcxListBox* GetListBox() const;

  // TCustomListBox
  void DrawItem(int index, const TRect& rect, TOwnerDrawState state) override;

  // TcxCustomInnerListBox
  void Click() override;

  // TWinControl
  bool CanFocus() const override;

  // TControl
  void WndProc(TMessage& message) override;

  // TComponent
  bool ExecuteAction(TBasicAction* action) override;
  bool UpdateAction(TBasicAction* action) override;

 protected:
  // TWinControl
  void CreateWindowHandle(const TCreateParams& params) override;

 private:
  friend class TcxListBox;
  void DrawItemByPlatform(int index, const TRect& rect, TOwnerDrawState state) {
    Inherited::DrawItem(index, rect, state);
  }
};

// A list of lines in a styled frame. The selected line is the bound value, and while the binding is
// read-only neither keys nor the mouse change the selection.
class TcxListBox : public TcxContainer {
  TROVANA_CLASS(TcxListBox, TcxContainer)

 public:
  static constexpr TSize kDefaultSize{121, 97};

  void Create(TComponent* owner) override;
  void Destroy() override;

  TcxInnerListBox* GetInnerListBox() const { return FInnerListBox; }
  TcxCustomDataBinding* GetDataBinding() const { return FDataBinding.get(); }

  // Lines, in the coordinates of the container.
  TStrings& GetItems() const { return FInnerListBox->GetItems(); }
  // Also takes the selection from the bound value again.
  void SetItems(const TStrings& value);
  int GetCount() const { return FInnerListBox->GetCount(); }
  void Clear() { FInnerListBox->Clear(); }
  int GetItemIndex() const { return FInnerListBox->GetItemIndex(); }
  void SetItemIndex(int value) { FInnerListBox->SetItemIndex(value); }
  int GetTopIndex() const { return FInnerListBox->GetTopIndex(); }
  void SetTopIndex(int value) { FInnerListBox->SetTopIndex(value); }
  int ItemAtPos(TPoint point, bool existing) const;
  TRect ItemRect(int index) const;

  // Settings of the inner list box.
  bool GetAutoComplete() const { return FInnerListBox->GetAutoComplete(); }
  void SetAutoComplete(bool value) { FInnerListBox->SetAutoComplete(value); }
  unsigned GetAutoCompleteDelay() const { return FInnerListBox->GetAutoCompleteDelay(); }
  void SetAutoCompleteDelay(unsigned value) { FInnerListBox->SetAutoCompleteDelay(value); }
  int GetColumns() const { return FInnerListBox->GetColumns(); }
  void SetColumns(int value);
  bool GetExtendedSelect() const { return FInnerListBox->GetExtendedSelect(); }
  void SetExtendedSelect(bool value) { FInnerListBox->SetExtendedSelect(value); }
  int GetItemHeight() const { return FInnerListBox->GetItemHeight(); }
  void SetItemHeight(int value) { FInnerListBox->SetItemHeight(value); }
  TListBoxStyle GetListStyle() const { return FInnerListBox->GetStyle(); }
  void SetListStyle(TListBoxStyle value) { FInnerListBox->SetStyle(value); }
  bool GetMultiSelect() const { return FInnerListBox->GetMultiSelect(); }
  void SetMultiSelect(bool value) { FInnerListBox->SetMultiSelect(value); }
  int GetScrollWidth() const { return FInnerListBox->GetScrollWidth(); }
  void SetScrollWidth(int value) { FInnerListBox->SetScrollWidth(value); }
  bool GetSorted() const { return FInnerListBox->GetSorted(); }
  void SetSorted(bool value) { FInnerListBox->SetSorted(value); }
  int GetTabWidth() const { return FInnerListBox->GetTabWidth(); }
  void SetTabWidth(int value) { FInnerListBox->SetTabWidth(value); }

  // Settings of the control.
  bool GetIntegralHeight() const { return FIntegralHeight; }
  void SetIntegralHeight(bool value);
  bool GetReadOnly() const { return FDataBinding->IsReadOnly(); }
  void SetReadOnly(bool value) { FDataBinding->ChangeReadOnly(value); }

  // The key handling of the list, for a caller that has a key for it from elsewhere.
  void ProcessKeyDown(WORD& key, TShiftState shift) { KeyDown(key, shift); }
  virtual bool DoDrawItem(TcxCanvas& canvas, int index, TOwnerDrawState state, const TRect& rect);

  // TcxContainer
  void DataValueChanged() override;
  void UpdateDataValue() override;
  bool IsReadOnly() const override { return FDataBinding->ControlReadOnly(); }

  // TcxControl
  bool IsInternalControl(const TControl* control) const override;

  // TWinControl
  void KeyDown(WORD& key, TShiftState shift) override;
  void KeyPress(wchar_t& key) override;
  void DoExit() override;

  // TControl
  bool CanResize(int& newWidth, int& newHeight) override;
  void WndProc(TMessage& message) override;

  // TComponent
  bool ExecuteAction(TBasicAction* action) override;
  bool UpdateAction(TBasicAction* action) override;
  std::vector<TComponent*> GetChildren(TComponent* root) override;

  // The inner list box's events reach these with the container as the control.
  TLBGetDataEvent OnData;
  TLBFindDataEvent OnDataFind;
  TLBGetDataObjectEvent OnDataObject;
  TcxListBoxDrawItemEvent OnDrawItem;
  TcxListBoxMeasureItemEvent OnMeasureItem;

 protected:
  virtual ClassRef<TcxCustomDataBinding> GetDataBindingClass() const;
  virtual ClassRef<TcxInnerListBox> GetInnerListBoxClass() const;
  int GetIntegralHeightFor(int proposal);

  // TcxContainer
  void AdjustInnerControlBounds() override;

  // TcxControl
  void FontChanged() override;

 private:
  static void Publish(PropertyTable<Self>& table);

  bool UsesIntegralHeight() const;
  int GetLineHeight(int line);
  void ForwardInnerEvents();
  bool CanEdit() const { return FDataBinding->CanEditData(); }
  TPoint GetInnerOffset() const { return FInnerListBox->GetBoundsRect().TopLeft(); }

  TcxInnerListBox* FInnerListBox = nullptr;
  Owned<TcxCustomDataBinding> FDataBinding;
  bool FIntegralHeight = false;
  bool FExiting = false;
};

void RegisterListBox(Startup& startup);

}  // namespace trovana::ui
