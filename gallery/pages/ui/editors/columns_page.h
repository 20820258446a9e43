// A page of the editors' pages: controls in columns of equal width, each part of a column under a
// bold heading.
#pragma once

#include <string_view>

#include "trovana/platform/standard/containers/frame.h"

namespace trovana::gallery {

class TColumnsPage : public TFrame {
  TROVANA_CLASS(TColumnsPage, TFrame)

 public:
  struct Columns {
    int Margin = 0;
    int Width = 0;
    int Gap = 0;
    int HeadingHeight = 0;
    int EditHeight = 0;
    // How far AddEdit moves down for the next editor.
    int RowHeight = 0;
  };

 protected:
  // Given before anything is added.
  void SetColumns(const Columns& value) { FColumns = value; }
  const Columns& GetColumns() const { return FColumns; }

  int ColumnLeft(int column) const {
    return FColumns.Margin + column * (FColumns.Width + FColumns.Gap);
  }
  void AddHeading(int column, int top, std::wstring_view text);

  // An editor as wide as the column at `top`, which then moves down a row.
  template <class Edit>
  Edit& AddEdit(int column, int& top) {
    auto* edit = NewIn<Edit>(this);
    edit->SetBounds(ColumnLeft(column), top, FColumns.Width, FColumns.EditHeight);
    edit->SetParent(this);
    top += FColumns.RowHeight;
    return *edit;
  }

 private:
  Columns FColumns;
};

}  // namespace trovana::gallery
