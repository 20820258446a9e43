#include "trovana/ui/grid/records/filter_box/filter_box_view_infos.h"

#include <algorithm>
#include <cmath>

#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/filter/data_filter.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/grid/control/grid_strings.h"
#include "trovana/ui/grid/customization/grid_popups.h"
#include "trovana/ui/grid/records/controller/table_controller.h"
#include "trovana/ui/grid/records/options/filtering.h"
#include "trovana/ui/grid/records/painters/filter_box_painters.h"
#include "trovana/ui/grid/records/table_view.h"
#include "trovana/ui/grid/records/table_view_styles.h"
#include "trovana/ui/grid/view/hit_tests/record_hit_tests.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomGridFilterButtonViewInfo)
TROVANA_DEFINE_CLASS(TcxGridFilterCloseButtonViewInfo)
TROVANA_DEFINE_CLASS(TcxGridFilterActivateButtonViewInfo)
TROVANA_DEFINE_CLASS(TcxGridFilterCustomizeButtonViewInfo)
TROVANA_DEFINE_CLASS(TcxGridFilterDropDownButtonViewInfo)
TROVANA_DEFINE_CLASS(TcxGridFilterButtonsViewInfo)
TROVANA_DEFINE_CLASS(TcxGridFilterViewInfo)

namespace {

// The room around each button, and at both ends of the strip.
constexpr int kButtonSpacing = 4;
// What the strip adds to the height of its text, and to that of its tallest button.
constexpr int kTextHeightMargin = 6;
constexpr int kButtonsHeightMargin = 8;
// How far the text keeps from the buttons on either side.
constexpr int kTextIndent = 3;
// How far the drop-down arrow stands after a short filter text.
constexpr int kDropDownTextGap = 9;

bool IsFilterEmpty(const TcxDataFilterCriteria& filter) {
  return filter.GetRootList()->GetCount() == 0;
}

}  // namespace

// TcxCustomGridFilterButtonViewInfo

void TcxCustomGridFilterButtonViewInfo::Create(TcxGridFilterButtonsViewInfo* container) {
  Inherited::Create(container->GetFilterViewInfo()->GetGridViewInfo());
  FContainer = container;
}

TcxDataFilterCriteria& TcxCustomGridFilterButtonViewInfo::GetFilter() const {
  return FContainer->GetFilterViewInfo()->GetFilter();
}

TcxCustomGridTableView* TcxCustomGridFilterButtonViewInfo::GetGridView() const {
  return FContainer->GetFilterViewInfo()->GetGridView();
}

TcxCanvas& TcxCustomGridFilterButtonViewInfo::GetCanvas() {
  return FContainer->GetFilterViewInfo()->GetCanvas();
}

bool TcxCustomGridFilterButtonViewInfo::GetVisible() { return !IsFilterEmpty(GetFilter()); }

// TcxGridFilterCloseButtonViewInfo

int TcxGridFilterCloseButtonViewInfo::CalculateHeight() {
  return LookAndFeelPainter().FilterBoxCloseButtonSize().cy;
}

int TcxGridFilterCloseButtonViewInfo::CalculateWidth() {
  return LookAndFeelPainter().FilterBoxCloseButtonSize().cx;
}

void TcxGridFilterCloseButtonViewInfo::Click() {
  Inherited::Click();
  GetFilter().Clear();
}

ClassRef<TcxCustomGridHitTest> TcxGridFilterCloseButtonViewInfo::GetHitTestClass() {
  return ClassOf<TcxGridFilterCloseButtonHitTest>();
}

ClassRef<TcxCustomGridCellPainter> TcxGridFilterCloseButtonViewInfo::GetPainterClass() const {
  return ClassOf<TcxGridFilterCloseButtonPainter>();
}

// TcxGridFilterActivateButtonViewInfo

int TcxGridFilterActivateButtonViewInfo::CalculateHeight() {
  return LookAndFeelPainter().FilterBoxCheckButtonSize().cy;
}

int TcxGridFilterActivateButtonViewInfo::CalculateWidth() {
  return LookAndFeelPainter().FilterBoxCheckButtonSize().cx;
}

