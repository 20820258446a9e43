#include "trovana/ui/editors/container/container_style.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/streaming/filer.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/ui/editors/container/container.h"
#include "trovana/ui/editors/container/style_controller.h"

namespace trovana::ui {
namespace {

constexpr std::wstring_view kValueNames[] = {
    L"BorderColor", L"BorderStyle", L"Color",     L"Edges",     L"Font",
    L"HotTrack",    L"Shadow",      L"TextColor", L"TextStyle", L"TransparentBorder"};

// By look-and-feel kind.
constexpr TcxContainerBorderStyle kKindBorders[] = {cbsFlat, cbs3D, cbsUltraFlat, cbsOffice11};

// What each border style becomes when the container is focused or hot.
constexpr TcxContainerBorderStyle kHighlightedBorders[] = {cbsFlat, cbsThick,     cbsThick,   cbs3D,
                                                           cbs3D,   cbsUltraFlat, cbsOffice11};

}  // namespace

TROVANA_DEFINE_CLASS(TcxContainerStyle)

void TcxContainerStyle::Publish(PropertyTable<Self>& table) {
  table.Add("AssignedValues", &Self::GetAssignedValues, &Self::SetAssignedValues).Stored(false);
  table.Add("BorderColor", &Self::GetBorderColor, &Self::SetBorderColor)
      .Stored(&Self::IsStored<csvBorderColor>);
  table.Add("BorderStyle", &Self::GetBorderStyle, &Self::SetBorderStyle)
      .Stored(&Self::IsStored<csvBorderStyle>);
  table.Add("Color", &Self::GetColor, &Self::SetColor).Stored(&Self::IsStored<csvColor>);
  table.Add("Edges", &Self::GetEdges, &Self::SetEdges).Stored(&Self::IsStored<csvEdges>);
  table.Add("Font", &Self::GetFont, &Self::SetFont).Stored(&Self::IsStored<csvFont>);
  table.Add("HotTrack", &Self::GetHotTrack, &Self::SetHotTrack)
      .Stored(&Self::IsStored<csvHotTrack>);
  table.Add("LookAndFeel", &Self::GetLookAndFeel, &Self::SetLookAndFeel).Stored(&Self::IsRootStyle);
  table.Add("Shadow", &Self::GetShadow, &Self::SetShadow).Stored(&Self::IsStored<csvShadow>);
  table.Add("StyleController", &Self::GetStyleController, &Self::SetStyleController)
      .Stored(&Self::IsRootStyle);
  table.Add("TextColor", &Self::GetTextColor, &Self::SetTextColor)
      .Stored(&Self::IsStored<csvTextColor>);
  table.Add("TextStyle", &Self::GetTextStyle, &Self::SetTextStyle)
      .Stored(&Self::IsStored<csvTextStyle>);
  table.Add("TransparentBorder", &Self::GetTransparentBorder, &Self::SetTransparentBorder)
      .Stored(&Self::IsStored<csvTransparentBorder>);
}

// A font that is assigned but equals the default one would otherwise leave no trace in the form.
void TcxContainerStyle::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  filer.DefineProperty(
      L"IsFontAssigned", [this](TReader&) { FAssignedValues.Include(csvFont); },
      [](TWriter& writer) { writer.WriteBoolean(true); }, IsValueStored(csvFont));
}

void TcxContainerStyle::Create(TPersistent* owner, bool directAccess,
                               TcxContainerStyle* parentStyle, TcxContainerState state) {
  Inherited::Create(owner);
  FContainer = dynamic_cast<TcxContainer*>(owner);
  FDirectAccess = directAccess;
  FState = state;
  if (state != cstNormal) FParentStyle = parentStyle;
  if (directAccess) FAssignedValues = {csvColor, csvFont, csvTextColor, csvTextStyle};
  FDisplayFont = New<TFont>();
  if (!IsRootStyle()) return;

  FFont = New<TFont>();
  FFont->OnChange = {this, &Self::FontChangeHandler};
  FLookAndFeel = New<TcxLookAndFeel>(this);
  FLookAndFeel->OnChanged = [this](TcxLookAndFeel*, TcxLookAndFeelValues) { NotifyChanged(); };
  SetStyleController(nullptr);
}

void TcxContainerStyle::Destroy() {
  FDestroying = true;
  if (FController) std::exchange(FController, nullptr)->RemoveStyle(this);
  Inherited::Destroy();
}

TcxContainerStyle* TcxContainerStyle::GetRootStyle() const {
  return FParentStyle ? FParentStyle : const_cast<TcxContainerStyle*>(this);
}

const TcxContainerStyle* TcxContainerStyle::GetControllerStyle() const {
  const TcxStyleController* controller = GetActiveStyleController();
  return controller ? controller->GetStateStyle(FState) : nullptr;
}

