#pragma once

#include "trovana/ui/editors/filter/filter_edit_helper.h"

namespace trovana::ui {

// Has the values of a filter typed into a text editor.
class TcxFilterTextEditHelper : public TcxCustomFilterEditHelper {
 public:
  ClassRef<TcxCustomEdit> GetEditorClass() const override;
  void SetupFilterEditProperties(TcxCustomEditProperties* properties,
                                 const TcxCustomEditProperties* source,
                                 bool keepButtons) const override;
  void AssignFilterValue(TcxCustomEdit* edit, const TcxCustomEditProperties* properties,
                         const Variant& value) const override;
};

// The same through the column's mask, which leaves no room for the wildcards of "like".
class TcxFilterMaskEditHelper : public TcxFilterTextEditHelper {
 public:
  ClassRef<TcxCustomEdit> GetEditorClass() const override;
  TcxFilterControlOperatorKinds GetAllowedOperators(const TcxCustomEditProperties* properties,
                                                    TcxValueTypeClass valueType,
                                                    bool extended) const override;
  void SetupFilterEditProperties(TcxCustomEditProperties* properties,
                                 const TcxCustomEditProperties* source,
                                 bool keepButtons) const override;
};

}  // namespace trovana::ui
