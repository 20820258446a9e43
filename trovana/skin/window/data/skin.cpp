#include "trovana/skin/window/data/skin.h"

#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/skin/window/archive/quick_ini.h"
#include "trovana/skin/window/archive/skin_reader.h"
#include "trovana/skin/window/data/caption_actions.h"
#include "trovana/skin/window/data/skin_composition.h"

namespace trovana::winskin {
namespace {

// No number of a description is larger, so that sums of them cannot overflow.
constexpr int kLargestNumber = 10'000;
constexpr int kFramesFromDescription = 0;

constexpr struct {
  const wchar_t* Section;
  TDataSkinObject Skin::*Object;
  int Frames;
} kMenuAndScrollImageObjects[] = {
    {L"MenuItem", &Skin::MenuItem, 5},     {L"MenuBackground", &Skin::MenuBackground, 1},
    {L"Scrollbar", &Skin::Scrollbar, 23},  {L"HorzScroll", &Skin::HorzScroll, 4},
    {L"VertScroll", &Skin::VertScroll, 4},
};

constexpr struct {
  const wchar_t* Section;
  TDataSkinObject Skin::*Object;
} kTrackbarThumbs[] = {
    {L"Trackbar.ThumbHorz", &Skin::ThumbHorz}, {L"Trackbar.ThumbVert", &Skin::ThumbVert},
    {L"Trackbar.ThumbLeft", &Skin::ThumbLeft}, {L"Trackbar.ThumbRight", &Skin::ThumbRight},
    {L"Trackbar.ThumbUp", &Skin::ThumbUp},     {L"Trackbar.ThumbDown", &Skin::ThumbDown},
};

// The window frame, from keys of the Personality section.
constexpr struct {
  TDataSkinBorder Skin::*Object;
  const wchar_t* Picture;
  // The unscaled ends: the top and bottom of the side borders, the left and right ones of the
  // others.
  const wchar_t* FirstEnd;
  const wchar_t* LastEnd;
  const wchar_t* Frame;
  const wchar_t* Trans;
  const wchar_t* Stretch;
  bool Horizontal;
} kWindowBorders[] = {
    {&Skin::Left, L"Left", L"LeftTopHeight", L"LeftBotHeight", L"LeftFrame", L"LeftTrans",
     L"LeftStretch", false},
    {&Skin::Right, L"Right", L"RightTopHeight", L"RightBotHeight", L"RightFrame", L"RightTrans",
     L"RightStretch", false},
    {&Skin::Top, L"Top", L"TopTopHeight", L"TopBotHeight", L"TopFrame", L"TopTrans", L"TopStretch",
     true},
    {&Skin::Bottom, L"Bottom", L"BottomTopHeight", L"BottomBotHeight", L"BottomFrame",
     L"BottomTrans", L"BottomStretch", true},
};

constexpr int kButtonFrames = 5;
constexpr int kHeaderFrames = 5;
constexpr int kScrollThumbFrames = 3;
constexpr int kTrackbarThumbFrames = 5;
constexpr int kUpDownFrames = 8;
constexpr int kFramesByActivity = 2;
constexpr int kWidestPaneMargin = 4;
constexpr int kTrackMargin = 3;
constexpr int kDefaultFontHeight = 14;

// Reads the keys of one section.
class Section {
 public:
  Section(const TSkinReader& archive, const TQuickIni& ini, std::wstring name)
      : FArchive(archive), FIni(ini), FName(std::move(name)) {}

  int Number(const std::wstring& key, int fallback = 0) const {
    return std::clamp(FIni.ReadInteger(FName, key, fallback), -kLargestNumber, kLargestNumber);
  }
  int Count(const std::wstring& key, int fallback) const {
    const int count = Number(key);
    return std::max(count != 0 ? count : fallback, 1);
  }
  TColor Colour(const RGBKeys& keys) const { return ReadRGB(FIni, FName, keys).value_or(clNone); }

  void LoadBitmap(TBitmap& bitmap, const std::wstring& key) const {
    const std::wstring reference = FIni.ReadString(FName, key);
    if (!reference.ends_with(L".bmp")) return;
    TMemoryStream stream;
    FArchive.GetFile(reference.substr(reference.find_last_of(L"\\:") + 1), stream);
    try {
      bitmap.LoadFromStream(stream);
      bitmap.SetPixelFormat(pf24bit);
    } catch (const Exception&) {
      bitmap.Assign(nullptr);  // The skin does without it.
    }
  }

  // False when the section names no picture.
  bool LoadPicture(TDataSkinObject& object, const std::wstring& key) const {
    object.Described = !FIni.ReadString(FName, key).empty();
    LoadBitmap(*object.Bitmap, key);
    return object.Described;
  }