const TcxContainerStyle* TcxContainerStyle::FindAssigningStyle(TcxContainerStyleValue value) const {
  const TcxContainerStyle* style = this;
  while (style && !style->FAssignedValues.Contains(value)) {
    style = style->FDirectAccess ? nullptr : style->GetControllerStyle();
  }
  return style;
}

TColor TcxContainerStyle::GetBorderColor() const {
  if (FDirectAccess) return clDefault;
  const TcxContainerStyle* source = FindAssigningStyle(csvBorderColor);
  return source ? source->FBorderColor : GetDefaultBorderColor();
}

void TcxContainerStyle::SetBorderColor(TColor value) {
  AssignValue(csvBorderColor, FBorderColor, value);
}

TColor TcxContainerStyle::GetDefaultBorderColor() const {
  if (IsRootStyle()) return clWindowFrame;
  return FState == cstDisabled ? clBtnShadow : FParentStyle->GetBorderColor();
}

TcxContainerBorderStyle TcxContainerStyle::GetBorderStyle() const {
  const TcxContainerStyle* source = FindAssigningStyle(csvBorderStyle);
  return source ? source->FBorderStyle : GetDefaultBorderStyle();
}

void TcxContainerStyle::SetBorderStyle(TcxContainerBorderStyle value) {
  AssignValue(csvBorderStyle, FBorderStyle, value);
}

TcxContainerBorderStyle TcxContainerStyle::GetDefaultBorderStyle() const {
  if (IsRootStyle()) return kKindBorders[Ord(FLookAndFeel->GetKind())];
  const TcxContainerBorderStyle normal = FParentStyle->GetBorderStyle();
  return FState != cstDisabled && GetHotTrack() ? kHighlightedBorders[Ord(normal)] : normal;
}

const TWinControl* TcxContainerStyle::GetColorGivingParent() const {
  return IsRootStyle() && FContainer && FContainer->GetParentColor() ? FContainer->GetParent()
                                                                     : nullptr;
}

bool TcxContainerStyle::ShowsParentColorByDefault() const {
  return !FContainer || FContainer->DefaultParentColor();
}

TColor TcxContainerStyle::GetColor() const {
  if (FDirectAccess) return FColor;
  if (const TWinControl* parent = GetColorGivingParent()) return parent->GetColor();
  const TcxContainerStyle* source = FindAssigningStyle(csvColor);
  return source ? source->FColor : GetDefaultColor();
}

TColor TcxContainerStyle::GetControlColor() const {
  if (FDirectAccess) return FColor;
  if (const TcxContainerStyle* source = FindAssigningStyle(csvColor)) return source->FColor;
  const TWinControl* parent = GetColorGivingParent();
  return parent && !FContainer->IsInplace() ? parent->GetColor() : GetDefaultColor();
}

void TcxContainerStyle::SetColor(TColor value) { AssignValue(csvColor, FColor, value); }

TColor TcxContainerStyle::GetDefaultColor() const {
  if (IsRootStyle()) return ShowsParentColorByDefault() ? clBtnFace : clWindow;
  if (FState == cstDisabled && !ShowsParentColorByDefault()) return clBtnFace;
  return FParentStyle->GetColor();
}

TColor TcxContainerStyle::GetTextColor() const {
  if (FDirectAccess) return FTextColor;
  const TcxContainerStyle* source = FindAssigningStyle(csvTextColor);
  return source ? source->FTextColor : GetDefaultTextColor();
}

void TcxContainerStyle::SetTextColor(TColor value) { AssignValue(csvTextColor, FTextColor, value); }

TColor TcxContainerStyle::GetDefaultTextColor() const {
  if (IsRootStyle()) return GetFont().GetColor();
  return FState == cstDisabled ? clBtnShadow : FParentStyle->GetTextColor();
}

TFontStyles TcxContainerStyle::GetTextStyle() const {
  if (FDirectAccess) return GetFont().GetStyle();
  const TcxContainerStyle* source = FindAssigningStyle(csvTextStyle);
  return source ? source->FTextStyle : GetDefaultTextStyle();
}

void TcxContainerStyle::SetTextStyle(TFontStyles value) {
  AssignValue(csvTextStyle, FTextStyle, value);
}

TFontStyles TcxContainerStyle::GetDefaultTextStyle() const {
  return IsRootStyle() ? GetFont().GetStyle() : FParentStyle->GetTextStyle();
}

TcxBorders TcxContainerStyle::GetEdges() const {
  if (FDirectAccess) return {};
  const TcxContainerStyle* source = GetRootStyle()->FindAssigningStyle(csvEdges);
  return source ? source->FEdges : GetDefaultEdges();
}

void TcxContainerStyle::SetEdges(TcxBorders value) {
  GetRootStyle()->AssignValue(csvEdges, GetRootStyle()->FEdges, value);
}

