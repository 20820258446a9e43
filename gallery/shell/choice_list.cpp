#include "gallery/shell/choice_list.h"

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
  Invalidate();
}

void TChoiceList::SetChoice(int index) {
  if (index == FChoice || index < 0 || index >= CountOf(FNames)) return;
  FChoice = index;
  Invalidate();
  OnChange(this);
}

void TChoiceList::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  Inherited::MouseDown(button, shift, x, y);
  SetFocus();
  for (int row = 0; row < CountOf(FNames); ++row) {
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
  }
}

void TChoiceList::Paint() {
  PaintRow(kHeadingRow, GetCaption(), clGrayText, GetColor());
  for (int row = 0; row < CountOf(FNames); ++row) {
    if (row != FChoice) {
      PaintRow(row, FNames[row], clWindowText, GetColor());
      continue;
    }
    PaintRow(row, FNames[row], clHighlightText, clHighlight);
    if (Focused()) GetCanvas().DrawFocusRect(RowBounds(row));
  }
}

TRect TChoiceList::RowBounds(int row) const {
  const int top = kMargin + (row - kHeadingRow) * kRowHeight;
  return {kMargin, top, GetWidth() - kMargin, top + kRowHeight};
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
