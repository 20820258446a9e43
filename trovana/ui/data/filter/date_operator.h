#pragma once

#include "trovana/ui/data/filter/filter_operator.h"

namespace trovana::ui {

// Whether the ranges of the last and the next 7, 14 and 30 days include today.
inline bool NDayRangesIncludeToday = true;

// Passes the dates of a period around today, which the kind of its condition names. The period is
// fixed when the operator is prepared.
class TcxFilterDateOperator : public TcxFilterOperator {
  TROVANA_CLASS(TcxFilterDateOperator, TcxFilterOperator)

 public:
  // The start is included and the end is not; 0 leaves that side open.
  TDateTime GetRangeStart() const { return FRangeStart; }
  TDateTime GetRangeEnd() const { return FRangeEnd; }

  // TcxFilterOperator:
  void PrepareForFiltering() override;
  bool Matches(const Variant& value, const Variant& operand) const override;
  std::wstring SymbolText() const override { return CaptionText(); }
  std::wstring CaptionText() const override;
  void AdjustDisplayValue(std::wstring& text) const override { text.clear(); }
  bool WritesAsFormula() const override { return true; }
  std::wstring FormulaText(const Variant& operand) const override;

 private:
  TDateTime FRangeStart = 0;
  TDateTime FRangeEnd = 0;
};

}  // namespace trovana::ui
