#include <gtest/gtest.h>

#include "tests/ui/editors/edit/word_edit.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/data/storage/value_types.h"
#include "trovana/ui/editors/edit/edit_data.h"
#include "trovana/ui/editors/filter/filter_edit_helper.h"
#include "trovana/ui/editors/masks/mask_properties.h"
#include "trovana/ui/editors/text/text_properties.h"

namespace trovana::ui {
namespace {

class TLockedColumn : public TcxCustomEditDefaultValuesProvider {
  TROVANA_CLASS(TLockedColumn, TcxCustomEditDefaultValuesProvider)

 public:
  TAlignment DefaultAlignment() const override { return taRightJustify; }
  bool DefaultReadOnly() const override { return true; }
};
TROVANA_DEFINE_CLASS(TLockedColumn)

// Properties of a text editor that has no filter helper of its own.
class TNoteEditProperties : public TcxTextEditProperties {
  TROVANA_CLASS(TNoteEditProperties, TcxTextEditProperties)
};
TROVANA_DEFINE_CLASS(TNoteEditProperties)

class EditPropertiesTest : public testing::Test {
 protected:
  void AddButtons(std::initializer_list<int> widths) {
    for (int width : widths) FProperties->GetButtons()->Add()->SetWidth(width);
  }
  TcxCustomEditViewInfo& CalculateCell(int width) {
    FProperties->CreateViewData(FStyle.get(), true)
        ->CalculateAtRest(cxScreenCanvas(), {0, 0, width, 20}, *FViewInfo);
    return *FViewInfo;
  }

