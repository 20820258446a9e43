// How the values of a filter are edited for the columns that have drop-down editors.
#pragma once

#include <string>
#include <vector>

#include "trovana/ui/editors/filter/text_filter_helpers.h"

namespace trovana::ui {

// Leaves the drop-down button on the filter's editor.
class TcxFilterDropDownEditHelper : public TcxFilterMaskEditHelper {
 public:
  bool KeepsButtons() const override { return true; }
};

// Offers the column's items, and lets any text be typed.
class TcxFilterComboBoxHelper : public TcxFilterDropDownEditHelper {
 public:
  ClassRef<TcxCustomEdit> GetEditorClass() const override;
  void SetupFilterEditProperties(TcxCustomEditProperties* properties,
                                 const TcxCustomEditProperties* source,
                                 bool keepButtons) const override;

 protected:
  // The set-up for a column with a fixed set of values: the filter's editor offers `texts` and
  // takes no other text.
  void SetupFixedListProperties(TcxCustomEditProperties* properties,
                                const TcxCustomEditProperties* source, bool keepButtons,
                                const std::vector<std::wstring>& texts) const;
};

// Offers the column's items with their descriptions; they can only be equal or not.
class TcxFilterImageComboBoxHelper : public TcxFilterComboBoxHelper {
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
