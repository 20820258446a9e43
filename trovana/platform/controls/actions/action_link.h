#pragma once

#include <string_view>

#include "trovana/platform/controls/actions/action.h"

namespace trovana {

// Ties one client, a control or a menu item, to an action.
class TBasicActionLink : public TObject {
  TROVANA_CLASS(TBasicActionLink, TObject)

 public:
  // Turns null when the action is freed.
  TBasicAction* GetAction() const { return FAction; }
  virtual void SetAction(TBasicAction* value);

  // Runs the action on behalf of the component.
  virtual bool Execute(TComponent* component = nullptr);
  virtual bool Update();

 protected:
  virtual void Create(TObject* client);
  void Destroy() override;

  virtual void AssignClient(TObject* client) {}

 private:
  TBasicAction* FAction = nullptr;
};

// A link that carries an action's caption and state to its client.
//
// A property is linked while the client shows the action's value. The action calls the setters just
// before it changes; an override passes the value on when the property is linked.
class TActionLink : public TBasicActionLink {
  TROVANA_CLASS(TActionLink, TBasicActionLink)

 public:
  // Null unless the action is a TCustomAction.
  TCustomAction* GetCustomAction() const { return dynamic_cast<TCustomAction*>(GetAction()); }

  virtual bool IsCaptionLinked() const { return GetCustomAction() != nullptr; }
  virtual bool IsCheckedLinked() const { return GetCustomAction() != nullptr; }
  virtual bool IsEnabledLinked() const { return GetCustomAction() != nullptr; }
  virtual bool IsHintLinked() const { return GetCustomAction() != nullptr; }
  virtual bool IsImageIndexLinked() const { return GetCustomAction() != nullptr; }
  virtual bool IsShortCutLinked() const { return GetCustomAction() != nullptr; }
  virtual bool IsVisibleLinked() const { return GetCustomAction() != nullptr; }

  virtual void SetCaption(std::wstring_view value) {}
  virtual void SetChecked(bool value) {}
  virtual void SetEnabled(bool value) {}
  virtual void SetHint(std::wstring_view value) {}
  virtual void SetImageIndex(int value) {}
  virtual void SetShortCut(TShortCut value) {}
  virtual void SetVisible(bool value) {}
};

}  // namespace trovana
