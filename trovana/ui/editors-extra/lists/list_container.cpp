#include "trovana/ui/editors-extra/lists/list_container.h"

#include "trovana/ui/foundation/controls/scroll_bar.h"

namespace trovana::ui {

Owned<TcxCustomDataBinding> CreateListBinding(TcxContainer& container,
                                              ClassRef<TcxCustomDataBinding> bindingClass) {
  Owned<TcxCustomDataBinding> binding = bindingClass.New(&container, &container);
  TcxContainer* owner = &container;
  binding->OnDataChange = [owner] { owner->DataValueChanged(); };
  binding->OnDataSetChange = [owner] { owner->RefreshContainerAtCursor(false); };
  binding->OnUpdateData = [owner] { owner->UpdateDataValue(); };
  return binding;
}

void HostInnerListBox(TcxContainer& container, TcxCustomInnerListBox& list) {
  list.SetBorderStyle(bsNone);
  list.SetParent(&container);
  list.SetContainer(&container);
  list.GetLookAndFeel()->SetMasterLookAndFeel(container.GetStyle()->GetLookAndFeel());
  container.SetInnerControl(&list);
}

bool ForwardListBoxMessage(TMessage& message, TcxCustomInnerListBox* list) {
  if (message.Msg < LB_ADDSTRING || message.Msg > LB_MSGMAX || !list) return false;
  message.Result = ::SendMessageW(list->GetHandle(), message.Msg, message.WParam, message.LParam);
  return true;
}

void UpdateListAfterMessage(const TMessage& message, TcxCustomInnerListBox* list) {
  if (message.Msg == WM_COMMAND && HIWORD(message.WParam) == LBN_SELCHANGE && list) {
    list->UpdateScrollBars();
  }
}

bool IsInnerListScrollBar(const TcxCustomInnerListBox& list, const TControl* control) {
  return control == list.GetHScrollBar() || control == list.GetVScrollBar();
}

bool KeepsIntegralHeight(const TControl& control, bool integralHeight) {
  return integralHeight && !control.IsLoading() &&
         !Set{alLeft, alRight, alClient}.Contains(control.GetAlign());
}

}  // namespace trovana::ui
