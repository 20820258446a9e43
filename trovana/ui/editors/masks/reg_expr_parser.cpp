#include "trovana/ui/editors/masks/reg_expr_parser.h"

#include <algorithm>
#include <optional>

#include "trovana/platform/core/text/text.h"
#include "trovana/ui/editors/masks/reg_expr_error.h"
#include "trovana/ui/editors/support/editor_strings.h"

namespace trovana::ui {
namespace {

using ItemPtr = std::unique_ptr<TcxRegExprParserItem>;
using Code = TcxLexemCode;

// These keep the memory and the stack that a pattern can claim small.
constexpr int kMaxRepeatCount = 1024;
constexpr int kMaxSize = 50'000;
constexpr int64_t kMaxLinks = 1 << 20;
// The depth bounds the recursion of building, copying and freeing a pattern.
constexpr int kMaxDepth = 512;
constexpr int kMaxOpenGroups = 256;
constexpr int kOptionalRun = 32;

struct RepeatCount {
  int Min = 0;
  std::optional<int> Max = 0;  // Nothing for no limit.
};

std::unique_ptr<TcxRegExprItem> CreateItem(const TcxLexem& lexem) {
  switch (lexem.Code) {
    case Code::kAll:
      return std::make_unique<TcxRegExprAll>();
    case Code::kIdLetter:
    case Code::kNotIdLetter:
      return std::make_unique<TcxRegExprIdLetter>(lexem.Code == Code::kNotIdLetter);
    case Code::kDigit:
    case Code::kNotDigit:
      return std::make_unique<TcxRegExprDigit>(lexem.Code == Code::kNotDigit);
    case Code::kSpace:
    case Code::kNotSpace:
      return std::make_unique<TcxRegExprSpace>(lexem.Code == Code::kNotSpace);
    case Code::kDateSeparator:
      return std::make_unique<TcxRegExprDateSeparator>();
    case Code::kTimeSeparator:
      return std::make_unique<TcxRegExprTimeSeparator>();
    default:
      return std::make_unique<TcxRegExprSymbol>(lexem.Value[0]);
  }
}

// At least as many links as building the states of the alternative makes, those inside its
// groups included. A run of optional items links each to all that follow.
int64_t CountLinks(const TcxRegExprParserAlt& alt);

int64_t CountLinks(const TcxRegExprParserItem& item) {
  const auto* group = dynamic_cast<const TcxRegExprParserBlockItem*>(&item);
  int64_t links = 2;  // A repetition, and the link to a group's finish.
  if (group) {
    for (const TcxRegExprParserAlt& alt : group->GetAlts()) links += CountLinks(alt);
  }
  return links;
}

int64_t CountLinks(const TcxRegExprParserAlt& alt) {
  int64_t links = 0;
  int64_t reached = 0;  // The items that follow one, up to the first that must occur.
  for (auto item = alt.rbegin(); item != alt.rend(); ++item) {
    links += reached + CountLinks(**item);
    reached = (*item)->AllowsNone() ? reached + 1 : 1;
  }
  return links + reached;  // And those from the start.
}

class Parser {
 public:
  explicit Parser(const TcxLexems& lexems) : FLexems(lexems) {}