bool TcxContainerStyle::GetHotTrack() const {
  const TcxContainerStyle* source = GetRootStyle()->FindAssigningStyle(csvHotTrack);
  return source ? source->FHotTrack : GetDefaultHotTrack();
}

void TcxContainerStyle::SetHotTrack(bool value) {
  GetRootStyle()->AssignValue(csvHotTrack, GetRootStyle()->FHotTrack, value);
}

bool TcxContainerStyle::GetShadow() const {
  if (FDirectAccess) return false;
  const TcxContainerStyle* source = GetRootStyle()->FindAssigningStyle(csvShadow);
  return source ? source->FShadow : GetDefaultShadow();
}

void TcxContainerStyle::SetShadow(bool value) {
  GetRootStyle()->AssignValue(csvShadow, GetRootStyle()->FShadow, value);
}

bool TcxContainerStyle::GetTransparentBorder() const {
  if (FDirectAccess) return true;
  const TcxContainerStyle* source = GetRootStyle()->FindAssigningStyle(csvTransparentBorder);
  return source ? source->FTransparentBorder : GetDefaultTransparentBorder();
}

void TcxContainerStyle::SetTransparentBorder(bool value) {
  GetRootStyle()->AssignValue(csvTransparentBorder, GetRootStyle()->FTransparentBorder, value);
}

void TcxContainerStyle::SetLookAndFeel(const TcxLookAndFeel* value) {
  GetLookAndFeel()->Assign(value);
}

bool TcxContainerStyle::HasFrame() const { return IsRootStyle() || FParentStyle->HasFrame(); }

TFont& TcxContainerStyle::GetFont() const {
  return FBorrowedFont ? const_cast<TFont&>(*FBorrowedFont) : *GetRootStyle()->FFont;
}

void TcxContainerStyle::SetFont(const TFont& value) {
  if (FDirectAccess) {
    FBorrowedFont = &value;
    return;
  }
  TcxContainerStyle& root = *GetRootStyle();
  const StyleChangeLock lock(root);
  root.TakeFont(value);
  root.FAssignedValues.Include(csvFont);
  root.NotifyChanged();
}

TFont& TcxContainerStyle::GetDisplayFont() const {
  const TFont& font = GetFont();
  const TFontStyles textStyle = GetTextStyle();
  if (textStyle == font.GetStyle()) {
    FDisplayFont->Assign(&font);
  } else {
    // A change of style costs a new handle, so the one made last time is kept while it fits.
    const auto wanted = New<TFont>();
    wanted->SetLogFont(font.GetLogFont());
    wanted->SetStyle(textStyle);
    wanted->SetColor(FDisplayFont->GetColor());
    if (!FDisplayFont->Equals(*wanted)) FDisplayFont->Assign(wanted.get());
  }
  FDisplayFont->SetColor(GetTextColor());
  return *FDisplayFont;
}

void TcxContainerStyle::FontChangeHandler(TObject* sender) {
  if (!FTakingFont) FAssignedValues.Include(csvFont);
  NotifyChanged();
}

// Copies the font without marking it assigned.
void TcxContainerStyle::TakeFont(const TFont& font) {
  if (FFont->Equals(font)) return;
  const StyleChangeLock lock(*this);
  const ScopedValue taking(FTakingFont, true);
  FFont->Assign(&font);
}

void TcxContainerStyle::RefreshFont() {
  if (FDirectAccess || !IsRootStyle() || FAssignedValues.Contains(csvFont)) return;
  if (const TcxContainerStyle* source = FindAssigningStyle(csvFont)) {
    TakeFont(source->GetFont());
  } else if (!FContainer || !FContainer->GetParentFont()) {
    TakeFont(*New<TFont>());
  }
}

TcxStyleController* TcxContainerStyle::GetDefaultStyleController() const {
  return ui::GetDefaultStyleController();
}

TcxStyleController* TcxContainerStyle::GetStyleController() const {
  TcxStyleController* controller = GetActiveStyleController();
  return controller == GetDefaultStyleController() ? nullptr : controller;
}

void TcxContainerStyle::SetStyleController(TcxStyleController* controller) {
  if (!IsRootStyle()) return FParentStyle->SetStyleController(controller);
  TcxStyleController* fallback = GetDefaultStyleController();
  if (fallback && GetOwner() == fallback) return;
  if (!controller) controller = fallback;
  if (controller == FController || !IsStyleControllerAcceptable(controller)) return;

  const StyleChangeLock lock(*this);
  if (FController) FController->RemoveStyle(this);
  FController = controller;
  if (controller) controller->AddStyle(this);
  StyleControllerChanged(controller);
}

