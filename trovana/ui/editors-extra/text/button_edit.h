#pragma once

#include "trovana/platform/core/startup.h"
#include "trovana/ui/editors-extra/repository/typed_item.h"
#include "trovana/ui/editors/masks/mask_edit.h"

namespace trovana::ui {

// The settings of a mask editor that comes with one ellipsis button.
class TcxCustomButtonEditProperties : public TcxCustomMaskEditProperties {
  TROVANA_CLASS(TcxCustomButtonEditProperties, TcxCustomMaskEditProperties)

 public:
  void Create(TPersistent* owner) override;

  // TcxCustomEditProperties
  ClassRef<TcxCustomEdit> GetEditControlClass() const override;
};

// The settings of a button editor, published.
class TcxButtonEditProperties : public TcxCustomButtonEditProperties {
  TROVANA_CLASS(TcxButtonEditProperties, TcxCustomButtonEditProperties)

 private:
  static void Publish(PropertyTable<Self>& table);
};

// A mask editor with buttons of the program's own; a new one has an ellipsis button.
class TcxCustomButtonEdit : public TcxCustomMaskEdit {
  TROVANA_CLASS(TcxCustomButtonEdit, TcxCustomMaskEdit)

 public:
  // TcxContainer. The look of the buttons is published.
  TcxContainerStyleValues GetHiddenStyleValues() const override;

  // TcxCustomEdit
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;
};

// A button editor, published. Buttons read from a form replace the ellipsis button.
class TcxButtonEdit : public TcxCustomButtonEdit {
  TROVANA_CLASS(TcxButtonEdit, TcxCustomButtonEdit)

 public:
  // TcxCustomEdit
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;

  // TComponent
  void ReadState(TReader& reader) override;

 private:
  static void Publish(PropertyTable<Self>& table);

  bool FButtonsCleared = false;
};

// Settings that button editors share.
class TcxEditRepositoryButtonItem : public RepositoryItemOf<TcxButtonEditProperties> {
  TROVANA_CLASS(TcxEditRepositoryButtonItem, TcxEditRepositoryItem)
};

void RegisterButtonEdit(Startup& startup);

}  // namespace trovana::ui
