#include "trovana/skin/manager/state/common_data.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/layout/scrolling_win_control.h"
#include "trovana/platform/controls/win_control.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/standard/containers/page_control.h"
#include "trovana/platform/standard/containers/panel.h"
#include "trovana/platform/standard/text/edit.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/controls/control_utilities.h"
#include "trovana/skin/manager/painting/section_painting.h"
#include "trovana/skin/manager/pixels/bitmaps.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin {
namespace {

constexpr std::wstring_view kUnknownSection = L"UNKNOWN";
constexpr int kWideBorders = 24;  // Borders wider than this in all need a picture of their own.
constexpr int kFontFromParentAbove = 50;
constexpr int kOpaque = 0;
constexpr int kInvisible = 100;
constexpr TColor clButtonFace = SystemColor(COLOR_BTNFACE);
constexpr TColor clWindowColor = SystemColor(COLOR_WINDOW);
constexpr TColor clWindowTextColor = SystemColor(COLOR_WINDOWTEXT);

struct TKindSection {
  std::initializer_list<int> Kinds;
  std::wstring_view Section;
};

const TKindSection kKindSections[] = {
    {{2, 3, 4, 5, 6, 7, 8, 10, 41, 76, 78, 83, 84, 96, 97, 131, 140, 227}, L"EDIT"},
    {{11, 12, 13, 14, 15, 16, 17, 18, 81, 82}, L"COMBOBOX"},
    {{19}, L"BAR"},
    {{20}, L"BARTITLE"},
    {{32, 152}, L"CHECKBOX"},
    {{33}, L"RADIOBUTTON"},
    {{51, 59, 68, 73}, L"PANEL"},
    {{52, 58}, L"PANEL_LOW"},
    {{53, 54, 60}, L"TOOLBAR"},
    {{56}, L"DRAGBAR"},
    {{57}, L"TABSHEET"},
    {{74, 226}, L"GROUPBOX"},
    {{75}, L"SPLITTER"},
    {{92, 95}, L"SPEEDBUTTON"},
    {{93, 94}, L"BUTTON"},
    {{98}, L"TOOLBUTTON"},
    {{141, 143}, L"PAGECONTROL"},
    {{151}, L"STATUSBAR"},
    {{161}, L"GAUGE"},
    {{165}, L"TRACKBAR"},
};

bool IsEditControl(const TControl* control) { return Is<TCustomEdit>(control); }

TWinControl* Windowed(TControl* control) { return dynamic_cast<TWinControl*>(control); }

// The colour mixed by weights out of 100, rounded half to even; the high byte is the section's.
TColor MixByPercent(TColor color, TColor parent, int transparency) {
  const auto mix = [&](uint8_t own, uint8_t behind) {
    const double value = own * (100.0 - transparency) / 100 + behind * double(transparency) / 100;
    return static_cast<uint32_t>(std::clamp(std::nearbyint(value), 0.0, 255.0));
  };
  return ToColor((BitsOf(color) & 0xFF000000) | mix(RedOf(color), RedOf(parent)) |
                 mix(GreenOf(color), GreenOf(parent)) << 8 |
                 mix(BlueOf(color), BlueOf(parent)) << 16);
}

// The same by weights out of 256; the high byte is the parent's.
TColor MixBy256(TColor color, TColor parent, int transparency) {
  const auto mix = [&](uint8_t own, uint8_t behind) {
    return static_cast<uint32_t>(
        std::clamp((own * (256 - transparency) + behind * transparency) >> 8, 0, 255));
  };
  return ToColor((BitsOf(parent) & 0xFF000000) | mix(RedOf(color), RedOf(parent)) |
                 mix(GreenOf(color), GreenOf(parent)) << 8 |
                 mix(BlueOf(color), BlueOf(parent)) << 16);
}

}  // namespace

TROVANA_DEFINE_CLASS(TsCommonData)

namespace {

std::vector<IacFormProvider*>& LiveFormProviders() {
  static std::vector<IacFormProvider*> providers;
  return providers;
}

}  // namespace

