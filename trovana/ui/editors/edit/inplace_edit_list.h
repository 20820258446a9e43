#pragma once

#include <vector>

#include "trovana/platform/core/lists.h"
#include "trovana/ui/editors/edit/edit_types.h"

namespace trovana {
class TComponent;
}

namespace trovana::ui {

// Keeps one hidden in-place editor for each properties object that has asked for one. An editor
// whose properties are gone stays, unbound, for the next properties of its kind.
class TcxInplaceEditList : public TObject {
  TROVANA_CLASS(TcxInplaceEditList, TObject)

 public:
  // The component owns the editors, but the list frees them when it goes first.
  void Create(TComponent* editorOwner);
  void Destroy() override;

  int GetCount() const;
  TcxCustomEdit* GetEditAt(int index) const;

  // FindEdit binds an unbound editor if it must; GetEdit also makes one, and loads the properties
  // into it.
  TcxCustomEdit* FindEdit(const TcxCustomEditProperties* properties);
  TcxCustomEdit* GetEdit(const TcxCustomEditProperties* properties);
  // These give an unbound editor, and leave it so.
  TcxCustomEdit* FindEditByClass(ClassRef<TcxCustomEditProperties> propertiesClass);
  TcxCustomEdit* GetEditByClass(ClassRef<TcxCustomEditProperties> propertiesClass);

  void DisconnectProperties(const TcxCustomEditProperties* properties);
  void RemoveEdit(const TcxCustomEditProperties* properties);
  void Clear();

 private:
  struct Entry {
    Link<TcxCustomEdit> Edit;
    const TcxCustomEditProperties* Properties = nullptr;
  };

  Entry* FindEntry(const TcxCustomEditProperties* properties,
                   ClassRef<TcxCustomEdit> editClass = nullptr);
  TcxCustomEdit* AddEdit(ClassRef<TcxCustomEdit> editClass,
                         const TcxCustomEditProperties* properties);
  void RemoveEntry(int index);
  void DropFreedEdits() const;

  TComponent* FEditorOwner = nullptr;
  mutable std::vector<Entry> FEntries;
};

void RemovePropertiesFromInplaceLists(const TcxCustomEditProperties* properties);

}  // namespace trovana::ui
