#include "trovana/ui/grid/filter/filter_rows.h"

#include <algorithm>

#include "trovana/platform/core/text/string_list.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/ui/data/filter/filter_strings.h"
#include "trovana/ui/editors/edit/custom_edit.h"
#include "trovana/ui/editors/edit/edit_style.h"
#include "trovana/ui/editors/edit/inplace_edit_list.h"
#include "trovana/ui/editors/edit/view/view_data.h"
#include "trovana/ui/editors/filter/filter_control_strings.h"
#include "trovana/ui/editors/filter/text_filter_helpers.h"
#include "trovana/ui/editors/text/text_properties.h"
#include "trovana/ui/foundation/base/resource_strings.h"
#include "trovana/ui/grid/filter/filter_control.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomRowViewInfo)
TROVANA_DEFINE_CLASS(TcxGroupViewInfo)
TROVANA_DEFINE_CLASS(TcxValueInfo)
TROVANA_DEFINE_CLASS(TcxValuesViewInfo)
TROVANA_DEFINE_CLASS(TcxConditionViewInfo)

namespace {

constexpr int kSpacing = 8;

// A rectangle of the given size whose left edge is `left`, centred vertically in `row`.
TRect CentredIn(const TRect& row, int left, int width, int height) {
  const int top = row.Top + (row.Height() - height) / 2;
  return TRect(left, top, left + width, top + height);
}

TRect TextBounds(TcxCanvas& canvas, const TFont& font, const std::wstring& text, const TRect& row,
                 int left) {
  canvas.SetFont(font);
  const TSize size = canvas.TextSize(text);
  return CentredIn(row, left, size.cx + 2, size.cy + 2);
}

bool IsBetween(TcxFilterControlOperatorKind kind) {
  return kind == fokBetween || kind == fokNotBetween;
}

bool IsInList(TcxFilterControlOperatorKind kind) {
  return kind == fokInList || kind == fokNotInList;
}

// The ";"-separated texts of a list's display value, trimmed.
std::vector<std::wstring> DisplayTokens(const std::wstring& text) {
  std::vector<std::wstring> tokens;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = std::min(text.find(L';', start), text.size());
    tokens.push_back(Trim(text.substr(start, end - start)));
    start = end + 1;
  }
  return tokens;
}

// While a value is laid out its properties are cut off from the column's data source, and the
// properties report nothing of it.
class DetachedValuesProvider {
 public:
  explicit DetachedValuesProvider(TcxCustomEditProperties& properties)
      : FProperties(properties), FProvider(properties.GetDefaultValuesProvider()) {
    FProperties.BeginUpdate();
    FProperties.SetDefaultValuesProvider(nullptr);
  }
  ~DetachedValuesProvider() {
    FProperties.SetDefaultValuesProvider(FProvider);
    FProperties.EndUpdate(false);
  }
  DetachedValuesProvider(const DetachedValuesProvider&) = delete;
  DetachedValuesProvider& operator=(const DetachedValuesProvider&) = delete;

 private:
  TcxCustomEditProperties& FProperties;
  IcxEditDefaultValuesProvider* FProvider;
};

}  // namespace

std::wstring GetFilterBoolOperatorText(TcxFilterBoolOperatorKind kind) {
  static constexpr const TResourceString* kTexts[] = {
      &cxSFilterBoolOperatorAnd, &cxSFilterBoolOperatorOr, &cxSFilterBoolOperatorNotAnd,
      &cxSFilterBoolOperatorNotOr};
  return cxGetLocalizedResString(*kTexts[Ord(kind)]);
}

// TcxCustomRowViewInfo

void TcxCustomRowViewInfo::Create(TcxCustomFilterControl* control,
                                  TcxCustomFilterCriteriaItem* sourceItem,
                                  TcxGroupViewInfo* parentGroup) {
  Inherited::Create();
  FControl = control;
  FSourceItem = sourceItem;
  FParentGroup = parentGroup;
  for (const TcxGroupViewInfo* group = parentGroup; group; group = group->GetParentGroup())
    ++FLevel;
}

