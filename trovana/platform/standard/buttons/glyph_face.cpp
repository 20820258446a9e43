#include "trovana/platform/standard/buttons/glyph_face.h"

#include <uxtheme.h>
#include <vssym32.h>

#include "trovana/platform/graphics/image_list.h"

namespace trovana {
namespace {

enum GlyphFrame { kNormalFrame, kDisabledFrame, kPressedFrame, kCheckedFrame };

int ThemeStateOf(TFaceState state, bool enabled) {
  if (!enabled) return PBS_DISABLED;
  if (state.Pressed || state.Checked) return PBS_PRESSED;
  if (state.Hot) return PBS_HOT;
  return state.Default ? PBS_DEFAULTED : PBS_NORMAL;
}

// A theme may give a state a face on which the usual text colour is hard to read.
TColor CaptionColorOf(TColor fontColor, TFaceState state) {
  const HTHEME theme =
      fontColor == clWindowText ? ::OpenThemeData(nullptr, VSCLASS_BUTTON) : nullptr;
  if (!theme) return fontColor;
  COLORREF color = 0;
  const HRESULT found =
      ::GetThemeColor(theme, BP_PUSHBUTTON, ThemeStateOf(state, true), TMT_TEXTCOLOR, &color);
  ::CloseThemeData(theme);
  return SUCCEEDED(found) ? ToColor(color) : fontColor;
}

}  // namespace

void TGlyphFace::AttachFace(TControl* button) {
  FButton = button;
  FGlyph = New<TBitmap>();
  FGlyph->OnChange = [button](TObject*) { button->Invalidate(); };
}

TSize TGlyphFace::GetFrameSize() const {
  return FGlyph->IsEmpty() ? TSize() : TSize(FGlyph->GetWidth() / FNumGlyphs, FGlyph->GetHeight());
}

TGlyphFace::TPlaces TGlyphFace::Arrange(TSize caption) const {
  const TRect client = FButton->GetClientRect();
  const TSize glyph = GetFrameSize();
  const bool sideways = FLayout == blGlyphLeft || FLayout == blGlyphRight;
  const bool reversed = FLayout == blGlyphRight || FLayout == blGlyphBottom;
  const auto length = [=](TSize size) { return sideways ? size.cx : size.cy; };
  const auto place = [&](TSize size, int offset) {
    if (reversed) offset = length(client.Size()) - offset - length(size);
    const TRect centered = client.Centered(size);
    return centered.MovedTo(sideways ? TPoint(offset, centered.Top)
                                     : TPoint(centered.Left, offset));
  };

  const int room = length(client.Size()) - length(glyph) - length(caption);
  int spacing = FSpacing;
  if (spacing < 0) spacing = FMargin < 0 ? room / 3 : (room - FMargin) / 2;
  if (glyph.IsEmpty() || caption.IsEmpty()) spacing = 0;
  const int margin = FMargin < 0 ? (room - spacing) / 2 : FMargin;
  return {place(glyph, margin), place(caption, margin + length(glyph) + spacing)};
}

void TGlyphFace::DrawFrame(TCanvas& canvas, TFaceState state) const {
  TRect rect = FButton->GetClientRect();
  if (const HTHEME theme = ::OpenThemeData(nullptr, VSCLASS_BUTTON)) {
    ::DrawThemeBackground(theme, canvas.GetHandle(), BP_PUSHBUTTON,
                          ThemeStateOf(state, FButton->GetEnabled()), rect.Native(), nullptr);
    ::CloseThemeData(theme);
    return;
  }
  if (state.Default) Frame3D(canvas, rect, clWindowFrame, clWindowFrame, 1);
  ::DrawFrameControl(canvas.GetHandle(), rect.Native(), DFC_BUTTON,
                     DFCS_BUTTONPUSH | (state.Pressed || state.Checked ? DFCS_PUSHED : 0));
}

void TGlyphFace::DrawGlyph(TCanvas& canvas, TPoint place, TFaceState state) const {
  const TSize size = GetFrameSize();
  if (size.IsEmpty()) return;
  const bool enabled = FButton->GetEnabled();
  int frame = kNormalFrame;
  if (state.Checked) frame = kCheckedFrame;
  if (state.Pressed) frame = kPressedFrame;
  if (!enabled) frame = kDisabledFrame;
  const bool hasFrame = frame < FNumGlyphs;

  const auto frames = New<TImageList>(nullptr);
  frames->SetSize(size.cx, size.cy);
  frames->AddMasked(FGlyph.get(), clDefault);
  frames->Draw(canvas, place.X, place.Y, hasFrame ? frame : kNormalFrame, enabled || hasFrame);
}

void TGlyphFace::DrawContent(TCanvas& canvas, TFaceState state) const {
  const std::wstring caption = FButton->GetCaption();
  const UINT flags = FButton->DrawTextBiDiModeFlagsReadingOnly() | DT_CENTER;
  canvas.SetFont(FButton->GetFont());
  TFont& font = canvas.GetFont();
  font.SetColor(FButton->GetEnabled() ? CaptionColorOf(font.GetColor(), state) : clGrayText);
  TRect measured;
  if (!caption.empty()) canvas.DrawText(caption, measured, flags | DT_CALCRECT);

  const TPlaces places = Arrange(measured.Size());
  const TPoint shift = state.Pressed || state.Checked ? TPoint(1, 1) : TPoint();
  DrawGlyph(canvas, places.Glyph.TopLeft() + shift, state);
  TRect text = places.Caption.Moved(shift);
  canvas.GetBrush().SetStyle(bsClear);
  canvas.DrawText(caption, text, flags);
}

}  // namespace trovana
