#pragma once

#include <string>
#include <vector>

#include "trovana/platform/controls/menus/shortcut.h"
#include "trovana/platform/core/component.h"

namespace trovana {

class TActionLink;
class TBasicActionLink;
class TCustomActionList;
class TCustomImageList;

// A command that any number of controls and menu items can run.
class TBasicAction : public TComponent {
  TROVANA_CLASS(TBasicAction, TComponent)

 public:
  // Each answers whether anything handled it.
  virtual bool Execute();
  virtual bool Update();

  // The control or menu item that ran the action last.
  TComponent* GetActionComponent() const { return FActionComponent; }
  void SetActionComponent(TComponent* value) { FActionComponent = value; }

  TNotifyEvent OnExecute;
  TNotifyEvent OnUpdate;

 protected:
  void Destroy() override;

  const std::vector<TBasicActionLink*>& GetLinks() const { return FLinks; }

 private:
  friend class TBasicActionLink;

  std::vector<TBasicActionLink*> FLinks;
  Link<TComponent> FActionComponent;
};

// An action with a caption and a state, which it passes on to the clients that still show them.
class TCustomAction : public TBasicAction {
  TROVANA_CLASS(TCustomAction, TBasicAction)

 public:
  TCustomActionList* GetActionList() const { return FActionList; }
  void SetActionList(TCustomActionList* value);
  // The images of the action's list, if it has any.
  TCustomImageList* GetImages() const;

  const std::wstring& GetCaption() const { return FCaption; }
  void SetCaption(std::wstring_view value);
  const std::wstring& GetHint() const { return FHint; }
  void SetHint(std::wstring_view value);
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool value);
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool value);
  int GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(int value);
  TShortCut GetShortCut() const { return FShortCut; }
  void SetShortCut(TShortCut value);

  bool GetChecked() const { return FChecked; }
  void SetChecked(bool value);
  // Whether running the action toggles Checked.
  bool GetAutoCheck() const { return FAutoCheck; }
  void SetAutoCheck(bool value) { FAutoCheck = value; }

  // TBasicAction. An action without a handler is offered to the application's controls.
  bool Execute() override;
  bool Update() override;

  // TComponent
  bool HasParent() const override { return FActionList != nullptr; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;

 protected:
  void Destroy() override;

 private:
  template <class Field, class Value>
  void Change(Field& field, Value value, void (TActionLink::*tell)(Value));

  TCustomActionList* FActionList = nullptr;
  std::wstring FCaption;
  std::wstring FHint;
  int FImageIndex = -1;
  TShortCut FShortCut = scNone;
  bool FEnabled = true;
  bool FVisible = true;
  bool FChecked = false;
  bool FAutoCheck = false;
};

// An action with its properties published.
class TAction : public TCustomAction {
  TROVANA_CLASS(TAction, TCustomAction)

 public:
  static void Publish(PropertyTable<Self>& table);
};

}  // namespace trovana
