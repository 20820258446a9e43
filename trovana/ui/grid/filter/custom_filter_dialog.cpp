#include "trovana/ui/grid/filter/custom_filter_dialog.h"

#include <set>

#include "trovana/platform/controls/application.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/standard/display/bevel.h"
#include "trovana/platform/standard/display/label.h"
#include "trovana/ui/data/filter/criteria_items.h"
#include "trovana/ui/data/filter/filter_criteria.h"
#include "trovana/ui/data/filter/filter_strings.h"
#include "trovana/ui/editors-extra/groups/radio_button.h"
#include "trovana/ui/editors/button/button.h"
#include "trovana/ui/editors/dropdown/combo/combo_box.h"
#include "trovana/ui/editors/dropdown/combo/combo_properties.h"
#include "trovana/ui/editors/edit/custom_edit.h"
#include "trovana/ui/editors/filter/filter_control_strings.h"
#include "trovana/ui/editors/text/text_properties.h"
#include "trovana/ui/foundation/base/resource_strings.h"
#include "trovana/ui/foundation/controls/control_routines.h"
#include "trovana/ui/foundation/look/look_and_feel.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxFilterDialog)

namespace {

// The comparisons that the dialog can show; the others need the filter builder.
constexpr TcxFilterOperatorKind kLastSimpleOperator = okNotLike;
constexpr int kConditionCount = 2;
constexpr const wchar_t* kComboNames[kConditionCount] = {L"cbOperator1", L"cbOperator2"};
constexpr const wchar_t* kPlaceHolderNames[kConditionCount] = {L"lblEdit1PlaceHolder",
                                                               L"lblEdit2PlaceHolder"};
constexpr const wchar_t* kWildcardLabelNames[kConditionCount] = {L"lblSingle", L"lblSeries"};

bool IsSimpleCondition(const TcxCustomFilterCriteriaItem* item) {
  const auto* condition = dynamic_cast<const TcxFilterCriteriaItem*>(item);
  return condition && condition->GetTestKind() <= kLastSimpleOperator;
}

TObject* KindObject(TcxFilterControlOperatorKind kind) {
  return reinterpret_cast<TObject*>(static_cast<intptr_t>(Ord(kind)));
}

TcxFilterControlOperatorKind KindOf(const TObject* object) {
  return static_cast<TcxFilterControlOperatorKind>(reinterpret_cast<intptr_t>(object));
}

void FollowLookAndFeel(TcxLookAndFeel* own, TcxLookAndFeel* master) {
  if (own) own->SetMasterLookAndFeel(master);
}

}  // namespace

bool IsFilterTooComplex(const TcxFilterCriteria& criteria) {
  const TcxFilterCriteriaItemList& root = *criteria.GetRootList();
  if (root.GetBoolOperator() != boAnd) return true;
  std::set<const TObject*> seen;
  // Each column may be met in one element only.
  const auto firstTime = [&](const TcxCustomFilterCriteriaItem* item) {
    return seen.insert(static_cast<const TcxFilterCriteriaItem*>(item)->GetStoredLink()).second;
  };
  for (int index = 0; index < root.GetCount(); ++index) {
    const TcxCustomFilterCriteriaItem* item = root.GetItem(index);
    if (!item->IsItemList()) {
      if (!IsSimpleCondition(item) || !firstTime(item)) return true;
      continue;
    }
    const auto* pair = static_cast<const TcxFilterCriteriaItemList*>(item);
    if (pair->GetCount() != 2 || pair->IsNegated()) return true;
    const TcxCustomFilterCriteriaItem* first = pair->GetItem(0);
    const TcxCustomFilterCriteriaItem* second = pair->GetItem(1);
    if (!IsSimpleCondition(first) || !IsSimpleCondition(second)) return true;
    if (static_cast<const TcxFilterCriteriaItem*>(first)->GetStoredLink() !=
        static_cast<const TcxFilterCriteriaItem*>(second)->GetStoredLink()) {
      return true;
    }
    if (!firstTime(first)) return true;
  }
  return false;
}