bool TcxContainerStyle::IsStyleControllerAcceptable(const TcxStyleController* controller) const {
  for (; controller; controller = controller->GetStyle()->FController) {
    if (controller->GetStyle() == GetRootStyle()) return false;
  }
  return true;
}

void TcxContainerStyle::StyleControllerChanged(TcxStyleController* controller) {
  const StyleChangeLock lock(*this);
  RefreshFont();
  NotifyChanged();
}

void TcxContainerStyle::StyleControllerFreed(TcxStyleController* controller) {
  if (controller != FController) return;
  const StyleChangeLock lock(*this);
  std::exchange(FController, nullptr)->RemoveStyle(this);
  SetStyleController(nullptr);
  StyleControllerChanged(FController);
}

TcxContainerStyleValues TcxContainerStyle::GetAssignedValues() const {
  return FDirectAccess ? FAssignedValues + TcxContainerStyleValues::All() : FAssignedValues;
}

void TcxContainerStyle::SetAssignedValues(TcxContainerStyleValues values) {
  if (values == FAssignedValues) return;
  const StyleChangeLock lock(*this);
  FAssignedValues = values;
  RefreshFont();
  NotifyChanged();
}

bool TcxContainerStyle::IsValueAssigned(TcxContainerStyleValue value) const {
  return FindAssigningStyle(value) != nullptr;
}

bool TcxContainerStyle::IsValueStored(TcxContainerStyleValue value) const {
  return FAssignedValues.Contains(value) &&
         (!FContainer || FContainer->IsStylePropertyPublished(GetValueName(value), !IsRootStyle()));
}

void TcxContainerStyle::ResetToDefaults() {
  const StyleChangeLock lock(*this);
  FAssignedValues = {};
  NotifyChanged();
  if (!IsRootStyle()) return;
  FLookAndFeel->ResetAssignedValues();
  if (FContainer) {
    FContainer->SetParentColor(FContainer->DefaultParentColor() && !IsValueAssigned(csvColor));
    FContainer->SetParentFont(true);
  }
  RefreshFont();
}

std::wstring_view TcxContainerStyle::GetValueName(TcxContainerStyleValue value) const {
  return Ord(value) < std::ssize(kValueNames) ? kValueNames[Ord(value)] : std::wstring_view();
}

std::optional<TcxContainerStyleValue> TcxContainerStyle::FindValueByName(
    std::wstring_view name) const {
  for (int index = 0; index < GetValueCount(); ++index) {
    const auto value = static_cast<TcxContainerStyleValue>(index);
    if (SameText(GetValueName(value), name)) return value;
  }
  return std::nullopt;
}

TcxContainerStyleValues TcxContainerStyle::GetHiddenExtendedStyleValues() const {
  return {csvEdges, csvFont, csvHotTrack, csvShadow, csvTransparentBorder};
}

bool TcxContainerStyle::IsExtendedPropertyPublished(std::wstring_view name) const {
  if (SameText(name, L"LookAndFeel") || SameText(name, L"StyleController")) return false;
  const auto value = FindValueByName(name);
  return !value || !GetHiddenExtendedStyleValues().Contains(*value);
}

void TcxContainerStyle::NotifyChanged() {
  FModified = true;
  DeliverChange();
}

void TcxContainerStyle::EndChange() {
  if (FChangeLockCount > 0) --FChangeLockCount;
  DeliverChange();
}

void TcxContainerStyle::DeliverChange() {
  if (FChangeLockCount > 0 || !std::exchange(FModified, false)) return;
  if (!FDestroying && !FDirectAccess) OnChanged(this);
}

void TcxContainerStyle::Assign(const TPersistent* source) {
  const auto* style = dynamic_cast<const TcxContainerStyle*>(source);
  if (!style) return Inherited::Assign(source);
  if (style == this) return;
  const StyleChangeLock lock(*this);
  if (IsRootStyle()) {
    SetStyleController(style->GetStyleController());
    SetLookAndFeel(style->GetLookAndFeel());
  }
  CopyValues(*style);
  FAssignedValues = style->FAssignedValues;
  NotifyChanged();
}

void TcxContainerStyle::CopyValues(const TcxContainerStyle& source) {
  FBorderColor = source.FBorderColor;
  FBorderStyle = source.FBorderStyle;
  FEdges = source.FEdges;
  FHotTrack = source.FHotTrack;
  FShadow = source.FShadow;
  FTransparentBorder = source.FTransparentBorder;
  FColor = source.FColor;
  FTextColor = source.GetTextColor();
  FTextStyle = source.GetTextStyle();
  if (FDirectAccess) {
    FBorrowedFont = &source.GetFont();
  } else if (IsRootStyle()) {
    TakeFont(source.FDirectAccess ? source.GetDisplayFont() : source.GetFont());
  }
}

}  // namespace trovana::ui
