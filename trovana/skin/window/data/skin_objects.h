// The pictures of a skin, each with the numbers that say how to cut and draw it.
#pragma once

#include <optional>

#include "trovana/skin/window/drawing/frames.h"

namespace trovana::winskin {

// A picture of `Frame` equal frames. One that the skin lacks has an empty bitmap and draws nothing.
struct TDataSkinObject {
  bool HasPicture() const { return !Bitmap->IsEmpty(); }
  // Frames count from 1.
  SkinFrame FrameAt(int index) const { return {*Bitmap, Frame, index}; }
  TSize FrameSize() const { return FrameAt(1).Bounds().Size(); }
  // The four margins as the rectangle that the nine-grid routines take.
  TRect Margins() const { return {LeftWidth, TopHeight, RightWidth, BottomHeight}; }
  // Draws a frame at the rectangle's size, keeping the margins.
  void Draw(HDC dc, const TRect& rect, int index) const;

  // The edges of one frame that are copied unscaled.
  int LeftWidth = 0;
  int TopHeight = 0;
  int RightWidth = 0;
  int BottomHeight = 0;
  Owned<TBitmap> Bitmap = New<TBitmap>();
  // Whether the description names a picture, which the archive may still lack.
  bool Described = false;
  bool Trans = false;
  bool Tile = false;
  int Frame = 1;
  int Style = 0;
  // Text colours for the three states, -1 where the skin gives none.
  int NormalColour = -1;
  int MouseOverColour = -1;
  int PressedColour = -1;
  // The same from the keys that hold a colour's three numbers; empty where the skin gives none.
  std::optional<TColor> NormalColour2;
  std::optional<TColor> MouseOverColour2;
  std::optional<TColor> PressedColour2;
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