bool TcxCustomRowViewInfo::IsGroup() const { return dynamic_cast<const TcxGroupViewInfo*>(this); }

bool TcxCustomRowViewInfo::IsLastInGroup() const {
  return !FParentGroup || FParentGroup->ChildRow(FParentGroup->ChildRowCount() - 1) == this;
}

TcxButtonState TcxCustomRowViewInfo::ElementState(TcxFilterControlHitKind kind) const {
  if (!FControl->GetViewInfo().GetEnabledState()) return cxbsDisabled;
  const TcxFilterControlHitInfo& focus = FControl->GetFocus();
  if (focus.Row == this && focus.Kind == kind) return cxbsDefault;
  const TcxFilterControlHitInfo& hot = FControl->GetHot();
  if (FControl->CanHotTrack() && hot.Row == this && hot.Kind == kind) return cxbsHot;
  return cxbsNormal;
}

int TcxCustomRowViewInfo::GetRowWidth() const { return FButtonBounds.Width() + FIndent + 5; }

void TcxCustomRowViewInfo::CalculateLayout(const TRect& bounds) {
  FRowBounds = bounds;
  FButtonCaption = IsRoot() ? cxGetLocalizedResString(cxSFilterRootButtonCaption) : L"...";
  FIndent = bounds.Height() * FLevel;
  TcxCanvas& canvas = FControl->GetViewInfo().GetCanvas();
  canvas.SetFont(FControl->GetFont());
  const int width = IsRoot() ? canvas.TextWidth(FButtonCaption + L"00")
                             : canvas.TextWidth(L"0") * static_cast<int>(FButtonCaption.size());
  FButtonBounds = CentredIn(bounds, bounds.Left + FIndent + 4, width, bounds.Height() - 4);
  FButtonDrawState = ElementState(fhkRowButton);
}

void TcxCustomRowViewInfo::HitTestRow(const TPoint& p, TcxFilterControlHitInfo& hitInfo) {
  if (FButtonBounds.Contains(p)) hitInfo.Kind = fhkRowButton;
}

// TcxGroupViewInfo

void TcxGroupViewInfo::Create(TcxCustomFilterControl* control,
                              TcxCustomFilterCriteriaItem* sourceItem,
                              TcxGroupViewInfo* parentGroup) {
  Inherited::Create(control, sourceItem, parentGroup);
  FGroupCaption = cxGetLocalizedResString(cxSFilterGroupCaption);
  if (const auto* list = dynamic_cast<const TcxFilterCriteriaItemList*>(sourceItem))
    FJoinOperator = list->GetBoolOperator();
}

void TcxGroupViewInfo::Destroy() {
  ClearChildren();
  Inherited::Destroy();
}

int TcxGroupViewInfo::IndexOfChild(const TcxCustomRowViewInfo* row) const {
  for (int index = 0; index < ChildRowCount(); ++index) {
    if (FChildRows[index].get() == row) return index;
  }
  return -1;
}

void TcxGroupViewInfo::AddChild(Owned<TcxCustomRowViewInfo> row) {
  FChildRows.push_back(std::move(row));
}

void TcxGroupViewInfo::RemoveChild(TcxCustomRowViewInfo* row) {
  const int index = IndexOfChild(row);
  if (index >= 0) FChildRows.erase(FChildRows.begin() + index);
}

void TcxGroupViewInfo::ClearChildren() {
  // The last ones go first, so that no child outlives a row that it points to.
  while (!FChildRows.empty()) FChildRows.pop_back();
}

int TcxGroupViewInfo::GetRowWidth() const {
  return Inherited::GetRowWidth() + FJoinOperatorBounds.Width() + FGroupCaptionBounds.Width() + 16;
}

