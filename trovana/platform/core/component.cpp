#include "trovana/platform/core/component.h"

#include <cwctype>

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/streaming/filer.h"
#include "trovana/platform/core/text/text.h"

namespace trovana {
namespace {

bool IsIdentifier(std::wstring_view name) {
  const auto allowed = [](wchar_t each) { return each == L'_' || std::iswalnum(each); };
  return !std::iswdigit(name.front()) && std::all_of(name.begin(), name.end(), allowed);
}

}  // namespace

TROVANA_DEFINE_CLASS(TComponent)

void TComponent::Publish(PropertyTable<TComponent>& table) {
  table.Add("Name", &Self::GetName, &Self::SetName).Stored(false);
  table.Add("Tag", &Self::GetTag, &Self::SetTag).Default(0);
}

void TComponent::Create(TComponent* owner) {
  if (owner) owner->InsertComponent(this);
}

void TComponent::BeforeDestruction() { Destroying(); }

void TComponent::Destroy() {
  Destroying();
  NotifyWatchers();
  DestroyComponents();
  if (FOwner) FOwner->RemoveComponent(this);
  NotifyWatchers();  // Those that the steps above have added.
  Inherited::Destroy();
}

void TComponent::NotifyWatchers() {
  while (!FWatchers.empty()) {
    TComponent* watcher = FWatchers.back();
    RemoveFreeNotification(watcher);
    watcher->Notification(this, opRemove);
  }
}

void TComponent::SetName(std::wstring_view name) {
  if (name == FName) return;
  if (!name.empty() && !IsIdentifier(name)) {
    throw EComponentError(L"'" + std::wstring(name) + L"' is not a valid component name");
  }
  if (FOwner) FOwner->CheckNameIsFree(this, name);
  FName = name;
}

void TComponent::CheckNameIsFree(const TComponent* component, std::wstring_view name) const {
  const TComponent* namesake = FindComponent(name);
  if (namesake && namesake != component) {
    throw EComponentError(L"A component named " + std::wstring(name) + L" already exists");
  }
}

void TComponent::SetDesigning(bool designing) {
  FComponentState.Put(csDesigning, designing);
  for (TComponent* component : FComponents) component->SetDesigning(designing);
}

void TComponent::Destroying() {
  if (IsDestroying()) return;
  FComponentState.Include(csDestroying);
  for (TComponent* component : FComponents) component->Destroying();
}

TComponent* TComponent::GetComponent(int index) const { return ItemAt(FComponents, index); }

TComponent* TComponent::FindComponent(std::wstring_view name) const {
  if (name.empty()) return nullptr;
  for (TComponent* component : FComponents) {
    if (SameText(component->FName, name)) return component;
  }
  return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
  if (component->FOwner == this) return;
  CheckNameIsFree(component, component->FName);
  if (component->FOwner) component->FOwner->RemoveComponent(component);
  FComponents.push_back(component);
  component->FOwner = this;
  if (IsDesigning()) component->SetDesigning(true);
  Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
  if (component->FOwner != this) return;
  const KeepAlive ownerPin(this);
  const KeepAlive componentPin(component);
  Notification(component, opRemove);
  std::erase(FComponents, component);
  component->FOwner = nullptr;
}

void TComponent::DestroyComponents() {
  while (!FComponents.empty()) {
    // The component leaves the list first: it may be on its way out already, and then Free returns
    // at once.
    Link component(FComponents.back());
    FComponents.pop_back();
    component->Free();
    if (component) component->FOwner = nullptr;
  }
}

void TComponent::FreeNotification(TComponent* component) {
  if (component == this || HasItem(FWatchers, component)) return;
  FWatchers.push_back(component);
  component->FWatchers.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* component) {
  std::erase(FWatchers, component);
  std::erase(component->FWatchers, this);
}

void TComponent::Notification(TComponent* component, TOperation operation) {
  // A component that is told may free its siblings, so the list is measured anew at each step.
  const KeepAlive pin(this);
  for (int index = GetComponentCount(); (index = std::min(index, GetComponentCount()) - 1) >= 0;) {
    FComponents[index]->Notification(component, operation);
  }
}

void TComponent::CreateLoading(TComponent* owner) {
  FComponentState.Include(csLoading);
  Create(owner);
}

void TComponent::ReadState(TReader& reader) { reader.ReadComponentData(*this); }

void TComponent::Loaded() { FComponentState.Exclude(csLoading); }

}  // namespace trovana
