// How a tab control arranges its tabs: one scrolling row, or several balanced rows on one or both
// sides of the page. Coordinates are worked out along and across the row, as for tabs on top, and
// turned for tabs on the left or right.
#include "trovana/ui/pagecontrol/control/tab_control.h"
#include "trovana/ui/pagecontrol/painters/custom_painter.h"
#include "trovana/ui/pagecontrol/support/tab_image_list.h"
#include "trovana/ui/pagecontrol/support/tab_strings.h"

namespace trovana::ui {

namespace {

int64_t Square(int64_t value) { return value * value; }

}  // namespace

bool TcxCustomTabControl::IsTabsOrderReversed() const {
  const bool downwards = HasOption(pcoTopToBottomText);
  if (HasVerticalRows()) return !FRotate && !downwards;
  return FRotate && downwards;
}

TcxTabTextDirection TcxCustomTabControl::GetTextDirection() const {
  if (!TabTextIsVertical(*this)) return TcxTabTextDirection::kHorizontal;
  return HasOption(pcoTopToBottomText) ? TcxTabTextDirection::kTopToBottom
                                       : TcxTabTextDirection::kBottomToTop;
}

TcxPCDistance TcxCustomTabControl::GetGaps() const {
  return FPainter->GetTabsDistance().SwappedIf(FRotate);
}

// The pass.

void TcxCustomTabControl::LayoutChanged() {
  if (!FPainter || !FTabs || IsLoading() || IsDestroying() || FInLayout) return;
  // The layout measures the tabs through drawing handlers, which may free the control or its
  // form; it finishes with the whole control first, and with its owner, whose components may hold
  // the tabs, as a page control's pages do.
  const DeferFree ownerDeferral(GetOwner());
  const DeferFree layout(this);
  FInLayout = true;
  const ScopeExit done([this] { FInLayout = false; });
  const int count = FVisibleTabs.GetCount();
  if (FMainTab >= count) FMainTab = -1;
  const int mainTab = FMainTab;
  FPainter->PrepareLayout();
  FMaxRotatedTabWidth = GetMaxRotatedTabWidth();
  FTabs->DropVerticalTextBitmaps();
  ArrangeTabs();
  FTabs->RefreshImageTabs();
  if (GetImages() && GetImages()->GetCount() > 0) {
    FImageList->SetRotation(FPainter->IsNativePainting() ? TcxTabTextDirection::kHorizontal
                                                         : GetTextDirection());
  }
  Realign();
  Invalidate();
  FMainTab = mainTab;
  FTabs->UpdateMainTab();
  UpdateHotTrack();
}

void TcxCustomTabControl::ResetLayout() {
  const int count = FVisibleTabs.GetCount();
  FNearTabArea = FFarTabArea = {};
  if (count > 0 && FFirstVisibleTab == -1) FFirstVisibleTab = 0;
  if (FFirstVisibleTab >= count) FFirstVisibleTab = count - 1;
  FLastVisibleTab = FFirstVisibleTab;
  for (int* mark : {&FHotTab, &FMainTab, &FPressedTab}) {
    if (*mark >= count) *mark = -1;
  }
  FRowCount = 0;
  FNearRowCount = 0;
  FTabIndex = std::min(FTabIndex, FTabs->GetCount() - 1);
}

void TcxCustomTabControl::ArrangeTabs() {
  ResetLayout();
  const int count = FVisibleTabs.GetCount();
  if (count == 0) {
    UpdateTabsArea({});
    return;
  }
  CalculateTabNormalSizes();
  if (!FMultiLine) {
    FRowCount = 1;
    FNearRowCount = IsNearSide(FTabPosition) ? 1 : 0;
    ArrangeRows();
    if (!HasRoomForTabs()) return;
    for (int i = FFirstVisibleTab; i <= FLastVisibleTab; ++i) {
      VisibleTab(i).FRow = VisibleTab(i).FVisibleRow = 0;
    }
    CalculateRowHeight();
    CalculateRowPositions();
    return;
  }
  if (!UpdateTabsArea({})) return;
  DistributeTabsToRows(FTabsArea.RowWidth, GetGaps().First);
  ArrangeRows();
  CalculateRowHeight();
  CalculateVisibleRows();
}

void TcxCustomTabControl::CalculateTabNormalSizes() {
  if (FTabs->GetCount() == 0) {
    RaiseTabError(L"TcxCustomTabControl.CalculateTabNormalSizes", scxPCTabCountEqualsZero);
  }
  FTabs->FTabNormalHeight = FPainter->CalculateTabNormalHeight();
  for (int i = 0; i < FTabs->GetCount(); ++i) {
    TcxTab& tab = *FTabs->GetTab(i);
    tab.FNormalWidth = tab.GetVisible() ? FPainter->CalculateTabNormalWidth(tab) : 0;
  }
}

bool TcxCustomTabControl::UpdateTabsArea(TcxPCNavigatorButtons buttons) {
  FNavigatorButtons = buttons;
  FTabsArea = FPainter->CalculateTabsArea(buttons);
  return HasRoomForTabs();
}

TcxPCNavigatorButtons TcxCustomTabControl::GetWantedNavigatorButtons(bool allFit) const {
  TcxPCNavigatorButtons buttons;
  if (HasOption(pcoCloseButton) && !FMultiLine) buttons += nbClose;
  if (!allFit && !HasOption(pcoNoArrows))
    buttons += TcxPCNavigatorButtons{nbTopLeft, nbBottomRight};
  if (HasOption(pcoGoDialog) && (!allFit || HasOption(pcoAlwaysShowGoDialogButton))) {
    buttons += nbGoDialog;
  }
  return buttons;
}

void TcxCustomTabControl::PlaceTabsAlongRow(int first, int last, bool placeAll) {
  const int start = Transposed(FTabsArea.NormalRect).Left;
  const int width = FTabsArea.RowWidth;
  const int gap = GetGaps().First;
  const bool reversed = IsTabsOrderReversed();
  const int direction = reversed ? -1 : 1;
  const int limit = reversed ? -start : start + width - 1;
  int position = reversed ? start + width - 1 : start;
  int end = position;
  for (int i = first; i <= last; ++i) {
    FLastVisibleTab = i;
    TcxTab& tab = VisibleTab(i);
    end = position + direction * (tab.GetExtent() - 1);
    tab.FAlong = direction > 0 ? position : end;
    position = end + direction * (gap + 1);
    if (!placeAll && direction * position > limit) break;
  }
  FLastTabFullyVisible = direction * end <= limit && FLastVisibleTab == last;
}

void TcxCustomTabControl::ArrangeRows() {
  if (FVisibleTabs.GetCount() == 0) return;
  if (FRowCount < 2) {
    ArrangeSingleRow();
  } else if (UpdateTabsArea({})) {
    for (const TcxPCIndexRange& row : CollectRows(&TcxTab::FRow)) {
      if (!FRotate && !FRaggedRight) StretchRow(row);
      PlaceTabsAlongRow(row.First, row.Last, false);
    }
  }
}

void TcxCustomTabControl::ArrangeSingleRow() {
  const int last = FVisibleTabs.GetCount() - 1;
  const int remembered = FFirstVisibleTab;
  FFirstVisibleTab = 0;
  const TcxPCNavigatorButtons shown = FNavigatorButtons;
  if (!UpdateTabsArea(GetWantedNavigatorButtons(true))) return;
  PlaceTabsAlongRow(0, last, true);
  if (!FLastTabFullyVisible) {
    FFirstVisibleTab = remembered;
    if (!UpdateTabsArea(GetWantedNavigatorButtons(false))) return;
    PlaceTabsAlongRow(FFirstVisibleTab, last, false);
    if (FLastTabFullyVisible && FFirstVisibleTab > 0) ScrollBackToFillRow();
  }
  for (TcxPCNavigatorButton button : shown - FNavigatorButtons) {
    if (FHotButton == button) FHotButton.reset();
    if (FPressedButton == button) FPressedButton.reset();
    FButtonStates[Ord(button)] = TcxPCButtonState::kNormal;
  }
  UpdateNavigatorButtonStates();
}

// A row scrolled too far leaves room at its end; earlier tabs come back into it.
void TcxCustomTabControl::ScrollBackToFillRow() {
  const int last = FVisibleTabs.GetCount() - 1;
  while (FFirstVisibleTab > 0) {
    --FFirstVisibleTab;
    PlaceTabsAlongRow(FFirstVisibleTab, last, false);
    if (!FLastTabFullyVisible) {
      ++FFirstVisibleTab;
      PlaceTabsAlongRow(FFirstVisibleTab, last, false);
      return;
    }
  }
}

void TcxCustomTabControl::StretchRow(TcxPCIndexRange row) {
  int sum = 0;
  for (int i = row.First; i <= row.Last; ++i) sum += VisibleTab(i).GetExtent();
  const int spare = FTabsArea.RowWidth - (sum + GetGaps().First * (row.Last - row.First));
  if (spare <= 0 || sum <= 0) return;
  int left = spare;
  for (int i = row.First; i < row.Last; ++i) {
    TcxTab& tab = VisibleTab(i);
    const int extra = tab.FNormalWidth * spare / sum;
    tab.FNormalWidth += extra;
    left -= extra;
  }
  VisibleTab(row.Last).FNormalWidth += left;
}

TcxPCLineIndexBoundsArray TcxCustomTabControl::CollectRows(int TcxTab::*row) const {
  TcxPCLineIndexBoundsArray rows(std::max(FRowCount, 0));
  const TcxPCIndexRange shown = GetShownTabRange();
  for (int i = std::max(shown.First, 0); i <= shown.Last; ++i) {
    const int r = VisibleTab(i).*row;
    if (!HasIndex(rows, r)) continue;
    if (rows[r].First == -1) rows[r].First = i;
    rows[r].Last = i;
  }
  return rows;
}

TcxPCLineIndexBoundsArray TcxCustomTabControl::GetRowBounds() const {
  return CollectRows(&TcxTab::FVisibleRow);
}

// Multi-line.

void TcxCustomTabControl::DistributeTabsToRows(int rowWidth, int gap) {
  const int last = FVisibleTabs.GetCount() - 1;
  const auto spansRows = [this](int first, int end) {
    return first < end && VisibleTab(first).FRow != VisibleTab(end).FRow;
  };
  FRowCount = 1;
  int used = 0;
  int runStart = 0;
  for (int i = 0; i <= last; ++i) {
    TcxTab& tab = VisibleTab(i);
    const int width = tab.GetExtent();
    if (width < rowWidth) {
      if (used + width > rowWidth) {
        ++FRowCount;
        used = width + gap;
      } else {
        used += width + gap;
      }
      tab.FRow = FRowCount - 1;
      continue;
    }
    if (used != 0) {
      ++FRowCount;
      used = 0;
    }
    if (spansRows(runStart, i - 1)) BalanceRows(runStart, i - 1);
    if (!FRotate && FPainter->GetMinTabNormalWidth(i) < rowWidth) tab.FNormalWidth = rowWidth;
    tab.FRow = FRowCount - 1;
    if (i != last) ++FRowCount;
    runStart = i + 1;
  }
  if (last - runStart >= 1 && spansRows(runStart, last)) BalanceRows(runStart, last);
}

void TcxCustomTabControl::BalanceRows(int first, int last) {
  if (FRotate && FRaggedRight) return;
  using Bounds = std::vector<TcxPCIndexRange>;
  const int rowWidth = FTabsArea.RowWidth;
  const int gap = GetGaps().First;
  const int baseRow = VisibleTab(first).FRow;
  Bounds bounds;
  for (int i = first; i <= last; ++i) {
    const int r = VisibleTab(i).FRow - baseRow;
    if (r >= CountOf(bounds)) bounds.push_back({i, i});
    bounds.back().Last = i;
  }
  const auto width = [&](const TcxPCIndexRange& row) {
    int sum = gap * (row.Last - row.First);
    for (int i = row.First; i <= row.Last; ++i) sum += VisibleTab(i).GetExtent();
    return sum;
  };
  const auto deviation = [&](const TcxPCIndexRange& row) { return Square(rowWidth - width(row)); };
  const auto total = [&](const Bounds& rows) {
    int64_t sum = 0;
    for (const auto& row : rows) sum += deviation(row);
    return sum;
  };
  // Moves a tab of a neighbour into row r; none when that would empty the neighbour or not help.
  const auto improve = [&](const Bounds& rows, int r, int direction) -> std::optional<Bounds> {
    Bounds copy = rows;
    if (direction < 0) {
      if (r < 1 || copy[r - 1].First == copy[r - 1].Last) return std::nullopt;
      --copy[r - 1].Last;
      --copy[r].First;
    } else {
      if (r + 1 >= CountOf(copy) || copy[r + 1].First == copy[r + 1].Last) return std::nullopt;
      ++copy[r + 1].First;
      ++copy[r].Last;
    }
    if (deviation(copy[r]) >= deviation(rows[r]) || width(copy[r]) > rowWidth) return std::nullopt;
    return copy;
  };
  const auto backwardPass = [&] {
    const int64_t startTotal = total(bounds);
    Bounds work = bounds;
    for (int r = CountOf(work) - 1; r >= 1; --r) {
      while (auto next = improve(work, r, -1)) {
        if (total(*next) > total(work)) break;
        work = std::move(*next);
      }
      if (total(work) < startTotal) {
        bounds = std::move(work);
        return true;
      }
    }
    return false;
  };
  const auto singleMoves = [&](int direction) {
    for (int r = 0; r < CountOf(bounds); ++r) {
      if (auto next = improve(bounds, r, direction); next && total(*next) < total(bounds)) {
        bounds = std::move(*next);
        return true;
      }
    }
    return false;
  };
  while (backwardPass() || singleMoves(1) || singleMoves(-1)) {
  }
  for (int r = 0; r < CountOf(bounds); ++r) {
    for (int i = bounds[r].First; i <= bounds[r].Last; ++i) VisibleTab(i).FRow = baseRow + r;
  }
}

void TcxCustomTabControl::CalculateRowHeight() {
  if (!FRotate) {
    FRowHeight = FTabs->GetTabNormalHeight();
    return;
  }
  FRowHeight = 0;
  FWidestCaptionWidth = 0;
  const TcxPCIndexRange range = HasOption(pcoFixedTabWidthWhenRotated)
                                    ? TcxPCIndexRange{0, FVisibleTabs.GetCount() - 1}
                                    : GetShownTabRange();
  TcxTab* widest = nullptr;
  for (int i = std::max(range.First, 0); i <= range.Last; ++i) {
    if (!widest || VisibleTab(i).FNormalWidth > widest->FNormalWidth) widest = &VisibleTab(i);
  }
  if (!widest) return;
  FRowHeight = widest->FNormalWidth;
  FWidestCaptionWidth = GetTabCaptionSize(widest, widest->GetCaption()).cx;
  const int limit = GetMaxRotatedTabWidth();
  if (limit >= 1 && limit >= FPainter->GetMinTabNormalWidth(-1)) {
    FRowHeight = std::min(FRowHeight, limit);
  }
}

void TcxCustomTabControl::CalculateVisibleRows() {
  const bool downwards = HasOption(pcoTopToBottomText);
  const bool reversed = HasVerticalRows() ? (!FRotate && downwards) != (FTabPosition == tpRight)
                                          : (FRotate && !downwards) != (FTabPosition == tpBottom);
  const int count = FVisibleTabs.GetCount();
  for (int i = 0; i < count; ++i) {
    TcxTab& tab = VisibleTab(i);
    tab.FVisibleRow = reversed ? FRowCount - tab.FRow - 1 : tab.FRow;
  }
  FNearRowCount = FRowCount;
  if (TcxTab* main = GetMainTab()) {
    const int mainRow = main->FVisibleRow;
    if (FScrollOpposite) {
      FNearRowCount = mainRow + 1;
    } else if (FPainter->AreTabOffsetsSideDependent()) {
      for (int i = 0; i < count; ++i) {
        TcxTab& tab = VisibleTab(i);
        tab.FVisibleRow = (tab.FVisibleRow + FRowCount - mainRow - 1) % FRowCount;
      }
    }
  }
  if (!IsNearSide(FTabPosition)) {
    for (int i = 0; i < count; ++i) {
      TcxTab& tab = VisibleTab(i);
      tab.FVisibleRow = FRowCount - tab.FVisibleRow - 1;
    }
    FNearRowCount = FRowCount - FNearRowCount;
  }
  CalculateRowPositions();
}

void TcxCustomTabControl::CalculateRowPositions() {
  const TRect normal = Transposed(FTabsArea.NormalRect);
  const TRect extended = Transposed(FTabsArea.ExtendedRect);
  const int rowsStart = normal.Top;
  const int rowsEnd = normal.Bottom;
  const int gap = GetGaps().Second;
  const int rows = FRowCount;
  const int nearRows = FNearRowCount;
  const TcxPCIndexRange shown = GetShownTabRange();
  for (int i = std::max(shown.First, 0); i <= shown.Last; ++i) {
    TcxTab& tab = VisibleTab(i);
    const int v = tab.FVisibleRow;
    tab.FAcross = v < nearRows ? v * (FRowHeight + gap) + rowsStart
                               : rowsEnd - (rows - v) * FRowHeight - (rows - v - 1) * gap;
  }
  TRect nearArea(
      extended.Left, extended.Top, extended.Right,
      std::min(rowsStart + nearRows * (FRowHeight + gap) - gap + FTabsArea.NearBorderOffset,
               extended.Bottom));
  TRect farArea(
      extended.Left,
      std::max(rowsEnd - (rows - nearRows) * (FRowHeight + gap) + gap + FTabsArea.FarBorderOffset,
               extended.Top),
      extended.Right, extended.Bottom);
  if (nearRows > 0 && nearRows < rows) {
    const int distance = FTabsArea.MinDistanceBetweenAreas;
    if (IsNearSide(FTabPosition)) {
      if (farArea.Top < nearArea.Bottom + distance) {
        farArea.Top = std::min(nearArea.Bottom + distance, extended.Bottom);
      }
    } else if (nearArea.Bottom > farArea.Top - distance) {
      nearArea.Bottom = std::max(farArea.Top - distance, extended.Top);
    }
  }
  FNearTabArea = Transposed(nearArea);
  FFarTabArea = Transposed(farArea);
}

// Scrolling a single row.

void TcxCustomTabControl::MakeTabVisible(int visibleIndex) {
  if (visibleIndex < FFirstVisibleTab) {
    FFirstVisibleTab = visibleIndex;
    return;
  }
  if ((visibleIndex == FLastVisibleTab && FLastTabFullyVisible) || visibleIndex < FLastVisibleTab) {
    return;
  }
  FFirstVisibleTab = visibleIndex;
  if (!UpdateTabsArea(FNavigatorButtons)) return;
  const int rowWidth = FTabsArea.RowWidth;
  const int gap = GetGaps().First;
  int width = VisibleTab(visibleIndex).GetExtent();
  while (gap + width < rowWidth && FFirstVisibleTab > 0) {
    --FFirstVisibleTab;
    width += gap + VisibleTab(FFirstVisibleTab).GetExtent();
    if (width > rowWidth) {
      ++FFirstVisibleTab;
      break;
    }
  }
}

TcxPCNavigatorButton TcxCustomTabControl::GetForwardArrow() const {
  return IsTabsOrderReversed() ? nbTopLeft : nbBottomRight;
}

void TcxCustomTabControl::ScrollTabs(TcxPCNavigatorButton arrow) {
  if (GetNavigatorButtonState(arrow) == TcxPCButtonState::kDisabled) return;
  const int step = arrow == nbTopLeft ? -1 : 1;
  FFirstVisibleTab = std::max(FFirstVisibleTab + (IsTabsOrderReversed() ? -step : step), 0);
  LayoutChanged();
}

void TcxCustomTabControl::ScrollTabsBy(int steps) {
  if (FMultiLine) return;
  const TcxPCNavigatorButton forward = GetForwardArrow();
  const TcxPCNavigatorButton backward = forward == nbTopLeft ? nbBottomRight : nbTopLeft;
  for (int i = 0; i < std::abs(steps); ++i) ScrollTabs(steps > 0 ? forward : backward);
}

bool TcxCustomTabControl::IsNavigatorButtonEnabled(TcxPCNavigatorButton button) const {
  const TcxPCNavigatorButton forward = GetForwardArrow();
  switch (button) {
    case nbClose:
      return FMainTab != -1;
    case nbGoDialog:
      return true;
    default:
      if (button == forward) {
        const bool atEnd = FLastVisibleTab == FVisibleTabs.GetCount() - 1 &&
                           (FLastTabFullyVisible || FLastVisibleTab == FFirstVisibleTab);
        return !atEnd;
      }
      return FFirstVisibleTab > 0;
  }
}

// Queries.

TcxPCIndexRange TcxCustomTabControl::GetShownTabRange() const {
  if (FMultiLine) return {0, FVisibleTabs.GetCount() - 1};
  if (FFirstVisibleTab == -1) return {-1, -2};
  return {FFirstVisibleTab, FLastVisibleTab};
}

int TcxCustomTabControl::GetTabIndexAtPoint(int x, int y) const {
  if (!FPainter) return -1;
  const TcxPCIndexRange shown = GetShownTabRange();
  for (int i = std::max(shown.First, 0); i <= shown.Last; ++i) {
    if (VisibleTab(i).GetVisibleRect().Contains({x, y}) && FPainter->IsTabHit(i, x, y)) return i;
  }
  return -1;
}

bool TcxCustomTabControl::IsPointOverTabRow(TPoint onScreen) const {
  if (FMultiLine || FFirstVisibleTab == -1 || FFirstVisibleTab >= FVisibleTabs.GetCount()) {
    return false;
  }
  const TPoint point = ScreenToClient(onScreen);
  const TRect rect = VisibleTab(FFirstVisibleTab).GetFullRect();
  if (HasVerticalRows()) return point.X >= rect.Left && point.X < rect.Right;
  return point.Y >= rect.Top && point.Y < rect.Bottom;
}

int TcxCustomTabControl::GetTabsFullExtent() {
  const int count = FVisibleTabs.GetCount();
  if (count == 0 || !FPainter) return 0;
  const TcxPCNavigatorButtons shown = FNavigatorButtons;
  CalculateTabNormalSizes();
  UpdateTabsArea(GetWantedNavigatorButtons(true));
  const int start = Transposed(FTabsArea.NormalRect).Left;
  const int limit = start + FTabsArea.RowWidth - 1;
  int end = start;
  for (int i = 0; i < count; ++i) end += VisibleTab(i).GetExtent() + GetGaps().First;
  end -= GetGaps().First + 1;
  FLastTabFullyVisible = end <= limit;
  const int length = HasVerticalRows() ? GetHeight() : GetWidth();
  UpdateTabsArea(shown);
  return length + end - limit;
}

}  // namespace trovana::ui
