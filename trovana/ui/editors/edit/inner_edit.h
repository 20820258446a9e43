// How an editor talks to the control that does its typing.
#pragma once

#include "trovana/platform/core/event.h"
#include "trovana/platform/core/values/variant.h"
#include "trovana/platform/core/win32.h"
#include "trovana/ui/editors/container/container_types.h"

namespace trovana::ui {

// Implemented by an editor's inner control, or by an object that stands in for it.
class IcxCustomInnerEdit : public IcxContainerInnerControl {
 public:
  virtual LRESULT CallDefWndProc(UINT msg, WPARAM wParam, LPARAM lParam) = 0;
  virtual Variant GetEditValue() const = 0;
  virtual void SetEditValue(const Variant& value) = 0;
  virtual TNotifyEvent GetOnChange() const = 0;
  virtual void SetOnChange(const TNotifyEvent& handler) = 0;
  virtual bool GetReadOnly() const = 0;
  virtual void SetReadOnly(bool value) = 0;
  virtual void SetParent(TWinControl* parent) = 0;
  virtual void LockBounds(bool lock) = 0;
  // Takes the focus without selecting the text.
  virtual void FocusKeepingSelection() = 0;

 protected:
  ~IcxCustomInnerEdit() = default;
};

// Implemented by an inner control that leaves IcxCustomInnerEdit to another object.
class IcxInnerEditSource {
 public:
  virtual IcxCustomInnerEdit* GetInnerEdit() const = 0;

 protected:
  ~IcxInnerEditSource() = default;
};

}  // namespace trovana::ui
