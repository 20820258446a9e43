#pragma once

#include "trovana/ui/editors/edit/edit_types.h"

namespace trovana::ui {

// What an in-place editor remembers from one activation to the next; its column keeps it.
class TcxCustomEditData : public TObject {
  TROVANA_CLASS(TcxCustomEditData, TObject)

 public:
  virtual void Create(TcxCustomEdit* edit);

  // Null once the editor is freed.
  TcxCustomEdit* GetEdit() const { return FEdit; }
  // Has the editor forget what it kept: at once if it is using this object, else when it next does.
  void Clear();
  bool IsCleared() const { return FCleared; }

 private:
  friend class TcxCustomEdit;

  Link<TcxCustomEdit> FEdit;
  bool FCleared = false;
};

}  // namespace trovana::ui
