// The rows of a filter control: the groups and conditions of the filter being edited, laid out one
// per line.
#pragma once

#include <string>
#include <vector>

#include "trovana/platform/controls/input/shift_state.h"
#include "trovana/ui/data/filter/criteria_items.h"
#include "trovana/ui/data/storage/value_type.h"
#include "trovana/ui/editors/edit/view/view_info.h"
#include "trovana/ui/editors/filter/filter_edit_helper.h"
#include "trovana/ui/foundation/base/geometry.h"
#include "trovana/ui/foundation/painters/painter_types.h"

namespace trovana::ui {

class TcxCustomEditProperties;
class TcxCustomFilterControl;
class TcxGroupViewInfo;

// What a point of the control, or its focus, is on.
TROVANA_ENUM(TcxFilterControlHitKind, fhkNone, fhkRowButton, fhkJoinOperator, fhkField, fhkOperator,
             fhkValue, fhkAddCondition, fhkAddValue);

class TcxCustomRowViewInfo;

// "AND", "OR", "NOT AND" or "NOT OR".
std::wstring GetFilterBoolOperatorText(TcxFilterBoolOperatorKind kind);

// What lies under a point of the control: the kind of part, its row and, on a value, which one.
struct TcxFilterControlHitInfo {
  TcxFilterControlHitKind Kind = fhkNone;
  TPoint Position;
  TShiftState Shift;
  TcxCustomRowViewInfo* Row = nullptr;
  int ValueIndex = -1;
};

// One line of the control, indented by its level, with the button that opens its menu.
class TcxCustomRowViewInfo : public TObject {
  TROVANA_CLASS(TcxCustomRowViewInfo, TObject)

 public:
  // The parent takes the new row over as its last child; the root has no parent.
  virtual void Create(TcxCustomFilterControl* control, TcxCustomFilterCriteriaItem* sourceItem,
                      TcxGroupViewInfo* parentGroup);

  virtual int GetRowWidth() const;
  virtual void CalculateLayout(const TRect& bounds);
  virtual void HitTestRow(const TPoint& p, TcxFilterControlHitInfo& hitInfo);
  virtual bool IsComplete() const { return true; }

  TcxCustomFilterControl* GetControl() const { return FControl; }
  TcxGroupViewInfo* GetParentGroup() const { return FParentGroup; }
  TcxCustomFilterCriteriaItem* GetSourceItem() const { return FSourceItem; }
  int GetLevel() const { return FLevel; }
  int GetIndent() const { return FIndent; }
  bool IsLastInGroup() const;
  bool IsRoot() const { return FParentGroup == nullptr; }
  bool IsGroup() const;

  std::wstring FButtonCaption;
  TRect FButtonBounds;
  TcxButtonState FButtonDrawState = cxbsNormal;
  TRect FRowBounds;

  // How a button of the row is drawn: disabled, focused, hot or normal.
  TcxButtonState ElementState(TcxFilterControlHitKind kind) const;

 protected:
  TcxCustomFilterControl* FControl = nullptr;
  TcxCustomFilterCriteriaItem* FSourceItem = nullptr;
  int FLevel = 0;
  int FIndent = 0;
  TcxGroupViewInfo* FParentGroup = nullptr;
};

// A group: its join operator and caption, and the rows of its conditions and nested groups.
class TcxGroupViewInfo : public TcxCustomRowViewInfo {
  TROVANA_CLASS(TcxGroupViewInfo, TcxCustomRowViewInfo)

 public:
  void Create(TcxCustomFilterControl* control, TcxCustomFilterCriteriaItem* sourceItem,
              TcxGroupViewInfo* parentGroup) override;
  void Destroy() override;

  int GetRowWidth() const override;
  void CalculateLayout(const TRect& bounds) override;
  void HitTestRow(const TPoint& p, TcxFilterControlHitInfo& hitInfo) override;

  TcxCustomRowViewInfo* ChildRow(int index) const { return FChildRows[index].get(); }
  int ChildRowCount() const { return static_cast<int>(FChildRows.size()); }
  int IndexOfChild(const TcxCustomRowViewInfo* row) const;
  void AddChild(Owned<TcxCustomRowViewInfo> row);
  // Frees the row.
  void RemoveChild(TcxCustomRowViewInfo* row);
  void ClearChildren();

