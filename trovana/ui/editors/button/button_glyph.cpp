#include "trovana/ui/editors/button/button_glyph.h"

#include "trovana/ui/editors/button/glyph_cache.h"
#include "trovana/ui/foundation/drawing/bitmap.h"
#include "trovana/ui/foundation/drawing/drawing_routines.h"

namespace trovana::ui {
namespace {

constexpr TRect kOffsetsWithoutPicture(1, 0, 2, 0);

// Where picture and caption start along the axis on which they follow each other.
std::pair<int, int> PlaceInRow(int room, int picture, int caption, bool pictureFirst,
                               const TcxButtonContent& content) {
  constexpr int kGapsWhenSpread = 3;
  const int spare = room - picture - caption;
  int margin = content.Margin;
  int spacing = picture == 0 || caption == 0 ? 0 : content.Spacing;
  if (margin == -1 && spacing == -1) {
    margin = spacing = spare / kGapsWhenSpread;
  } else if (margin == -1) {
    margin = (spare - spacing) / 2;
  } else if (spacing == -1) {
    spacing = (spare - margin) / 2;
  }
  if (pictureFirst) return {margin, margin + picture + spacing};
  return {room - margin - picture, spare - margin - spacing};
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxButtonGlyph)

void TcxButtonGlyph::Create() {
  FCache = TcxGlyphCache::Share();
  FImageInfo.OnChange = {this, &Self::Changed};
}

void TcxButtonGlyph::Destroy() {
  FImageInfo.OnChange = nullptr;
  ReleaseFrames();
  Inherited::Destroy();
}

void TcxButtonGlyph::SetGlyph(const TBitmap* value) {
  FImageInfo.SetGlyph(value);
  const auto [width, height] = GetGlyph().GetBounds().Size();
  const bool isStrip = height > 0 && width % height == 0 && width / height <= kMaxGlyphs;
  SetNumGlyphs(isStrip ? width / height : 1);
}

void TcxButtonGlyph::SetNumGlyphs(int value) {
  value = std::clamp(value, 1, kMaxGlyphs);
  if (std::exchange(FNumGlyphs, value) != value) Changed();
}

TSize TcxButtonGlyph::GetFrameSize() const {
  const TSize size = FImageInfo.GetImageSize();
  return FImageInfo.HasGlyph() ? TSize(size.cx / FNumGlyphs, size.cy) : size;
}

void TcxButtonGlyph::Changed() {
  ReleaseFrames();
  OnChange(this);
}

void TcxButtonGlyph::ReleaseFrames() {
  if (!FSharedList) return;
  for (int& slot : FSlots) {
    if (slot >= 0) FSharedList->DeleteGlyph(std::exchange(slot, -1));
  }
  FCache->ReturnList(std::exchange(FSharedList, nullptr));
}

int TcxButtonGlyph::GetStateSlot(TcxButtonState state) {
  if (GetFrameSize().IsEmpty()) return -1;
  Frame frame = state == cxbsDisabled ? kDisabledFrame : kNormalFrame;
  if (state == cxbsPressed && FNumGlyphs > kPressedFrame) frame = kPressedFrame;
  if (FSlots[frame] < 0) FSlots[frame] = PrepareFrame(frame);
  return FSlots[frame];
}

int TcxButtonGlyph::PrepareFrame(Frame frame) {
  const auto image = New<TBitmap>();
  const auto mask = New<TBitmap>();
  RenderFrame(frame, *image, *mask);
  if (!FSharedList) FSharedList = FCache->GetList(GetFrameSize());
  return FSharedList->AddGlyph(*image, *mask);
}

void TcxButtonGlyph::RenderFrame(Frame frame, TBitmap& image, TBitmap& mask) const {
  const auto source = New<TBitmap>();
  const bool isInStrip = FImageInfo.HasGlyph() && frame < FNumGlyphs;
  if (FImageInfo.HasGlyph()) {
    TBitmap& strip = GetGlyph();
    const TSize size = GetFrameSize();
    source->SetPixelFormat(strip.GetPixelFormat() == pf32bit ? pf32bit : pf24bit);
    source->SetSize(size.cx, size.cy);
    cxDrawBitmapToDC(source->GetCanvas().GetBareHandle(), strip, source->GetBounds(), SRCCOPY,
                     {isInStrip ? frame * size.cx : 0, 0});
    source->SetTransparentColor(strip.GetTransparentColor());
    strip.Dormant();
  } else {
    TcxImageList::GetImageInfo(*GetImages(), GetImageIndex(), *source, mask);
  }
  cxDrawGlyphWithEffect(*source, image, mask, frame != kDisabledFrame || isInStrip);
}

TRect TcxButtonGlyph::GetTextOffsets() const {
  return FImageInfo.HasPicture() ? TRect() : kOffsetsWithoutPicture;
}

UINT TcxButtonGlyph::GetTextFlags(const TcxButtonContent& content) const {
  return content.BiDiFlags | (content.WordWrap && !FImageInfo.HasPicture() ? DT_WORDBREAK : 0);
}

TcxButtonGlyph::Places TcxButtonGlyph::CalculateLayout(TcxCanvas& canvas, const TRect& client,
                                                       const TcxButtonContent& content) const {
  const TSize room = client.Size();
  const TSize picture = GetFrameSize();
  TRect caption;
  TSize text;
  if (!content.Caption.empty()) {
    const TRect offsets = GetTextOffsets();
    caption = TRect(0, 0, room.cx, 0).Inset(offsets);
    canvas.GetCanvas().DrawText(content.Caption, caption, DT_CALCRECT | GetTextFlags(content));
    text = {caption.Width() + offsets.Left + offsets.Right,
            caption.Height() + offsets.Top + offsets.Bottom};
  }

  TPoint picturePos((room.cx - picture.cx) / 2, (room.cy - picture.cy) / 2);
  TPoint textPos((room.cx - text.cx) / 2, (room.cy - text.cy - 1) / 2);
  if (content.Layout == blGlyphTop || content.Layout == blGlyphBottom) {
    std::tie(picturePos.Y, textPos.Y) =
        PlaceInRow(room.cy, picture.cy, text.cy, content.Layout == blGlyphTop, content);
  } else {
    const bool mirrored = content.BiDiFlags & DT_RIGHT;
    std::tie(picturePos.X, textPos.X) = PlaceInRow(
        room.cx, picture.cx, text.cx, (content.Layout == blGlyphLeft) != mirrored, content);
  }
  const TPoint origin = client.TopLeft() + content.Offset;
  return {picturePos + origin, caption.Moved(textPos + origin)};
}

void TcxButtonGlyph::Draw(TcxCanvas& canvas, const TRect& client, TcxButtonState state,
                          const TcxButtonContent& content) {
  const Places places = CalculateLayout(canvas, client, content);
  if (const int slot = GetStateSlot(state); slot >= 0) {
    FSharedList->Draw(canvas.GetCanvas(), places.Picture.X, places.Picture.Y, slot);
  }
  if (!content.Caption.empty()) DrawCaption(canvas, places.Caption, state != cxbsDisabled, content);
}

void TcxButtonGlyph::DrawCaption(TcxCanvas& canvas, const TRect& rect, bool enabled,
                                 const TcxButtonContent& content) const {
  const ScopedState saved(canvas);
  canvas.GetBrush().SetStyle(bsClear);
  const auto draw = [&](TRect place, TColor color) {
    canvas.GetFont().SetColor(color);
    canvas.GetCanvas().DrawText(content.Caption, place,
                                DT_CENTER | DT_VCENTER | GetTextFlags(content));
  };
  const TColor color = canvas.GetFont().GetColor();
  if (!enabled) draw(rect.Moved(1, 1), clBtnHighlight);
  draw(rect, color);
}

}  // namespace trovana::ui
