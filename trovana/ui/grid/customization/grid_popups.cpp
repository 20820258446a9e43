#include "trovana/ui/grid/customization/grid_popups.h"

#include <algorithm>
#include <utility>

#include "trovana/platform/core/scope.h"
#include "trovana/platform/graphics/gdi.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/editors/button/button.h"
#include "trovana/ui/foundation/base/system.h"
#include "trovana/ui/foundation/controls/cursors.h"
#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/control/grid_strings.h"
#include "trovana/ui/grid/customization/popup_list_box.h"
#include "trovana/ui/grid/records/data/filter_value_list.h"
#include "trovana/ui/grid/records/data/table_view_data.h"
#include "trovana/ui/grid/records/items/item_data_binding.h"
#include "trovana/ui/grid/records/items/table_item.h"
#include "trovana/ui/grid/records/options/filtering.h"
#include "trovana/ui/grid/records/table_view.h"
#include "trovana/ui/grid/view/cells/cell_view_info.h"
#include "trovana/ui/grid/view/controller.h"
#include "trovana/ui/grid/view/design_support.h"
#include "trovana/ui/grid/view/site.h"
#include "trovana/ui/grid/view/view.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomGridPopup)
TROVANA_DEFINE_CLASS(TcxGridFilterPopup)
TROVANA_DEFINE_CLASS(TcxGridFilterMRUItemsPopup)
TROVANA_DEFINE_CLASS(TcxCustomGridCustomizationPopup)
TROVANA_DEFINE_CLASS(TcxCustomGridItemsCustomizationPopup)

namespace {

// Dragging this near the left or right edge of a list of columns scrolls it, a step each interval.
constexpr int kAutoScrollMargin = 15;
constexpr int kAutoScrollInterval = 400;

}  // namespace

void TcxCustomGridPopup::Create(TWinControl* ownerControl) {
  Inherited::Create(ownerControl);
  if (auto* site = dynamic_cast<TcxGridSite*>(ownerControl)) FGridView = site->GetGridView();
  SetColor(clWindow);
  SetTopMostMode(true);
  // The cell that opens it returns at once; the popup closes by itself.
  SetModal(false);
  // The owner's bounds are the site's.
  OwnerParent = ownerControl;
}

void TcxCustomGridPopup::SetPopupOwner(IcxGridPopupOwner* value) {
  IcxGridPopupOwner* old = FOwner;
  if (GetVisible() && !value && old && old->ClosePopupOnOwnerRelease()) {
    // Closed first, so that the old owner hears of it.
    ClosePopup();
  }
  FOwner = value;
}

int TcxCustomGridPopup::GetMinWidth() { return GetOwnerBounds().Width() - GetBordersWidth(); }

TRect TcxCustomGridPopup::GetOwnerBounds() {
  return FOwner ? FOwner->GetPopupOwnerBounds() : TRect();
}

void TcxCustomGridPopup::InitPopup() {
  if (FGridView) {
    SetPopupBorderStyle(FGridView->LookAndFeelPainter().PopupBorderStyle());
    if (TcxCustomGrid* grid = FGridView->GetControl()) SetFont(grid->GetFont());
  }
  OwnerBounds = GetOwnerBounds();
}

void TcxCustomGridPopup::Popup(TWinControl* controlToFocus) {
  // The press that opened the popup must not keep the mouse in the site.
  ::ReleaseCapture();
  // Filling the popup raises handlers, which may free the grid, and the popup with it.
  const Link<TcxCustomGridPopup> alive(this);
  InitPopup();
  if (!alive || !CanPopup()) return;
  if (!controlToFocus) {
    for (int i = 0; i < GetControlCount(); ++i) {
      auto* child = dynamic_cast<TWinControl*>(GetControl(i));
      if (child && child->GetTabStop()) {
        controlToFocus = child;
        break;
      }
    }
  }
  Inherited::Popup(controlToFocus);
}

void TcxCustomGridPopup::VisibleChanged() {
  Inherited::VisibleChanged();
  if (!GetVisible() && FOwner) FOwner->PopupClosed();
}

