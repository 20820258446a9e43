#include "trovana/ui/grid/filter/filter_control.h"

#include <windows.h>

#include <algorithm>
#include <fstream>
#include <functional>

#include "tests/support/event_answer.h"
#include "tests/support/mutator.h"
#include "tests/support/object_pages.h"
#include "tests/support/window_test.h"
#include "tests/ui/grid/filter/filter_source_fixture.h"
#include "trovana/platform/core/event.h"
#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/core/property.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/platform/standard/buttons/button.h"
#include "trovana/ui/data/filter/criteria_items.h"
#include "trovana/ui/data/storage/value_types.h"
#include "trovana/ui/editors-extra/spin/spin_properties.h"
#include "trovana/ui/editors/dropdown/combo/combo_box.h"
#include "trovana/ui/editors/dropdown/combo/combo_properties.h"
#include "trovana/ui/editors/edit/custom_edit.h"
#include "trovana/ui/editors/masks/mask_properties.h"
#include "trovana/ui/editors/text/lookup_data.h"
#include "trovana/ui/editors/text/text_properties.h"
#include "trovana/ui/editors/text/text_view_info.h"

namespace trovana::ui {

namespace {

class FilterControlTest : public test::WindowTest {
 protected:
  TcxFilterControl& Control() {
    if (!FControl) {
      FControl = &Add<TcxFilterControl>({10, 10, 510, 260});
      FControl->SetLinkComponent(Source);
      FControl->SetFocus();
      test::Pump();
    }
    return *FControl;
  }
  TcxConditionViewInfo& Condition(int row) {
    return *dynamic_cast<TcxConditionViewInfo*>(Control().GetRowList().at(row));
  }
  const TcxFilterCriteriaItem& Item(const TcxFilterCriteriaItemList& list, int index) {
    return *static_cast<const TcxFilterCriteriaItem*>(list.GetItem(index));
  }
  void Press(WORD key, TShiftState shift = {}) { test::PressKey(key, shift); }
  std::wstring TempFile(const wchar_t* name) {
    wchar_t folder[MAX_PATH];
    ::GetTempPathW(MAX_PATH, folder);
    return std::wstring(folder) + name;
  }

  TTestFilterSource* Source = NewIn<TTestFilterSource>(&Form());