  // A Tile above 1 reads as stretched.
  void LoadLayout(TDataSkinObject& object) const {
    object.Style = Number(L"Style");
    object.LeftWidth = Number(L"LeftWidth");
    object.TopHeight = Number(L"TopHeight");
    object.RightWidth = Number(L"RightWidth");
    object.BottomHeight = Number(L"BottomHeight");
    object.Trans = Number(L"Trans") == 1;
    object.Tile = Number(L"Tile") == 1;
  }

  void LoadColours(TDataSkinObject& object) const {
    object.NormalColour = Number(L"NormalColour", -1);
    object.MouseOverColour = Number(L"MouseOverColour", -1);
    object.PressedColour = Number(L"PressedColour", -1);
    object.NormalColour2 = ReadColor(FIni, FName, L"NormalColour2");
    object.MouseOverColour2 = ReadColor(FIni, FName, L"MouseOverColour2");
    object.PressedColour2 = ReadColor(FIni, FName, L"PressedColour2");
  }

  bool LoadImageObject(TDataSkinObject& object, int frames) const {
    if (!LoadPicture(object, L"Image")) return false;
    LoadLayout(object);
    LoadColours(object);
    object.Frame = frames != kFramesFromDescription ? frames : Count(L"Frame", 1);
    return true;
  }

  // An image object of a fixed frame count with a second picture.
  void LoadBorderImageObject(TDataSkinBorder& object, int frames,
                             const std::wstring& secondPicture) const {
    if (LoadImageObject(object, frames) && !secondPicture.empty())
      LoadBitmap(*object.Bitmap2, secondPicture);
  }

  // A picture under Bitmap, without colours; here a Tile above 1 reads as tiled.
  bool LoadBitmapObject(TDataSkinObject& object) const {
    if (!LoadPicture(object, L"Bitmap")) return false;
    LoadLayout(object);
    object.Tile = Number(L"Tile") >= 1;
    return true;
  }

  void LoadBoxLabelObject(TDataSkinBoxLabel& object) const {
    if (!LoadImageObject(object, 1)) return;
    object.BackgroundAlignment = Number(L"BackgroundAlignment");
    object.BackgroundLeftShift = Number(L"BackgroundLeftShift");
    object.BackgroundRightShift = Number(L"BackgroundRightShift");
  }

 private:
  const TSkinReader& FArchive;
  const TQuickIni& FIni;
  std::wstring FName;
};

class SkinLoader {
 public:
  SkinLoader(const TSkinReader& archive, const TQuickIni& ini) : FArchive(archive), FIni(ini) {}

  Skin Load() && {
    const auto sections = New<TStringList>();
    FIni.ReadSections(sections.get());
    FSections = sections->GetLines();
    FSkin.SkinName = FIni.ReadString(L"TitlebarSkin", L"SkinName");
    LoadWindowBorders();
    FSkin.Colors.LoadColors(FIni, FSections);
    LoadCaptionButtons();
    LoadMDIButtons();
    LoadButtons();
    LoadTitle();
    LoadSectionObjects();
    LoadMoreImageObjects();
    MakeComboPictures(FSkin);
    MakeComboArrow(FSkin);
    // The gradient's lower colour follows the caption's, so that is taken first.
    FSkin.Colors.SetCaptionColor(GetCaptionColor(FSkin));
    MakeToolbarGradient(FSkin);
    return std::move(FSkin);
  }

 private:
  Section In(std::wstring name) const { return {FArchive, FIni, std::move(name)}; }

  void LoadWindowBorders() {
    const Section keys = In(L"Personality");
    for (const auto& row : kWindowBorders) {
      TDataSkinBorder& border = FSkin.*row.Object;
      keys.LoadPicture(border, row.Picture);
      const int first = std::max(keys.Number(row.FirstEnd), 0);
      const int last = std::max(keys.Number(row.LastEnd), 0);
      if (row.Horizontal) {
        border.LeftWidth = first;
        border.RightWidth = last;
      } else {
        border.TopHeight = first;
        border.BottomHeight = last;
      }
      border.Frame = keys.Count(row.Frame, 1);
      border.Trans = keys.Number(row.Trans, 1) == 1;
      border.Tile = keys.Number(row.Stretch, 1) < 1;
    }
  }