// TcxGridFilterPopupListBox

TROVANA_DEFINE_CLASS(TcxGridFilterPopupListBox)

TcxGridFilterPopup* TcxGridFilterPopupListBox::GetFilterPopup() const {
  return dynamic_cast<TcxGridFilterPopup*>(GetPopup());
}

void TcxGridFilterPopupListBox::DrawItemText(TcxCanvas& canvas, int index, TOwnerDrawState state,
                                             TRect rect) {
  TcxGridFilterPopup* popup = GetFilterPopup();
  TcxGridFilterValueList* values = popup ? popup->GetValueList() : nullptr;
  if (!values || index >= values->GetCount() || values->GetItem(index).ItemKind != vkSeparator) {
    return Inherited::DrawItemText(canvas, index, state, rect);
  }
  canvas.FillRect(rect);
  const int y = (rect.Top + rect.Bottom - 3) / 2;
  canvas.FillRectByColor(TRect(rect.Left, y, rect.Right, y + 1), clBtnShadow);
  canvas.FillRectByColor(TRect(rect.Left, y + 2, rect.Right, y + 3), clBtnShadow);
}

bool TcxGridFilterPopupListBox::ShowsCheck(int index) {
  TcxGridFilterPopup* popup = GetFilterPopup();
  TcxGridFilterValueList* values = popup ? popup->GetValueList() : nullptr;
  const bool separator = values && index >= 0 && index < values->GetCount() &&
                         values->GetItem(index).ItemKind == vkSeparator;
  return GetMultiSelect() && !separator;
}

bool TcxGridFilterPopupListBox::IsCheckable(int index) {
  TcxGridFilterPopup* popup = GetFilterPopup();
  return popup && popup->IsCheckableKind(index);
}

// TcxGridFilterPopup

namespace {

TcxCustomGridTableView* TableViewOf(const TcxCustomGridPopup& popup) {
  return dynamic_cast<TcxCustomGridTableView*>(popup.GetGridView());
}

}  // namespace

void TcxGridFilterPopup::Create(TWinControl* ownerControl) {
  Inherited::Create(ownerControl);
  AlignHorz = pahRight;
  if (TcxCustomGridTableView* view = TableViewOf(*this)) {
    FValueList = view->GetViewData()->CreateFilterValueList();
  }
  FListBox = NewIn<TcxGridFilterPopupListBox>(this);
  FListBox->OnAction = {this, &TcxGridFilterPopup::ListBoxAction};
  FApplyButton = NewIn<TcxButton>(this);
  FApplyButton->SetCaption(cxGetLocalizedResString(scxGridFilterApplyButtonCaption));
  if (GetGridView()) {
    FApplyButton->GetLookAndFeel()->SetMasterLookAndFeel(GetGridView()->GetLookAndFeel());
  }
  FApplyButton->SetParentFont(true);
  FApplyButton->OnClick = {this, &TcxGridFilterPopup::ApplyButtonClick};
  UpdateApplyButton();
}

void TcxGridFilterPopup::Destroy() {
  FValueList.reset();
  FStrings.clear();
  Inherited::Destroy();
}

bool TcxGridFilterPopup::IsCheckableKind(int index) const {
  if (!FValueList || index < 0 || index >= FValueList->GetCount()) return false;
  const TcxFilterValueItemKind kind = FValueList->GetItem(index).ItemKind;
  return kind == vkBlanks || kind == vkValue || kind == vkDateFilter;
}

bool TcxGridFilterPopup::IsMultiSelect() const {
  return FItem && FItem->IsFilterPopupMultiSelect();
}

bool TcxGridFilterPopup::IsApplyImmediately() const {
  TcxCustomGridTableView* view = TableViewOf(*this);
  return !view ||
         view->GetFiltering()->GetColumnPopup()->GetApplyMultiSelectChanges() == fpacImmediately;
}

