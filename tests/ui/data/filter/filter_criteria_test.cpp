#include "tests/platform/core/values/variant_printer.h"
#include "tests/ui/data/filter/sample_criteria.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/core/values/date_format.h"
#include "trovana/platform/core/values/variant_error.h"
#include "trovana/ui/data/filter/comparison_operators.h"
#include "trovana/ui/data/filter/date_operators.h"
#include "trovana/ui/data/support/variant_compare.h"

namespace trovana::ui {
namespace {

class FilterCriteriaTest : public test::SampleCriteriaTest {
 protected:
  TcxFilterCriteriaItem* SetCondition(TcxFilterOperatorKind kind, const Variant& operand = {},
                                      const wchar_t* display = L"") {
    Criteria->Clear();
    return Criteria->AddCondition(nullptr, Criteria->Price(), kind, operand, display);
  }

  bool Passes(const Variant& price) {
    Criteria->Price()->Value = price;
    return Criteria->RecordPasses(0);
  }

  std::wstring RangeOf(TcxFilterOperatorKind kind) {
    const auto* test = As<TcxFilterDateOperator>(SetCondition(kind)->GetTestOperator());
    auto text = [](TDateTime date) { return date == 0 ? L"" : FormatDateTime(L"yy-mm-dd", date); };
    return text(test->GetRangeStart()) + L".." + text(test->GetRangeEnd());
  }
};

TEST_F(FilterCriteriaTest, OperatorsPassAndFail) {
  const Variant null = Variant::Null();
  const struct {
    TcxFilterCriteriaOptions options;
    TcxFilterOperatorKind kind;
    Variant operand;
    std::vector<Variant> passing;
    std::vector<Variant> failing;
  } cases[] = {
      {{}, okEqual, 5, {5.0, L"5", Currency{50000}}, {6, null, L"x"}},
      {{}, okNotEqual, 5, {6, null}, {5}},
      {{}, okLess, 5, {4, null}, {5}},
      {{}, okLessEqual, 5, {5}, {6}},
      {{}, okGreater, 5, {6}, {5, null}},
      {{}, okGreaterEqual, 5, {5}, {4}},
      {{}, okLike, L"1%", {L"1a", 12}, {21, null}},
      {{}, okNotLike, L"1%", {21, null}, {L"1a", 12}},
      {{}, okBetween, VarMakeBetweenPair(5, 10), {5, 10}, {10.5, 4}},
      {{}, okBetween, VarMakeBetweenPair(10, 5), {}, {5, 7, 10}},
      {{}, okNotBetween, VarMakeBetweenPair(5, 10), {4}, {5}},
      {{}, okInList, Variant::Array({L"1", L"2", null}), {2, null}, {3}},
      {{}, okNotInList, VarMakeValueList(1), {2}, {1}},
      {{}, okLike, null, {null}, {L""}},
      {{}, okNotEqual, null, {L""}, {null}},
      {{}, okToday, {}, {Variant::Date(Today()), Now()}, {Today() + 1, Today() - 0.01, null}},
      {{}, okInPast, {}, {1}, {Today(), null}},
      {fcoSoftNull, okEqual, L"", {null, L""}, {L" "}},
      {fcoSoftNull, okInPast, {}, {}, {L""}},
      {fcoIgnoreNull, okNotEqual, 5, {6}, {null}},
      {fcoIgnoreNull, okEqual, null, {null}, {1}},
      {fcoCaseInsensitive, okLike, L"\u00e4%", {L"\u00c4b", L"\u00e4b"}, {L"b"}},
      {fcoCaseInsensitive, okInList, VarMakeValueList(L"abc"), {L"ABC", L"aBc"}, {}},
      {fcoSoftCompare, okNotInList, VarMakeValueList(1), {2}, {L"x"}},
  };
  for (const auto& [options, kind, operand, passing, failing] : cases) {
    Criteria->SetOptions(options);
    SetCondition(kind, operand);
    for (const Variant& value : passing) EXPECT_TRUE(Passes(value)) << Criteria->FilterText();
    for (const Variant& value : failing) EXPECT_FALSE(Passes(value)) << Criteria->FilterText();
  }
  Criteria->SetOptions({});
  EXPECT_THROW(Passes(L"x"), EVariantError);
}

TEST_F(FilterCriteriaTest, ChangesCountAtOnceEvenInsideAnUpdate) {
  TcxFilterCriteriaItem* condition = SetCondition(okEqual, L"abc");
  UpdateLock lock(*Criteria);
  EXPECT_FALSE(Passes(L"ABC"));
  Criteria->SetOptions(fcoCaseInsensitive);
  EXPECT_TRUE(Passes(L"ABC"));
  condition->SetOperand(L"x");
  EXPECT_TRUE(Passes(L"X"));
}

TEST_F(FilterCriteriaTest, ListsCombineTheirItems) {
  Criteria->GetRootList()->SetBoolOperator(boNotAnd);
  EXPECT_TRUE(Passes(0));
  EXPECT_EQ(Criteria->FilterText(), L"NOT ()");
  Criteria->AddCondition(nullptr, Criteria->Price(), okGreater, 0, L"");
  Criteria->AddCondition(nullptr, Criteria->Price(), okGreater, 1, L"");
  for (const auto& [kind, answers] :
       {std::pair(boAnd, "001"), {boOr, "011"}, {boNotAnd, "110"}, {boNotOr, "100"}}) {
    Criteria->GetRootList()->SetBoolOperator(kind);
    for (int price : {0, 1, 2}) EXPECT_EQ(Passes(price), answers[price] == '1') << answers;
  }
}

TEST_F(FilterCriteriaTest, DateOperatorsCoverTheirPeriods) {
  SetFixedNow(EncodeDate(2024, 1, 17) + 0.75);  // A Wednesday.
  const std::tuple<TcxFilterOperatorKind, const wchar_t*, const wchar_t*> cases[] = {
      {okYesterday, L"yesterday", L"24-01-16..24-01-17"},
      {okToday, L"today", L"24-01-17..24-01-18"},
      {okTomorrow, L"tomorrow", L"24-01-18..24-01-19"},
      {okLast7Days, L"last 7 days", L"24-01-11..24-01-18"},
      {okLastWeek, L"last week", L"24-01-07..24-01-14"},
      {okLast14Days, L"last 14 days", L"24-01-04..24-01-18"},
      {okLastTwoWeeks, L"last two weeks", L"23-12-31..24-01-14"},
      {okLast30Days, L"last 30 days", L"23-12-19..24-01-18"},
      {okLastMonth, L"last month", L"23-12-01..24-01-01"},
      {okLastYear, L"last year", L"23-01-01..24-01-01"},
      {okInPast, L"past", L"..24-01-17"},
      {okThisWeek, L"this week", L"24-01-14..24-01-21"},
      {okThisMonth, L"this month", L"24-01-01..24-02-01"},
      {okThisYear, L"this year", L"24-01-01..25-01-01"},
      {okNext7Days, L"next 7 days", L"24-01-17..24-01-24"},
      {okNextWeek, L"next week", L"24-01-21..24-01-28"},
      {okNext14Days, L"next 14 days", L"24-01-17..24-01-31"},
      {okNextTwoWeeks, L"next two weeks", L"24-01-21..24-02-04"},
      {okNext30Days, L"next 30 days", L"24-01-17..24-02-16"},
      {okNextMonth, L"next month", L"24-02-01..24-03-01"},
      {okNextYear, L"next year", L"25-01-01..26-01-01"},
      {okInFuture, L"future", L"24-01-18.."},
  };
  for (const auto& [kind, words, range] : cases) {
    EXPECT_EQ(RangeOf(kind), range);
    EXPECT_EQ(Criteria->FilterCaption(), Format(L"([Price] is %s)", words));
  }

  SetFixedNow(EncodeDate(2023, 12, 31));  // A Sunday.
  FormatSettings().FirstDayOfWeek = 1;
  ScopedValue withoutToday(NDayRangesIncludeToday, false);
  EXPECT_EQ(RangeOf(okThisWeek), L"23-12-25..24-01-01");
  EXPECT_EQ(RangeOf(okNextMonth), L"24-01-01..24-02-01");
  EXPECT_EQ(RangeOf(okLast7Days), L"23-12-24..23-12-31");
  EXPECT_EQ(RangeOf(okNext7Days), L"24-01-01..24-01-08");
}

TEST_F(FilterCriteriaTest, EachKindHasItsOwnOperatorClass) {
  const std::tuple<TcxFilterOperatorKind, Variant, const wchar_t*> cases[] = {
      {okEqual, 1, L"TcxFilterEqualOperator"},
      {okLike, Variant::Null(), L"TcxFilterNullOperator"},
      {okNotLike, Variant::Null(), L"TcxFilterNotNullOperator"},
      {okToday, Variant::Null(), L"TcxFilterTodayOperator"},
      {okInPast, {}, L"TcxFilterInPastOperator"},
      {okNext14Days, {}, L"TcxFilterNext14DaysOperator"},
      {okInFuture, {}, L"TcxFilterInFutureOperator"},
  };
  for (const auto& [kind, operand, name] : cases) {
    EXPECT_EQ(SetCondition(kind, operand)->GetTestOperator()->ClassName(), name);
  }
  const auto* last30 =
      As<TcxFilterLastNDaysOperator>(SetCondition(okLast30Days)->GetTestOperator());
  ASSERT_NE(last30, nullptr);
  EXPECT_EQ(last30->DaysInRange(), 30);
  EXPECT_FALSE(Is<TcxFilterNextNDaysOperator>(SetCondition(okNextWeek)->GetTestOperator()));
}

TEST_F(FilterCriteriaTest, ListTextsCallNullBlank) {
  EXPECT_EQ(BetweenPairToText(VarMakeBetweenPair(Variant::Null(), 2.5)), L"blank and 2.5");
  EXPECT_EQ(ValueListToText(Variant::Array({1, Variant::Null(), L"x"})), L"(1, blank, x)");
}

TEST_F(FilterCriteriaTest, WordsATree) {
  AddSampleTree();
  EXPECT_EQ(Criteria->FilterText(), L"(Price > 5) AND (NOT ((Name LIKE 'a%') OR (Name = NULL)))");
  EXPECT_EQ(Criteria->FilterCaption(),
            L"([Price] > 5) and (not (([Name] LIKE a%) or ([Name] = blank)))");
  Criteria->SetOptions(fcoShowOperatorDescription);
  EXPECT_EQ(Criteria->FilterCaption(),
            L"([Price] is greater than 5) and (not (([Name] begins with a) or ([Name] is blank)))");
}

TEST_F(FilterCriteriaTest, WordsConditionsAsKeywordsFormulasAndCaptions) {
  SetFixedNow(EncodeDate(2024, 1, 17));
  const struct {
    TcxFilterOperatorKind kind;
    Variant operand;
    const wchar_t* display;
    const wchar_t* text;
    const wchar_t* formula;
    const wchar_t* caption;
  } cases[] = {
      {okNotLike, L"%o'k%", L"%o'k%", L"(P NOT LIKE '%o''k%')", L"( NOT (P LIKE '%o''k%'))",
       L"([P] does not contain o'k)"},
      {okNotBetween, VarMakeBetweenPair(1, 2.5), L"1 ; 2;5", L"(P NOT BETWEEN 1 AND 2.5)",
       L"(NOT ((P >= 1) AND (P <= 2.5)))", L"([P] not between 1 and 2;5)"},
      {okInList, Variant::Array({true, L"b"}), L"yes; b", L"(P IN (True, 'b'))",
       L"((P = True) OR (P = 'b'))", L"([P] in (yes, b))"},
      {okToday,
       {},
       L"x",
       L"((P >= '17.01') AND (P < '18.01'))",
       L"((P >= '17.01') AND (P < '18.01'))",
       L"([P] is today)"},
  };
  Criteria->Price()->Name = L"P";
  Criteria->SetDateFormatText(L"dd.mm");
  for (const auto& [kind, operand, display, text, formula, caption] : cases) {
    Criteria->ResetSettings();
    SetCondition(kind, operand, display);
    EXPECT_EQ(Criteria->FilterText(), text);
    Criteria->SetNotLikeAsNegation(true);
    Criteria->SetBetweenAsRange(true);
    Criteria->SetInListAsOrChain(true);
    Criteria->SetOptions(fcoShowOperatorDescription);
    EXPECT_EQ(Criteria->FilterText(), formula);
    EXPECT_EQ(Criteria->FilterCaption(), caption);
  }
  Criteria->Price()->Name = L"A; B";
  SetCondition(okNotEqual, Variant::Array({1, 2}));
  EXPECT_EQ(Criteria->FilterText(), L"(NOT ((A = 1) AND (B = 2)))");
}

TEST_F(FilterCriteriaTest, ReportsEachChangeOnce) {
  int changes = 0;
  Criteria->OnChanged = [&](TObject*) { ++changes; };
  {
    UpdateLock lock(*Criteria);
    AddSampleTree();
  }
  EXPECT_EQ(changes, 1);
  Criteria->GetRootList()->GetItem(1)->Free();
  EXPECT_EQ(changes, 2);
  Criteria->RemoveItemsByItemLink(Criteria->Name());
  Criteria->FindConditionByLink(Criteria->Price())->SetOperand(L"5");
  EXPECT_EQ(changes, 2);
  Criteria->OnChanged = [](TObject*) { ADD_FAILURE() << "a change was reported while freeing"; };
}

TEST_F(FilterCriteriaTest, RemovingALinkTidiesListsButKeepsNegations) {
  for (const auto& [kind, text] : {std::pair(boOr, L"(Price = 3) AND (Price = 1)"),
                                   {boNotOr, L"(NOT ((Price = 1))) AND (Price = 3)"}}) {
    Criteria->Clear();
    TcxFilterCriteriaItemList* root = Criteria->GetRootList();
    TcxFilterCriteriaItemList* list = root->AddSubList(kind);
    list->AddCriteriaItem(Criteria->Price(), okEqual, 1, L"");
    list->AddCriteriaItem(Criteria->Name(), okEqual, 2, L"");
    root->AddSubList(boOr)->AddSubList(boAnd)->AddCriteriaItem(Criteria->Name(), okEqual, 2, L"");
    root->AddCriteriaItem(Criteria->Price(), okEqual, 3, L"");
    Criteria->RemoveItemsByItemLink(Criteria->Name());
    EXPECT_EQ(Criteria->FilterText(), text);
  }
}

TEST_F(FilterCriteriaTest, ValueListKeepsItsLayout) {
  const auto list = Criteria->ValueListClass().New(Criteria.get());
  auto add = [&](TcxFilterValueItemKind kind, const Variant& value) {
    list->AddValueItem(kind, value, false, value.ToString());
  };
  auto texts = [&] {
    std::wstring joined;
    for (int i = 0; i < list->GetCount(); ++i) joined += list->GetItem(i).ItemText + L"|";
    return joined;
  };
  add(vkAll, L"all");
  for (int value : {30, 4, 30}) add(vkValue, value);
  add(vkCustom, L"custom");
  add(vkBlanks, L"blanks");
  add(vkTop, 9);
  add(vkTop, 8);
  add(vkValue, 8);
  EXPECT_EQ(texts(), L"9|8||all|custom|blanks|4|30|");
  EXPECT_EQ(list->IndexOfCriteriaItem(nullptr), 3);
  EXPECT_EQ(list->IndexOfCriteriaItem(SetCondition(okEqual, 30)), 7);
  EXPECT_EQ(list->IndexOfCriteriaItem(SetCondition(okEqual, 31)), 4);
  EXPECT_EQ(list->IndexOfCriteriaItem(SetCondition(okEqual, Variant::Null())), 5);
  EXPECT_EQ(list->IndexOfCriteriaItem(SetCondition(okNotEqual, Variant::Null())), -1);

  list->ClearItems();
  list->SetSortByText(true);
  Criteria->SetOptions(fcoCaseInsensitive);
  Criteria->SetMaxValueListCount(3);
  add(vkAll, L"all");
  for (const wchar_t* value : {L"B", L"b", L"a", L"c"}) add(vkValue, value);
  EXPECT_EQ(texts(), L"all|a|B|");
}

}  // namespace
}  // namespace trovana::ui
