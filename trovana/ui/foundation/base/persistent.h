// Base classes for the parts that components are made of.
#pragma once

#include "trovana/platform/core/collection.h"
#include "trovana/platform/core/event.h"

namespace trovana::ui {

// A part that knows the object it belongs to and may implement interfaces for it.
class TcxInterfacedPersistent : public TPersistent {
  TROVANA_CLASS(TcxInterfacedPersistent, TPersistent)

 public:
  TPersistent* GetOwner() const override { return FOwner; }

 protected:
  virtual void Create(TPersistent* owner) { FOwner = owner; }

 private:
  TPersistent* FOwner = nullptr;
};

// An owned collection that announces its changes.
class TcxOwnedInterfacedCollection : public TOwnedCollection {
  TROVANA_CLASS(TcxOwnedInterfacedCollection, TOwnedCollection)

 public:
  bool IsDestroying() const { return FDestroying; }

  // The item is null when more than one is concerned.
  Event<void(TObject* sender, TCollectionItem* item)> OnChange;

 protected:
  void Destroy() override;
  void Update(TCollectionItem* item) override;

 private:
  bool FDestroying = false;
};

}  // namespace trovana::ui
