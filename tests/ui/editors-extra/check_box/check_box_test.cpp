#include <gtest/gtest.h>

#include "tests/support/window_test.h"
#include "trovana/platform/controls/actions/action.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/ui/data/storage/value_types.h"
#include "trovana/ui/editors-extra/check_box/check_box.h"
#include "trovana/ui/editors-extra/repository/default_items.h"
#include "trovana/ui/editors/dropdown/combo/combo_box.h"
#include "trovana/ui/editors/edit/edit_routines.h"
#include "trovana/ui/editors/edit/edit_style.h"
#include "trovana/ui/editors/text/text_properties.h"

namespace trovana::ui {
namespace {

using namespace test;

class CheckBoxTest : public WindowTest {
 protected:
  TcxCheckBox& AddBox(std::wstring_view caption = L"Caption", int top = 10) {
    auto& box = Add<TcxCheckBox>({10, top, 160, top + 21});
    box.SetCaption(caption);
    box.OnClick = [this](TObject*) { ++FClicks; };
    box.GetProperties()->OnChange = [this](TObject*) { ++FChanges; };
    Pump();
    return box;
  }

  static TPoint OnCheck(const TcxCheckBox& box) {
    return At(box, box.GetViewInfo()->CheckRect.Center());
  }

  int FClicks = 0;
  int FChanges = 0;
};

TEST_F(CheckBoxTest, ValuesMapToStatesByStrictComparison) {
  const auto properties = New<TcxCheckBoxProperties>(nullptr);
  const struct {
    Variant value;
    TcxCheckBoxState state;
  } cases[] = {
      {true, cbsChecked},           {false, cbsUnchecked},  {L"True", cbsChecked},
      {L"False", cbsUnchecked},     {1, cbsGrayed},         {0, cbsGrayed},
      {Variant::Null(), cbsGrayed}, {Variant(), cbsGrayed}, {L"yes", cbsGrayed},
  };
  for (const auto& [value, state] : cases) {
    EXPECT_EQ(properties->GetState(value), state) << value.ToString();
    EXPECT_EQ(properties->PrepareDisplayValue(value, false).ToInteger(), Ord(state));
  }
  EXPECT_EQ(properties->GetDisplayText(true), L"True");
  EXPECT_EQ(properties->GetDisplayText(false), L"False");
  EXPECT_EQ(properties->GetDisplayText(7), L"");
  EXPECT_TRUE(properties->AreEditValuesEqual(L"True", true));
  EXPECT_FALSE(properties->AreEditValuesEqual(1, true));
  EXPECT_TRUE(properties->IsValueSupported(false));
  EXPECT_FALSE(properties->IsValueSupported(L"False"));
}

TEST_F(CheckBoxTest, RefusesValuesThatWouldMakeStatesAlike) {
  const auto properties = New<TcxCheckBoxProperties>(nullptr);
  properties->SetValueChecked(false);
  properties->SetValueChecked(Variant::Null());
  properties->SetValueUnchecked(Variant::Null());
  properties->SetValueGrayed(true);
  EXPECT_TRUE(properties->GetValueChecked().ToBoolean());
  EXPECT_FALSE(properties->GetValueUnchecked().ToBoolean());
  EXPECT_TRUE(properties->GetValueGrayed().IsNull());

  properties->SetValueChecked(L"Y");
  properties->SetValueUnchecked(L"N");
  properties->SetValueGrayed(L"?");
  EXPECT_EQ(properties->GetState(L"?"), cbsGrayed);
  EXPECT_EQ(properties->GetState(L"Y"), cbsChecked);

  // A copy takes all three values or none.
  const auto copy = New<TcxCheckBoxProperties>(nullptr);
  copy->Assign(properties.get());
  EXPECT_EQ(copy->GetValueChecked().ToString(), L"Y");
  EXPECT_EQ(copy->GetValueGrayed().ToString(), L"?");
  EXPECT_FALSE(copy->SetValues(1, 1, 2));
  EXPECT_FALSE(copy->SetValues(1, 2, Variant::Null()));
  EXPECT_EQ(copy->GetValueUnchecked().ToString(), L"N");
}

TEST_F(CheckBoxTest, ClicksStepThroughTheStates) {
  auto& box = AddBox();
  EXPECT_EQ(box.GetState(), cbsUnchecked);
  EXPECT_FALSE(box.GetEditValue().ToBoolean());
  Click(OnCheck(box));
  EXPECT_EQ(box.GetState(), cbsChecked);
  EXPECT_TRUE(VarEqualsWithSameType(box.GetEditValue(), true));
  EXPECT_EQ(FClicks, 1);
  EXPECT_EQ(FChanges, 1);
  Click(At(box, box.GetViewInfo()->TextBounds.Center()));
  EXPECT_EQ(box.GetState(), cbsUnchecked);

  box.GetProperties()->SetAllowGrayed(true);
  std::vector<TcxCheckBoxState> states;
  for (int i = 0; i < 3; ++i) {
    Click(OnCheck(box));
    states.push_back(box.GetState());
  }
  EXPECT_EQ(states, (std::vector{cbsGrayed, cbsChecked, cbsUnchecked}));
  EXPECT_EQ(FClicks, 5);

  // A press that leaves the box before the button goes up is no click.
  HoldMouse(OnCheck(box));
  MoveMouse(At(box, {box.GetWidth() + 40, 5}));
  ReleaseMouse();
  EXPECT_EQ(box.GetState(), cbsUnchecked);
}

TEST_F(CheckBoxTest, SpaceTogglesOnRelease) {
  auto& box = AddBox();
  box.SetFocus();
  Pump();
  HoldKey(VK_SPACE);
  EXPECT_EQ(box.GetViewInfo()->VisualState, cvsPressed);
  EXPECT_EQ(box.GetState(), cbsUnchecked);
  ReleaseKey(VK_SPACE);
  EXPECT_EQ(box.GetState(), cbsChecked);
  EXPECT_EQ(FClicks, 1);
  PressKey(VK_SPACE);
  EXPECT_EQ(box.GetState(), cbsUnchecked);
  EXPECT_EQ(FClicks, 2);
}

TEST_F(CheckBoxTest, AnEditorInACellTogglesOnTheKeyThatOpenedIt) {
  const Owned<TcxCustomEdit> edit = NewInplaceEdit(ClassOf<TcxCheckBox>(), nullptr);
  auto& box = *As<TcxCheckBox>(edit.get());
  box.SetBounds(10, 10, 100, 20);
  box.SetParent(&Form());
  Owned<TcxCustomEditData> data;
  box.ActivateByKey(L' ', data);
  Pump();
  EXPECT_TRUE(box.GetChecked());
  PressKey(VK_SPACE);
  EXPECT_FALSE(box.GetChecked());
}

TEST_F(CheckBoxTest, ImmediatePostPostsEachToggle) {
  const Owned<TcxCustomEdit> edit = NewInplaceEdit(ClassOf<TcxCheckBox>(), nullptr);
  auto& box = *As<TcxCheckBox>(edit.get());
  box.SetBounds(10, 10, 100, 20);
  box.SetParent(&Form());
  box.GetProperties()->SetImmediatePost(true);
  int posted = 0;
  box.OnPostEditValue = [&](TObject*) { ++posted; };
  Owned<TcxCustomEditData> data;
  box.Activate(data);
  Pump();
  PressKey(VK_SPACE);
  EXPECT_TRUE(box.GetChecked());
  EXPECT_EQ(posted, 1);
  EXPECT_FALSE(box.GetModifiedAfterEnter());
  box.GetProperties()->OnValidate = [](TObject*, Variant&, std::wstring& text, bool& error) {
    error = true;
    text = L"No";
  };
  EXPECT_ANY_THROW(box.Toggle());
}

TEST_F(CheckBoxTest, TheAcceleratorFocusesAndToggles) {
  auto& other = AddBox(L"Other", 40);
  auto& box = AddBox(L"&Apply");
  other.SetFocus();
  PressKey('A', ssAlt);
  EXPECT_TRUE(box.Focused());
  EXPECT_TRUE(box.GetChecked());
  EXPECT_FALSE(other.GetChecked());
}

TEST_F(CheckBoxTest, FollowsItsActionWithoutClicks) {
  auto& action = *NewIn<TAction>(&Form());
  action.SetChecked(true);
  auto& box = AddBox();
  box.SetAction(&action);
  EXPECT_TRUE(box.GetChecked());
  action.SetChecked(false);
  EXPECT_FALSE(box.GetChecked());
  EXPECT_EQ(FClicks, 0);
  // A grayed box is not linked to the action's Checked.
  box.GetProperties()->SetAllowGrayed(true);
  box.SetState(cbsGrayed);
  action.SetChecked(true);
  EXPECT_EQ(box.GetState(), cbsGrayed);
}

TEST_F(CheckBoxTest, AHotTrackedCheckThickensItsBorderUnderTheMouse) {
  auto& box = AddBox();
  box.GetStyle()->SetBorderStyle(ebsSingle);
  box.GetStyle()->SetHotTrack(true);
  MoveMouse(At(Form(), {400, 400}));
  box.RefreshViewInfoAtCursor();
  EXPECT_EQ(box.GetViewInfo()->CheckBorderStyle, cbsSingle);
  EXPECT_EQ(box.GetViewInfo()->CheckBorderOffset, 1);
  MoveMouse(OnCheck(box));
  EXPECT_TRUE(WaitUntil([&] { return box.GetViewInfo()->CheckBorderStyle == cbsThick; }));
  EXPECT_EQ(box.GetViewInfo()->CheckBorderOffset, 0);
  EXPECT_EQ(box.GetViewInfo()->VisualState, cvsHot);
}

TEST_F(CheckBoxTest, TheStateOfALinkedCheckBoxIsTheActionsBusiness) {
  auto& action = *NewIn<TAction>(&Form());
  action.SetChecked(true);
  auto& box = AddBox();
  box.SetAction(&action);
  EXPECT_EQ(ComponentToText(box).find(L"State"), std::wstring::npos);
  box.SetAction(nullptr);
  EXPECT_NE(ComponentToText(box).find(L"State = cbsChecked"), std::wstring::npos);
}

TEST_F(CheckBoxTest, SettingsAndStateSurviveFormText) {
  const auto box = New<TcxCheckBox>(nullptr);
  box->GetProperties()->SetValueChecked(L"on");
  box->GetProperties()->SetValueUnchecked(L"off");
  box->GetProperties()->SetDisplayChecked(L"Yes");
  box->GetProperties()->SetNullStyle(nssInactive);
  box->GetProperties()->SetHorzAlignment(taRightJustify);
  box->SetState(cbsChecked);
  const std::wstring text = ComponentToText(*box);
  EXPECT_EQ(text.find(L"DisplayUnchecked"), std::wstring::npos);
  EXPECT_EQ(text.find(L"ValueGrayed"), std::wstring::npos);

  const auto copy = New<TcxCheckBox>(nullptr);
  LoadComponentFromText(text, *copy);
  EXPECT_EQ(copy->GetState(), cbsChecked);
  EXPECT_EQ(copy->GetEditValue().ToString(), L"on");
  EXPECT_EQ(copy->GetProperties()->GetDisplayChecked(), L"Yes");
  EXPECT_EQ(copy->GetProperties()->GetNullStyle(), nssInactive);
  EXPECT_EQ(copy->GetProperties()->GetHorzAlignment(), taRightJustify);
  EXPECT_EQ(ComponentToText(*copy), text);

  // Older forms kept the caption in the properties.
  std::wstring legacy = text;
  legacy.insert(legacy.find(L"Properties."), L"Properties.Caption = 'Old'\n  ");
  const auto old = New<TcxCheckBox>(nullptr);
  LoadComponentFromText(legacy, *old);
  EXPECT_EQ(old->GetCaption(), L"Old");
}

TEST_F(CheckBoxTest, ACellCentresItsCheckAndShowsNoCaption) {
  auto bitmap = New<TBitmap>(120, 24, pf24bit);
  TcxCanvas canvas(bitmap->GetCanvas());
  const auto style = New<TcxEditStyle>(nullptr, false, nullptr, cstNormal);
  const auto properties = New<TcxCheckBoxProperties>(nullptr);
  const auto info = New<TcxCustomCheckBoxViewInfo>();
  const auto paint = [&](const Variant& value) {
    const auto data = properties->CreateViewData(style.get(), true);
    data->EditValueToDrawValue(canvas, value, *info);
    data->CalculateAtRest(canvas, {0, 0, 120, 24}, *info);
    canvas.FillRectByColor({0, 0, 120, 24}, clWindow);
    info->Paint(canvas);
    return Pixels::Of(*bitmap);
  };
  const Pixels unchecked = paint(false);
  EXPECT_EQ(info->Alignment, taCenter);
  EXPECT_TRUE(info->DisplayText.empty());
  EXPECT_NEAR(info->CheckRect.Center().X, 60, 1);
  EXPECT_NEAR(info->CheckRect.Center().Y, 12, 1);
  const Pixels checked = paint(true);
  EXPECT_EQ(info->State, cbsChecked);
  EXPECT_TRUE(checked != unchecked);
  EXPECT_TRUE(paint(Variant::Null()) != checked);

  properties->SetUseAlignmentWhenInplace(true);
  paint(true);
  EXPECT_EQ(info->Alignment, taLeftJustify);
  EXPECT_LT(info->CheckRect.Left, 10);

  const auto data = properties->CreateViewData(style.get(), true);
  const TSize size = data->CalculateEditSize(canvas, true);
  EXPECT_GE(size.cx, info->CheckRect.Width());
  EXPECT_GE(size.cy, info->CheckRect.Height());
}

TEST_F(CheckBoxTest, LaysOutTheCaptionBesideTheCheck) {
  auto& box = AddBox(L"Caption");
  const TcxCustomCheckBoxViewInfo& info = *box.GetViewInfo();
  EXPECT_EQ(info.TextBounds.Left, info.CheckRect.Right + 3);

  box.GetProperties()->SetHorzAlignment(taRightJustify);
  Pump();
  EXPECT_EQ(info.CheckRect.Right, info.ClientRect.Right - 2);
  EXPECT_EQ(info.TextBounds.Right, info.CheckRect.Left - 3);

  box.SetFocus();
  Pump();
  const TRect hugging = info.FocusRect;
  EXPECT_FALSE(hugging.IsEmpty());
  EXPECT_LT(hugging.Width(), info.TextBounds.Width());
  box.GetProperties()->SetFullFocusRect(true);
  box.RefreshViewInfoAtCursor();
  EXPECT_GT(info.FocusRect.Width(), hugging.Width());

  // Auto size sets the height, which a caption of several lines makes larger.
  box.SetAutoSize(true);
  const int oneLine = box.GetHeight();
  box.GetProperties()->SetMultiLine(true);
  box.SetCaption(L"A caption much too long for one line of the box");
  EXPECT_GT(box.GetHeight(), oneLine + 8);
  EXPECT_EQ(box.GetWidth(), 150);
}

TEST_F(CheckBoxTest, TheFilterOffersTheCheckedAndTheUncheckedText) {
  const auto source = New<TcxCheckBoxProperties>(nullptr);
  const auto helper = FilterEditsController().LookupHelper(ClassOf<TcxCheckBoxProperties>());
  ASSERT_EQ(helper, FilterEditHelperOf<TcxFilterCheckBoxHelper>());
  EXPECT_EQ(helper->GetAllowedOperators(source.get(), nullptr, true),
            (TcxFilterControlOperatorKinds{fokEqual, fokNotEqual, fokBlank, fokNotBlank}));
  EXPECT_TRUE(helper->PrefersDisplayText());

  const Owned<TcxCustomEdit> edit = CreateFilterEditor(helper, source.get());
  auto& combo = *As<TcxComboBox>(edit.get());
  const TStrings& items = combo.GetActiveProperties()->GetItems();
  ASSERT_EQ(items.GetCount(), 2);
  EXPECT_EQ(items.Get(0), L"True");
  EXPECT_EQ(items.Get(1), L"False");
  EXPECT_EQ(combo.GetActiveProperties()->GetDropDownListStyle(), lsFixedList);

  helper->AssignFilterValue(edit.get(), source.get(), false);
  EXPECT_EQ(combo.GetItemIndex(), 1);
  EXPECT_FALSE(helper->ReadFilterValue(edit.get(), source.get()).Value.ToBoolean());
  helper->AssignFilterValue(edit.get(), source.get(), Variant::Null());
  EXPECT_EQ(combo.GetItemIndex(), -1);
  const TcxFilterEditValue none = helper->ReadFilterValue(edit.get(), source.get());
  EXPECT_TRUE(none.Value.IsNull());
  EXPECT_TRUE(none.DisplayText.empty());
}

TEST_F(CheckBoxTest, BooleanColumnsGetACheckBox) {
  const auto& items = DefaultEditDataRepositoryItems();
  EXPECT_TRUE(Is<TcxEditRepositoryCheckBoxItem>(
      items.GetItemForValueType(ValueTypeOf<TcxBooleanValueType>())));
  EXPECT_TRUE(Is<TcxCheckBoxProperties>(
      items.GetItemForValueType(ValueTypeOf<TcxBooleanValueType>())->GetProperties()));
  EXPECT_TRUE(Is<TcxTextEditProperties>(
      items.GetItemForValueType(ValueTypeOf<TcxStringValueType>())->GetProperties()));
}

}  // namespace
}  // namespace trovana::ui