bool ShowCustomFilterDialog(TcxFilterCriteria& criteria, TObject* itemLink,
                            const TcxCustomEditProperties* properties, const TFont* font,
                            TcxLookAndFeel* lookAndFeel, TcxValueTypeClass valueType,
                            const std::wstring& columnCaption) {
  if (!properties || !FilterEditsController().LookupHelper(ClassOf(*properties))) return false;
  Owned<TcxFilterDialog> owned = New<TcxFilterDialog>(&criteria, font, lookAndFeel, valueType,
                                                      columnCaption, properties, itemLink);
  const Link<TcxFilterDialog> dialog(owned.get());
  const TModalResult result = dialog->ShowModal();
  // A handler of the dialog may have freed it; then nothing is applied.
  if (!dialog) {
    static_cast<void>(owned.release());
    return false;
  }
  if (result != mrOk || dialog->IsColumnGone()) return false;
  dialog->ApplyConditions();
  return true;
}

// TcxFilterDialog

void TcxFilterDialog::Publish(PropertyTable<Self>& table) {
  table.AddMethod("FormCloseQuery", &Self::FormCloseQuery);
}

void TcxFilterDialog::Create(TcxFilterCriteria* criteria, const TFont* font,
                             TcxLookAndFeel* lookAndFeel, TcxValueTypeClass valueType,
                             const std::wstring& columnCaption,
                             const TcxCustomEditProperties* properties, TObject* itemLink) {
  Inherited::Create(&Application());
  FCriteria = criteria;
  FItemLink = itemLink;
  FProperties = properties;
  FValueType = valueType;
  FHelper = FilterEditsController().LookupHelper(ClassOf(*properties));
  SetCaption(cxGetLocalizedResString(cxSFilterDialogCaption));
  InitializeDialog(columnCaption);
  if (lookAndFeel) SetLookAndFeel(lookAndFeel);
  if (font) cxSetFormFontScaled(*this, *font);
  LoadConditions();
}

void TcxFilterDialog::Destroy() {
  for (Owned<TcxCustomEdit>& editor : FEditors) editor.reset();
  Inherited::Destroy();
}

TcxComboBox& TcxFilterDialog::GetOperatorCombo(int index) const {
  return Find<TcxComboBox>(kComboNames[index]);
}

TcxCustomEdit& TcxFilterDialog::GetValueEditor(int index) const { return *FEditors[index]; }

TcxRadioButton& TcxFilterDialog::GetAndButton() const { return Find<TcxRadioButton>(L"rbAnd"); }

TcxRadioButton& TcxFilterDialog::GetOrButton() const { return Find<TcxRadioButton>(L"rbOr"); }

TLabel& TcxFilterDialog::GetWildcardLabel(int index) const {
  return Find<TLabel>(kWildcardLabelNames[index]);
}

TcxFilterControlOperatorKinds TcxFilterDialog::GetAllowedOperators() {
  TcxFilterControlOperatorKinds kinds =
      FHelper->GetAllowedOperators(FProperties, FValueType, false);
  if (!FCriteria->GetLikeAllowed()) kinds = kinds - fokLike - fokNotLike;
  return kinds;
}

