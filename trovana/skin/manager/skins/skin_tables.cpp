// The lookups in a skin manager's tables.
#include "trovana/skin/manager/skins/skin_manager.h"

#include "trovana/skin/manager/pixels/parent_cache.h"

namespace trovana::skin {
namespace {

constexpr int kThirds = 3;

bool IsIndexIn(int index, size_t size) { return index >= 0 && static_cast<size_t>(index) < size; }

template <class Value>
int16_t Small(Value value) {
  return static_cast<int16_t>(value);
}

}  // namespace

const TBitmap* TsMaskData::Source() const {
  if (Bitmap) return Bitmap.get();
  return Manager ? Manager->GetMasterBitmap() : nullptr;
}

int TsSkinManager::FindSection(std::wstring_view name) const {
  for (size_t i = 0; i < FSections.size(); ++i) {
    if (FSections[i].SectionName == name) return static_cast<int>(i);
  }
  return -1;
}

bool TsSkinManager::SectionIndexValid(int index) const {
  return IsIndexIn(index, FSections.size());
}

bool TsSkinManager::ImageIndexValid(int index) const { return IsIndexIn(index, FImages.size()); }

bool TsSkinManager::IsImage(int index, std::wstring_view sectionName,
                            std::wstring_view propertyName) const {
  const TsMaskData& image = FImages[index];
  return image.SectionName == sectionName && image.PropertyName == propertyName;
}

bool TsSkinManager::IsTexture(int index, std::wstring_view sectionName,
                              std::wstring_view propertyName) const {
  return FImages[index].ImgType == itisaTexture && IsImage(index, sectionName, propertyName);
}

bool TsSkinManager::IsPattern(int index, std::wstring_view sectionName,
                              std::wstring_view propertyName) const {
  const TsPatternData& pattern = FPatterns[index];
  return pattern.SectionName == sectionName && pattern.PropertyName == propertyName;
}

// Follows the chain of parents, and stops at a section that it has been to already.
int TsSkinManager::FindInherited(Lookup matches, int count, int sectionIndex,
                                 std::wstring_view sectionName,
                                 std::wstring_view propertyName) const {
  std::vector<bool> visited(FSections.size());
  while (SectionIndexValid(sectionIndex) && !sectionName.empty() && !visited[sectionIndex]) {
    visited[sectionIndex] = true;
    for (int i = 0; i < count; ++i) {
      if ((this->*matches)(i, sectionName, propertyName)) return i;
    }
    const std::wstring& parent = FSections[sectionIndex].ParentClass;
    if (parent.empty() || parent == sectionName) return -1;
    sectionIndex = FindSection(parent);
    sectionName = parent;
  }
  return -1;
}

int TsSkinManager::FindImage(int sectionIndex, std::wstring_view sectionName,
                             std::wstring_view propertyName) const {
  return FindInherited(&Self::IsImage, static_cast<int>(FImages.size()), sectionIndex, sectionName,
                       propertyName);
}

int TsSkinManager::FindTexture(int sectionIndex, std::wstring_view sectionName,
                               std::wstring_view propertyName) const {
  return FindInherited(&Self::IsTexture, static_cast<int>(FImages.size()), sectionIndex,
                       sectionName, propertyName);
}

int TsSkinManager::FindPattern(int sectionIndex, std::wstring_view sectionName,
                               std::wstring_view propertyName) const {
  return FindInherited(&Self::IsPattern, static_cast<int>(FPatterns.size()), sectionIndex,
                       sectionName, propertyName);
}

int TsSkinManager::FindImageByName(std::wstring_view sectionName,
                                   std::wstring_view propertyName) const {
  if (sectionName.empty()) return -1;
  for (size_t i = 0; i < FImages.size(); ++i) {
    if (IsImage(static_cast<int>(i), sectionName, propertyName)) return static_cast<int>(i);
  }
  return -1;
}

TColor TsSkinManager::GlobalColor() const {
  if (!SectionIndexValid(FStdIndexes.GlobalInfo)) return ResolveColor(clBtnFace);
  return ResolveColor(FSections[FStdIndexes.GlobalInfo].Color);
}

TColor TsSkinManager::GlobalFontColor() const {
  if (!SectionIndexValid(FStdIndexes.GlobalInfo)) return KeyColor;
  return ResolveColor(ToColor(FSections[FStdIndexes.GlobalInfo].FontColor[0]));
}

// An image whose counts a skin left at 0 has frames of no size, and so paints nothing.
TPoint TsSkinManager::ImageFrameSize(int imageIndex) const {
  if (!ImageIndexValid(imageIndex)) return {};
  const TsMaskData& image = FImages[imageIndex];
  if (image.Bitmap) return {image.Bitmap->GetWidth() / kThirds, image.Bitmap->GetHeight() / 2};
  const int bands = image.MaskType + 1;
  return {image.ImageCount > 0 ? image.MR.Width() / image.ImageCount : 0,
          bands > 0 ? image.MR.Height() / bands : 0};
}

void TsSkinManager::NormalizeImageCount(int imageIndex) {
  if (ImageIndexValid(imageIndex) && FImages[imageIndex].ImageCount < 1) {
    FImages[imageIndex].ImageCount = 1;
  }
}

// The width given for the side, else the one for all sides, else a third of a frame.
int TsSkinManager::SideBorderWidth(int imageIndex, int16_t TsMaskData::*side) {
  if (!ImageIndexValid(imageIndex)) return 0;
  NormalizeImageCount(imageIndex);
  const TsMaskData& image = FImages[imageIndex];
  if (image.*side > 0) return image.*side;
  if (image.BorderWidth > 0) return image.BorderWidth;
  return image.MR.Width() / (image.ImageCount * kThirds);
}

int TsSkinManager::BorderWidthLeft(int imageIndex) {
  return SideBorderWidth(imageIndex, &TsMaskData::WL);
}

int TsSkinManager::BorderWidthRight(int imageIndex) {
  return SideBorderWidth(imageIndex, &TsMaskData::WR);
}

int TsSkinManager::BorderWidthBottom(int imageIndex) const {
  if (!ImageIndexValid(imageIndex)) return 0;
  const TsMaskData& image = FImages[imageIndex];
  if (image.WB > 0) return image.WB;
  if (image.BorderWidth > 0) return image.BorderWidth;
  const int bands = image.MaskType + 1;
  return bands > 0 ? image.MR.Height() / (bands * kThirds) : 0;
}

void TsSkinManager::UpdateStdIndexes() {
  TacStdIndexes& std = FStdIndexes;
  std = {};
  std.GlobalInfo = Small(FindSection(L"GLOBALINFO"));
  if (std.GlobalInfo >= 0) {
    const auto box = [&](std::wstring_view name) {
      return Small(FindImage(std.GlobalInfo, L"GLOBALINFO", name));
    };
    std.CheckBoxChecked = box(L"BOXCHECKED");
    std.CheckBoxUnchecked = box(L"BOXUNCHECKED");
    std.CheckBoxGrayed = box(L"BOXGRAYED");
    std.RadioChecked = box(L"RADIOCHECKED");
    std.RadioUnchecked = box(L"RADIOUNCHECKED");
    std.RadioGrayed = box(L"RADIOGRAYED");
    std.SmallBoxChecked = box(L"SMALLCHECKED");
    std.SmallBoxUnchecked = box(L"SMALLUNCHECKED");
    std.SmallBoxGrayed = box(L"SMALLGRAYED");
  }

  std.ComboBtn = FindSection(L"COMBOBTN");
  std.ComboBtnBorder = FindImageByName(L"COMBOBTN", L"BORDERSMASK");
  std.ComboBtnPattern = FindTexture(std.ComboBtn, L"COMBOBTN", L"PATTERN");
  std.ComboBtnHotPattern = FindTexture(std.ComboBtn, L"COMBOBTN", L"HOTPATTERN");
  std.ComboGlyph = FindImageByName(L"COMBOBOX", L"GLYPHMASK");

  // The entries of each side, and its section's name.
  using Entry = int16_t TacStdIndexes::*;
  const struct {
    std::wstring_view Name;
    Entry Tab, TabBorder, Button, ButtonBorder, ButtonPattern, ButtonHotPattern, ButtonGlyph;
  } sides[] = {
      {L"TOP", &TacStdIndexes::TabTop, &TacStdIndexes::TabTopBorder, &TacStdIndexes::ScrollBtnTop,
       &TacStdIndexes::ScrollBtnTopBorder, &TacStdIndexes::ScrollBtnTopPattern,
       &TacStdIndexes::ScrollBtnTopHotPattern, &TacStdIndexes::ScrollBtnTopGlyph},
      {L"BOTTOM", &TacStdIndexes::TabBottom, &TacStdIndexes::TabBottomBorder,
       &TacStdIndexes::ScrollBtnBottom, &TacStdIndexes::ScrollBtnBottomBorder,
       &TacStdIndexes::ScrollBtnBottomPattern, &TacStdIndexes::ScrollBtnBottomHotPattern,
       &TacStdIndexes::ScrollBtnBottomGlyph},
      {L"LEFT", &TacStdIndexes::TabLeft, &TacStdIndexes::TabLeftBorder,
       &TacStdIndexes::ScrollBtnLeft, &TacStdIndexes::ScrollBtnLeftBorder,
       &TacStdIndexes::ScrollBtnLeftPattern, &TacStdIndexes::ScrollBtnLeftHotPattern,
       &TacStdIndexes::ScrollBtnLeftGlyph},
      {L"RIGHT", &TacStdIndexes::TabRight, &TacStdIndexes::TabRightBorder,
       &TacStdIndexes::ScrollBtnRight, &TacStdIndexes::ScrollBtnRightBorder,
       &TacStdIndexes::ScrollBtnRightPattern, &TacStdIndexes::ScrollBtnRightHotPattern,
       &TacStdIndexes::ScrollBtnRightGlyph},
  };
  for (const auto& side : sides)
    std.*side.Tab = Small(FindSection(L"TAB" + std::wstring(side.Name)));
  // A skin without "TABTOP" has no tab borders.
  for (const auto& side : sides) {
    std.*side.TabBorder =
        Small(FindImage(std.TabTop, L"TAB" + std::wstring(side.Name), L"BORDERSMASK"));
  }
  for (const auto& side : sides) {
    const std::wstring section = L"SCROLLBTN" + std::wstring(side.Name);
    const int index = FindSection(section);
    std.*side.Button = Small(index);
    std.*side.ButtonBorder = Small(FindImage(index, section, L"BORDERSMASK"));
    std.*side.ButtonGlyph = Small(index < 0 ? -1 : FindImage(index, section, L"GLYPHMASK"));
    std.*side.ButtonPattern = Small(FindImage(index, section, L"PATTERN"));
    std.*side.ButtonHotPattern = Small(FindImage(index, section, L"HOTPATTERN"));
  }

  std.ScrollSliderV = Small(FindSection(L"SCROLLSLIDERV"));
  std.ScrollSliderH = Small(FindSection(L"SCROLLSLIDERH"));
  std.ScrollSliderVBorder = Small(FindImage(std.ScrollSliderV, L"SCROLLSLIDERV", L"BORDERSMASK"));
  std.ScrollSliderHBorder = Small(FindImage(std.ScrollSliderH, L"SCROLLSLIDERH", L"BORDERSMASK"));
  std.ScrollSliderVGlyph = Small(FindImage(std.ScrollSliderV, L"SCROLLSLIDERV", L"GLYPHMASK"));
  std.ScrollSliderHGlyph = Small(FindImage(std.ScrollSliderH, L"SCROLLSLIDERH", L"GLYPHMASK"));
  std.ScrollSliderHPattern = Small(FindImage(std.ScrollSliderH, L"SCROLLSLIDERH", L"PATTERN"));
  std.ScrollSliderHHotPattern =
      Small(FindImage(std.ScrollSliderH, L"SCROLLSLIDERH", L"HOTPATTERN"));
  std.ScrollSliderVPattern = Small(FindImage(std.ScrollSliderV, L"SCROLLSLIDERV", L"PATTERN"));
  std.ScrollSliderVHotPattern =
      Small(FindImage(std.ScrollSliderV, L"SCROLLSLIDERV", L"HOTPATTERN"));

  const struct {
    std::wstring_view Name;
    Entry Bar, Border, Pattern, HotPattern;
  } bars[] = {
      {L"SCROLLBAR1H", &TacStdIndexes::ScrollBar1H, &TacStdIndexes::ScrollBar1HBorder,
       &TacStdIndexes::ScrollBar1HPattern, &TacStdIndexes::ScrollBar1HHotPattern},
      {L"SCROLLBAR1V", &TacStdIndexes::ScrollBar1V, &TacStdIndexes::ScrollBar1VBorder,
       &TacStdIndexes::ScrollBar1VPattern, &TacStdIndexes::ScrollBar1VHotPattern},
      {L"SCROLLBAR2H", &TacStdIndexes::ScrollBar2H, &TacStdIndexes::ScrollBar2HBorder,
       &TacStdIndexes::ScrollBar2HPattern, &TacStdIndexes::ScrollBar2HHotPattern},
      {L"SCROLLBAR2V", &TacStdIndexes::ScrollBar2V, &TacStdIndexes::ScrollBar2VBorder,
       &TacStdIndexes::ScrollBar2VPattern, &TacStdIndexes::ScrollBar2VHotPattern},
  };
  for (const auto& bar : bars) {
    const int index = FindSection(bar.Name);
    std.*bar.Bar = Small(index);
    std.*bar.Border = Small(FindImage(index, bar.Name, L"BORDERSMASK"));
    std.*bar.Pattern = Small(FindImage(index, bar.Name, L"PATTERN"));
    std.*bar.HotPattern = Small(FindImage(index, bar.Name, L"HOTPATTERN"));
  }
}

}  // namespace trovana::skin