void TcxGridFilterPopup::InitPopup() {
  auto* owner = dynamic_cast<IcxGridFilterPopupOwner*>(GetPopupOwner());
  FItem = owner ? owner->GetFilterPopupItem() : nullptr;
  const ScopedWaitCursor wait;
  Inherited::InitPopup();
  // The values' handlers may free the grid, and this popup with it.
  const Link<TcxGridFilterPopup> alive(this);
  FillList();
  if (!alive) return;
  AdjustControls();
  SetModified(false);
}

void TcxGridFilterPopup::FillValues() {
  FStrings.clear();
  if (!FItem || !FValueList) return;
  const Link<TcxGridFilterPopup> alive(this);
  std::vector<std::wstring> strings = FItem->GetDataBinding()->GetFilterStrings(*FValueList);
  if (alive) FStrings = std::move(strings);
}

void TcxGridFilterPopup::InitListBox() {
  const TcxGridItemFilterPopupOptions* options =
      TableViewOf(*this)->GetFiltering()->GetColumnPopup();
  FListBox->SetMaxVisibleCount(options->GetMaxDropDownItemCount());
  FListBox->SetMaxWidth(options->GetDropDownWidth());
  FListBox->SetMultiSelect(IsMultiSelect());
  FListBox->AdjustSize(&FStrings);
}

void TcxGridFilterPopup::FillList() {
  const Link<TcxGridFilterPopup> alive(this);
  FillValues();
  if (!alive) return;
  if (!FItem || !TableViewOf(*this)) {
    FListBox->GetItems().Clear();
    return;
  }
  InitListBox();
  {
    TStrings& items = FListBox->GetItems();
    const UpdateLock lock(items);
    items.Clear();
    for (const std::wstring& text : FStrings) items.Add(text);
  }
  std::vector<int> checked;
  if (FListBox->GetMultiSelect()) checked = GetCheckedIndexes();
  FListBox->SetItemIndex(checked.empty() ? GetSelectedIndex() : -1);
  FListBox->SetCheckedIndexes(checked);
}

std::vector<int> TcxGridFilterPopup::GetCheckedIndexes() {
  std::vector<int> indexes = FItem->GetDataBinding()->GetFilterValueIndexes(*FValueList);
  std::erase_if(indexes, [this](int index) { return !IsCheckableKind(index); });
  return indexes;
}

int TcxGridFilterPopup::GetSelectedIndex() {
  return FValueList->IndexOfCriteriaItem(FItem->GetDataBinding()->GetFilterCriteriaItem());
}

void TcxGridFilterPopup::AdjustControls() {
  if (ShowsApplyButton()) {
    int width = FListBox->GetWidth();
    int height = FApplyButton->GetOptimalSize().cy;
    FApplyButton->SetBounds(FListBox->GetLeft(), FListBox->GetTop() + FListBox->GetHeight(), width,
                            height);
    FApplyButton->SetParent(this);
  } else {
    FApplyButton->SetParent(nullptr);
  }
}

void TcxGridFilterPopup::UpdateApplyButton() { FApplyButton->SetEnabled(FModified); }

void TcxGridFilterPopup::SetModified(bool value) {
  FModified = value;
  UpdateApplyButton();
}

void TcxGridFilterPopup::ApplyCheckedIndexes(const std::vector<int>& indexes) {
  if (FItem) FItem->GetDataBinding()->ApplyFilterValueIndexes(*FValueList, indexes);
}

void TcxGridFilterPopup::ApplySingleEntry(int index) {
  if (!FItem || index < 0 || index >= FValueList->GetCount()) return;
  const TcxFilterValueItemKind kind = FValueList->GetItem(index).ItemKind;
  const Link<TcxCustomGridTableView> view(TableViewOf(*this));
  FValueList->ApplyFilterValue(FItem, index, true);
  if (kind != vkCustom && kind != vkUser && view) view->GetFiltering()->AddFilterToMRUItems();
}

