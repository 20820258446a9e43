#include "trovana/ui/editors/masks/reg_expr_parser.h"

#include <algorithm>

#include "trovana/platform/core/text/text.h"
#include "trovana/ui/editors/masks/reg_expr_error.h"
#include "trovana/ui/editors/support/editor_strings.h"

namespace trovana::ui {
namespace {

using Item = TcxRegExprParserItem;
using ItemPtr = std::shared_ptr<Item>;

constexpr TcxRegExprQuantifier kQuestion{.AllowsNone = true};
constexpr TcxRegExprQuantifier kStar{.AllowsNone = true, .AllowsMany = true};
constexpr TcxRegExprQuantifier kPlus{.AllowsMany = true};

// These keep the memory and the stack that a pattern can claim small.
constexpr int kMaxRepeatCount = 1024;
constexpr int kMaxSize = 50'000;
// The depth bounds the recursion of building, matching and freeing a pattern.
constexpr int kMaxDepth = 512;
constexpr int kMaxOpenGroups = 256;

struct RepeatCount {
  int Min = 0;
  std::optional<int> Max = 0;  // Nothing for no limit.
};

ItemPtr Duplicate(const Item& item, TcxRegExprQuantifier quantifier) {
  auto copy = std::make_shared<Item>(item);
  copy->Quantifier = quantifier;
  return copy;
}

class Parser {
 public:
  explicit Parser(const TcxLexems& lexems) : FLexems(lexems) {}

  TcxRegExprParserAlts Parse() {
    Item whole;
    while (ParseAlternative(whole.Alts.emplace_back())) {
    }
    if (FErrors.empty()) Measure(whole);
    if (!FErrors.empty()) throw EcxRegExprError(std::move(FErrors));
    return std::move(whole.Alts);
  }

 private:
  bool AtEnd() const { return FNext == FLexems.size(); }
  const TcxLexem& Take() { return FLexems[FNext++]; }
  const TcxLexem& Last() const { return FLexems[FNext - 1]; }

  bool TakeOperator(wchar_t symbol) {
    if (AtEnd() || !FLexems[FNext].IsOperator(symbol)) return false;
    ++FNext;
    return true;
  }

  // Records an error at the lexem taken last.
  void Fail(const TResourceString& message) {
    FErrors.push_back(
        {Last().Line, Last().Column, Format(cxGetLocalizedResString(message), Last().Value)});
  }

  [[noreturn]] void GiveUp() {
    Fail(Last().IsOperator(L'}') ? scxRegExprIncorrectParameterQuantifier
                                 : scxRegExprIllegalSymbol);
    throw EcxRegExprError(std::move(FErrors));
  }

  void Measure(Item& group) {
    group.Size = group.Depth = 1;
    for (const TcxRegExprParserAlt& alt : group.Alts) {
      for (const ItemPtr& item : alt) {
        group.Size += item->Size;
        group.Depth = std::max(group.Depth, item->Depth + 1);
        if (group.Size > kMaxSize || group.Depth > kMaxDepth) GiveUp();
      }
    }
  }

  ItemPtr MakeGroup(TcxRegExprParserAlt items, TcxRegExprQuantifier quantifier = {}) {
    auto group = std::make_shared<Item>(Item{.Alts = {std::move(items)}, .Quantifier = quantifier});
    Measure(*group);
    return group;
  }

  static ItemPtr MakeSimple(TcxRegExprItem match) {
    return std::make_shared<Item>(
        Item{.Match = std::make_shared<TcxRegExprItem>(std::move(match))});
  }

  // True when another alternative follows.
  bool ParseAlternative(TcxRegExprParserAlt& alt) {
    if (AtEnd())
      FErrors.push_back({.Message = cxGetLocalizedResString(scxRegExprCantCreateEmptyAlt)});
    for (bool first = true; !AtEnd(); first = false) {
      if (TakeOperator(L'|')) {
        if (first) Fail(scxRegExprCantCreateEmptyAlt);
        return true;
      }
      if (FOpenGroups > 0 && TakeOperator(L')')) {
        if (first) Fail(scxRegExprCantCreateEmptyBlock);
        return false;
      }
      ParseElement(alt, Take());
    }
    return false;
  }

  void ParseElement(TcxRegExprParserAlt& alt, const TcxLexem& lexem) {
    if (lexem.Code == TcxLexem::Kind::kItem) return alt.push_back(MakeSimple(lexem.Item));
    if (lexem.Code == TcxLexem::Kind::kNumber) return Fail(scxRegExprIllegalIntegerValue);
    if (lexem.Code == TcxLexem::Kind::kReference) return ParseReference(alt, lexem.Value[0] - L'0');
    switch (lexem.Value[0]) {
      case L'(':
        return alt.push_back(ParseGroup());
      case L'[':
        return alt.push_back(MakeSimple(ParseCharClass()));
      case L'?':
        return Quantify(alt, kQuestion);
      case L'*':
        return Quantify(alt, kStar);
      case L'+':
        return Quantify(alt, kPlus);
      case L'{':
        return Repeat(alt);
      case L')':
      case L'-':
      case L']':
      case L'}':
        return Fail(scxRegExprIllegalSymbol);
    }
  }