void TcxGroupViewInfo::CalculateLayout(const TRect& bounds) {
  Inherited::CalculateLayout(bounds);
  TcxCanvas& canvas = FControl->GetViewInfo().GetCanvas();
  FJoinOperatorCaption = GetFilterBoolOperatorText(FJoinOperator);
  FJoinOperatorBounds = TextBounds(canvas, FControl->GetFontBoolOperator(), FJoinOperatorCaption,
                                   bounds, FButtonBounds.Right + kSpacing);
  FGroupCaptionBounds = TextBounds(canvas, FControl->GetFont(), FGroupCaption, bounds,
                                   FJoinOperatorBounds.Right + kSpacing);
}

void TcxGroupViewInfo::HitTestRow(const TPoint& p, TcxFilterControlHitInfo& hitInfo) {
  Inherited::HitTestRow(p, hitInfo);
  if (hitInfo.Kind == fhkNone && FJoinOperatorBounds.Contains(p)) hitInfo.Kind = fhkJoinOperator;
}

// TcxValuesViewInfo

void TcxValuesViewInfo::Create(TcxConditionViewInfo* ownerRow) {
  Inherited::Create();
  FOwnerRow = ownerRow;
}

TcxValueInfo* TcxValuesViewInfo::AddValue() {
  FValueInfoList.push_back(New<TcxValueInfo>());
  return FValueInfoList.back().get();
}

void TcxValuesViewInfo::DeleteValue(int index) {
  if (index < 0 || index >= ValueCount()) return;
  FValueInfoList.erase(FValueInfoList.begin() + index);
}

void TcxValuesViewInfo::HitTestValues(const TPoint& p, TcxFilterControlHitInfo& hitInfo) {
  if (FAddValueBounds.Contains(p)) {
    hitInfo.Kind = fhkAddValue;
    return;
  }
  for (int index = 0; index < ValueCount(); ++index) {
    if (FValueInfoList[index]->Bounds.Contains(p)) {
      hitInfo.Kind = fhkValue;
      hitInfo.ValueIndex = index;
      return;
    }
  }
}

void TcxValuesViewInfo::CalculateValues() {
  TcxCustomFilterControl& control = *FOwnerRow->GetControl();
  TcxCanvas& canvas = control.GetViewInfo().GetCanvas();
  const TRect& row = FOwnerRow->FRowBounds;
  const TcxFilterControlOperatorKind kind = FOwnerRow->GetOperatorKind();
  canvas.SetFont(control.GetFontValue());
  int x = FOwnerRow->FOperatorBounds.Right + kSpacing;
  FSeparatorText.clear();
  if (IsBetween(kind)) {
    FSeparatorText = cxGetLocalizedResString(cxSFilterAndCaption);
  } else if (IsInList(kind)) {
    x += canvas.TextWidth(L"(");
    FSeparatorText = L", ";
  }
  const TcxFilterControlHitInfo& focus = control.GetFocus();
  const TcxFilterControlHitInfo& hot = control.GetHot();
  for (int index = 0; index < ValueCount(); ++index) {
    const bool hotValue = control.CanHotTrack() && hot.Row == FOwnerRow && hot.Kind == fhkValue &&
                          hot.ValueIndex == index && control.GetPopupMode() == fpmNone;
    const bool focusedValue = control.Focused() && focus.Row == FOwnerRow &&
                              focus.Kind == fhkValue && focus.ValueIndex == index;
    const int width = CalculateValue(*FValueInfoList[index], x, hotValue || focusedValue,
                                     hotValue ? hot.Position : kNoMousePoint);
    x += width + 4;
    if (IsBetween(kind) || IsInList(kind)) {
      canvas.SetFont(control.GetFontValue());
      x += canvas.TextWidth(FSeparatorText) + kSpacing - 4;
    }
  }
  FAddValueBounds = TRect();
  if (IsInList(kind) && ValueCount() > 0) {
    canvas.SetFont(control.GetFontValue());
    const int left = FValueInfoList.back()->Bounds.Right + canvas.TextWidth(L")0");
    FAddValueBounds = CentredIn(row, left, canvas.TextWidth(L"000"), row.Height() - 4);
    FAddValueDrawState = FOwnerRow->ElementState(fhkAddValue);
  }
}