// The filter's change handlers may free the grid, and with it this popup.
void TcxGridFilterPopup::ListBoxAction(TcxGridPopupListBox* listBox, int index) {
  if (listBox->GetMultiSelect() && IsCheckableKind(index)) {
    const Link<TcxGridFilterPopup> alive(this);
    if (IsApplyImmediately()) ApplyCheckedIndexes(listBox->GetCheckedIndexes());
    if (!alive) return;
    SetModified(true);
  } else {
    ApplySingleEntry(index);
  }
}

void TcxGridFilterPopup::ApplyButtonClick(TObject*) {
  const std::vector<int> indexes = FListBox->GetCheckedIndexes();
  const Link<TcxGridFilterPopup> alive(this);
  ClosePopup();
  ApplyCheckedIndexes(indexes);
  if (!alive) return;
  if (TcxCustomGridTableView* view = TableViewOf(*this))
    view->GetFiltering()->AddFilterToMRUItems();
}

void TcxGridFilterPopup::ClosePopup() {
  Inherited::ClosePopup();
  FListBox->GetItems().Clear();
  if (FModified && IsApplyImmediately()) {
    if (TcxCustomGridTableView* view = TableViewOf(*this))
      view->GetFiltering()->AddFilterToMRUItems();
  }
  SetModified(false);
}

// TcxGridFilterMRUItemsPopup

void TcxGridFilterMRUItemsPopup::Create(TWinControl* ownerControl) {
  Inherited::Create(ownerControl);
  FListBox = NewIn<TcxGridPopupListBox>(this);
  FListBox->OnAction = [this](TcxGridPopupListBox*, int index) { ApplyMRUItem(index); };
}

int TcxGridFilterMRUItemsPopup::GetTextOffset() const { return FListBox->GetTextOffsetLeft(); }

void TcxGridFilterMRUItemsPopup::InitPopup() {
  Inherited::InitPopup();
  FListBox->SetTextOffsetVert(2);
  if (TcxCustomGridTableView* view = TableViewOf(*this)) {
    FListBox->SetMaxVisibleCount(view->GetFilterBox()->GetMRUItemsListDropDownCount());
  }
  {
    TStrings& items = FListBox->GetItems();
    const UpdateLock lock(items);
    items.Clear();
    FillMRUItems(items);
  }
  FListBox->AdjustSize();
}

// The current filter is not among the visible entries.
void TcxGridFilterMRUItemsPopup::FillMRUItems(TStrings& strings) {
  TcxCustomGridTableView* view = TableViewOf(*this);
  if (!view) return;
  TcxGridFilterMRUItems* items = view->GetFiltering()->GetMRUItems();
  for (int index = 0; index < items->GetVisibleCount(); ++index) {
    strings.Add(items->GetVisibleItem(index).GetCaption());
  }
}

void TcxGridFilterMRUItemsPopup::ApplyMRUItem(int index) {
  TcxCustomGridTableView* view = TableViewOf(*this);
  if (!view || index < 0) return;
  TcxGridFilterMRUItems* items = view->GetFiltering()->GetMRUItems();
  if (index >= items->GetVisibleCount()) return;
  const Link<TcxCustomGridTableView> watched(view);
  items->GetVisibleItem(index).AssignTo(view->GetDataController()->GetFilter());
  if (watched) view->GetFiltering()->AddFilterToMRUItems();
}

// TcxCustomGridCustomizationPopup

void TcxCustomGridCustomizationPopup::Create(TWinControl* ownerControl) {
  Inherited::Create(ownerControl);
  CreateCheckList();
}

