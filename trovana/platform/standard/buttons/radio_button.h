#pragma once

#include "trovana/platform/standard/buttons/check_box.h"

namespace trovana {

// One of several choices: checking it unchecks the other radio buttons of its parent, makes it
// their tab stop and raises OnClick.
class TRadioButton : public TMarkButton {
  TROVANA_CLASS(TRadioButton, TMarkButton)

 public:
  static void Publish(PropertyTable<Self>& table);

  // TButtonControl
  bool GetChecked() const override { return FChecked; }
  void SetChecked(bool value) override;

  // TControl
  void Dispatch(TMessage& message) override;

 protected:
  void Toggle() override { SetChecked(true); }

  // TWinControl
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;

 private:
  void UncheckSiblings();

  bool FChecked = false;
};

}  // namespace trovana