  Owned<TWordEditProperties> FProperties = New<TWordEditProperties>(nullptr);
  Owned<TcxEditStyle> FStyle = New<TcxEditStyle>(nullptr, false, nullptr, cstNormal);
  Owned<TcxCustomEditViewInfo> FViewInfo = New<TcxCustomEditViewInfo>();
};

TEST_F(EditPropertiesTest, ProviderAnswersUntilAValueIsSetOrItIsFreed) {
  auto column = New<TLockedColumn>(nullptr);
  FProperties->SetDefaultValuesProvider(column.get());
  EXPECT_FALSE(FProperties->CanModify());
  EXPECT_EQ(FProperties->GetAlignment()->GetHorz(), taRightJustify);
  FProperties->SetReadOnly(false);
  EXPECT_TRUE(FProperties->CanModify());
  FProperties->RestoreDefaults();
  EXPECT_FALSE(FProperties->CanModify());
  column.reset();
  EXPECT_TRUE(FProperties->CanModify());
}

TEST_F(EditPropertiesTest, NestedUpdatesReportOnce) {
  int changes = 0;
  FProperties->OnPropertiesChanged = [&](TObject*) { ++changes; };
  for (bool invalidate : {true, false}) {
    FProperties->BeginUpdate();
    FProperties->Assign(New<TWordEditProperties>(nullptr).get());
    AddButtons({1, 2});
    FProperties->EndUpdate(invalidate);
  }
  EXPECT_EQ(changes, 1);
}

TEST_F(EditPropertiesTest, NegativeButtonWidthIsIgnored) {
  AddButtons({-5});
  EXPECT_EQ(FProperties->GetButtons()->GetItem(0)->GetWidth(), 0);
}

TEST_F(EditPropertiesTest, ButtonsTakeTheSidesAndAreCutWhenRoomRunsOut) {
  AddButtons({10, 20, 30});
  FProperties->GetButtons()->GetItem(0)->SetLeftAlignment(true);
  EXPECT_EQ(CalculateCell(100).ClientRect, TRect(10, 0, 50, 20));
  CalculateCell(40);
  EXPECT_EQ(FViewInfo->GetButton(1).Bounds, TRect(-10, 0, 10, 20));
  EXPECT_EQ(FViewInfo->GetButton(1).VisibleBounds, TRect(0, 0, 10, 20));
  EXPECT_EQ(FViewInfo->GetButton(0).Bounds, TRect());
  EXPECT_EQ(FProperties->GetEditSize(cxScreenCanvas(), FStyle.get(), true, {}).cx, 60);
  EXPECT_EQ(FProperties->GetEditSize(cxScreenCanvas(), FStyle.get(), true, {}, {.Width = 7}).cx, 7);
}

TEST_F(EditPropertiesTest, ButtonsAloneShareTheCell) {
  AddButtons({17, 17});
  FProperties->SetButtonsViewStyle(bvsButtonsOnly);
  EXPECT_EQ(CalculateCell(101).GetButton(0).Bounds, TRect(0, 0, 51, 20));
  EXPECT_EQ(FViewInfo->GetButton(1).Bounds, TRect(51, 0, 101, 20));
  FStyle->SetButtonTransparency(ebtHideInactive);
  EXPECT_EQ(CalculateCell(101).GetButtonCount(), 0);
}

TEST_F(EditPropertiesTest, OneButtonIsDefaultAndCaptionsLoseTheirMarks) {
  AddButtons({0, 0});
  auto& buttons = *FProperties->GetButtons();
  buttons.GetItem(0)->SetDefault(true);
  int changes = 0;
  FProperties->OnPropertiesChanged = [&](TObject*) { ++changes; };
  buttons.GetItem(1)->SetDefault(true);
  EXPECT_FALSE(buttons.GetItem(0)->GetDefault());
  EXPECT_EQ(changes, 1);

  const struct {
    const wchar_t* caption;
    const wchar_t* shown;
  } cases[] = {{L"&Go", L"Go"}, {L"Go&", L"Go_"}, {L"a&&b", L"a&b"}, {L"Go&&", L"Go&"}};
  for (const auto& [caption, shown] : cases) {
    buttons.GetItem(0)->SetCaption(caption);
    EXPECT_EQ(buttons.GetItem(0)->GetVisibleCaption(), shown) << caption;
  }
  EXPECT_TRUE(buttons.GetItem(0)->GetGlyph()->IsEmpty());
  buttons.GetItem(0)->SetGlyph(nullptr);
  EXPECT_EQ(buttons.GetItem(0)->FindGlyph(), nullptr);
}

TEST(EditStyleTest, StateStylesTakeTheNormalStylesValues) {
  const auto controller = New<TcxEditStyleController>(nullptr);
  controller->GetStyle()->SetButtonStyle(btsFlat);
  const auto style = New<TcxEditStyle>(nullptr, false, nullptr, cstNormal);
  const auto focused = New<TcxEditStyle>(nullptr, false, style.get(), cstFocused);
  const auto hot = New<TcxEditStyle>(nullptr, false, style.get(), cstHot);
  style->SetButtonTransparency(ebtInactive);
  EXPECT_EQ(focused->GetButtonTransparency(), ebtInactive);
  focused->SetButtonTransparency(ebtAlways);
  EXPECT_EQ(style->GetButtonTransparency(), ebtAlways);
  hot->SetButtonStyle(bts3D);
  EXPECT_EQ(style->GetButtonStyle(), btsDefault);
  style->SetStyleController(controller.get());
  EXPECT_EQ(style->GetButtonStyle(), btsFlat);
  EXPECT_EQ(hot->GetButtonStyle(), bts3D);
  EXPECT_EQ(style->GetValueName(esvGradientButtons), L"GradientButtons");
}

TEST(EditRepositoryTest, KeepsAnItemOnceAndNamesItAfterItsKind) {
  const auto repository = New<TcxEditRepository>(nullptr);
  repository->SetName(L"R");
  auto* item = repository->CreateItem(ClassOf<TcxEditRepositoryWordItem>());
  repository->AddItem(item);
  EXPECT_EQ(repository->GetCount(), 1);
  EXPECT_EQ(item->GetItemNameBase(), L"RWordItem");
  const auto unused = New<TcxCustomEditData>(nullptr);
  unused->Clear();
  EXPECT_TRUE(unused->IsCleared());
}

TEST(FilterEditHelperTest, OperatorsMapToCriteriaAndBack) {
  for (auto kind : TcxFilterControlOperatorKinds::All() - fokNone) {
    const bool blank = kind == fokBlank || kind == fokNotBlank;
    EXPECT_EQ(CriteriaOperatorToFilterControlOperator(FilterControlOperatorToCriteriaOperator(kind),
                                                      blank),
              kind);
  }
  EXPECT_EQ(GetFilterControlOperatorText(fokInPast), L"is past");
}

TEST(FilterEditHelperTest, ValueIsCheckedUnlessBlankOrAPattern) {
  struct Helper : TcxCustomFilterEditHelper {};
  const auto validated = [](Variant value, TcxFilterControlOperatorKind kind) {
    ValidateFilterValue(value, kind, FilterEditHelperOf<Helper>(),
                        ValueTypeOf<TcxIntegerValueType>());
    return value;
  };
  EXPECT_TRUE(validated(L"", fokEqual).IsNull());
  EXPECT_TRUE(validated(L"12", fokEqual).IsOrdinal());
  EXPECT_EQ(validated(L"abc", fokLike).ToString(), L"abc");
  EXPECT_THROW(validated(L"abc", fokEqual), EcxFilterControlError);
}

TEST(FilterEditHelperTest, AHelperIsFiledUnderTheParentOfTheClassNamed) {
  struct TextHelper : TcxCustomFilterEditHelper {};
  struct MaskHelper : TcxCustomFilterEditHelper {};
  const auto text = FilterEditHelperOf<TextHelper>();
  const auto mask = FilterEditHelperOf<MaskHelper>();
  TcxFilterEditsController controller;
  controller.AddPair(ClassOf<TcxTextEditProperties>(), text);
  controller.AddPair(ClassOf<TcxMaskEditProperties>(), mask);
  EXPECT_EQ(controller.LookupHelper(ClassOf<TcxTextEditProperties>()), text);
  EXPECT_EQ(controller.LookupHelper(ClassOf<TNoteEditProperties>()), text);
  EXPECT_EQ(controller.LookupHelper(ClassOf<TcxMaskEditProperties>()), mask);
  EXPECT_EQ(controller.LookupHelper(ClassOf<TWordEditProperties>()), nullptr);
  controller.RemovePair(ClassOf<TcxMaskEditProperties>(), mask);
  EXPECT_EQ(controller.LookupHelper(ClassOf<TcxMaskEditProperties>()), text);
  controller.RemovePair(ClassOf<TcxTextEditProperties>(), text);
  EXPECT_EQ(controller.GetCount(), 0);
  EXPECT_EQ(controller.LookupHelper(ClassOf<TcxTextEditProperties>()), nullptr);
}

TEST(FilterEditHelperTest, PatternsAreOfferedForTextOnly) {
  struct Helper : TcxCustomFilterEditHelper {};
  const auto helper = FilterEditHelperOf<Helper>();
  const TcxFilterControlOperatorKinds plain =
      TcxFilterControlOperatorKinds::Range(fokEqual, fokGreaterEqual) + fokBlank + fokNotBlank;
  EXPECT_EQ(helper->GetAllowedOperators(nullptr, ValueTypeOf<TcxIntegerValueType>(), false), plain);
  EXPECT_EQ(helper->GetAllowedOperators(nullptr, nullptr, true),
            plain + TcxFilterControlOperatorKinds::Range(fokBetween, fokNotInList));
  EXPECT_EQ(helper->GetAllowedOperators(nullptr, ValueTypeOf<TcxStringValueType>(), true),
            TcxFilterControlOperatorKinds::Range(fokEqual, fokNotInList));
}

}  // namespace
}  // namespace trovana::ui