IacFormProvider::IacFormProvider() { LiveFormProviders().push_back(this); }

IacFormProvider::~IacFormProvider() { std::erase(LiveFormProviders(), this); }

IacFormProvider* ProviderOfWindow(HWND window) {
  if (!window) return nullptr;
  const LRESULT answer = SendSkinCommand(window, SKC_GET_PROVIDER);
  if (!answer) return nullptr;
  for (IacFormProvider* provider : LiveFormProviders()) {
    if (reinterpret_cast<LRESULT>(dynamic_cast<TObject*>(provider)) == answer) return provider;
  }
  return nullptr;
}

bool IsNoHotKind(int kind) {
  return kind == 19 || InRange(kind, 51, 74) || kind == 110 || InRange(kind, 141, 161);
}

std::wstring_view DefaultSectionOfKind(int kind) {
  for (const auto& [kinds, section] : kKindSections) {
    if (std::ranges::find(kinds, kind) != kinds.end()) return section;
  }
  return {};
}

void TsCommonData::Publish(PropertyTable<Self>& table) {
  table.Add("CustomColor", &Self::GetCustomColor, &Self::SetCustomColor).Default(false);
  table.Add("CustomFont", &Self::GetCustomFont, &Self::SetCustomFont).Default(false);
  table.Add("SkinManager", &Self::GetSkinManager, &Self::SetSkinManager)
      .Stored(&Self::IsSkinManagerStored);
  table.Add("SkinSection", &Self::GetSkinSection, &Self::SetSkinSection);
}

void TsCommonData::Create(TObject* owner, bool createCache) {
  FOwnerObject = owner;
  FOwnerControl = dynamic_cast<TControl*>(owner);
  if (createCache) FCacheBmp = CreateBitmap24(0, 0);
}

void TsCommonData::Destroy() {
  SkinIndex = Texture = HotTexture = -1;
  FOwnerControl = nullptr;
  FOwnerObject = nullptr;
  FSkinManager = nullptr;
  FCacheBmp.reset();
  Inherited::Destroy();
}

TsSkinManager* TsCommonData::GetSkinManager() const {
  return FSkinManager ? FSkinManager : DefaultManager;
}

const TsGeneralData* TsCommonData::GetSection() const {
  const TsSkinManager* manager = GetSkinManager();
  if (!manager || !manager->SectionIndexValid(SkinIndex)) return nullptr;
  return &manager->GetSections()[SkinIndex];
}

const TsMaskData* TsCommonData::BorderImage() const {
  const TsSkinManager* manager = GetSkinManager();
  if (!manager || !manager->ImageIndexValid(BorderIndex)) return nullptr;
  return &manager->GetImages()[BorderIndex];
}

bool TsCommonData::ManagerHasSections(const TsSkinManager* manager) const {
  return manager && !manager->GetSections().empty();
}

bool TsCommonData::ManagerAccepts(const TsSkinManager* manager) const {
  return ManagerHasSections(manager) && manager->SectionIndexValid(SkinIndex);
}

// SKC_REFRESH when the manager can paint the owner, else SKC_REMOVE_SKIN.
void TsCommonData::TellOwner(TsSkinManager* manager) {
  const TSkinCommand code = ManagerAccepts(manager) ? SKC_REFRESH : SKC_REMOVE_SKIN;
  FOwnerControl->Perform(SkinCommandMessage, MakeSkinCommand(code), ToLParam(manager));
}

void TsCommonData::SetSkinSection(std::wstring_view value) {
  if (value == FSkinSection) return;
  FSkinSection = value.empty() ? std::wstring(kUnknownSection) : UpperCase(value);
  TsSkinManager* manager = GetSkinManager();
  if (ManagerHasSections(manager)) {
    UpdateIndexes();
  } else {
    SkinIndex = -1;
  }
  if (FOwnerControl && !IsLoading(*FOwnerControl) &&
      !FOwnerControl->GetComponentState().Contains(csReading) && !IsDestroying(*FOwnerControl) &&
      FOwnerControl->GetParent()) {
    TellOwner(manager);
  } else if (IacFormProvider* provider = Provider()) {
    BGChanged = true;
    provider->FreeTitlePicture();
  }
}

