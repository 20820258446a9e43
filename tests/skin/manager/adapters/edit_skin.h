// A skin for the edit-family adapters: an edit section with a two-pixel border in a colour of its
// own, a combo button and its arrow, a column header and sort arrows, each part in a colour that a
// test can look for.
#pragma once

#include <string>

#include "tests/skin/manager/skins/skin_files.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/skin/manager/pixels/bitmaps.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin::test {

using namespace trovana::test;

inline constexpr TColor kEditColor = RGBColor(250, 250, 210);
inline constexpr TColor kEditFontColor = RGBColor(0, 0, 160);
inline constexpr TColor kEditHotFontColor = RGBColor(0, 90, 0);
inline constexpr TColor kEditHotColor = RGBColor(230, 250, 230);
inline constexpr TColor kEditBorder = RGBColor(200, 40, 40);
inline constexpr int kEditBorderWidth = 2;
inline constexpr TColor kComboButtonColor = RGBColor(120, 160, 220);
inline constexpr TColor kComboButtonHot = RGBColor(90, 130, 200);
inline constexpr TColor kHeaderColor = RGBColor(180, 200, 180);
inline constexpr TColor kHeaderPressedColor = RGBColor(100, 140, 100);
// The arrow glyphs: normal, hot, pressed.
inline constexpr TColor kComboGlyphColors[] = {RGBColor(255, 0, 0), RGBColor(0, 255, 0),
                                               RGBColor(0, 0, 255)};
inline constexpr TColor kSortGlyphColors[] = {RGBColor(0, 200, 200), RGBColor(200, 0, 200),
                                              RGBColor(200, 200, 0)};
inline constexpr int kEditGlyphSize = 4;
// The scroll bars' tracks and thumbs.
inline constexpr TColor kEditBarTrack = RGBColor(210, 180, 120);
inline constexpr TColor kEditBarThumb = RGBColor(60, 60, 160);

inline std::string EditSkinColor(TColor color) { return std::to_string(BitsOf(color)); }

inline std::string EditSkinOptions() {
  std::string options = "[GLOBALINFO]\r\nMASTERBITMAP=MASTER.BMP\r\nCOLOR=8421504\r\n";
  options += "[EDIT]\r\nCOLOR=" + EditSkinColor(kEditColor) +
             "\r\nFONTCOLOR=" + EditSkinColor(kEditFontColor) +
             "\r\nHOTFONTCOLOR=" + EditSkinColor(kEditHotFontColor) +
             "\r\nHOTCOLOR=" + EditSkinColor(kEditHotColor) +
             "\r\nBORDERSMASK=^0000 0000 0030 0010 0002 0002 0002 0002 3 0 0 0\r\n";
  options += "[COMBOBTN]\r\nCOLOR=" + EditSkinColor(kComboButtonColor) +
             "\r\nHOTCOLOR=" + EditSkinColor(kComboButtonHot) + "\r\n";
  options += "[COMBOBOX]\r\nGLYPHMASK=@0030 0000 0042 0004 3 0\r\n";
  options += "[COLHEADER]\r\nCOLOR=" + EditSkinColor(kHeaderColor) +
             "\r\nHOTCOLOR=" + EditSkinColor(kHeaderPressedColor) + "\r\nFONTCOLOR=0\r\n";
  for (const char* arrow : {"SCROLLBTNTOP", "SCROLLBTNBOTTOM", "SCROLLBTNLEFT", "SCROLLBTNRIGHT"}) {
    options += std::string("[") + arrow + "]\r\nCOLOR=" + EditSkinColor(kEditBarThumb) +
               "\r\nGLYPHMASK=@0030 0004 0042 0008 3 0\r\n";
  }
  for (const char* track : {"SCROLLBAR1H", "SCROLLBAR2H", "SCROLLBAR1V", "SCROLLBAR2V"}) {
    options += std::string("[") + track + "]\r\nCOLOR=" + EditSkinColor(kEditBarTrack) +
               "\r\nHOTCOLOR=" + EditSkinColor(kEditBarTrack) + "\r\n";
  }
  for (const char* thumb : {"SCROLLSLIDERH", "SCROLLSLIDERV"}) {
    options += std::string("[") + thumb + "]\r\nCOLOR=" + EditSkinColor(kEditBarThumb) +
               "\r\nHOTCOLOR=" + EditSkinColor(kEditBarThumb) + "\r\n";
  }
  return options;
}

// 60 x 10: the border's three 10 x 10 states, then the combo arrow's three 4 x 4 states above
// the sort arrow's.
inline Owned<TBitmap> EditSkinMaster() {
  Owned<TBitmap> master = CreateBitmap24(60, 10);
  const HDC dc = master->GetCanvas().GetBareHandle();
  FillSolidRect(dc, master->GetBounds(), KeyColor);
  FillSolidRect(dc, {0, 0, 30, 10}, kEditBorder);
  for (int state = 0; state < 3; ++state) {
    const int left = 30 + state * kEditGlyphSize;
    FillSolidRect(dc, {left, 0, left + kEditGlyphSize, 4}, kComboGlyphColors[state]);
    FillSolidRect(dc, {left, 4, left + kEditGlyphSize, 8}, kSortGlyphColors[state]);
  }
  return master;
}

// Active, with the skin above, or other options over the same master bitmap, stored in it.
inline Owned<TsSkinManager> ManagerWithEditSkin(const std::string& options = EditSkinOptions()) {
  TMemoryStream master;
  EditSkinMaster()->SaveToStream(master);
  Owned<TsSkinManager> manager = New<TsSkinManager>(nullptr);
  // The test form keeps its own frame: the dialog hook gives it no provider.
  manager->SetSkinningRules({srStdDialogs, srThirdParty});
  TsStoredSkin* stored = manager->GetInternalSkins().Add();
  stored->Name = L"EDITS";
  stored->GetPackedData().WriteBytes(
      PackedSkin({{"Options.dat", options}, {"MASTER.BMP", AsText(master.GetBytes())}}));
  manager->SetSkinName(L"EDITS");
  return manager;
}

}  // namespace trovana::skin::test
