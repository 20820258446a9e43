#include "tests/platform/controls/probe.h"
#include "tests/support/object_pages.h"
#include "trovana/platform/controls/actions/action_list.h"
#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/menus/main_menu.h"
#include "trovana/platform/controls/screen.h"
#include "trovana/platform/controls/windows/timer.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/startup.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/platform/core/text/text.h"

namespace trovana::test {

using testing::ElementsAre;
using testing::HasSubstr;

class TOrderForm : public TForm {
  TROVANA_CLASS(TOrderForm, TForm)

 public:
  static void Publish(PropertyTable<Self>& table) {
    table.AddMethod("HeaderClick", &Self::HeaderClick);
    table.AddMethod("CustomerKeyPress", &Self::CustomerKeyPress);
  }

  TProbe& Probe(std::wstring_view name) { return *As<TProbe>(FindComponent(name)); }

  int Clicks = 0;

 private:
  void HeaderClick(TObject*) { ++Clicks; }
  void CustomerKeyPress(TObject* sender, wchar_t& key) {
    As<TProbe>(sender)->SetText(As<TProbe>(sender)->GetText() + key);
  }
};

TROVANA_DEFINE_CLASS(TOrderForm)

namespace {

using FormTest = ProbeTest;

constexpr UINT kKeyMilliseconds = 100;

TMenuItem& AddMenuItem(TMenu& menu, std::wstring_view caption) {
  auto* item = NewIn<TMenuItem>(&menu);
  item->SetCaption(caption);
  menu.GetItems().Add(item);
  return *item;
}

TEST_F(FormTest, IsLoadedUsedAndWrittenBack) {
  Startup startup;
  startup.RegisterClasses<TProbe>();
  const auto form = New<TOrderForm>(nullptr);
  const std::wstring loaded = ComponentToText(*form);
  EXPECT_THAT(loaded, HasSubstr(L"OnClick = HeaderClick"));
  EXPECT_THAT(loaded, HasSubstr(L"object Clock: TTimer"));
  TProbe& customer = form->Probe(L"Customer");
  EXPECT_EQ(customer.GetTabOrder(), 0);

  ShowAndActivate(*form);
  EXPECT_EQ(form->GetClientRect(), TRect(0, 0, 300, 200));
  EXPECT_EQ(ReplaceAll(ComponentToText(*form), L"  Visible = True\n", L""), loaded);

  Type(L"Ann");
  EXPECT_EQ(customer.GetText(), L"Ann");
  Click(form->Probe(L"Header"));
  EXPECT_EQ(form->Clicks, 1);
  form->SetClientWidth(400);
  EXPECT_EQ(customer.GetBoundsRect(), TRect(10, 40, 390, 64));
  EXPECT_EQ(Pixels::Of(*form).At({395, 5}), clNavy);

  const std::wstring changed = ComponentToText(*form);
  const auto copy = New<TOrderForm>(nullptr);
  copy->DestroyComponents();
  LoadComponentFromText(changed, *copy);
  EXPECT_EQ(ComponentToText(*copy), changed);
}

TEST_F(FormTest, AnExceptionInAHandlerIsReportedAndTheProgramGoesOn) {
  ErrorLog errors;
  auto& probe = Add<TProbe>();
  probe.OnClick = [](TObject*) { throw Exception(L"click"); };
  probe.OnKeyDown = [](TObject*, WORD&, TShiftState) { throw EAbort(); };
  Click(probe);
  PressKey(VK_F2);
  Form().OnPaint = [](TObject*) { throw Exception(L"paint"); };
  Form().Invalidate();
  Pump();
  Form().OnPaint = nullptr;
  Click(probe);
  EXPECT_THAT(errors.Messages, ElementsAre(L"click", L"paint", L"click"));
  EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(FormTest, WithoutAHandlerTheErrorIsShown) {
  auto& probe = Add<TProbe>();
  probe.OnClick = [](TObject*) { throw Exception(L"Out of paper"); };
  MessageBoxAnswer box;
  Click(probe);
  EXPECT_EQ(box.GetText(), L"Out of paper");
}

TEST_F(FormTest, AHandlerMayFreeItsSenderOrTheForm) {
  using Hook = void (*)(TProbe&, const std::function<void()>&);
  const Hook hooks[] = {
      [](TProbe& probe, const auto& free) { probe.OnEnter = [&](auto&&...) { free(); }; },
      [](TProbe& probe, const auto& free) { probe.OnMouseEnter = [&](auto&&...) { free(); }; },
      [](TProbe& probe, const auto& free) { probe.OnMouseDown = [&](auto&&...) { free(); }; },
      [](TProbe& probe, const auto& free) { probe.OnClick = [&](auto&&...) { free(); }; },
      [](TProbe& probe, const auto& free) { probe.OnKeyDown = [&](auto&&...) { free(); }; },
      [](TProbe& probe, const auto& free) { probe.OnKeyPress = [&](auto&&...) { free(); }; },
      [](TProbe& probe, const auto& free) { probe.OnResize = [&](auto&&...) { free(); }; },
      [](TProbe& probe, const auto& free) { probe.OnExit = [&](auto&&...) { free(); }; },
  };
  for (const bool wholeForm : {false, true}) {
    for (const Hook& hook : hooks) {
      SCOPED_TRACE(&hook - hooks);
      const Link other(&Add<TProbe>({300, 300, 350, 350}));
      const Link probe(&Add<TProbe>());
      probe->SetAlign(alTop);
      const std::function<void()> free = [&] { wholeForm ? FreeForm() : probe->Free(); };
      hook(*probe, free);
      Click(*probe);
      Type(L"a");
      if (probe) Form().SetWidth(500);
      if (other) other->SetFocus();
      EXPECT_FALSE(probe);
      FreeForm();
      ResetInput();
    }
  }
}

// A control's paint handler draws and then frees the form, whose windows go while the control's
// canvas still paints on the context that the system lent: neither the font the handler drew with
// nor the clip regions of the states saved in that context may stay in it, where the system keeps
// it for other windows; the font goes with the control. A window over the control, which goes
// after it, finds its canvas still there.
TEST_F(FormTest, APaintHandlerMayFreeTheFormAfterDrawing) {
  constexpr int kUnusualFontHeight = -37;
  for (const bool windowless : {false, true}) {
    SCOPED_TRACE(windowless ? "windowless" : "windowed");
    const ObjectPages objectPages;
    auto& probe = Add<TProbe>();
    Add<TProbe>({100, 0, 150, 50});
    HFONT font = nullptr;
    const TNotifyEvent drawAndFree = [&](TObject* sender) {
      TCanvas& canvas = windowless ? As<TSwatch>(sender)->GetCanvas() : probe.GetCanvas();
      canvas.GetFont().SetHeight(kUnusualFontHeight);
      canvas.TextOut(0, 0, L"Total");
      font = static_cast<HFONT>(::GetCurrentObject(canvas.GetHandle(), OBJ_FONT));
      FreeForm();
    };
    if (windowless) {
      AddTo<TSwatch>(probe, L"Swatch", {0, 0, 50, 50}).OnPaint = drawAndFree;
    } else {
      probe.OnPaint = drawAndFree;
    }
    probe.Invalidate();
    probe.Update();
    Pump();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(::GetObjectType(font), 0u);
  }
}

TEST_F(FormTest, CloseAsksAndThenHidesOrFrees) {
  const Link form(NewIn<TForm>(&Form()));
  bool allowed = false;
  TCloseAction action = caHide;
  form->OnCloseQuery = [&](TObject*, bool& canClose) { canClose = allowed; };
  form->OnClose = [&](TObject*, TCloseAction& chosen) { chosen = action; };
  ShowAndActivate(*form);
  PressKey(VK_F4, {ssAlt});
  EXPECT_TRUE(form->GetVisible());
  allowed = true;
  PressKey(VK_F4, {ssAlt});
  EXPECT_FALSE(::IsWindowVisible(form->GetHandle()));
  action = caFree;
  form->Close();
  EXPECT_TRUE(form);
  Pump();
  EXPECT_FALSE(form);
}

TEST_F(FormTest, AModalFormBlocksTheOthersUntilItMayClose) {
  auto& probe = Add<TProbe>();
  probe.SetFocus();
  const auto dialog = New<TForm>(nullptr);
  dialog->SetPosition(poScreenCenter);
  int queries = 0;
  dialog->OnCloseQuery = [&](TObject*, bool& canClose) {
    canClose = ++queries > 1;
    if (!canClose) ::PostMessageW(dialog->GetHandle(), WM_CLOSE, 0, 0);
  };
  ModalFormAnswer answer([&](TCustomForm& shown) {
    EXPECT_FALSE(::IsWindowEnabled(Form().GetHandle()));
    EXPECT_EQ(::GetWindow(shown.GetHandle(), GW_OWNER), Form().GetHandle());
    EXPECT_EQ(shown.GetBoundsRect().Center(), Screen().GetWorkAreaRect().Center());
    EXPECT_THROW(shown.ShowModal(), EInvalidOperation);
    shown.SetModalResult(mrOk);
  });
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
  EXPECT_EQ(queries, 2);
  EXPECT_FALSE(dialog->GetVisible());
  EXPECT_TRUE(::IsWindowEnabled(Form().GetHandle()));
  EXPECT_TRUE(WaitUntil([&] { return probe.Focused(); }));
}

TEST_F(FormTest, AModalFormMayBeFreedWhileItShows) {
  auto* dialog = NewIn<TForm>(&Form());
  ModalFormAnswer answer([](TCustomForm& shown) { shown.Free(); });
  EXPECT_EQ(dialog->ShowModal(), mrCancel);
  EXPECT_TRUE(::IsWindowEnabled(Form().GetHandle()));
  EXPECT_EQ(Application().GetModalLevel(), 0);
}

TEST_F(FormTest, RunEndsWhenTheMainFormCloses) {
  auto* main = Application().CreateForm<TForm>();
  const Owned<TForm> cleanUp(main);
  main->OnShow = [&](TObject*) { ::PostMessageW(main->GetHandle(), WM_CLOSE, 0, 0); };
  Application().Run();
  EXPECT_TRUE(main->GetVisible());
}

TEST_F(FormTest, ANewWindowKeepsTextFocusMenuAndClientSize) {
  auto& probe = Add<TProbe>();
  probe.SetText(L"kept");
  probe.SetFocus();
  auto* menu = NewIn<TMainMenu>(&Form());
  AddMenuItem(*menu, L"&File");
  Form().SetMenu(menu);
  const TRect client = Form().GetClientRect();
  HWND old = probe.GetHandle();
  Form().SetBorderStyle(bsSingle);
  Pump();
  EXPECT_NE(probe.GetHandle(), old);
  EXPECT_EQ(probe.GetText(), L"kept");
  EXPECT_TRUE(probe.Focused());
  EXPECT_EQ(Form().GetClientRect(), client);
  EXPECT_EQ(::GetMenuItemCount(::GetMenu(Form().GetHandle())), 1);
  wchar_t name[32];
  ::GetClassNameW(probe.GetHandle(), name, 32);
  EXPECT_STREQ(name, L"TProbe");
}

TEST_F(FormTest, AnActionDrivesItsControlAndAnswersItsShortCut) {
  auto& probe = Add<TProbe>();
  auto* action = NewIn<TAction>(&Form());
  action->SetName(L"Save");
  action->SetActionList(NewIn<TActionList>(&Form()));
  action->SetShortCut(ShortCut('S', {ssCtrl}));
  action->OnExecute = Logs(L"Execute");
  probe.SetAction(action);
  action->SetCaption(L"Save all");
  EXPECT_EQ(probe.GetCaption(), L"Save all");
  Click(probe);
  PressKey('S', {ssCtrl});
  EXPECT_EQ(TakeLog(), L"Save.Execute Save.Execute");
  action->OnUpdate = [&](TObject*) { action->SetEnabled(false); };
  Pump();
  EXPECT_FALSE(probe.GetEnabled());
  action->Free();
  EXPECT_EQ(probe.GetAction(), nullptr);
}

TEST_F(FormTest, MDIChildrenLiveInTheFrameAndLendItTheirMenus) {
  Form().SetFormStyle(fsMDIForm);
  Add<TProbe>().SetAlign(alTop);
  Form().SetMenu(NewIn<TMainMenu>(&Form()));
  AddMenuItem(*Form().GetMenu(), L"File");
  const auto open = [&](std::wstring_view caption) {
    auto* child = NewIn<TForm>(&Form());
    child->SetFormStyle(fsMDIChild);
    child->SetCaption(caption);
    child->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
    AddTo(*child, caption, {0, 0, 50, 50});
    return child;
  };
  const auto barItems = [&] { return ::GetMenuItemCount(::GetMenu(Form().GetHandle())); };
  const Link first(open(L"First"));
  const Link second(open(L"Second"));
  second->SetMenu(NewIn<TMainMenu>(second));
  AddMenuItem(*second->GetMenu(), L"Chart").SetGroupIndex(1);
  first->Show();
  second->Show();
  Pump();
  Pixels::OfWindow(Form().GetHandle()).Save(L"mdi");
  EXPECT_THAT(Form().GetMDIChildren(), ElementsAre(second.get(), first.get()));
  EXPECT_EQ(FindControl(::GetFocus()), second->GetControl(0));
  EXPECT_EQ(barItems(), 2);
  TRect client;
  ::GetWindowRect(Form().GetClientHandle(), client.Native());
  EXPECT_EQ(client.Top, At(Form(), {0, 100}).Y);

  PressKey(VK_F6, {ssCtrl});
  EXPECT_EQ(Form().GetActiveMDIChild(), first);
  EXPECT_EQ(FindControl(::GetFocus()), first->GetControl(0));
  EXPECT_EQ(barItems(), 1);

  first->SetWindowState(wsMaximized);
  PressKey(VK_F4, {ssCtrl});
  EXPECT_FALSE(first);
  EXPECT_EQ(Form().GetActiveMDIChild(), second);
  Pixels::OfWindow(Form().GetHandle()).Save(L"mdi_maximized");
  second->Close();
  Pump();
  EXPECT_EQ(Form().GetMDIChildCount(), 0);
  EXPECT_EQ(barItems(), 1);
  open(L"LeftOpen")->Show();
}

// What a handler frees while a loop of the system's works on a form or on an MDI child of it.
struct FreedInSystemLoop {
  const char* name;
  bool mdiChild;
  bool freesFrame;
};
constexpr FreedInSystemLoop kFreedInSystemLoopCases[] = {
    {"a form freeing itself", false, false},
    {"an MDI child freeing itself", true, false},
    {"an MDI child freeing its frame", true, true},
};

// Once the loop has ended, what the handler freed is gone with the window that the loop worked on,
// and the form is left only where the handler freed an MDI child alone.
void ExpectGoneOnceTheLoopEnded(const FreedInSystemLoop& freeing, const Link<TForm>& form,
                                const Link<TForm>& freed, HWND window) {
  EXPECT_FALSE(freed);
  EXPECT_EQ(!form, !freeing.mdiChild || freeing.freesFrame);
  EXPECT_FALSE(::IsWindow(window));
}

// Shows the form, or an MDI child of it made for the loop, and answers the one the loop works on.
TForm& ShowForSystemLoop(TForm& form, bool mdiChild) {
  form.SetBounds(100, 100, 400, 300);
  TForm* shown = &form;
  if (mdiChild) {
    form.SetFormStyle(fsMDIForm);
    shown = NewIn<TForm>(&form);
    shown->SetFormStyle(fsMDIChild);
    shown->SetBounds(10, 10, 200, 150);
    shown->Show();
  }
  ShowAndActivate(form);
  return *shown;
}

// The system sizes a window with the keys in a loop of its own, which ends only on Enter or Escape
// to the window; a handler of the sizes that it sets on the way may free the form, or the frame of
// an MDI child, meanwhile.
TEST_F(FormTest, AFormFreedWhileTheSystemSizesItGoesWhenTheLoopEnds) {
  for (const FreedInSystemLoop& freeing : kFreedInSystemLoopCases) {
    SCOPED_TRACE(freeing.name);
    TForm* sized = &ShowForSystemLoop(Form(), freeing.mdiChild);
    const Link<TForm> form = &Form();
    const Link<TForm> freed = freeing.freesFrame ? &Form() : sized;
    int resized = 0;
    sized->OnResize = [&](TObject*) {
      if (resized++ > 0) return;
      freed == form ? FreeForm() : freed->Free();
    };
    const HWND window = sized->GetHandle();
    // The keys are pressed as the loop takes its messages; once they are all gone, it is stuck,
    // and Escape to the thread ends it.
    static constexpr WORD kKeys[] = {VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_RETURN};
    static std::size_t pressed = 0;
    static bool stuck = false;
    pressed = 0;
    stuck = false;
    const UINT_PTR timer =
        ::SetTimer(nullptr, 0, kKeyMilliseconds, [](HWND, UINT, UINT_PTR, DWORD) {
          if (pressed < std::size(kKeys)) return PressKey(kKeys[pressed++]);
          stuck = true;
          ::PostThreadMessageW(::GetCurrentThreadId(), WM_KEYDOWN, VK_ESCAPE, 0);
        });
    ::SendMessageW(window, WM_SYSCOMMAND, SC_SIZE, 0);
    ::KillTimer(nullptr, timer);
    Pump();
    EXPECT_EQ(pressed, std::size(kKeys));
    EXPECT_FALSE(stuck);
    EXPECT_GE(resized, 1);
    ExpectGoneOnceTheLoopEnded(freeing, form, freed, window);
    FreeForm();
  }
}

// The system moves a window dragged by its caption in a loop of its own, which ends when the button
// is let go over a window of the program; a timer's handler that runs meanwhile may free the form,
// or the frame of an MDI child.
TEST_F(FormTest, AFormFreedWhileTheSystemMovesItGoesWhenTheLoopEnds) {
  constexpr int kTimerMilliseconds = 150;
  for (const FreedInSystemLoop& freeing : kFreedInSystemLoopCases) {
    SCOPED_TRACE(freeing.name);
    TForm* moved = &ShowForSystemLoop(Form(), freeing.mdiChild);
    const Link<TForm> form = &Form();
    const Link<TForm> freed = freeing.freesFrame ? &Form() : moved;
    auto* timer = NewIn<TTimer>(moved);
    timer->SetInterval(kTimerMilliseconds);
    timer->OnTimer = [&](TObject*) { freed == form ? FreeForm() : freed->Free(); };
    const HWND window = moved->GetHandle();
    RECT frame;
    ::GetWindowRect(window, &frame);
    static TPoint caption;
    caption = {(frame.left + frame.right) / 2,
               frame.top + ::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CYCAPTION) / 2};
    ASSERT_EQ(::SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(caption.X, caption.Y)), HTCAPTION);
    // The mouse moves and lets go as the loop takes its messages; once that is done, it is stuck,
    // and a button's release to the thread ends it.
    static constexpr int kSteps = 6;
    static int step = 0;
    static bool stuck = false;
    step = 0;
    stuck = false;
    const UINT_PTR steps =
        ::SetTimer(nullptr, 0, kKeyMilliseconds, [](HWND, UINT, UINT_PTR, DWORD) {
          if (step < kSteps) return MoveMouse({caption.X + 10 * ++step, caption.Y});
          if (step++ == kSteps) return ReleaseMouse();
          stuck = true;
          ::PostThreadMessageW(::GetCurrentThreadId(), WM_LBUTTONUP, 0, 0);
        });
    HoldMouse(caption);
    Pump();
    ::KillTimer(nullptr, steps);
    ReleaseMouse();
    Pump();
    EXPECT_GT(step, kSteps);
    EXPECT_FALSE(stuck);
    ExpectGoneOnceTheLoopEnded(freeing, form, freed, window);
    FreeForm();
  }
}

// The system menu's Move starts the system's loop that moves the window by the keys before the key
// that chose it is let go, and the loop hands that key's release to the focused control; a handler
// of it may free the form.
TEST_F(FormTest, AFormFreedByTheKeyThatChoseMoveOnItsSystemMenuGoesWhenTheLoopEnds) {
  constexpr int kPatienceTicks = 20;
  Form().SetBounds(100, 100, 400, 300);
  auto& focused = AddTo(Form(), L"Focused", {10, 10, 110, 60});
  ShowAndActivate(Form());
  focused.SetFocus();
  const Link<TForm> form = &Form();
  const HWND window = Form().GetHandle();
  int releases = 0;
  focused.OnKeyUp = [&](TObject*, WORD& key, TShiftState) {
    if (key == 'M' && releases++ == 0) FreeForm();
  };
  // The keys are pressed as the loop takes its messages; once they are all gone, it is stuck, and
  // Escape to the thread ends it.
  static constexpr WORD kKeys[] = {VK_RIGHT, VK_RETURN};
  static std::size_t pressed = 0;
  static int idle = 0;
  static bool stuck = false;
  static UINT_PTR timer = 0;
  pressed = 0;
  idle = 0;
  stuck = false;
  const MenuAnswer choose([](HWND) {
    Type(L"m");
    timer = ::SetTimer(nullptr, 0, kKeyMilliseconds, [](HWND, UINT, UINT_PTR, DWORD) {
      if (pressed < std::size(kKeys)) return PressKey(kKeys[pressed++]);
      if (++idle != kPatienceTicks) return;
      stuck = true;
      ::PostThreadMessageW(::GetCurrentThreadId(), WM_KEYDOWN, VK_ESCAPE, 0);
    });
  });
  PressKey(VK_SPACE, ssAlt);
  EXPECT_TRUE(WaitUntil([&] { return !::IsWindow(window); }));
  ::KillTimer(nullptr, timer);
  Pump();
  EXPECT_EQ(pressed, std::size(kKeys));
  EXPECT_FALSE(stuck);
  EXPECT_EQ(releases, 1);
  EXPECT_FALSE(form);
}

}  // namespace
}  // namespace trovana::test
