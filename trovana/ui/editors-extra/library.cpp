#include "trovana/ui/editors-extra/library.h"

#include "trovana/ui/editors-extra/blob/blob_edit.h"
#include "trovana/ui/editors-extra/calc/calc_edit.h"
#include "trovana/ui/editors-extra/calendar/date_edit.h"
#include "trovana/ui/editors-extra/check_box/check_box.h"
#include "trovana/ui/editors-extra/groups/radio_button.h"
#include "trovana/ui/editors-extra/groups/radio_group.h"
#include "trovana/ui/editors-extra/image/image.h"
#include "trovana/ui/editors-extra/lists/check_list_box.h"
#include "trovana/ui/editors-extra/lists/list_box.h"
#include "trovana/ui/editors-extra/memo/memo.h"
#include "trovana/ui/editors-extra/progress/progress_bar.h"
#include "trovana/ui/editors-extra/repository/default_items.h"
#include "trovana/ui/editors-extra/repository/text_items.h"
#include "trovana/ui/editors-extra/spin/spin_edit.h"
#include "trovana/ui/editors-extra/support/extra_strings.h"
#include "trovana/ui/editors-extra/text/button_edit.h"
#include "trovana/ui/editors-extra/text/currency_edit.h"
#include "trovana/ui/editors-extra/text/hyperlink_edit.h"
#include "trovana/ui/editors-extra/text/mru_edit.h"
#include "trovana/ui/editors-extra/time/time_edit.h"
#include "trovana/ui/editors/library.h"

namespace trovana::ui {

void StartEditorsExtra(Startup& startup) {
  if (!startup.Begin("editors-extra")) return;
  StartEditors(startup);
  RegisterExtEditResourceStrings(startup);
  RegisterTextRepositoryItems(startup);
  RegisterDefaultEditDataRepositoryItems(startup);
  RegisterProgressBar(startup);
  RegisterCheckBox(startup);
  RegisterListBox(startup);
  RegisterCheckListBox(startup);
  RegisterRadioButton(startup);
  RegisterRadioGroup(startup);
  RegisterSpinEdit(startup);
  RegisterTimeEdit(startup);
  RegisterCalcEdit(startup);
  RegisterButtonEdit(startup);
  RegisterHyperLinkEdit(startup);
  RegisterCurrencyEdit(startup);
  RegisterMRUEdit(startup);
  RegisterMemo(startup);
  RegisterDateEdit(startup);
  RegisterImage(startup);
  RegisterBlobEdit(startup);
}

}  // namespace trovana::ui
