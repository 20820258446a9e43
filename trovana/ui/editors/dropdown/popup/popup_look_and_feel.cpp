#include "trovana/ui/editors/dropdown/popup/popup_look_and_feel.h"

#include "trovana/ui/editors/edit/custom_edit.h"
#include "trovana/ui/editors/edit/edit_routines.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxEditPopupControlLookAndFeel)

void TcxEditPopupControlLookAndFeel::FollowEdit() {
  const auto& edit = *As<TcxCustomEdit>(GetOwner());
  SetKind(GetEditLookAndFeelKind(edit));
  SetNativeStyle(edit.GetViewInfo()->NativeStyle);
  SetSkinName(edit.GetStyle()->GetLookAndFeel()->GetSkinName());
}

}  // namespace trovana::ui
