#include "trovana/platform/standard/library.h"

#include "trovana/platform/controls/library.h"
#include "trovana/platform/standard/bars/header_control.h"
#include "trovana/platform/standard/bars/status_bar.h"
#include "trovana/platform/standard/bars/tool_bar.h"
#include "trovana/platform/standard/buttons/bit_button.h"
#include "trovana/platform/standard/buttons/button.h"
#include "trovana/platform/standard/buttons/radio_button.h"
#include "trovana/platform/standard/buttons/speed_button.h"
#include "trovana/platform/standard/containers/frame.h"
#include "trovana/platform/standard/containers/page_control.h"
#include "trovana/platform/standard/containers/panel.h"
#include "trovana/platform/standard/containers/radio_group.h"
#include "trovana/platform/standard/containers/scroll_box.h"
#include "trovana/platform/standard/dialogs/file_dialog.h"
#include "trovana/platform/standard/display/bevel.h"
#include "trovana/platform/standard/display/image.h"
#include "trovana/platform/standard/display/label.h"
#include "trovana/platform/standard/lists/combo_box.h"
#include "trovana/platform/standard/lists/list_box.h"
#include "trovana/platform/standard/ranges/progress_bar.h"
#include "trovana/platform/standard/ranges/scroll_bar.h"
#include "trovana/platform/standard/ranges/track_bar.h"
#include "trovana/platform/standard/ranges/up_down.h"
#include "trovana/platform/standard/text/date_time_picker.h"
#include "trovana/platform/standard/text/memo.h"
#include "trovana/platform/standard/text/rich_edit.h"
#include "trovana/platform/standard/views/list_view.h"
#include "trovana/platform/standard/views/tree_view.h"

namespace trovana {

void StartStandard(Startup& startup) {
  if (!startup.Begin("standard")) return;
  StartControls(startup);
  startup.RegisterClasses<TButton, TBitBtn, TSpeedButton, TCheckBox, TRadioButton>();
  startup.RegisterClasses<TEdit, TMemo, TRichEdit, TDateTimePicker>();
  startup.RegisterClasses<TListBox, TComboBox, TListView, TTreeView>();
  startup.RegisterClasses<TLabel, TBevel, TImage>();
  startup.RegisterClasses<TPanel, TGroupBox, TRadioGroup, TScrollBox, TFrame>();
  startup.RegisterClasses<TTabControl, TPageControl, TTabSheet>();
  startup.RegisterClasses<TScrollBar, TTrackBar, TUpDown, TProgressBar>();
  startup.RegisterClasses<TStatusBar, TToolBar, TToolButton, THeaderControl>();
  startup.RegisterClasses<TOpenDialog, TSaveDialog, TOpenPictureDialog, TSavePictureDialog>();
}

}  // namespace trovana
