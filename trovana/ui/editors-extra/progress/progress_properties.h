#pragma once

#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/editors-extra/progress/progress_settings.h"
#include "trovana/ui/editors-extra/spin/spin_properties.h"
#include "trovana/ui/editors/edit/properties/properties.h"

namespace trovana::ui {

class TcxCustomProgressBarViewInfo;

// Publishes whether Min and Max are set, since a bound of 0 is not written to a form.
class TcxProgressBarPropertiesValues : public TcxCustomEditPropertiesValues {
  TROVANA_CLASS(TcxProgressBarPropertiesValues, TcxCustomEditPropertiesValues)

 private:
  static void Publish(PropertyTable<Self>& table);

  bool IsMaxStored() const;
  bool IsMinStored() const;
};

// The range and the look of a progress bar. Its properties are offered.
class TcxCustomProgressBarProperties : public TcxCustomEditProperties {
  TROVANA_CLASS(TcxCustomProgressBarProperties, TcxCustomEditProperties)

 public:
  static constexpr TcxProgressBarAnimationSpeed kMaxAnimationSpeed = 20;

  const TcxProgressBarSettings& GetSettings() const { return FSettings; }

  // Each bound pulls the other, OverloadValue and PeakValue along into the range.
  double GetMax() const { return GetMaxValue(); }
  void SetMax(double value);
  double GetMin() const { return GetMinValue(); }
  void SetMin(double value);
  double GetOverloadValue() const { return FSettings.OverloadValue; }
  void SetOverloadValue(double value);

  // Choosing an animation style also makes BeginColor green.
  TcxProgressBarBarStyle GetBarStyle() const { return FSettings.BarStyle; }
  void SetBarStyle(TcxProgressBarBarStyle value);
  // The tile of the bitmap styles. Views that have a tile see only those that come by the setter.
  TBitmap* GetForegroundImage() const;
  void SetForegroundImage(const TBitmap* value);
  int GetForegroundImageRevision() const { return FImageRevision; }

  // A marquee, and a bar that is given a Text, show that text.
  bool GetMarquee() const { return FSettings.Marquee; }
  void SetMarquee(bool value);
  TcxProgressBarTextStyle GetShowTextStyle() const { return FSettings.ShowTextStyle; }
  void SetShowTextStyle(TcxProgressBarTextStyle value);
  const std::wstring& GetText() const { return FSettings.Text; }
  void SetText(std::wstring_view value);