int TcxValuesViewInfo::CalculateValue(TcxValueInfo& value, int left, bool selected, TPoint mouse) {
  TcxCustomFilterControl& control = *FOwnerRow->GetControl();
  TcxCanvas& canvas = control.GetViewInfo().GetCanvas();
  const TcxCustomFilterEditHelperClass helper = FOwnerRow->GetHelperClass();
  // A blank value is shown as the control's null string, in a plain text editor.
  const bool blank = value.FFilterValue.IsNull();
  TcxCustomEditProperties& properties =
      blank ? *control.GetDefaultEditProperties() : *FOwnerRow->GetEditProperties();
  Variant shown = value.FFilterValue;
  if (blank) {
    shown = Variant(control.GetNullString());
  } else if (helper->PrefersDisplayText()) {
    shown = Variant(value.FDisplayText);
  }
  const DetachedValuesProvider detached(properties);
  TcxEditStyle& style = control.GetValueStyle();
  style.SetTextColor(control.GetEnabled() ? control.GetFontValue().GetColor() : clBtnShadow);
  style.SetButtonTransparency(selected ? ebtNone : ebtHideInactive);
  style.SetColor(selected ? clWindow : control.GetViewInfo().GetPainter().GetBackgroundColor());
  const Owned<TcxCustomEditViewData> viewData = properties.CreateViewData(&style, true);
  viewData->Enabled = control.GetEnabled();
  TcxEditSizeProperties limits;
  limits.MaxLineCount = 1;
  const TSize size = viewData->CalculateEditSize(canvas, shown, limits);
  int width = size.cx;
  if (selected) width = std::max(width, control.GetViewInfo().GetMinValueWidth());
  value.Bounds = CentredIn(FOwnerRow->FRowBounds, left, width, size.cy);
  value.EditViewInfo = properties.GetViewInfoClass().New();
  value.EditViewInfo->IsInplace = true;
  // Only an editor whose filter keeps its buttons shows them hot under the mouse.
  const TcxCustomFilterEditHelperClass registered =
      FilterEditsController().LookupHelper(ClassOf(properties));
  if (!registered || !registered->KeepsButtons()) mouse = kNoMousePoint;
  viewData->EditValueToDrawValue(canvas, shown, *value.EditViewInfo);
  viewData->Calculate(canvas, value.Bounds, mouse, cmbNone, {}, *value.EditViewInfo, false);
  return width;
}

int TcxValuesViewInfo::GetValuesWidth() const {
  const TcxFilterControlOperatorKind kind = FOwnerRow->GetOperatorKind();
  const int operatorRight = FOwnerRow->FOperatorBounds.Right;
  if (IsInList(kind)) return std::max(0, FAddValueBounds.Right - operatorRight);
  if ((IsBetween(kind) || FOwnerRow->ShowsDisplayValues()) && ValueCount() > 0)
    return std::max(0, FValueInfoList.back()->Bounds.Right - operatorRight);
  return 0;
}

// TcxConditionViewInfo

