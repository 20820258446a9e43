// A skinned form whose handler frees it, and with it its controls, their skins and the skin data
// that it carries, which frees the form's skin, in the middle of the skin's handling of the user's
// input: the form's skin and the controls' skins touch nothing of themselves afterwards, and the
// form that is left stays skinned.
#include <gtest/gtest.h>

#include "tests/skin/window/skinned_form_test.h"
#include "tests/support/captions_heard.h"
#include "tests/support/dialogs.h"
#include "tests/support/object_pages.h"
#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/menus/main_menu.h"
#include "trovana/platform/controls/windows/timer.h"
#include "trovana/platform/standard/buttons/button.h"
#include "trovana/platform/standard/buttons/speed_button.h"
#include "trovana/platform/standard/ranges/up_down.h"
#include "trovana/platform/standard/text/edit.h"
#include "trovana/skin/window/controls/control_skin.h"
#include "trovana/skin/window/data/caption_actions.h"

namespace trovana::winskin {
namespace {

using namespace test;

TPoint OnFrameOf(const TForm& form, TPoint point) {
  TRect window;
  ::GetWindowRect(form.GetHandle(), window.Native());
  return window.TopLeft() + point;
}

// The centre on the screen of the caption button that shows now and does the action.
TPoint OnCaptionButton(const TForm& form, const TWinSkinForm& skin, int action) {
  for (const auto& button : skin.GetSysButtons()) {
    if (button->Visible && button->GetSkin().Action == action)
      return OnFrameOf(form, button->Rect.Center());
  }
  ADD_FAILURE() << "no caption button shows for action " << action;
  return {};
}

template <class Control>
Control& AddTo(TForm& form, const TRect& bounds) {
  auto* control = NewIn<Control>(&form);
  control->SetBoundsRect(bounds);
  control->SetParent(&form);
  return *control;
}

void FreeOnResize(TForm& form) {
  form.OnResize = [&form](TObject*) { form.Free(); };
}

void NoControls(TForm&) {}

void Focus(TForm& form) { As<TWinControl>(form.GetControl(0))->SetFocus(); }

// A timer that frees the form at its first tick, once it is switched on.
void FreeOnTimer(TForm& form) {
  auto* timer = NewIn<TTimer>(&form);
  timer->SetName(L"Freeing");
  timer->SetEnabled(false);
  timer->SetInterval(1);
  timer->OnTimer = [&form](TObject*) { form.Free(); };
}

// A menu bar, which the skin draws on the frame, with a drop-down.
void FreeOnTimerWithAMenuBar(TForm& form) {
  FreeOnTimer(form);
  auto* menu = NewIn<TMainMenu>(&form);
  menu->GetItems().AddItem(L"&File")->AddItem(L"&Open");
  form.SetMenu(menu);
}

// The timer ticks in the loop of the menu that the key opens; the menu is closed once the form
// has gone.
void TickInTheMenuOpenedBy(TForm& form, wchar_t key) {
  const Link<TForm> alive(&form);
  const MenuAnswer tick([&alive](HWND) {
    As<TTimer>(alive->FindComponent(L"Freeing"))->SetEnabled(true);
    EXPECT_TRUE(WaitUntil([&] { return !alive; }));
  });
  const LeftOpenMenuAnswer leftOpen;
  PressKey(key, {ssAlt});
}

// A row: the handler that frees the form, set with the controls it needs before the form is
// shown and skinned beside another, and the input that raises it once the form is active.
struct FreeingCase {
  const char* name;
  void (*arm)(TForm& form);
  void (*act)(TForm& form, TWinSkinForm& skin);
};

const FreeingCase kFreeingCases[] = {
    {"OnResizeOnTheMaximizeButton", NoControls,
     [](TForm& form, TWinSkinForm& skin) {
       FreeOnResize(form);
       Click(OnCaptionButton(form, skin, kActionMaximize));
     }},
    {"OnResizeOnTheRestoreButton", NoControls,
     [](TForm& form, TWinSkinForm& skin) {
       Click(OnCaptionButton(form, skin, kActionMaximize));
       ASSERT_TRUE(WaitUntil([&] { return ::IsZoomed(form.GetHandle()) != FALSE; }));
       Pump();
       FreeOnResize(form);
       Click(OnCaptionButton(form, skin, kActionMaximize));
     }},
    {"OnResizeOnTheMinimizeButton", NoControls,
     [](TForm& form, TWinSkinForm& skin) {
       FreeOnResize(form);
       Click(OnCaptionButton(form, skin, kActionMinimize));
     }},
    {"OnResizeOnADoubleClickOnTheCaption", NoControls,
     [](TForm& form, TWinSkinForm&) {
       FreeOnResize(form);
       DoubleClick(OnFrameOf(form, {form.GetWidth() / 2, 14}));
     }},
    {"OnCloseOnTheCloseButton",
     [](TForm& form) { form.OnClose = [&form](TObject*, TCloseAction&) { form.Free(); }; },
     [](TForm& form, TWinSkinForm& skin) { Click(OnCaptionButton(form, skin, kActionClose)); }},
    {"OnShortCutOnAKeyInAnEdit",
     [](TForm& form) {
       AddTo<TEdit>(form, {10, 10, 160, 32});
       form.OnShortCut = [&form](TMessage&, bool&) { form.Free(); };
     },
     [](TForm& form, TWinSkinForm&) {
       Focus(form);
       PressKey('A', {ssCtrl});
     }},
    {"OnClickOfAButtonOnSpace",
     [](TForm& form) {
       AddTo<TButton>(form, {10, 10, 110, 40}).OnClick = [&form](TObject*) { form.Free(); };
     },
     [](TForm& form, TWinSkinForm&) {
       Focus(form);
       PressKey(VK_SPACE);
     }},
    {"OnMouseUpOfAButton",
     [](TForm& form) {
       AddTo<TButton>(form, {10, 10, 110, 40}).OnMouseUp =
           [&form](TObject*, TMouseButton, TShiftState, int, int) { form.Free(); };
     },
     [](TForm& form, TWinSkinForm&) { Click(*form.GetControl(0)); }},
    {"OnExitOfAnEditOnAClickOnAButton",
     [](TForm& form) {
       AddTo<TEdit>(form, {10, 10, 160, 32}).OnExit = [&form](TObject*) { form.Free(); };
       AddTo<TButton>(form, {10, 50, 110, 80});
     },
     [](TForm& form, TWinSkinForm&) {
       Focus(form);
       Click(*form.GetControl(1));
     }},
    {"OnClickOfAButtonOnItsAccelerator",
     [](TForm& form) {
       auto& button = AddTo<TButton>(form, {10, 10, 110, 40});
       button.SetCaption(L"&Go");
       button.OnClick = [&form](TObject*) { form.Free(); };
       AddTo<TButton>(form, {10, 50, 110, 80});
     },
     [](TForm& form, TWinSkinForm&) {
       As<TWinControl>(form.GetControl(1))->SetFocus();
       PressKey('G', {ssAlt});
     }},
    {"OnMouseEnterOfASpeedButton",
     [](TForm& form) {
       AddTo<TSpeedButton>(form, {10, 10, 110, 40}).OnMouseEnter = [&form](TObject*) {
         form.Free();
       };
     },
     [](TForm& form, TWinSkinForm&) { MoveMouse(CenterOf(*form.GetControl(0))); }},
    {"OnMouseLeaveOfASpeedButton",
     [](TForm& form) {
       AddTo<TSpeedButton>(form, {10, 10, 110, 40}).OnMouseLeave = [&form](TObject*) {
         form.Free();
       };
     },
     [](TForm& form, TWinSkinForm&) {
       MoveMouse(CenterOf(*form.GetControl(0)));
       Pump();
       MoveMouse(At(*form.GetControl(0), {200, 100}));
     }},
    {"OnMouseDownOfASpeedButton",
     [](TForm& form) {
       AddTo<TSpeedButton>(form, {10, 10, 110, 40}).OnMouseDown =
           [&form](TObject*, TMouseButton, TShiftState, int, int) { form.Free(); };
     },
     [](TForm& form, TWinSkinForm&) { Click(*form.GetControl(0)); }},
    {"OnClickOfASpeedButton",
     [](TForm& form) {
       AddTo<TSpeedButton>(form, {10, 10, 110, 40}).OnClick = [&form](TObject*) { form.Free(); };
     },
     [](TForm& form, TWinSkinForm&) { Click(*form.GetControl(0)); }},
    {"OnChangeOfAnUpDownOnAClick",
     [](TForm& form) {
       AddTo<TUpDown>(form, {10, 10, 30, 50}).OnChange = [&form](TObject*) { form.Free(); };
     },
     [](TForm& form, TWinSkinForm&) {
       Click(At(*form.GetControl(0), {10, 8}));
     }},
    {"OnTimerWhileTheSystemMenuIsOpenOnAltAndSpace", FreeOnTimer,
     [](TForm& form, TWinSkinForm&) { TickInTheMenuOpenedBy(form, VK_SPACE); }},
    {"OnTimerWhileADropDownOfTheMenuBarIsOpenOnAltAndItsLetter", FreeOnTimerWithAMenuBar,
     [](TForm& form, TWinSkinForm& skin) {
       ASSERT_NE(skin.GetMenuBar(), nullptr);
       TickInTheMenuOpenedBy(form, L'F');
     }},
};

// A form beside the fixture's, which brings its own skin as its resource would: freeing the form
// frees the skin data, and that frees the form's skin.
class FormWithItsSkinTest : public SkinnedFormTest {
 protected:
  // A form beside the fixture's that the fixture's skin data skins.
  TForm& NewForm() {
    Form().SetBounds(420, 60, 360, 260);
    SkinnedForm();
    auto* form = New<TForm>(nullptr).release();
    FAlive = form;
    form->SetBounds(40, 60, 340, 240);
    form->SetCaption(L"Freed by its handler");
    return *form;
  }

