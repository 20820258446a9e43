#pragma once

#include "trovana/platform/standard/buttons/button_control.h"

namespace trovana {

// A push button.
class TCustomButton : public TButtonControl {
  TROVANA_CLASS(TCustomButton, TButtonControl)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TComponent* owner) override;

  // Enter clicks the default button unless another has the focus; Esc clicks the cancel button.
  bool GetDefault() const { return FDefault; }
  void SetDefault(bool value);
  bool GetCancel() const { return FCancel; }
  void SetCancel(bool value) { FCancel = value; }
  // What a click gives to the form as its modal result.
  TModalResult GetModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult value) { FModalResult = value; }

  // TControl
  void Click() override;
  void Dispatch(TMessage& message) override;

 protected:
  // Whether Enter would click the button now.
  bool IsActive() const { return FActive; }
  // Shows or takes away the look of the button that Enter clicks.
  virtual void SetButtonStyle(bool isDefault);

  static void PublishPushButtonProperties(PropertyTable<Self>& table);

  // TWinControl
  void CreateWnd() override;

 private:
  void FollowFocus(const TWinControl* focused);
  bool IsOwnKey(const TMessage& message) const;

  TModalResult FModalResult = mrNone;
  bool FDefault = false;
  bool FCancel = false;
  bool FActive = false;
};

// A push button with its properties published.
class TButton : public TCustomButton {
  TROVANA_CLASS(TButton, TCustomButton)

 public:
  static void Publish(PropertyTable<Self>& table);
};

}  // namespace trovana