void TcxCustomGridCustomizationPopup::CreateCheckList() {
  FCheckList = NewIn<TcxCheckListBox>(this);
  FCheckList->SetEditValueFormat(cvfIndices);
  if (TcxCustomGridView* view = GetGridView()) {
    FCheckList->GetStyle()->GetLookAndFeel()->SetMasterLookAndFeel(view->GetLookAndFeel());
  }
  FCheckList->GetStyle()->SetBorderStyle(cbsNone);
  FCheckList->GetStyle()->SetHotTrack(false);
  FCheckList->GetStyle()->SetTransparentBorder(false);
  FCheckList->SetParentFont(true);
  FCheckList->SetParent(this);
  // Several entries may be dragged at once.
  FCheckList->GetInnerCheckListBox()->SetMultiSelect(true);
  FCheckList->OnClickCheck = [this](TObject*, int index, TcxCheckBoxState, TcxCheckBoxState state) {
    CheckEntry(index, state == cbsChecked);
  };
  TcxCustomInnerCheckListBox* list = FCheckList->GetInnerCheckListBox();
  // At design time the chosen entries' things become the designer's selection.
  list->OnClick = [this](TObject*) { SelectEntriesInDesigner(); };
  list->OnMouseDown = [this](TObject*, TMouseButton button, TShiftState, int, int) {
    if (button == mbLeft) SelectEntriesInDesigner();
  };
  list->OnKeyDown = [this](TObject*, WORD& key, TShiftState) {
    if (key == VK_ESCAPE) {
      key = 0;
      ClosePopup();
    }
  };
  // The check list is what a press on an entry drags, and where the drag arrives; its points are
  // turned into the inner list's.
  FCheckList->OnStartDrag = [this](TObject*, Owned<TDragObject>&) {
    TcxCustomInnerCheckListBox* inner = FCheckList->GetInnerCheckListBox();
    if (inner->ItemAtPos(inner->ScreenToClient(cxCursorPosition()), true) == -1) {
      FCheckList->EndDrag(false);
      return;
    }
    FDropIndex = -1;
  };
  FCheckList->OnDragOver = [this](TObject*, TObject* source, int x, int y, TDragState state,
                                  bool& accept) {
    const TPoint point = ToInnerList({x, y});
    DragOverList(point.X, point.Y, state == dsDragLeave, accept);
    accept = accept && IsOwnDragSource(source);
  };
  FCheckList->OnDragDrop = [this](TObject*, TObject* source, int x, int y) {
    const TPoint point = ToInnerList({x, y});
    const int index = IsOwnDragSource(source) ? GetDropIndexAt(point.X, point.Y) : -1;
    SetScrollDirection(ScrollDirection::None);
    SetDropIndex(-1);
    DropSelectedEntries(index);
  };
  FCheckList->OnEndDrag = [this](TObject*, TObject*, int, int) {
    SetScrollDirection(ScrollDirection::None);
    SetDropIndex(-1);
  };
}

void TcxCustomGridCustomizationPopup::SelectEntriesInDesigner() {
  TcxCustomGridView* view = GetGridView();
  if (!view || !view->IsDesigning()) return;
  std::vector<TObject*> items;
  for (int index = 0; index < FCheckList->GetCount(); ++index) {
    if (FCheckList->GetSelected(index)) items.push_back(EntryItem(index));
  }
  if (TcxGridViewDesignController* designer = view->GetController()->GetDesignController()) {
    designer->SelectObjects(std::move(items));
  }
}

TPoint TcxCustomGridCustomizationPopup::ToInnerList(TPoint point) const {
  return point - FCheckList->GetInnerCheckListBox()->GetBoundsRect().TopLeft();
}

bool TcxCustomGridCustomizationPopup::IsOwnDragSource(const TObject* source) const {
  return source == FCheckList || source == FCheckList->GetInnerCheckListBox();
}

void TcxCustomGridCustomizationPopup::Destroy() {
  FScrollTimer.reset();
  Inherited::Destroy();
}

TObject* TcxCustomGridCustomizationPopup::EntryItem(int index) const {
  return static_cast<TObject*>(FCheckList->GetItems().GetItem(index)->GetItemObject());
}

void TcxCustomGridCustomizationPopup::Popup(TWinControl* controlToFocus) {
  if (TcxCustomGridView* view = GetGridView()) {
    if (TcxCustomGrid* grid = view->GetControl()) grid->SetFocusedView(view);
  }
  Inherited::Popup(controlToFocus);
}

void TcxCustomGridCustomizationPopup::ClosePopup() {
  Inherited::ClosePopup();
  SetScrollDirection(ScrollDirection::None);
  FDropIndex = -1;
  FCheckList->ClearItems();
  FCheckList->SetColumns(0);
}