void TsCommonData::SetSkinManager(TsSkinManager* value) {
  if (value == FSkinManager) return;
  FSkinManager = value == DefaultManager ? nullptr : value;
  if (FOwnerControl && IsLoading(*FOwnerControl)) return;
  if (ManagerHasSections(value)) {
    UpdateIndexes();
  } else {
    SkinIndex = -1;
  }
  if (Provider()) return;
  if (FOwnerControl && FOwnerControl->GetParent() && !IsDestroying(*FOwnerControl)) {
    try {
      TellOwner(value);
    } catch (...) {
      // The new manager stays set whatever the owner made of the notice.
    }
  }
}

// An edit control takes the section's colour and text colour, unless it keeps its own.
void TsCommonData::TakeSectionColors() {
  const TsGeneralData* section = GetSection();
  if (!section || !FOwnerControl) return;
  if (!FCustomColor && FOwnerControl->GetColor() != section->Color) {
    FOwnerControl->SetColor(section->Color);
  }
  const TColor fontColor = ToColor(static_cast<uint32_t>(section->FontColor[0]));
  if (!FCustomFont && FOwnerControl->GetFont().GetColor() != fontColor) {
    FOwnerControl->GetFont().SetColor(fontColor);
  }
}

void TsCommonData::SetCustomColor(bool value) {
  if (value == FCustomColor) return;
  FCustomColor = value;
  if (Skinned(false) && IsEditControl(FOwnerControl) && !IsLoading(*FOwnerControl)) {
    TakeSectionColors();
    Invalidate();
  }
}

void TsCommonData::SetCustomFont(bool value) {
  if (value == FCustomFont) return;
  FCustomFont = value;
  Invalidate();
}

bool TsCommonData::Skinned(bool checkActive) const {
  const TsSkinManager* manager = GetSkinManager();
  if (!manager || SkinIndex < 0) return false;
  if (auto* component = dynamic_cast<const TComponent*>(FOwnerObject);
      component && IsDestroying(*component)) {
    return false;
  }
  if (IsDestroying(*manager)) return false;
  if (checkActive && !manager->GetSkinData().Active) return false;
  return manager->SectionIndexValid(SkinIndex);
}

void TsCommonData::UpdateIndexes() {
  BGChanged = true;
  const TsSkinManager* manager = GetSkinManager();
  SkinIndex = manager ? manager->FindSection(FSkinSection) : -1;
  UpdateBGType();
  PaintState = 0;
  if (SkinIndex >= 0) {
    BorderIndex = manager->FindImage(SkinIndex, FSkinSection, L"BORDERSMASK");
    Texture = manager->FindTexture(SkinIndex, FSkinSection, L"PATTERN");
    HotTexture = manager->FindTexture(SkinIndex, FSkinSection, L"HOTPATTERN");
    UpdatePaintState(false);
  } else {
    BorderIndex = Texture = HotTexture = -1;
  }
}

void TsCommonData::UpdateBGType() {
  BGType = 0;
  const TsGeneralData* section = GetSection();
  if (!section) return;
  if (section->ImagePercent != 0) BGType |= kBgImage;
  if (section->GradientPercent == 0 || section->GradientArray.empty()) return;
  switch (section->GradientArray.front().Mode) {
    case TacGradientMode::kVertical:
      BGType |= kBgGradientHorizontal;
      break;
    case TacGradientMode::kHorizontal:
      BGType |= kBgGradientVertical;
      break;
    case TacGradientMode::kCornersAndCentre:
      BGType |= kBgGradientVertical | kBgGradientHorizontal;
      break;
  }
}

void TsCommonData::CheckSkinSection() {
  if (!FSkinSection.empty()) return UpdateIndexes();
  const std::wstring_view section = DefaultSectionOfKind(ControlKind);
  SetSkinSection(section.empty() && FOwnerObject ? FOwnerObject->ClassName() : section);
}