  void LoadTitle() {
    const Section keys = In(L"Personality");
    TDataSkinTitle& title = FSkin.Title;
    keys.LoadPicture(title, L"TextBack");
    title.Frame = kFramesByActivity;
    title.LeftWidth = keys.Number(L"TextShift");
    title.TopHeight = keys.Number(L"TextShiftVert");
    title.RightWidth = keys.Number(L"TextRightClip");
    title.TextAlignment = keys.Number(L"TextAlignment");
    title.Textbackground = keys.Number(L"Textbackground");
    title.TXTBackleft = keys.Number(L"TXTBackleft");
    title.TXTBackRight = keys.Number(L"TXTBackRight");
    title.FontHeight = In(L"Fonts").Number(L"FontHeight", kDefaultFontHeight);
    title.ActiveText = keys.Colour({L"ActiveTextR", L"ActiveTextG", L"ActiveTextB"});
    title.InActiveText = keys.Colour({L"InActiveTextR", L"InActiveTextG", L"InActiveTextB"});
  }

  void LoadMenuBar() {
    const Section keys = In(L"Personality");
    TDataSkinObject& bar = FSkin.MenuBar;
    keys.LoadPicture(bar, L"menuBar");
    bar.Frame = kFramesByActivity;
    bar.Tile = keys.Number(L"TileMenu", 1) < 1;
    bar.LeftWidth = keys.Number(L"TileLeftMenu", 1);
    bar.RightWidth = keys.Number(L"TileRightMenu", 1);
  }

  bool IsCaptionButton(const std::wstring& section) const {
    constexpr std::wstring_view kOthers[] = {L"BUTTONS", L"BUTTON.RADIO", L"BUTTON.CHECKBOX",
                                             L"BUTTON"};
    const std::wstring name = UpperCase(section);
    if (!name.starts_with(L"BUTTON") || HasItem(kOthers, name)) return false;
    return In(section).Number(L"Action") != kActionNone ||
           In(section).Number(L"Visibility", -1) == 0;
  }

  static TDataSkinSysButton LoadCaptionButton(const Section& keys) {
    TDataSkinSysButton button;
    button.Action = keys.Number(L"Action");
    button.Align = keys.Number(L"Align");
    button.Xcoord = keys.Number(L"Xcoord");
    button.Ycoord = keys.Number(L"Ycoord");
    button.Visibility = keys.Number(L"Visibility");
    button.Visibility1 = keys.Number(L"Visibility1", button.Action == kActionNone ? -1 : 0);
    button.CombineOp = keys.Number(L"CombineOp", -1);
    keys.LoadPicture(button, L"ButtonImage");

    // Without a count, a picture not much longer than three squares has no inactive frames.
    constexpr double kLongestOfThree = 3.8;
    constexpr int kStates = 3;
    const TSize size = button.Bitmap->GetBounds().Size();
    const bool hasThree =
        button.Action >= 0 && button.HasPicture() && size.cx <= kLongestOfThree * size.cy;
    button.Frame = keys.Count(L"frame", hasThree ? kStates : 2 * kStates);
    if (keys.Number(L"frame") == 0 && ShowsWindowIcon(button.Action))
      button.Bitmap->Assign(nullptr);
    return button;
  }

  void LoadCaptionButtons() {
    constexpr int kOnlyWhenRestored = 2;
    std::optional<TPoint> sharedPlace;
    for (const std::wstring& section : FSections) {
      if (!IsCaptionButton(section)) continue;
      TDataSkinSysButton& button = FSkin.SysButtons.emplace_back(LoadCaptionButton(In(section)));
      if (button.Action == kActionMaximize && button.Visibility == kOnlyWhenRestored) {
        sharedPlace = {button.Xcoord, button.Ycoord};
      } else if (button.Action == kActionHelp && sharedPlace) {
        button.Xcoord = sharedPlace->X;
        button.Ycoord = sharedPlace->Y;
      }
    }
  }

  void LoadMDIButtons() {
    constexpr int kActions[] = {kActionMDIMinimize, kActionMDIRestore, kActionMDIClose};
    constexpr int kFrames = 4;
    constexpr int kGap = 4;
    const auto strip = New<TBitmap>();
    In(L"MDICONTROLS").LoadBitmap(*strip, L"Image");
    const int width = strip->GetWidth() / (kFrames * CountOf(kActions));
    for (int index = 0; index < CountOf(kActions); ++index) {
      TDataSkinSysButton& button = FSkin.SysButtons.emplace_back();
      button.Action = kActions[index];
      button.Align = button.Visibility = button.Visibility1 = kInMenuBar;
      button.Frame = kFrames;
      if (width == 0) continue;
      button.Xcoord = (width + kGap) * (CountOf(kActions) - index);
      button.Bitmap = New<TBitmap>(kFrames * width, strip->GetHeight(), pf24bit);
      button.Bitmap->GetCanvas().Draw(-kFrames * width * index, 0, strip.get());
    }
  }

