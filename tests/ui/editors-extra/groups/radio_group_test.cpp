#include <gtest/gtest.h>

#include "tests/support/mouse_answers.h"
#include "tests/support/object_pages.h"
#include "tests/support/window_test.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/editors-extra/groups/radio_group.h"
#include "trovana/ui/editors/dropdown/combo/combo_box.h"
#include "trovana/ui/editors/edit/edit_style.h"

namespace trovana::ui {
namespace {

using namespace test;

class RadioGroupTest : public WindowTest {
 protected:
  TcxRadioGroup& AddGroup(std::initializer_list<const wchar_t*> captions, int columns = 1,
                          const TRect& bounds = {10, 10, 250, 150}) {
    auto& group = Add<TcxRadioGroup>(bounds);
    group.SetCaption(L"Group");
    group.GetProperties()->SetColumns(columns);
    for (const wchar_t* caption : captions) {
      static_cast<TcxRadioGroupItem*>(group.GetProperties()->GetItems()->Add())
          ->SetCaption(caption);
    }
    group.OnClick = [this](TObject*) { ++FClicks; };
    Pump();
    return group;
  }

  static TcxRadioGroupItem& Item(const TcxRadioGroup& group, int index) {
    return *group.GetProperties()->GetItems()->GetItem(index);
  }

