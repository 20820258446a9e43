#include "trovana/ui/editors/dropdown/combo/combo_box.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/ui/data/support/variant_compare.h"
#include "trovana/ui/editors/edit/edit_locks.h"
#include "trovana/ui/editors/edit/edit_routines.h"
#include "trovana/ui/editors/support/input_routines.h"

namespace trovana::ui {
namespace {

using Properties = TcxCustomComboBoxProperties;

template <class Handler, class... Args>
void RaiseItemEvent(TcxCustomComboBox& combo, Handler Properties::*event, Args&... args) {
  const KeepAlive pin(&combo);
  (combo.GetProperties()->*event)(&combo, args...);
  if (pin.IsFreed() || !combo.GetRepositoryItem()) return;
  (combo.GetActiveProperties()->*event)(&combo, args...);
}

void SuppressClick(TControl& control, const TMessage& message) {
  if (message.Msg == WM_LBUTTONUP) control.SetControlState(control.GetControlState() - csClicked);
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomComboBoxInnerEdit)
TROVANA_DEFINE_CLASS(TcxCustomComboBox)
TROVANA_DEFINE_CLASS(TcxComboBox)

void TcxCustomComboBoxInnerEdit::Dispatch(TMessage& message) {
  SuppressClick(*this, message);
  Inherited::Dispatch(message);
}

void TcxCustomComboBox::Initialize() {
  Inherited::Initialize();
  SetControlStyle(GetControlStyle() - csClickEvents);
}

TcxCustomEditPropertiesClass TcxCustomComboBox::GetPropertiesClass() const {
  return ClassOf<Properties>();
}

ClassRef<TWinControl> TcxCustomComboBox::GetInnerEditClass() const {
  return ClassOf<TcxCustomComboBoxInnerEdit>();
}

void TcxCustomComboBox::Dispatch(TMessage& message) {
  SuppressClick(*this, message);
  Inherited::Dispatch(message);
}

bool TcxCustomComboBox::CanCheckSpelling() const {
  return Inherited::CanCheckSpelling() &&
         GetActiveProperties()->GetDropDownListStyle() == lsEditList;
}

bool TcxCustomComboBox::HasItemDrawing() const {
  return GetProperties()->OnDrawItem || GetActiveProperties()->OnDrawItem;
}

bool TcxCustomComboBox::HasItemMeasuring() const {
  return GetProperties()->OnMeasureItem || GetActiveProperties()->OnMeasureItem;
}

void TcxCustomComboBox::DoDrawItem(TcxCanvas& canvas, int index, const TRect& rect,
                                   TOwnerDrawState state) {
  RaiseItemEvent(*this, &Properties::OnDrawItem, canvas, index, rect, state);
}

void TcxCustomComboBox::DoMeasureItem(int index, TcxCanvas& canvas, int& height) {
  RaiseItemEvent(*this, &Properties::OnMeasureItem, index, canvas, height);
}

bool TcxCustomComboBox::CanDropDown() const {
  return !GetILookupData() || !GetILookupData()->IsEmpty();
}

TSize TcxCustomComboBox::GetPopupWindowClientPreferredSize() {
  const Properties& properties = *GetActiveProperties();
  TSize limit = GetPopupWindow()->GetMaxClientSize();
  if (!properties.GetDropDownSizeable() && !properties.GetDropDownAutoWidth()) {
    const int width = properties.GetDropDownWidth() > 0 ? properties.GetDropDownWidth()
                                                        : GetPopupOwnerBounds().Width();
    limit.cx = std::min(limit.cx, width - GetPopupWindow()->GetNonClientSize().cx);
  }
  return GetILookupData()->GetVisualAreaPreferredSize(limit.cy, limit.cx);
}

void TcxCustomComboBox::InitializePopupWindow() {
  Inherited::InitializePopupWindow();
  GetPopupWindow()->SetSysPanelStyle(GetActiveProperties()->GetDropDownSizeable());
}

void TcxCustomComboBox::SetupPopupWindow() {
  Inherited::SetupPopupWindow();
  if (TWinControl* list = GetILookupData()->GetListControl()) list->Invalidate();
}

void TcxCustomComboBox::PopupWindowShowed(TObject* sender) {
  const KeepAlive pin(this);
  Inherited::PopupWindowShowed(sender);
  if (IsDestroying()) return;
  IgnoreNextListMouseMove = GetILookupData()->IsMouseOverList(GetCursorPosition());
}

void TcxCustomComboBox::Activate(Owned<TcxCustomEditData>& editData) {
  const KeepAlive pin(this);
  Inherited::Activate(editData);
  if (!IsDestroying()) GetILookupData()->TextChanged();
}

bool TcxCustomComboBox::LookupFollowsText() const {
  if (IsTextChangeGuarded()) return false;
  if (GetDroppedDown() || GetActiveProperties()->GetInputMode() != timTyping) return true;
  if (!IsIncrementalSearchActive() && IsShowRequestWaiting()) return true;
  const IcxTextEditLookupData& lookup = *GetILookupData();
  return Focused() &&
         !StringsEqual(GetText(), lookup.GetDisplayText(lookup.GetCurrentKey()), false);
}

void TcxCustomComboBox::ChangeHandler(TObject* sender) {
  if (!GetILookupData()) return Inherited::ChangeHandler(sender);
  const Variant previousKey = GetILookupData()->GetCurrentKey();
  const auto lock = ScopedChangeEventsLock(*this);
  {
    const auto noClicks = ScopedClickLock(*this);
    Inherited::ChangeHandler(sender);
    if (IsDestroying()) return;
    if (LookupFollowsText()) GetILookupData()->TextChanged();
  }
  if (GetActiveProperties()->GetIncrementalSearch() &&
      !VarEqualsStrict(previousKey, GetILookupData()->GetCurrentKey())) {
    MarkModifiedAndClick();
  }
}

void TcxCustomComboBox::DblClick() {
  const KeepAlive pin(this);
  Inherited::DblClick();
  if (IsDestroying() || GetDroppedDown() || !GetActiveProperties()->GetRevertable()) return;
  if (DoEditing() && !IsDestroying()) NavigateLookup(TcxLookupDirection::kNext, true);
}

// A drag from the drop-down button goes on in the list.
void TcxCustomComboBox::MouseMove(TShiftState shift, int x, int y) {
  const KeepAlive pin(this);
  Inherited::MouseMove(shift, x, y);
  if (IsDestroying() || !GetMouseCapture() || !GetDroppedDown()) return;
  TWinControl* list = GetILookupData()->GetListControl();
  if (!list) return;
  const TPoint point = list->ScreenToClient(ClientToScreen({x, y}));
  if (list->GetClientRect().Contains(point)) SendMouseMessage(*list, WM_LBUTTONDOWN, shift, point);
}

void TcxComboBox::Publish(PropertyTable<Self>& table) {
  table.Include(ExposeTextEditBasics);
  table.Add("ItemIndex", &Self::GetItemIndex, &Self::SetItemIndex).Stored(false);
}

TcxCustomEditPropertiesClass TcxComboBox::GetPropertiesClass() const {
  return ClassOf<TcxComboBoxProperties>();
}

}  // namespace trovana::ui
