#pragma once

#include "trovana/platform/core/event.h"
#include "trovana/platform/core/persistent.h"
#include "trovana/platform/core/values/variant.h"
#include "trovana/ui/data/support/edit_value_source.h"

namespace trovana {
class TBasicAction;
class TComponent;
class TWinControl;
}  // namespace trovana

namespace trovana::ui {

// Connects a control to the place where its value is kept. This base keeps nothing; it gives the
// answers of a control that is bound to no data.
class TcxCustomDataBinding : public TPersistent {
  TROVANA_CLASS(TcxCustomDataBinding, TPersistent)

 public:
  virtual void Create(TComponent* owner, TComponent* dataComponent);

  TComponent* GetDataComponent() const { return FDataComponent; }
  // The inner control that shows the data.
  TWinControl* GetDisplayControl() const { return FDisplayControl; }
  void SetDisplayControl(TWinControl* control);

  virtual bool IsReadOnly() const { return FReadOnly; }
  virtual void ChangeReadOnly(bool readOnly);
  virtual bool ControlReadOnly() const { return IsReadOnly(); }
  virtual bool AllowsModify() const { return !IsReadOnly(); }
  virtual bool IsModified() const { return false; }

  // The control takes its value from the binding only while the first is true, and drops editing
  // keys while the second is false.
  virtual bool CanReadData() const { return true; }
  virtual bool CanEditData() { return AllowsModify(); }

  virtual Variant GetStoredValue(TcxDataEditValueSource source, bool focused) const;
  virtual void SetStoredValue(TcxDataEditValueSource source, const Variant& value) {}
  // Controls call the first after loading, on Escape and when their items change, and the second
  // when they lose the focus.
  virtual void RefreshFromData() {}
  virtual void CommitOnExit() {}

  // Offered the actions that the control declines.
  virtual bool ExecuteBoundAction(TBasicAction* action) { return false; }
  virtual bool UpdateBoundAction(TBasicAction* action) { return false; }

  virtual void NotifyDataChange() { OnDataChange(); }
  virtual void NotifyDataSetChange() { OnDataSetChange(); }
  virtual void NotifyUpdateData() { OnUpdateData(); }

  // TPersistent:
  TPersistent* GetOwner() const override;

  // The owning control sets these.
  Event<void()> OnDataChange;
  Event<void()> OnDataSetChange;
  Event<void()> OnUpdateData;

 protected:
  virtual void DisplayControlChanged() {}

 private:
  TComponent* FOwner = nullptr;
  TComponent* FDataComponent = nullptr;
  TWinControl* FDisplayControl = nullptr;
  bool FReadOnly = false;
};

}  // namespace trovana::ui
