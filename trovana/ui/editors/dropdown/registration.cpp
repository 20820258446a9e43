#include "trovana/ui/editors/dropdown/registration.h"

#include "trovana/ui/editors/dropdown/filter_helpers.h"
#include "trovana/ui/editors/dropdown/image_combo/image_combo_box.h"
#include "trovana/ui/editors/dropdown/popup_edit.h"
#include "trovana/ui/editors/edit/startup.h"
#include "trovana/ui/editors/support/editor_strings.h"

namespace trovana::ui {

void RegisterDropDownEditors(Startup& startup) {
  startup.RegisterClasses<TcxComboBox, TcxPopupEdit, TcxImageComboBox>();

  RegisterEditProperties(startup, ClassOf<TcxComboBoxProperties>(),
                         cxGetLocalizedResString(scxSEditRepositoryComboBoxItem));
  RegisterEditProperties(startup, ClassOf<TcxPopupEditProperties>(),
                         cxGetLocalizedResString(scxSEditRepositoryPopupItem));
  RegisterEditProperties(startup, ClassOf<TcxImageComboBoxProperties>(),
                         cxGetLocalizedResString(scxSEditRepositoryImageComboBoxItem));

  RegisterFilterEditHelper(startup, ClassOf<TcxComboBoxProperties>(),
                           FilterEditHelperOf<TcxFilterComboBoxHelper>());
  RegisterFilterEditHelper(startup, ClassOf<TcxImageComboBoxProperties>(),
                           FilterEditHelperOf<TcxFilterImageComboBoxHelper>());
}

}  // namespace trovana::ui
