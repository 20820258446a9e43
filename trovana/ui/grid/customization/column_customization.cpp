#include "trovana/ui/grid/customization/column_customization.h"

#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/grid/control/grid_strings.h"
#include "trovana/ui/grid/records/options/table_options.h"
#include "trovana/ui/grid/table/column.h"
#include "trovana/ui/grid/table/controller/grid_table_controller.h"
#include "trovana/ui/grid/table/table_view.h"
#include "trovana/ui/grid/table/view_infos/grid_table_view_info.h"
#include "trovana/ui/grid/table/view_infos/header_view_info.h"
#include "trovana/ui/grid/view/hit_tests/table_hit_tests.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxGridTableItemsListBox)
TROVANA_DEFINE_CLASS(TcxGridTableColumnsListBox)
TROVANA_DEFINE_CLASS(TcxGridTableCustomizationForm)

// TcxGridTableItemsListBox

void TcxGridTableItemsListBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  GetStyle()->SetColor(clBtnFace);
}

int TcxGridTableItemsListBox::CalculateItemHeight() {
  const TcxCustomLookAndFeelPainter& painter = GetStyle()->GetLookAndFeel()->GetPainter();
  TcxCanvas& canvas = GetWorkCanvas();
  canvas.SetFont(GetFont());
  return 2 * (painter.HeaderBorderSize() + 2) + canvas.TextHeight(L"Qq");
}

void TcxGridTableItemsListBox::DrawEntry(TcxCanvas& canvas, const TRect& rect, bool focused,
                                         int index) {
  const TcxCustomLookAndFeelPainter& painter = GetStyle()->GetLookAndFeel()->GetPainter();
  const bool selected = index == GetItemIndex();
  canvas.GetFont().SetColor(clBtnText);
  const int border = painter.HeaderBorderSize();
  const TRect content = rect.Inflated(-border, -border);
  TRect text = content;
  text.Left += 2;
  text.Right -= 2;

  TcxHeaderCell cell;
  cell.Bounds = rect;
  cell.TextBounds = text;
  cell.Borders = cxBordersAll;
  cell.State = selected ? cxbsHot : cxbsNormal;
  const std::wstring caption = GetItems().Get(index);
  TcxCellContent entry;
  entry.Text = caption;
  entry.Font = &canvas.GetFont();
  entry.TextColor = clBtnText;
  entry.Color = clBtnFace;
  entry.AlignmentHorz = taLeftJustify;
  entry.AlignmentVert = vaCenter;
  entry.EndEllipsis = GetHeaderEndEllipsis();
  entry.OnDrawBackground = [this](TcxCanvas& target, const TRect& bounds) {
    return CustomDrawHeaderBackground(target, bounds);
  };
  painter.DrawHeader(canvas, cell, entry);
  if (selected) painter.DrawHeaderSelection(canvas, content);
}

// TcxGridTableColumnsListBox

TcxGridTableView* TcxGridTableColumnsListBox::GetGridView() const {
  return dynamic_cast<TcxGridTableView*>(GetTableView());
}

// A header hit test outside the view, naming the entry's column and the form as its container.
TcxCustomGridHitTest* TcxGridTableColumnsListBox::GetDragAndDropHitTest() {
  auto* column = dynamic_cast<TcxGridColumn*>(GetDraggedItem());
  if (!column) return nullptr;
  auto* hitTest = cxGridGetHitTest<TcxGridColumnHeaderHitTest>(TPoint(-1, -1));
  hitTest->GridView = GetGridView();
  hitTest->SetViewInfo(nullptr);
  hitTest->Column = column;
  hitTest->ColumnContainerKind = ickCustomizationForm;
  return hitTest;
}

// As the view's header draws its cells' background: its bitmap, or the look's.
bool TcxGridTableColumnsListBox::CustomDrawHeaderBackground(TcxCanvas& canvas, const TRect& rect) {
  TcxGridTableView* view = GetGridView();
  TcxGridHeaderViewInfo* header = view ? view->GetViewInfo()->GetHeaderViewInfo() : nullptr;
  return header && header->DrawBackground(canvas, rect);
}

bool TcxGridTableColumnsListBox::GetHeaderEndEllipsis() {
  TcxGridTableView* view = GetGridView();
  return view && view->GetOptionsView()->GetHeaderEndEllipsis();
}

// TcxGridTableCustomizationForm

ClassRef<TcxCustomGridTableItemsListBox> TcxGridTableCustomizationForm::GetItemsListBoxClass()
    const {
  return ClassOf<TcxGridTableColumnsListBox>();
}

std::wstring TcxGridTableCustomizationForm::ItemsPageCaption() const {
  return cxGetLocalizedResString(scxGridCustomizationFormColumnsPageCaption);
}

// TcxGridColumnsCustomizationPopup

TROVANA_DEFINE_CLASS(TcxGridColumnsCustomizationPopup)

void TcxGridColumnsCustomizationPopup::SetItemChecked(TObject* item, bool checked) {
  const Link<TObject> watched(item);
  Inherited::SetItemChecked(item, checked);
  auto* view = dynamic_cast<TcxGridTableView*>(GetGridView());
  if (view && watched) view->DoColumnPosChanged(static_cast<TcxGridColumn*>(item));
}

void TcxGridColumnsCustomizationPopup::SetItemIndex(TObject* item, int index) {
  const Link<TObject> watched(item);
  Inherited::SetItemIndex(item, index);
  auto* view = dynamic_cast<TcxGridTableView*>(GetGridView());
  if (view && watched) view->DoColumnPosChanged(static_cast<TcxGridColumn*>(item));
}

// TcxGridTableController

ClassRef<TcxCustomGridCustomizationForm> TcxGridTableController::GetCustomizationFormClass() const {
  return ClassOf<TcxGridTableCustomizationForm>();
}

ClassRef<TcxCustomGridItemsCustomizationPopup>
TcxGridTableController::GetItemsCustomizationPopupClass() const {
  return ClassOf<TcxGridColumnsCustomizationPopup>();
}

}  // namespace trovana::ui
