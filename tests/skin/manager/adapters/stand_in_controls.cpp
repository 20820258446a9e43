#include "tests/skin/manager/adapters/stand_in_controls.h"

#include <windows.h>

#include "trovana/platform/core/property_table.h"

namespace trovana::skin::test {

TROVANA_DEFINE_CLASS(TStandInColumn)
TROVANA_DEFINE_CLASS(TStandInGrid)
TROVANA_DEFINE_CLASS(TStandInDataGrid)
TROVANA_DEFINE_CLASS(TDBAdvGrid)
TROVANA_DEFINE_CLASS(TStandInHeader)
TROVANA_DEFINE_CLASS(TStandInTreeColors)
TROVANA_DEFINE_CLASS(TStandInTreeColumn)
TROVANA_DEFINE_CLASS(TStandInTree)

void TStandInColumn::Publish(PropertyTable<Self>& table) {
  table.Add("HeaderFont", &Self::GetHeaderFont);
  table.Add("Font", &Self::GetFont);
  table.Add("Color", &Self::GetColor, &Self::SetColor);
}

void TStandInGrid::Publish(PropertyTable<Self>& table) {
  table.Add("FixedColor", &Self::FixedColor);
  table.Add("FooterColor", &Self::FooterColor);
  table.Add("FooterCellColor", &Self::FooterCellColor);
  table.Add("TitleColor", &Self::TitleColor);
  table.Add("IndicatorIconColor", &Self::IndicatorIconColor);
  table.Add("TitleFont", &Self::GetTitleFont);
  table.Add("FixedFont", &Self::GetFixedFont);
  table.Add("Columns", &Self::GetColumns);
}

void TStandInDataGrid::Publish(PropertyTable<Self>& table) {
  table.Add("DataSource", &Self::GetDataSource);
}

void TStandInDataGrid::WndProc(TMessage& message) {
  if (message.Msg == WM_VSCROLL && HandleAllocated()) {
    const int code = LOWORD(message.WParam);
    Scrolls.push_back({code, HIWORD(message.WParam), ::GetScrollPos(GetHandle(), SB_VERT)});
    if (code == SB_THUMBTRACK) ::SetScrollPos(GetHandle(), SB_VERT, RecordPosition, FALSE);
  }
  Inherited::WndProc(message);
}

void TStandInHeader::Publish(PropertyTable<Self>& table) {
  table.Add("Options", &Self::Options);
  table.Add("Height", &Self::Height);
  table.Add("SortDirection", &Self::SortDirection);
  table.Add("Font", &Self::GetFont);
}

void TStandInTreeColors::Publish(PropertyTable<Self>& table) {
  table.Add("CompressedTextColor", &Self::CompressedTextColor);
  table.Add("FileTextColor", &Self::FileTextColor);
  table.Add("FolderTextColor", &Self::FolderTextColor);
}

void TStandInTreeColumn::Publish(PropertyTable<Self>& table) { table.Add("Text", &Self::Text); }

void TStandInTree::Publish(PropertyTable<Self>& table) {
  table.Add("Header", &Self::GetHeader);
  table.Add("VETColors", &Self::GetColors);
  table.Add("OnAdvancedHeaderDraw", &Self::OnAdvancedHeaderDraw);
  table.Add("OnHeaderDrawQueryElements", &Self::OnHeaderDrawQueryElements);
}

}  // namespace trovana::skin::test