void TsCommonData::Loaded() {
  CheckSkinSection();
  if (!Skinned(false) || !FOwnerControl || !FOwnerControl->GetParent() ||
      IsLoading(*FOwnerControl)) {
    return;
  }
  if (Windowed(FOwnerControl)) NotifyFormOfControl(*FOwnerControl);
  if (IsEditControl(FOwnerControl) || ControlKind == kKindEditLike) TakeSectionColors();
}

bool TsCommonData::CacheRequired() const {
  const TsGeneralData* section = GetSection();
  if (!section) return false;
  if (const TsMaskData* border = BorderImage();
      border && border->WL + border->WT + border->WR + border->WB > kWideBorders) {
    return true;
  }
  if (section->Transparency == kInvisible) {
    if (!FOwnerControl || !FOwnerControl->GetParent()) return true;
    if (!(SendSkinCommandToControl(*FOwnerControl->GetParent(), SKC_CACHE_STATE) &
          kPlainBackground)) {
      return true;
    }
  } else if (section->Transparency != kOpaque) {
    return true;
  }
  return section->ImagePercent != 0 || section->GradientPercent != 0;
}

void TsCommonData::UpdatePaintState(bool allChildren) {
  PaintState &= ~kPlainBackground;
  if (FOwnerControl) {
    if (Is<TPanel>(FOwnerControl) || Is<TScrollingWinControl>(FOwnerControl) ||
        Is<TPageControl>(FOwnerControl)) {
      if (!CacheRequired()) PaintState |= kPlainBackground;
    }
    TWinControl* windowed = Windowed(FOwnerControl);
    if (allChildren && windowed) {
      for (TControl* child : std::vector(windowed->GetControls())) {
        SendSkinCommandToControl(*child, SKC_CACHE_STATE, 1);
      }
    }
  } else if (Provider() && !CacheRequired()) {
    PaintState |= kPlainBackground;
  }
}

bool TsCommonData::DependsOnParent() const {
  return FormAnimating || !(PaintState & kPlainBackground) || ControlIsActive();
}

bool TsCommonData::ControlIsActive() const {
  if (!FOwnerControl || IsDestroying(*FOwnerControl) || !FOwnerControl->GetEnabled() ||
      IsDesigning(*FOwnerControl)) {
    return false;
  }
  if (FFocused) return true;
  if (const TWinControl* windowed = Windowed(FOwnerControl);
      windowed && windowed->HandleAllocated() && windowed->Focused()) {
    return true;
  }
  return FMouseAbove && !IsNoHotKind(ControlKind);
}

bool TsCommonData::HasTransparency() const {
  const TsGeneralData* section = GetSection();
  return section && section->Transparency > 0;
}

bool TsCommonData::ParentBGIsGraphic() const {
  TWinControl* parent = FOwnerControl ? FOwnerControl->GetParent() : nullptr;
  if (!parent || !parent->HandleAllocated()) return false;
  return ControlSkinCommand(*parent, SKC_GET_GRAPHIC_BG) != 0;
}

bool TsCommonData::RepaintIfMoved() const {
  if (FCacheLocked || !Skinned(false)) return true;
  if (!FOwnerControl || FOwnerControl->GetControlState().Contains(csCreating) ||
      !FOwnerControl->GetVisible()) {
    return true;
  }
  const TsGeneralData* section = GetSection();
  if (!section) return false;
  const bool seeThrough = FOwnerControl->GetEnabled() ? section->Transparency > 0 : true;
  TWinControl* parent = FOwnerControl->GetParent();
  if (seeThrough && parent && parent->HandleAllocated()) return ParentBGIsGraphic();
  return seeThrough;
}

bool TsCommonData::Updating() const {
  const TsSkinManager* manager = GetSkinManager();
  if (!manager || IsDesigning(*manager)) return false;
  if (!DependsOnParent()) return FUpdating;
  if (!FOwnerControl || IsDestroying(*FOwnerControl)) return FUpdating;
  if (FUpdating || !FOwnerControl->GetParent()) return true;
  return SendSkinCommandToControl(*FOwnerControl->GetParent(), SKC_GET_UPDATING) != 0;
}

