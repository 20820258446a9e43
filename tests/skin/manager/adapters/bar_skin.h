// A skin whose scroll-bar parts each have a colour of their own, and a window with both bars that
// scrolls as the bars tell it and records what they told it.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "tests/skin/manager/skins/skin_files.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/skin/manager/pixels/bitmaps.h"
#include "trovana/skin/manager/pixels/parent_cache.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin::test {

using namespace trovana::test;

inline constexpr TColor kBarWindowColor = RGBColor(255, 255, 255);
inline constexpr TColor kTrackBeforeH = RGBColor(250, 200, 200);
inline constexpr TColor kTrackAfterH = RGBColor(200, 250, 200);
inline constexpr TColor kTrackBeforeV = RGBColor(200, 200, 250);
inline constexpr TColor kTrackAfterV = RGBColor(250, 250, 200);
inline constexpr TColor kArrowColor = RGBColor(90, 90, 90);
inline constexpr TColor kArrowHotColor = RGBColor(140, 140, 140);
inline constexpr TColor kThumbColor = RGBColor(60, 60, 160);
inline constexpr TColor kThumbHotColor = RGBColor(60, 160, 60);
// The glyph of arrows and thumbs shows its state: normal, hot, pressed.
inline constexpr TColor kGlyphColors[] = {RGBColor(255, 0, 0), RGBColor(0, 255, 0),
                                          RGBColor(0, 0, 255)};
inline constexpr int kGlyphSize = 4;
inline constexpr TColor kGripColor = RGBColor(255, 128, 0);
inline constexpr int kGripSize = 6;

inline std::string ColorValue(TColor color) { return std::to_string(BitsOf(color)); }

// `glyphCount` is the number of states of the glyphs and the grip; a skin may leave it 0.
inline std::string BarSkinOptions(int glyphCount = 3, int gripCount = 1) {
  const std::string glyph =
      "GLYPHMASK=@0000 0000 0012 0004 " + std::to_string(glyphCount) + " 0\r\n";
  const auto section = [](const char* name, TColor color, TColor hot, const std::string& extra) {
    return std::string("[") + name + "]\r\nCOLOR=" + ColorValue(color) +
           "\r\nHOTCOLOR=" + ColorValue(hot) + "\r\n" + extra;
  };
  std::string options =
      "[GLOBALINFO]\r\nMASTERBITMAP=MASTER.BMP\r\nCOLOR=8421504\r\n"
      "GRIPIMAGE=@0020 0000 0026 0006 " +
      std::to_string(gripCount) + " 0\r\n";
  options += section("EDIT", kBarWindowColor, kBarWindowColor, "");
  options += section("SCROLLBAR1H", kTrackBeforeH, kTrackBeforeH, "");
  options += section("SCROLLBAR2H", kTrackAfterH, kTrackAfterH, "");
  options += section("SCROLLBAR1V", kTrackBeforeV, kTrackBeforeV, "");
  options += section("SCROLLBAR2V", kTrackAfterV, kTrackAfterV, "");
  for (const char* arrow : {"SCROLLBTNLEFT", "SCROLLBTNRIGHT", "SCROLLBTNTOP", "SCROLLBTNBOTTOM"}) {
    options += section(arrow, kArrowColor, kArrowHotColor, glyph);
  }
  options += section("SCROLLSLIDERH", kThumbColor, kThumbHotColor, glyph);
  options += section("SCROLLSLIDERV", kThumbColor, kThumbHotColor, glyph);
  return options;
}

// 40 x 8: three 4 x 4 glyph states from the left, and the grip at x 20.
inline Owned<TBitmap> BarSkinMaster() {
  Owned<TBitmap> master = CreateBitmap24(40, 8);
  const HDC dc = master->GetCanvas().GetBareHandle();
  FillSolidRect(dc, master->GetBounds(), KeyColor);
  for (int state = 0; state < 3; ++state) {
    FillSolidRect(dc, TRect::FromBounds({state * kGlyphSize, 0}, {kGlyphSize, kGlyphSize}),
                  kGlyphColors[state]);
  }
  FillSolidRect(dc, TRect::FromBounds({20, 0}, {kGripSize, kGripSize}), kGripColor);
  return master;
}

// Active, with the skin above stored in it.
inline Owned<TsSkinManager> ManagerWithBarSkin(const std::string& options = BarSkinOptions()) {
  TMemoryStream master;
  BarSkinMaster()->SaveToStream(master);
  Owned<TsSkinManager> manager = New<TsSkinManager>(nullptr);
  // The test form keeps its own frame: the dialog hook gives it no provider.
  manager->SetSkinningRules({srStdDialogs, srThirdParty});
  TsStoredSkin* stored = manager->GetInternalSkins().Add();
  stored->Name = L"BARS";
  stored->GetPackedData().WriteBytes(
      PackedSkin({{"Options.dat", options}, {"MASTER.BMP", AsText(master.GetBytes())}}));
  manager->SetSkinName(L"BARS");
  return manager;
}

// One scroll message that reached a scrolled window.
struct TScrollRecord {
  UINT Msg;
  int Code;
  int Position;  // The high word of the first parameter.
  LPARAM LParam;
};

// A window class whose windows scroll by the messages they get, as a program's window does, and
// record them. With AnswerBeforeScroll they set the position themselves.
inline constexpr const wchar_t* kScrolledWindowClass = L"TScrolledRecorder";
struct TScrolledWindows {
  std::vector<TScrollRecord> Records;
  std::vector<UINT_PTR> Timers;
  bool AnswerBeforeScroll = false;
};
TScrolledWindows& ScrolledWindows();

// A child of `parent` with both bars, a client edge, and ranges 0 to 99 with pages of 10.
HWND MakeScrolledWindow(HWND parent, const TRect& bounds, DWORD exStyle = 0);

}  // namespace trovana::skin::test
