#pragma once

#include <string>
#include <vector>

#include "trovana/ui/editors/support/edit_error.h"

namespace trovana::ui {

// One fault of a pattern. Lines and columns count from 1; 0 means that it has no single place.
struct TcxRegExprError {
  std::wstring FormatErrorText() const;

  int Line = 0;
  int Column = 0;
  std::wstring Message;
};

using TcxRegExprErrors = std::vector<TcxRegExprError>;

// A pattern did not compile. The message is empty; the errors are in the order found.
class EcxRegExprError : public EcxEditError {
 public:
  explicit EcxRegExprError(TcxRegExprErrors errors)
      : EcxEditError(L""), FErrors(std::move(errors)) {}

  const TcxRegExprErrors& GetErrors() const { return FErrors; }

 private:
  TcxRegExprErrors FErrors;
};

}  // namespace trovana::ui
