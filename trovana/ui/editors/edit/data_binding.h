#pragma once

#include "trovana/platform/core/values/variant.h"
#include "trovana/ui/editors/edit/edit_types.h"
#include "trovana/ui/editors/edit/properties/default_values_provider.h"

namespace trovana {
class TBasicAction;
}

namespace trovana::ui {

// Links a standalone editor to where its value is kept. Here that is the editor itself; a
// descendant keeps it in a data store.
class TcxEditDataBinding : public TPersistent {
  TROVANA_CLASS(TcxEditDataBinding, TPersistent)

 public:
  virtual void Create(TcxCustomEdit* edit);
  void Destroy() override;

  TcxCustomEdit* GetEdit() const { return FEdit; }
  IcxEditDefaultValuesProvider* GetDefaultValuesProvider() const { return FProvider.get(); }
  bool IsDataAccessible() const { return FProvider->IsDataAvailable(); }
  virtual void DefaultValuesChanged();
  virtual void RefreshBinding() {}

  // The value in the store.
  virtual Variant GetStoredValue() const;
  virtual void StoreValue(const Variant& value) {}

  // The value on show.
  virtual Variant GetDisplayValue() const;
  virtual void PutDisplayValue(const Variant& value);
  virtual void UpdateDisplayValue();

  // Editing.
  virtual bool EnterEditMode();
  virtual bool GetEditing() const;
  virtual bool GetModified() const;
  virtual bool IsModified() const { return GetEditing(); }
  virtual bool IsValueUnchanged() const;
  virtual void NoteModified();
  virtual void Reset();

  virtual bool ExecuteAction(TBasicAction* action) { return false; }
  virtual bool UpdateAction(TBasicAction* action) { return false; }

  // TPersistent
  TPersistent* GetOwner() const override;

 protected:
  virtual ClassRef<TcxCustomEditDefaultValuesProvider> GetDefaultValuesProviderClass() const;

 private:
  TcxCustomEdit* FEdit = nullptr;
  Owned<TcxCustomEditDefaultValuesProvider> FProvider;
};

}  // namespace trovana::ui