void TcxConditionViewInfo::Create(TcxCustomFilterControl* control,
                                  TcxCustomFilterCriteriaItem* criteriaItem,
                                  TcxGroupViewInfo* parentGroup) {
  Inherited::Create(control, criteriaItem, parentGroup);
  FValueInfos = New<TcxValuesViewInfo>(this);
  auto* item = dynamic_cast<TcxFilterCriteriaItem*>(criteriaItem);
  if (!item) {
    FFieldIndex = -1;
    SetField(-1);
    return;
  }
  FFieldLink = item->GetLinkedObject();
  FFieldIndex = FindFieldIndex();
  IcxFilterControl* link = control->GetFilterLink();
  if (!link || FFieldIndex < 0)
    RaiseFilterControlError(cxGetLocalizedResString(cxSFilterErrorBuilding));
  FFieldCaption = link->GetCaption(FFieldIndex);
  FOperator = CriteriaOperatorToFilterControlOperator(item->GetTestKind(),
                                                      item->IsNullValue(item->GetOperand()));
  const Variant& operand = item->GetOperand();
  if (IsBetween(FOperator) || IsInList(FOperator)) {
    const std::vector<std::wstring> texts = DisplayTokens(item->GetDisplayValue());
    if (operand.IsArray() && !operand.IsByteArray()) {
      const std::span<const Variant> elements = operand.Elements();
      for (size_t index = 0; index < elements.size(); ++index) {
        TcxValueInfo* value = FValueInfos->AddValue();
        value->FFilterValue = elements[index];
        if (index < texts.size()) value->FDisplayText = texts[index];
      }
    }
    // An operand that is no list, or too short a list, still leaves values to edit.
    ResetValues(true);
  } else {
    TcxValueInfo* value = FValueInfos->AddValue();
    value->FFilterValue = operand;
    value->FDisplayText = item->GetDisplayValue();
  }
  CreateEditProperties();
}

int TcxConditionViewInfo::FindFieldIndex() const {
  const IcxFilterControl* link = FControl->GetFilterLink();
  if (!link) return -1;
  for (int index = 0; index < link->GetCount(); ++index) {
    if (link->GetItemLink(index) == FFieldLink) return index;
  }
  return -1;
}

bool TcxConditionViewInfo::IsBetweenKind() const { return IsBetween(FOperator); }
bool TcxConditionViewInfo::IsInListKind() const { return IsInList(FOperator); }

bool TcxConditionViewInfo::IsComplete() const {
  const IcxFilterControl* link = FControl->GetFilterLink();
  return link && FFieldIndex >= 0 && FFieldIndex < link->GetCount() &&
         link->GetItemLink(FFieldIndex) == FFieldLink && FOperator != fokNone;
}

bool TcxConditionViewInfo::ShowsDisplayValues() const {
  return !(FOperator == fokBlank || FOperator == fokNotBlank ||
           Ord(FOperator) >= Ord(fokYesterday));
}

TcxCustomEditProperties* TcxConditionViewInfo::GetSourceProperties() const {
  const IcxFilterControl* link = FControl->GetFilterLink();
  TcxCustomEditProperties* properties = nullptr;
  if (link && FFieldIndex >= 0 && FFieldIndex < link->GetCount())
    properties = link->GetProperties(FFieldIndex);
  return properties ? properties : FControl->GetDefaultEditProperties();
}

void TcxConditionViewInfo::CreateEditProperties() {
  FEditProperties.reset();
  const TcxCustomEditProperties* source = GetSourceProperties();
  FHelperClass = FilterEditsController().LookupHelper(ClassOf(*source));
  if (!FHelperClass) FHelperClass = FilterEditHelperOf<TcxFilterTextEditHelper>();
  const ClassRef<TcxCustomEdit> editorClass = FHelperClass->GetEditorClass();
  if (editorClass) {
    FEditProperties = editorClass->GetPropertiesClass().New(nullptr);
  } else {
    FEditProperties = ClassOf(*source).New(nullptr);
  }
  FHelperClass->SetupFilterEditProperties(FEditProperties.get(), source, true);
  const IcxFilterControl* link = FControl->GetFilterLink();
  FValueTypeClass = link && FFieldIndex >= 0 && FFieldIndex < link->GetCount()
                        ? link->GetValueType(FFieldIndex)
                        : nullptr;
  FAllowedOperators = FHelperClass->GetAllowedOperators(source, FValueTypeClass, true);
  RestrictOperators();
}

void TcxConditionViewInfo::RestrictOperators() { FControl->RestrictOperators(FAllowedOperators); }