void TcxCustomGridCustomizationPopup::InitPopup() {
  Inherited::InitPopup();
  FCheckList->SetFont(GetFont());
  const TDragMode mode = CanReorder() ? dmAutomatic : dmManual;
  FCheckList->SetDragMode(mode);
  FCheckList->GetInnerCheckListBox()->SetDragMode(mode);
  RefreshItems();
  AdjustListSize(false);
}

int TcxCustomGridCustomizationPopup::GetColumnWidth() { return FCheckList->GetBestFitWidth() + 10; }

void TcxCustomGridCustomizationPopup::AdjustListSize(bool allRows) {
  const int count = FCheckList->GetCount();
  const int columns = FCheckList->GetColumns();
  int rows;
  if (allRows) {
    rows = count;
  } else if (columns <= 1) {
    const int maximum = GetMaxDropDownCount();
    rows = maximum == 0 ? count : std::min(maximum, count);
  } else {
    rows = (count + columns - 1) / columns;
  }
  int width;
  if (columns <= 1) {
    width = FCheckList->GetBestFitWidth();
    if (rows < count) width += ::GetSystemMetrics(SM_CXVSCROLL);
  } else {
    width = GetColumnWidth() * columns;
  }
  width = std::max(width, GetMinWidth());
  const int height = allRows ? FCheckList->GetHeight() + ::GetSystemMetrics(SM_CYHSCROLL)
                             : FCheckList->GetHeight(std::max(rows, 1));
  FCheckList->SetBounds(0, 0, width, height);
  SetClientSize({width, height});
}

void TcxCustomGridCustomizationPopup::FitToWorkArea(TPoint& position) {
  const TRect area = cxWorkAreaAtPoint(position);
  if (position.Y >= area.Top && position.Y + GetHeight() <= area.Bottom) return;
  const int count = FCheckList->GetCount();
  if (count < 2) return;
  // Below the owner the room reaches the work area's bottom; above it, the work area's top.
  const int room =
      (position.Y >= area.Top ? area.Bottom - position.Y : position.Y + GetHeight() - area.Top) -
      GetBordersHeight();
  // Never more columns than entries, and never fewer than one.
  int columns = room > 0 ? (FCheckList->GetHeight() + room - 1) / room : count;
  columns = std::clamp(columns, 2, count);
  LayOutInColumns(columns, false, position);
  while (columns < count && (position.Y < area.Top || position.Y + GetHeight() > area.Bottom)) {
    LayOutInColumns(++columns, false, position);
  }
  if (position.X + GetWidth() <= area.Right) return;
  // Fewer columns side by side; the rest are scrolled to.
  columns = std::max((area.Right - position.X - GetBordersWidth()) / GetColumnWidth(), 1);
  LayOutInColumns(columns, true, position);
  position = cxFitRectIntoWorkArea(GetBoundsRect().MovedTo(position), position).TopLeft();
}

void TcxCustomGridCustomizationPopup::LayOutInColumns(int columns, bool allRows, TPoint& position) {
  RestoreControlsBounds();
  FCheckList->SetColumns(columns);
  AdjustListSize(allRows);
  CalculateSize();
  position = CalculatePosition();
}

void TcxCustomGridCustomizationPopup::CheckEntry(int index, bool checked) {
  if (index < 0 || index >= FCheckList->GetCount()) return;
  SetItemChecked(EntryItem(index), checked);
}

int TcxCustomGridCustomizationPopup::GetDropIndexAt(int x, int y) const {
  TcxCustomInnerCheckListBox* list = FCheckList->GetInnerCheckListBox();
  const int count = list->GetCount();
  const TPoint point{x, y};
  const int index = list->ItemAtPos(point, true);
  if (index != -1) {
    const TRect rect = list->ItemRect(index);
    return y > (rect.Top + rect.Bottom) / 2 ? index + 1 : index;
  }
  if (count == 0 || !list->GetClientRect().Contains(point)) return -1;
  return y >= list->ItemRect(count - 1).Bottom ? count : -1;
}