 private:
  // Made again once a test has freed it.
  Link<TcxFilterControl> FControl;
};

TEST_F(FilterControlTest, RowsAreBuiltFromTheLinkedFilterAndWrittenBackWhenApplied) {
  TcxFilterCriteriaItemList* root = Source->Criteria->GetRootList();
  root->SetBoolOperator(boOr);
  Source->Criteria->AddCondition(nullptr, Source->Name(), okLike, Variant(L"a%"), L"a%");
  TcxFilterCriteriaItemList* group = root->AddSubList(boAnd);
  Source->Criteria->AddCondition(group, Source->Size(), okBetween,
                                 Variant::Array({Variant(1), Variant(5)}), L"1;5");
  Source->Criteria->AddCondition(group, Source->Size(), okInList,
                                 Variant::Array({Variant(7), Variant(8), Variant(9)}), L"7;8;9");

  TcxFilterControl& control = Control();
  ASSERT_EQ(control.GetRowCount(), 5);
  EXPECT_EQ(control.GetRootGroup().FJoinOperatorCaption, L"OR");
  EXPECT_EQ(control.GetRootGroup().FButtonCaption, L"Filter");
  EXPECT_EQ(Condition(1).FFieldCaption, L"Name");
  EXPECT_EQ(Condition(1).FOperatorCaption, L"like");
  EXPECT_EQ(control.GetRowList()[2]->FButtonCaption, L"...");
  ASSERT_EQ(Condition(3).GetValues().ValueCount(), 2);
  EXPECT_EQ(Condition(4).GetValues().ValueCount(), 3);
  EXPECT_EQ(Condition(4).GetValues().GetValue(2).FDisplayText, L"9");
  EXPECT_GT(Condition(4).GetValues().FAddValueBounds.Width(), 0);

  // The between pair is stored in order, whatever order the rows hold.
  std::swap(Condition(3).GetValues().GetValue(0).FFilterValue,
            Condition(3).GetValues().GetValue(1).FFilterValue);
  std::swap(Condition(3).GetValues().GetValue(0).FDisplayText,
            Condition(3).GetValues().GetValue(1).FDisplayText);
  bool applied = false;
  control.OnApplyFilter = [&](TObject*) { applied = Source->Criteria->IsLocked(); };
  control.ApplyFilter();
  EXPECT_TRUE(applied);
  const TcxFilterCriteriaItemList& written = *Source->Criteria->GetRootList();
  EXPECT_EQ(written.GetBoolOperator(), boOr);
  ASSERT_EQ(written.GetCount(), 2);
  const auto& nested = *static_cast<const TcxFilterCriteriaItemList*>(written.GetItem(1));
  const TcxFilterCriteriaItem& between = Item(nested, 0);
  EXPECT_EQ(between.GetTestKind(), okBetween);
  EXPECT_EQ(between.GetOperand().Elements()[0], Variant(1));
  EXPECT_EQ(between.GetDisplayValue(), L"1;5");
  EXPECT_EQ(Item(nested, 1).GetDisplayValue(), L"7;8;9");
}

// A button of the form applies the conditions that the keyboard added, and a handler frees the
// linked component or the filter control: the change handler of the linked filter, or the
// control's OnApplyFilter, which may raise after it. A control that is left keeps only its root.
TEST_F(FilterControlTest, AHandlerOfTheApplyingMayFreeTheLinkOrTheControl) {
  const struct {
    const char* name;
    bool onApply;
    bool raising;
  } handlers[] = {
      {"the linked filter's OnChanged", false, false},
      {"OnApplyFilter", true, false},
      {"a raising OnApplyFilter", true, true},
  };
  auto& apply = Add<TButton>({520, 10, 600, 35});
  for (const auto& [name, onApply, raising] : handlers) {
    for (const bool freeingControl : {false, true}) {
      Link<TTestFilterSource> source = NewIn<TTestFilterSource>(&Form());
      Link<TcxFilterControl> control = &Add<TcxFilterControl>({10, 10, 510, 260});
      control->SetLinkComponent(source);
      control->SetFocus();
      test::Pump();
      apply.OnClick = [&control](TObject*) { control->ApplyFilter(); };
      const auto freeOne = [&control, &source, freeingControl] {
        if (freeingControl && control) control->Free();
        if (!freeingControl && source) source->Free();
      };
      if (onApply) {
        control->OnApplyFilter = [freeOne, raising](TObject*) {
          freeOne();
          if (raising) throw EAbort();
        };
      } else {
        source->Criteria->OnChanged = [freeOne](TObject*) { freeOne(); };
      }
      Press(VK_INSERT);
      ASSERT_EQ(control->GetRowCount(), 2) << name;
      test::Click(apply);
      test::Pump();
      EXPECT_EQ(!control, freeingControl) << name;
      EXPECT_EQ(!source, !freeingControl) << name;
      if (control) {
        EXPECT_EQ(control->GetRowCount(), 1) << name;
        control->Free();
      }
      if (source) source->Free();
    }
  }
}

TEST_F(FilterControlTest, AnEmptyTextIsStoredAsBlankExceptByEquality) {
  TcxFilterControl& control = Control();
  control.AddCondition(nullptr);
  const struct {
    TcxFilterControlOperatorKind kind;
    Variant value;
    const wchar_t* stored;
  } cases[] = {
      {fokEqual, Variant(L""), L""},         {fokNotEqual, Variant(L""), L""},
      {fokEqual, Variant::Null(), L"blank"}, {fokLike, Variant(L""), L"blank"},
      {fokLess, Variant::Null(), L"blank"},  {fokNotBlank, Variant::Null(), L"blank"},
      {fokGreater, Variant(L"m"), L"m"},
  };
  for (const auto& [kind, value, stored] : cases) {
    Condition(1).SetOperator(kind);
    Condition(1).GetValues().GetValue(0).FFilterValue = value;
    Condition(1).GetValues().GetValue(0).FDisplayText = value.IsNull() ? L"" : value.ToString();
    control.BuildCriteria();
    EXPECT_EQ(Item(*control.GetCriteria().GetRootList(), 0).GetDisplayValue(), stored)
        << GetFilterControlOperatorText(kind);
  }
}

TEST_F(FilterControlTest, AListConditionWithTooFewValuesGetsTheOnesItNeeds) {
  Source->Criteria->AddCondition(nullptr, Source->Size(), okBetween, Variant(3), L"3");
  Source->Criteria->AddCondition(nullptr, Source->Size(), okInList, Variant::Array({}), L"");
  TcxFilterControl& control = Control();
  ASSERT_EQ(Condition(1).GetValues().ValueCount(), 2);
  EXPECT_EQ(Condition(2).GetValues().ValueCount(), 1);
  control.FocusElement(&Condition(1), fhkValue, 1);
  control.EditValue(0, 0);
  EXPECT_NE(control.GetValueEditor(), nullptr);
  control.CloseValueEditor(false);
}

TEST_F(FilterControlTest, TheKeyboardAddsEditsAndRemovesConditions) {
  TcxFilterControl& control = Control();
  EXPECT_EQ(control.GetFocus().Kind, fhkJoinOperator);
  Press(VK_INSERT);
  ASSERT_EQ(control.GetRowCount(), 2);
  TcxConditionViewInfo& added = Condition(1);
  EXPECT_EQ(control.GetFocus().Row, &added);
  EXPECT_EQ(control.GetFocus().Kind, fhkField);
  EXPECT_EQ(added.FFieldCaption, L"Name");
  EXPECT_EQ(added.GetOperatorKind(), fokLike) << "a text field starts with like";

  Press(VK_RIGHT);
  EXPECT_EQ(control.GetFocus().Kind, fhkOperator);
  Press(VK_RIGHT);
  EXPECT_EQ(control.GetFocus().Kind, fhkValue);
  test::Type(L"ab%\n");
  ASSERT_TRUE(test::WaitUntil([&] { return control.GetValueEditor() == nullptr; }));
  EXPECT_EQ(added.GetValues().GetValue(0).FFilterValue, Variant(L"ab%"));

  // Esc closes the editor and keeps the value.
  test::Type(L"x");
  ASSERT_NE(control.GetValueEditor(), nullptr);
  Press(VK_ESCAPE);
  EXPECT_EQ(control.GetValueEditor(), nullptr);
  EXPECT_EQ(added.GetValues().GetValue(0).FFilterValue, Variant(L"ab%"));

  // Down on the last row goes to the footer; Right then goes back to the last row.
  Press(VK_DOWN);
  EXPECT_EQ(control.GetFocus().Kind, fhkAddCondition);
  Press(VK_RIGHT);
  EXPECT_EQ(control.GetFocus().Row, &added);
  Press(VK_DELETE, {ssCtrl});
  EXPECT_EQ(control.GetRowCount(), 1);
  EXPECT_EQ(control.GetFocus().Row, &control.GetRootGroup());
}

TEST_F(FilterControlTest, ANumberFieldStartsWithEqualsAndChangingTheOperatorKeepsValues) {
  TcxFilterControl& control = Control();
  Press(VK_INSERT);
  TcxConditionViewInfo& condition = Condition(1);
  control.EditField();
  control.ListChosen(1);
  EXPECT_EQ(condition.FFieldCaption, L"Size");
  EXPECT_EQ(condition.GetOperatorKind(), fokEqual);
  EXPECT_EQ(control.GetFocus().Kind, fhkOperator);
  condition.GetValues().GetValue(0).FFilterValue = Variant(3);

  control.EditOperator();
  control.ListChosen(Ord(fokBetween));
  ASSERT_EQ(condition.GetValues().ValueCount(), 2);
  EXPECT_EQ(condition.GetValues().GetValue(0).FFilterValue, Variant(3));
  EXPECT_EQ(control.GetFocus().Kind, fhkValue);

  control.EditOperator();
  control.ListChosen(Ord(fokInList));
  condition.GetValues().AddValue();
  condition.GetValues().AddValue();
  control.EditOperator();
  control.ListChosen(Ord(fokEqual));
  EXPECT_EQ(condition.GetValues().ValueCount(), 1);

  // A value that is no number is refused, and the editor stays open.
  control.FocusElement(&condition, fhkValue, 0);
  control.EditValue(0, 0);
  ASSERT_NE(control.GetValueEditor(), nullptr);
  control.GetValueEditor()->SetEditValue(Variant(L"abc"));
  EXPECT_THROW(control.CloseValueEditor(true), EcxFilterControlError);
  EXPECT_NE(control.GetValueEditor(), nullptr);
  // Another field starts the values anew, and the editor goes without saving.
  condition.SetField(0);
  EXPECT_EQ(control.GetValueEditor(), nullptr);
  EXPECT_TRUE(condition.GetValues().GetValue(0).FFilterValue.IsNull());
}

TEST_F(FilterControlTest, AValueThatTheEditorRefusesKeepsItOpenAndTheFocusWhereItWas) {
  auto mask = New<TcxMaskEditProperties>(nullptr);
  mask->SetEditMask(L"00");
  Source->Properties = std::move(mask);
  TcxFilterControl& control = Control();
  Press(VK_INSERT);
  Press(VK_RIGHT);
  Press(VK_RIGHT);
  ASSERT_EQ(control.GetFocus().Kind, fhkValue);
  test::Type(L"1");
  ASSERT_NE(control.GetValueEditor(), nullptr);
  // The click takes the focus from the editor, whose text the mask refuses.
  {
    test::MessageBoxAnswer box;
    test::Click(test::At(control, control.GetViewInfo().GetAddConditionBounds().Center()));
    EXPECT_EQ(box.GetText(), L"The edit value is invalid");
  }
  EXPECT_EQ(control.GetRowCount(), 2);
  EXPECT_EQ(control.GetFocus().Row, &Condition(1));
  EXPECT_EQ(control.GetPopupMode(), fpmValueEditor);
  ASSERT_NE(control.GetValueEditor(), nullptr);
  control.CloseValueEditor(false);
  EXPECT_EQ(control.GetPopupMode(), fpmNone);
}

TEST_F(FilterControlTest, WithTabsWantedTabMovesWithinTheControlAndCtrlTabLeavesIt) {
  TcxFilterControl& control = Control();
  control.SetWantTabs(true);
  auto& next = Add<TcxFilterControl>({10, 270, 210, 320});
  control.SetFocus();
  Press(VK_INSERT);
  Press(VK_TAB);
  EXPECT_EQ(control.GetFocus().Kind, fhkOperator);
  EXPECT_TRUE(control.Focused());
  Press(VK_TAB, {ssCtrl});
  EXPECT_TRUE(test::WaitUntil([&] { return next.Focused(); }));
}

TEST_F(FilterControlTest, UpAndDownSpinASpinEditorAndLeaveATextEditor) {
  Source->Properties = New<TcxSpinEditProperties>(nullptr);
  TcxFilterControl& control = Control();
  Press(VK_INSERT);
  control.EditField();
  control.ListChosen(1);
  control.FocusElement(&Condition(1), fhkValue, 0);
  test::Type(L"5");
  ASSERT_NE(control.GetValueEditor(), nullptr);
  Press(VK_UP);
  ASSERT_NE(control.GetValueEditor(), nullptr) << "the spin editor takes Up";
  Press(VK_RETURN);
  EXPECT_EQ(Condition(1).GetValues().GetValue(0).FFilterValue, Variant(6));

  // A text editor has no use for Down: the value is kept and the focus goes down to the footer.
  Source->Properties = New<TcxTextEditProperties>(nullptr);
  control.EditField();
  control.ListChosen(0);
  control.FocusElement(&Condition(1), fhkValue, 0);
  test::Type(L"ab");
  ASSERT_NE(control.GetValueEditor(), nullptr);
  Press(VK_DOWN);
  EXPECT_EQ(control.GetValueEditor(), nullptr);
  EXPECT_EQ(Condition(1).GetValues().GetValue(0).FFilterValue, Variant(L"ab"));
  EXPECT_EQ(control.GetFocus().Kind, fhkAddCondition);
}

TEST_F(FilterControlTest, TheMouseAddsConditionsAndTheRowMenuAddsGroups) {
  TcxFilterControl& control = Control();
  test::Click(test::At(control, control.GetViewInfo().GetAddConditionBounds().Center()));
  ASSERT_EQ(control.GetRowCount(), 2);
  EXPECT_EQ(control.GetFocus().Kind, fhkField);
  // The menu of the new row: "Add Group" is its second item.
  test::MenuAnswer menu([](HWND) {
    test::PressKey(VK_DOWN);
    test::PressKey(VK_DOWN);
    test::PressKey(VK_RETURN);
  });
  test::Click(test::At(control, control.GetRowList()[1]->FButtonBounds.Center()));
  ASSERT_TRUE(test::WaitUntil([&] { return control.GetRowCount() == 4; }));
  EXPECT_TRUE(control.GetRowList()[2]->IsGroup());
  EXPECT_EQ(control.GetRowList()[3]->GetLevel(), 2);
}

// A mouse move handler that frees the control ends the move there. The control lives on pages of
// its own, so that any use of it faults.
TEST_F(FilterControlTest, AMouseMoveHandlerMayFreeTheControl) {
  const test::ObjectPages pages;
  TcxFilterControl& control = Control();
  const Link<TcxFilterControl> alive(&control);
  control.OnMouseMove = [&alive](TObject*, TShiftState, int, int) {
    if (alive) alive->Free();
  };
  test::MoveMouse(test::At(control, control.GetViewInfo().GetAddConditionBounds().Center()));
  test::Pump();
  EXPECT_FALSE(alive);
}

// Handlers of the keys and of a press of the mouse that free the control end the input there. The
// control lives on pages of its own, so that any use of it faults.
TEST_F(FilterControlTest, InputHandlersMayFreeTheControl) {
  using Arm = void (*)(TcxFilterControl & control, const std::function<void()>& free);
  const struct {
    const char* event;
    Arm arm;
    std::function<void(TcxFilterControl&)> act;
  } cases[] = {
      {"OnMouseDown",
       [](TcxFilterControl& control, const std::function<void()>& free) {
         control.OnMouseDown = [free](TObject*, TMouseButton, TShiftState, int, int) { free(); };
       },
       [](TcxFilterControl& control) {
         test::Click(test::At(control, control.GetViewInfo().GetAddConditionBounds().Center()));
       }},
      {"OnKeyDown",
       [](TcxFilterControl& control, const std::function<void()>& free) {
         control.OnKeyDown = [free](TObject*, WORD&, TShiftState) { free(); };
       },
       [](TcxFilterControl&) { test::PressKey(VK_INSERT); }},
      {"OnKeyPress",
       [](TcxFilterControl& control, const std::function<void()>& free) {
         control.OnKeyPress = [free](TObject*, wchar_t&) { free(); };
       },
       [](TcxFilterControl&) { test::Type(L" "); }},
  };
  for (const auto& [event, arm, act] : cases) {
    SCOPED_TRACE(event);
    const test::ObjectPages pages;
    TcxFilterControl& control = Control();
    const Link<TcxFilterControl> alive(&control);
    arm(control, [alive] {
      if (alive) alive->Free();
    });
    act(control);
    EXPECT_TRUE(test::WaitUntil([&alive] { return !alive; }));
    test::Pump();
  }
}

// Showing a list or the value's editor raises the handlers of the list or the editor as it is
// filled, sized, focused and dropped down or activated. A handler frees the control at each of
// those events in turn, and the showing goes no further. The control lives on pages of its own,
// so that any use of it faults.
TEST_F(FilterControlTest, HandlersOfAListOrTheValueEditorMayFreeTheControlAsItIsShown) {
  const auto clickOn = [](TcxFilterControl& control, const TRect& bounds) {
    test::Click(test::At(control, bounds.Center()));
  };
  const struct {
    const char* name;
    std::function<void(TcxFilterControl&)> show;
  } showings[] = {
      {"the field list, by a click",
       [&](TcxFilterControl& control) { clickOn(control, Condition(1).FFieldBounds); }},
      {"the operator list, by a click",
       [&](TcxFilterControl& control) { clickOn(control, Condition(1).FOperatorBounds); }},
      {"the join operator list, by a click",
       [&](TcxFilterControl& control) {
         clickOn(control, control.GetRootGroup().FJoinOperatorBounds);
       }},
      {"the field list, by Enter", [this](TcxFilterControl&) { Press(VK_RETURN); }},
      {"the value's editor, by a click",
       [&](TcxFilterControl& control) {
         clickOn(control, Condition(1).GetValues().GetValue(0).Bounds);
       }},
      {"the value's editor, by a letter",
       [this](TcxFilterControl&) {
         Press(VK_RIGHT);
         Press(VK_RIGHT);
         test::Type(L"x");
       }},
  };
  for (const auto& [name, show] : showings) {
    int freeingEvent = 1;
    for (;; ++freeingEvent) {
      const test::ObjectPages pages;
      TcxFilterControl& control = Control();
      Press(VK_INSERT);
      test::Pump();
      const Link<TcxFilterControl> alive(&control);
      int events = 0;
      {
        const test::EventAnswer answer([&](const EventBase& event) {
          const TObject* holder = test::ObjectPages::ObjectAt(&event);
          if (!alive || !holder || !test::IsProgramsEvent(*holder, event)) return;
          const auto* part = dynamic_cast<const TControl*>(holder);
          const bool ofAPart = (part && part->GetParent() == &control) ||
                               dynamic_cast<const TcxCustomEditProperties*>(holder);
          if (ofAPart && ++events == freeingEvent) alive->Free();
        });
        show(control);
        test::Pump();
      }
      if (events < freeingEvent) {
        if (alive) alive->Free();
        break;
      }
      EXPECT_FALSE(alive) << name << ", event " << freeingEvent;
    }
    EXPECT_GT(freeingEvent, 1) << name;
  }
}

TEST_F(FilterControlTest, TheFieldListIsChosenFromWithTheKeyboard) {
  TcxFilterControl& control = Control();
  Press(VK_INSERT);
  Press(VK_RETURN);
  ASSERT_TRUE(test::WaitUntil([&] { return control.GetListCombo().GetDroppedDown(); }));
  EXPECT_EQ(control.GetPopupMode(), fpmFieldList);
  const TWinControl* list = control.GetListCombo().GetLookupData()->GetListControl();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->GetFont().GetStyle().IsEmpty()) << "the field's font without its underline";
  Press(VK_DOWN);
  Press(VK_RETURN);
  ASSERT_TRUE(test::WaitUntil([&] { return control.GetPopupMode() == fpmNone; }));
  EXPECT_EQ(Condition(1).FFieldCaption, L"Size");
  EXPECT_EQ(control.GetFocus().Kind, fhkOperator);
  EXPECT_FALSE(control.GetListCombo().GetVisible());
}

TEST_F(FilterControlTest, ALeftListChangesNothing) {
  TcxFilterControl& control = Control();
  Press(VK_INSERT);
  Press(VK_RIGHT);
  Press(VK_RETURN);
  ASSERT_TRUE(test::WaitUntil([&] { return control.GetListCombo().GetDroppedDown(); }));
  EXPECT_EQ(control.GetPopupMode(), fpmOperatorList);
  Press(VK_ESCAPE);
  ASSERT_TRUE(test::WaitUntil([&] { return control.GetPopupMode() == fpmNone; }));
  EXPECT_EQ(control.GetFocus().Kind, fhkOperator);
  EXPECT_EQ(Condition(1).GetOperatorKind(), fokLike);
}

// The list is hidden as it closes, which takes the focus from its editor: a handler of that may
// free the control or the form.
TEST_F(FilterControlTest, AnExitHandlerOfTheListMayFreeTheControlOrTheFormAsTheListCloses) {
  const struct {
    const char* name;
    std::function<void(TcxFilterControl&)> close;
  } closings[] = {
      {"by Escape", [this](TcxFilterControl&) { Press(VK_ESCAPE); }},
      {"by a choice",
       [this](TcxFilterControl&) {
         Press(VK_DOWN);
         Press(VK_RETURN);
       }},
      {"by a click beside it",
       [](TcxFilterControl& control) {
         test::Click(test::At(control, {5, 200}));
       }},
  };
  for (const auto& [name, close] : closings) {
    for (const bool freesForm : {false, true}) {
      SCOPED_TRACE(testing::Message() << name << (freesForm ? ", freeing the form" : ""));
      // The next case's source is on a form of its own.
      const ScopeExit newSource([this] {
        if (!Source) Source = NewIn<TTestFilterSource>(&Form());
      });
      const test::ObjectPages pages;
      const Link<TTestFilterSource> source(Source);
      TcxFilterControl& control = Control();
      const Link<TcxFilterControl> alive(&control);
      const Link<TForm> form(&Form());
      Press(VK_INSERT);
      Press(VK_RIGHT);
      Press(VK_RETURN);
      ASSERT_TRUE(test::WaitUntil([&] { return control.GetListCombo().GetDroppedDown(); }));
      TWinControl* edit = control.GetListCombo().GetInnerEdit()->GetHostedControl();
      edit->OnExit = [&, freesForm](TObject*) {
        if (freesForm) {
          FreeForm();
        } else if (alive) {
          alive->Free();
        }
      };
      close(control);
      test::Pump();
      EXPECT_FALSE(alive);
      EXPECT_EQ(!form, freesForm);
      if (alive) alive->Free();
      if (!source) Source = nullptr;
    }
  }
}

// Put on a shown form, the control gets its window, and so do its parts: that raises their
// handlers, first the resize of the window's first size message. A handler frees the control, or
// its form, at each of those events in turn, and the making goes no further. The control lives on
// pages of its own, so that any use of it faults.
TEST_F(FilterControlTest, HandlersMayFreeTheControlOrTheFormAsTheWindowIsMade) {
  for (const bool freesForm : {false, true}) {
    int freeingEvent = 1;
    for (;; ++freeingEvent) {
      SCOPED_TRACE(testing::Message() << (freesForm ? "freeing the form" : "freeing the control")
                                      << " at event " << freeingEvent);
      const test::ObjectPages pages;
      auto* control = NewIn<TcxFilterControl>(&Form());
      control->SetBoundsRect({10, 10, 410, 210});
      control->SetLinkComponent(Source);
      const Link<TcxFilterControl> alive(control);
      const Link<TForm> form(&Form());
      int events = 0;
      {
        const test::EventAnswer answer([&, freesForm](const EventBase& event) {
          if (!test::EventAnswer::IsOf(event, alive.get()) || ++events != freeingEvent) return;
          if (freesForm) {
            FreeForm();
          } else {
            alive->Free();
          }
        });
        control->SetParent(&Form());
      }
      test::Pump();
      if (!form) Source = NewIn<TTestFilterSource>(&Form());
      if (events < freeingEvent) {
        if (alive) alive->Free();
        break;
      }
      EXPECT_FALSE(alive);
      EXPECT_EQ(!form, freesForm);
    }
    EXPECT_GT(freeingEvent, 1);
  }
}

TEST_F(FilterControlTest, RemovingTheOnlyConditionOfAGroupRemovesTheGroup) {
  TcxFilterControl& control = Control();
  control.FocusElement(&control.GetRootGroup(), fhkJoinOperator);
  control.AddCondition(nullptr);
  control.AddGroup();
  ASSERT_EQ(control.GetRowCount(), 4);
  EXPECT_TRUE(control.GetRowList()[2]->IsGroup());
  EXPECT_EQ(control.GetFocus().Row, control.GetRowList()[3]);
  control.RemoveFocused();
  EXPECT_EQ(control.GetRowCount(), 2);
  EXPECT_EQ(control.GetFocus().Row, control.GetRowList()[1]);
}

TEST_F(FilterControlTest, TheFocusIsScrolledIntoViewAndRowsComeBackWhenOthersGo) {
  for (int index = 0; index < 20; ++index)
    Source->Criteria->AddCondition(nullptr, Source->Size(), okEqual, Variant(index), L"");
  TcxFilterControl& control = Control();
  const int lineHeight = control.GetViewInfo().GetLineHeight();
  control.FocusElement(control.GetRowList().back(), fhkField);
  EXPECT_GT(control.GetTopRowIndex(), 0);
  EXPECT_LE(control.GetRowList().back()->FRowBounds.Bottom, control.GetClientBounds().Bottom);
  while (control.GetRowCount() > 3) {
    Press(VK_DELETE, {ssCtrl});
    const int below =
        control.GetClientBounds().Bottom - control.GetViewInfo().GetAddConditionBounds().Bottom;
    ASSERT_TRUE(control.GetTopRowIndex() == 0 || below < lineHeight + 2)
        << control.GetRowCount() << " rows, top " << control.GetTopRowIndex();
  }
  EXPECT_EQ(control.GetTopRowIndex(), 0);
  Press(VK_UP);
  EXPECT_EQ(control.GetFocus().Row, control.GetRowList()[1]);
}

TEST_F(FilterControlTest, AnIncompleteRowKeepsTheLastBuiltCriteria) {
  TcxFilterControl& control = Control();
  control.AddCondition(nullptr);
  control.BuildCriteria();
  ASSERT_EQ(control.GetCriteria().GetRootList()->GetCount(), 1);
  // The field goes away from the link: the row can no longer be stored.
  Source->FieldCount = 1;
  Condition(1).FFieldIndex = 1;
  EXPECT_FALSE(control.IsValid());
  Condition(1).FFieldIndex = 0;
  Condition(1).SetOperator(fokNone);
  EXPECT_FALSE(control.IsValid());
}

TEST_F(FilterControlTest, AFileIsReadBackAndADamagedOneChangesNothing) {
  TcxFilterControl& control = Control();
  control.AddCondition(nullptr);
  Condition(1).GetValues().GetValue(0).FFilterValue = Variant(L"q%");
  Condition(1).GetValues().GetValue(0).FDisplayText = L"q%";
  control.AddGroup();
  const std::wstring file = TempFile(L"filter_control_test.flt");
  control.SaveToFile(file);
  control.Clear();
  ASSERT_EQ(control.GetRowCount(), 1);
  control.LoadFromFile(file);
  ASSERT_EQ(control.GetRowCount(), 4);
  EXPECT_EQ(Condition(1).GetValues().GetValue(0).FDisplayText, L"q%");

  TMemoryStream valid;
  control.SaveToStream(valid);
  const std::span<const uint8_t> bytes = valid.GetBytes();
  const std::wstring before = control.GetFilterText();
  test::FeedDamagedCopies(bytes, 200, [&](const std::vector<uint8_t>& damaged) {
    TMemoryStream stream{TBytes(damaged.begin(), damaged.end())};
    try {
      control.LoadFromStream(stream);
      valid.SetPosition(0);
      control.LoadFromStream(valid);
    } catch (const Exception&) {
      EXPECT_EQ(control.GetFilterText(), before);
    }
  });
  ::DeleteFileW(file.c_str());
}

TEST_F(FilterControlTest, AFileReadForFewerFieldsDropsTheirConditionsAndEmptiedGroups) {
  Source->Criteria->AddCondition(nullptr, Source->Name(), okLike, Variant(L"a%"), L"a%");
  TcxFilterCriteriaItemList* group = Source->Criteria->GetRootList()->AddSubList(boOr);
  Source->Criteria->AddCondition(group, Source->Size(), okEqual, Variant(1), L"1");
  Source->Criteria->AddCondition(group, Source->Size(), okEqual, Variant(2), L"2");
  TcxFilterControl& control = Control();
  ASSERT_EQ(control.GetRowCount(), 5);
  TMemoryStream written;
  control.SaveToStream(written);

  Source->FieldCount = 1;
  written.SetPosition(0);
  control.LoadFromStream(written);
  ASSERT_EQ(control.GetRowCount(), 2);
  EXPECT_EQ(Condition(1).FFieldCaption, L"Name");
  TMemoryStream rewritten;
  control.SaveToStream(rewritten);
  EXPECT_LT(rewritten.GetSize(), written.GetSize());
  EXPECT_EQ(control.GetCriteria().GetRootList()->GetCount(), 1);
}

TEST_F(FilterControlTest, AFailedSaveLeavesTheFileAsItWas) {
  TcxFilterControl& control = Control();
  control.AddCondition(nullptr);
  control.AddCondition(nullptr);
  const std::wstring file = TempFile(L"filter_control_kept.flt");
  control.SaveToFile(file);
  TMemoryStream expected;
  expected.LoadFromFile(file);
  // The value editor holds a value that the number field refuses.
  control.FocusElement(&Condition(2), fhkField);
  control.EditField();
  control.ListChosen(1);
  control.FocusElement(&Condition(2), fhkValue, 0);
  control.EditValue(0, 0);
  control.GetValueEditor()->SetEditValue(Variant(L"abc"));
  EXPECT_THROW(control.SaveToFile(file), EcxFilterControlError);
  TMemoryStream after;
  after.LoadFromFile(file);
  EXPECT_TRUE(std::ranges::equal(after.GetBytes(), expected.GetBytes()));
  control.CloseValueEditor(false);
  ::DeleteFileW(file.c_str());
}

TEST_F(FilterControlTest, WithoutALinkOnlyTheRootAndTheFooterAreShown) {
  TcxFilterControl& control = Add<TcxFilterControl>({10, 10, 410, 210});
  test::Pump();
  EXPECT_EQ(control.GetRowCount(), 1);
  EXPECT_EQ(control.GetRootGroup().FGroupCaption, L"<root>");
  EXPECT_EQ(control.GetViewInfo().GetAddConditionState(), cxbsDisabled);
  TRect expected = control.GetClientBounds();
  expected.Inflate(-2, -2);
  EXPECT_EQ(control.GetViewInfo().GetFocusBounds(), expected);
  control.AddCondition(nullptr);
  EXPECT_EQ(control.GetRowCount(), 1);
  EXPECT_THROW(
      {
        TMemoryStream stream;
        control.LoadFromStream(stream);
      },
      EcxFilterControlError);
}

TEST_F(FilterControlTest, ANullStringSetBeforeTheWindowIsKept) {
  TcxFilterControl& control = *NewIn<TcxFilterControl>(&Form());
  control.SetNullString(L"(none)");
  control.SetParent(&Form());
  control.HandleNeeded();
  EXPECT_EQ(control.GetNullString(), L"(none)");
}

TEST_F(FilterControlTest, TheFourFontsFollowFontAndAreStoredOnlyWhenTheyDiffer) {
  TcxFilterControl& control = Control();
  control.GetFont().SetName(L"Tahoma");
  control.GetFont().SetColor(clLime);
  EXPECT_EQ(control.GetFontItem().GetName(), L"Tahoma");
  EXPECT_EQ(control.GetFontItem().GetColor(), clGreen) << "the colour is not copied";
  for (int index = 0; index < 4; ++index) EXPECT_FALSE(control.IsFontStored(index)) << index;
  control.GetFontValue().SetStyle(TFontStyles{fsBold});
  EXPECT_TRUE(control.IsFontStored(3));
  control.GetFontCondition().SetHeight(control.GetFont().GetHeight() - 4);
  EXPECT_TRUE(control.IsFontStored(2));
  EXPECT_FALSE(control.IsFontStored(0));
}

TEST_F(FilterControlTest, AFormStoresWhatDiffersFromTheDefaultsAndReadsItBack) {
  TcxFilterControl& control = *NewIn<TcxFilterControl>(&Form());
  control.SetSortItems(true);
  control.SetShowLevelLines(false);
  control.SetDragMode(dmAutomatic);
  control.GetFontValue().SetStyle(TFontStyles{fsItalic});
  const std::wstring text = ComponentToText(control);
  for (const wchar_t* stored :
       {L"SortItems = True", L"ShowLevelLines = False", L"DragMode = dmAutomatic", L"FontValue."}) {
    EXPECT_NE(text.find(stored), std::wstring::npos) << stored;
  }
  for (const wchar_t* left : {L"NullString", L"HotTrackOnUnfocused", L"FontItem", L" Color ="})
    EXPECT_EQ(text.find(left), std::wstring::npos) << left;
  TcxFilterControl& read = *NewIn<TcxFilterControl>(&Form());
  LoadComponentFromText(text, read);
  EXPECT_TRUE(read.GetSortItems());
  EXPECT_FALSE(read.GetShowLevelLines());
  EXPECT_EQ(read.GetDragMode(), dmAutomatic);
  EXPECT_EQ(read.GetFontValue().GetStyle(), TFontStyles{fsItalic});
}

TEST_F(FilterControlTest, RowsAreDrawnWithTheirFontsAndLevelLines) {
  Source->Criteria->AddCondition(nullptr, Source->Name(), okLike, Variant(L"a%"), L"a%");
  TcxFilterCriteriaItemList* group = Source->Criteria->GetRootList()->AddSubList(boOr);
  Source->Criteria->AddCondition(group, Source->Size(), okEqual, Variant(5), L"5");
  TcxFilterControl& control = Control();
  control.Repaint();
  const test::Pixels pixels = test::Pixels::Of(control);
  EXPECT_GT(pixels.Count(clRed), 10) << "the join operators";
  EXPECT_GT(pixels.Count(clGreen), 10) << "the field names";
  EXPECT_GT(pixels.Count(clMaroon), 10) << "the operators";
  EXPECT_GT(pixels.Count(clBlue), 10) << "the values";
  const TRect& nested = control.GetRowList()[3]->FRowBounds;
  const int x = control.GetRowList()[2]->FButtonBounds.Left +
                control.GetRowList()[3]->FButtonBounds.Width() / 2;
  const TRect line(x, nested.Top, x + 1, nested.Top + 6);
  const int dots = pixels.Count(static_cast<TColor>(ColorToRGB(cl3DDkShadow)), line);
  EXPECT_GE(dots, 2) << "a dotted level line";
  EXPECT_LE(dots, 4);
}

TEST_F(FilterControlTest, ValuesAreDrawnByTheirEditorAndTheFocusedOneAsAField) {
  Source->Criteria->AddCondition(nullptr, Source->Size(), okInList,
                                 Variant::Array({Variant(7), Variant(8)}), L"7;8");
  Source->Criteria->AddCondition(nullptr, Source->Name(), okNotEqual, Variant::Null(), L"");
  Source->Criteria->AddCondition(nullptr, Source->Name(), okLike, Variant::Null(), L"");
  TcxFilterControl& control = Control();
  control.FocusElement(&Condition(1), fhkValue, 1);
  control.Repaint();
  const test::Pixels pixels = test::Pixels::Of(control);
  const TcxValuesViewInfo& values = Condition(1).GetValues();
  const TRect plain = values.GetValue(0).Bounds;
  const TRect focused = values.GetValue(1).Bounds;
  const TColor window = static_cast<TColor>(ColorToRGB(clWindow));
  EXPECT_EQ(pixels.Count(window, plain), 0) << "on the control's colour";
  EXPECT_GT(pixels.Count(window, focused), focused.Width() * focused.Height() / 2);
  EXPECT_GE(focused.Width(), control.GetViewInfo().GetMinValueWidth());
  EXPECT_GT(pixels.Count(clBlue, plain), 3) << "the value's text";

  // A blank value is the null string in a text editor.
  const auto* blank = dynamic_cast<TcxCustomTextEditViewInfo*>(
      Condition(3).GetValues().GetValue(0).EditViewInfo.get());
  ASSERT_NE(blank, nullptr);
  EXPECT_EQ(blank->DisplayText, L"<empty>");
  EXPECT_EQ(Condition(2).GetValues().GetValue(0).EditViewInfo, nullptr) << "is not blank";
}

TEST_F(FilterControlTest, AComboFieldShowsItsButtonOnTheSelectedValueOnly) {
  auto combo = New<TcxComboBoxProperties>(nullptr);
  combo->GetItems().Add(L"Coast");
  Source->Properties = std::move(combo);
  Source->Criteria->AddCondition(nullptr, Source->Name(), okInList,
                                 Variant::Array({Variant(L"Coast"), Variant(L"Hills")}),
                                 L"Coast;Hills");
  TcxFilterControl& control = Control();
  control.FocusElement(&Condition(1), fhkValue, 0);
  const TcxValuesViewInfo& values = Condition(1).GetValues();
  EXPECT_EQ(values.GetValue(0).EditViewInfo->GetButtonCount(), 1);
  EXPECT_EQ(values.GetValue(1).EditViewInfo->GetButtonCount(), 0);
}

}  // namespace
}  // namespace trovana::ui
