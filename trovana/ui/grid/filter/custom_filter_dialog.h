#pragma once

#include <string>

#include "trovana/platform/controls/form.h"
#include "trovana/ui/data/storage/value_type.h"
#include "trovana/ui/editors/filter/filter_edit_helper.h"

namespace trovana {
class TBevel;
class TFont;
class TLabel;
}  // namespace trovana

namespace trovana::ui {

class TcxButton;
class TcxComboBox;
class TcxCustomEdit;
class TcxCustomEditProperties;
class TcxFilterCriteria;
class TcxFilterCriteriaItem;
class TcxFilterCriteriaItemList;
class TcxLookAndFeel;
class TcxRadioButton;

// Whether the filter needs the filter builder: this dialog shows only filters of AND-joined
// conditions of the comparison kinds, each column once, alone or as a pair on one column.
bool IsFilterTooComplex(const TcxFilterCriteria& criteria);

// Shows the dialog for the column that `itemLink` stands for. True when the user closed it with
// OK, and the column's conditions have been replaced; false at once when no filter helper knows the
// column's editor. Font and look and feel may be null.
bool ShowCustomFilterDialog(TcxFilterCriteria& criteria, TObject* itemLink,
                            const TcxCustomEditProperties* properties, const TFont* font,
                            TcxLookAndFeel* lookAndFeel, TcxValueTypeClass valueType,
                            const std::wstring& columnCaption);

// The dialog that filters one column by one or two conditions, joined by AND or OR.
class TcxFilterDialog : public TForm {
  TROVANA_CLASS(TcxFilterDialog, TForm)

 public:
  static void Publish(PropertyTable<Self>& table);

  virtual void Create(TcxFilterCriteria* criteria, const TFont* font, TcxLookAndFeel* lookAndFeel,
                      TcxValueTypeClass valueType, const std::wstring& columnCaption,
                      const TcxCustomEditProperties* properties, TObject* itemLink);
  void Destroy() override;

  // Replaces the column's conditions by those shown; nothing once the column has gone.
  virtual void ApplyConditions();
  // Whether the criteria, the column or its editor properties went while the dialog was shown, as
  // a handler of the grid under it may free them. OK then closes the dialog and applies nothing.
  bool IsColumnGone() const { return !FCriteria || !FProperties || !FItemLink; }

  TcxComboBox& GetOperatorCombo(int index) const;
  TcxCustomEdit& GetValueEditor(int index) const;
  TcxRadioButton& GetOrButton() const;
  TcxRadioButton& GetAndButton() const;
  TLabel& GetWildcardLabel(int index) const;
  // The kind shown by a combo: fokNone for none, or for the second combo's empty entry.
  TcxFilterControlOperatorKind GetOperatorKind(int index) const;
  void SetOperatorKind(int index, TcxFilterControlOperatorKind kind);

 protected:
  virtual TcxFilterControlOperatorKinds GetAllowedOperators();
  virtual void InitializeDialog(const std::wstring& columnCaption);
  virtual void LoadConditions();
  virtual void SetLookAndFeel(TcxLookAndFeel* lookAndFeel);

 private:
  template <class T>
  T& Find(std::wstring_view name) const {
    return *As<T>(FindComponent(name));
  }
  void FormCloseQuery(TObject* sender, bool& canClose);
  void OperatorChanged(int index);
  void LoadCondition(int index, const TcxFilterCriteriaItem& condition);
  void UpdateEditorCharacters(int index);
  void UpdateWildcardHints();
  void AddCondition(TcxFilterCriteriaItemList* list, int index);
  bool IsPatternKind(int index) const;

  Link<TcxFilterCriteria> FCriteria;
  Link<const TcxCustomEditProperties> FProperties;
  TcxCustomFilterEditHelperClass FHelper = nullptr;
  Link<TObject> FItemLink;
  TcxValueTypeClass FValueType = nullptr;
  Owned<TcxCustomEdit> FEditors[2];
  TcxFilterEditValue FValues[2];
};

}  // namespace trovana::ui
