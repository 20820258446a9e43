#include "trovana/ui/foundation/painters/radio_images.h"

#include "trovana/ui/foundation/drawing/image_list.h"
#include "trovana/ui/foundation/drawing/smooth_picture.h"
#include "trovana/ui/foundation/painters/office11_painter.h"

namespace trovana::ui {
namespace {

constexpr double kRadius = kRadioGlyphSize / 2.0;
constexpr double kDotRadius = 2.5;
constexpr SmoothPicture::Point kCenter{kRadius, kRadius};

Owned<TcxImageList> images;

void DrawSunkenWell(SmoothPicture& picture, TcxButtonState state, bool deep) {
  picture.AddLitDisc(kCenter, kRadius, clBtnShadow, clBtnHighlight);
  if (deep) picture.AddLitDisc(kCenter, kRadius - 1, cl3DDkShadow, cl3DLight);
  const bool dimmed = state == cxbsPressed || state == cxbsDisabled;
  picture.AddDisc(kCenter, kRadius - (deep ? 2 : 1), dimmed ? clBtnFace : clWindow);
}

void DrawRing(SmoothPicture& picture, TcxButtonState state,
              const TcxUltraFlatLookAndFeelPainter& painter) {
  const bool atRest = state == cxbsNormal || state == cxbsDefault;
  picture.AddDisc(kCenter, kRadius, painter.FrameColor(state));
  picture.AddDisc(kCenter, kRadius - 1, atRest ? clWindow : painter.ButtonColor(state));
}

void AddGlyphs(TcxImageList& list, TcxLookAndFeelStyle style, TcxButtonState state) {
  SmoothPicture picture({kRadioGlyphSize, kRadioGlyphSize});
  if (style == lfsStandard || style == lfsFlat) {
    const bool resting = state == cxbsNormal || state == cxbsDisabled;
    DrawSunkenWell(picture, state, style == lfsStandard || !resting);
  } else if (style == lfsOffice11) {
    DrawRing(picture, state, TcxOffice11LookAndFeelPainter::Instance());
  } else {
    DrawRing(picture, state, TcxUltraFlatLookAndFeelPainter::Instance());
  }
  list.AddImage(&picture.GetBitmap(), nullptr);
  picture.AddDisc(kCenter, kDotRadius, state == cxbsDisabled ? clBtnShadow : clWindowText);
  list.AddImage(&picture.GetBitmap(), nullptr);
}

}  // namespace

TCustomImageList& cxRadioButtonImageList() {
  if (images) return *images;
  Owned<TcxImageList> list = New<TcxImageList>(nullptr);
  list->SetSize(kRadioGlyphSize, kRadioGlyphSize);
  for (TcxLookAndFeelStyle style : Set<TcxLookAndFeelStyle>::All()) {
    for (TcxButtonState state : Set<TcxButtonState>::All()) AddGlyphs(*list, style, state);
  }
  images = std::move(list);
  return *images;
}

void cxReleaseRadioButtonImages() { images.reset(); }

int cxRadioButtonImageIndex(TcxLookAndFeelStyle style, TcxButtonState state, bool checked) {
  return 2 * (Ord(style) * kEnumCount<TcxButtonState> + Ord(state)) + (checked ? 1 : 0);
}

}  // namespace trovana::ui
