#include "gallery/shell/choice_list.h"

#include <algorithm>

#include "trovana/platform/core/lists.h"

namespace trovana::gallery {
namespace {

constexpr int kHeadingRow = -1;
constexpr int kRowHeight = 26;
constexpr int kMargin = 8;

}  // namespace

TROVANA_DEFINE_CLASS(TChoiceList)

void TChoiceList::SetNames(std::vector<std::wstring> names) {
  FNames = std::move(names);
  SetHeight(RowBounds(CountOf(FNames)).Top + kMargin);
  UpdateScrollBar();
  Invalidate();
}

void TChoiceList::SetChoice(int index) {
  if (index == FChoice || index < 0 || index >= CountOf(FNames)) return;
  FChoice = index;
  KeepChoiceInView();
  Invalidate();
  OnChange(this);
}

void TChoiceList::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  Inherited::MouseDown(button, shift, x, y);
  SetFocus();
  for (int row = FTopRow; row < FTopRow + VisibleRows(); ++row) {
    if (RowBounds(row).Contains(TPoint(x, y))) SetChoice(row);
  }
}

void TChoiceList::KeyDown(WORD& key, TShiftState shift) {
  Inherited::KeyDown(key, shift);
  if (key == VK_UP) SetChoice(FChoice - 1);
  if (key == VK_DOWN) SetChoice(FChoice + 1);
}

void TChoiceList::Dispatch(TMessage& message) {
  Inherited::Dispatch(message);
  switch (message.Msg) {
    case WM_GETDLGCODE:
      message.Result |= DLGC_WANTARROWS;
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      Invalidate();
      break;
    case WM_MOUSEWHEEL:
      ScrollTo(FTopRow - GET_WHEEL_DELTA_WPARAM(message.WParam) / WHEEL_DELTA * 3);
      message.Result = 0;
      break;
    case WM_VSCROLL:
      Scrolled(LOWORD(message.WParam));
      message.Result = 0;
      break;
  }
}

void TChoiceList::Resize() {
  Inherited::Resize();
  KeepChoiceInView();
  UpdateScrollBar();
}

void TChoiceList::CreateWnd() {
  Inherited::CreateWnd();
  UpdateScrollBar();
}

void TChoiceList::Paint() {
  PaintRow(kHeadingRow, GetCaption(), clGrayText, GetColor());
  for (int row = FTopRow; row < FTopRow + VisibleRows(); ++row) {
    if (row != FChoice) {
      PaintRow(row, FNames[row], GetFont().GetColor(), GetColor());
      continue;
    }
    PaintRow(row, FNames[row], clHighlightText, clHighlight);
    if (Focused()) GetCanvas().DrawFocusRect(RowBounds(row));
  }
}

TRect TChoiceList::RowBounds(int row) const {
  const int shown = row == kHeadingRow ? row : row - FTopRow;
  const int top = kMargin + (shown - kHeadingRow) * kRowHeight;
  return {kMargin, top, GetClientWidth() - kMargin, top + kRowHeight};
}

int TChoiceList::FittingRows() const {
  return std::max((GetClientHeight() - 2 * kMargin) / kRowHeight - 1, 1);
}

int TChoiceList::VisibleRows() const { return std::min(FittingRows(), CountOf(FNames) - FTopRow); }

void TChoiceList::KeepChoiceInView() {
  if (FChoice < FTopRow) {
    ScrollTo(FChoice);
  } else if (FChoice >= FTopRow + FittingRows()) {
    ScrollTo(FChoice - FittingRows() + 1);
  } else {
    ScrollTo(FTopRow);
  }
}

void TChoiceList::ScrollTo(int topRow) {
  topRow = std::clamp(topRow, 0, std::max(CountOf(FNames) - FittingRows(), 0));
  if (topRow == FTopRow) return;
  FTopRow = topRow;
  UpdateScrollBar();
  Invalidate();
}

void TChoiceList::Scrolled(WORD request) {
  const int page = FittingRows();
  switch (request) {
    case SB_LINEUP:
      return ScrollTo(FTopRow - 1);
    case SB_LINEDOWN:
      return ScrollTo(FTopRow + 1);
    case SB_PAGEUP:
      return ScrollTo(FTopRow - page);
    case SB_PAGEDOWN:
      return ScrollTo(FTopRow + page);
    case SB_TOP:
      return ScrollTo(0);
    case SB_BOTTOM:
      return ScrollTo(CountOf(FNames));
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: {
      SCROLLINFO info{.cbSize = sizeof(info), .fMask = SIF_TRACKPOS};
      ::GetScrollInfo(GetHandle(), SB_VERT, &info);
      return ScrollTo(info.nTrackPos);
    }
  }
}

// The system hides the bar by itself while every name fits.
void TChoiceList::UpdateScrollBar() {
  if (!HandleAllocated()) return;
  SCROLLINFO info{.cbSize = sizeof(info),
                  .fMask = SIF_RANGE | SIF_PAGE | SIF_POS,
                  .nMin = 0,
                  .nMax = std::max(CountOf(FNames) - 1, 0),
                  .nPage = static_cast<UINT>(FittingRows()),
                  .nPos = FTopRow};
  ::SetScrollInfo(GetHandle(), SB_VERT, &info, TRUE);
}

void TChoiceList::PaintRow(int row, std::wstring_view text, TColor textColor, TColor background) {
  TCanvas& canvas = GetCanvas();
  canvas.SetFont(GetFont());
  canvas.GetFont().SetColor(textColor);
  canvas.GetBrush().SetColor(background);
  canvas.FillRect(RowBounds(row));
  TRect textBounds = RowBounds(row).Inflated(-kMargin, 0);
  canvas.DrawText(text, textBounds, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

}  // namespace trovana::gallery
