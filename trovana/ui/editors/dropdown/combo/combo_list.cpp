#include "trovana/ui/editors/dropdown/combo/combo_list.h"

#include "trovana/ui/editors/dropdown/combo/combo_box.h"
#include "trovana/ui/foundation/base/system.h"

namespace trovana::ui {
namespace {

// The room on both sides of an item's text.
constexpr int kItemMargins = 4;

}  // namespace

TROVANA_DEFINE_CLASS(TcxComboBoxPopupWindow)
TROVANA_DEFINE_CLASS(TcxCustomComboBoxListBox)
TROVANA_DEFINE_CLASS(TcxComboBoxListBox)
TROVANA_DEFINE_CLASS(TcxComboBoxLookupData)

TSize TcxComboBoxPopupWindow::ChooseSize(TSize preferred) const {
  const bool userSized = GetEdit()->IsPopupSizeStored() && GetSizeable();
  int width = OwnerBounds.Width();
  if (userSized || (!PopupAutoSize && PopupWidth > 0)) {
    width = PopupWidth;
  } else if (PopupAutoSize) {
    width = std::max(width, preferred.cx);
  }
  const bool fitsRows = (!userSized && PopupHeight == 0) || (!GetSizeable() && PopupAutoSize);
  return {width, fitsRows ? preferred.cy : PopupHeight};
}

void TcxCustomComboBoxListBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetStyle(lbOwnerDrawVariable);
}

TcxCustomComboBox* TcxCustomComboBoxListBox::GetEdit() const {
  return static_cast<TcxCustomComboBox*>(Inherited::GetEdit());
}

void TcxCustomComboBoxListBox::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  if (GetEdit()->HasItemDrawing()) params.WindowClass.style |= CS_HREDRAW;
}

bool TcxCustomComboBoxListBox::HasVariableHeights() const { return GetEdit()->HasItemMeasuring(); }

void TcxCustomComboBoxListBox::RecreateWindow() {
  const bool wasVariable = GetStyle() == lbOwnerDrawVariable;
  SetItemHeight(GetItemHeight(-1));
  SetStyle(HasVariableHeights() ? lbOwnerDrawVariable : lbOwnerDrawFixed);
  if (wasVariable && HasVariableHeights()) RecreateWnd();
}

std::wstring TcxCustomComboBoxListBox::GetItemText(int index) const {
  return GetEdit()->GetILookupData()->GetDisplayText(index);
}

int TcxCustomComboBoxListBox::MeasureDefaultHeight(int index) const {
  const int height = GetEdit()->GetActiveProperties()->GetItemHeight();
  return height > 0 ? height : Inherited::GetItemHeight(index);
}

int TcxCustomComboBoxListBox::GetItemHeight(int index) const {
  int height = MeasureDefaultHeight(index);
  if (index >= 0 && GetEdit()->HasItemMeasuring()) {
    GetEdit()->DoMeasureItem(index, GetCanvas(), height);
  }
  return height;
}

int TcxCustomComboBoxListBox::GetHeight(int rowCount) const {
  int height = 0;
  for (int index = 0; index < rowCount; ++index) height += GetItemHeight(index);
  return height;
}

bool TcxCustomComboBoxListBox::DoDrawItem(int index, const TRect& rect, TOwnerDrawState state) {
  if (!GetEdit()->HasItemDrawing()) return false;
  GetEdit()->DoDrawItem(GetCanvas(), index, rect, state);
  return true;
}

void TcxCustomComboBoxListBox::SetItemIndex(int value) {
  GetEdit()->IgnoreNextListMouseMove = true;
  Inherited::SetItemIndex(value);
}

void TcxCustomComboBoxListBox::MouseMove(TShiftState shift, int x, int y) {
  const Link<TcxCustomComboBox> edit = GetEdit();
  if (!edit->IgnoreNextListMouseMove) Inherited::MouseMove(shift, x, y);
  if (edit) edit->IgnoreNextListMouseMove = false;
}

