#pragma once

#include "trovana/ui/editors/edit/properties/properties.h"
#include "trovana/ui/editors/edit/properties/repository.h"

namespace trovana::ui {

// What all repository items have in common: they hold and publish properties of one class.
//
//   class TcxEditRepositoryTextItem : public RepositoryItemOf<TcxTextEditProperties> {
//     TROVANA_CLASS(TcxEditRepositoryTextItem, TcxEditRepositoryItem)
//   };
template <class Properties>
class RepositoryItemOf : public TcxEditRepositoryItem {
 public:
  Properties* GetProperties() const {
    return static_cast<Properties*>(TcxEditRepositoryItem::GetProperties());
  }

  // TcxEditRepositoryItem
  TcxCustomEditPropertiesClass GetPropertiesClass() const override { return ClassOf<Properties>(); }

  template <class Item>
  static void Publish(PropertyTable<Item>& table) {
    table.Expose("Properties");
  }
};

}  // namespace trovana::ui
