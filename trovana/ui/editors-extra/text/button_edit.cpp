#include "trovana/ui/editors-extra/text/button_edit.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/ui/editors/edit/edit_style.h"
#include "trovana/ui/editors/edit/startup.h"
#include "trovana/ui/editors/support/editor_strings.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomButtonEditProperties)

void TcxCustomButtonEditProperties::Create(TPersistent* owner) {
  Inherited::Create(owner);
  TcxEditButton* button = GetButtons()->Add();
  button->SetKind(bkEllipsis);
  button->SetDefault(true);
}

ClassRef<TcxCustomEdit> TcxCustomButtonEditProperties::GetEditControlClass() const {
  return ClassOf<TcxButtonEdit>();
}

TROVANA_DEFINE_CLASS(TcxButtonEditProperties)

void TcxButtonEditProperties::Publish(PropertyTable<Self>& table) {
  table.Expose({"Alignment",       "AlwaysShowBlanksAndLiterals",
                "AssignedValues",  "AutoSelect",
                "BeepOnError",     "Buttons",
                "CaseInsensitive", "CharCase",
                "ClearKey",        "ClickKey",
                "EchoMode",        "HideSelection",
                "IgnoreMaskBlank", "ImeMode",
                "ImeName",         "IncrementalSearch",
                "LookupItems",     "LookupItemsSorted",
                "MaskKind",        "EditMask",
                "ViewStyle",       "OnButtonClick"});
  table.Expose(kTextPropertiesTail);
}

TROVANA_DEFINE_CLASS(TcxCustomButtonEdit)

TcxContainerStyleValues TcxCustomButtonEdit::GetHiddenStyleValues() const {
  return Inherited::GetHiddenStyleValues() -
         TcxContainerStyleValues{esvButtonStyle, esvButtonTransparency, esvGradientButtons};
}

TcxCustomEditPropertiesClass TcxCustomButtonEdit::GetPropertiesClass() const {
  return ClassOf<TcxCustomButtonEditProperties>();
}

TROVANA_DEFINE_CLASS(TcxButtonEdit)

void TcxButtonEdit::Publish(PropertyTable<Self>& table) { table.Include(ExposeTextEditBasics); }

TcxCustomEditPropertiesClass TcxButtonEdit::GetPropertiesClass() const {
  return ClassOf<TcxButtonEditProperties>();
}

// The streamed buttons are read into the collection, which would otherwise keep the default one.
void TcxButtonEdit::ReadState(TReader& reader) {
  if (!FButtonsCleared) {
    GetProperties()->GetButtons()->Clear();
    GetActiveProperties()->GetButtons()->Clear();
    FButtonsCleared = true;
  }
  Inherited::ReadState(reader);
}

TROVANA_DEFINE_CLASS(TcxEditRepositoryButtonItem)

void RegisterButtonEdit(Startup& startup) {
  startup.RegisterClasses<TcxButtonEdit, TcxEditRepositoryButtonItem>();
  RegisterEditProperties(startup, ClassOf<TcxButtonEditProperties>(),
                         cxGetLocalizedResString(scxSEditRepositoryButtonItem));
}

}  // namespace trovana::ui
