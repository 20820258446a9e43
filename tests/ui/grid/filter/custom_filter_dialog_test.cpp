#include <gtest/gtest.h>

#include <utility>

#include "tests/support/dialogs.h"
#include "tests/support/input.h"
#include "tests/support/object_pages.h"
#include "tests/ui/grid/records/layout_fixture.h"
#include "trovana/platform/standard/display/label.h"
#include "trovana/ui/data/filter/criteria_items.h"
#include "trovana/ui/data/filter/data_filter.h"
#include "trovana/ui/data/storage/value_types.h"
#include "trovana/ui/editors-extra/groups/radio_button.h"
#include "trovana/ui/editors/dropdown/combo/combo_box.h"
#include "trovana/ui/editors/text/text_edit.h"
#include "trovana/ui/grid/filter/custom_filter_dialog.h"
#include "trovana/ui/grid/records/options/filtering.h"

namespace trovana::ui {
namespace {

class CustomFilterDialogTest : public RecordLayoutTest {
 protected:
  void SetUp() override {
    RecordLayoutTest::SetUp();
    View(3);
    FProperties = New<TcxTextEditProperties>(nullptr);
  }
  void TearDown() override {
    FProperties.reset();
    RecordLayoutTest::TearDown();
  }
  TcxFilterCriteria& Criteria() { return Data().GetFilter(); }
  TObject* Column(int index) { return View().GetItem(index); }
  // Opens the dialog on column 0, lets `action` work in it, and answers whether OK was chosen.
  bool Show(const std::function<void(TcxFilterDialog&)>& action,
            TcxValueTypeClass valueType = ValueTypeOf<TcxStringValueType>()) {
    test::ModalFormAnswer answer([&](TCustomForm& form) { action(*As<TcxFilterDialog>(&form)); });
    return ShowCustomFilterDialog(Criteria(), Column(0), FProperties.get(), nullptr, nullptr,
                                  valueType, L"Name");
  }
  // The conditions of the root, as text.
  std::wstring Filter() { return Criteria().FilterText(); }

