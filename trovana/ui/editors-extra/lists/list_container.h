// What the list box and the check list box do alike around their inner list box and binding.
#pragma once

#include "trovana/platform/core/scope.h"
#include "trovana/ui/data/support/data_binding.h"
#include "trovana/ui/editors/container/container.h"
#include "trovana/ui/editors/container/inner_list_box.h"

namespace trovana::ui {

// A binding whose data-change and update-data callbacks are the container's.
Owned<TcxCustomDataBinding> CreateListBinding(TcxContainer& container,
                                              ClassRef<TcxCustomDataBinding> bindingClass);
// Puts the inner list box into the container, without a border and in the container's look.
void HostInnerListBox(TcxContainer& container, TcxCustomInnerListBox& list);

// Hands a list-box message sent to the container on to the inner list box; true when it was one.
bool ForwardListBoxMessage(TMessage& message, TcxCustomInnerListBox* list);
// After the container has handled a message: a new selection may change the scroll bars.
void UpdateListAfterMessage(const TMessage& message, TcxCustomInnerListBox* list);

bool IsInnerListScrollBar(const TcxCustomInnerListBox& list, const TControl* control);
// Whether the height is kept to whole lines: not while loading or aligned to a side or all.
bool KeepsIntegralHeight(const TControl& control, bool integralHeight);

// Commits the bound value as the control is left; a failure gives the focus back and goes on.
template <class Exit>
void ExitCommittingBinding(TWinControl& control, TcxCustomDataBinding& binding, bool& exiting,
                           Exit inheritedExit) {
  if (control.IsDestroying() || exiting) return;
  exiting = true;
  const ScopeExit done([&exiting] { exiting = false; });
  try {
    binding.CommitOnExit();
  } catch (...) {
    control.SetFocus();
    throw;
  }
  inheritedExit();
}

}  // namespace trovana::ui
