#include "trovana/ui/editors/edit/edit_data.h"

#include "trovana/ui/editors/edit/custom_edit.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomEditData)

void TcxCustomEditData::Create(TcxCustomEdit* edit) { FEdit = edit; }

void TcxCustomEditData::Clear() {
  FCleared = true;
  if (!FEdit || FEdit->GetEditData() != this) return;
  FEdit->EditDataCleared();
  FCleared = false;
}

}  // namespace trovana::ui
