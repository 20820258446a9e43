#include "trovana/ui/editors-extra/lists/list_box.h"

#include "trovana/ui/editors-extra/lists/integral_height.h"
#include "trovana/ui/editors-extra/lists/list_container.h"

#include "trovana/platform/controls/property_groups.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"
#include "trovana/ui/editors/support/input_routines.h"
#include "trovana/ui/foundation/base/system.h"
#include "trovana/ui/foundation/base/text.h"
#include "trovana/ui/foundation/controls/scroll_bar.h"

namespace trovana::ui {
namespace {

constexpr bool IsNavigationKey(WORD key) { return key >= VK_PRIOR && key <= VK_DOWN; }

}  // namespace

TROVANA_DEFINE_CLASS(TcxInnerListBox)

TcxListBox* TcxInnerListBox::GetListBox() const {
  return dynamic_cast<TcxListBox*>(GetContainer());
}

void TcxInnerListBox::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
  TcxListBox* list = GetListBox();
  if (list && list->DoDrawItem(GetCanvas(), index, state, rect)) return;
  Inherited::DrawItem(index, rect, state);
}

void TcxInnerListBox::Click() {
  const TcxListBox* list = GetListBox();
  if (!list || list->GetDataBinding()->CanEditData()) Inherited::Click();
}

bool TcxInnerListBox::CanFocus() const {
  const TcxContainer* container = GetContainer();
  return container ? container->CanFocus() : Inherited::CanFocus();
}

// A list that may not be edited takes the focus and reports the press, but keeps its selection.
void TcxInnerListBox::WndProc(TMessage& message) {
  TcxListBox* list = GetListBox();
  if (message.Msg == WM_LBUTTONDOWN && list && !list->GetDataBinding()->CanEditData()) {
    if (CanFocus()) SetFocus();
    const TPoint point = message.Pos();
    MouseDown(mbLeft, KeysToShiftState(message.WParam) + ssLeft, point.X, point.Y);
    return;
  }
  Inherited::WndProc(message);
}

bool TcxInnerListBox::ExecuteAction(TBasicAction* action) {
  const TcxListBox* list = GetListBox();
  return Inherited::ExecuteAction(action) ||
         (list && list->GetDataBinding()->ExecuteBoundAction(action));
}

bool TcxInnerListBox::UpdateAction(TBasicAction* action) {
  const TcxListBox* list = GetListBox();
  return Inherited::UpdateAction(action) ||
         (list && list->GetDataBinding()->UpdateBoundAction(action));
}

void TcxInnerListBox::CreateWindowHandle(const TCreateParams& params) {
  Inherited::CreateWindowHandle(params);
  UpdateScrollBars();
}

TROVANA_DEFINE_CLASS(TcxListBox)

void TcxListBox::Publish(PropertyTable<Self>& table) {
  ExposeWinControlBasics(table);
  table.Expose(kLayoutProperties);
  table.Expose({"DragKind", "ParentColor", "ParentFont", "Style", "StyleDisabled", "StyleFocused",
                "StyleHot", "OnDblClick"});
  table.Add("AutoComplete", &Self::GetAutoComplete, &Self::SetAutoComplete).Default(true);
  table.Add("AutoCompleteDelay", &Self::GetAutoCompleteDelay, &Self::SetAutoCompleteDelay)
      .Default(TCustomListBox::kDefaultAutoCompleteDelay);
  table.Add("Columns", &Self::GetColumns, &Self::SetColumns).Default(0);
  table.Add("ExtendedSelect", &Self::GetExtendedSelect, &Self::SetExtendedSelect).Default(true);
  table.Add("IntegralHeight", &Self::GetIntegralHeight, &Self::SetIntegralHeight).Default(false);
  table.Add("ItemHeight", &Self::GetItemHeight, &Self::SetItemHeight);
  table.Add("ListStyle", &Self::GetListStyle, &Self::SetListStyle).Default(lbStandard);
  table.Add("MultiSelect", &Self::GetMultiSelect, &Self::SetMultiSelect).Default(false);
  table.Add("ReadOnly", &Self::GetReadOnly, &Self::SetReadOnly).Default(false);
  table.Add("ScrollWidth", &Self::GetScrollWidth, &Self::SetScrollWidth).Default(0);
  table.Add("Sorted", &Self::GetSorted, &Self::SetSorted).Default(false);
  table.Add("TabWidth", &Self::GetTabWidth, &Self::SetTabWidth).Default(0);
  // The lines come after the settings that would recreate the window.
  table.Add("Items", &Self::GetItems, &Self::SetItems);
  table.Add("OnData", &Self::OnData);
  table.Add("OnDataFind", &Self::OnDataFind);
  table.Add("OnDataObject", &Self::OnDataObject);
  table.Add("OnDrawItem", &Self::OnDrawItem);
  table.Add("OnMeasureItem", &Self::OnMeasureItem);
}

void TcxListBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  FDataBinding = CreateListBinding(*this, GetDataBindingClass());
  FInnerListBox = NewIn(this, GetInnerListBoxClass());
  HostInnerListBox(*this, *FInnerListBox);
  FDataBinding->SetDisplayControl(FInnerListBox);
  ForwardInnerEvents();
  SetBounds(GetLeft(), GetTop(), kDefaultSize.cx, kDefaultSize.cy);
}

void TcxListBox::Destroy() {
  if (FInnerListBox) {
    SetInnerControl(nullptr);
    std::exchange(FInnerListBox, nullptr)->Free();
  }
  FDataBinding.reset();
  Inherited::Destroy();
}

void TcxListBox::ForwardInnerEvents() {
  FInnerListBox->OnData = [this](TWinControl*, int index, std::wstring& data) {
    OnData(this, index, data);
  };
  FInnerListBox->OnDataFind = [this](TWinControl*, std::wstring_view text) {
    return OnDataFind ? OnDataFind(this, text) : -1;
  };
  FInnerListBox->OnDataObject = [this](TWinControl*, int index, TObject*& object) {
    OnDataObject(this, index, object);
  };
  FInnerListBox->OnMeasureItem = [this](TWinControl*, int index, int& height) {
    OnMeasureItem(this, index, height);
  };
}

ClassRef<TcxCustomDataBinding> TcxListBox::GetDataBindingClass() const {
  return ClassOf<TcxCustomDataBinding>();
}

ClassRef<TcxInnerListBox> TcxListBox::GetInnerListBoxClass() const {
  return ClassOf<TcxInnerListBox>();
}

void TcxListBox::SetItems(const TStrings& value) {
  GetItems().Assign(&value);
  DataValueChanged();
}

int TcxListBox::ItemAtPos(TPoint point, bool existing) const {
  return FInnerListBox->ItemAtPos(point - GetInnerOffset(), existing);
}

TRect TcxListBox::ItemRect(int index) const {
  return FInnerListBox->ItemRect(index).Moved(GetInnerOffset());
}

void TcxListBox::SetColumns(int value) {
  FInnerListBox->SetColumns(value);
  FInnerListBox->UpdateScrollBars();
}

void TcxListBox::SetIntegralHeight(bool value) {
  if (value == FIntegralHeight) return;
  FIntegralHeight = value;
  AdjustInnerControlBounds();
}

bool TcxListBox::DoDrawItem(TcxCanvas& canvas, int index, TOwnerDrawState state,
                            const TRect& rect) {
  if (!OnDrawItem) return false;
  OnDrawItem(this, canvas, index, rect, state);
  return true;
}

void TcxListBox::DataValueChanged() {
  if (!FDataBinding->CanReadData()) return SetItemIndex(-1);
  const Variant value = FDataBinding->GetStoredValue(evsText, Focused());
  SetItemIndex(GetItems().IndexOf(value.IsNull() ? std::wstring() : value.ToString()));
}

void TcxListBox::UpdateDataValue() {
  const int index = GetItemIndex();
  FDataBinding->SetStoredValue(evsText, index < 0 ? std::wstring() : GetItems().Get(index));
}

bool TcxListBox::IsInternalControl(const TControl* control) const {
  return IsInnerListScrollBar(*FInnerListBox, control) || Inherited::IsInternalControl(control);
}

