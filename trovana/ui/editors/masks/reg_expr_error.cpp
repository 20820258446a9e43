#include "trovana/ui/editors/masks/reg_expr_error.h"

#include "trovana/ui/editors/support/editor_strings.h"

namespace trovana::ui {

std::wstring TcxRegExprError::FormatErrorText() const {
  if (Line <= 0) return Message;
  std::wstring place = cxGetLocalizedResString(scxRegExprLine) + std::to_wstring(Line);
  if (Column > 0)
    place += L", " + cxGetLocalizedResString(scxRegExprChar) + std::to_wstring(Column);
  return place + L": " + Message;
}

}  // namespace trovana::ui
