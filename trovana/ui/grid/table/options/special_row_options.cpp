#include "trovana/ui/grid/table/options/special_row_options.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/foundation/base/resource_strings.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/grid/control/grid_strings.h"
#include "trovana/ui/grid/records/rows/view_data.h"
#include "trovana/ui/grid/table/table_view.h"

namespace trovana::ui {

// TcxGridSpecialRowOptions

TROVANA_DEFINE_CLASS(TcxGridSpecialRowOptions)

void TcxGridSpecialRowOptions::Publish(PropertyTable<Self>& table) {
  table.Add("InfoText", &Self::GetInfoText, &Self::SetInfoText).Stored(&Self::IsInfoTextStored);
  table.Add("SeparatorColor", &Self::GetSeparatorColor, &Self::SetSeparatorColor)
      .Stored(&Self::IsSeparatorColorStored);
  table.Add("SeparatorWidth", &Self::GetSeparatorWidth, &Self::SetSeparatorWidth)
      .Default(kDefaultSeparatorWidth);
  table.Add("Visible", &Self::GetVisible, &Self::SetVisible).Default(false);
}

void TcxGridSpecialRowOptions::Create(TcxCustomGridView* gridView) {
  Inherited::Create(gridView);
  FInfoText = GetDefaultInfoText();
}

TcxGridTableView* TcxGridSpecialRowOptions::GetTableView() const {
  return static_cast<TcxGridTableView*>(GetGridView());
}

TColor TcxGridSpecialRowOptions::GetSeparatorColor() const {
  return FSeparatorColor == clDefault ? GetDefaultSeparatorColor() : FSeparatorColor;
}

TColor TcxGridSpecialRowOptions::GetDefaultSeparatorColor() const {
  return LookAndFeelPainter().DefaultHeaderColor();
}

void TcxGridSpecialRowOptions::SetSeparatorWidth(int value) {
  ChangeValue(FSeparatorWidth, std::max(value, kMinSeparatorWidth), gcsSize);
}

void TcxGridSpecialRowOptions::SetVisible(bool value) {
  if (value == FVisible) return;
  FVisible = value;
  VisibleChanged();
}

void TcxGridSpecialRowOptions::Assign(const TPersistent* source) {
  Inherited::Assign(source);
  if (const auto* other = dynamic_cast<const Self*>(source)) {
    SetInfoText(other->GetInfoText());
    SetSeparatorColor(other->FSeparatorColor);
    SetSeparatorWidth(other->GetSeparatorWidth());
    SetVisible(other->GetVisible());
  }
}

// TcxGridFilterRowOptions

TROVANA_DEFINE_CLASS(TcxGridFilterRowOptions)

void TcxGridFilterRowOptions::Publish(PropertyTable<Self>& table) {
  table.Add("ApplyChanges", &Self::GetApplyChanges, &Self::SetApplyChanges).Default(fracOnCellExit);
}

std::wstring TcxGridFilterRowOptions::GetDefaultInfoText() const {
  return cxGetLocalizedResString(scxGridFilterRowInfoText);
}

void TcxGridFilterRowOptions::VisibleChanged() {
  if (TcxGridViewData* viewData = GetTableView()->GetViewData()) viewData->CheckFilterRow();
  Changed(gcsSize);
}

void TcxGridFilterRowOptions::Assign(const TPersistent* source) {
  Inherited::Assign(source);
  if (const auto* other = dynamic_cast<const Self*>(source)) {
    SetApplyChanges(other->GetApplyChanges());
  }
}

// TcxGridNewItemRowOptions

TROVANA_DEFINE_CLASS(TcxGridNewItemRowOptions)

std::wstring TcxGridNewItemRowOptions::GetDefaultInfoText() const {
  return cxGetLocalizedResString(scxGridNewItemRowInfoText);
}

void TcxGridNewItemRowOptions::VisibleChanged() {
  TcxGridTableView* view = GetTableView();
  if (TcxGridViewData* viewData = view->GetViewData()) viewData->CheckNewItemRecord();
  view->GetDataController()->SetUseNewItemRowForEditing(GetVisible());
}

// TcxGridPreview

TROVANA_DEFINE_CLASS(TcxGridPreview)

void TcxGridPreview::Publish(PropertyTable<Self>& table) {
  table.Add("AutoHeight", &Self::GetAutoHeight, &Self::SetAutoHeight).Default(true);
  table.Add("Column", &Self::GetColumn, &Self::SetColumn);
  table.Add("LeftIndent", &Self::GetLeftIndent, &Self::SetLeftIndent).Default(kDefaultLeftIndent);
  table.Add("MaxLineCount", &Self::GetMaxLineCount, &Self::SetMaxLineCount)
      .Default(kDefaultMaxLineCount);
  table.Add("Place", &Self::GetPlace, &Self::SetPlace).Default(ppBottom);
  table.Add("RightIndent", &Self::GetRightIndent, &Self::SetRightIndent)
      .Default(kDefaultRightIndent);
  table.Add("Visible", &Self::GetVisible, &Self::SetVisible).Default(false);
}

TcxGridTableView* TcxGridPreview::GetTableView() const {
  return static_cast<TcxGridTableView*>(GetGridView());
}

void TcxGridPreview::SetColumn(TcxGridColumn* value) {
  if (value && value->GetGridView() != GetGridView()) value = nullptr;
  if (value == FColumn) return;
  TcxGridTableView* view = GetTableView();
  view->SaveItemVisibilities();
  FColumn = value;
  // The preview column is no ordinary column: the old one shows as a column again, the new one
  // leaves the columns.
  const UpdateLock<TcxCustomGridView> lock(*view);
  view->NotifyItemVisibilityChanges();
}

void TcxGridPreview::Assign(const TPersistent* source) {
  if (const auto* other = dynamic_cast<const Self*>(source)) {
    SetAutoHeight(other->GetAutoHeight());
    // A clone has its pattern's columns under the same IDs, so it finds its own one too.
    TcxGridTableView* view = GetTableView();
    TcxGridColumn* column = other->GetColumn();
    SetColumn(column ? static_cast<TcxGridColumn*>(view->FindItemByID(column->GetID())) : nullptr);
    SetLeftIndent(other->GetLeftIndent());
    SetMaxLineCount(other->GetMaxLineCount());
    SetPlace(other->GetPlace());
    SetRightIndent(other->GetRightIndent());
    SetVisible(other->GetVisible());
  }
  Inherited::Assign(source);
}

}  // namespace trovana::ui
