#include "trovana/ui/editors-extra/progress/progress_properties.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/core/values/number_format.h"
#include "trovana/ui/editors-extra/progress/progress_bar.h"
#include "trovana/ui/editors-extra/progress/progress_view_data.h"

namespace trovana::ui {
namespace {

constexpr double kDefaultMax = 100;
constexpr TColor kGlassColor = TColor(0x00D328);

}  // namespace

TROVANA_DEFINE_CLASS(TcxProgressBarPropertiesValues)

void TcxProgressBarPropertiesValues::Publish(PropertyTable<Self>& table) {
  table.Add("Max", &Self::GetMaxValue, &Self::SetMaxValue).Stored(&Self::IsMaxStored);
  table.Add("Min", &Self::GetMinValue, &Self::SetMinValue).Stored(&Self::IsMinStored);
}

bool TcxProgressBarPropertiesValues::IsMaxStored() const {
  return GetMaxValue() && GetOwnerProperties()->GetMaxValue() == 0;
}

bool TcxProgressBarPropertiesValues::IsMinStored() const {
  return GetMinValue() && GetOwnerProperties()->GetMinValue() == 0;
}

TROVANA_DEFINE_CLASS(TcxCustomProgressBarProperties)

void TcxCustomProgressBarProperties::Publish(PropertyTable<Self>& table) {
  const TcxProgressBarSettings defaults;
  table.Offer("AnimationPath", &Self::GetAnimationPath, &Self::SetAnimationPath)
      .Default(defaults.AnimationPath);
  table
      .Offer("AnimationRestartDelay", &Self::GetAnimationRestartDelay,
             &Self::SetAnimationRestartDelay)
      .Default(defaults.AnimationRestartDelay);
  table.Offer("AnimationSpeed", &Self::GetAnimationSpeed, &Self::SetAnimationSpeed)
      .Default(defaults.AnimationSpeed);
  table.Offer("BarBevelOuter", &Self::GetBarBevelOuter, &Self::SetBarBevelOuter)
      .Default(defaults.BarBevelOuter);
  table.Offer("BarStyle", &Self::GetBarStyle, &Self::SetBarStyle).Default(defaults.BarStyle);
  table.Offer("BeginColor", &Self::GetBeginColor, &Self::SetBeginColor)
      .Default(defaults.BeginColor);
  table.Offer("BorderWidth", &Self::GetBorderWidth, &Self::SetBorderWidth)
      .Default(defaults.BorderWidth);
  table.Offer("EndColor", &Self::GetEndColor, &Self::SetEndColor).Default(defaults.EndColor);
  table.Offer("Marquee", &Self::GetMarquee, &Self::SetMarquee).Default(defaults.Marquee);
  table.Offer("Orientation", &Self::GetOrientation, &Self::SetOrientation)
      .Default(defaults.Orientation);
  table.Offer("OverloadBeginColor", &Self::GetOverloadBeginColor, &Self::SetOverloadBeginColor)
      .Default(defaults.OverloadBeginColor);
  table.Offer("OverloadEndColor", &Self::GetOverloadEndColor, &Self::SetOverloadEndColor)
      .Default(defaults.OverloadEndColor);
  table.Offer("OverloadValue", &Self::GetOverloadValue, &Self::SetOverloadValue)
      .Default(defaults.OverloadValue);
  table.Offer("PeakColor", &Self::GetPeakColor, &Self::SetPeakColor).Default(defaults.PeakColor);
  table.Offer("PeakSize", &Self::GetPeakSize, &Self::SetPeakSize).Default(defaults.PeakSize);
  table.Offer("PeakValue", &Self::GetPeakValue, &Self::SetPeakValue).Default(defaults.PeakValue);
  table.Offer("ShowOverload", &Self::GetShowOverload, &Self::SetShowOverload)
      .Default(defaults.ShowOverload);
  table.Offer("ShowPeak", &Self::GetShowPeak, &Self::SetShowPeak).Default(defaults.ShowPeak);
  table.Offer("ShowText", &Self::GetShowText, &Self::SetShowText).Default(defaults.ShowText);
  table.Offer("SolidTextColor", &Self::GetSolidTextColor, &Self::SetSolidTextColor)
      .Default(defaults.SolidTextColor);
  table.Offer("TextOrientation", &Self::GetTextOrientation, &Self::SetTextOrientation)
      .Default(defaults.TextOrientation);
  table.Offer("TransparentImage", &Self::GetTransparentImage, &Self::SetTransparentImage)
      .Default(defaults.TransparentImage);
  table.Offer("ForegroundImage", &Self::GetForegroundImage, &Self::SetForegroundImage);
  table.Offer("Max", &Self::GetMax, &Self::SetMax).Default(0).Stored(&Self::IsMaxValueStored);
  table.Offer("Min", &Self::GetMin, &Self::SetMin).Default(0).Stored(&Self::IsMinValueStored);
  table.Offer("ShowTextStyle", &Self::GetShowTextStyle, &Self::SetShowTextStyle)
      .Stored(&Self::IsShowTextStyleStored);
  table.Offer("Text", &Self::GetText, &Self::SetText);
}

void TcxCustomProgressBarProperties::SetMax(double value) {
  const UpdateLock lock(*this);
  SetMaxValue(value);
  if (value < GetMin()) SetMinValue(value);
  FSettings.OverloadValue = std::min(FSettings.OverloadValue, value);
  FSettings.PeakValue = std::min(FSettings.PeakValue, value);
}

void TcxCustomProgressBarProperties::SetMin(double value) {
  const UpdateLock lock(*this);
  SetMinValue(value);
  if (GetMax() < value) SetMaxValue(value);
  FSettings.OverloadValue = std::max(FSettings.OverloadValue, value);
  FSettings.PeakValue = std::max(FSettings.PeakValue, value);
}

void TcxCustomProgressBarProperties::SetOverloadValue(double value) {
  Change(FSettings.OverloadValue, std::min(std::max(value, GetMin()), GetMax()));
}

void TcxCustomProgressBarProperties::SetBarStyle(TcxProgressBarBarStyle value) {
  if (value == FSettings.BarStyle) return;
  FSettings.BarStyle = value;
  if (FSettings.IsGlass()) FSettings.BeginColor = kGlassColor;
  Changed();
}

TBitmap* TcxCustomProgressBarProperties::GetForegroundImage() const {
  if (!FForegroundImage) {
    FForegroundImage = New<TBitmap>();
    FForegroundImage->OnChange = [self = const_cast<Self*>(this)](TObject*) { self->Changed(); };
  }
  return FForegroundImage.get();
}

void TcxCustomProgressBarProperties::SetForegroundImage(const TBitmap* value) {
  const UpdateLock lock(*this);
  if (value) {
    GetForegroundImage()->Assign(value);
  } else {
    FForegroundImage.reset();
  }
  ++FImageRevision;
  Changed();
}

void TcxCustomProgressBarProperties::SetMarquee(bool value) {
  if (value) FSettings.ShowTextStyle = cxtsText;
  Change(FSettings.Marquee, value);
}

void TcxCustomProgressBarProperties::SetShowTextStyle(TcxProgressBarTextStyle value) {
  if (!FSettings.Marquee) Change(FSettings.ShowTextStyle, value);
}

void TcxCustomProgressBarProperties::SetText(std::wstring_view value) {
  if (value == FSettings.Text) return;
  if (!value.empty()) FSettings.ShowTextStyle = cxtsText;
  Change(FSettings.Text, value);
}

void TcxCustomProgressBarProperties::SetAnimationSpeed(TcxProgressBarAnimationSpeed value) {
  Change(FSettings.AnimationSpeed, std::min(value, kMaxAnimationSpeed));
}

double TcxCustomProgressBarProperties::ValueToPosition(const Variant& editValue) const {
  return PrepareDisplayValue(editValue, false).ToDouble();
}

double TcxCustomProgressBarProperties::ClampToRange(double position) const {
  return GetMax() > GetMin() ? std::clamp(position, GetMin(), GetMax()) : position;
}

void TcxCustomProgressBarProperties::ClampPosition(TcxCustomProgressBarViewInfo& viewInfo) const {
  viewInfo.Position = ClampToRange(viewInfo.Position);
}

double TcxCustomProgressBarProperties::CalculatePeakValue(double position) {
  const double peak = std::max(std::min(std::max(GetPeakValue(), GetMin()), GetMax()), position);
  FSettings.PeakValue = std::max(FSettings.PeakValue, peak);
  return peak;
}

ClassRef<TcxCustomEditPropertiesValues> TcxCustomProgressBarProperties::GetAssignedValuesClassRef()
    const {
  return ClassOf<TcxProgressBarPropertiesValues>();
}

ClassRef<TcxCustomEdit> TcxCustomProgressBarProperties::GetEditControlClass() const {
  return ClassOf<TcxProgressBar>();
}

ClassRef<TcxCustomEditViewData> TcxCustomProgressBarProperties::GetViewDataClass() const {
  return ClassOf<TcxCustomProgressBarViewData>();
}

ClassRef<TcxCustomEditViewInfo> TcxCustomProgressBarProperties::GetViewInfoClass() const {
  return ClassOf<TcxCustomProgressBarViewInfo>();
}

double TcxCustomProgressBarProperties::GetMaxValue() const {
  return IsMaxValueStored() ? Inherited::GetMaxValue() : kDefaultMax;
}

double TcxCustomProgressBarProperties::GetMinValue() const {
  return IsMinValueStored() ? Inherited::GetMinValue() : 0;
}

Variant TcxCustomProgressBarProperties::PrepareDisplayValue(const Variant& editValue, bool) const {
  if (editValue.IsString()) return TryStrToFloat(editValue.ToString(), L'.').value_or(0);
  if (editValue.IsNumeric() || editValue.IsDate() || editValue.GetType() == varFMTBcd) {
    return editValue;
  }
  return 0;
}

std::wstring TcxCustomProgressBarProperties::GetDisplayText(const Variant& editValue, bool) const {
  const std::wstring number = PrepareDisplayValue(editValue, false).ToString();
  return GetShowTextStyle() == cxtsPercent ? number + kProgressPercentSuffix : number;
}

TcxEditOperations TcxCustomProgressBarProperties::GetSupportedOperations() const {
  return {eopHotTrack, eopFiltering, eopSorting};
}

void TcxCustomProgressBarProperties::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other) return Inherited::Assign(source);

  const UpdateLock lock(*this);
  Inherited::Assign(source);
  SetForegroundImage(other->GetForegroundImage());
  SetMin(other->GetMin());
  SetMax(other->GetMax());

  TcxProgressBarSettings settings = other->FSettings;
  settings.Text = FSettings.Text;
  settings.AnimationSpeed = FSettings.AnimationSpeed;
  FSettings = std::move(settings);
}

// A Text changes the style as it is read, so the style is written after it, whichever it is.
bool TcxCustomProgressBarProperties::IsShowTextStyleStored() const {
  return !GetMarquee() && (GetShowTextStyle() != cxtsPercent || !GetText().empty());
}

TROVANA_DEFINE_CLASS(TcxProgressBarProperties)

// A property that changes others comes before them.
void TcxProgressBarProperties::Publish(PropertyTable<Self>& table) {
  table.Expose({"AssignedValues", "Min", "Max"});
  table.Expose(
      {"BarStyle", "BarBevelOuter", "BeginColor", "EndColor", "BorderWidth", "Orientation"});
  table.Expose({"ForegroundImage", "TransparentImage"});
  table.Expose({"Marquee", "AnimationPath", "AnimationRestartDelay", "AnimationSpeed"});
  table.Expose({"Text", "ShowText", "ShowTextStyle", "SolidTextColor", "TextOrientation"});
  table.Expose({"ShowOverload", "OverloadValue", "OverloadBeginColor", "OverloadEndColor"});
  table.Expose({"ShowPeak", "PeakValue", "PeakColor", "PeakSize"});
  table.Expose("Transparent").Stored(false);
}

}  // namespace trovana::ui
