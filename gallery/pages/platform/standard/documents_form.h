#pragma once

#include "trovana/platform/controls/form.h"

namespace trovana::gallery {

// An MDI frame whose documents merge an Edit menu into its menu bar.
class TDocumentsForm : public TForm {
  TROVANA_CLASS(TDocumentsForm, TForm)

 public:
  void Create(TComponent* owner) override;

  void AddDocument(std::wstring_view text);

 private:
  void BuildMenu();

  int FLastNumber = 0;
};

}  // namespace trovana::gallery