  void ParseReference(TcxRegExprParserAlt& alt, size_t number) {
    if (number > FGroups.size()) return Fail(scxRegExprTooBigReferenceNumber);
    const Item& group = *FGroups[number - 1];
    ItemPtr copy = Duplicate(group, group.Quantifier);
    Measure(*copy);  // The group may still be open.
    alt.push_back(std::move(copy));
  }

  ItemPtr ParseGroup() {
    if (++FOpenGroups > kMaxOpenGroups) GiveUp();
    const ItemPtr group = FGroups.emplace_back(std::make_shared<Item>());
    while (ParseAlternative(group->Alts.emplace_back())) {
    }
    --FOpenGroups;
    Measure(*group);
    return group;
  }

  TcxRegExprItem ParseCharClass() {
    TcxRegExprItem result{TcxRegExprItem::Kind::kEnumeration, TakeOperator(L'^')};
    while (!AtEnd() && !TakeOperator(L']')) {
      const TcxLexem& first = Take();
      const bool isRange = TakeOperator(L'-') && !AtEnd();
      result.Members.push_back(isRange ? ParseSubrange(first.Value[0]) : first.Item);
    }
    if (result.Members.empty()) Fail(scxRegExprCantCreateEmptyEnum);
    return result;
  }

  TcxRegExprItem ParseSubrange(wchar_t first) {
    const wchar_t last = Take().Value[0];
    if (first >= last) Fail(scxRegExprSubrangeOrder);
    while (TakeOperator(L'-')) Fail(scxRegExprIllegalSymbol);
    return {.Type = TcxRegExprItem::Kind::kSubrange, .First = first, .Last = last};
  }

  void Quantify(TcxRegExprParserAlt& alt, TcxRegExprQuantifier quantifier) {
    if (alt.empty()) return Fail(scxRegExprIllegalQuantifier);
    ItemPtr& current = alt.back();
    if (quantifier.AllowsMany && current->CanMatchEmpty()) {
      Fail(quantifier.AllowsNone ? scxRegExprCantUseStarQuantifier
                                 : scxRegExprCantUsePlusQuantifier);
    } else if (current->HasPlainQuantifier()) {
      current->Quantifier = quantifier;
    } else {
      current = MakeGroup({current}, quantifier);
    }
  }

  std::optional<int> TakeCount() {
    if (AtEnd() || Take().Code != TcxLexem::Kind::kNumber) return std::nullopt;
    const int count = StrToIntDef(Last().Value, kMaxRepeatCount + 1);
    return count <= kMaxRepeatCount ? std::optional(count) : std::nullopt;
  }

  // After a fault the offending lexem is the one taken last.
  std::optional<RepeatCount> ParseRepeatCount() {
    const std::optional<int> min = TakeCount();
    if (!min) return std::nullopt;
    std::optional<int> max = min;
    if (TakeOperator(L',')) {
      if (TakeOperator(L'}')) return RepeatCount{*min, std::nullopt};
      max = TakeCount();
      if (max < min) return std::nullopt;
    }
    if (AtEnd() || !Take().IsOperator(L'}')) return std::nullopt;
    return RepeatCount{*min, max};
  }

  // a{2,} becomes aaa*, and a{2,4} becomes aaa?a?: the same texts as aa(a(a)?)?, without a level
  // for each copy.
  void Repeat(TcxRegExprParserAlt& alt) {
    const std::optional<RepeatCount> count = alt.empty() ? std::nullopt : ParseRepeatCount();
    if (!count) return Fail(scxRegExprIncorrectParameterQuantifier);
    const ItemPtr repeated = alt.back();
    if (repeated->Quantifier.AllowsNone) return Fail(scxRegExprCantUseParameterQuantifier);

    TcxRegExprParserAlt items(count->Min, repeated);
    if (!count->Max) {
      items.push_back(Duplicate(*repeated, kStar));
    } else if (*count->Max > count->Min) {
      // A "+" stays, so that a+{0,2} is (a+)?(a+)?.
      const ItemPtr optional = repeated->HasPlainQuantifier() ? Duplicate(*repeated, kQuestion)
                                                              : MakeGroup({repeated}, kQuestion);
      items.insert(items.end(), *count->Max - count->Min, optional);
    }
    alt.back() = MakeGroup(std::move(items));
    alt.back()->RepeatsFromZero = count->Min == 0;
  }

  const TcxLexems& FLexems;
  size_t FNext = 0;
  int FOpenGroups = 0;
  std::vector<ItemPtr> FGroups;  // In the order of their opening brackets.
  TcxRegExprErrors FErrors;
};

}  // namespace

bool TcxRegExprParserItem::CanMatchEmpty() const {
  const auto allCanMatchEmpty = [](const TcxRegExprParserAlt& alt) {
    return std::all_of(alt.begin(), alt.end(), [](auto& item) { return item->CanMatchEmpty(); });
  };
  return Quantifier.AllowsNone || std::any_of(Alts.begin(), Alts.end(), allCanMatchEmpty);
}

TcxRegExprParserAlts ParseExpression(const TcxLexems& lexems) { return Parser(lexems).Parse(); }

}  // namespace trovana::ui