  std::wstring FGroupCaption;
  TcxFilterBoolOperatorKind FJoinOperator = boAnd;
  std::wstring FJoinOperatorCaption;
  TRect FJoinOperatorBounds;
  TRect FGroupCaptionBounds;

 private:
  std::vector<Owned<TcxCustomRowViewInfo>> FChildRows;
};

// One value of a condition, with its display text and its editor's look.
class TcxValueInfo : public TObject {
  TROVANA_CLASS(TcxValueInfo, TObject)

 public:
  Variant FFilterValue = Variant::Null();
  std::wstring FDisplayText;
  TRect Bounds;
  // The value as its editor draws it; made anew by each layout of the row.
  Owned<TcxCustomEditViewInfo> EditViewInfo;
};

class TcxConditionViewInfo;

// The values of a condition, laid out after its comparison, with the button that adds one.
class TcxValuesViewInfo : public TObject {
  TROVANA_CLASS(TcxValuesViewInfo, TObject)

 public:
  virtual void Create(TcxConditionViewInfo* ownerRow);

  void HitTestValues(const TPoint& p, TcxFilterControlHitInfo& hitInfo);
  TcxValueInfo* AddValue();
  void DeleteValue(int index);
  void ClearValues() { FValueInfoList.clear(); }
  int ValueCount() const { return static_cast<int>(FValueInfoList.size()); }
  TcxValueInfo& GetValue(int index) const { return *FValueInfoList[index]; }
  void CalculateValues();
  int GetValuesWidth() const;

  TRect FAddValueBounds;
  TcxButtonState FAddValueDrawState = cxbsNormal;
  std::wstring FSeparatorText;

 private:
  // Lays the value out from `left` in its editor's look, and answers its width.
  int CalculateValue(TcxValueInfo& value, int left, bool selected, TPoint mouse);

  TcxConditionViewInfo* FOwnerRow = nullptr;
  std::vector<Owned<TcxValueInfo>> FValueInfoList;
};

// A condition: its field, its comparison and its values.
class TcxConditionViewInfo : public TcxCustomRowViewInfo {
  TROVANA_CLASS(TcxConditionViewInfo, TcxCustomRowViewInfo)

 public:
  // A null item makes a new condition on the default field.
  void Create(TcxCustomFilterControl* control, TcxCustomFilterCriteriaItem* criteriaItem,
              TcxGroupViewInfo* parentGroup) override;

  int GetRowWidth() const override;
  void CalculateLayout(const TRect& bounds) override;
  void HitTestRow(const TPoint& p, TcxFilterControlHitInfo& hitInfo) override;
  // A condition is complete when it names a field that the link has and a comparison.
  bool IsComplete() const override;
  virtual bool ShowsDisplayValues() const;
  virtual void CreateEditProperties();

  TcxCustomEditProperties* GetSourceProperties() const;
  void SetField(int index);
  void SetOperator(TcxFilterControlOperatorKind kind);
  void ResetValues(bool keepValues);
  void RestrictOperators();
  int FindFieldIndex() const;
  bool IsBetweenKind() const;
  bool IsInListKind() const;

  TcxValuesViewInfo& GetValues() const { return *FValueInfos; }
  TcxCustomFilterEditHelperClass GetHelperClass() const { return FHelperClass; }
  TcxCustomEditProperties* GetEditProperties() const { return FEditProperties.get(); }
  TcxValueTypeClass GetValueTypeClass() const { return FValueTypeClass; }
  TcxFilterControlOperatorKind GetOperatorKind() const { return FOperator; }

  TObject* FFieldLink = nullptr;
  int FFieldIndex = -1;
  std::wstring FFieldCaption;
  TRect FFieldBounds;
  std::wstring FOperatorCaption;
  TRect FOperatorBounds;
  TcxFilterControlOperatorKinds FAllowedOperators;

 private:
  TcxFilterControlOperatorKind FOperator = fokNone;
  Owned<TcxValuesViewInfo> FValueInfos;
  TcxCustomFilterEditHelperClass FHelperClass = nullptr;
  Owned<TcxCustomEditProperties> FEditProperties;
  TcxValueTypeClass FValueTypeClass = nullptr;
};

}  // namespace trovana::ui