void TcxCustomGridCustomizationPopup::DragOverList(int x, int y, bool leaving, bool& accept) {
  const int index = leaving ? -1 : GetDropIndexAt(x, y);
  accept = index != -1;
  SetDropIndex(index);
  // Only a list of several columns runs out sideways.
  ScrollDirection direction = ScrollDirection::None;
  if (!leaving && FCheckList->GetColumns() > 1) {
    if (x < kAutoScrollMargin) {
      direction = ScrollDirection::TowardsStart;
    } else if (x >= FCheckList->GetInnerCheckListBox()->GetClientWidth() - kAutoScrollMargin) {
      direction = ScrollDirection::TowardsEnd;
    }
  }
  SetScrollDirection(direction);
}

// A line along the top of the entry, or along the bottom of the last one for the end of the list,
// with an arrow at each end pointing along it.
TRect TcxCustomGridCustomizationPopup::GetDropArrowBounds(int dropIndex,
                                                          TcxArrowPlace place) const {
  TcxCustomInnerCheckListBox* list = FCheckList->GetInnerCheckListBox();
  const int count = list->GetCount();
  if (dropIndex < 0 || dropIndex > count || count == 0) return {};
  TRect line;
  if (dropIndex < count) {
    const TRect entry = list->ItemRect(dropIndex);
    line = TRect(entry.Left, entry.Top, entry.Right, entry.Top);
  } else {
    const TRect entry = list->ItemRect(count - 1);
    line = TRect(entry.Left, entry.Bottom, entry.Right, entry.Bottom);
  }
  TRect arrow = cxCalcDragArrowBounds(line, {}, place);
  // Each arrow stands inside the list, just within the line's end.
  const int inwards = arrow.Width() + 1;
  return arrow.Moved(place == apLeft ? inwards : -inwards, 0);
}

void TcxCustomGridCustomizationPopup::SetDropIndex(int value) {
  if (value == FDropIndex) return;
  EraseDropArrows(std::exchange(FDropIndex, value));
  DrawDropArrows(FDropIndex);
}

void TcxCustomGridCustomizationPopup::EraseDropArrows(int dropIndex) {
  TcxCustomInnerCheckListBox* list = FCheckList->GetInnerCheckListBox();
  if (dropIndex == -1 || !list->HandleAllocated()) return;
  for (const TcxArrowPlace place : {apLeft, apRight}) {
    const RECT bounds = GetDropArrowBounds(dropIndex, place);
    ::InvalidateRect(list->GetHandle(), &bounds, true);
  }
  list->Update();
}

// Drawn straight onto the list: they go with the next paint of the entries below them.
void TcxCustomGridCustomizationPopup::DrawDropArrows(int dropIndex) {
  TcxCustomInnerCheckListBox* list = FCheckList->GetInnerCheckListBox();
  if (dropIndex == -1 || !list->HandleAllocated()) return;
  const ClientDC dc(list->GetHandle());
  TcxCanvas canvas(dc);
  for (const TcxArrowPlace place : {apLeft, apRight}) {
    cxPaintDragArrow(canvas, GetDropArrowBounds(dropIndex, place), place);
  }
}

void TcxCustomGridCustomizationPopup::SetScrollDirection(ScrollDirection value) {
  if (value == FScrollDirection) return;
  FScrollDirection = value;
  FScrollTimer.reset();
  if (value != ScrollDirection::None) {
    FScrollTimer = cxStartTimer(kAutoScrollInterval, {this, &Self::ScrollTimerTick});
  }
}

void TcxCustomGridCustomizationPopup::ScrollTimerTick(TObject* /*sender*/) {
  TcxCustomInnerCheckListBox* list = FCheckList->GetInnerCheckListBox();
  const int top = list->GetTopIndex();
  // The arrows go first: the list moves its pixels along, and theirs with them.
  EraseDropArrows(std::exchange(FDropIndex, -1));
  if (FScrollDirection == ScrollDirection::TowardsStart) {
    if (top > 0) list->SetTopIndex(top - 1);
  } else {
    // A list of columns moves by whole columns: the top entry changes only at the next one.
    for (int index = top + 1; index < list->GetCount() && list->GetTopIndex() == top; ++index) {
      list->SetTopIndex(index);
    }
  }
  // Then the place under the mouse, which the entries' move has changed.
  list->Update();
  bool accept = false;
  const TPoint point = list->ScreenToClient(cxCursorPosition());
  DragOverList(point.X, point.Y, false, accept);
}