void TcxCustomComboBoxListBox::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  Inherited::MouseUp(button, shift, x, y);
  if (button != mbLeft || IsDestroying()) return;
  const int index = ItemAtPos({x, y}, true);
  if (index == -1) return;
  ::ReleaseCapture();
  SetItemIndex(index);
  GetEdit()->CloseUp(ecrAccept);
}

void TcxCustomComboBoxListBox::Resize() {
  Inherited::Resize();
  if (!HandleAllocated() || !GetEdit()->GetDroppedDown() || GetSizeGripRect().IsEmpty()) return;
  const TRect corner = GetSizeGripRect().Moved(cxSafeGetWindowRect(GetHandle()).TopLeft());
  Send(WM_NCPAINT, reinterpret_cast<WPARAM>(TcxRegion::CreateFromRect(corner).GetHandle()));
}

TcxCustomComboBox* TcxComboBoxLookupData::GetEdit() const {
  return static_cast<TcxCustomComboBox*>(Inherited::GetEdit());
}

ClassRef<TcxCustomEditListBox> TcxComboBoxLookupData::GetListBoxClass() const {
  return ClassOf<TcxComboBoxListBox>();
}

void TcxComboBoxLookupData::InitializeVisualArea(TWinControl* parent) {
  Inherited::InitializeVisualArea(parent);
  GetList()->GetLookAndFeel()->SetMasterLookAndFeel(GetEdit()->GetPopupControlsLookAndFeel());
  GetList()->RecreateWindow();
}

TSize TcxComboBoxLookupData::GetVisualAreaPreferredSize(int maxHeight, int maxWidth) {
  TcxCustomComboBoxListBox& list = *GetList();
  const int count = GetItemCount();
  const int rows = GetEdit()->GetActiveProperties()->GetDropDownRows();
  int widest = 0;
  for (int index = 0; index < count; ++index) widest = std::max(widest, list.GetItemWidth(index));
  TSize size(widest + kItemMargins, list.GetRowsHeight(std::min(rows, count), maxHeight));
  list.SetScrollWidth(size.cx);

  const TSize bars = cxGetSystemScrollBarSize();
  if (rows < count || (maxHeight > 0 && maxHeight < size.cy)) size.cx += bars.cx;
  if (maxWidth > 0 && maxWidth < size.cx) size.cy += bars.cy;
  return size;
}

// Growing stops at the last whole row; shrinking keeps the row that the edge cuts.
bool TcxComboBoxLookupData::CanResizeVisualArea(TSize& size, int maxHeight, int maxWidth) {
  const TcxCustomComboBoxListBox* list = GetList();
  if (!list || size == list->GetBoundsRect().Size()) return true;
  const int count = GetItemCount();
  const TSize barSize = cxGetSystemScrollBarSize();
  const auto barsFor = [&](int rows) {
    const int vertical = rows < count ? barSize.cx : 0;
    const int available = size.cx - vertical;
    const bool scrolls =
        available < list->GetScrollWidth() || (maxWidth > 0 && available > maxWidth);
    return TSize(vertical, scrolls ? barSize.cy : 0);
  };

  const bool growing = size.cy >= list->GetHeight();
  int rows = 0;
  int rowsHeight = 0;
  while (rows < count) {
    const int taller = rowsHeight + list->GetItemHeight(rows);
    const int candidate = taller + barsFor(rows + 1).cy;
    const bool tooTall =
        (maxHeight > 0 && candidate > maxHeight) || (growing && candidate > size.cy);
    if (tooTall && rows > 0) break;
    ++rows;
    rowsHeight = taller;
    if (candidate >= size.cy) break;
  }
  const TSize bars = barsFor(rows);
  size = {std::max(size.cx, bars.cx + (bars.cy > 0 ? barSize.cx : 0)), rowsHeight + bars.cy};
  return true;
}

}  // namespace trovana::ui
