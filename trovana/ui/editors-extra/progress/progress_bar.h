#pragma once

#include "trovana/platform/core/startup.h"
#include "trovana/ui/editors-extra/progress/progress_properties.h"
#include "trovana/ui/editors-extra/progress/progress_view_info.h"
#include "trovana/ui/editors/edit/custom_edit.h"

namespace trovana::ui {

// Shows a number as a bar. Position is offered.
class TcxCustomProgressBar : public TcxCustomEdit {
  TROVANA_CLASS(TcxCustomProgressBar, TcxCustomEdit)

 public:
  TcxCustomProgressBarProperties* GetProperties() const {
    return static_cast<TcxCustomProgressBarProperties*>(Inherited::GetProperties());
  }
  TcxCustomProgressBarProperties* GetActiveProperties() const {
    return static_cast<TcxCustomProgressBarProperties*>(Inherited::GetActiveProperties());
  }
  TcxCustomProgressBarViewInfo* GetViewInfo() const {
    return static_cast<TcxCustomProgressBarViewInfo*>(Inherited::GetViewInfo());
  }

  // The edit value, kept between Min and Max.
  double GetPosition() const { return GetViewInfo()->Position; }
  void SetPosition(double value);

  // TcxCustomEdit
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;
  void PropertiesChanged(TcxCustomEditProperties* properties) override;
  void SynchronizeDisplayValue() override;

  // TcxContainer
  bool DefaultParentColor() const override { return true; }
  TcxContainerStyleValues GetHiddenStyleValues() const override;
  TcxEditStateColorKind GetPainterColorKind() const override;
  bool CanFocusOnClick() const override { return IsInplace() && Inherited::CanFocusOnClick(); }

  // TWinControl
  bool CanFocus() const override { return IsInplace() && Inherited::CanFocus(); }

  // TComponent
  void Loaded() override;

 protected:
  // TcxCustomEdit
  void Initialize() override;
  TcxEditSizeProperties GetEditSizeProperties() const override;

 private:
  static void Publish(PropertyTable<Self>& table);

  void KeepEditValueInRange();
};

// The same, published.
class TcxProgressBar : public TcxCustomProgressBar {
  TROVANA_CLASS(TcxProgressBar, TcxCustomProgressBar)

 public:
  // TcxCustomEdit
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;

 private:
  static void Publish(PropertyTable<Self>& table);
};

void RegisterProgressBar(Startup& startup);

}  // namespace trovana::ui