void TcxGridFilterActivateButtonViewInfo::Click() {
  Inherited::Click();
  TcxDataFilterCriteria& filter = GetFilter();
  filter.SetActive(!filter.GetActive());
}

ClassRef<TcxCustomGridHitTest> TcxGridFilterActivateButtonViewInfo::GetHitTestClass() {
  return ClassOf<TcxGridFilterActivateButtonHitTest>();
}

ClassRef<TcxCustomGridCellPainter> TcxGridFilterActivateButtonViewInfo::GetPainterClass() const {
  return ClassOf<TcxGridFilterActivateButtonPainter>();
}

// TcxGridFilterCustomizeButtonViewInfo

int TcxGridFilterCustomizeButtonViewInfo::CalculateHeight() {
  ResolveParams();
  return GetBorderWidth(bTop) + GetBorderWidth(bBottom) + TextHeightWithOffset() +
         2 * LookAndFeelPainter().ButtonTextOffset();
}

int TcxGridFilterCustomizeButtonViewInfo::CalculateWidth() {
  ResolveParams();
  return GetBorderWidth(bLeft) + GetBorderWidth(bRight) + TextWidthWithOffset() +
         2 * LookAndFeelPainter().ButtonTextOffset();
}

void TcxGridFilterCustomizeButtonViewInfo::Click() {
  Inherited::Click();
  GetGridView()->GetFiltering()->ShowFilterDialog(nullptr);
}

int TcxGridFilterCustomizeButtonViewInfo::GetBorderWidth(TcxBorder side) {
  return LookAndFeelPainter().ButtonBorderSize();
}

ClassRef<TcxCustomGridHitTest> TcxGridFilterCustomizeButtonViewInfo::GetHitTestClass() {
  return ClassOf<TcxGridFilterCustomizeButtonHitTest>();
}

ClassRef<TcxCustomGridCellPainter> TcxGridFilterCustomizeButtonViewInfo::GetPainterClass() const {
  return ClassOf<TcxGridFilterCustomizeButtonPainter>();
}

std::wstring TcxGridFilterCustomizeButtonViewInfo::GetText() {
  return cxGetLocalizedResString(scxGridFilterCustomizeButtonCaption);
}

TcxPaintParams TcxGridFilterCustomizeButtonViewInfo::GetViewParams() {
  TcxPaintParams params;
  params.Font = GetContainer()->GetFilterViewInfo()->GetViewParams().Font;
  return params;
}

bool TcxGridFilterCustomizeButtonViewInfo::GetVisible() {
  return GetGridView()->GetFilterBox()->GetCustomizeDialog();
}

// TcxGridFilterDropDownButtonViewInfo

void TcxGridFilterDropDownButtonViewInfo::Calculate(int left, int top, int width, int height) {
  const TRect text = GetContainer()->GetFilterViewInfo()->GetTextBounds(true, false);
  Inherited::Calculate(std::min(left, text.Right + kDropDownTextGap), top, width, height);
}

int TcxGridFilterDropDownButtonViewInfo::CalculateHeight() {
  return LookAndFeelPainter().FilterBoxCloseButtonSize().cy;
}

int TcxGridFilterDropDownButtonViewInfo::CalculateWidth() {
  return LookAndFeelPainter().FilterBoxCloseButtonSize().cx;
}

ClassRef<TcxCustomGridHitTest> TcxGridFilterDropDownButtonViewInfo::GetHitTestClass() {
  return ClassOf<TcxGridFilterDropDownButtonHitTest>();
}

ClassRef<TcxCustomGridCellPainter> TcxGridFilterDropDownButtonViewInfo::GetPainterClass() const {
  return ClassOf<TcxGridFilterDropDownButtonPainter>();
}

TcxCustomGridPopup* TcxGridFilterDropDownButtonViewInfo::GetPopup() {
  return GetGridView()->GetController()->GetFilterMRUItemsPopup();
}

bool TcxGridFilterDropDownButtonViewInfo::GetVisible() {
  return GetGridView()->GetFiltering()->IsMRUItemsListAvailable();
}