int TsCommonData::MaxBorderWidth() const {
  const TsMaskData* border = BorderImage();
  if (!border || (border->DrawMode & kDrawNothingNormal)) return 0;
  return std::max({border->WL, border->WT, border->WR, border->WB});
}

TColor TsCommonData::DefaultBGColor() const {
  if (FOwnerControl) return FOwnerControl->GetColor();
  if (IacFormProvider* provider = Provider(); provider && provider->GetProviderForm()) {
    return provider->GetProviderForm()->GetColor();
  }
  return clButtonFace;
}

TColor TsCommonData::GetBGColor(int state, HWND parentWindow) const {
  if (!Skinned(false)) return DefaultBGColor();
  const TsGeneralData& section = *GetSection();
  const int transparency = state == 0 ? section.Transparency : section.HotTransparency;
  const TColor color = state == 0 ? section.Color : section.HotColor;
  if (transparency == kOpaque) return FCustomColor ? DefaultBGColor() : color;
  if (transparency == kInvisible) {
    if (FOwnerControl) return ControlBgColor(FOwnerControl->GetParent());
    if (parentWindow) return WindowBgColor(::GetParent(parentWindow));
    return clButtonFace;
  }
  if (!FOwnerControl) return clBlack;
  return MixByPercent(color, ControlBgColor(FOwnerControl->GetParent()), transparency);
}

void TsCommonData::Invalidate() {
  if (!FOwnerControl || IsDestroying(*FOwnerControl) || IsLoading(*FOwnerControl)) return;
  BGChanged = true;
  if (ControlIsPaintable(FOwnerControl)) FOwnerControl->Invalidate();
}

void TsCommonData::InitCacheBmp() {
  if (!FCacheBmp) FCacheBmp = CreateBitmap24(0, 0);
  if (FCacheBmp->GetPixelFormat() != pf24bit) FCacheBmp->SetPixelFormat(pf24bit);
  if (FCacheBmp->GetHandleType() != bmDIB) FCacheBmp->SetHandleType(bmDIB);
  if (!FOwnerControl) return;
  if (FCacheBmp->GetWidth() != FOwnerControl->GetWidth()) {
    FCacheBmp->SetWidth(FOwnerControl->GetWidth());
  }
  if (FCacheBmp->GetHeight() != FOwnerControl->GetHeight()) {
    FCacheBmp->SetHeight(FOwnerControl->GetHeight());
  }
}

void TsCommonData::AnnounceUpdate(TSkinCommand code) {
  if (FOwnerControl) {
    FOwnerControl->Perform(SkinCommandMessage, MakeSkinCommand(code), 0);
  } else if (IacFormProvider* provider = Provider();
             provider && provider->GetProviderForm() &&
             provider->GetProviderForm()->HandleAllocated()) {
    SendSkinCommand(provider->GetProviderForm()->GetHandle(), code);
  }
}

void TsCommonData::BeginUpdate() {
  FUpdating = true;
  AnnounceUpdate(SKC_BEGIN_UPDATE);
}

void TsCommonData::EndUpdate() {
  FUpdating = false;
  AnnounceUpdate(SKC_END_UPDATE);
}

