#include "gallery/pages/ui/editors/columns_page.h"

#include "trovana/platform/standard/display/label.h"

namespace trovana::gallery {

TROVANA_DEFINE_CLASS(TColumnsPage)

void TColumnsPage::AddHeading(int column, int top, std::wstring_view text) {
  auto* label = NewIn<TLabel>(this);
  label->SetCaption(text);
  label->GetFont().SetStyle(fsBold);
  label->SetBounds(ColumnLeft(column), top, FColumns.Width, FColumns.HeadingHeight);
  label->SetParent(this);
}

}  // namespace trovana::gallery
