// The customization form of a view with records: one page of the items it hides.
#pragma once

#include "trovana/ui/grid/customization/customization_form.h"
#include "trovana/ui/grid/customization/items_list_box.h"

namespace trovana::ui {

class TcxCustomGridTableItem;
class TcxCustomGridTableItemsListBox;
class TcxCustomGridTableView;

// Its items page shows only while the view lets its items move.
class TcxCustomGridTableCustomizationForm : public TcxCustomGridCustomizationForm {
  TROVANA_CLASS(TcxCustomGridTableCustomizationForm, TcxCustomGridCustomizationForm)

 public:
  TcxCustomGridTableView* GetTableView() const;
  TcxCustomGridTableItemsListBox* GetItemsListBox() const { return FItemsListBox; }
  TcxTabSheet* GetItemsPage() const { return FItemsPage; }

  // TcxCustomGridCustomizationForm
  void RefreshItemLists() override;

 protected:
  virtual ClassRef<TcxCustomGridTableItemsListBox> GetItemsListBoxClass() const;
  virtual std::wstring ItemsPageCaption() const = 0;
  virtual bool IsItemsPageVisible() const;

  // TcxCustomGridCustomizationForm
  void CreateControls() override;
  void CreatePages() override;

 private:
  TcxCustomGridTableItemsListBox* FItemsListBox = nullptr;
  TcxTabSheet* FItemsPage = nullptr;
};

// The items that the view hides and that can be moved into it, in item order, each by its
// alternate caption.
class TcxCustomGridTableItemsListBox : public TcxCustomGridItemsListBox {
  TROVANA_CLASS(TcxCustomGridTableItemsListBox, TcxCustomGridItemsListBox)

 public:
  TcxCustomGridTableView* GetTableView() const;
  TcxCustomGridTableItem* GetDraggedTableItem() const;

 protected:
  // Adds the hidden items as entries.
  void FillHiddenItems();
  static std::wstring CaptionOf(const TcxCustomGridTableItem& item);
};

}  // namespace trovana::ui