  TcxRegExprParserAlts Parse() {
    TcxRegExprParserAlts alts;
    while (ParseAlternative(alts.emplace_back())) {
    }
    if (!FErrors.empty()) throw EcxRegExprError(std::move(FErrors));
    int64_t links = 0;
    for (const TcxRegExprParserAlt& alt : alts) links += CountLinks(alt);
    if (links > kMaxLinks) GiveUp();
    for (const TcxRegExprParserAlt& alt : alts) {
      LinkAlt(alt);
      MarkFinal(alt);
    }
    return alts;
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

  // Counts the items of the pattern, as they are made.
  void Count(int items) {
    FSize += items;
    if (FSize > kMaxSize) GiveUp();
  }

  void Measure(TcxRegExprParserBlockItem& group) {
    group.Measure();
    if (group.GetDepth() > kMaxDepth) GiveUp();
  }

  ItemPtr Copy(const TcxRegExprParserItem& item) {
    Count(item.GetSize());
    return item.Duplicate();
  }

  ItemPtr MakeGroup(TcxRegExprParserAlt items, const TcxRegExprQuantifier& quantifier) {
    Count(1);
    auto group = std::make_unique<TcxRegExprParserBlockItem>(quantifier);
    group->AddAlt() = std::move(items);
    Measure(*group);
    return group;
  }

  ItemPtr MakeGroup(ItemPtr item, const TcxRegExprQuantifier& quantifier) {
    TcxRegExprParserAlt items;
    items.push_back(std::move(item));
    return MakeGroup(std::move(items), quantifier);
  }

  // An item taken out of the pattern may still be a group that a reference copies, so it is kept
  // until the end.
  void Retire(ItemPtr item) {
    FSize -= item->GetSize();
    FRetired.push_back(std::move(item));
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
    switch (lexem.Code) {
      case Code::kOperator:
        return ParseOperator(alt, lexem.Value[0]);
      case Code::kNumber:
        return Fail(scxRegExprIllegalIntegerValue);
      case Code::kReference:
        return ParseReference(alt, lexem.Value[0] - L'0');
      default:
        Count(1);
        alt.push_back(std::make_unique<TcxRegExprParserSimpleItem>(CreateItem(lexem)));
    }
  }

  void ParseOperator(TcxRegExprParserAlt& alt, wchar_t symbol) {
    switch (symbol) {
      case L'(':
        return alt.push_back(ParseGroup());
      case L'[':
        return alt.push_back(ParseCharClass());
      case L'?':
        return Quantify(alt, TcxRegExprQuestionQuantifier::Instance());
      case L'*':
        return Quantify(alt, TcxRegExprStarQuantifier::Instance());
      case L'+':
        return Quantify(alt, TcxRegExprPlusQuantifier::Instance());
      case L'{':
        return Repeat(alt);
      case L')':
      case L'-':
      case L']':
      case L'}':
        return Fail(scxRegExprIllegalSymbol);
    }
  }

  // A group may copy itself while it is still open: the copy holds what has been read of it.
  void ParseReference(TcxRegExprParserAlt& alt, size_t number) {
    if (number > FGroups.size()) return Fail(scxRegExprTooBigReferenceNumber);
    TcxRegExprParserBlockItem& group = *FGroups[number - 1];
    Measure(group);
    alt.push_back(Copy(group));
  }

  ItemPtr ParseGroup() {
    if (++FOpenGroups > kMaxOpenGroups) GiveUp();
    Count(1);
    auto group = std::make_unique<TcxRegExprParserBlockItem>();
    FGroups.push_back(group.get());
    while (ParseAlternative(group->AddAlt())) {
    }
    --FOpenGroups;
    Measure(*group);
    return group;
  }

  ItemPtr ParseCharClass() {
    auto members = std::make_unique<TcxRegExprUserEnumeration>(TakeOperator(L'^'));
    while (!AtEnd() && !TakeOperator(L']')) {
      const TcxLexem& first = Take();
      const bool isRange = TakeOperator(L'-') && !AtEnd();
      members->Add(isRange ? ParseSubrange(first.Value[0]) : CreateItem(first));
    }
    if (members->IsEmpty()) Fail(scxRegExprCantCreateEmptyEnum);
    Count(1);
    return std::make_unique<TcxRegExprParserSimpleItem>(std::move(members));
  }

  std::unique_ptr<TcxRegExprItem> ParseSubrange(wchar_t first) {
    const wchar_t last = Take().Value[0];
    if (first >= last) Fail(scxRegExprSubrangeOrder);
    while (TakeOperator(L'-')) Fail(scxRegExprIllegalSymbol);
    return std::make_unique<TcxRegExprSubrange>(first, last);
  }

  // An item that has a quantifier already, as in a*?, goes into a group that takes the new one.
  void Quantify(TcxRegExprParserAlt& alt, const TcxRegExprQuantifier& quantifier) {
    if (alt.empty()) return Fail(scxRegExprIllegalQuantifier);
    ItemPtr& current = alt.back();
    if (quantifier.AllowsMany() && current->CanMatchEmpty()) {
      Fail(quantifier.AllowsNone() ? scxRegExprCantUseStarQuantifier
                                   : scxRegExprCantUsePlusQuantifier);
    } else if (current->HasPlainQuantifier()) {
      current->ReplaceQuantifier(quantifier);
    } else {
      current = MakeGroup(std::move(current), quantifier);
    }
  }

  std::optional<int> TakeCount() {
    if (AtEnd() || Take().Code != Code::kNumber) return std::nullopt;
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

  // The optional copy of a{2,4}. A "+" stays, so that a+{0,2} is (a+)?(a+)?.
  ItemPtr CopyOptional(const TcxRegExprParserItem& item) {
    ItemPtr copy = Copy(item);
    if (!copy->HasPlainQuantifier())
      return MakeGroup(std::move(copy), TcxRegExprQuestionQuantifier::Instance());
    copy->ReplaceQuantifier(TcxRegExprQuestionQuantifier::Instance());
    return copy;
  }

  // The optional copies of a{0,n} in runs, each run followed by a group that may hold the rest:
  // a run of n optional items links each to all that follow, and a group for each copy would
  // nest n levels deep.
  TcxRegExprParserAlt CopyOptionals(const TcxRegExprParserItem& item, int count) {
    TcxRegExprParserAlt copies;
    const int run = std::min(count, kOptionalRun);
    for (int copy = 0; copy < run; ++copy) copies.push_back(CopyOptional(item));
    if (count > run) {
      copies.push_back(
          MakeGroup(CopyOptionals(item, count - run), TcxRegExprQuestionQuantifier::Instance()));
    }
    return copies;
  }

  // a{2,} becomes (aaa*), and a{2,4} becomes (aaa?a?): the same texts as aa(a(a)?)?, with fewer
  // levels. With no copy required, the group may be left out: a{0,2} is (a?a?)?.
  void Repeat(TcxRegExprParserAlt& alt) {
    const std::optional<RepeatCount> count = alt.empty() ? std::nullopt : ParseRepeatCount();
    if (!count) return Fail(scxRegExprIncorrectParameterQuantifier);
    if (alt.back()->AllowsNone()) return Fail(scxRegExprCantUseParameterQuantifier);

    const TcxRegExprParserItem& repeated = *alt.back();
    Retire(std::move(alt.back()));
    TcxRegExprParserAlt items;
    for (int copy = 0; copy < count->Min; ++copy) items.push_back(Copy(repeated));
    if (!count->Max) {
      items.push_back(Copy(repeated));
      items.back()->ReplaceQuantifier(TcxRegExprStarQuantifier::Instance());
    } else if (*count->Max > count->Min) {
      for (ItemPtr& copy : CopyOptionals(repeated, *count->Max - count->Min))
        items.push_back(std::move(copy));
    }
    alt.back() = MakeGroup(std::move(items), TcxRegExprSimpleQuantifier::Instance());
    if (count->Min == 0) alt.back()->ReplaceQuantifier(TcxRegExprQuestionQuantifier::Instance());
  }

  const TcxLexems& FLexems;
  size_t FNext = 0;
  int FOpenGroups = 0;
  int FSize = 0;
  std::vector<TcxRegExprParserBlockItem*> FGroups;  // In the order of their opening brackets.
  std::vector<ItemPtr> FRetired;
  TcxRegExprErrors FErrors;
};

}  // namespace

TcxRegExprParserAlts ParseExpression(const TcxLexems& lexems) { return Parser(lexems).Parse(); }

}  // namespace trovana::ui