TRect TcxGridFilterDropDownButtonViewInfo::GetPopupOwnerBounds() {
  // The popup stands out to the left by its frame and the indent of its entries.
  TRect bounds = Bounds;
  bounds.Left = GetContainer()->GetFilterViewInfo()->GetTextAreaBounds().Left;
  if (TcxGridFilterMRUItemsPopup* popup =
          GetGridView()->GetController()->GetFilterMRUItemsPopup()) {
    bounds.Left -= popup->GetFrameWidth(bLeft) + popup->GetTextOffset();
  }
  return bounds;
}

void TcxGridFilterDropDownButtonViewInfo::BeforeStateChange() {
  Inherited::BeforeStateChange();
  if (GetState() == cdsPressed) GetContainer()->GetFilterViewInfo()->SetState(cdsNormal);
}

bool TcxGridFilterDropDownButtonViewInfo::OwnsPopup() { return GetPopup() != nullptr; }

// TcxGridFilterButtonsViewInfo

void TcxGridFilterButtonsViewInfo::Create(TcxGridFilterViewInfo* filterViewInfo) {
  FFilterViewInfo = filterViewInfo;
  CreateItems();
}

void TcxGridFilterButtonsViewInfo::Destroy() {
  DestroyItems();
  Inherited::Destroy();
}

void TcxGridFilterButtonsViewInfo::CreateItems() {
  AddItem(ClassOf<TcxGridFilterCloseButtonViewInfo>());
  AddItem(ClassOf<TcxGridFilterActivateButtonViewInfo>());
  AddItem(ClassOf<TcxGridFilterCustomizeButtonViewInfo>());
  FDropDownButtonViewInfo = static_cast<TcxGridFilterDropDownButtonViewInfo*>(
      AddItem(ClassOf<TcxGridFilterDropDownButtonViewInfo>()));
}

void TcxGridFilterButtonsViewInfo::DestroyItems() {
  FDropDownButtonViewInfo = nullptr;
  FItems.clear();
}

TcxCustomGridFilterButtonViewInfo* TcxGridFilterButtonsViewInfo::AddItem(
    ClassRef<TcxCustomGridFilterButtonViewInfo> cls) {
  FItems.push_back(cls.New(this));
  return FItems.back().get();
}

int TcxGridFilterButtonsViewInfo::GetHeight() {
  int height = 0;
  for (const auto& item : FItems) {
    if (item->GetVisible()) height = std::max(height, item->CalculateHeight());
  }
  return height == 0 ? 0 : height + kButtonsHeightMargin;
}

int TcxGridFilterButtonsViewInfo::GetItemsWidth(bool rightAligned) {
  int width = 0;
  for (const auto& item : FItems) {
    if (item->GetVisible() && item->IsRightAligned() == rightAligned) {
      width += item->CalculateWidth() + kButtonSpacing;
    }
  }
  return width == 0 ? 0 : width + kButtonSpacing;
}

void TcxGridFilterButtonsViewInfo::Calculate(const TRect& bounds) {
  int left = bounds.Left + kButtonSpacing;
  int right = bounds.Right - kButtonSpacing;
  for (const auto& item : FItems) {
    if (!item->GetVisible()) continue;
    const bool rightAligned = item->IsRightAligned();
    const int x = rightAligned ? right - item->CalculateWidth() : left;
    const int y =
        static_cast<int>(std::lround((bounds.Top + bounds.Bottom - item->CalculateHeight()) / 2.0));
    item->Calculate(x, y);
    if (rightAligned) {
      right = item->Bounds.Left - kButtonSpacing;
    } else {
      left = item->Bounds.Right + kButtonSpacing;
    }
  }
}

TcxCustomGridHitTest* TcxGridFilterButtonsViewInfo::GetHitTest(TPoint point) {
  for (const auto& item : FItems) {
    if (TcxCustomGridHitTest* hitTest = item->GetHitTest(point)) return hitTest;
  }
  return nullptr;
}

// TcxGridFilterViewInfo

void TcxGridFilterViewInfo::Create(TcxCustomGridViewInfo* gridViewInfo) {
  Inherited::Create(gridViewInfo);
  FButtonsViewInfo = GetButtonsViewInfoClass().New(this);
}

