#pragma once

#include "trovana/skin/window/controls/control_skin.h"

namespace trovana::winskin {

// A push button drawn wholly from the skin's Buttons picture: normal, pressed, disabled, hot and
// focused or default, with its caption. It is composed off the screen and copied in one step.
class TSkinButton : public TSkinControl {
  TROVANA_CLASS(TSkinButton, TSkinControl)

 public:
  static constexpr int kNormal = 1;
  static constexpr int kPressed = 2;
  static constexpr int kDisabled = 3;
  static constexpr int kHot = 4;
  static constexpr int kFocused = 5;

  void AttachControl(TWinSkinForm& formSkin, TSkinData& skinData, bool recolour) override;
  void AttachWindow(HWND handle, TSkinData& skinData, TWinSkinForm& formSkin) override;

  // The frame of the Buttons picture that the button shows now.
  int FaceFrame() const;

 protected:
  bool BeforeMessage(TMessage& message) override;
  void AfterMessage(TMessage& message) override;
  void PaintSkin(HDC dc, const TRect& rect) override;

  void DrawCaption(HDC dc, const TRect& rect, UINT alignment);
  // The caption colour in the frame, from the skin's colours where it gives them; the normal one
  // serves every frame, or only frame 1.
  TColor CaptionColor(int frame, bool normalEverywhere) const;
  // The off-screen picture at the rectangle's size: the background, then the face in the frame.
  TCanvas& PaintFace(const TRect& rect, int frame, bool withFace = true);
  void Click();

  Owned<TBitmap> FBitmap = New<TBitmap>();
  bool FMultiLine = false;
  // The parent's background shows around the face.
  bool FTransparent = false;
};

}  // namespace trovana::winskin
