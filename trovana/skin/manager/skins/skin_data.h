// The records of a loaded skin: its sections, its images and textures, its global values, and the
// indexes of the sections and images that scroll bars, tabs, check boxes and combo boxes use.
// Every index is -1 for none.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "trovana/platform/core/enum.h"
#include "trovana/platform/core/geometry.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/jpeg.h"
#include "trovana/skin/manager/painting/gradients.h"

namespace trovana::skin {

class TsSkinManager;

// The text colour, then the colours of the text's contour on the left, top, right and bottom; -1
// where a side has no contour.
using TsFontColors = std::array<int32_t, 5>;
inline constexpr TsFontColors kDefaultFontColors = {0, -1, -1, -1, -1};

// One kind of control or part of a window, as the skin paints it. The fields named Hot are for the
// mouse-over state. Percentages are the shares of the colour, gradient and texture layers.
struct TsGeneralData {
  std::wstring ParentClass;
  std::wstring SectionName;
  TColor Color = clWhite;
  TsFontColors FontColor = kDefaultFontColors;
  TsFontColors HotFontColor = kDefaultFontColors;
  bool GiveOwnFont = false;
  bool ReservedBoolean = false;
  int32_t Transparency = 0;
  int32_t GradientPercent = 0;
  std::wstring GradientData = L" ";
  TsGradArray GradientArray;
  int32_t ImagePercent = 0;
  bool ShowFocus = false;
  bool FadingEnabled = false;
  int32_t FadingIterations = 5;
  TColor HotColor = clWhite;
  int32_t HotTransparency = 0;
  int32_t HotGradientPercent = 0;
  std::wstring HotGradientData;
  TsGradArray HotGradientArray;
  int32_t HotImagePercent = 0;
};

TROVANA_ENUM(TacImgType, itisaBorder, itisaTexture, itisaGlyph);

// The flags of a bordered image's DrawMode.
inline constexpr int16_t kDrawStretched = 1;
inline constexpr int16_t kDrawNothingNormal = 2;
inline constexpr int16_t kDrawCentre = 4;

// A named image of a section: its own bitmap, or a rectangle of the master bitmap. It holds
// ImageCount state images side by side; with a mask, MaskType + 1 bands lie under each other, the
// picture on top.
struct TsMaskData {
  Owned<TBitmap> Bitmap;
  std::wstring SectionName;
  std::wstring PropertyName;
  TRect MR;
  int16_t ImageCount = 0;
  int16_t MaskType = 0;
  int16_t BorderWidth = 0;  // For all four sides; 0 when not given.
  int16_t DrawMode = 0;
  TacImgType ImgType = itisaBorder;
  TsSkinManager* Manager = nullptr;
  int16_t WL = 0;
  int16_t WT = 0;
  int16_t WR = 0;
  int16_t WB = 0;

  // The bitmap in which MR lies, or null.
  const TBitmap* Source() const;
};

// A large JPEG texture.
struct TsPatternData {
  Owned<TJPEGImage> Image;
  std::wstring SectionName;
  std::wstring PropertyName;
};

// The values of the section "GLOBALINFO" that concern the whole skin.
struct TsSkinData {
  std::wstring SkinPath;  // The folder of the skin's files, with its "\"; empty when stored.
  bool Active = false;    // A skin is loaded and has been announced.
  double Version = 0;
  std::wstring Author;
  std::wstring Description;
  TColor Shadow1Color = clBlack;
  int32_t Shadow1Offset = 0;
  int32_t Shadow1Blur = -1;
  int32_t Shadow1Transparency = 0;
  TColor BorderColor = clBlack;
  // Where the title-bar buttons go: spacing, vertical alignment, right and left margins.
  int32_t BISpace = 0;
  int32_t BIVAlign = 0;
  int32_t BIRight = 0;
  int32_t BILeft = 0;
};

// Sections and images that are looked up once for each skin: section indexes, and the indexes
// of their images. The names are those of the sections ("TABTOP", "SCROLLBTNLEFT" ...).
struct TacStdIndexes {
  int16_t GlobalInfo = -1;
  int16_t TabTop = -1;
  int16_t TabBottom = -1;
  int16_t TabLeft = -1;
  int16_t TabRight = -1;
  // All four are found through "TABTOP".
  int16_t TabTopBorder = -1;
  int16_t TabBottomBorder = -1;
  int16_t TabLeftBorder = -1;
  int16_t TabRightBorder = -1;
  int16_t ScrollBtnTop = -1;
  int16_t ScrollBtnBottom = -1;
  int16_t ScrollBtnLeft = -1;
  int16_t ScrollBtnRight = -1;
  int16_t ScrollBtnTopBorder = -1;
  int16_t ScrollBtnBottomBorder = -1;
  int16_t ScrollBtnLeftBorder = -1;
  int16_t ScrollBtnRightBorder = -1;
  int16_t ScrollBtnTopPattern = -1;
  int16_t ScrollBtnBottomPattern = -1;
  int16_t ScrollBtnLeftPattern = -1;
  int16_t ScrollBtnRightPattern = -1;
  int16_t ScrollBtnTopHotPattern = -1;
  int16_t ScrollBtnBottomHotPattern = -1;
  int16_t ScrollBtnLeftHotPattern = -1;
  int16_t ScrollBtnRightHotPattern = -1;
  int16_t ScrollBtnTopGlyph = -1;
  int16_t ScrollBtnBottomGlyph = -1;
  int16_t ScrollBtnLeftGlyph = -1;
  int16_t ScrollBtnRightGlyph = -1;
  int16_t ScrollSliderV = -1;
  int16_t ScrollSliderH = -1;
  int16_t ScrollSliderVBorder = -1;
  int16_t ScrollSliderHBorder = -1;
  int16_t ScrollSliderVGlyph = -1;
  int16_t ScrollSliderHGlyph = -1;
  int16_t ScrollSliderHPattern = -1;
  int16_t ScrollSliderHHotPattern = -1;
  int16_t ScrollSliderVPattern = -1;
  int16_t ScrollSliderVHotPattern = -1;
  int16_t ScrollBar1H = -1;
  int16_t ScrollBar1V = -1;
  int16_t ScrollBar2H = -1;
  int16_t ScrollBar2V = -1;
  int16_t ScrollBar1HBorder = -1;
  int16_t ScrollBar1VBorder = -1;
  int16_t ScrollBar2HBorder = -1;
  int16_t ScrollBar2VBorder = -1;
  int16_t ScrollBar1HPattern = -1;
  int16_t ScrollBar1VPattern = -1;
  int16_t ScrollBar2HPattern = -1;
  int16_t ScrollBar2VPattern = -1;
  int16_t ScrollBar1HHotPattern = -1;
  int16_t ScrollBar1VHotPattern = -1;
  int16_t ScrollBar2HHotPattern = -1;
  int16_t ScrollBar2VHotPattern = -1;
  int16_t CheckBoxChecked = -1;
  int16_t CheckBoxUnchecked = -1;
  int16_t CheckBoxGrayed = -1;
  int16_t RadioChecked = -1;
  int16_t RadioUnchecked = -1;
  int16_t RadioGrayed = -1;
  int16_t SmallBoxChecked = -1;
  int16_t SmallBoxUnchecked = -1;
  int16_t SmallBoxGrayed = -1;
  int32_t ComboBtn = -1;
  int32_t ComboBtnBorder = -1;
  int32_t ComboBtnPattern = -1;
  int32_t ComboBtnHotPattern = -1;
  int32_t ComboGlyph = -1;
};

}  // namespace trovana::skin
