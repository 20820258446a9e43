#include "trovana/ui/editors-extra/repository/text_items.h"

#include "trovana/platform/core/property_table.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxEditRepositoryTextItem)
TROVANA_DEFINE_CLASS(TcxEditRepositoryMaskItem)
TROVANA_DEFINE_CLASS(TcxEditRepositoryComboBoxItem)
TROVANA_DEFINE_CLASS(TcxEditRepositoryImageComboBoxItem)
TROVANA_DEFINE_CLASS(TcxEditRepositoryPopupItem)

void RegisterTextRepositoryItems(Startup& startup) {
  startup.RegisterClasses<TcxEditRepositoryItem, TcxEditRepositoryTextItem,
                          TcxEditRepositoryMaskItem, TcxEditRepositoryComboBoxItem,
                          TcxEditRepositoryImageComboBoxItem, TcxEditRepositoryPopupItem>();
}

}  // namespace trovana::ui
