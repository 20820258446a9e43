#include "gallery/pages/ui/foundation/specimens.h"

#include <string>

#include "trovana/ui/foundation/painters/popup_frame.h"

namespace trovana::gallery {

using namespace ui;

namespace {

constexpr TcxButtonState kStates[] = {cxbsNormal, cxbsHot, cxbsPressed, cxbsDisabled};
constexpr int kStateCount = std::size(kStates);
// Glyphs that also show the focus: the state a focused control passes to the painter comes last.
constexpr TcxButtonState kFocusStates[] = {cxbsNormal, cxbsHot, cxbsPressed, cxbsDisabled,
                                           cxbsDefault};
constexpr int kFocusStateCount = std::size(kFocusStates);
constexpr int kGap = 3;
constexpr int kSmallButton = 17;

// Glyphs stand in two groups in a row: the states of one kind, then those of another.
TRect GlyphPlace(const TRect& rect, int kind, int state, TSize size, int stateCount = kStateCount) {
  return ColumnOf(ColumnOf(rect, kind, 2, 2 * kGap), state, stateCount).Centered(size);
}

void DrawButtons(TcxCanvas& canvas, const TRect& rect, const Painter& painter) {
  constexpr int kButtonHeight = 23;
  TRect lower = rect;
  const TRect upper = TakeTop(lower, kButtonHeight);
  TakeTop(lower, kGap);
  painter.DrawButton(canvas, ColumnOf(upper, 0, 3, kGap), L"Normal", cxbsNormal);
  painter.DrawButton(canvas, ColumnOf(upper, 1, 3, kGap), L"Hot", cxbsHot);
  painter.DrawButton(canvas, ColumnOf(upper, 2, 3, kGap), L"Pressed", cxbsPressed);
  const TRect focused = ColumnOf(lower, 0, 2, kGap);
  painter.DrawButton(canvas, focused, L"&Focused", cxbsDefault);
  canvas.DrawFocusRect(painter.ButtonFocusRect(canvas, focused));
  painter.DrawButton(canvas, ColumnOf(lower, 1, 2, kGap), L"Disabled", cxbsDisabled);
}

void DrawChecks(TcxCanvas& canvas, const TRect& rect, const Painter& painter) {
  const TSize size = painter.CheckButtonSize();
  for (int i = 0; i < kFocusStateCount; ++i) {
    const TcxCheckBoxState other = i % 2 == 0 ? cbsUnchecked : cbsGrayed;
    painter.DrawCheck(canvas, GlyphPlace(rect, 0, i, size, kFocusStateCount), kFocusStates[i],
                      cbsChecked);
    painter.DrawCheck(canvas, GlyphPlace(rect, 1, i, size, kFocusStateCount), kFocusStates[i],
                      other);
  }
}

void DrawRadios(TcxCanvas& canvas, const TRect& rect, const Painter& painter) {
  for (int kind : {0, 1}) {
    for (int i = 0; i < kFocusStateCount; ++i) {
      const TRect place = GlyphPlace(rect, kind, i, painter.RadioButtonSize(), kFocusStateCount);
      const bool focused = kFocusStates[i] == cxbsDefault;
      painter.DrawRadioButton(canvas, place.Left, place.Top, focused ? cxbsNormal : kFocusStates[i],
                              kind == 0, focused, clNone);
    }
  }
}

// The column's filter button, idle and then with a filter set.
void DrawFilterButtons(TcxCanvas& canvas, const TRect& rect, const Painter& painter) {
  const TSize size{painter.ColumnFilterButtonSize().cx, rect.Height()};
  for (bool active : {false, true}) {
    for (int i = 0; i < kStateCount; ++i) {
      painter.DrawColumnFilterButton(canvas, GlyphPlace(rect, active, i, size), kStates[i], active);
    }
  }
}

void DrawEditorButtons(TcxCanvas& canvas, const TRect& rect, const Painter& painter) {
  constexpr TSize kSize{kSmallButton, kSmallButton + 1};
  TRect rest = rect;
  const TRect upper = TakeTop(rest, kSize.cy);
  const TRect lower = TakeBottom(rest, kSize.cy);
  for (int i = 0; i < kStateCount; ++i) {
    painter.PaintEditorButton(canvas, GlyphPlace(upper, 0, i, kSize), kStates[i], ebkDropDown);
    painter.PaintEditorButton(canvas, GlyphPlace(upper, 1, i, kSize), kStates[i], ebkEllipsis);
    TRect spin = GlyphPlace(lower, 0, i, kSize);
    painter.PaintEditorButton(canvas, TakeTop(spin, kSize.cy / 2), kStates[i], ebkSpinUp);
    painter.PaintEditorButton(canvas, spin, kStates[i], ebkSpinDown);
    painter.PaintCloseButton(canvas, GlyphPlace(lower, 1, i, kSize), kStates[i]);
  }
}

void DrawScrollBars(TcxCanvas& canvas, const TRect& rect, const Painter& painter) {
  TRect rest = rect;
  const TRect rows[] = {TakeTop(rest, kSmallButton), TakeBottom(rest, kSmallButton)};
  for (int i = 0; i < kStateCount; ++i) {
    DrawScrollBar(canvas, ColumnOf(rows[i / 2], i % 2, 2, 3 * kGap), painter, true, kStates[i]);
  }
}

void DrawMonth(TcxCanvas& canvas, TRect rect, const Painter& painter) {
  constexpr int kHeaderHeight = 16, kWeeks = 3, kDaysShown = 5, kDaysPerWeek = 7;
  constexpr int kFirstDay = 8, kSelectedDay = 17;
  TRect header = TakeTop(rect, kHeaderHeight);
  canvas.FillRectByColor(header, painter.DefaultDateNavigatorHeaderColor());
  painter.DrawArrowByType(canvas, TakeLeft(header, kHeaderHeight), adLeft, cxbsNormal);
  painter.DrawArrowByType(canvas, TakeRight(header, kHeaderHeight), adRight, cxbsNormal);
  DrawLabel(canvas, header, L"March", painter.DefaultHeaderTextColor(), taCenter);
  canvas.FillRectByColor(rect, clWindow);
  const int weekHeight = rect.Height() / kWeeks;
  for (int week = 0; week < kWeeks; ++week) {
    const TRect row = TakeTop(rect, weekHeight);
    for (int column = 0; column < kDaysShown; ++column) {
      const int day = kFirstDay + week * kDaysPerWeek + column;
      const TRect cell = ColumnOf(row, column, kDaysShown);
      const bool selected = day == kSelectedDay;
      if (selected) canvas.FillRectByColor(cell, painter.DefaultDateNavigatorSelectionColor());
      DrawLabel(canvas, cell, std::to_wstring(day),
                selected ? painter.DefaultDateNavigatorSelectionTextColor() : clWindowText,
                taCenter);
    }
  }
}

void DrawDatePopup(TcxCanvas& canvas, const TRect& rect, const Painter& painter) {
  constexpr double kTenPastTen = (10 * 3600 + 9 * 60 + 35) / 86400.0;
  const int frame = cxPopupFrameWidth(painter.PopupBorderStyle());
  cxDrawPopupFrame(canvas, rect, painter.PopupBorderStyle());
  TRect inside = rect.Inflated(-frame, -frame);
  painter.PaintClockFace(canvas, TakeRight(inside, inside.Height()), kTenPastTen, clWindow);
  DrawMonth(canvas, inside, painter);
}

}  // namespace

std::span<const Specimen> Specimens() {
  static constexpr Specimen kSpecimens[] = {{L"Buttons", 49, DrawButtons},
                                            {L"Check boxes", 15, DrawChecks},
                                            {L"Radio buttons", 15, DrawRadios},
                                            {L"Editor buttons", 39, DrawEditorButtons},
                                            {L"Scroll bars", 37, DrawScrollBars},
                                            {L"Headers", 21, DrawHeaders},
                                            {L"Filter buttons", 17, DrawFilterButtons},
                                            {L"Grid", 232, DrawGrid},
                                            {L"Popup", 68, DrawDatePopup}};
  return kSpecimens;
}

void DrawScrollBar(TcxCanvas& canvas, const TRect& rect, const Painter& painter, bool horizontal,
                   TcxButtonState state) {
  TRect rest = rect;
  const auto takeFirst = horizontal ? TakeLeft : TakeTop;
  const auto takeLast = horizontal ? TakeRight : TakeBottom;
  const TcxButtonState idle = state == cxbsDisabled ? state : cxbsNormal;
  const int track = (horizontal ? rect.Width() : rect.Height()) - 2 * kSmallButton;
  painter.DrawScrollBarPart(canvas, takeFirst(rest, kSmallButton), horizontal, sbpLineUp, idle);
  painter.DrawScrollBarPart(canvas, takeLast(rest, kSmallButton), horizontal, sbpLineDown, state);
  painter.DrawScrollBarPart(canvas, takeFirst(rest, track / 6), horizontal, sbpPageUp, idle);
  painter.DrawScrollBarPart(canvas, takeFirst(rest, track / 2), horizontal, sbpThumb, state);
  painter.DrawScrollBarPart(canvas, rest, horizontal, sbpPageDown, idle);
}

}  // namespace trovana::gallery
