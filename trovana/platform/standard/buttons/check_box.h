#pragma once

#include "trovana/platform/standard/buttons/button_control.h"

namespace trovana {

TROVANA_ENUM(TCheckBoxState, cbUnchecked, cbChecked, cbGrayed);

// A button that shows a mark beside its caption.
class TMarkButton : public TButtonControl {
  TROVANA_CLASS(TMarkButton, TButtonControl)

 public:
  void Create(TComponent* owner) override;

  // On which side of the mark the caption stands.
  TAlignment GetAlignment() const { return FAlignment; }
  void SetAlignment(TAlignment value) { SetAndRecreate(FAlignment, value); }

  // TControl
  void Dispatch(TMessage& message) override;

 protected:
  // What a click or the accelerator does to the mark.
  virtual void Toggle() = 0;
  // Raises Click for a change of the mark, unless clicks are disabled or the form is loading.
  void MarkChanged();

  static void PublishMarkProperties(PropertyTable<Self>& table);

  // TWinControl
  void CreateParams(TCreateParams& params) override;

 private:
  TAlignment FAlignment = taRightJustify;
};

// A box that is checked, unchecked or, if allowed, grey. Every change raises OnClick.
class TCustomCheckBox : public TMarkButton {
  TROVANA_CLASS(TCustomCheckBox, TMarkButton)

 public:
  void Create(TComponent* owner) override;

  TCheckBoxState GetState() const { return FState; }
  void SetState(TCheckBoxState value);
  bool GetAllowGrayed() const { return FAllowGrayed; }
  void SetAllowGrayed(bool value) { FAllowGrayed = value; }

  // TButtonControl
  bool GetChecked() const override { return FState == cbChecked; }
  void SetChecked(bool value) override { SetState(value ? cbChecked : cbUnchecked); }

 protected:
  void Toggle() override;

  // TWinControl
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;

 private:
  TCheckBoxState FState = cbUnchecked;
  bool FAllowGrayed = false;
};

// A check box with its properties published.
class TCheckBox : public TCustomCheckBox {
  TROVANA_CLASS(TCheckBox, TCustomCheckBox)

 public:
  static void Publish(PropertyTable<Self>& table);
};

}  // namespace trovana
