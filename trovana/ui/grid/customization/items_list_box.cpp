#include "trovana/ui/grid/customization/items_list_box.h"

#include <algorithm>

#include "trovana/platform/controls/input/mouse.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/graphics/gdi.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/grid/customization/customization_form.h"
#include "trovana/ui/grid/view/controller.h"
#include "trovana/ui/grid/view/drag/drag_and_drop_object.h"
#include "trovana/ui/grid/view/hit_tests/hit_test.h"
#include "trovana/ui/grid/view/site.h"
#include "trovana/ui/grid/view/view.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomGridItemsListBox)
TROVANA_DEFINE_CLASS(TcxCustomGridItemsInnerListBox)

void TcxCustomGridItemsListBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  for (TcxContainerStyle* style : {GetStyle(), GetStyleFocused(), GetStyleHot()}) {
    style->SetBorderStyle(cbsNone);
  }
  GetStyle()->SetHotTrack(false);
  GetStyle()->SetTransparentBorder(false);
  if (TcxCustomGridCustomizationForm* form = GetCustomizationForm()) {
    GetStyle()->GetLookAndFeel()->SetMasterLookAndFeel(form->GetGridView()->GetLookAndFeel());
  }
  SetParentFont(true);
}

TcxCustomGridCustomizationForm* TcxCustomGridItemsListBox::GetCustomizationForm() const {
  return dynamic_cast<TcxCustomGridCustomizationForm*>(GetOwner());
}

TcxCustomGridItemsInnerListBox* TcxCustomGridItemsListBox::GetItemsInnerListBox() const {
  return As<TcxCustomGridItemsInnerListBox>(GetInnerListBox());
}

ClassRef<TcxInnerListBox> TcxCustomGridItemsListBox::GetInnerListBoxClass() const {
  return ClassOf<TcxCustomGridItemsInnerListBox>();
}

TObject* TcxCustomGridItemsListBox::GetDraggedItem() const {
  const int index = GetItemIndex();
  return index < 0 ? nullptr : GetItems().GetObject(index);
}

int TcxCustomGridItemsListBox::IndexOfItem(const TObject* item) const {
  return GetItems().IndexOfObject(item);
}

void TcxCustomGridItemsListBox::RefreshList() {
  GetItemsInnerListBox()->UpdateItemHeight();
  const int itemIndex = GetItemIndex();
  const int topIndex = GetTopIndex();
  {
    const UpdateLock lock(GetItems());
    RefreshItems();
  }
  SetTopIndex(topIndex);
  SetItemIndex(std::min(itemIndex, GetCount() - 1));
}

void TcxCustomGridItemsInnerListBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetSorted(true);
  SetStyle(lbOwnerDrawFixed);
  UpdateBorderStyle();
}

TcxCustomGridItemsListBox* TcxCustomGridItemsInnerListBox::GetItemsListBox() const {
  return dynamic_cast<TcxCustomGridItemsListBox*>(GetContainer());
}

void TcxCustomGridItemsInnerListBox::UpdateBorderStyle() {
  SetBorderStyle(GetLookAndFeel()->GetPainter().BorderSize() > 1 ? bsSingle : bsNone);
}

void TcxCustomGridItemsInnerListBox::UpdateItemHeight() {
  // A new height also needs a new window; an unchanged one costs nothing.
  if (TcxCustomGridItemsListBox* list = GetItemsListBox()) {
    SetItemHeight(list->CalculateItemHeight());
  }
}

void TcxCustomGridItemsInnerListBox::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  params.WindowClass.style |= CS_HREDRAW;
}

void TcxCustomGridItemsInnerListBox::LookAndFeelChanged(TcxLookAndFeel* sender,
                                                        TcxLookAndFeelValues changed) {
  Inherited::LookAndFeelChanged(sender, changed);
  UpdateBorderStyle();
  UpdateItemHeight();
}

