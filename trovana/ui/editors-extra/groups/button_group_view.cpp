#include "trovana/ui/editors-extra/groups/button_group_view.h"

#include "trovana/ui/editors-extra/groups/button_group.h"
#include "trovana/ui/editors/edit/edit_routines.h"
#include "trovana/ui/foundation/base/text.h"
#include "trovana/ui/foundation/drawing/canvas.h"

namespace trovana::ui {

namespace {

constexpr wchar_t kRowSample[] = L"Zg";

}  // namespace

TROVANA_DEFINE_CLASS(TcxButtonGroupViewInfo)
TROVANA_DEFINE_CLASS(TcxButtonGroupViewData)

void TcxButtonGroupViewInfo::Offset(int dx, int dy) {
  Inherited::Offset(dx, dy);
  for (TcxButtonGroupButton& button : Buttons) button.Bounds.Offset(dx, dy);
}

void TcxButtonGroupViewInfo::DrawGroupButton(TcxCanvas& canvas,
                                             const TcxButtonGroupButton& button) {
  const TRect glyphRect = TcxGroupBoxButtonViewInfo::CalculateGlyphBounds(
      button.Bounds, GetGlyphSize(), CaptionAlignment);
  if (!IsPaintCopy && !IsButtonTransparent(button)) {
    const ScopedClipRegion clip(canvas);
    canvas.ExcludeClipRect(glyphRect);
    canvas.FillRectByColor(button.Bounds, button.BackgroundColor);
  }
  DrawButtonGlyph(canvas, button, glyphRect);
  DrawButtonCaption(canvas, button, glyphRect);
}

void TcxButtonGroupViewInfo::PaintContent(TcxCanvas& canvas) {
  Inherited::PaintContent(canvas);
  // A control has a window for each button; a cell paints them.
  if (Edit && !IsInplace) return;
  for (const TcxButtonGroupButton& button : Buttons) DrawGroupButton(canvas, button);
}

TcxDrawTextFlags TcxButtonGroupViewData::GetDrawTextFlags() const {
  if (GetProperties()->GetWordWrap() && PaintFlags.Contains(epfMultiLine)) {
    return {cxAlignLeft, cxAlignVCenter, cxDontClip, cxShowPrefix, cxWordBreak};
  }
  return {cxAlignLeft, cxAlignVCenter, cxSingleLine, cxShowPrefix};
}

TcxLookAndFeelKind TcxButtonGroupViewData::GetLookKind(
    const TcxButtonGroupViewInfo& viewInfo) const {
  if (IsInplace) return Style->GetLookAndFeel()->GetKind();
  const TcxEditBorderStyle border = Style->GetBorderStyle();
  if (border == ebsUltraFlat) return lfUltraFlat;
  if (border == ebsOffice11) return lfOffice11;
  // By the border that the view info shows, in the order of TcxEditBorderStyle.
  constexpr TcxLookAndFeelKind kBorderKinds[] = {lfStandard, lfFlat,      lfFlat,    lfFlat,
                                                 lfStandard, lfUltraFlat, lfOffice11};
  return kBorderKinds[Ord(viewInfo.BorderStyle)];
}

void TcxButtonGroupViewData::CalculateGroupButtons(TcxCanvas& canvas, TcxButtonGroupViewInfo& info,
                                                   TPoint point, TcxContainerButton mouseButton,
                                                   TShiftState shift) {
  const TcxCustomButtonGroupProperties& properties = *GetProperties();
  const TcxButtonGroupItems& items = *properties.GetItems();
  const int count = items.GetCount();
  std::vector<TcxButtonGroupButton> previous = std::move(info.Buttons);
  info.Buttons.assign(count, {});
  info.HotButton = info.PressedButton = -1;
  info.IsButtonHotOrPressed = false;
  if (count == 0) return;

  const int columns = properties.GetColumnCount();
  const int rows = properties.GetRowCount();
  const TcxButtonGroupMetrics metrics = GetButtonMetrics(&canvas);
  const TRect extent = GetEditClientExtent(canvas, info);
  const TRect& bounds = info.Bounds;
  const int columnWidth = (bounds.Width() - extent.Left - extent.Right +
                           metrics.ColumnWidthCorrection - (columns - 1) * metrics.ColumnSpacing) /
                          std::max(columns, 1);
  const int height = bounds.Height() - extent.Top - extent.Bottom;
  const int rowHeight = height / std::max(rows, 1);
  const int firstTop = bounds.Top + extent.Top + (height % std::max(rows, 1)) / 2;
  const TcxLookAndFeelKind lookKind = GetLookKind(info);

  for (int index = 0; index < count; ++index) {
    TcxButtonGroupButton& button = info.Buttons[index];
    button.Index = index;
    button.Column = index / rows;
    button.Row = index % rows;
    button.Caption = items.GetItem(index)->GetCaption();
    button.LookKind = lookKind;
    button.BackgroundColor = info.BackgroundColor;
    button.Bounds = TRect::FromBounds(bounds.Left + extent.Left +
                                          (columnWidth + metrics.ColumnSpacing) * button.Column +
                                          metrics.ButtonLeft,
                                      firstTop + rowHeight * button.Row, columnWidth, rowHeight);
    const bool wasPressed = index < std::ssize(previous) && previous[index].State == bgbsPressed;
    if (!Enabled) {
      button.State = bgbsDisabled;
    } else if (!IsDesigning && button.Bounds.Contains(point)) {
      const TShiftState buttons = shift * TShiftState{ssLeft, ssRight, ssMiddle};
      if (buttons.IsEmpty()) {
        button.State = bgbsHot;
        info.HotButton = index;
      } else if (buttons == TShiftState{ssLeft} && (mouseButton == cmbLeft || wasPressed)) {
        button.State = bgbsPressed;
        info.PressedButton = index;
        info.IsButtonHotOrPressed = true;
      }
    }
    CalculateButtonViewInfo(info, button);
  }
}

void TcxButtonGroupViewData::Calculate(TcxCanvas& canvas, const TRect& bounds, TPoint point,
                                       TcxContainerButton button, TShiftState shift,
                                       TcxCustomEditViewInfo& viewInfo, bool isMouseEvent) {
  Inherited::Calculate(canvas, bounds, point, button, shift, viewInfo, isMouseEvent);
  auto& info = static_cast<TcxButtonGroupViewInfo&>(viewInfo);
  info.CaptionFlags = GetDrawTextFlags();
  if (bounds.Right == INT_MAX || bounds.Bottom == INT_MAX) return;
  CalculateGroupButtons(canvas, info, point, button, shift);
}

TcxEditFixedSize TcxButtonGroupViewData::CalculateNonClientSize(TcxCanvas& canvas,
                                                                const TcxEditSizeProperties& limits,
                                                                TcxCustomEditViewInfo*) {
  const TcxCustomButtonGroupProperties& properties = *GetProperties();
  const TcxButtonGroupItems& items = *properties.GetItems();
  canvas.SetFont(Style->GetDisplayFont());
  const int rowHeight = canvas.TextHeight(kRowSample) + GetTextSpacing();
  if (items.GetCount() == 0) return {{0, rowHeight}, {}};
  const TcxButtonGroupMetrics metrics = GetButtonMetrics(&canvas);
  const int columns = properties.GetColumnCount();
  const int rows = properties.GetRowCount();
  const int buttonHeight = std::max(metrics.GlyphHeight, rowHeight);
  const auto unbounded = Properties->GetViewInfoClass().New();
  const TRect extent = GetEditClientExtent(canvas, *unbounded);
  if (limits.Width < 0) {
    int widest = 0;
    for (int index = 0; index < items.GetCount(); ++index) {
      widest = std::max(
          widest, canvas.TextWidth(cxStripHotkeyPrefixes(items.GetItem(index)->GetCaption())));
    }
    const int width = (widest + metrics.CaptionExtra + metrics.GlyphWidth) * columns +
                      (columns - 1) * metrics.ColumnSpacing + metrics.GroupWidthCorrection;
    return {{width + extent.Left + extent.Right, rows * buttonHeight + extent.Top + extent.Bottom},
            {}};
  }
  const TRect inplace = InplaceBorderExtent;
  const int captionWidth = std::max((limits.Width + metrics.WidthCorrection - inplace.Left -
                                     inplace.Right - (columns - 1) * metrics.ColumnSpacing) /
                                            columns -
                                        metrics.GlyphWidth - metrics.CaptionOffset,
                                    1);
  int height = rowHeight;
  if (properties.GetWordWrap()) {
    TcxDrawTextFlags flags{cxAlignLeft, cxAlignTop, cxDontClip, cxShowPrefix, cxWordBreak};
    for (int index = 0; index < items.GetCount(); ++index) {
      const TRect measured = canvas.TextExtent(items.GetItem(index)->GetCaption(),
                                               {0, 0, captionWidth, INT_MAX / 2}, flags);
      height = std::max(height, measured.Height() + GetTextSpacing());
    }
  }
  height = rows * std::max(height, metrics.GlyphHeight);
  if (!IsInplace) height += extent.Top + extent.Bottom;
  return {{limits.Width, height}, {}};
}

}  // namespace trovana::ui
