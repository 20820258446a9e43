#pragma once

#include "trovana/platform/controls/actions/control_action_link.h"
#include "trovana/platform/standard/base/native_control.h"

namespace trovana {

// What push buttons, check boxes and radio buttons share.
class TButtonControl : public TNativeControl {
  TROVANA_CLASS(TButtonControl, TNativeControl)

 public:
  void Create(TComponent* owner) override;

  virtual bool GetChecked() const { return false; }
  virtual void SetChecked(bool value) {}
  bool GetWordWrap() const { return FWordWrap; }
  void SetWordWrap(bool value) { SetAndRecreate(FWordWrap, value); }

  // While set, neither the window's clicks nor a change of state reach `Click`.
  bool GetClicksDisabled() const { return FClicksDisabled; }
  void SetClicksDisabled(bool value) { FClicksDisabled = value; }
  void SetCheckedWithoutClick(bool value);

  // TControl
  void WndProc(TMessage& message) override;

 protected:
  // Whether the CM_DIALOGCHAR message is this button's accelerator.
  bool IsOwnAccelerator(const TMessage& message) const;

  static void PublishButtonProperties(PropertyTable<Self>& table);

  // TWinControl
  void CreateParams(TCreateParams& params) override;
  bool CanAutoSize(int& newWidth, int& newHeight) override { return true; }

  // TControl
  ClassRef<TControlActionLink> GetActionLinkClass() const override;
  void ActionChange(TObject* sender, bool checkDefaults) override;

 private:
  bool FWordWrap = false;
  bool FClicksDisabled = false;
};

// Also keeps a button's Checked like its action's.
class TButtonActionLink : public TWinControlActionLink {
  TROVANA_CLASS(TButtonActionLink, TWinControlActionLink)

 public:
  bool IsCheckedLinked() const override;
  void SetChecked(bool value) override;

 protected:
  void AssignClient(TObject* client) override;

 private:
  TButtonControl* FButton = nullptr;
};

}  // namespace trovana