void TcxGridFilterViewInfo::Destroy() {
  FButtonsViewInfo.reset();
  Inherited::Destroy();
}

TcxDataFilterCriteria& TcxGridFilterViewInfo::GetFilter() const {
  return GetGridView()->GetDataController()->GetFilter();
}

TcxCustomGridTableFiltering* TcxGridFilterViewInfo::GetFiltering() const {
  return GetGridView()->GetFiltering();
}

TcxGridPartAlignment TcxGridFilterViewInfo::GetAlignment() {
  return GetGridView()->GetFilterBox()->GetPosition() == fpTop ? gpaTop : gpaBottom;
}

int TcxGridFilterViewInfo::CalculateHeight() {
  ResolveParams();
  return std::max(TextHeightWithOffset() + kTextHeightMargin, FButtonsViewInfo->GetHeight());
}

int TcxGridFilterViewInfo::CalculateWidth() { return GetGridViewInfo()->GetClientWidth(); }

TBitmap* TcxGridFilterViewInfo::GetBackgroundBitmap() {
  return GetGridView()->GetBackgroundBitmaps()->GetBitmap(
      TcxCustomGridTableBackgroundBitmaps::kFilterBox);
}

ClassRef<TcxCustomGridHitTest> TcxGridFilterViewInfo::GetHitTestClass() {
  return ClassOf<TcxGridFilterHitTest>();
}

bool TcxGridFilterViewInfo::GetHotTrack() { return GetFiltering()->IsMRUItemsListAvailable(); }

ClassRef<TcxCustomGridCellPainter> TcxGridFilterViewInfo::GetPainterClass() const {
  return ClassOf<TcxGridFilterPainter>();
}

std::wstring TcxGridFilterViewInfo::GetText() {
  std::wstring text = GetFilter().FilterCaption();
  return text.empty() ? cxGetLocalizedResString(scxGridFilterIsEmpty) : text;
}

TRect TcxGridFilterViewInfo::GetTextAreaBounds() {
  TRect bounds = Inherited::GetTextAreaBounds();
  bounds.Left += FButtonsViewInfo->GetLeftItemsWidth() + kTextIndent;
  bounds.Right -= FButtonsViewInfo->GetRightItemsWidth() + kTextIndent;
  return bounds;
}

TcxPaintParams TcxGridFilterViewInfo::GetViewParams() {
  return GetGridView()->GetStyles()->GetViewParams(TcxCustomGridTableViewStyles::kFilterBox);
}

bool TcxGridFilterViewInfo::GetVisible() {
  switch (GetGridView()->GetFilterBox()->GetVisible()) {
    case fvAlways:
      return true;
    case fvNonEmpty:
      return !IsFilterEmpty(GetFilter());
    default:
      return false;
  }
}

bool TcxGridFilterViewInfo::IsOwnHitTest(TcxCustomGridHitTest* hitTest) {
  return Inherited::IsOwnHitTest(hitTest) && GetTextBounds(true, true).Contains(hitTest->Pos);
}

void TcxGridFilterViewInfo::Calculate(int left, int top, int width, int height) {
  Inherited::Calculate(left, top, width, height);
  FButtonsViewInfo->Calculate(GetButtonsAreaBounds());
}

TcxCustomGridHitTest* TcxGridFilterViewInfo::GetHitTest(TPoint point) {
  if (TcxCustomGridHitTest* hitTest = FButtonsViewInfo->GetHitTest(point)) return hitTest;
  return Inherited::GetHitTest(point);
}

ClassRef<TcxGridFilterButtonsViewInfo> TcxGridFilterViewInfo::GetButtonsViewInfoClass() const {
  return ClassOf<TcxGridFilterButtonsViewInfo>();
}

void TcxGridFilterViewInfo::StateChanged(TcxCellDrawState prevState) {
  if (!IsDestroying()) GetGridView()->ViewChangedRect(GetTextBounds(true, true));
  Inherited::StateChanged(prevState);
  if (GetState() == cdsPressed && FButtonsViewInfo->GetDropDownButtonViewInfo()) {
    FButtonsViewInfo->GetDropDownButtonViewInfo()->SetState(cdsPressed);
  }
}

}  // namespace trovana::ui