  Owned<TcxTextEditProperties> FProperties;
};

TEST_F(CustomFilterDialogTest, TooComplexFiltersGoToTheBuilder) {
  const auto reset = [&] { Criteria().Clear(); };
  TcxFilterCriteriaItemList* root = Criteria().GetRootList();
  EXPECT_FALSE(IsFilterTooComplex(Criteria())) << "empty";

  Criteria().AddCondition(nullptr, Column(0), okLike, Variant(L"a%"), L"a%");
  Criteria().AddCondition(nullptr, Column(1), okGreater, Variant(3), L"3");
  EXPECT_FALSE(IsFilterTooComplex(Criteria())) << "one condition on each of two columns";
  TcxFilterCriteriaItemList* pair = root->AddSubList(boOr);
  Criteria().AddCondition(pair, Column(2), okEqual, Variant(1), L"1");
  Criteria().AddCondition(pair, Column(2), okNotEqual, Variant(2), L"2");
  EXPECT_FALSE(IsFilterTooComplex(Criteria())) << "a pair on one column";
  Criteria().AddCondition(nullptr, Column(0), okEqual, Variant(L"b"), L"b");
  EXPECT_TRUE(IsFilterTooComplex(Criteria())) << "one column twice";

  reset();
  Criteria().AddCondition(nullptr, Column(0), okBetween, Variant(1), L"1");
  EXPECT_TRUE(IsFilterTooComplex(Criteria())) << "between";
  reset();
  Criteria().AddCondition(nullptr, Column(0), okEqual, Variant(1), L"1");
  root->SetBoolOperator(boOr);
  EXPECT_TRUE(IsFilterTooComplex(Criteria())) << "root joined by OR";
  reset();
  pair = root->AddSubList(boAnd);
  Criteria().AddCondition(pair, Column(0), okEqual, Variant(1), L"1");
  Criteria().AddCondition(pair, Column(1), okEqual, Variant(2), L"2");
  EXPECT_TRUE(IsFilterTooComplex(Criteria())) << "a pair on two columns";
}

TEST_F(CustomFilterDialogTest, APairJoinedByOrOpensAsItStands) {
  TcxFilterCriteriaItemList* pair = Criteria().GetRootList()->AddSubList(boOr);
  Criteria().AddCondition(pair, Column(0), okLike, Variant(L"a%"), L"a%");
  Criteria().AddCondition(pair, Column(0), okNotLike, Variant(L"%z"), L"%z");
  const std::wstring before = Filter();
  EXPECT_FALSE(Show([&](TcxFilterDialog& dialog) {
    EXPECT_EQ(dialog.GetCaption(), L"Custom Filter");
    EXPECT_EQ(dialog.GetOperatorKind(0), fokLike);
    EXPECT_EQ(dialog.GetOperatorKind(1), fokNotLike);
    EXPECT_EQ(dialog.GetValueEditor(0).GetEditValue().ToString(), L"a%");
    EXPECT_EQ(dialog.GetValueEditor(1).GetEditValue().ToString(), L"%z");
    EXPECT_TRUE(dialog.GetOrButton().GetChecked());
    EXPECT_FALSE(dialog.GetAndButton().GetChecked());
    EXPECT_TRUE(dialog.GetWildcardLabel(0).GetVisible());
    EXPECT_EQ(dialog.GetWildcardLabel(0).GetCaption(), L"Use _ to represent any single character");
    EXPECT_EQ(dialog.GetWildcardLabel(1).GetCaption(),
              L"Use % to represent any series of characters");
    dialog.SetModalResult(mrCancel);
  }));
  EXPECT_EQ(Filter(), before) << "Cancel changes nothing";
}

TEST_F(CustomFilterDialogTest, OkReplacesTheColumnsConditions) {
  TcxFilterCriteriaItemList* pair = Criteria().GetRootList()->AddSubList(boAnd);
  Criteria().AddCondition(pair, Column(0), okGreater, Variant(L"b"), L"b");
  Criteria().AddCondition(pair, Column(0), okLess, Variant(L"m"), L"m");
  Criteria().AddCondition(nullptr, Column(1), okEqual, Variant(L"x"), L"x");
  EXPECT_TRUE(Show([&](TcxFilterDialog& dialog) {
    EXPECT_FALSE(dialog.GetWildcardLabel(0).GetVisible()) << "no pattern shown";
    dialog.SetOperatorKind(0, fokBlank);
    dialog.GetOperatorCombo(1).SetItemIndex(0);
    dialog.SetModalResult(mrOk);
  }));
  const TcxFilterCriteriaItem* condition = Criteria().FindConditionByLink(Column(0));
  ASSERT_NE(condition, nullptr);
  EXPECT_EQ(condition->GetParent(), Criteria().GetRootList()) << "the second condition is gone";
  EXPECT_EQ(condition->GetTestKind(), okEqual);
  EXPECT_TRUE(condition->GetOperand().IsNull());
  EXPECT_EQ(condition->GetDisplayValue(), L"blank");
  EXPECT_NE(Criteria().FindConditionByLink(Column(1)), nullptr) << "other columns stay";

  // A new pair, joined by OR.
  EXPECT_TRUE(Show([&](TcxFilterDialog& dialog) {
    EXPECT_EQ(dialog.GetOperatorKind(0), fokBlank);
    dialog.SetOperatorKind(0, fokLike);
    dialog.GetValueEditor(0).SetEditValue(Variant(L"k%"));
    dialog.SetOperatorKind(1, fokEqual);
    dialog.GetValueEditor(1).SetEditValue(Variant(L"q"));
    dialog.GetOrButton().SetChecked(true);
    EXPECT_TRUE(dialog.GetWildcardLabel(1).GetVisible());
    dialog.SetModalResult(mrOk);
  }));
  const TcxFilterCriteriaItem* first = Criteria().FindConditionByLink(Column(0));
  ASSERT_NE(first, nullptr);
  const TcxFilterCriteriaItemList* list = first->GetParent();
  ASSERT_NE(list, Criteria().GetRootList());
  EXPECT_EQ(list->GetBoolOperator(), boOr);
  ASSERT_EQ(list->GetCount(), 2);
  EXPECT_EQ(first->GetTestKind(), okLike);
  EXPECT_EQ(first->GetOperand().ToString(), L"k%");
  const auto* second = static_cast<const TcxFilterCriteriaItem*>(list->GetItem(1));
  EXPECT_EQ(second->GetTestKind(), okEqual);
  EXPECT_EQ(second->GetDisplayValue(), L"q");
}

TEST_F(CustomFilterDialogTest, AnInvalidValueKeepsTheDialogOpen) {
  bool stayedOpen = false;
  test::ModalFormAnswer typed([&](TCustomForm& form) {
    auto& dialog = *As<TcxFilterDialog>(&form);
    EXPECT_EQ(dialog.GetOperatorKind(0), fokEqual) << "numbers offer no like";
    dialog.GetValueEditor(0).SetEditValue(Variant(L"abc"));
    dialog.SetModalResult(mrOk);
  });
  test::MessageBoxAnswer box(IDOK);
  test::ModalFormAnswer after([&](TCustomForm& form) {
    stayedOpen = form.GetVisible();
    form.SetModalResult(mrCancel);
  });
  EXPECT_FALSE(ShowCustomFilterDialog(Criteria(), Column(0), FProperties.get(), nullptr, nullptr,
                                      ValueTypeOf<TcxIntegerValueType>(), L"Size"));
  EXPECT_EQ(box.GetText(), L"Invalid value");
  EXPECT_TRUE(stayedOpen);
  EXPECT_TRUE(Criteria().HasNoConditions());
}

// A handler of the dialog may free it as OK closes it: nothing is applied.
TEST_F(CustomFilterDialogTest, AHandlerMayFreeTheDialogAsItCloses) {
  using Arm = void (*)(TcxFilterDialog & dialog, bool& freed);
  const Arm onClose = [](TcxFilterDialog& dialog, bool& freed) {
    dialog.OnClose = [&freed](TObject* sender, TCloseAction&) {
      if (!std::exchange(freed, true)) sender->Free();
    };
  };
  const Arm onHide = [](TcxFilterDialog& dialog, bool& freed) {
    dialog.OnHide = [&freed](TObject* sender) {
      if (!std::exchange(freed, true)) sender->Free();
    };
  };
  const struct {
    const char* event;
    Arm arm;
  } cases[] = {{"OnClose", onClose}, {"OnHide", onHide}};
  for (const auto& [event, arm] : cases) {
    SCOPED_TRACE(event);
    const test::ObjectPages pages;
    bool freed = false;
    EXPECT_FALSE(Show([&](TcxFilterDialog& dialog) {
      dialog.GetValueEditor(0).SetEditValue(Variant(L"a"));
      arm(dialog, freed);
      test::PressKey(VK_RETURN);
    }));
    EXPECT_TRUE(freed);
    EXPECT_TRUE(Criteria().HasNoConditions());
  }
}

TEST_F(CustomFilterDialogTest, TheValueOfAnEmptySecondConditionIsNotChecked) {
  EXPECT_TRUE(Show(
      [&](TcxFilterDialog& dialog) {
        dialog.GetValueEditor(0).SetEditValue(Variant(L"5"));
        dialog.GetValueEditor(1).SetEditValue(Variant(L"abc"));
        dialog.SetModalResult(mrOk);
      },
      ValueTypeOf<TcxIntegerValueType>()));
  const TcxFilterCriteriaItem* condition = Criteria().FindConditionByLink(Column(0));
  ASSERT_NE(condition, nullptr);
  EXPECT_EQ(condition->GetOperand(), Variant(5));
  EXPECT_EQ(condition->GetParent(), Criteria().GetRootList());
}

TEST_F(CustomFilterDialogTest, AnEditorWithoutHelperOpensNothing) {
  // Editor properties that no helper knows: the base class itself.
  const Owned<TcxCustomEditProperties> bare = New<TcxCustomEditProperties>(nullptr);
  EXPECT_FALSE(ShowCustomFilterDialog(Criteria(), Column(0), bare.get(), nullptr, nullptr,
                                      ValueTypeOf<TcxStringValueType>(), L"Name"));
}

TEST_F(CustomFilterDialogTest, TheViewOpensItForAColumnAndActivatesTheFilter) {
  TcxCustomGridTableItem& column = *View().GetItem(0);
  column.SetPropertiesClassName(L"TcxTextEditProperties");
  column.SetCaption(L"Title");
  std::wstring caption;
  test::ModalFormAnswer answer([&](TCustomForm& form) {
    auto& dialog = *As<TcxFilterDialog>(&form);
    caption = As<TLabel>(dialog.FindComponent(L"lblColumnCaption"))->GetCaption();
    dialog.SetOperatorKind(0, fokEqual);
    dialog.GetValueEditor(0).SetEditValue(Variant(L"r1c0"));
    dialog.SetModalResult(mrOk);
  });
  View().GetFiltering()->ShowFilterDialog(&column);
  EXPECT_EQ(caption, L"Title ");
  EXPECT_TRUE(Data().GetFilter().GetActive());
  const TcxFilterCriteriaItem* condition = Criteria().FindConditionByLink(&column);
  ASSERT_NE(condition, nullptr);
  EXPECT_EQ(condition->GetOperand().ToString(), L"r1c0");

  // A handler that shows its own dialog keeps the grid's closed.
  View().OnFilterDialogShow = [](TcxCustomGridTableView*, TcxCustomGridTableItem*, bool& done) {
    done = true;
  };
  View().GetFiltering()->ShowFilterDialog(&column);
}

// While the dialog is shown, the grid under it still paints and raises events, and a handler of one
// may free the column, its view, the grid or the form. OK then closes the dialog and applies
// nothing. Everything lives on pages of its own, so that a use of what went faults.
class CustomFilterDialogFreeingTest : public RecordLayoutTest {
 protected:
  void ExpectOkAppliesNothingOnceGone(const std::function<void()>& free) {
    const test::ObjectPages pages;
    TcxCustomGridTableItem& column = *View(3).GetItem(0);
    AppendRecords(3);
    column.SetPropertiesClassName(L"TcxTextEditProperties");
    const Link<TcxCustomGridTableView> view(&View());
    bool leftOpen = false;
    test::ModalFormAnswer answer([&](TCustomForm& form) {
      auto& dialog = *As<TcxFilterDialog>(&form);
      dialog.SetOperatorKind(0, fokEqual);
      dialog.GetValueEditor(0).SetEditValue(Variant(L"r1c0"));
      free();
      // The user may still change the conditions before pressing OK.
      dialog.SetOperatorKind(0, fokLike);
      test::Click(*As<TControl>(dialog.FindComponent(L"btnOK")));
    });
    // Closes the dialog should OK have left it open.
    const test::StandingAnswer close(test::IsModalForm, [&](HWND window) {
      leftOpen = true;
      test::Dismiss(window);
    });
    View().GetFiltering()->ShowFilterDialog(&column);
    EXPECT_FALSE(leftOpen);
    if (view) {
      EXPECT_TRUE(Data().GetFilter().HasNoConditions());
      EXPECT_FALSE(Data().GetFilter().GetActive());
    }
    test::Pump();
  }
};

TEST_F(CustomFilterDialogFreeingTest, TheColumnGoes) {
  ExpectOkAppliesNothingOnceGone([&] { View().GetItem(0)->Free(); });
}
TEST_F(CustomFilterDialogFreeingTest, TheViewGoes) {
  ExpectOkAppliesNothingOnceGone([&] { View().Free(); });
}
TEST_F(CustomFilterDialogFreeingTest, TheGridGoes) {
  ExpectOkAppliesNothingOnceGone([&] { Grid().Free(); });
}
TEST_F(CustomFilterDialogFreeingTest, TheFormGoes) {
  ExpectOkAppliesNothingOnceGone([&] { FreeForm(); });
}

}  // namespace
}  // namespace trovana::ui
