#include <gmock/gmock.h>

#include "tests/support/mutator.h"
#include "tests/ui/data/filter/sample_criteria.h"
#include "tests/ui/data/support/hex_bytes.h"
#include "trovana/platform/core/values/variant_error.h"
#include "trovana/ui/data/support/stream_values.h"
#include "trovana/ui/data/support/variant_compare.h"

namespace trovana::ui {
namespace {

using test::TSampleCriteria;

// The item record of "Price > 5" with 8-bit texts and no signature.
constexpr wchar_t kOldCondition[] = L"00 04 01 00 00 00 35 05 00 00 00 02 05";

class FilterStreamTest : public test::SampleCriteriaTest {
 protected:
  std::wstring Written() {
    TMemoryStream stream;
    Criteria->WriteToStream(stream);
    return test::HexOf(stream);
  }

  void Read(const std::wstring& hex) {
    TMemoryStream stream(test::BytesOf(hex));
    Criteria->ReadFromStream(stream);
  }
};

TEST_F(FilterStreamTest, HasItsExactBytes) {
  EXPECT_EQ(Written(), L"FF FF FF FF 00 00 00 00 00");
  Criteria->Price()->Name = L"P";
  Criteria->AddCondition(nullptr, Criteria->Price(), okGreater, 5, L"5");
  const std::wstring upToId =
      L" 00 01 00 00 00 00 44 58 55 46 4D 54 04 01 00 00 00 35 00 05 00 00 00";
  EXPECT_EQ(Written(), L"FF FF FF FF" + upToId + L" 02 05");
  Criteria->SetCurrentVersion(kFilterVersionWithNames);
  EXPECT_EQ(Written(), L"FE FF FF FF" + upToId + L" 01 00 00 00 50 00 02 05");
}

TEST_F(FilterStreamTest, ReadsOlderForms) {
  const std::wstring withAnsiSignature =
      L"00 44 58 41 46 4D 54 02 01 00 00 00 39 06 00 00 00 02 09";
  Read(Format(L"02 00 00 00 %s %s", kOldCondition, withAnsiSignature));
  EXPECT_EQ(Criteria->FilterCaption(), L"([Price] > 5) and ([Name] < 9)");
  EXPECT_EQ(Criteria->GetVersionRead(), kFilterVersionFlat);
  Read(L"FD FF FF FF");
  EXPECT_TRUE(Criteria->HasNoConditions());
}

TEST_F(FilterStreamTest, ResolvesLinksByNameAndThenById) {
  Criteria->SetCurrentVersion(kFilterVersionWithNames);
  AddSampleTree();
  const std::wstring stored = Written();
  Criteria->Price()->Id = 50;
  Criteria->Name()->Name = L"Other";
  Read(stored);
  EXPECT_EQ(Criteria->FilterText(), L"(Price > 5)");
  Criteria->Name()->Name = L"";
  Read(stored);
  EXPECT_EQ(Criteria->GetRootList()->GetCount(), 2);
}

TEST_F(FilterStreamTest, CopiesAndComparesWithOrWithoutNames) {
  AddSampleTree();
  Criteria->SetPercentWildcard(L'*');
  const auto copy = New<TSampleCriteria>();
  copy->Price()->Name = L"Cost";
  for (auto* criteria : {Criteria.get(), copy.get()}) {
    criteria->SetCurrentVersion(kFilterVersionWithNames);
  }
  copy->AssignFrom(Criteria.get());
  EXPECT_EQ(copy->GetPercentWildcard(), L'*');
  EXPECT_FALSE(copy->FindConditionByLink(copy->Price()));
  copy->AssignFrom(Criteria.get(), true);
  EXPECT_TRUE(copy->SameConditionsAs(Criteria.get(), true));
  EXPECT_FALSE(copy->SameConditionsAs(Criteria.get()));
  EXPECT_THROW(copy->AssignFrom(New<TPersistent>().get()), EConvertError);
}

TEST_F(FilterStreamTest, ComponentFormCarriesSettingsAndEvenAnEmptyTree) {
  TMemoryStream empty;
  Criteria->WriteToComponentStream(empty);
  AddSampleTree();
  Criteria->SetOptions({fcoSoftNull, fcoIgnoreNull});
  Criteria->SetUnderscoreWildcard(L'?');
  TMemoryStream full;
  Criteria->WriteToComponentStream(full);

  const auto copy = New<TSampleCriteria>();
  int changes = 0;
  copy->OnChanged = [&](TObject*) { ++changes; };
  full.SetPosition(0);
  copy->ReadFromComponentStream(full);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(copy->FilterText(), Criteria->FilterText());
  EXPECT_EQ(copy->GetOptions(), Criteria->GetOptions());
  EXPECT_EQ(copy->GetUnderscoreWildcard(), L'?');
  empty.SetPosition(0);
  copy->ReadFromComponentStream(empty);
  EXPECT_FALSE(copy->HasStoredData());
}

TEST_F(FilterStreamTest, SurvivesDamagedComponentForms) {
  AddSampleTree();
  Criteria->AddCondition(nullptr, Criteria->Price(), okBetween, VarMakeBetweenPair(1, L"2"), L"");
  Criteria->SetOptions({fcoSoftNull, fcoSoftCompare});
  TMemoryStream valid;
  Criteria->WriteToComponentStream(valid);
  test::FeedDamagedCopies(valid.GetBytes(), 2000, [&](const TBytes& bytes) {
    const auto copy = New<TSampleCriteria>();
    try {
      TViewStream stream(bytes);
      copy->ReadFromComponentStream(stream);
    } catch (const EStreamError&) {
    }
    EXPECT_FALSE(copy->IsLocked());
    try {
      copy->RecordPasses(0);
      copy->FilterText();
    } catch (const EVariantError&) {
      // The options read may lack the soft comparison.
    }
  });
}

TEST_F(FilterStreamTest, ABadItemLeavesOnlyTheCompleteOnesBeforeIt) {
  std::wstring deep;
  for (int i = 0; i < 20000; ++i) deep += L"01 00 01 00 00 00 ";
  deep += kOldCondition;
  for (const wchar_t* bad : {L"00 22", L"01 04", L"00 00 FF FF FF 7F", deep.c_str()}) {
    EXPECT_THAT([&] { Read(Format(L"FF FF FF FF 00 02 00 00 00 %s %s", kOldCondition, bad)); },
                testing::ThrowsMessage<EReadError>(testing::StrEq("Stream read error")));
    EXPECT_EQ(Criteria->FilterText(), L"(Price > 5)");
    EXPECT_FALSE(Criteria->IsLocked());
  }
}

// What a stream says it holds is believed only as far as its bytes go: a count of conditions or
// of values beyond them, and lists or value arrays nested deeper than the reader's limit, are read
// errors; up to that limit, and as many as are there, they read.
TEST_F(FilterStreamTest, CountsAndNestingAreBoundedByTheStreamAndTheNestingLimit) {
  const auto repeated = [](const std::wstring& part, int times) {
    std::wstring text;
    for (int i = 0; i < times; ++i) text += part;
    return text;
  };
  // "Price in (...)" with the given count code and values.
  const auto inList = [](const wchar_t* count, const std::wstring& values) {
    return Format(L"00 0A 01 00 00 00 35 05 00 00 00 01 04 %s %s", count, values.c_str());
  };
  const auto nestedLists = [&](int depth) {
    return L"FF FF FF FF 00 01 00 00 00 " + repeated(L"01 00 01 00 00 00 ", depth) + kOldCondition;
  };
  const auto nestedArrays = [&](int depth) {
    return L"FF FF FF FF 00 01 00 00 00 00 00 01 00 00 00 35 05 00 00 00 " +
           repeated(L"01 02 01 ", depth) + L"02 05";
  };
  const int limit = kMaxStreamNesting;
  const struct {
    const char* what;
    std::wstring stream;
    bool reads;
  } cases[] = {
      {"as many conditions as counted", Format(L"FF FF FF FF 00 01 00 00 00 %s", kOldCondition),
       true},
      {"more conditions counted than there are",
       Format(L"FF FF FF FF 00 FF FF FF 7F %s", kOldCondition), false},
      {"as many values as counted",
       L"FF FF FF FF 00 01 00 00 00 " + inList(L"02 00 00 00", L"02 01 02 02"), true},
      {"more values counted than there are",
       L"FF FF FF FF 00 01 00 00 00 " + inList(L"FF FF FF 7F", L"02 01 02 02"), false},
      {"a negative count of values",
       L"FF FF FF FF 00 01 00 00 00 " + inList(L"FE FF FF FF", L"02 01 02 02"), false},
      {"lists nested to the limit", nestedLists(limit), true},
      {"lists nested beyond the limit", nestedLists(limit + 1), false},
      {"value arrays nested to the limit", nestedArrays(limit), true},
      {"value arrays nested beyond the limit", nestedArrays(limit + 1), false},
  };
  for (const auto& [what, stream, reads] : cases) {
    Criteria->Clear();
    if (reads) {
      EXPECT_NO_THROW(Read(stream)) << what;
      EXPECT_FALSE(Criteria->HasNoConditions()) << what;
    } else {
      EXPECT_THROW(Read(stream), EReadError) << what;
    }
    EXPECT_FALSE(Criteria->IsLocked()) << what;
  }
  // The values read are the ones counted.
  Read(L"FF FF FF FF 00 01 00 00 00 " + inList(L"02 00 00 00", L"02 01 02 02"));
  EXPECT_EQ(Criteria->FilterText(), L"(Price IN (1, 2))");
}

TEST_F(FilterStreamTest, SurvivesDamagedStreams) {
  Criteria->SetCurrentVersion(kFilterVersionWithNames);
  AddSampleTree();
  const Variant operands = Variant::Array({1.5, Variant::Date(2), Currency{3}, L"4"});
  for (auto kind : {okBetween, okInList, okEqual, okLastWeek}) {
    Criteria->AddCondition(nullptr, Criteria->Price(), kind, operands, L"1;2");
  }
  TMemoryStream valid;
  Criteria->WriteToStream(valid);
  Criteria->SetOptions({fcoSoftCompare, fcoShowOperatorDescription});
  Criteria->Price()->Value = 3;
  test::FeedDamagedCopies(valid.GetBytes(), 3000, [&](const TBytes& bytes) {
    try {
      TViewStream stream(bytes);
      Criteria->ReadFromStream(stream);
    } catch (const EReadError&) {
    }
    Criteria->RecordPasses(0);
    try {
      Criteria->FilterCaption();
      Criteria->FilterText();
    } catch (const EVariantError&) {
      // The operand does not have the shape that its operator takes.
    }
  });
}

}  // namespace
}  // namespace trovana::ui