void TsCommonData::FillBGInfo(TacBackgroundInfo& info, int state, HWND parentWindow) {
  if (!Skinned(false) || FCustomColor) {
    info.Kind = TacBackgroundKind::kColor;
    if (FOwnerControl) info.Color = FOwnerControl->GetColor();
    return;
  }
  const TsGeneralData& section = *GetSection();
  const bool normal = state == 0;
  const int transparency = normal ? section.Transparency : section.HotTransparency;
  const int gradient = normal ? section.GradientPercent : section.HotGradientPercent;
  const int image = normal ? section.ImagePercent : section.HotImagePercent;
  const auto answerPicture = [&] {
    if (!FCacheBmp) {
      info.Kind = TacBackgroundKind::kColor;
      info.Color = KeyColor;
      return;
    }
    info.Kind = TacBackgroundKind::kPicture;
    if (info.PaintNow) {
      ::BitBlt(info.DC, info.Rect.Left, info.Rect.Top, info.Rect.Width(), info.Rect.Height(),
               FCacheBmp->GetCanvas().GetBareHandle(), info.Offset.X, info.Offset.Y, SRCCOPY);
    } else {
      info.Bitmap = FCacheBmp.get();
      info.Offset = {};
    }
  };
  if (transparency == kOpaque) {
    if (gradient > 0 || image > 0) return answerPicture();
    info.Kind = TacBackgroundKind::kColor;
    info.Bitmap = FCacheBmp.get();
    info.Color = GetBGColor(state);
    if (info.PaintNow) FillRectOnDC(info.DC, info.Rect, info.Color);
    return;
  }
  if (transparency != kInvisible) return answerPicture();
  if (const TsMaskData* border = BorderImage();
      border && border->WL + border->WT + border->WR + border->WB > kWideBorders) {
    if (FCacheBmp) return answerPicture();
    info.Kind = TacBackgroundKind::kColor;
    return;
  }
  if (FOwnerControl && FOwnerControl->GetParent()) {
    GetParentBackground(info, *FOwnerControl->GetParent(), info.PaintNow);
    if (info.Kind == TacBackgroundKind::kPicture) {
      info.Offset += TPoint{FOwnerControl->GetLeft(), FOwnerControl->GetTop()};
    }
  } else if (parentWindow) {
    GetWindowBackground(info, ::GetParent(parentWindow), false);
  } else {
    info.Kind = TacBackgroundKind::kColor;
    info.Color = DefaultManager ? DefaultManager->GlobalColor() : clButtonFace;
  }
}

void TsCommonData::GetParentCache(TacParentCache& cache) const {
  if (Skinned(false) && FOwnerControl && FOwnerControl->GetParent()) {
    TacBackgroundInfo info;
    GetParentBackground(info, *FOwnerControl->GetParent(), false);
    BackgroundToParentCache(info, cache);
    return;
  }
  cache.FillColor = GetBGColor(0);
  cache.Ready = false;
}

void GetWindowParentCache(HWND window, TacParentCache& cache) {
  cache.Ready = false;
  const HWND parent = ::GetParent(window);
  if (!parent) return;
  TacBackgroundInfo info;
  if (!GetWindowBackground(info, parent, false)) {
    // A parent that knows nothing of the library shows its own colour behind its children.
    const TWinControl* control = FindControl(parent);
    info.Kind = TacBackgroundKind::kColor;
    info.Color = ResolveColor(control ? control->GetColor() : SystemColor(COLOR_BTNFACE));
  }
  BackgroundToParentCache(info, cache);
}

int GetFontIndex(const TControl* control, int defaultIndex, const TsSkinManager* manager) {
  if (!manager) manager = DefaultManager;
  if (!control || !manager) return defaultIndex;
  TWinControl* parent = control->GetParent();
  // A control at the top of its tree has nobody to ask.
  if (!parent) return defaultIndex;
  const int index = static_cast<int>(ControlSkinCommand(*parent, SKC_GET_SKIN_INDEX)) - 1;
  if (!manager->SectionIndexValid(index)) return defaultIndex;
  const TsGeneralData& section = manager->GetSections()[index];
  if (section.Transparency > kFontFromParentAbove) {
    return GetFontIndex(parent, defaultIndex, manager);
  }
  return section.GiveOwnFont ? index : defaultIndex;
}

void TsCommonData::RemoveSkin(TsSkinManager* manager) {
  if (IsDestroying(*manager)) FSkinManager = nullptr;
  BorderIndex = SkinIndex = Texture = HotTexture = -1;
  FUpdating = true;
  if (FCacheBmp) FCacheBmp->SetSize(0, 0);
  if (!IsEditControl(FOwnerControl)) return;
  if (!FCustomColor) FOwnerControl->SetColor(clWindowColor);
  if (!FCustomFont) FOwnerControl->GetFont().SetColor(clWindowTextColor);
}

