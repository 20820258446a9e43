#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "trovana/platform/core/event.h"
#include "trovana/platform/core/persistent.h"
#include "trovana/platform/core/set.h"

namespace trovana {

class TBasicAction;
class TReader;

// csReading lasts while the component's own data is read, csLoading until Loaded. csAncestor marks
// a component that came from an inherited form, csInline a frame placed on a form.
TROVANA_ENUM(TComponentStateFlag, csLoading, csReading, csWriting, csDestroying, csDesigning,
             csAncestor, csUpdating, csInline);
using TComponentState = Set<TComponentStateFlag>;

// A sub-component is stored inside the property that holds it; a transient one is never stored.
TROVANA_ENUM(TComponentStyleFlag, csInheritable, csSubComponent, csTransient);
using TComponentStyle = Set<TComponentStyleFlag>;

TROVANA_ENUM(TOperation, opInsert, opRemove);

// A named part of a form. It frees the components that it owns, and tells those that refer to it
// when it goes.
class TComponent : public TPersistent {
  TROVANA_CLASS(TComponent, TPersistent)

 public:
  // A name is empty or an identifier that no other component of the owner has; SetName raises
  // EComponentError for any other.
  const std::wstring& GetName() const { return FName; }
  virtual void SetName(std::wstring_view name);
  intptr_t GetTag() const { return FTag; }
  void SetTag(intptr_t tag) { FTag = tag; }

  TComponentState GetComponentState() const { return FComponentState; }
  bool IsLoading() const { return FComponentState.Contains(csLoading); }
  bool IsReading() const { return FComponentState.Contains(csReading); }
  bool IsDestroying() const { return FComponentState.Contains(csDestroying); }
  bool IsDesigning() const { return FComponentState.Contains(csDesigning); }
  // These two reach the owned components as well.
  void SetDesigning(bool designing);
  void Destroying();

  TComponentStyle GetComponentStyle() const { return FComponentStyle; }
  void SetComponentStyle(TComponentStyle style) { FComponentStyle = style; }

  // Ownership.
  TComponent* GetOwner() const override { return FOwner; }
  const std::vector<TComponent*>& GetComponents() const { return FComponents; }
  int GetComponentCount() const { return static_cast<int>(FComponents.size()); }
  TComponent* GetComponent(int index) const;
  TComponent* FindComponent(std::wstring_view name) const;
  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);
  void DestroyComponents();

  // Has each of the two told through Notification(opRemove) when the other is freed.
  void FreeNotification(TComponent* component);
  void RemoveFreeNotification(TComponent* component);
  virtual void Notification(TComponent* component, TOperation operation);

  // The tree in which components are stored, which need not be the tree of ownership.
  virtual bool HasParent() const { return false; }
  virtual TComponent* GetParentComponent() const { return nullptr; }
  virtual void SetParentComponent(TComponent* parent) {}
  // The components to be stored inside this one when `root` is written.
  virtual std::vector<TComponent*> GetChildren(TComponent* root) { return {}; }
  // Who owns the children that are read (null for the root), and who becomes their parent.
  virtual TComponent* GetChildOwner() { return nullptr; }
  virtual TComponent* GetChildParent() { return this; }
  virtual void SetChildOrder(TComponent* child, int order) {}

  // Called by form streaming. Loaded runs when the whole form is read and its references are set.
  void CreateLoading(TComponent* owner);  // Create, with csLoading set from the start.
  virtual void ReadState(TReader& reader);
  virtual void Loaded();
  void SetStateFlag(TComponentStateFlag flag, bool present) { FComponentState.Put(flag, present); }

  // Bracket a run of changes with csUpdating, as when a descendant form changes the component.
  virtual void Updating() { FComponentState.Include(csUpdating); }
  virtual void Updated() { FComponentState.Exclude(csUpdating); }

  // Offer an action to the component; true when it took it.
  virtual bool ExecuteAction(TBasicAction* action) { return false; }
  virtual bool UpdateAction(TBasicAction* action) { return false; }

 protected:
  virtual void Create(TComponent* owner);
  void BeforeDestruction() override;
  void Destroy() override;

  // Points a reference at another component, so that Notification hears of that one's end.
  template <class T>
  void SetReference(T*& reference, std::type_identity_t<T*> value) {
    reference = value;
    if (value) value->FreeNotification(this);
  }

 private:
  static void Publish(PropertyTable<Self>& table);

  void NotifyWatchers();
  void CheckNameIsFree(const TComponent* component, std::wstring_view name) const;

  std::wstring FName;
  intptr_t FTag = 0;
  TComponent* FOwner = nullptr;
  std::vector<TComponent*> FComponents;
  std::vector<TComponent*> FWatchers;
  TComponentState FComponentState;
  TComponentStyle FComponentStyle = csInheritable;
};

using TComponentClass = ClassRef<TComponent>;

// Makes a component that its owner frees.
template <class T, class... Args>
T* NewIn(TComponent* owner, Args&&... args) {
  return New<T>(owner, std::forward<Args>(args)...).release();
}

template <class T>
T* NewIn(TComponent* owner, ClassRef<T> componentClass) {
  return componentClass.New(owner).release();
}

}  // namespace trovana