  // Loads a strip of glyphs and returns its frame count: without one, the strip is cut into
  // squares of the size its height suggests.
  static int LoadGlyphs(TBitmap& glyphs, const Section& keys, const wchar_t* pictureKey,
                        const wchar_t* frameKey) {
    constexpr int kSmall = 13;
    constexpr int kLarge = 16;
    constexpr int kLeastFrames = 4;
    keys.LoadBitmap(glyphs, pictureKey);
    const int size = glyphs.GetHeight() < kLarge ? kSmall : kLarge;
    return keys.Count(frameKey, std::max(glyphs.GetWidth() / size, kLeastFrames));
  }

  void LoadButtons() {
    const Section keys = In(L"Buttons");
    TDataSkinButton& buttons = FSkin.Buttons;
    keys.LoadPicture(buttons, L"Bitmap");
    keys.LoadLayout(buttons);
    keys.LoadColours(buttons);
    buttons.Frame = kButtonFrames;
    buttons.CheckButtonFrame =
        LoadGlyphs(*buttons.CheckBitmap, keys, L"CheckButton", L"CheckButtonFrame");
    buttons.RadioButtonFrame =
        LoadGlyphs(*buttons.RadioBitmap, keys, L"RadioButton", L"RadioButtonFrame");
  }

  void LoadSectionObjects() {
    if (In(L"Progress").LoadBitmapObject(FSkin.Progress))
      FSkin.Progress.Frame = FSkin.Progress.Style != 0 ? 1 : 2;
    In(L"Progress.Chunk").LoadImageObject(FSkin.ProgressChunk, kFramesFromDescription);
    LoadMenuBar();
    In(L"GroupBoxEdge").LoadImageObject(FSkin.GroupBoxEdge, 2);
    In(L"GroupBox").LoadBoxLabelObject(FSkin.GroupBox);
    In(L"Tabs").LoadBorderImageObject(FSkin.Tabs, 5, L"Border");
    In(L"StatusBarEdges").LoadImageObject(FSkin.StatusBarEdges, 3);
    In(L"Tab.Pane").LoadImageObject(FSkin.TabPane, 1);
    TDataSkinObject& pane = FSkin.TabPane;
    for (int* margin : {&pane.LeftWidth, &pane.TopHeight, &pane.RightWidth, &pane.BottomHeight}) {
      *margin = std::min(*margin, kWidestPaneMargin);
    }
    In(L"ToolBars").LoadImageObject(FSkin.ToolBars, 5);
    In(L"ComboButton").LoadBorderImageObject(FSkin.ComboButton, 4, L"****");
    In(L"SunkEdge").LoadImageObject(FSkin.SunkEdge, 4);
    if (FSkin.ComboButton.HasPicture()) {
      FSkin.ComboButton.Bitmap2->Assign(FSkin.ComboButton.Bitmap.get());
      MirrorBitmap(*FSkin.ComboButton.Bitmap2);
    }
  }

  void LoadTrack(TDataSkinObject& track, const wchar_t* name) const {
    if (In(name).LoadImageObject(track, kFramesFromDescription)) return;
    track.Described = true;
    track.Bitmap->LoadFromResourceName(::GetModuleHandleW(nullptr), name);
    track.LeftWidth = track.TopHeight = track.RightWidth = track.BottomHeight = kTrackMargin;
  }

  void LoadMoreImageObjects() {
    In(L"ExtraImages").LoadImageObject(FSkin.ExtraImages, 5);
    const Section header = In(L"Headerbar");
    header.LoadImageObject(FSkin.Headerbar, header.Count(L"Frame", kHeaderFrames));
    for (const auto& row : kMenuAndScrollImageObjects)
      In(row.Section).LoadImageObject(FSkin.*row.Object, row.Frames);
    for (const auto& [name, thumb] : {std::pair(L"HorzScrollThumb", &FSkin.HorzScrollThumb),
                                      std::pair(L"VertScrollThumb", &FSkin.VertScrollThumb)}) {
      In(name).LoadImageObject(*thumb, In(name).Count(L"FrameCount", kScrollThumbFrames));
    }
    for (const auto& row : kTrackbarThumbs)
      In(row.Section).LoadImageObject(FSkin.*row.Object, kTrackbarThumbFrames);
    In(L"UpDown.Horz").LoadBorderImageObject(FSkin.UpDownHorz, kUpDownFrames, L"GlyphImage");
    In(L"UpDown.Vert").LoadBorderImageObject(FSkin.UpDownVert, kUpDownFrames, L"GlyphImage");
    LoadTrack(FSkin.Track, L"TRACK");
    LoadTrack(FSkin.TrackVert, L"TRACKVERT");
  }

  const TSkinReader& FArchive;
  const TQuickIni& FIni;
  std::vector<std::wstring> FSections;
  Skin FSkin;
};

}  // namespace

Skin Skin::Load(const TSkinReader& archive, const TQuickIni& ini) {
  return SkinLoader(archive, ini).Load();
}

}  // namespace trovana::winskin