  TForm& NewFormWithItsSkin() {
    TForm* form = &NewForm();
    FFormSkinData = NewIn<TSkinData>(form);
    FFormSkinData->SetSkinFormtype(sfOnlyThisForm);
    FFormSkinData->LoadSkinStream(TResourceStream(L"winskin_slate").GetBytes());
    FFormSkinData->Loaded();
    FFormSkinData->SetActive(true);
    return *form;
  }

  void TearDown() override {
    if (FAlive) FAlive->Free();
    SkinnedFormTest::TearDown();
  }

  // The form that is left is still skinned, and its frame is painted from the skin.
  void ExpectTheOtherFormSkinned() {
    ShowAndActivate(Form());
    SkinnedForm();
    const TColor caption = FSkinData->GetSkin().Colors[SkinColor::Caption];
    EXPECT_EQ(Pixels::OfWindow(Form().GetHandle()).At({200, 9}), caption);
  }

  // Each object has pages of its own, so that a use of the freed skins faults where it happens.
  const ObjectPages FPages;
  Link<TForm> FAlive;
  TSkinData* FFormSkinData = nullptr;
};

class FreeingHandlersTest : public FormWithItsSkinTest,
                            public testing::WithParamInterface<FreeingCase> {};

TEST_P(FreeingHandlersTest, TheFormGoesAndTheOtherFormsGoOn) {
  TForm* form = &NewFormWithItsSkin();
  GetParam().arm(*form);
  ShowAndActivate(*form);
  const HWND window = form->GetHandle();
  ASSERT_TRUE(WaitUntil([&] {
    return SkinOf(window) && SkinOf(window)->GetLife() == TWinSkinForm::TLife::Running &&
           ::SendMessageW(window, WM_SKINQUERY, 0, 0) == 1;
  }));
  ASSERT_EQ(&SkinOf(window)->GetSkinData(), FFormSkinData);
  Pump();
  GetParam().act(*form, *SkinOf(window));
  ASSERT_TRUE(WaitUntil([&] { return !FAlive; }));
  Pump();
  ExpectTheOtherFormSkinned();
}

INSTANTIATE_TEST_SUITE_P(Handlers, FreeingHandlersTest, testing::ValuesIn(kFreeingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The program hears that the form is skinned, and frees the form or the skin data that it
// carries, which frees the skin that is being started.
TEST_F(FormWithItsSkinTest, OnAfterSkinFormMayFreeTheFormOrItsSkinData) {
  for (const bool freeForm : {true, false}) {
    SCOPED_TRACE(freeForm ? "the form" : "the skin data");
    TForm& form = NewFormWithItsSkin();
    const Link<TSkinData> skinData = FFormSkinData;
    skinData->OnAfterSkinForm = [&form, &skinData, freeForm](TObject*, HWND, const std::wstring&) {
      if (freeForm) return form.Free();
      skinData->Free();
    };
    // The form is skinned as it is first activated; it goes before it is seen whole.
    form.Show();
    ASSERT_TRUE(WaitUntil([&] { return !skinData; }));
    Pump();
    ExpectTheOtherFormSkinned();
    if (FAlive) FAlive->Free();
  }
}

// The program hears that the form is about to be skinned, and frees it, and with it the skin data
// that it carries, if any: the form goes unskinned, and switching skinning off later, or freeing
// the skin data that is left, touches nothing of the freed form.
TEST_F(FormWithItsSkinTest, OnBeforeSkinFormMayFreeTheForm) {
  for (const bool withItsSkin : {false, true}) {
    SCOPED_TRACE(withItsSkin ? "with its own skin data" : "skinned by another's skin data");
    TForm& form = withItsSkin ? NewFormWithItsSkin() : NewForm();
    TSkinData& skinData = withItsSkin ? *FFormSkinData : *FSkinData;
    skinData.OnBeforeSkinForm = [&form](TObject* sender, HWND, const std::wstring&) {
      if (sender == &form) form.Free();
    };
    const Link<TSkinData> ownSkinData = FFormSkinData;
    form.Show();
    ASSERT_TRUE(WaitUntil([&] { return !FAlive; }));
    EXPECT_FALSE(ownSkinData);
    Pump();
    // The system took the activation from the other form for the one that went, and does not
    // give it back while the other form stays the active window, skinned or not.
    ::SetActiveWindow(nullptr);
    ExpectTheOtherFormSkinned();
    FSkinData->OnBeforeSkinForm = nullptr;
  }
  Switch(false);
  EXPECT_EQ(SkinOf(Form().GetHandle()), nullptr);
  EXPECT_TRUE(winskin::SkinManager()->GetFormSkins().empty());
}

// The program is asked how to skin each control of the form as the form is first skinned, and
// frees the control, the form, or the skin data that the form carries, which frees the skin that
// asks: the controls that are left are skinned or left alone, and the other forms go on.
TEST_F(FormWithItsSkinTest, OnSkinControlMayFreeTheControlTheFormOrItsSkinData) {
  enum class Freed { Control, Form, SkinData };
  const struct {
    const char* name;
    Freed freed;
  } cases[] = {{"the control", Freed::Control},
               {"the form", Freed::Form},
               {"the skin data", Freed::SkinData}};
  for (const auto& [name, freed] : cases) {
    SCOPED_TRACE(name);
    TForm& form = NewFormWithItsSkin();
    AddTo<TButton>(form, {10, 10, 110, 40});
    AddTo<TEdit>(form, {10, 50, 160, 72});
    const Link<TSkinData> skinData = FFormSkinData;
    skinData->OnSkinControl = [&form, &skinData, freed](TComponent*, TSkinData*, TControl*,
                                                        TControl* control, const std::wstring&,
                                                        TComponent*&) {
      if (freed == Freed::Control) return control->Free();
      if (freed == Freed::Form) return form.Free();
      skinData->Free();
    };
    form.Show();
    if (freed == Freed::Control) {
      ASSERT_TRUE(
          WaitUntil([&] { return SkinOf(form.GetHandle()) && form.GetControlCount() == 0; }));
    } else {
      ASSERT_TRUE(WaitUntil([&] { return !skinData; }));
    }
    Pump();
    ExpectTheOtherFormSkinned();
    if (FAlive) FAlive->Free();
  }
}

// The item of the menu bar whose drop-down opens hears of it in the drop-down's own loop, and its
// OnClick frees the form, with the skin data that the form may carry and the form's skin: the
// drop-down's tracking touches neither the skin nor the items afterwards.
TEST_F(FormWithItsSkinTest, AMenuBarItemsOnClickMayFreeTheFormAsItsDropDownOpens) {
  const struct {
    const char* name;
    void (*open)(TForm& form, TWinSkinForm& skin);
  } inputs[] = {
      {"Alt and its letter", [](TForm&, TWinSkinForm&) { PressKey(L'F', {ssAlt}); }},
      {"a click on its button",
       [](TForm& form, TWinSkinForm& skin) {
         Click(OnFrameOf(form, skin.GetMenuBar()->GetButtons().front()->Rect.Center()));
       }},
  };
  for (const auto& [input, open] : inputs) {
    for (const bool withItsSkin : {true, false}) {
      SCOPED_TRACE(std::string(input) +
                   (withItsSkin ? ", with its own skin data" : ", skinned by another's skin data"));
      TForm& form = withItsSkin ? NewFormWithItsSkin() : NewForm();
      auto* menu = NewIn<TMainMenu>(&form);
      TMenuItem* file = menu->GetItems().AddItem(L"&File");
      file->AddItem(L"&Open");
      file->OnClick = [&form](TObject*) { form.Free(); };
      form.SetMenu(menu);
      ShowAndActivate(form);
      const HWND window = form.GetHandle();
      ASSERT_TRUE(WaitUntil([&] {
        return SkinOf(window) && SkinOf(window)->GetLife() == TWinSkinForm::TLife::Running;
      }));
      Pump();
      ASSERT_NE(SkinOf(window)->GetMenuBar(), nullptr);
      {
        const LeftOpenMenuAnswer leftOpen;
        open(form, *SkinOf(window));
        ASSERT_TRUE(WaitUntil([&] { return !FAlive; }));
        // The keys go to whatever menu is still open.
        PressKey(VK_LEFT);
        PressKey(VK_DOWN);
        Pump();
      }
      Pump();
      ExpectTheOtherFormSkinned();
    }
  }
}

// Alt and a letter that neither the form nor its menu bar knows go on to the main form, where a
// button with that accelerator frees the form that passed them on.
TEST_F(FormWithItsSkinTest, TheMainFormsAcceleratorMayFreeTheFormThatHandedItOn) {
  TForm& form = NewFormWithItsSkin();
  AddTo<TEdit>(form, {10, 10, 160, 32});
  auto& go = AddTo<TButton>(Form(), {10, 10, 110, 40});
  go.SetCaption(L"&Go");
  go.OnClick = [&form](TObject*) { form.Free(); };
  Application().SetMainForm(&Form());
  ShowAndActivate(form);
  const HWND window = form.GetHandle();
  ASSERT_TRUE(WaitUntil(
      [&] { return SkinOf(window) && SkinOf(window)->GetLife() == TWinSkinForm::TLife::Running; }));
  Pump();
  Focus(form);
  PressKey('G', {ssAlt});
  const bool freed = WaitUntil([&] { return !FAlive; });
  Application().SetMainForm(nullptr);
  ASSERT_TRUE(freed);
  Pump();
  ExpectTheOtherFormSkinned();
}

// A new skin recolours the forms that its skin data skins, and nudges the height of each, which
// raises the form's OnResize. The handler frees the form, and with it the skin data that the form
// may carry and the skin that is being recoloured: the recolouring stops there, and the form that
// is left takes the new skin.
TEST_F(FormWithItsSkinTest, OnResizeMayFreeTheFormThatANewSkinRecolours) {
  wchar_t folder[MAX_PATH] = {};
  ::GetTempPathW(MAX_PATH, folder);
  const std::wstring path = std::wstring(folder) + L"recoloured.skn";
  {
    TFileStream file(path, fmCreate);
    file.WriteBytes(TResourceStream(L"winskin_slate").GetBytes());
  }
  for (const bool withItsSkin : {true, false}) {
    SCOPED_TRACE(withItsSkin ? "with its own skin data" : "skinned by another's skin data");
    TForm& form = withItsSkin ? NewFormWithItsSkin() : NewForm();
    TSkinData& skinData = withItsSkin ? *FFormSkinData : *FSkinData;
    ShowAndActivate(form);
    const HWND window = form.GetHandle();
    ASSERT_TRUE(WaitUntil([&] {
      return SkinOf(window) && SkinOf(window)->GetLife() == TWinSkinForm::TLife::Running;
    }));
    Pump();
    FreeOnResize(form);
    skinData.SetSkinFile(path);
    ASSERT_TRUE(WaitUntil([&] { return !FAlive; }));
    Pump();
    ExpectTheOtherFormSkinned();
  }
  ::DeleteFileW(path.c_str());
}

// Switching skinning off gives each form that the skin data skins its own frame back, which
// resizes the form and raises its OnResize. The handler frees the form that is being unskinned, or
// another form that is still skinned, and with it the skin data that the form may carry and the
// form's skin: the manager goes on only with the form skins that are left, and the form that is
// left takes the skin again.
TEST_F(FormWithItsSkinTest, OnResizeMayFreeAFormAsTheManagerUnskins) {
  const struct {
    const char* name;
    bool withItsSkin;
    bool allSwitchedOff;
    bool freedByTheOther;
    int resize;  // The form's resize that frees it: by the menu bar first, by the frame next.
  } cases[] = {
      {"its own skin data switched off, the form frees itself", true, false, false, 1},
      {"all switched off, the form frees itself and its own skin data", true, true, false, 1},
      {"all switched off, the form frees itself", false, true, false, 1},
      {"all switched off, the other form frees it and its own skin data", true, true, true, 1},
      {"all switched off, the other form frees it", false, true, true, 1},
      {"all switched off, the form frees itself as its frame goes", false, true, false, 2},
      // Switching a form's own skin data off stops the skinning of new windows until skin data is
      // switched on again.
      {"its own skin data switched off, the form frees itself as its frame goes", true, false,
       false, 2},
  };
  // A menu bar, which the skin draws on the frame, gives the client area a new height as it goes
  // back to the system.
  const auto withAMenuBar = [](TForm& form) {
    auto* menu = NewIn<TMainMenu>(&form);
    menu->GetItems().AddItem(L"&File");
    form.SetMenu(menu);
  };
  withAMenuBar(Form());
  for (const auto& [name, withItsSkin, allSwitchedOff, freedByTheOther, resize] : cases) {
    SCOPED_TRACE(name);
    TForm& form = withItsSkin ? NewFormWithItsSkin() : NewForm();
    withAMenuBar(form);
    ShowAndActivate(form);
    const HWND window = form.GetHandle();
    ASSERT_TRUE(WaitUntil([&] {
      return SkinOf(window) && SkinOf(window)->GetLife() == TWinSkinForm::TLife::Running;
    }));
    Pump();
    // A form is resized twice as it goes back to the system: by its menu bar and by its frame.
    (freedByTheOther ? Form() : form).OnResize = [this, resize, count = 0](TObject*) mutable {
      if (++count == resize && FAlive) FAlive->Free();
    };
    if (allSwitchedOff) {
      Switch(false);
    } else {
      FFormSkinData->SetActive(false);
    }
    ASSERT_TRUE(WaitUntil([&] { return !FAlive; }));
    Form().OnResize = nullptr;
    Pump();
    if (allSwitchedOff) {
      EXPECT_TRUE(winskin::SkinManager()->GetFormSkins().empty());
      Switch(true);
    }
    ExpectTheOtherFormSkinned();
  }
}

// The manager repaints each form that it has unskinned at once, which raises the form's OnPaint.
// The handler frees the form, and with it the skin data that the form may carry and the form's
// skin.
TEST_F(FormWithItsSkinTest, OnPaintMayFreeTheFormThatTheManagerHasUnskinned) {
  // Switching a form's own skin data off stops the skinning of new windows: that comes last.
  for (const bool withItsSkin : {false, true}) {
    SCOPED_TRACE(withItsSkin ? "with its own skin data" : "skinned by another's skin data");
    TForm& form = withItsSkin ? NewFormWithItsSkin() : NewForm();
    ShowAndActivate(form);
    const HWND window = form.GetHandle();
    ASSERT_TRUE(WaitUntil([&] {
      return SkinOf(window) && SkinOf(window)->GetLife() == TWinSkinForm::TLife::Running;
    }));
    Pump();
    form.OnPaint = [&form](TObject*) { form.Free(); };
    if (withItsSkin) {
      FFormSkinData->SetActive(false);
    } else {
      Switch(false);
    }
    ASSERT_TRUE(WaitUntil([&] { return !FAlive; }));
    Pump();
    if (!withItsSkin) Switch(true);
    ExpectTheOtherFormSkinned();
  }
}

// The program, or the other skinning engine, puts a hook of its own over the skin's in the form's
// window procedure. The skin cannot take its hook out from under the other when the skin goes,
// whether its skin data is freed or switched off, or freed by a handler of a message that passes
// through both hooks: its hook falls silent, and the form goes on.
TEST_F(FormWithItsSkinTest, TheSkinGoesFromUnderAnotherHookOfTheForm) {
  enum class Going { Freed, SwitchedOff, FreedByTheFormsOnResize };
  const struct {
    const char* name;
    Going going;
  } cases[] = {{"the skin data is freed", Going::Freed},
               {"the skin data is switched off", Going::SwitchedOff},
               {"the form's OnResize frees the skin data", Going::FreedByTheFormsOnResize}};
  for (const auto& [name, going] : cases) {
    SCOPED_TRACE(name);
    TForm& form = NewFormWithItsSkin();
    ShowAndActivate(form);
    const HWND window = form.GetHandle();
    ASSERT_TRUE(WaitUntil([&] {
      return SkinOf(window) && SkinOf(window)->GetLife() == TWinSkinForm::TLife::Running;
    }));
    int captionsHeard = 0;
    CountCaptionsHeard(form, captionsHeard);
    switch (going) {
      case Going::Freed:
        FFormSkinData->Free();
        break;
      case Going::SwitchedOff:
        FFormSkinData->SetActive(false);
        break;
      case Going::FreedByTheFormsOnResize:
        // The caption is set while the resizing is still on its way through the hooks.
        form.OnResize = [this, &form](TObject*) {
          form.OnResize = nullptr;
          FFormSkinData->Free();
          form.SetCaption(L"Unskinned");
        };
        form.SetWidth(form.GetWidth() + 20);
        break;
    }
    ASSERT_TRUE(WaitUntil([&] { return !SkinOf(window); }));
    if (going != Going::FreedByTheFormsOnResize) form.SetCaption(L"Unskinned");
    EXPECT_EQ(captionsHeard, 1);
    EXPECT_EQ(GetWindowTextWide(window), L"Unskinned");
    Pump();
    FAlive->Free();
  }
}

}  // namespace
}  // namespace trovana::winskin
