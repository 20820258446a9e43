#include "trovana/ui/grid/customization/table_customization_form.h"

#include "trovana/ui/grid/records/items/table_item.h"
#include "trovana/ui/grid/records/options/table_options.h"
#include "trovana/ui/grid/records/table_view.h"
#include "trovana/ui/pagecontrol/pages/tab_sheet.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomGridTableCustomizationForm)
TROVANA_DEFINE_CLASS(TcxCustomGridTableItemsListBox)

// TcxCustomGridTableCustomizationForm

TcxCustomGridTableView* TcxCustomGridTableCustomizationForm::GetTableView() const {
  return As<TcxCustomGridTableView>(GetGridView());
}

ClassRef<TcxCustomGridTableItemsListBox> TcxCustomGridTableCustomizationForm::GetItemsListBoxClass()
    const {
  return ClassOf<TcxCustomGridTableItemsListBox>();
}

bool TcxCustomGridTableCustomizationForm::IsItemsPageVisible() const {
  return GetTableView()->GetOptionsCustomize()->GetColumnMoving();
}

void TcxCustomGridTableCustomizationForm::CreatePages() {
  Inherited::CreatePages();
  FItemsPage = CreatePage(ItemsPageCaption(), IsItemsPageVisible());
}

void TcxCustomGridTableCustomizationForm::CreateControls() {
  Inherited::CreateControls();
  FItemsListBox = NewIn(this, GetItemsListBoxClass());
  FItemsListBox->SetAlign(alClient);
  FItemsListBox->SetParent(FItemsPage);
  FItemsListBox->RefreshList();
}

void TcxCustomGridTableCustomizationForm::RefreshItemLists() {
  Inherited::RefreshItemLists();
  if (FItemsListBox) FItemsListBox->RefreshList();
}

// TcxCustomGridTableItemsListBox

TcxCustomGridTableView* TcxCustomGridTableItemsListBox::GetTableView() const {
  TcxCustomGridCustomizationForm* form = GetCustomizationForm();
  return form ? dynamic_cast<TcxCustomGridTableView*>(form->GetGridView()) : nullptr;
}

TcxCustomGridTableItem* TcxCustomGridTableItemsListBox::GetDraggedTableItem() const {
  return dynamic_cast<TcxCustomGridTableItem*>(GetDraggedItem());
}

std::wstring TcxCustomGridTableItemsListBox::CaptionOf(const TcxCustomGridTableItem& item) {
  // The alternate caption, or its default.
  return item.GetFilterCaption();
}

void TcxCustomGridTableItemsListBox::FillHiddenItems() {
  TStrings& entries = GetItems();
  entries.Clear();
  TcxCustomGridTableView* view = GetTableView();
  if (!view) return;
  for (int index = 0; index < view->GetItemCount(); ++index) {
    TcxCustomGridTableItem* item = view->GetItem(index);
    if (item->CanMove() && item->GetVisibleForCustomization() && !item->GetVisible()) {
      entries.AddObject(CaptionOf(*item), item);
    }
  }
}

}  // namespace trovana::ui
