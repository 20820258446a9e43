#pragma once

#include <string>

#include "trovana/ui/data/filter/criteria_items.h"
#include "trovana/ui/data/filter/filter_criteria.h"

namespace trovana::ui {

class IcxFilterControl;

// What the criteria need of the control that owns them.
class IcxFilterControlCriteriaOwner {
 public:
  // The component whose fields may be tested; null without a link.
  virtual IcxFilterControl* GetFilterLink() const = 0;
  // May choose another operator class for a condition.
  virtual void AdjustOperatorClass(ClassRef<TcxFilterOperator>& operatorClass) const {}

 protected:
  ~IcxFilterControlCriteriaOwner() = default;
};

// The criteria of a filter control: the filter being edited, whose fields are those of the
// component that the control is linked to. They are stored and applied, never evaluated.
class TcxFilterControlCriteria : public TcxFilterCriteria {
  TROVANA_CLASS(TcxFilterControlCriteria, TcxFilterCriteria)

 public:
  virtual void Create(const IcxFilterControlCriteriaOwner* control);

  const IcxFilterControlCriteriaOwner* GetControl() const { return FControl; }
  IcxFilterControl* GetFilterLink() const { return FControl ? FControl->GetFilterLink() : nullptr; }
  // The index of the field that the link stands for; -1 for none.
  int FieldIndexOf(const TObject* link) const;

  // TcxFilterCriteria
  int LinkToId(TObject* link) const override;
  std::wstring LinkToName(TObject* link) const override;
  TObject* IdToLink(int id) const override;
  TObject* NameToLink(const std::wstring& name) const override;
  ClassRef<TcxFilterCriteriaItem> ConditionClass() const override;
  // These criteria never take over another's change handler.
  void CopyEvents(const TPersistent*) override {}

 private:
  const IcxFilterControlCriteriaOwner* FControl = nullptr;
};

// A condition of a filter control, whose link is a field of the linked component.
class TcxFilterControlCriteriaItem : public TcxFilterCriteriaItem {
  TROVANA_CLASS(TcxFilterControlCriteriaItem, TcxFilterCriteriaItem)

 public:
  TcxFilterControlCriteria* GetCriteria() const override;

  // TcxFilterCriteriaItem
  Variant RecordValue(int) const override { return Variant::Null(); }
  std::wstring LinkCaption() const override;
  std::wstring LinkName() const override;
  ClassRef<TcxFilterOperator> GetFilterOperatorClass() const override;

 private:
  int FieldIndex() const;
};

}  // namespace trovana::ui