void TcxCustomGridItemsInnerListBox::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
  TcxCustomGridItemsListBox* list = GetItemsListBox();
  if (!list) return Inherited::DrawItem(index, rect, state);
  const bool focused = state.Contains(odFocused);
  list->DrawEntry(GetCanvas(), rect, focused, index);
  if (focused) GetCanvas().DrawFocusRect(rect);
}

void TcxCustomGridItemsInnerListBox::MouseDown(TMouseButton button, TShiftState shift, int x,
                                               int y) {
  Inherited::MouseDown(button, shift, x, y);
  if (button != mbLeft) return;
  FDragItemIndex = ItemAtPos({x, y}, true);
  FDragStartPos = {x, y};
}

void TcxCustomGridItemsInnerListBox::MouseMove(TShiftState shift, int x, int y) {
  Inherited::MouseMove(shift, x, y);
  if (FDragItemIndex == -1) return;
  const TPoint point(x, y);
  const bool withinThreshold = std::abs(x - FDragStartPos.X) < Mouse().DragThreshold &&
                               std::abs(y - FDragStartPos.Y) < Mouse().DragThreshold;
  if (withinThreshold && ItemAtPos(point, true) == FDragItemIndex) return;
  StartDrag();
}

void TcxCustomGridItemsInnerListBox::StartDrag() {
  TcxCustomGridItemsListBox* list = GetItemsListBox();
  TcxCustomGridCustomizationForm* form = list ? list->GetCustomizationForm() : nullptr;
  const int index = std::exchange(FDragItemIndex, -1);
  if (!form) return;
  SetItemIndex(index);
  TcxCustomGridHitTest* hitTest = list->GetDragAndDropHitTest();
  TcxCustomGridController* controller = form->GetController();
  TcxGridSite* site = form->GetGridView()->GetSite();
  if (!hitTest || !hitTest->GetDragAndDropObjectClass() || !site) return;
  const TPoint start = site->ScreenToClient(ClientToScreen(FDragStartPos));
  controller->SetDragAndDropObjectClass(hitTest->GetDragAndDropObjectClass());
  controller->GetDragAndDropObject()->Init(start, hitTest);
  // The site takes the mouse and carries the drag on.
  site->BeginDragAndDrop();
}

void TcxCustomGridItemsInnerListBox::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  FDragItemIndex = -1;
  Inherited::MouseUp(button, shift, x, y);
}

void TcxCustomGridItemsInnerListBox::KeyDown(WORD& key, TShiftState shift) {
  const WORD pressed = key;
  Inherited::KeyDown(key, shift);
  if (pressed != VK_ESCAPE) return;
  TcxCustomGridItemsListBox* list = GetItemsListBox();
  TcxCustomGridCustomizationForm* form = list ? list->GetCustomizationForm() : nullptr;
  if (TcxGridSite* site = form ? form->GetGridView()->GetSite() : nullptr) {
    site->FinishDragAndDrop(false);
  }
}

void TcxCustomGridItemsInnerListBox::WndProc(TMessage& message) {
  switch (message.Msg) {
    case WM_CANCELMODE:
      FDragItemIndex = -1;
      break;
    case WM_NCCALCSIZE:
      if (GetBorderStyle() == bsNone && message.WParam) {
        // One pixel on each side for the sunken edge.
        auto* sizes = reinterpret_cast<NCCALCSIZE_PARAMS*>(message.LParam);
        Inherited::WndProc(message);
        ::InflateRect(&sizes->rgrc[0], -1, -1);
        return;
      }
      break;
    case WM_NCPAINT:
      Inherited::WndProc(message);
      if (GetBorderStyle() == bsNone) {
        const WindowDC dc(GetHandle());
        RECT bounds{0, 0, GetWidth(), GetHeight()};
        ::DrawEdge(dc, &bounds, BDR_SUNKENOUTER, BF_RECT);
      }
      return;
  }
  Inherited::WndProc(message);
}

}  // namespace trovana::ui
