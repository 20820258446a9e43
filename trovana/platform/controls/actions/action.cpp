#include "trovana/platform/controls/actions/action.h"

#include "trovana/platform/controls/actions/action_link.h"
#include "trovana/platform/controls/actions/action_list.h"
#include "trovana/platform/controls/application.h"
#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/property_table.h"

namespace trovana {

TROVANA_DEFINE_CLASS(TBasicAction)

void TBasicAction::Destroy() {
  while (!FLinks.empty()) FLinks.back()->SetAction(nullptr);
  Inherited::Destroy();
}

bool TBasicAction::Execute() {
  if (!OnExecute) return false;
  OnExecute(this);
  return true;
}

bool TBasicAction::Update() {
  if (!OnUpdate) return false;
  OnUpdate(this);
  return true;
}

TROVANA_DEFINE_CLASS(TCustomAction)

void TCustomAction::Destroy() {
  SetActionList(nullptr);
  Inherited::Destroy();
}

void TCustomAction::SetActionList(TCustomActionList* value) {
  if (value == FActionList) return;
  if (FActionList) RemoveItemFrom(FActionList->FActions, this);
  FActionList = value;
  if (FActionList) FActionList->FActions.push_back(this);
}

TCustomImageList* TCustomAction::GetImages() const {
  return FActionList ? FActionList->GetImages() : nullptr;
}

// The links hear first, while they can still compare their client with the old value.
template <class Field, class Value>
void TCustomAction::Change(Field& field, Value value, void (TActionLink::*tell)(Value)) {
  if (field == value) return;
  const KeepAlive pin(this);
  const std::vector<Link<TBasicActionLink>> links(GetLinks().begin(), GetLinks().end());
  for (const auto& link : links) {
    if (auto* actionLink = dynamic_cast<TActionLink*>(link.get())) (actionLink->*tell)(value);
  }
  field = value;
}

void TCustomAction::SetCaption(std::wstring_view value) {
  Change(FCaption, value, &TActionLink::SetCaption);
}

void TCustomAction::SetHint(std::wstring_view value) {
  Change(FHint, value, &TActionLink::SetHint);
}

void TCustomAction::SetEnabled(bool value) { Change(FEnabled, value, &TActionLink::SetEnabled); }

void TCustomAction::SetVisible(bool value) { Change(FVisible, value, &TActionLink::SetVisible); }

void TCustomAction::SetChecked(bool value) { Change(FChecked, value, &TActionLink::SetChecked); }

void TCustomAction::SetImageIndex(int value) {
  Change(FImageIndex, value, &TActionLink::SetImageIndex);
}

void TCustomAction::SetShortCut(TShortCut value) {
  Change(FShortCut, value, &TActionLink::SetShortCut);
}

bool TCustomAction::Execute() {
  const KeepAlive pin(this);
  Update();
  if (pin.IsFreed() || !FEnabled) return false;
  if (FAutoCheck) SetChecked(!FChecked);
  return Inherited::Execute() || Application().ExecuteAction(this);
}

bool TCustomAction::Update() { return Inherited::Update() || Application().UpdateAction(this); }

TComponent* TCustomAction::GetParentComponent() const { return FActionList; }

void TCustomAction::SetParentComponent(TComponent* parent) {
  if (auto* list = dynamic_cast<TCustomActionList*>(parent)) SetActionList(list);
}

TROVANA_DEFINE_CLASS(TAction)

void TAction::Publish(PropertyTable<Self>& table) {
  table.Add("AutoCheck", &Self::GetAutoCheck, &Self::SetAutoCheck).Default(false);
  table.Add("Caption", &Self::GetCaption, &Self::SetCaption);
  table.Add("Checked", &Self::GetChecked, &Self::SetChecked).Default(false);
  table.Add("Enabled", &Self::GetEnabled, &Self::SetEnabled).Default(true);
  table.Add("Hint", &Self::GetHint, &Self::SetHint);
  table.Add("ImageIndex", &Self::GetImageIndex, &Self::SetImageIndex).Default(-1);
  table.Add("ShortCut", &Self::GetShortCut, &Self::SetShortCut).Default(scNone);
  table.Add("Visible", &Self::GetVisible, &Self::SetVisible).Default(true);
  table.Add("OnExecute", &Self::OnExecute);
  table.Add("OnUpdate", &Self::OnUpdate);
}

}  // namespace trovana
