// The table view's customization form: its hidden columns, each drawn like a column header.
#pragma once

#include "trovana/ui/grid/customization/grid_popups.h"
#include "trovana/ui/grid/customization/table_customization_form.h"

namespace trovana::ui {

class TcxGridTableView;

// Entries drawn as headers, a selected one as a hot header with the look's selection over it.
class TcxGridTableItemsListBox : public TcxCustomGridTableItemsListBox {
  TROVANA_CLASS(TcxGridTableItemsListBox, TcxCustomGridTableItemsListBox)

 public:
  void Create(TComponent* owner) override;

  // TcxCustomGridItemsListBox
  int CalculateItemHeight() override;
  void DrawEntry(TcxCanvas& canvas, const TRect& rect, bool focused, int index) override;

 protected:
  // Draws a header's background in place of the look's; false leaves it to the look.
  virtual bool CustomDrawHeaderBackground(TcxCanvas& canvas, const TRect& rect) = 0;
  virtual bool GetHeaderEndEllipsis() = 0;
};

// The hidden columns. Dragging one starts the move of its header from the form.
class TcxGridTableColumnsListBox : public TcxGridTableItemsListBox {
  TROVANA_CLASS(TcxGridTableColumnsListBox, TcxGridTableItemsListBox)

 public:
  TcxGridTableView* GetGridView() const;

  // TcxCustomGridItemsListBox
  TcxCustomGridHitTest* GetDragAndDropHitTest() override;

 protected:
  bool CustomDrawHeaderBackground(TcxCanvas& canvas, const TRect& rect) override;
  bool GetHeaderEndEllipsis() override;

  // TcxCustomGridItemsListBox
  void RefreshItems() override { FillHiddenItems(); }
};

// One page, "Columns".
class TcxGridTableCustomizationForm : public TcxCustomGridTableCustomizationForm {
  TROVANA_CLASS(TcxGridTableCustomizationForm, TcxCustomGridTableCustomizationForm)

 protected:
  ClassRef<TcxCustomGridTableItemsListBox> GetItemsListBoxClass() const override;
  std::wstring ItemsPageCaption() const override;
};

// The check list of the table view's columns that the header's quick-customization button opens.
// Showing, hiding or moving a column there tells the view that the column's position changed.
class TcxGridColumnsCustomizationPopup : public TcxCustomGridItemsCustomizationPopup {
  TROVANA_CLASS(TcxGridColumnsCustomizationPopup, TcxCustomGridItemsCustomizationPopup)

 protected:
  void SetItemChecked(TObject* item, bool checked) override;
  void SetItemIndex(TObject* item, int index) override;
};

}  // namespace trovana::ui
