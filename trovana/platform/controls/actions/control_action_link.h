#pragma once

#include "trovana/platform/controls/actions/action_link.h"

namespace trovana {

class TControl;

// Carries an action's caption, hint, and enabled and visible states to a control.
class TControlActionLink : public TActionLink {
  TROVANA_CLASS(TControlActionLink, TActionLink)

 public:
  TControl* GetClient() const { return FClient; }

  // TActionLink
  bool IsCaptionLinked() const override;
  bool IsEnabledLinked() const override;
  bool IsHintLinked() const override;
  bool IsVisibleLinked() const override;
  void SetCaption(std::wstring_view value) override;
  void SetEnabled(bool value) override;
  void SetHint(std::wstring_view value) override;
  void SetVisible(bool value) override;

 protected:
  void AssignClient(TObject* client) override;

 private:
  TControl* FClient = nullptr;
};

// The link of windowed controls, and the base for those that link more.
class TWinControlActionLink : public TControlActionLink {
  TROVANA_CLASS(TWinControlActionLink, TControlActionLink)
};

}  // namespace trovana