void TcxCustomGridCustomizationPopup::DropSelectedEntries(int dropIndex) {
  const int count = FCheckList->GetCount();
  if (dropIndex < 0 || dropIndex > count || count == 0) return;
  int position = dropIndex == count ? GetItemIndex(EntryItem(count - 1)) + 1
                                    : GetItemIndex(EntryItem(dropIndex));
  const int target = position;
  std::vector<Link<TObject>> moved;
  for (int index = 0; index < count; ++index) {
    if (FCheckList->GetSelected(index)) moved.emplace_back(EntryItem(index));
  }
  if (moved.empty()) return;
  if (TcxCustomGridView* view = GetGridView()) {
    const UpdateLock lock(*view);
    for (Link<TObject>& item : moved) {
      if (!item) continue;
      SetItemIndex(item, position);
      position = GetItemIndex(item) + 1;
    }
  }
  RefreshItems();
  FCheckList->SetItemIndex(std::min(target, FCheckList->GetCount() - 1));
  for (int index = 0; index < FCheckList->GetCount(); ++index) {
    TObject* item = EntryItem(index);
    bool selected = false;
    for (Link<TObject>& each : moved) selected = selected || each.get() == item;
    FCheckList->SetSelected(index, selected);
  }
}

// TcxCustomGridItemsCustomizationPopup

void TcxCustomGridItemsCustomizationPopup::RefreshItems() {
  TcxCustomGridTableView* view = TableViewOf(*this);
  TcxCheckListBoxItems& entries = GetCheckList()->GetItems();
  const UpdateLock lock(entries);
  entries.Clear();
  if (view) {
    for (int index = 0; index < view->GetItemCount(); ++index) {
      TcxCustomGridTableItem* item = view->GetItem(index);
      if (!item->IsVisibleInQuickCustomization()) continue;
      TcxCheckListBoxItem* entry = entries.Add();
      entry->SetChecked(item->GetVisible());
      entry->SetItemObject(item);
      // The alternate caption, or its default.
      entry->SetText(item->GetFilterCaption());
    }
  }
}

int TcxCustomGridItemsCustomizationPopup::GetMaxDropDownCount() {
  TcxCustomGridTableView* view = TableViewOf(*this);
  return view ? view->GetOptionsCustomize()->GetColumnsQuickCustomizationMaxDropDownCount() : 0;
}

bool TcxCustomGridItemsCustomizationPopup::CanReorder() {
  TcxCustomGridTableView* view = TableViewOf(*this);
  return view && view->GetOptionsCustomize()->CanReorderInQuickCustomization();
}

void TcxCustomGridItemsCustomizationPopup::SetItemChecked(TObject* item, bool checked) {
  static_cast<TcxCustomGridTableItem*>(item)->SetVisible(checked);
  FocusSite();
}

// Focusing the site while the list is shown would close it after one change.
void TcxCustomGridItemsCustomizationPopup::FocusSite() {
  TcxCustomGridView* view = GetGridView();
  if (view && !GetVisible() && view->GetSite()->CanFocus()) view->GetSite()->SetFocus();
}

int TcxCustomGridItemsCustomizationPopup::GetItemIndex(TObject* item) {
  return static_cast<TcxCustomGridTableItem*>(item)->GetIndex();
}

void TcxCustomGridItemsCustomizationPopup::SetItemIndex(TObject* item, int index) {
  auto* tableItem = static_cast<TcxCustomGridTableItem*>(item);
  tableItem->SetIndex(tableItem->GetIndex() < index ? index - 1 : index);
  FocusSite();
}

}  // namespace trovana::ui