  TcxProgressBarAnimationSpeed GetAnimationSpeed() const { return FSettings.AnimationSpeed; }
  void SetAnimationSpeed(TcxProgressBarAnimationSpeed value);
  int GetPeakSize() const { return FSettings.PeakSize; }
  void SetPeakSize(int value) { Change(FSettings.PeakSize, std::max(value, 1)); }
  TcxProgressBarAnimationPath GetAnimationPath() const { return FSettings.AnimationPath; }
  void SetAnimationPath(TcxProgressBarAnimationPath value) {
    Change(FSettings.AnimationPath, value);
  }
  std::uint32_t GetAnimationRestartDelay() const { return FSettings.AnimationRestartDelay; }
  void SetAnimationRestartDelay(std::uint32_t value) {
    Change(FSettings.AnimationRestartDelay, value);
  }
  TcxProgressBarBevelOuter GetBarBevelOuter() const { return FSettings.BarBevelOuter; }
  void SetBarBevelOuter(TcxProgressBarBevelOuter value) { Change(FSettings.BarBevelOuter, value); }
  TColor GetBeginColor() const { return FSettings.BeginColor; }
  void SetBeginColor(TColor value) { Change(FSettings.BeginColor, value); }
  TcxBorderWidth GetBorderWidth() const { return FSettings.BorderWidth; }
  void SetBorderWidth(TcxBorderWidth value) { Change(FSettings.BorderWidth, value); }
  TColor GetEndColor() const { return FSettings.EndColor; }
  void SetEndColor(TColor value) { Change(FSettings.EndColor, value); }
  TcxProgressBarOrientation GetOrientation() const { return FSettings.Orientation; }
  void SetOrientation(TcxProgressBarOrientation value) { Change(FSettings.Orientation, value); }
  TColor GetOverloadBeginColor() const { return FSettings.OverloadBeginColor; }
  void SetOverloadBeginColor(TColor value) { Change(FSettings.OverloadBeginColor, value); }
  TColor GetOverloadEndColor() const { return FSettings.OverloadEndColor; }
  void SetOverloadEndColor(TColor value) { Change(FSettings.OverloadEndColor, value); }
  TColor GetPeakColor() const { return FSettings.PeakColor; }
  void SetPeakColor(TColor value) { Change(FSettings.PeakColor, value); }
  double GetPeakValue() const { return FSettings.PeakValue; }
  void SetPeakValue(double value) { Change(FSettings.PeakValue, value); }
  bool GetShowOverload() const { return FSettings.ShowOverload; }
  void SetShowOverload(bool value) { Change(FSettings.ShowOverload, value); }
  bool GetShowPeak() const { return FSettings.ShowPeak; }
  void SetShowPeak(bool value) { Change(FSettings.ShowPeak, value); }
  bool GetShowText() const { return FSettings.ShowText; }
  void SetShowText(bool value) { Change(FSettings.ShowText, value); }
  bool GetSolidTextColor() const { return FSettings.SolidTextColor; }
  void SetSolidTextColor(bool value) { Change(FSettings.SolidTextColor, value); }
  TcxProgressBarOrientation GetTextOrientation() const { return FSettings.TextOrientation; }
  void SetTextOrientation(TcxProgressBarOrientation value) {
    Change(FSettings.TextOrientation, value);
  }
  bool GetTransparentImage() const { return FSettings.TransparentImage; }
  void SetTransparentImage(bool value) { Change(FSettings.TransparentImage, value); }

  // The number that the value stands for, not yet clamped; 0 when it is none.
  double ValueToPosition(const Variant& editValue) const;
  // An empty range clamps nothing.
  double ClampToRange(double position) const;
  virtual void ClampPosition(TcxCustomProgressBarViewInfo& viewInfo) const;
  // Where the peak marker is shown. Raises PeakValue to that, so all who share the properties share
  // the peak.
  double CalculatePeakValue(double position);

  // TcxCustomEditProperties
  ClassRef<TcxCustomEditPropertiesValues> GetAssignedValuesClassRef() const override;
  ClassRef<TcxCustomEdit> GetEditControlClass() const override;
  ClassRef<TcxCustomEditViewData> GetViewDataClass() const override;
  ClassRef<TcxCustomEditViewInfo> GetViewInfoClass() const override;
  double GetMaxValue() const override;
  double GetMinValue() const override;
  Variant PrepareDisplayValue(const Variant& editValue, bool editFocused) const override;
  std::wstring GetDisplayText(const Variant& editValue, bool fullText = false) const override;
  bool ComparesEditValueOnSet() const override { return true; }
  bool SeparatesChangeEvents() const override { return true; }
  TcxEditOperations GetSupportedOperations() const override;

  // TPersistent. Text and AnimationSpeed are not copied.
  void Assign(const TPersistent* source) override;

 private:
  static void Publish(PropertyTable<Self>& table);

  bool IsShowTextStyleStored() const;

  TcxProgressBarSettings FSettings;
  mutable Owned<TBitmap> FForegroundImage;
  int FImageRevision = 0;
};

// The same, published.
class TcxProgressBarProperties : public TcxCustomProgressBarProperties {
  TROVANA_CLASS(TcxProgressBarProperties, TcxCustomProgressBarProperties)

 private:
  static void Publish(PropertyTable<Self>& table);
};

// Filters a progress column with a spin editor bounded by the bar's range.
class TcxFilterProgressBarHelper : public TcxFilterSpinEditHelper {
 public:
  void SetupFilterEditProperties(TcxCustomEditProperties* properties,
                                 const TcxCustomEditProperties* source,
                                 bool keepButtons) const override;
};

}  // namespace trovana::ui
