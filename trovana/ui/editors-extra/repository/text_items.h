// The repository items of the text, mask and drop-down editors. Every other editor has its own
// beside it.
#pragma once

#include "trovana/platform/core/startup.h"
#include "trovana/ui/editors-extra/repository/typed_item.h"
#include "trovana/ui/editors/dropdown/combo/combo_properties.h"
#include "trovana/ui/editors/dropdown/image_combo/image_combo_properties.h"
#include "trovana/ui/editors/dropdown/popup_edit.h"
#include "trovana/ui/editors/masks/mask_properties.h"
#include "trovana/ui/editors/text/text_properties.h"

namespace trovana::ui {

// Settings that text editors share.
class TcxEditRepositoryTextItem : public RepositoryItemOf<TcxTextEditProperties> {
  TROVANA_CLASS(TcxEditRepositoryTextItem, TcxEditRepositoryItem)
};

// Settings that mask editors share.
class TcxEditRepositoryMaskItem : public RepositoryItemOf<TcxMaskEditProperties> {
  TROVANA_CLASS(TcxEditRepositoryMaskItem, TcxEditRepositoryItem)
};

// Settings that combo boxes share.
class TcxEditRepositoryComboBoxItem : public RepositoryItemOf<TcxComboBoxProperties> {
  TROVANA_CLASS(TcxEditRepositoryComboBoxItem, TcxEditRepositoryItem)
};

// Settings that image combo boxes share.
class TcxEditRepositoryImageComboBoxItem : public RepositoryItemOf<TcxImageComboBoxProperties> {
  TROVANA_CLASS(TcxEditRepositoryImageComboBoxItem, TcxEditRepositoryItem)
};

// Settings that popup editors share.
class TcxEditRepositoryPopupItem : public RepositoryItemOf<TcxPopupEditProperties> {
  TROVANA_CLASS(TcxEditRepositoryPopupItem, TcxEditRepositoryItem)
};

void RegisterTextRepositoryItems(Startup& startup);

}  // namespace trovana::ui