void TsCommonData::Refresh() {
  BGChanged = true;
  FUpdating = false;
  if (Skinned() && FOwnerControl) {
    if (IsEditControl(FOwnerControl)) TakeSectionColors();
    if (Windowed(FOwnerControl)) NotifyFormOfControl(*FOwnerControl);
  }
  UpdatePaintState(false);
}

void TsCommonData::SendDeepBgChange(bool redrawNow) {
  const bool moved = RepaintIfMoved();
  BGChanged = BGChanged || moved;
  TWinControl* windowed = Windowed(FOwnerControl);
  if (!windowed) return;
  if (redrawNow && windowed->HandleAllocated()) {
    ::RedrawWindow(windowed->GetHandle(), nullptr, nullptr,
                   RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_NOERASE | RDW_NOINTERNALPAINT);
  }
  if (!moved) return;
  for (TControl* child : std::vector(windowed->GetControls())) {
    if (!IsDestroying(*child)) SendSkinCommandToControl(*child, SKC_BG_CHANGED_DEEP);
  }
}

void TsCommonData::AnswerBgColor(TMessage& message) {
  const TsGeneralData* section = Skinned() ? GetSection() : nullptr;
  if (!section) {
    message.Result = ColorToRGB(FOwnerControl->GetColor());
    return;
  }
  TWinControl* parent = FOwnerControl->GetParent();
  const auto parentAnswer = [&] {
    return ToColor(static_cast<uint32_t>(SendSkinCommandToControl(*parent, SKC_GET_BG_COLOR)));
  };
  if (section->Transparency == kOpaque) {
    message.Result = BitsOf(section->Color);
  } else if (section->Transparency == kInvisible) {
    if (!parent) {
      message.Result = ColorToRGB(FOwnerControl->GetColor());
      return;
    }
    const TColor answer = parentAnswer();
    message.Result = BitsOf(answer == KeyColor ? parent->GetColor() : answer);
  } else {
    const TColor behind = parent ? parentAnswer() : ToColor(ColorToRGB(FOwnerControl->GetColor()));
    message.Result = BitsOf(MixBy256(section->Color, behind, section->Transparency));
  }
}

bool TsCommonData::HandleSkinCommand(TMessage& message) {
  if (message.Msg != SkinCommandMessage) return false;
  TsSkinManager* manager = GetSkinManager();
  const bool matching = manager && message.LParam == ToLParam(manager);
  const uint16_t argument = SkinCommandArgument(message.WParam);
  switch (SkinCommandOf(message.WParam)) {
    case SKC_APPLY_SKIN:
      if (matching) {
        UpdateIndexes();
        UpdatePaintState(false);
      }
      return false;
    case SKC_REMOVE_SKIN:
      if (matching) RemoveSkin(manager);
      return false;
    case SKC_REFRESH:
      if (matching) Refresh();
      return false;
    case SKC_IS_SKINNED:
      message.Result = 1;
      return true;
    case SKC_SET_UPDATING:
      FUpdating = argument == 1;
      return false;
    case SKC_SET_CACHE_LOCK:
      FCacheLocked = argument == 1;
      return false;
    case SKC_GET_UPDATING:
      message.Result = BGChanged || FUpdating ? 1 : 0;
      return true;
    case SKC_GET_OBSCURED:
      message.Result = Obscured ? 1 : 0;
      return true;
    case SKC_PARENT_BG_CHANGED:
      if (HasTransparency() && argument == 1) BGChanged = true;
      return false;
    case SKC_RECHECK_SECTION:
      if (FSkinSection.empty()) Invalidate();
      return false;
    case SKC_SET_PAINTED_CONTROL:
      GraphControl = message.LParamAs<TControl*>();
      return false;
    case SKC_INVALIDATE_BG:
      BGChanged = true;
      return false;
    case SKC_GET_GRAPHIC_BG: {
      const TsGeneralData* section = GetSection();
      if (!section) return false;
      LRESULT answer = 0;
      if (section->Transparency == kInvisible && FOwnerControl && FOwnerControl->GetParent()) {
        answer = ParentBGIsGraphic() ? 1 : 0;
      } else {
        answer = section->GradientPercent + section->ImagePercent > 0 || RepaintIfMoved() ? 1 : 0;
      }
      message.LParam = answer;
      message.Result = answer;
      return true;
    }
    case SKC_BG_CHANGED_DEEP:
      SendDeepBgChange(argument == 1);
      return false;
    case SKC_GET_BG_COLOR:
      if (!FOwnerControl) return false;
      AnswerBgColor(message);
      return true;
    case SKC_MARK_OBSCURED:
      Obscured = true;
      return false;
    case SKC_GET_SKIN_INDEX:
      message.Result = SkinIndex + 1;
      return true;
    case SKC_GET_BG_INFO:
      if (auto* info = message.LParamAs<TacBackgroundInfo*>()) FillBGInfo(*info, 0);
      return false;
    case SKC_CACHE_STATE:
      if (message.LParam == 1) {
        UpdatePaintState(true);
      } else {
        message.Result = PaintState;
      }
      return true;
    case SKC_GET_APPLICATION:
      message.Result = ToLParam(&Application());
      return false;
    default:
      return false;
  }
}