  int FClicks = 0;
};

TEST_F(RadioGroupTest, TheEditValueIsTheCheckedItemsValueOrCaption) {
  auto& group = AddGroup({L"red", L"green", L"blue"});
  ASSERT_EQ(group.GetButtonCount(), 3);
  Item(group, 2).SetValue(7);
  // Setting the value in code raises no click.
  group.SetEditValue(L"green");
  EXPECT_EQ(FClicks, 0);
  EXPECT_EQ(group.GetItemIndex(), 1);
  EXPECT_TRUE(group.GetRadioButton(1)->GetChecked());
  Click(CenterOf(*group.GetRadioButton(2)));
  EXPECT_EQ(group.GetItemIndex(), 2);
  EXPECT_EQ(group.GetEditValue().ToInteger(), 7);
  EXPECT_FALSE(group.GetRadioButton(1)->GetChecked());
  EXPECT_EQ(FClicks, 1);

  Item(group, 0).SetValue(7);
  group.SetEditValue(7);
  EXPECT_EQ(group.GetItemIndex(), 0);
  EXPECT_EQ(group.GetProperties()->GetDisplayText(7), L"red");
}

// A value of a kind that no caption stands for, such as raw bytes, checks nothing.
// The group's mouse events come from its buttons, which go on following the mouse after each; a
// handler of any of them may free the group, and the buttons with it, or the form. They live on
// pages of their own, so that any later use of them faults.
TEST_F(RadioGroupTest, AMouseHandlerMayFreeTheGroupOrItsForm) {
  for (const std::string_view event : kMouseEvents) {
    for (const bool freesForm : {false, true}) {
      SCOPED_TRACE(std::string(event) + (freesForm ? ", freeing the form" : ""));
      const ObjectPages pages;
      Link<TcxRadioGroup> group = &AddGroup({L"red", L"green"});
      const Link<TForm> form = &Form();
      Link<TWinControl> button = group->GetButton(1);
      const TPoint outside =
          At(Form(), {Form().GetClientWidth() - 2, Form().GetClientHeight() - 2});
      MoveMouse(outside);
      bool armed = true;
      AnswerMouseEvent(*group, event, [&, freesForm] {
        if (!std::exchange(armed, false)) return;
        freesForm ? FreeForm() : group->Free();
      });
      CrossAndClick(CenterOf(*button), outside, [&] { return !armed; });
      EXPECT_FALSE(armed);
      EXPECT_FALSE(group);
      EXPECT_FALSE(button);
      EXPECT_EQ(!form, freesForm);
      FreeForm();
    }
  }
}

// The group lays its buttons out anew, and an auto-sized group takes a new size, as its columns
// change or its style brings a larger font; the group's resize handler, or a
// button's, may free the button, the group, and the buttons with it, or the form.
TEST_F(RadioGroupTest, AResizeHandlerMayFreeTheGroupOrItsForm) {
  const struct {
    const char* change;
    void (*act)(TcxRadioGroup& group);
  } changes[] = {
      {"two columns", [](TcxRadioGroup& group) { group.GetProperties()->SetColumns(2); }},
      {"a larger font",
       [](TcxRadioGroup& group) {
         TFont& font = group.GetStyle()->GetFont();
         font.SetSize(font.GetSize() + 6);
       }},
  };
  for (const auto& [change, act] : changes) {
    for (const bool byButton : {false, true}) {
      for (const std::string_view freed : {"the button", "the group", "the form"}) {
        if (!byButton && freed == "the button") continue;
        SCOPED_TRACE(testing::Message() << change << (byButton ? ", a button's" : ", the group's")
                                        << " OnResize freeing " << freed);
        const ObjectPages pages;
        Link<TcxRadioGroup> group = &AddGroup({L"red", L"green"});
        const Link<TForm> form = &Form();
        group->SetAutoSize(!byButton);
        Pump();
        TControl& sender = byButton ? *group->GetButton(0) : static_cast<TControl&>(*group);
        const Link<TControl> button = byButton ? &sender : nullptr;
        sender.OnResize = [&, freed](TObject*) {
          if (freed == "the button") {
            button->Free();
          } else if (freed == "the group") {
            group->Free();
          } else {
            FreeForm();
          }
        };
        act(*group);
        Pump();
        EXPECT_FALSE(button);
        EXPECT_EQ(!group, freed != "the button");
        EXPECT_EQ(!form, freed == "the form");
        FreeForm();
      }
    }
  }
}

// A change to the items reaches the group, which lays its buttons out anew, and an auto-sized group
// takes a new size; the resize handler may free the group, and the items with it, or the form,
// while the collection is still reporting the change. A caption that wraps makes only the group
// taller.
TEST_F(RadioGroupTest, AResizeHandlerMayFreeTheGroupOrItsFormAsTheItemsChange) {
  const struct {
    const char* change;
    void (*act)(TcxRadioGroupItems& items);
    bool resizesButtons;
  } changes[] = {
      {"an item added", [](TcxRadioGroupItems& items) { items.Add(); }, true},
      {"an item deleted", [](TcxRadioGroupItems& items) { items.Delete(2); }, true},
      {"a caption changed",
       [](TcxRadioGroupItems& items) {
         items.GetItem(1)->SetCaption(L"a caption that is much longer than the group is wide");
       },
       false},
  };
  for (const auto& [change, act, resizesButtons] : changes) {
    for (const bool byButton : {false, true}) {
      if (byButton && !resizesButtons) continue;
      for (const bool freesForm : {false, true}) {
        SCOPED_TRACE(testing::Message()
                     << change << (byButton ? ", a button's" : ", the group's")
                     << (freesForm ? " OnResize freeing the form" : " OnResize"));
        const ObjectPages pages;
        Link<TcxRadioGroup> group = &AddGroup({L"red", L"green", L"blue"});
        const Link<TForm> form = &Form();
        group->GetProperties()->SetWordWrap(true);
        group->SetAutoSize(!byButton);
        Pump();
        TControl& sender = byButton ? *group->GetButton(0) : static_cast<TControl&>(*group);
        sender.OnResize = [&, freesForm](TObject*) { freesForm ? FreeForm() : group->Free(); };
        act(*group->GetProperties()->GetItems());
        Pump();
        EXPECT_FALSE(group);
        EXPECT_EQ(!form, freesForm);
        FreeForm();
      }
    }
  }
}

// An auto-sized group takes its size as it gets its window; its resize handler may free it or the
// form meanwhile.
TEST_F(RadioGroupTest, AResizeHandlerMayFreeTheGroupOrItsFormAsItIsShown) {
  for (const bool freesForm : {false, true}) {
    SCOPED_TRACE(freesForm ? "freeing the form" : "freeing the group");
    const ObjectPages pages;
    Link<TcxRadioGroup> group = NewIn<TcxRadioGroup>(&Form());
    const Link<TForm> form = &Form();
    group->SetVisible(false);
    group->SetBoundsRect({10, 10, 250, 150});
    group->SetParent(&Form());
    for (const wchar_t* caption : {L"red", L"green"}) {
      static_cast<TcxRadioGroupItem*>(group->GetProperties()->GetItems()->Add())
          ->SetCaption(caption);
    }
    group->SetAutoSize(true);
    group->OnResize = [&, freesForm](TObject*) { freesForm ? FreeForm() : group->Free(); };
    group->Show();
    Pump();
    EXPECT_FALSE(group);
    EXPECT_EQ(!form, freesForm);
    FreeForm();
  }
}

TEST_F(RadioGroupTest, AValueWithoutTextChecksNothing) {
  auto& group = AddGroup({L"a", L"b"});
  group.SetItemIndex(0);
  const Variant bytes = Variant::ByteArray("\x01\x02");
  EXPECT_NO_THROW(group.SetEditValue(bytes));
  EXPECT_EQ(group.GetItemIndex(), -1);
  EXPECT_EQ(group.GetProperties()->GetDisplayText(bytes), L"");
  EXPECT_FALSE(group.GetProperties()->AreEditValuesEqual(bytes, Variant(L"a")));
}

// A disabled item's caption takes the disabled style's colour, and loses it when enabled again.
TEST_F(RadioGroupTest, AnItemEnabledAgainHasItsNormalCaption) {
  auto& group = AddGroup({L"first", L"second"});
  group.GetStyleDisabled()->SetTextColor(clRed);
  TcxCustomRadioGroupButton& button = *group.GetRadioButton(0);
  const TColor normal = button.GetFont().GetColor();
  Item(group, 0).SetEnabled(false);
  Pump();
  EXPECT_EQ(button.GetFont().GetColor(), clRed);
  Item(group, 0).SetEnabled(true);
  Pump();
  EXPECT_EQ(button.GetFont().GetColor(), normal);
  EXPECT_EQ(Pixels::Of(button).Count(clRed), 0);
}

TEST_F(RadioGroupTest, FlippingLeavesTheButtonsWhereTheGroupPutsThem) {
  auto& group = AddGroup({L"a", L"b", L"c"}, 3, {10, 10, 400, 80});
  const int left = group.GetRadioButton(0)->GetLeft();
  Form().FlipChildren(true);
  EXPECT_EQ(group.GetRadioButton(0)->GetLeft(), left);
}

TEST_F(RadioGroupTest, TheButtonsDragAndDockAsTheGroupDoes) {
  auto& group = AddGroup({L"a", L"b"});
  group.SetDragKind(dkDock);
  group.SetDragMode(dmAutomatic);
  group.SetCursor(crHandPoint);
  // Buttons made later too.
  static_cast<TcxRadioGroupItem*>(group.GetProperties()->GetItems()->Add())->SetCaption(L"c");
  ASSERT_EQ(group.GetButtonCount(), 3);
  for (int index = 0; index < group.GetButtonCount(); ++index) {
    EXPECT_EQ(group.GetRadioButton(index)->GetDragKind(), dkDock);
    EXPECT_EQ(group.GetRadioButton(index)->GetDragMode(), dmAutomatic);
    EXPECT_EQ(group.GetRadioButton(index)->GetCursor(), crHandPoint);
  }
}

TEST_F(RadioGroupTest, TheCaptionsAcceleratorFocusesTheFirstButton) {
  auto& other = Add<TcxRadioGroup>({300, 10, 400, 100});
  auto& group = AddGroup({L"a", L"b"});
  group.SetCaption(L"&Group");
  other.SetFocus();
  PressKey('G', ssAlt);
  EXPECT_EQ(group.GetFocusedButtonIndex(), 0);
  EXPECT_TRUE(group.Focused());
}

TEST_F(RadioGroupTest, TheItemIndexStaysInRange) {
  auto& group = AddGroup({L"a", L"b", L"c"});
  group.GetProperties()->SetDefaultValue(L"none");
  group.SetItemIndex(10);
  EXPECT_EQ(group.GetItemIndex(), 2);
  EXPECT_EQ(group.GetEditValue().ToString(), L"c");
  group.SetItemIndex(-5);
  EXPECT_EQ(group.GetItemIndex(), -1);
  EXPECT_EQ(group.GetEditValue().ToString(), L"none");
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(group.GetRadioButton(i)->GetChecked());
}

TEST_F(RadioGroupTest, AReadOnlyGroupKeepsItsChoice) {
  auto& group = AddGroup({L"a", L"b", L"c"});
  group.SetItemIndex(0);
  group.GetProperties()->SetReadOnly(true);
  Click(CenterOf(*group.GetRadioButton(1)));
  EXPECT_EQ(group.GetItemIndex(), 0);
  PressKey(VK_SPACE);
  EXPECT_EQ(group.GetItemIndex(), 0);
}

TEST_F(RadioGroupTest, ArrowsMoveByColumnWithoutWrapping) {
  auto& group = AddGroup({L"0", L"1", L"2", L"3", L"4", L"5", L"6"}, 3, {10, 10, 400, 150});
  EXPECT_EQ(group.GetProperties()->GetRowCount(), 3);
  const auto focusAfter = [&](int from, WORD key) {
    group.GetRadioButton(from)->SetFocus();
    Pump();
    PressKey(key);
    return group.GetFocusedButtonIndex();
  };
  EXPECT_EQ(focusAfter(3, VK_RIGHT), 6);
  EXPECT_EQ(focusAfter(4, VK_RIGHT), 4);
  EXPECT_EQ(focusAfter(6, VK_DOWN), 6);
  EXPECT_EQ(focusAfter(2, VK_DOWN), 2);
  EXPECT_EQ(focusAfter(1, VK_DOWN), 2);
  EXPECT_EQ(focusAfter(4, VK_LEFT), 1);
  EXPECT_EQ(focusAfter(3, VK_UP), 3);
  // The button that takes the focus is also checked.
  EXPECT_EQ(group.GetItemIndex(), 3);
  EXPECT_GT(group.GetRadioButton(6)->GetLeft(), group.GetRadioButton(3)->GetLeft());
  EXPECT_EQ(group.GetRadioButton(4)->GetTop(), group.GetRadioButton(1)->GetTop());
}

TEST_F(RadioGroupTest, ColumnsAndButtonsFollowTheItems) {
  const auto properties = New<TcxCustomButtonGroupProperties>(nullptr);
  for (int i = 0; i < 5; ++i) properties->GetItems()->Add();
  properties->SetColumns(4);
  EXPECT_EQ(properties->GetColumnCount(), 3);
  properties->SetColumns(0);
  EXPECT_EQ(properties->GetColumns(), 1);

  auto& group = AddGroup({L"a", L"b", L"c", L"d"}, 3);
  EXPECT_EQ(group.GetProperties()->GetColumnCount(), 3);
  TWinControl* first = group.GetButton(0);
  TWinControl* last = group.GetButton(3);
  group.GetProperties()->GetItems()->Delete(1);
  ASSERT_EQ(group.GetButtonCount(), 3);
  EXPECT_EQ(group.GetButton(0), first);
  EXPECT_EQ(group.GetButton(2), last);
  EXPECT_EQ(group.GetRadioButton(1)->GetCaption(), L"c");
  Item(group, 0).SetEnabled(false);
  EXPECT_FALSE(group.GetButton(0)->GetEnabled());
  group.SetEnabled(false);
  EXPECT_FALSE(group.GetButton(1)->GetEnabled());
  group.SetEnabled(true);
  EXPECT_TRUE(group.GetButton(1)->GetEnabled());
  EXPECT_FALSE(group.GetButton(0)->GetEnabled());
}

TEST_F(RadioGroupTest, DraggingOverAButtonIsDraggingOverTheGroup) {
  auto& group = AddGroup({L"red", L"green"});
  TWinControl& button = *group.GetButton(1);
  std::vector<TPoint> over;
  std::vector<TPoint> dropped;
  group.OnDragOver = [&](TObject* sender, TObject*, int x, int y, TDragState, bool& accept) {
    EXPECT_EQ(sender, &group);
    over.push_back({x, y});
    accept = true;
  };
  group.OnDragDrop = [&](TObject*, TObject*, int x, int y) { dropped.push_back({x, y}); };
  bool accept = false;
  ASSERT_TRUE(button.OnDragOver);
  button.OnDragOver(&button, &group, 3, 4, dsDragMove, accept);
  button.OnDragDrop(&button, &group, 3, 4);
  const TPoint expected(button.GetLeft() + 3, button.GetTop() + 4);
  EXPECT_TRUE(accept);
  EXPECT_EQ(over, std::vector<TPoint>{expected});
  EXPECT_EQ(dropped, std::vector<TPoint>{expected});
}

TEST_F(RadioGroupTest, AClickThatOpensTheEditorChecksTheButtonUnderIt) {
  const Owned<TcxCustomEdit> edit = NewInplaceEdit(ClassOf<TcxRadioGroup>(), nullptr);
  auto& group = *As<TcxRadioGroup>(edit.get());
  group.SetBounds(20, 20, 200, 60);
  for (const wchar_t* caption : {L"left", L"right"}) {
    static_cast<TcxRadioGroupItem*>(group.GetProperties()->GetItems()->Add())->SetCaption(caption);
  }
  group.GetProperties()->SetColumns(2);
  group.SetParent(&Form());
  Pump();
  ASSERT_EQ(group.GetButtonCount(), 2);
  // The right half of the group, in its parent's coordinates; an editor that is not yet active
  // has laid out nothing.
  const TPoint onRight(20 + 150, 20 + 30);
  Owned<TcxCustomEditData> data;
  group.ActivateByMouse(ssLeft, onRight.X, onRight.Y, data);
  Pump();
  EXPECT_EQ(group.GetItemIndex(), 1);
  EXPECT_EQ(group.GetEditValue().ToString(), L"right");
}

TEST_F(RadioGroupTest, InACellTheButtonsShowTheCellsOwnBackground) {
  const Owned<TcxCustomEdit> edit = NewInplaceEdit(ClassOf<TcxRadioGroup>(), nullptr);
  auto& group = *As<TcxRadioGroup>(edit.get());
  group.SetBounds(20, 20, 200, 40);
  static_cast<TcxRadioGroupItem*>(group.GetProperties()->GetItems()->Add())->SetCaption(L"one");
  group.GetViewInfo()->OnCustomDrawBackground = [&](TObject*, TcxCanvas* canvas, bool& done) {
    if (canvas) canvas->FillRectByColor(group.GetClientRect(), clLime);
    done = true;
  };
  group.SetParent(&Form());
  Owned<TcxCustomEditData> data;
  group.Activate(data);
  Pump();
  TcxCustomRadioGroupButton& button = *group.GetRadioButton(0);
  const Pixels shown = Pixels::Of(button);
  const TRect right(button.GetWidth() - 10, 0, button.GetWidth(), button.GetHeight());
  EXPECT_EQ(shown.Count(clLime, right), right.Width() * right.Height());
}

TEST_F(RadioGroupTest, TheStreamedIndexWinsOverTheDefaultValue) {
  auto& group = AddGroup({L"a", L"b", L"c"});
  group.GetProperties()->SetDefaultValue(L"a");
  group.SetItemIndex(2);
  const std::wstring text = ComponentToText(group);
  auto& copy = Add<TcxRadioGroup>({300, 10, 500, 150});
  LoadComponentFromText(text, copy);
  Pump();
  EXPECT_EQ(copy.GetItemIndex(), 2);
  EXPECT_EQ(copy.GetEditValue().ToString(), L"c");
  EXPECT_EQ(copy.GetButtonCount(), 3);
  EXPECT_EQ(text.find(L"TcxCustomRadioGroupButton"), std::wstring::npos);
}

TEST_F(RadioGroupTest, ACellPaintsTheButtonsWithoutWindows) {
  auto bitmap = New<TBitmap>(200, 60, pf24bit);
  TcxCanvas canvas(bitmap->GetCanvas());
  const auto style = New<TcxEditStyle>(nullptr, false, nullptr, cstNormal);
  const auto properties = New<TcxRadioGroupProperties>(nullptr);
  properties->SetColumns(2);
  for (const wchar_t* caption : {L"yes", L"no"}) {
    static_cast<TcxRadioGroupItem*>(properties->GetItems()->Add())->SetCaption(caption);
  }
  const auto info = New<TcxCustomRadioGroupViewInfo>();
  const auto paint = [&](const Variant& value) {
    const auto data = properties->CreateViewData(style.get(), true);
    data->EditValueToDrawValue(canvas, value, *info);
    data->CalculateAtRest(canvas, {0, 0, 200, 60}, *info);
    canvas.FillRectByColor({0, 0, 200, 60}, clWindow);
    info->Paint(canvas);
    return Pixels::Of(*bitmap);
  };
  const Pixels yes = paint(L"yes");
  EXPECT_EQ(info->CheckedIndex, 0);
  ASSERT_EQ(info->Buttons.size(), 2u);
  EXPECT_GT(info->Buttons[1].Bounds.Left, info->Buttons[0].Bounds.Right - 1);
  EXPECT_GT(yes.Count(clWindowText), 20);
  const Pixels no = paint(L"no");
  EXPECT_EQ(info->CheckedIndex, 1);
  EXPECT_TRUE(yes != no);
}

TEST_F(RadioGroupTest, BestFitMeasuresTheCaptions) {
  auto bitmap = New<TBitmap>(10, 10, pf24bit);
  TcxCanvas canvas(bitmap->GetCanvas());
  const auto style = New<TcxEditStyle>(nullptr, false, nullptr, cstNormal);
  const auto properties = New<TcxRadioGroupProperties>(nullptr);
  canvas.SetFont(style->GetDisplayFont());
  const int row = canvas.TextHeight(L"Zg") + 2;
  EXPECT_EQ(properties->GetEditSize(canvas, style.get(), true, Variant::Null()).cy, row);
  static_cast<TcxRadioGroupItem*>(properties->GetItems()->Add())->SetCaption(L"short");
  const TSize one = properties->GetEditSize(canvas, style.get(), true, Variant::Null());
  static_cast<TcxRadioGroupItem*>(properties->GetItems()->Add())->SetCaption(L"a longer caption");
  const TSize two = properties->GetEditSize(canvas, style.get(), true, Variant::Null());
  EXPECT_GT(two.cx, one.cx + canvas.TextWidth(L"a longer"));
  EXPECT_GE(two.cy, 2 * row);
  properties->SetColumns(2);
  const TSize wide = properties->GetEditSize(canvas, style.get(), true, Variant::Null());
  EXPECT_GT(wide.cx, two.cx);
  EXPECT_LT(wide.cy, two.cy);
}

TEST_F(RadioGroupTest, InAGivenWidthWrappedCaptionsMakeTheRowsTaller) {
  auto bitmap = New<TBitmap>(10, 10, pf24bit);
  TcxCanvas canvas(bitmap->GetCanvas());
  const auto style = New<TcxEditStyle>(nullptr, false, nullptr, cstNormal);
  const auto properties = New<TcxRadioGroupProperties>(nullptr);
  for (const wchar_t* caption : {L"one", L"a caption of several words that wraps"}) {
    static_cast<TcxRadioGroupItem*>(properties->GetItems()->Add())->SetCaption(caption);
  }
  const TcxEditSizeProperties narrow{.Width = 90};
  const TSize single = properties->GetEditSize(canvas, style.get(), true, Variant::Null(), narrow);
  EXPECT_EQ(single.cx, 90);
  properties->SetWordWrap(true);
  const TSize wrapped = properties->GetEditSize(canvas, style.get(), true, Variant::Null(), narrow);
  canvas.SetFont(style->GetDisplayFont());
  EXPECT_GE(wrapped.cy, single.cy + 2 * canvas.TextHeight(L"Zg"))
      << "each row grows by a line or more";
  EXPECT_EQ(properties->GetEditSize(canvas, style.get(), true, Variant::Null(), {.Width = 2000}).cy,
            single.cy)
      << "wide enough for one line";
}

TEST_F(RadioGroupTest, TheFilterOffersTheCaptions) {
  const auto source = New<TcxRadioGroupProperties>(nullptr);
  source->SetDefaultValue(0);
  for (const wchar_t* caption : {L"low", L"high"}) {
    static_cast<TcxRadioGroupItem*>(source->GetItems()->Add())->SetCaption(caption);
  }
  source->GetItems()->GetItem(1)->SetValue(10);
  source->OnChange = [](TObject*) {};
  const auto helper = FilterEditsController().LookupHelper(ClassOf<TcxRadioGroupProperties>());
  ASSERT_EQ(helper, FilterEditHelperOf<TcxFilterRadioGroupHelper>());
  const Owned<TcxCustomEdit> edit = CreateFilterEditor(helper, source.get());
  auto& combo = *As<TcxComboBox>(edit.get());
  // An editor that is set up again, as a kept one is for the next filter, offers the list once.
  helper->SetupFilterEdit(edit.get(), source.get());
  const TStrings& items = combo.GetActiveProperties()->GetItems();
  ASSERT_EQ(items.GetCount(), 2);
  EXPECT_EQ(items.Get(1), L"high");
  EXPECT_EQ(combo.GetActiveProperties()->GetDropDownListStyle(), lsFixedList);
  EXPECT_FALSE(combo.GetActiveProperties()->OnChange) << "the column's handlers stay behind";
  helper->AssignFilterValue(edit.get(), source.get(), 10);
  EXPECT_EQ(combo.GetItemIndex(), 1);
  EXPECT_EQ(helper->ReadFilterValue(edit.get(), source.get()).Value.ToInteger(), 10);
  helper->AssignFilterValue(edit.get(), source.get(), L"low");
  EXPECT_EQ(helper->ReadFilterValue(edit.get(), source.get()).Value.ToString(), L"low");
  helper->AssignFilterValue(edit.get(), source.get(), 99);
  EXPECT_EQ(helper->ReadFilterValue(edit.get(), source.get()).Value.ToInteger(), 0);
}

}  // namespace
}  // namespace trovana::ui
