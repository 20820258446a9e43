#pragma once

#include <string>
#include <vector>

#include "trovana/skin/window/data/skin_colors.h"
#include "trovana/skin/window/data/skin_objects.h"

namespace trovana::winskin {

class TQuickIni;
class TSkinReader;

// All that one skin holds. Objects are named for their sections of the description; a new Skin has
// no pictures and the system's colours.
struct Skin {
  // Reads every section of the description, taking its pictures from the archive. Whatever is
  // missing or damaged is left out.
  static Skin Load(const TSkinReader& archive, const TQuickIni& ini);

  TColor FaceColor() const { return Colors[SkinColor::ButtonFace]; }
  TColor TextColor() const { return Colors[SkinColor::ButtonText]; }

  std::wstring SkinName;
  SkinColors Colors;

  // The window frame. Frame 1 is the active look and frame 2 the inactive one; they lie side by
  // side in Left and Right, and one above the other in Top and Bottom.
  TDataSkinBorder Left, Right, Top, Bottom;
  TDataSkinTitle Title;
  // The caption's buttons, then the three of a maximized MDI child.
  std::vector<TDataSkinSysButton> SysButtons;

  TDataSkinObject MenuBar, MenuItem, MenuBackground;

  TDataSkinButton Buttons;
  TDataSkinObject GroupBoxEdge;
  TDataSkinBoxLabel GroupBox;
  TDataSkinBorder Tabs;
  TDataSkinObject TabPane, StatusBarEdges, ToolBars, Headerbar;
  TDataSkinObject Progress, ProgressChunk;

  // With both of the first two, ComboButton is a whole combo box with a hole for the text, and
  // SunkEdge is its mirror image.
  TDataSkinBorder ComboButton;
  TDataSkinObject SunkEdge, ExtraImages;

  TDataSkinObject Scrollbar, HorzScroll, VertScroll, HorzScrollThumb, VertScrollThumb;
  TDataSkinObject ThumbHorz, ThumbVert, ThumbLeft, ThumbRight, ThumbUp, ThumbDown, Track, TrackVert;
  TDataSkinBorder UpDownHorz, UpDownVert;

  // Made from the others: a combo box's button alone, and the tool bars' gradient.
  TDataSkinObject ComboxArrow, Toolbar;
};

// The Style of a ComboButton that has been composed with SunkEdge.
inline constexpr int kComposedComboStyle = 2;

}  // namespace trovana::winskin
