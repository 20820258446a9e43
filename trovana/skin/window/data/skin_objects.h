// The pictures of a skin, each with the numbers that say how to cut and draw it.
#pragma once

#include <optional>

#include "trovana/skin/window/drawing/frames.h"

namespace trovana::winskin {

// A text colour for each state of a control.
template <class Color>
struct StateColors {
  Color Normal{};
  Color MouseOver{};
  Color Pressed{};
};

// A picture of `Frame` equal frames. One that the skin lacks has an empty bitmap and draws nothing.
struct TDataSkinObject {
  bool HasPicture() const { return !Bitmap->IsEmpty(); }
  // Frames count from 1.
  SkinFrame FrameAt(int index) const { return {*Bitmap, Frame, index}; }
  TSize FrameSize() const { return FrameAt(1).Bounds().Size(); }
  // Draws a frame at the rectangle's size, keeping the margins.
  void Draw(HDC dc, const TRect& rect, int index) const;

  // Whether the description names a picture, which the archive may still lack.
  bool Described = false;
  Owned<TBitmap> Bitmap = New<TBitmap>();
  // The description's LeftWidth, TopHeight, RightWidth and BottomHeight.
  TRect Margins;
  int Frame = 1;
  int Style = 0;
  bool Trans = false;
  bool Tile = false;
  // The keys NormalColour, MouseOverColour and PressedColour, -1 where the skin gives none.
  StateColors<int> Colours{-1, -1, -1};
  // The keys of those names with a 2, which hold a colour's three numbers.
  StateColors<std::optional<TColor>> Colours2;
};

// An object with a second picture: a tab's border, an up-down's glyphs, or a mirror image.
struct TDataSkinBorder : TDataSkinObject {
  Owned<TBitmap> Bitmap2 = New<TBitmap>();
};

// The caption. Its margins are the offsets of the text.
struct TDataSkinTitle : TDataSkinObject {
  int TextAlignment = 0;
  int Textbackground = 0;
  int FontHeight = 0;
  int TXTBackleft = 0;
  int TXTBackRight = 0;
  TColor ActiveText = clNone;
  TColor InActiveText = clNone;
};

// The push button, with the glyphs of check boxes and radio buttons: strips of the frame counts
// beside them.
struct TDataSkinButton : TDataSkinObject {
  Owned<TBitmap> CheckBitmap = New<TBitmap>();
  Owned<TBitmap> RadioBitmap = New<TBitmap>();
  int RadioButtonFrame = 0;
  int CheckButtonFrame = 0;
};

// One button of the caption, or of a maximized MDI child in the menu bar.
struct TDataSkinSysButton : TDataSkinObject {
  int Action = 0;
  int Align = 0;
  int Xcoord = 0;
  int Ycoord = 0;
  int CombineOp = -1;
  int Visibility = 0;
  int Visibility1 = 0;
};

// The ground of a group box's caption.
struct TDataSkinBoxLabel : TDataSkinObject {
  int BackgroundLeftShift = 0;
  int BackgroundRightShift = 0;
  int BackgroundAlignment = 0;
};

}  // namespace trovana::winskin
