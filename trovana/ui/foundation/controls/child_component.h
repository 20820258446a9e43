#pragma once

#include "trovana/ui/foundation/base/component.h"

namespace trovana::ui {

class TcxControl;

// A component that belongs to a TcxControl and is stored inside it, without being a control.
class TcxControlChildComponent : public TcxComponent {
  TROVANA_CLASS(TcxControlChildComponent, TcxComponent)

 public:
  void Create(TComponent* owner) override;
  // For NewWith. With `assignOwner` the control's owner owns the component too.
  virtual void CreateForControl(TcxControl* control, bool assignOwner);
  void Destroy() override;

  TcxControl* GetControl() const { return FControl; }
  virtual void SetControl(TcxControl* control);

  virtual bool InDestroyingState() const { return IsDestroying(); }
  bool InLoadingState() const { return IsLoading(); }

  // TComponent
  bool HasParent() const override { return GetControl() != nullptr; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;

 protected:
  // The part of the construction that comes before the component has a control.
  virtual void Initialize() {}

 private:
  Link<TcxControl> FControl;
};

}  // namespace trovana::ui
