#pragma once

#include <optional>
#include <string>

#include "trovana/platform/core/object.h"
#include "trovana/platform/core/values/variant.h"
#include "trovana/ui/data/filter/filter_types.h"

namespace trovana::ui {

// Tests values for one condition, and words that condition for the filter text and the caption.
class TcxFilterOperator : public TObject {
  TROVANA_CLASS(TcxFilterOperator, TObject)

 public:
  virtual void Create(TcxFilterCriteriaItem* condition);

  // Computes what Matches needs, once before records are tested.
  virtual void PrepareForFiltering() {}
  virtual bool Matches(const Variant& value, const Variant& operand) const = 0;
  virtual bool TestsForNull() const { return false; }

  virtual std::wstring SymbolText() const = 0;
  virtual std::wstring CaptionText() const { return SymbolText(); }
  virtual bool AlwaysUsesCaption() const { return false; }
  // Turns the condition's display value into what a caption shows.
  virtual void AdjustDisplayValue(std::wstring&) const {}

  // Whether the filter text is FormulaText instead of field, symbol and value.
  virtual bool WritesAsFormula() const { return false; }
  virtual std::wstring FormulaText(const Variant& operand) const;
  virtual std::wstring ValueToFilterText(const Variant& value) const;

 protected:
  // The text of an array operand, for the operators that take one.
  virtual std::optional<std::wstring> CompoundValueText(const Variant& value) const;

  TcxFilterCriteriaItem& GetCondition() const { return *FCondition; }
  TcxFilterCriteria& GetCriteria() const { return *FCriteria; }
  bool ShowsDescription() const;
  // "(field symbol value)".
  std::wstring ComparisonText(const std::wstring& field, const wchar_t* symbol,
                              const Variant& value) const;

 private:
  TcxFilterCriteriaItem* FCondition = nullptr;
  TcxFilterCriteria* FCriteria = nullptr;
};

}  // namespace trovana::ui