void TcxFilterDialog::InitializeDialog(const std::wstring& columnCaption) {
  Find<TLabel>(L"lblTitle").SetCaption(cxGetLocalizedResString(cxSFilterDialogRows));
  auto& column = Find<TLabel>(L"lblColumnCaption");
  column.SetCaption(columnCaption + L" ");
  // The line starts right after the column's caption and keeps its right end.
  auto& line = Find<TBevel>(L"bvlLine");
  const int right = line.GetLeft() + line.GetWidth();
  const int left = column.GetLeft() + column.GetWidth();
  line.SetBounds(left, line.GetTop(), std::max(right - left, 0), line.GetHeight());

  GetAndButton().SetCaption(cxGetLocalizedResString(cxSFilterDialogOperationAnd));
  GetOrButton().SetCaption(cxGetLocalizedResString(cxSFilterDialogOperationOr));
  const std::wstring use = cxGetLocalizedResString(cxSFilterDialogUse) + L" ";
  GetWildcardLabel(0).SetCaption(use + FCriteria->GetUnderscoreWildcard() + L" " +
                                 cxGetLocalizedResString(cxSFilterDialogSingleCharacter));
  GetWildcardLabel(1).SetCaption(use + FCriteria->GetPercentWildcard() + L" " +
                                 cxGetLocalizedResString(cxSFilterDialogCharactersSeries));
  Find<TcxButton>(L"btnOK").SetCaption(
      cxGetLocalizedResString(cxSFilterControlDialogActionOkCaption));
  Find<TcxButton>(L"btnCancel")
      .SetCaption(cxGetLocalizedResString(cxSFilterControlDialogActionCancelCaption));

  const TcxFilterControlOperatorKinds kinds = GetAllowedOperators();
  for (int index = 0; index < kConditionCount; ++index) {
    TcxCustomComboBoxProperties& properties = *GetOperatorCombo(index).GetProperties();
    properties.SetDropDownListStyle(lsFixedList);
    TStrings& items = properties.GetItems();
    if (index == 1) items.AddObject(L"", KindObject(fokNone));
    for (TcxFilterControlOperatorKind kind : kinds) {
      items.AddObject(GetFilterControlOperatorText(kind), KindObject(kind));
    }
    properties.SetDropDownRows(items.GetCount());
    properties.OnChange = [this, index](TObject*) { OperatorChanged(index); };
  }

  // Each editor comes right after its combo in the tab order; the AND button after the first.
  int tabOrder = 0;
  for (int index = 0; index < kConditionCount; ++index) {
    FEditors[index] = CreateFilterEditor(FHelper, FProperties);
    TcxCustomEdit& editor = *FEditors[index];
    editor.SetBoundsRect(Find<TLabel>(kPlaceHolderNames[index]).GetBoundsRect());
    editor.SetParent(this);
    GetOperatorCombo(index).SetTabOrder(tabOrder++);
    editor.SetTabOrder(tabOrder++);
    if (index == 0) {
      GetAndButton().SetTabOrder(tabOrder++);
      GetOrButton().SetTabOrder(tabOrder++);
    }
  }
}

void TcxFilterDialog::SetLookAndFeel(TcxLookAndFeel* lookAndFeel) {
  for (int index = 0; index < kConditionCount; ++index) {
    FollowLookAndFeel(GetOperatorCombo(index).GetStyle()->GetLookAndFeel(), lookAndFeel);
    FollowLookAndFeel(FEditors[index]->GetStyle()->GetLookAndFeel(), lookAndFeel);
  }
  FollowLookAndFeel(GetAndButton().GetLookAndFeel(), lookAndFeel);
  FollowLookAndFeel(GetOrButton().GetLookAndFeel(), lookAndFeel);
  FollowLookAndFeel(Find<TcxButton>(L"btnOK").GetLookAndFeel(), lookAndFeel);
  FollowLookAndFeel(Find<TcxButton>(L"btnCancel").GetLookAndFeel(), lookAndFeel);
}

TcxFilterControlOperatorKind TcxFilterDialog::GetOperatorKind(int index) const {
  TcxComboBox& combo = GetOperatorCombo(index);
  const int selected = combo.GetItemIndex();
  if (selected < 0) return fokNone;
  return KindOf(combo.GetProperties()->GetItems().GetObject(selected));
}

void TcxFilterDialog::SetOperatorKind(int index, TcxFilterControlOperatorKind kind) {
  TcxComboBox& combo = GetOperatorCombo(index);
  combo.SetItemIndex(combo.GetProperties()->GetItems().IndexOfObject(KindObject(kind)));
}

void TcxFilterDialog::LoadConditions() {
  const TcxFilterControlOperatorKinds kinds = GetAllowedOperators();
  if (kinds.Contains(fokLike) && FValueType && FValueType->IsTextType()) {
    SetOperatorKind(0, fokLike);
  } else if (kinds.Contains(fokEqual)) {
    SetOperatorKind(0, fokEqual);
  } else {
    GetOperatorCombo(0).SetItemIndex(0);
  }
  GetOperatorCombo(1).SetItemIndex(0);

  if (const TcxFilterCriteriaItem* condition = FCriteria->FindConditionByLink(FItemLink)) {
    LoadCondition(0, *condition);
    const TcxFilterCriteriaItemList* list = condition->GetParent();
    if (list != FCriteria->GetRootList() && list->GetCount() > 1) {
      GetAndButton().SetChecked(list->GetBoolOperator() == boAnd);
      GetOrButton().SetChecked(list->GetBoolOperator() != boAnd);
      const auto* second = dynamic_cast<const TcxFilterCriteriaItem*>(list->GetItem(1));
      if (second && second != condition) LoadCondition(1, *second);
    }
  }
  UpdateEditorCharacters(0);
  UpdateEditorCharacters(1);
  UpdateWildcardHints();
}

