#pragma once

#include "trovana/platform/controls/actions/action_link.h"

namespace trovana {

class TMenuItem;

// Keeps a menu item like its action.
class TMenuActionLink : public TActionLink {
  TROVANA_CLASS(TMenuActionLink, TActionLink)

 public:
  void SetCaption(std::wstring_view value) override;
  void SetChecked(bool value) override;
  void SetEnabled(bool value) override;
  void SetHint(std::wstring_view value) override;
  void SetImageIndex(int value) override;
  void SetShortCut(TShortCut value) override;
  void SetVisible(bool value) override;

 protected:
  void AssignClient(TObject* client) override;

 private:
  TMenuItem* FClient = nullptr;
};

}  // namespace trovana
