#include "trovana/ui/editors/text/text_view_info.h"

#include "trovana/ui/editors/support/edit_drawing.h"

namespace trovana::ui {
namespace {

TcxEditFrameKind FrameKindOf(const TcxCustomTextEditViewInfo& viewInfo) {
  if (!viewInfo.ComboFrame) return efkPlain;
  return IsListLike(viewInfo.InputMode) ? efkListCombo : efkCombo;
}

// A standalone editor keeps a line of its background colour round its content.
TRect DrawContentFrame(TcxCanvas& canvas, const TcxCustomTextEditViewInfo& viewInfo) {
  if (viewInfo.IsInplace) return viewInfo.ClientRect;
  const bool themed = viewInfo.NativeStyle && !viewInfo.SelectedLook;
  if (!themed && !viewInfo.Transparent && viewInfo.InputMode != timNoTyping) {
    canvas.FrameRect(viewInfo.ClientRect, viewInfo.BackgroundColor);
  }
  return viewInfo.ClientRect.Inflated(-1, -1);
}

void DrawContentFocus(TcxCanvas& canvas, const TcxCustomTextEditViewInfo& viewInfo,
                      const TRect& rect) {
  if (viewInfo.TextInInnerEdit || !viewInfo.Focused || viewInfo.IsInplace || viewInfo.PopupShown) {
    return;
  }
  canvas.GetFont().SetColor(viewInfo.SelectedLook ? clHighlightText : clBtnText);
  canvas.SetBrushColor(viewInfo.SelectedLook ? clHighlight : viewInfo.BackgroundColor);
  canvas.DrawFocusRect(rect);
}

TcxTextHighlight ClampedTo(TcxTextHighlight highlight, int textLength) {
  const bool startsInText = highlight.Start >= 0 && highlight.Start < textLength;
  highlight.Length = startsInText ? std::min(highlight.Length, textLength - highlight.Start) : 0;
  return highlight;
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomTextEditViewInfo)

void TcxCustomTextEditViewInfo::Offset(int dx, int dy) {
  Inherited::Offset(dx, dy);
  TextBounds.Offset(dx, dy);
  if (!TextOut.Prepared) return;
  TextOut.TextArea.Offset(dx, dy);
  TextOut.Rows.Offset(dx, dy);
}

void TcxCustomTextEditViewInfo::PaintContent(TcxCanvas& canvas) { DrawTextEdit(canvas, *this); }

void TcxCustomTextEditViewInfo::PaintText(TcxCanvas& canvas) {
  if (DisplayText.empty() || !Font) return;
  canvas.SetFont(*Font);
  canvas.GetFont().SetColor(SelectedLook ? clHighlightText : TextColor);
  PrepareCanvasFont(canvas);
  DrawTextEditText(canvas, *this, DisplayText, TextBounds, TextFlags,
                   {HighlightStart, HighlightLength, HighlightBackColor, HighlightTextColor},
                   LineLimit);
}

int TcxCustomTextEditViewInfo::GetBaselineOffset() const {
  TcxCanvas& canvas = cxScreenCanvas();
  if (Font) canvas.SetFont(*Font);
  TEXTMETRICW metrics{};
  ::GetTextMetricsW(canvas.GetHandle(), &metrics);
  if (TextFlags.Contains(cxtoBottom)) return TextBounds.Bottom - metrics.tmDescent + 1;
  const int margin =
      TextFlags.Contains(cxtoCenterVert) ? (TextBounds.Height() - metrics.tmHeight) / 2 : 0;
  return TextBounds.Top + margin + metrics.tmAscent + 1;
}

std::optional<TcxEditHint> TcxCustomTextEditViewInfo::QueryHintInRect(TcxCanvas& canvas,
                                                                      TPoint point,
                                                                      const TRect& visibleRect) {
  const TPoint origin(Left, Top);
  const TRect visible =
      visibleRect.IsEmpty() ? TextBounds : visibleRect.Moved(-origin).Intersection(TextBounds);
  if (Font && !DisplayText.empty() && visible.Contains(point - origin)) {
    canvas.SetFont(*Font);
    const TcxTextOutFlags flags =
        TextFlags - TcxTextOutFlags{cxtoSingleLine, cxtoCenterVert, cxtoBottom} + cxtoCalcRect;
    const TRect needed = cxDrawFormattedText(canvas.GetHandle(), DisplayText, visible, flags);
    if (needed.Bottom > visible.Bottom || needed.Right > visible.Right) {
      const bool wraps = TextFlags.Contains(cxtoWordBreak) && !TextFlags.Contains(cxtoSingleLine);
      return TcxEditHint{DisplayText, TextBounds.Moved(origin), wraps};
    }
  }
  return Inherited::QueryHintInRect(canvas, point, visibleRect);
}

void DrawTextEdit(TcxCanvas& canvas, TcxCustomTextEditViewInfo& viewInfo) {
  DrawEditBackgroundAndButtons(canvas, viewInfo, !viewInfo.Transparent && !viewInfo.SelectedLook,
                               FrameKindOf(viewInfo));
  TRect content = DrawContentFrame(canvas, viewInfo);
  if (viewInfo.UseCustomDrawContent) {
    viewInfo.CustomDrawContent(canvas, content);
  } else {
    if (viewInfo.SelectedLook) canvas.FillRectByColor(content, clHighlight);
    if (viewInfo.IsPaintCopy || !viewInfo.InnerEditVisible || !viewInfo.TextInInnerEdit) {
      viewInfo.PaintText(canvas);
    }
  }
  DrawContentFocus(canvas, viewInfo, content);
}

void DrawTextEditText(TcxCanvas& canvas, TcxCustomTextEditViewInfo& viewInfo,
                      std::wstring_view text, const TRect& textRect, TcxTextOutFlags flags,
                      const TcxTextHighlight& highlight, int lineLimit, int leftIndent,
                      int rightIndent) {
  const HDC dc = canvas.GetHandle();
  TcxTextOutData& out = viewInfo.TextOut;
  if (!std::exchange(out.Prepared, true)) {
    out.Rows.Clear();
    out.Params = cxCalcTextParams(dc, flags);
    out.TextArea = cxIndentTextRect(textRect, out.Params, leftIndent, rightIndent);
    if (out.TextArea.IsEmpty()) return;
    out.Truncated = !cxMakeTextRows(dc, text, out.TextArea, out.Params, out.Rows, lineLimit);
    cxArrangeTextRows(out.TextArea, out.Params, out.Rows);
    out.Highlight = ClampedTo(highlight, CountOf(text));
  }
  if (out.Rows.IsEmpty()) return;
  cxDrawTextRows(dc, text, out.TextArea, out.Params, out.Rows, out.Truncated, out.Highlight);
}

}  // namespace trovana::ui
