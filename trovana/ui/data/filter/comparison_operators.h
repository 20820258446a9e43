// The operators that compare a value with the operand of their condition.
#pragma once

#include "trovana/ui/data/filter/filter_operator.h"

namespace trovana::ui {

// How the captions of between and in-list conditions show their values: "blank" for null, else
// the value's text.
std::wstring FilterValueToText(const Variant& value);
// "low and high", from a between pair.
std::wstring BetweenPairToText(const Variant& pair);
// "(first, second, ...)", from a list of values.
std::wstring ValueListToText(const Variant& list);

// Passes the operand; an array operand tests several fields at once.
class TcxFilterEqualOperator : public TcxFilterOperator {
  TROVANA_CLASS(TcxFilterEqualOperator, TcxFilterOperator)

 public:
  bool Matches(const Variant& value, const Variant& operand) const override;
  std::wstring SymbolText() const override { return L"="; }
  std::wstring CaptionText() const override;
  bool WritesAsFormula() const override;
  std::wstring FormulaText(const Variant& operand) const override;
};

// Passes everything but the operand.
class TcxFilterNotEqualOperator : public TcxFilterEqualOperator {
  TROVANA_CLASS(TcxFilterNotEqualOperator, TcxFilterEqualOperator)

 public:
  bool Matches(const Variant& value, const Variant& operand) const override;
  std::wstring SymbolText() const override { return L"<>"; }
  std::wstring CaptionText() const override;
  std::wstring FormulaText(const Variant& operand) const override;
};

// Passes what the criteria take for null.
class TcxFilterNullOperator : public TcxFilterEqualOperator {
  TROVANA_CLASS(TcxFilterNullOperator, TcxFilterEqualOperator)

 public:
  bool Matches(const Variant& value, const Variant& operand) const override;
  bool TestsForNull() const override { return true; }
  std::wstring CaptionText() const override;
  void AdjustDisplayValue(std::wstring& text) const override;
};

// Passes what the criteria do not take for null.
class TcxFilterNotNullOperator : public TcxFilterNullOperator {
  TROVANA_CLASS(TcxFilterNotNullOperator, TcxFilterNullOperator)

 public:
  bool Matches(const Variant& value, const Variant& operand) const override;
  std::wstring SymbolText() const override { return L"<>"; }
  std::wstring CaptionText() const override;
};

// Passes values below the operand.
class TcxFilterLessOperator : public TcxFilterOperator {
  TROVANA_CLASS(TcxFilterLessOperator, TcxFilterOperator)

 public:
  bool Matches(const Variant& value, const Variant& operand) const override;
  std::wstring SymbolText() const override { return L"<"; }
  std::wstring CaptionText() const override;
};

// Passes values up to the operand.
class TcxFilterLessEqualOperator : public TcxFilterOperator {
  TROVANA_CLASS(TcxFilterLessEqualOperator, TcxFilterOperator)

 public:
  bool Matches(const Variant& value, const Variant& operand) const override;
  std::wstring SymbolText() const override { return L"<="; }
  std::wstring CaptionText() const override;
};

// Passes values above the operand.
class TcxFilterGreaterOperator : public TcxFilterOperator {
  TROVANA_CLASS(TcxFilterGreaterOperator, TcxFilterOperator)

 public:
  bool Matches(const Variant& value, const Variant& operand) const override;
  std::wstring SymbolText() const override { return L">"; }
  std::wstring CaptionText() const override;
};

// Passes values from the operand up.
class TcxFilterGreaterEqualOperator : public TcxFilterOperator {
  TROVANA_CLASS(TcxFilterGreaterEqualOperator, TcxFilterOperator)

 public:
  bool Matches(const Variant& value, const Variant& operand) const override;
  std::wstring SymbolText() const override { return L">="; }
  std::wstring CaptionText() const override;
};

// Passes values whose text matches a pattern.
class TcxFilterLikeOperator : public TcxFilterOperator {
  TROVANA_CLASS(TcxFilterLikeOperator, TcxFilterOperator)

 public:
  bool Matches(const Variant& value, const Variant& operand) const override;
  std::wstring SymbolText() const override { return L"LIKE"; }
  std::wstring CaptionText() const override;
  void AdjustDisplayValue(std::wstring& text) const override;
};

// Passes values whose text does not match a pattern.
class TcxFilterNotLikeOperator : public TcxFilterLikeOperator {
  TROVANA_CLASS(TcxFilterNotLikeOperator, TcxFilterLikeOperator)

 public:
  bool Matches(const Variant& value, const Variant& operand) const override;
  std::wstring SymbolText() const override { return L"NOT LIKE"; }
  std::wstring CaptionText() const override;
  bool WritesAsFormula() const override;
  std::wstring FormulaText(const Variant& operand) const override;
};

// Passes values from the first of a pair to the second, both included.
class TcxFilterBetweenOperator : public TcxFilterOperator {
  TROVANA_CLASS(TcxFilterBetweenOperator, TcxFilterOperator)

 public:
  bool Matches(const Variant& value, const Variant& operand) const override;
  std::wstring SymbolText() const override { return L"BETWEEN"; }
  std::wstring CaptionText() const override;
  bool AlwaysUsesCaption() const override { return true; }
  void AdjustDisplayValue(std::wstring& text) const override;
  bool WritesAsFormula() const override;
  std::wstring FormulaText(const Variant& operand) const override;

 protected:
  std::optional<std::wstring> CompoundValueText(const Variant& value) const override;
};

// Passes values outside a pair.
class TcxFilterNotBetweenOperator : public TcxFilterBetweenOperator {
  TROVANA_CLASS(TcxFilterNotBetweenOperator, TcxFilterBetweenOperator)

 public:
  bool Matches(const Variant& value, const Variant& operand) const override;
  std::wstring SymbolText() const override { return L"NOT BETWEEN"; }
  std::wstring CaptionText() const override;
  std::wstring FormulaText(const Variant& operand) const override;
};

// Passes the values of a list.
class TcxFilterInListOperator : public TcxFilterOperator {
  TROVANA_CLASS(TcxFilterInListOperator, TcxFilterOperator)

 public:
  bool Matches(const Variant& value, const Variant& operand) const override;
  std::wstring SymbolText() const override { return L"IN"; }
  std::wstring CaptionText() const override;
  bool AlwaysUsesCaption() const override { return true; }
  void AdjustDisplayValue(std::wstring& text) const override;
  bool WritesAsFormula() const override;
  std::wstring FormulaText(const Variant& operand) const override;

 protected:
  std::optional<std::wstring> CompoundValueText(const Variant& value) const override;
};

// Passes the values that a list lacks.
class TcxFilterNotInListOperator : public TcxFilterInListOperator {
  TROVANA_CLASS(TcxFilterNotInListOperator, TcxFilterInListOperator)

 public:
  bool Matches(const Variant& value, const Variant& operand) const override;
  std::wstring SymbolText() const override { return L"NOT IN"; }
  std::wstring CaptionText() const override;
  std::wstring FormulaText(const Variant& operand) const override;
};

}  // namespace trovana::ui