void TcxFilterDialog::LoadCondition(int index, const TcxFilterCriteriaItem& condition) {
  SetOperatorKind(index,
                  CriteriaOperatorToFilterControlOperator(
                      condition.GetTestKind(), condition.IsNullValue(condition.GetOperand())));
  FHelper->AssignFilterValue(FEditors[index].get(), FProperties, condition.GetOperand());
}

bool TcxFilterDialog::IsPatternKind(int index) const {
  const TcxFilterControlOperatorKind kind = GetOperatorKind(index);
  return kind == fokLike || kind == fokNotLike;
}

void TcxFilterDialog::OperatorChanged(int index) {
  if (!FEditors[index]) return;
  UpdateEditorCharacters(index);
  UpdateWildcardHints();
}

void TcxFilterDialog::UpdateEditorCharacters(int index) {
  auto* properties =
      dynamic_cast<TcxCustomTextEditProperties*>(FEditors[index]->GetActiveProperties());
  if (!properties || !FCriteria) return;
  const bool pattern = IsPatternKind(index);
  for (wchar_t wildcard : {FCriteria->GetPercentWildcard(), FCriteria->GetUnderscoreWildcard()}) {
    if (wildcard < properties->AllowedChars.size()) properties->AllowedChars[wildcard] = pattern;
  }
}

void TcxFilterDialog::UpdateWildcardHints() {
  const bool visible = IsPatternKind(0) || IsPatternKind(1);
  GetWildcardLabel(0).SetVisible(visible);
  GetWildcardLabel(1).SetVisible(visible);
}

void TcxFilterDialog::FormCloseQuery(TObject*, bool& canClose) {
  // With the column gone there is nothing to check the values against, nor to apply them to.
  if (GetModalResult() != mrOk || IsColumnGone()) return;
  canClose = false;
  // The user is told what is wrong, and the dialog stays open.
  try {
    for (Owned<TcxCustomEdit>& editor : FEditors) editor->ValidateEditValue(true);
    Find<TcxButton>(L"btnOK").SetFocus();
    for (int index = 0; index < kConditionCount; ++index) {
      FValues[index] = {Variant::Null(), L""};
      // The value of a condition that is not chosen is neither read nor checked.
      if (GetOperatorKind(index) != fokNone) {
        FValues[index] = FHelper->ReadFilterValue(FEditors[index].get(), FProperties);
      }
      ValidateFilterValue(FValues[index].Value, GetOperatorKind(index), FHelper, FValueType);
    }
  } catch (...) {
    TApplication::HandleException(this);
    return;
  }
  canClose = true;
}

void TcxFilterDialog::ApplyConditions() {
  if (IsColumnGone()) return;
  const UpdateLock lock(*FCriteria);
  FCriteria->GetRootList()->SetBoolOperator(boAnd);
  FCriteria->RemoveItemsByItemLink(FItemLink);
  if (GetOperatorCombo(1).GetItemIndex() > 0) {
    TcxFilterCriteriaItemList* pair =
        FCriteria->GetRootList()->AddSubList(GetOrButton().GetChecked() ? boOr : boAnd);
    AddCondition(pair, 0);
    AddCondition(pair, 1);
  } else {
    AddCondition(nullptr, 0);
  }
}

void TcxFilterDialog::AddCondition(TcxFilterCriteriaItemList* list, int index) {
  TcxFilterControlOperatorKind kind = GetOperatorKind(index);
  if (kind == fokNone) return;
  Variant value = FValues[index].Value;
  std::wstring text = FValues[index].DisplayText;
  if (kind == fokBlank || kind == fokNotBlank) value = Variant::Null();
  if (value.IsNull() || (value.IsString() && value.ToString().empty())) {
    text = cxGetLocalizedResString(cxSFilterBlankCaption);
  }
  FCriteria->AddCondition(list, FItemLink, FilterControlOperatorToCriteriaOperator(kind), value,
                          text);
}

}  // namespace trovana::ui