void TcxConditionViewInfo::SetField(int index) {
  if (index >= 0 && index == FFieldIndex) return;
  const IcxFilterControl* link = FControl->GetFilterLink();
  if (!link || link->GetCount() == 0) return;
  if (index < 0) {
    index = 0;
    if (FControl->GetSortItems()) {
      for (int candidate = 1; candidate < link->GetCount(); ++candidate) {
        if (CompareText(link->GetCaption(candidate), link->GetCaption(index)) < 0)
          index = candidate;
      }
    }
  }
  if (index >= link->GetCount()) return;
  // The values start anew, so an editor open on one of them goes without saving; the next edit
  // sets one up for the new field.
  if (FControl->GetValueEditor() && FControl->GetFocus().Row == this)
    FControl->CloseValueEditor(false);
  FFieldIndex = index;
  FFieldLink = link->GetItemLink(index);
  FFieldCaption = link->GetCaption(index);
  CreateEditProperties();
  FOperator = fokLike;
  if (!FAllowedOperators.Contains(fokLike)) {
    FOperator = fokNone;
    for (int kind = Ord(fokEqual); kind <= Ord(fokInFuture); ++kind) {
      if (FAllowedOperators.Contains(static_cast<TcxFilterControlOperatorKind>(kind))) {
        FOperator = static_cast<TcxFilterControlOperatorKind>(kind);
        break;
      }
    }
  }
  ResetValues(false);
}

void TcxConditionViewInfo::SetOperator(TcxFilterControlOperatorKind kind) { FOperator = kind; }

void TcxConditionViewInfo::ResetValues(bool keepValues) {
  if (keepValues && ShowsDisplayValues()) {
    int keep = 1;
    int need = 1;
    if (IsBetween(FOperator)) keep = need = 2;
    if (IsInList(FOperator)) keep = FValueInfos->ValueCount();
    while (FValueInfos->ValueCount() > keep)
      FValueInfos->DeleteValue(FValueInfos->ValueCount() - 1);
    while (FValueInfos->ValueCount() < need) FValueInfos->AddValue();
    if (FValueInfos->ValueCount() == 0) FValueInfos->AddValue();
    return;
  }
  FValueInfos->ClearValues();
  FValueInfos->AddValue();
  if (IsBetween(FOperator)) FValueInfos->AddValue();
}

int TcxConditionViewInfo::GetRowWidth() const {
  return Inherited::GetRowWidth() + FFieldBounds.Width() + FOperatorBounds.Width() +
         FValueInfos->GetValuesWidth() + 16;
}

void TcxConditionViewInfo::CalculateLayout(const TRect& bounds) {
  Inherited::CalculateLayout(bounds);
  TcxCanvas& canvas = FControl->GetViewInfo().GetCanvas();
  FFieldBounds = TextBounds(canvas, FControl->GetFontItem(), FFieldCaption, bounds,
                            FButtonBounds.Right + kSpacing);
  FOperatorCaption =
      FOperator == fokNone ? std::wstring() : GetFilterControlOperatorText(FOperator);
  FOperatorBounds = TextBounds(canvas, FControl->GetFontCondition(), FOperatorCaption, bounds,
                               FFieldBounds.Right + kSpacing);
  if (ShowsDisplayValues()) {
    FValueInfos->CalculateValues();
  } else {
    for (int index = 0; index < FValueInfos->ValueCount(); ++index) {
      FValueInfos->GetValue(index).Bounds = TRect();
      FValueInfos->GetValue(index).EditViewInfo.reset();
    }
    FValueInfos->FAddValueBounds = TRect();
  }
}

void TcxConditionViewInfo::HitTestRow(const TPoint& p, TcxFilterControlHitInfo& hitInfo) {
  Inherited::HitTestRow(p, hitInfo);
  if (hitInfo.Kind != fhkNone) return;
  if (FFieldBounds.Contains(p)) {
    hitInfo.Kind = fhkField;
  } else if (FOperatorBounds.Contains(p)) {
    hitInfo.Kind = fhkOperator;
  } else {
    FValueInfos->HitTestValues(p, hitInfo);
  }
}

}  // namespace trovana::ui
