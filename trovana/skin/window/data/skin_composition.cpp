#include "trovana/skin/window/data/skin_composition.h"

#include "trovana/skin/window/drawing/colors.h"

namespace trovana::winskin {
namespace {

constexpr TSize kComboCell(50, 21);
constexpr int kComboEdge = 2;
constexpr int kArrowSize = 17;

constexpr TSize kToolbarSize(10, 40);
// Per mille.
constexpr int kToolbarTint = 150;
constexpr int kStrongSaturation = 110;

void Fill(TBitmap& bitmap, const TRect& rect, TColor color) {
  bitmap.GetCanvas().GetBrush().SetColor(color);
  bitmap.GetCanvas().FillRect(rect);
}

// The more saturated the caption, the less of it goes into the tool bar.
TColor ToolbarBottomColor(TColor caption) {
  const int saturation = ColorSaturation(caption);
  if (saturation <= kStrongSaturation) return MixColors(clGray, caption, kToolbarTint);
  constexpr int kNeutralSaturation = 225;
  constexpr int kHalf = 50;
  constexpr int kWeightChange = 25;
  constexpr int kPerSaturation = 140;
  return MixColors(caption, clWhite,
                   kHalf + kWeightChange * (kNeutralSaturation - saturation) / kPerSaturation);
}

}  // namespace

void MakeComboPictures(Skin& skin) {
  TDataSkinObject& edge = skin.SunkEdge;
  TDataSkinBorder& button = skin.ComboButton;
  if (!edge.Described || !button.Described) return;

  const int buttonWidth = ::GetSystemMetrics(SM_CXHSCROLL) + kComboEdge;
  auto strip = New<TBitmap>(kComboCell.cx * edge.Frame, kComboCell.cy, pf24bit);
  Fill(*strip, strip->GetBounds(), kKeyColor);
  for (int frame = 1; frame <= edge.Frame; ++frame) {
    const TRect cell = SkinFrame{*strip, edge.Frame, frame}.Bounds();
    const TRect right = cell.Inset({kComboCell.cx - buttonWidth, 0, 0, 0});
    const HDC dc = strip->GetCanvas().GetHandle();
    DrawSkinRect(dc, cell, edge.FrameAt(frame), edge.Margins(), false, edge.Trans);
    DrawSkinRect(dc, right, button.FrameAt(frame), button.Margins(), false, true);
    DrawFrameCentered(dc, right, skin.ExtraImages.FrameAt(frame), true);
    Fill(*strip, cell.Inset({kComboEdge, kComboEdge, buttonWidth + 1, kComboEdge + 1}), kKeyColor);
  }

  button.Bitmap->Assign(strip.get());
  button.Style = kComposedComboStyle;
  button.LeftWidth = kComboEdge;
  button.TopHeight = edge.TopHeight;
  button.RightWidth = buttonWidth + kComboEdge;
  button.BottomHeight = edge.BottomHeight;
  MirrorBitmap(*strip);
  edge.Bitmap = std::move(strip);
  edge.LeftWidth = button.RightWidth;
  edge.RightWidth = kComboEdge;
}

void MakeComboArrow(Skin& skin) {
  const TDataSkinBorder& button = skin.ComboButton;
  TDataSkinObject& arrow = skin.ComboxArrow;
  if (!button.HasPicture()) return;
  arrow.Described = true;
  arrow.Frame = button.Frame;
  if (!skin.SunkEdge.Described) {
    arrow.Bitmap->Assign(button.Bitmap.get());
    return ReplaceFuchsia(*arrow.Bitmap, ResolveColor(skin.FaceColor()));
  }
  arrow.Bitmap = New<TBitmap>(kArrowSize * arrow.Frame, kArrowSize, pf24bit);
  for (int frame = 1; frame <= arrow.Frame; ++frame) {
    const int left = button.FrameAt(frame).Bounds().Right - kComboEdge - kArrowSize;
    arrow.Bitmap->GetCanvas().CopyRect(arrow.FrameAt(frame).Bounds(), button.Bitmap->GetCanvas(),
                                       TRect::FromBounds(left, kComboEdge, kArrowSize, kArrowSize));
  }
}

// A third of the way into the active caption, both ways.
TColor GetCaptionColor(const Skin& skin) {
  constexpr int kThird = 3;
  if (!skin.Top.HasPicture()) return skin.FaceColor();
  const TBitmap& top = *skin.Top.Bitmap;
  return top.GetCanvas().GetPixel(top.GetWidth() / kThird,
                                  top.GetHeight() / skin.Top.Frame / kThird);
}

void MakeToolbarGradient(Skin& skin) {
  TDataSkinObject& toolbar = skin.Toolbar;
  toolbar.Described = true;
  toolbar.Bitmap = New<TBitmap>(kToolbarSize.cx, kToolbarSize.cy, pf24bit);
  GradientFillRect(toolbar.Bitmap->GetCanvas().GetHandle(), toolbar.Bitmap->GetBounds(),
                   MixColors(skin.FaceColor(), clWhite, kToolbarTint), true,
                   ToolbarBottomColor(skin.Colors[SkinColor::Caption]));
}

}  // namespace trovana::winskin