// The key handlers may free the list, or its form.
void TcxListBox::KeyDown(WORD& key, TShiftState shift) {
  const KeepAlive pin(this);
  Inherited::KeyDown(key, shift);
  if (IsDestroying()) return;
  if (IsNavigationKey(key) && !CanEdit()) key = 0;
}

void TcxListBox::KeyPress(wchar_t& key) {
  const KeepAlive pin(this);
  Inherited::KeyPress(key);
  if (IsDestroying()) return;
  if (key == VK_ESCAPE) FDataBinding->RefreshFromData();
  if (cxIsPrintableChar(key) && !CanEdit()) key = 0;
}

void TcxListBox::DoExit() {
  ExitCommittingBinding(*this, *FDataBinding, FExiting, [this] { Inherited::DoExit(); });
}

bool TcxListBox::UsesIntegralHeight() const { return KeepsIntegralHeight(*this, FIntegralHeight); }

int TcxListBox::GetLineHeight(int line) {
  switch (GetListStyle()) {
    case lbOwnerDrawFixed:
    case lbVirtualOwnerDraw:
      return GetItemHeight();
    case lbOwnerDrawVariable: {
      int height = GetItemHeight();
      if (line < GetCount()) OnMeasureItem(this, line, height);
      return height;
    }
    case lbStandard:
    case lbVirtual:
      break;
  }
  return GetCanvas().FontHeight(GetFont());
}

int TcxListBox::GetIntegralHeightFor(int proposal) {
  return CalculateIntegralHeight(proposal,
                                 {.Borders = GetBorderExtent(),
                                  .ScrollBars = cxGetSystemScrollBarSize(),
                                  .ScrollWidth = GetScrollWidth(),
                                  .Width = GetWidth(),
                                  .LineCount = GetCount(),
                                  .LineHeight = [this](int line) { return GetLineHeight(line); }});
}

bool TcxListBox::CanResize(int& newWidth, int& newHeight) {
  if (!Inherited::CanResize(newWidth, newHeight)) return false;
  if (UsesIntegralHeight()) newHeight = GetIntegralHeightFor(newHeight);
  return true;
}

// The list's resize handler, and the inner list's, may free the list.
void TcxListBox::AdjustInnerControlBounds() {
  if (IsLoading() || !FInnerListBox) return;
  const KeepAlive pin(this);
  if (UsesIntegralHeight()) SetHeight(GetIntegralHeightFor(GetHeight()));
  if (pin.IsFreed()) return;
  const TRect before = FInnerListBox->GetBoundsRect();
  Inherited::AdjustInnerControlBounds();
  if (pin.IsFreed()) return;
  if (FInnerListBox->GetBoundsRect() != before && FInnerListBox->HandleAllocated()) {
    DiscardPendingMessages(FInnerListBox->GetHandle(), WM_MOUSEMOVE, WM_MOUSEMOVE, true);
  }
}

void TcxListBox::FontChanged() {
  Inherited::FontChanged();
  AdjustInnerControlBounds();
  if (FInnerListBox && FInnerListBox->HandleAllocated()) FInnerListBox->RecreateWnd();
}

void TcxListBox::WndProc(TMessage& message) {
  if (ForwardListBoxMessage(message, FInnerListBox)) return;
  Inherited::WndProc(message);
  UpdateListAfterMessage(message, FInnerListBox);
}

bool TcxListBox::ExecuteAction(TBasicAction* action) {
  return Inherited::ExecuteAction(action) || FDataBinding->ExecuteBoundAction(action);
}

bool TcxListBox::UpdateAction(TBasicAction* action) {
  return Inherited::UpdateAction(action) || FDataBinding->UpdateBoundAction(action);
}

// The inner list box is the control's own business, even when the control is the root of the form
// data.
std::vector<TComponent*> TcxListBox::GetChildren(TComponent* root) {
  return root == this ? std::vector<TComponent*>() : Inherited::GetChildren(root);
}

void RegisterListBox(Startup& startup) { startup.RegisterClasses<TcxListBox>(); }

}  // namespace trovana::ui
