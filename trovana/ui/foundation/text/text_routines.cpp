#include "trovana/ui/foundation/text/text_routines.h"

#include "trovana/ui/foundation/drawing/canvas.h"

namespace trovana::ui {

int cxDrawText(HDC dc, std::wstring_view text, TRect& rect, UINT format) {
  // The system reads up to a terminator when it is given no length.
  const wchar_t* characters = text.empty() ? L"" : text.data();
  return ::DrawTextW(dc, characters, static_cast<int>(text.size()), rect.Native(),
                     format & ~DT_MODIFYSTRING);
}

void cxExtTextOut(HDC dc, std::wstring_view text, const TPoint& origin, UINT options,
                  const TRect* clip) {
  ::ExtTextOutW(dc, origin.X, origin.Y, options, clip ? clip->Native() : nullptr, text.data(),
                static_cast<UINT>(text.size()), nullptr);
}

TSize cxGetTextSize(HDC dc, std::wstring_view text) {
  SIZE size{};
  if (!text.empty()) ::GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size);
  return size;
}

TSize cxFontTextExtent(const TFont& font, std::wstring_view text, int fontSize) {
  TcxCanvas& canvas = cxScreenCanvas();
  canvas.SetFont(font);
  if (fontSize != 0) canvas.GetFont().SetSize(fontSize);
  return canvas.TextSize(text);
}

int cxFontTextWidth(const TFont& font, std::wstring_view text, int fontSize) {
  return cxFontTextExtent(font, text, fontSize).cx;
}

int cxFontTextHeight(const TFont& font, std::wstring_view text, int fontSize) {
  return cxFontTextExtent(font, text, fontSize).cy;
}

bool cxGetLogFont(HFONT font, LOGFONTW& logFont) {
  return ::GetObjectW(font, sizeof logFont, &logFont) != 0;
}

}  // namespace trovana::ui
