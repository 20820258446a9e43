#include "tests/support/window_test.h"
#include "tests/ui/editors/edit/word_edit.h"
#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/hints/hint_window.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/ui/editors/edit/edit_locks.h"
#include "trovana/ui/editors/edit/inplace_edit_list.h"

namespace trovana::ui {
namespace {

using namespace test;

class CustomEditTest : public WindowTest {
 protected:
  TWordEdit& AddEdit(int top = 10) { return Add<TWordEdit>({10, top, 130, top + 23}); }

  TcxCustomEdit& PlaceInCell(TcxCustomEdit* edit) {
    edit->SetBoundsRect({10, 10, 130, 30});
    edit->SetParent(&Form());
    return *edit;
  }

  static TPoint OnButton(const TcxCustomEdit& edit, int index) {
    return At(edit, edit.GetViewInfo()->GetButton(index).Bounds.Center());
  }

  TNotifyEvent Note(char mark) {
    return [this, mark](TObject*) { FLog += mark; };
  }

  std::string FLog;
};

TEST_F(CustomEditTest, InvalidValueKeepsFocusAndTextUntilEscape) {
  auto& edit = AddEdit();
  auto& next = AddEdit(50);
  edit.SetEditValue(L"a");
  edit.GetProperties()->OnValidate = [](TObject*, Variant& value, std::wstring&, bool& error) {
    error = value.ToString().ends_with(L'!');
  };
  const ScopedValue handler(Application().OnException,
                            [this](TObject*, const auto&) { FLog += 'x'; });
  edit.SetFocus();
  Type(L"b!\t");
  EXPECT_EQ(FLog, "x");
  EXPECT_TRUE(edit.Focused());
  EXPECT_EQ(edit.GetDisplayValue(), L"ab!");
  EXPECT_EQ(edit.GetEditValue().ToString(), L"a");

  PressKey(VK_ESCAPE);
  EXPECT_EQ(edit.GetDisplayValue(), L"a");
  Type(L"c\t");
  EXPECT_TRUE(next.Focused());
  EXPECT_EQ(edit.GetEditValue().ToString(), L"ac");
}

TEST_F(CustomEditTest, ReadOnlyAndOnEditingRefuseTyping) {
  auto& edit = AddEdit();
  edit.SetFocus();
  edit.GetProperties()->SetReadOnly(true);
  Type(L"a");
  edit.GetProperties()->SetReadOnly(false);
  edit.OnEditing = [](TObject*, bool& canEdit) { canEdit = false; };
  Type(L"b");
  edit.OnEditing = nullptr;
  Type(L"c");
  EXPECT_EQ(edit.GetDisplayValue(), L"c");
}

TEST_F(CustomEditTest, LockedChangesAreReportedOnceOrNever) {
  auto& edit = AddEdit();
  edit.GetProperties()->OnChange = Note('c');
  edit.GetProperties()->OnEditValueChanged = Note('v');
  for (bool invoke : {true, false}) {
    const auto lock = ScopedChangeEventsLock(edit, invoke);
    for (int value : {1, 2, 3}) edit.SetEditValue(value);
  }
  edit.SetEditValue(3.0);
  EXPECT_EQ(FLog, "cv");
}

TEST_F(CustomEditTest, RepositoryItemRulesUntilItIsFreed) {
  auto& edit = AddEdit();
  const auto repository = New<TcxEditRepository>(nullptr);
  EXPECT_THROW(edit.SetRepositoryItem(repository->CreateItem(ClassOf<TcxEditRepositoryItem>())),
               EcxEditError);
  auto* item = repository->CreateItem(ClassOf<TcxEditRepositoryWordItem>());
  edit.SetRepositoryItem(item);
  edit.GetProperties()->OnChange = Note('o');
  item->GetProperties()->OnChange = Note('i');
  edit.SetEditValue(1);
  EXPECT_EQ(FLog, "oi");
  item->GetProperties()->GetButtons()->Add();
  EXPECT_EQ(edit.GetViewInfo()->GetButtonCount(), 1);

  item->Free();
  EXPECT_EQ(edit.GetViewInfo()->GetButtonCount(), 0);
  EXPECT_NE(edit.GetProperties()->GetDefaultValuesProvider(), nullptr);
  edit.GetProperties()->GetButtons()->Add();
  EXPECT_EQ(edit.GetViewInfo()->GetButtonCount(), 1);
}

TEST_F(CustomEditTest, ButtonsAreClickedByMouseAndClickKeyAndMayFreeTheEditor) {
  const Link edit(&AddEdit());
  auto& properties = *edit->GetProperties();
  properties.GetButtons()->Add()->SetVisible(false);
  properties.GetButtons()->Add();
  properties.GetButtons()->Add()->SetDefault(true);
  properties.OnButtonClick = [this](TObject*, int index) { FLog += std::to_string(index); };
  Click(OnButton(*edit, 0));
  Drag(OnButton(*edit, 0), At(*edit, {5, 5}));
  PressKey(VK_RETURN, ssCtrl);
  EXPECT_EQ(FLog, "12");

  properties.OnButtonClick = [](TObject* sender, int) { sender->Free(); };
  Click(OnButton(*edit, 1));
  EXPECT_FALSE(edit);
}

TEST_F(CustomEditTest, HoveringAButtonRepaintsItAloneAndShowsItsHint) {
  auto& edit = AddEdit();
  auto& buttons = *edit.GetProperties()->GetButtons();
  for (const wchar_t* hint : {L"hidden", L"first", L"second|at length"})
    buttons.Add()->SetHint(hint);
  buttons.GetItem(0)->SetVisible(false);
  const TRect button = edit.GetViewInfo()->GetButton(1).Bounds;
  // Sent, so that nothing is painted in between.
  edit.Perform(WM_MOUSEMOVE, 0, PointToLParam({5, 5}));
  ::ValidateRect(edit.GetHandle(), nullptr);
  edit.Perform(WM_MOUSEMOVE, 0, PointToLParam(button.Center()));
  RECT update{};
  ::GetUpdateRect(edit.GetHandle(), &update, false);
  EXPECT_EQ(TRect(update.left, update.top, update.right, update.bottom), button);

  THintInfo info{.CursorPos = button.Center()};
  edit.Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(info.HintStr, L"second");
  EXPECT_EQ(info.CursorRect, button);
}

TEST_F(CustomEditTest, HoveringShowsButtonsThatHideWhenUnselected) {
  auto& edit = AddEdit();
  edit.GetProperties()->GetButtons()->Add();
  edit.GetStyle()->SetHotTrack(true);
  edit.GetStyle()->SetButtonTransparency(ebtHideUnselected);
  MoveMouse(At(Form(), {5, 100}));
  EXPECT_EQ(edit.GetViewInfo()->GetButtonCount(), 0);
  EXPECT_EQ(edit.GetViewInfo()->HotBorderState, chtsNormal);
  MoveMouse(At(edit, {5, 5}));
  EXPECT_EQ(edit.GetViewInfo()->GetButtonCount(), 1);
  EXPECT_EQ(edit.GetViewInfo()->HotBorderState, chtsHighlighted);
}

TEST_F(CustomEditTest, InplaceEditorTakesItsActivationKeyAndSecondClick) {
  const auto edits = New<TcxInplaceEditList>(&Form());
  const auto properties = New<TWordEditProperties>(nullptr);
  auto& edit = PlaceInCell(edits->GetEdit(properties.get()));
  Owned<TcxCustomEditData> data;
  edit.ActivateByKey(L'k', data);
  EXPECT_TRUE(edit.Focused());
  EXPECT_TRUE(edit.Deactivate());
  EXPECT_EQ(edit.GetEditValue().ToString(), L"k");

  edit.Hide();
  edit.OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int x, int) {
    FLog += std::to_string(x);
  };
  edit.OnDblClick = Note('d');
  edit.ActivateByMouse(ssLeft, 15, 15, data);
  edit.Perform(WM_LBUTTONDOWN, MK_LBUTTON, PointToLParam({6, 5}));
  edit.Perform(WM_LBUTTONUP, 0, PointToLParam({6, 5}));
  EXPECT_EQ(FLog, "5d6");
}

TEST_F(CustomEditTest, EditorOfFreedPropertiesIsReused) {
  const auto edits = New<TcxInplaceEditList>(&Form());
  auto first = New<TWordEditProperties>(nullptr);
  const auto second = New<TWordEditProperties>(nullptr);
  TcxCustomEdit* edit = edits->GetEdit(first.get());
  EXPECT_NE(edits->GetEdit(second.get()), edit);
  first.reset();
  EXPECT_EQ(edits->FindEdit(New<TcxCustomEditProperties>(nullptr).get()), nullptr);
  const auto third = New<TWordEditProperties>(nullptr);
  third->SetReadOnly(true);
  EXPECT_EQ(edits->GetEdit(third.get()), edit);
  EXPECT_TRUE(edit->IsReadOnly());
}

TEST_F(CustomEditTest, SettingsSurviveFormText) {
  const auto edit = New<TWordEdit>(nullptr);
  edit->SetEditValue(L"word");
  edit->GetProperties()->GetAlignment()->SetHorz(taLeftJustify);
  edit->GetProperties()->GetButtons()->Add()->SetKind(bkEllipsis);
  edit->GetProperties()->SetReadOnly(false);
  edit->GetStyle()->SetBorderStyle(ebsThick);
  const auto copy = New<TWordEdit>(nullptr);
  LoadComponentFromText(ComponentToText(*edit), *copy);
  EXPECT_EQ(copy->GetEditValue().ToString(), L"word");
  EXPECT_TRUE(copy->GetProperties()->GetAlignment()->IsHorzStored());
  EXPECT_TRUE(copy->GetProperties()->GetAssignedValues()->GetReadOnly());
  EXPECT_EQ(copy->GetProperties()->GetButtons()->GetItem(0)->GetKind(), bkEllipsis);
  EXPECT_EQ(copy->GetStyle()->GetBorderStyle(), ebsThick);
}

TEST_F(CustomEditTest, EveryButtonStyleShowsItsStates) {
  int top = 10;
  for (TcxEditButtonStyle style : Set<TcxEditButtonStyle>::All()) {
    auto& edit = AddEdit(top += 30);
    edit.GetStyle()->GetLookAndFeel()->SetNativeStyle(style == btsDefault);
    edit.GetStyle()->SetButtonStyle(style);
    auto& buttons = *edit.GetProperties()->GetButtons();
    for (TcxEditButtonKind kind : {bkText, bkEllipsis, bkDown}) buttons.Add()->SetKind(kind);
    buttons.GetItem(0)->SetCaption(L"&Go");
    MoveMouse(OnButton(edit, 1));
    const Pixels hot = Pixels::Of(edit);
    HoldMouse(OnButton(edit, 1));
    EXPECT_NE(Pixels::Of(edit), hot) << Ord(style);
    ReleaseMouse();
    const Pixels enabled = Pixels::Of(edit);
    buttons.GetItem(0)->SetEnabled(false);
    EXPECT_NE(Pixels::Of(edit), enabled) << Ord(style);
  }
  Pixels::OfScreen(TRect::FromBounds(At(Form(), {0, 30}), {140, 230})).Save(L"edit_buttons");
}

}  // namespace
}  // namespace trovana::ui
