#include "trovana/ui/pagecontrol/support/go_dialog.h"

#include "trovana/ui/foundation/base/text.h"
#include "trovana/ui/pagecontrol/painters/custom_painter.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxPCGoDialog)

void TcxPCGoDialog::Popup(bool sorted) {
  auto& control = *As<TcxCustomTabControl>(GetOwner());
  Fill(control, sorted);
  const TRect button = control.GetPainter().GetGoDialogButtonBounds();
  const TPoint corner = control.ClientToScreen({button.Left, button.Bottom});
  Popup(corner.X, corner.Y);
}

void TcxPCGoDialog::Fill(TcxCustomTabControl& control, bool sorted) {
  const auto entries = New<TStringList>();
  for (int i = 0; i < control.GetVisibleTabs().GetCount(); ++i) {
    TcxTab& tab = control.GetVisibleTabs().GetTab(i);
    if (tab.IsEnabled()) entries->AddObject(cxStripHotkeyPrefixes(tab.GetCaption()), &tab);
  }
  if (sorted) entries->Sort();

  SetImages(control.GetImages());
  GetItems().Clear();
  for (int i = 0; i < entries->GetCount(); ++i) {
    const TcxTab& tab = *As<TcxTab>(entries->GetObject(i));
    const int index = tab.GetIndex();
    TMenuItem* item =
        GetItems().AddItem(tab.GetCaption(), [this, index](TObject*) { OnTabChosen(index); });
    item->SetTag(index);
    item->SetChecked(index == control.GetTabIndex());
    item->SetDefault(item->GetChecked());
    item->SetImageIndex(control.GetTabImageIndex(index));
  }
}

}  // namespace trovana::ui
