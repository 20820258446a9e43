// Loading a skin's images and patterns, from its folder, a packed file or a stored skin.
#include <algorithm>

#include "trovana/platform/core/io/files.h"
#include "trovana/platform/core/text/string_list.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/skins/load_state.h"

namespace trovana::skin {
namespace {

constexpr std::wstring_view kGlobalInfo = L"GLOBALINFO";
constexpr std::wstring_view kMasterBitmapKey = L"MASTERBITMAP";
constexpr int kLeastPatternPixels = 90000;
constexpr int kThirds = 3;
constexpr int16_t kOwnBitmapDrawMode = 4;

// A number read from a fixed place of an image value: `first` counts from 1.
int16_t FieldAt(std::wstring_view value, size_t first, size_t length) {
  const size_t start = std::min(first - 1, value.size());
  return static_cast<int16_t>(StrToInt(value.substr(start, length)));
}

// A third of one frame, or 0 for a count that the skin left at 0 or below.
int16_t Third(int length, int count) {
  return static_cast<int16_t>(count > 0 ? length / (count * kThirds) : 0);
}

void CompleteBorders(TsMaskData& image) {
  if (image.WL + image.WT + image.WR + image.WB != 0) return;
  if (image.BorderWidth != 0) {
    image.WL = image.WT = image.WR = image.WB = image.BorderWidth;
    return;
  }
  image.WL = image.WR = Third(image.MR.Width(), image.ImageCount);
  image.WT = image.WB = Third(image.MR.Height(), image.MaskType + 1);
}

// "~", "@" and "^": a rectangle of the master bitmap at fixed places.
TsMaskData FixedFormImage(std::wstring_view value) {
  TsMaskData image;
  image.MR = {FieldAt(value, 2, 4), FieldAt(value, 7, 4), FieldAt(value, 12, 4),
              FieldAt(value, 17, 4)};
  switch (value.front()) {
    case L'~':
      image.ImgType = itisaTexture;
      image.DrawMode = FieldAt(value, 22, 2);
      image.MaskType = value.size() >= 25 ? FieldAt(value, 25, 1) : 0;
      image.ImageCount = 1;
      break;
    case L'@':
      image.ImgType = itisaGlyph;
      image.ImageCount = FieldAt(value, 22, 1);
      image.MaskType = FieldAt(value, 24, 1);
      break;
    default:
      image.ImgType = itisaBorder;
      image.WL = FieldAt(value, 22, 4);
      image.WT = FieldAt(value, 27, 4);
      image.WR = FieldAt(value, 32, 4);
      image.WB = FieldAt(value, 37, 4);
      image.ImageCount = FieldAt(value, 42, 1);
      image.MaskType = FieldAt(value, 44, 1);
      image.DrawMode = FieldAt(value, 46, 1);
      image.BorderWidth = FieldAt(value, 48, 1);
      CompleteBorders(image);
      break;
  }
  return image;
}

// "#(left,top,right,bottom)(count,mask[,border[,mode]])".
TsMaskData HashFormImage(std::wstring_view value) {
  static const TacDelimiters kGroups(L" ()");
  static const TacDelimiters kNumbers(L" ,");
  const std::wstring rect = ExtractWord(2, value, kGroups);
  const std::wstring counts = ExtractWord(3, value, kGroups);
  const auto number = [](const std::wstring& group, int index) {
    return StrToInt(ExtractWord(index, group, kNumbers));
  };
  TsMaskData image;
  image.ImgType = itisaBorder;
  image.MR = {number(rect, 1), number(rect, 2), number(rect, 3), number(rect, 4)};
  const int given = WordCount(counts, kNumbers);
  image.ImageCount = static_cast<int16_t>(MaxOf(number(counts, 1), 1));
  image.MaskType = static_cast<int16_t>(MaxOf(number(counts, 2), 0));
  image.BorderWidth = static_cast<int16_t>(given >= 3 ? MaxOf(number(counts, 3), 0) : 0);
  image.DrawMode = static_cast<int16_t>(given >= 4 ? number(counts, 4) : 1);
  CompleteBorders(image);
  return image;
}

bool IsHashForm(std::wstring_view value) {
  return value != L"#" && value.find(L'#') != std::wstring_view::npos;
}

bool NamesJpeg(std::wstring_view upperValue) {
  return upperValue.find(L".JPG") != std::wstring_view::npos ||
         upperValue.find(L".JPEG") != std::wstring_view::npos;
}

void PrepareMasterBitmap(TBitmap& bitmap) {
  bitmap.SetPixelFormat(pf24bit);
  bitmap.SetTransparent(true);
  bitmap.SetTransparentColor(KeyColor);
}

// A picture of a packed skin, found by the name as given, or a file of the skin's folder. A
// missing or unreadable picture is null.
template <class Picture>
Owned<Picture> LoadPicture(const TacSkinConvertor* reader, const std::wstring& skinPath,
                           const std::wstring& name) {
  try {
    Owned<Picture> picture = New<Picture>();
    if (reader) {
      TMemoryStream* data = reader->FindFile(name);
      if (!data) return nullptr;
      data->SetPosition(0);
      picture->LoadFromStream(*data);
    } else {
      const std::wstring file = name.find(L':') == std::wstring::npos ? skinPath + name : name;
      if (name.empty() || !FileExists(file)) return nullptr;
      picture->LoadFromFile(file);
    }
    if (picture->GetWidth() <= 0) return nullptr;
    return picture;
  } catch (const Exception&) {
    return nullptr;  // A damaged picture is left out, like a missing one.
  }
}

std::unique_ptr<TMemIniFile> OptionsFrom(TMemoryStream& stream) {
  stream.SetPosition(0);
  const Owned<TStringList> lines = New<TStringList>();
  lines->LoadFromStream(stream);
  auto options = std::make_unique<TMemIniFile>();
  options->SetText(lines->GetText());
  return options;
}

}  // namespace

void TsSkinManager::LoadChosenSkin() {
  const std::wstring packed = PackedSkinFile();
  FPackedSkin = !packed.empty();
  if (FPackedSkin) {
    LoadPackedSkin();
  } else {
    LoadSkin();
  }
  if (!FActive) return RemoveSkinTables();
  UpdateStdIndexes();
}

// Under the skin directory as written or made absolute; empty when neither has it.
std::wstring TsSkinManager::PackedSkinFile() const {
  const std::wstring name = FSkinName + L"." + std::wstring(kPackedExtension);
  for (const std::wstring& folder :
       {NormalDir(FSkinDirectory), NormalDir(GetFullSkinDirectory())}) {
    if (!FSkinName.empty() && FileExists(folder + name)) return folder + name;
  }
  return {};
}

void TsSkinManager::LoadSkin() {
  if (!FActive) return;
  LoadState state;
  const std::wstring folder = GetFullSkinDirectory() + L"\\" + FSkinName + L"\\";
  if (!FSkinName.empty() && FileExists(folder + std::wstring(kOptionsFileName))) {
    FPackedSkin = false;
    state.Options = std::make_unique<TMemIniFile>();
    state.Options->LoadFromFile(folder + std::wstring(kOptionsFileName));
    FSkinData.SkinPath = folder;
    return RunPasses(state);
  }

  FSkinData.SkinPath.clear();
  int index = FInternalSkins->IndexOf(FSkinName);
  if (index < 0 && FInternalSkins->GetCount() > 0) {
    index = 0;
    FSkinName = FInternalSkins->GetItem(0)->Name;
  }
  if (index < 0) {
    FActive = false;
    return;
  }
  state.Stored = FInternalSkins->GetItem(index);
  FPackedSkin = !state.Stored->GetPackedData().GetBytes().empty();
  if (FPackedSkin) {
    // The stored stream is only lent to the reader.
    TViewStream data(state.Stored->GetPackedData().GetBytes());
    state.Reader = std::make_unique<TacSkinConvertor>();
    state.Reader->Unpack(data);
    if (!state.Reader->Options) {
      FActive = false;
      return;
    }
    state.Options = OptionsFrom(*state.Reader->Options);
  }
  RunPasses(state);
}

void TsSkinManager::LoadPackedSkin() {
  if (!FActive) return;
  LoadState state;
  LoadPackedFile(PackedSkinFile(), state.Reader);
  if (!state.Reader || !state.Reader->Options) {
    FActive = false;  // Not a packed skin, or one without options: no skin at all.
    return;
  }
  state.Options = OptionsFrom(*state.Reader->Options);
  FSkinData.SkinPath = GetFullSkinDirectory() + L"\\";
  RunPasses(state);
}

void TsSkinManager::RunPasses(LoadState& state) {
  LoadImages(state);
  LoadPatterns(state);
  LoadSections(state);
}

void TsSkinManager::RemoveSkinTables() {
  ClearImages();
  ClearPatterns();
  FSections.clear();
  FSkinData.Active = false;
  UpdateStdIndexes();
}

void TsSkinManager::ClearImages() {
  FImages.clear();
  FMasterBitmap.reset();
}

void TsSkinManager::ClearPatterns() { FPatterns.clear(); }

void TsSkinManager::LoadImages(LoadState& state) {
  ClearImages();
  const std::wstring& path = FSkinData.SkinPath;
  const TacSkinConvertor* reader = state.Reader.get();
  if (!state.Options) {
    if (state.Stored) LoadStoredImages(*state.Stored);
    return AddCommonImages();
  }

  const TMemIniFile& options = *state.Options;
  const std::wstring masterName = options.ReadString(kGlobalInfo, kMasterBitmapKey);
  FMasterBitmap = LoadPicture<TBitmap>(reader, path, masterName);
  if (!FMasterBitmap) FMasterBitmap = New<TBitmap>();
  PrepareMasterBitmap(*FMasterBitmap);

  for (const std::wstring& section : options.ReadSections()) {
    for (const std::wstring& key : options.ReadSection(section)) {
      if (SameText(section, kGlobalInfo) && SameText(key, kMasterBitmapKey)) continue;
      const std::wstring value = options.ReadString(section, key);
      if (value.empty()) continue;
      TsMaskData image;
      const std::wstring upper = UpperCase(value);
      if (value.front() == L'~' || value.front() == L'@' || value.front() == L'^') {
        image = FixedFormImage(value);
        image.SectionName = section;
        image.PropertyName = key;
      } else if (value.front() == L'!') {
        if (!LoadOwnBitmapImage(reader, value, image)) continue;
        image.SectionName = section;
        image.PropertyName = key;
      } else if (IsHashForm(value)) {
        image = HashFormImage(value);
        image.SectionName = UpperCase(section);
        image.PropertyName = UpperCase(key);
      } else if (upper.find(L".BMP") != std::wstring::npos) {
        image.Bitmap = LoadPicture<TBitmap>(reader, path, upper);
        if (!image.Bitmap) continue;
        image.Bitmap->SetPixelFormat(pf24bit);
        image.SectionName = UpperCase(section);
        image.PropertyName = UpperCase(key);
        image.ImageCount = 3;
        image.MaskType = 1;
        image.MR = image.Bitmap->GetBounds();
        CompleteBorders(image);
      } else {
        continue;
      }
      image.Manager = this;
      FImages.push_back(std::move(image));
    }
  }
  AddCommonImages();
}

// "!file!count!mask!kind[!left!top!right!bottom]".
bool TsSkinManager::LoadOwnBitmapImage(const TacSkinConvertor* reader, std::wstring_view value,
                                       TsMaskData& image) const {
  static const TacDelimiters kBang(L"!");
  const std::wstring file = ExtractWord(1, value, kBang);
  if (file.find(L".BMP") == std::wstring::npos) return false;
  const auto number = [&](int index) {
    return static_cast<int16_t>(StrToInt(ExtractWord(index, value, kBang)));
  };
  const int16_t count = number(2);
  const int16_t mask = number(3);
  const int16_t kind = number(4);
  image.Bitmap = LoadPicture<TBitmap>(reader, FSkinData.SkinPath, file);
  if (!image.Bitmap) return false;
  image.ImgType = kind == 1 ? itisaTexture : kind == 2 ? itisaGlyph : itisaBorder;
  image.ImageCount = count;
  image.MaskType = mask;
  image.DrawMode = kOwnBitmapDrawMode;
  image.MR = image.Bitmap->GetBounds();
  if (image.ImgType != itisaTexture) image.Bitmap->SetPixelFormat(pf24bit);
  if (WordCount(value, kBang) > 4) {
    image.WL = number(5);
    image.WT = number(6);
    image.WR = number(7);
    image.WB = number(8);
  } else {
    image.WL = image.WR = Third(image.MR.Width(), count);
    image.WT = image.WB = Third(image.MR.Height(), mask + 1);
  }
  return true;
}

void TsSkinManager::LoadStoredImages(const TsStoredSkin& stored) {
  FMasterBitmap = New<TBitmap>();
  FMasterBitmap->Assign(&stored.GetMasterBitmap());
  PrepareMasterBitmap(*FMasterBitmap);
  for (int i = 0; i < stored.GetImages().GetCount(); ++i) {
    const TsSkinImage& item = *stored.GetImages().GetItem(i);
    TsMaskData image;
    if (!item.Name.empty()) {
      image.Bitmap = New<TBitmap>();
      image.Bitmap->Assign(&item.GetImage());
      image.Bitmap->SetPixelFormat(pf24bit);
      image.MR = image.Bitmap->GetBounds();
    } else {
      image.MR = {item.Left, item.Top, item.Right, item.Bottom};
    }
    image.SectionName = UpperCase(item.SectionName);
    image.PropertyName = UpperCase(item.PropertyName);
    image.ImageCount = static_cast<int16_t>(item.ImageCount);
    image.MaskType = static_cast<int16_t>(item.MaskType);
    image.BorderWidth = static_cast<int16_t>(item.BorderWidth);
    image.ImgType = item.ImgType;
    image.WL = static_cast<int16_t>(item.WL);
    image.WT = static_cast<int16_t>(item.WT);
    image.WR = static_cast<int16_t>(item.WR);
    image.WB = static_cast<int16_t>(item.WB);
    image.DrawMode = static_cast<int16_t>(item.StretchMode);
    if (image.ImageCount == 0) {
      image.ImageCount = 3;
      image.MaskType = 1;
    }
    CompleteBorders(image);
    image.Manager = this;
    FImages.push_back(std::move(image));
  }
}

void TsSkinManager::AddCommonImages() {
  if (FCommonSections->GetCount() == 0) return;
  TMemIniFile common;
  common.SetText(FCommonSections->GetText());
  for (const std::wstring& section : common.ReadSections()) {
    if (SameText(section, kGlobalInfo)) continue;
    for (const std::wstring& key : common.ReadSection(section)) {
      const std::wstring value = common.ReadString(section, key, L"-");
      TsMaskData image;
      if (FMasterBitmap && IsHashForm(value)) {
        image = HashFormImage(value);
      } else if (const std::wstring upper = UpperCase(value); upper.find(L".BMP") != upper.npos) {
        image.Bitmap = LoadPicture<TBitmap>(nullptr, FSkinData.SkinPath, upper);
        if (!image.Bitmap) continue;
        image.Bitmap->SetPixelFormat(pf24bit);
      } else {
        continue;
      }
      image.SectionName = UpperCase(section);
      image.PropertyName = UpperCase(key);
      image.Manager = this;
      FImages.push_back(std::move(image));
    }
  }
}

void TsSkinManager::LoadPatterns(LoadState& state) {
  ClearPatterns();
  if (!state.Options) {
    if (state.Stored) LoadStoredPatterns(*state.Stored);
    return AddCommonPatterns();
  }
  const TMemIniFile& options = *state.Options;
  for (const std::wstring& section : options.ReadSections()) {
    for (const std::wstring& key : options.ReadSection(section)) {
      const std::wstring value = UpperCase(options.ReadString(section, key, L"-"));
      if (!NamesJpeg(value)) continue;
      Owned<TJPEGImage> picture =
          LoadPicture<TJPEGImage>(state.Reader.get(), FSkinData.SkinPath, value);
      if (!picture) continue;
      if (int64_t{picture->GetWidth()} * picture->GetHeight() >= kLeastPatternPixels) {
        FPatterns.push_back({std::move(picture), UpperCase(section), UpperCase(key)});
        continue;
      }
      // Small textures are decoded once, here, rather than at each painting.
      TsMaskData image;
      image.Bitmap = New<TBitmap>(picture->GetWidth(), picture->GetHeight(), pf24bit);
      image.Bitmap->GetCanvas().Draw(0, 0, picture.get());
      image.SectionName = UpperCase(section);
      image.PropertyName = UpperCase(key);
      image.ImgType = itisaTexture;
      image.ImageCount = 1;
      image.Manager = this;
      FImages.push_back(std::move(image));
    }
  }
  AddCommonPatterns();
}

void TsSkinManager::LoadStoredPatterns(const TsStoredSkin& stored) {
  const TsSkinPatterns& items = stored.GetPatterns();
  for (int i = 0; i < items.GetCount(); ++i) {
    const TsSkinPattern& item = *items.GetItem(i);
    const TJPEGImage* source = &item.GetImage();
    for (int j = 0; j < items.GetCount() && source->IsEmpty(); ++j) {
      const TsSkinPattern& other = *items.GetItem(j);
      if (j != i && other.Name == item.Name && !other.GetImage().IsEmpty()) {
        source = &other.GetImage();
      }
    }
    Owned<TJPEGImage> picture = New<TJPEGImage>();
    picture->Assign(source);
    FPatterns.push_back(
        {std::move(picture), UpperCase(item.SectionName), UpperCase(item.PropertyName)});
  }
}

void TsSkinManager::AddCommonPatterns() {
  if (FCommonSections->GetCount() == 0) return;
  TMemIniFile common;
  common.SetText(FCommonSections->GetText());
  for (const std::wstring& section : common.ReadSections()) {
    for (const std::wstring& key : common.ReadSection(section)) {
      const std::wstring value = UpperCase(common.ReadString(section, key, L"-"));
      if (!NamesJpeg(value)) continue;
      if (Owned<TJPEGImage> picture = LoadPicture<TJPEGImage>(nullptr, FSkinData.SkinPath, value)) {
        FPatterns.push_back({std::move(picture), UpperCase(section), UpperCase(key)});
      }
    }
  }
}

}  // namespace trovana::skin