bool TsCommonData::CommonWndProc(TMessage& message) {
  if (message.Msg == SkinCommandMessage) return HandleSkinCommand(message);
  TWinControl* windowed = Windowed(FOwnerControl);
  switch (message.Msg) {
    case WM_MOVE:
      if (RepaintIfMoved()) {
        BGChanged = true;
        if (FOwnerControl) {
          FOwnerControl->Perform(SkinCommandMessage, MakeSkinCommand(SKC_BG_CHANGED_DEEP, 1), 0);
        }
      }
      break;
    case WM_SIZE: {
      if (!Skinned()) break;
      BGChanged = true;
      const TsGeneralData* section = GetSection();
      if (!windowed || !Skinned() || !section || section->GradientPercent <= 0) break;
      for (TControl* child : std::vector(windowed->GetControls())) {
        const TAnchors anchors = child->GetAnchors();
        if (IsDestroying(*child) || anchors.Contains(akRight) || anchors.Contains(akBottom)) {
          continue;
        }
        child->Perform(SkinCommandMessage, MakeSkinCommand(SKC_BG_CHANGED_DEEP, 1), 0);
      }
      break;
    }
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      if (windowed && windowed->CanFocus() && windowed->GetTabStop()) {
        BGChanged = true;
        FFocused = message.Msg == WM_SETFOCUS;
      }
      break;
    case WM_FONTCHANGE:
    case CM_ENABLEDCHANGED:
      FFocused = false;
      FMouseAbove = false;
      break;
    case WM_UPDATEUISTATE:
      if (Skinned()) return true;
      if (windowed && windowed->HandleAllocated() && VisualThemesInUse() && SetWindowThemeProc) {
        SetWindowThemeProc(windowed->GetHandle(), nullptr, nullptr);
      }
      break;
    case WM_PARENTNOTIFY:
      if (windowed && LOWORD(message.WParam) == WM_CREATE) NotifyFormOfControl(*windowed);
      break;
    case CM_VISIBLECHANGED:
      if (!FCacheBmp) break;
      if (message.WParam == 0) {
        FCacheBmp->SetSize(0, 0);
      } else {
        FUpdating = false;
        BGChanged = true;
      }
      break;
    case CM_MOUSEENTER:
      if (FOwnerControl && IsDesigning(*FOwnerControl)) break;
      if (!IsNoHotKind(ControlKind)) FMouseAbove = true;
      if (windowed && windowed->HandleAllocated() && DefaultManager) {
        DefaultManager->SetHotWindow(windowed->GetHandle());
      }
      break;
    case CM_MOUSELEAVE:
      if (FOwnerControl && IsDesigning(*FOwnerControl)) break;
      if (!IsNoHotKind(ControlKind)) FMouseAbove = false;
      break;
    default:
      break;
  }
  return false;
}

}  // namespace trovana::skin
