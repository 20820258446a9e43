#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/foundation/text/text_routines.h"

namespace trovana::ui {
namespace {

// The vertical alignment is left out: the system applies it to single lines only.
UINT SystemFormat(TcxDrawTextFlags flags) {
  constexpr struct {
    TcxDrawTextFlag Flag;
    UINT Format;
  } kFormats[] = {{cxAlignRight, DT_RIGHT},
                  {cxAlignHCenter, DT_CENTER},
                  {cxSingleLine, DT_SINGLELINE},
                  {cxDontClip, DT_NOCLIP},
                  {cxExpandTabs, DT_EXPANDTABS},
                  {cxWordBreak, DT_WORDBREAK},
                  {cxShowEndEllipsis, DT_END_ELLIPSIS}};
  UINT format = flags.Contains(cxShowPrefix) ? 0 : DT_NOPREFIX;
  for (const auto& [flag, bits] : kFormats) {
    if (flags.Contains(flag)) format |= bits;
  }
  return format;
}

int Aligned(int spare, bool atEnd, bool centered) {
  if (atEnd) return spare;
  return centered ? spare / 2 : 0;
}

}  // namespace

TcxDrawTextFlags cxAlignmentFlags(TAlignment horz, TcxAlignmentVert vert) {
  constexpr TcxDrawTextFlag kVertical[] = {cxAlignTop, cxAlignBottom, cxAlignVCenter};
  constexpr TcxDrawTextFlag kHorizontal[] = {cxAlignLeft, cxAlignRight, cxAlignHCenter};
  return {kHorizontal[Ord(horz)], kVertical[Ord(vert)]};
}

void TcxCanvas::DrawText(std::wstring_view text, const TRect& rect, TcxDrawTextFlags flags,
                         bool enabled) {
  if (text.empty()) return;
  TRect area = rect;
  UINT format = SystemFormat(flags);
  if (flags.Contains(cxAlignBottom) || flags.Contains(cxAlignVCenter)) {
    if (flags.Contains(cxSingleLine)) {
      format |= flags.Contains(cxAlignBottom) ? DT_BOTTOM : DT_VCENTER;
    } else {
      area.Top = std::max(area.Top, TextExtent(text, rect, flags).Top);
    }
  }
  const HDC dc = GetHandle();
  if (enabled) {
    cxDrawText(dc, text, area, format);
    return;
  }
  TRect lowered = area.Moved(1, 1);
  const COLORREF previousColor = ::SetTextColor(dc, ColorToRGB(clBtnHighlight));
  cxDrawText(dc, text, lowered, format);
  const int previousMode = ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, ColorToRGB(clBtnShadow));
  cxDrawText(dc, text, area, format);
  ::SetBkMode(dc, previousMode);
  ::SetTextColor(dc, previousColor);
}

TRect TcxCanvas::TextExtent(std::wstring_view text, const TRect& rect,
                            TcxDrawTextFlags flags) const {
  TRect needed{0, 0, rect.Width(), 0};
  cxDrawText(GetHandle(), text, needed, SystemFormat(flags) | DT_CALCRECT);
  if (text.empty()) needed.Right = 0;
  return needed.Moved(
      rect.Left + Aligned(rect.Width() - needed.Width(), flags.Contains(cxAlignRight),
                          flags.Contains(cxAlignHCenter)),
      rect.Top + Aligned(rect.Height() - needed.Height(), flags.Contains(cxAlignBottom),
                         flags.Contains(cxAlignVCenter)));
}

int TcxCanvas::FontHeight(const TFont& font) {
  SetFont(font);
  return TextHeight(L"Qq");
}

}  // namespace trovana::ui
