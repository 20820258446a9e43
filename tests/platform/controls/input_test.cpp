#include <functional>
#include <string_view>

#include "tests/platform/controls/probe.h"
#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/hints/hint_window.h"
#include "trovana/platform/controls/menus/popup_menu.h"
#include "trovana/platform/controls/screen.h"
#include "trovana/platform/controls/windows/timer.h"
#include "trovana/platform/controls/windows/window_proc.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/core/text/text.h"

namespace trovana::test {
namespace {

// A group that holds A and B, and C beside it; A has the focus.
class InputTest : public ProbeTest {
 protected:
  void SetUp() override {
    group.SetTabStop(false);
    a.SetFocus();
    for (TProbe* probe : {&group, &a, &b, &c}) {
      probe->OnEnter = Logs(L"Enter");
      probe->OnExit = Logs(L"Exit");
    }
  }

  void TearDown() override { FreeForm(); }

  TProbe& group = AddTo(Form(), L"Group", {0, 0, 200, 200});
  TProbe& a = AddTo(group, L"A", {0, 0, 50, 50});
  TProbe& b = AddTo(group, L"B", {60, 0, 110, 50});
  TProbe& c = AddTo(Form(), L"C", {300, 0, 400, 100});
};

TEST_F(InputTest, TabEntersAndLeavesContainersAndSkipsWhatCannotFocus) {
  Type(L"\t\t");
  EXPECT_EQ(TakeLog(), L"A.Exit B.Enter B.Exit Group.Exit C.Enter");
  b.SetEnabled(false);
  PressKey(VK_TAB, {ssShift});
  EXPECT_EQ(TakeLog(), L"C.Exit Group.Enter A.Enter");
  EXPECT_THROW(b.SetFocus(), EInvalidOperation);
  group.Hide();
  EXPECT_EQ(Form().GetActiveControl(), nullptr);
  Type(L"\t");
  EXPECT_TRUE(c.Focused());
}

TEST_F(InputTest, ArrowsStayAmongSiblingsUnlessTheControlWantsThem) {
  PressKey(VK_DOWN);
  PressKey(VK_DOWN);
  EXPECT_EQ(TakeLog(), L"A.Exit B.Enter B.Exit A.Enter");
  a.DialogCode = DLGC_WANTARROWS | DLGC_WANTTAB;
  a.OnKeyDown = Logs(L"Key");
  PressKey(VK_DOWN);
  PressKey(VK_TAB);
  EXPECT_EQ(TakeLog(), L"A.Key A.Key");
}

TEST_F(InputTest, AnExceptionOnExitKeepsTheFocus) {
  ErrorLog errors;
  for (TProbe* refusing : {&a, &group}) {
    const ScopedValue refuse(refusing->OnExit, [](TObject*) { throw Exception(L"invalid"); });
    Click(c);
    EXPECT_TRUE(a.Focused());
    EXPECT_EQ(Form().GetActiveControl(), &a);
    EXPECT_THAT(TakeLog(), testing::Not(testing::HasSubstr(L"C.")));
  }
  EXPECT_EQ(errors.Messages.size(), 2u);
  Click(c);
  EXPECT_EQ(TakeLog(), L"A.Exit Group.Exit C.Enter");
}

TEST_F(InputTest, TheFocusComesBackAfterTheErrorBoxOfAnExit) {
  a.OnExit = [](TObject*) { throw Exception(L"invalid"); };
  MessageBoxAnswer box;
  Type(L"\t");
  EXPECT_TRUE(WaitUntil([&] { return a.Focused(); }));
  EXPECT_EQ(TakeLog(), L"");
  a.OnExit = nullptr;
}

TEST_F(InputTest, AnExitHandlerMaySendTheFocusElsewhere) {
  a.OnExit = [&](TObject*) { c.SetFocus(); };
  Type(L"\t");
  EXPECT_EQ(TakeLog(), L"Group.Exit C.Enter");
  EXPECT_TRUE(c.Focused());
}

TEST_F(InputTest, TheFormPreviewsKeysAndBroadcastsAccelerators) {
  std::wstring typed;
  a.OnKeyPress = [&](TObject*, wchar_t& key) { typed += key; };
  Form().OnKeyPress = [](TObject*, wchar_t& key) { key = key == L'x' ? 0 : L'*'; };
  Type(L"a");
  Form().SetKeyPreview(true);
  Type(L"xb");
  EXPECT_EQ(typed, L"a*");

  c.OnMessage = [&](TMessage& message) {
    if (message.Msg != CM_DIALOGCHAR || message.WParam != L'c') return;
    message.Result = TRUE;
    c.SetFocus();
  };
  PressKey('C', {ssAlt});
  EXPECT_TRUE(c.Focused());
}

TEST_F(InputTest, AWindowlessControlGetsTheMouseAndHoldsIt) {
  auto& swatch = AddTo<TSwatch>(group, L"S", {100, 100, 150, 150});
  swatch.SetCursor(crDrag);
  swatch.OnMouseEnter = Logs(L"In");
  swatch.OnMouseLeave = Logs(L"Out");
  swatch.OnClick = Logs(L"Click");
  swatch.OnDblClick = Logs(L"Double");
  TPoint released;
  swatch.OnMouseUp = [&](TObject*, TMouseButton, TShiftState, int x, int y) { released = {x, y}; };
  DoubleClick(At(swatch, {5, 6}));
  EXPECT_EQ(TakeLog(), L"S.In S.Click S.Double");
  EXPECT_EQ(released, TPoint(5, 6));
  EXPECT_NE(Screen().GetCursorHandle(crDrag), nullptr);
  EXPECT_EQ(::GetCursor(), Screen().GetCursorHandle(crDrag));

  Drag(At(swatch, {5, 5}), At(swatch, {250, -50}));
  EXPECT_EQ(TakeLog(), L"S.Out");
  EXPECT_EQ(released, TPoint(250, -50));

  MoveMouse(CenterOf(swatch));
  MoveMouse({1, 1});
  std::wstring log;
  EXPECT_TRUE(WaitUntil([&] { return (log += TakeLog()).ends_with(L"S.Out"); }));
}

TEST_F(InputTest, TheWheelGoesUpTheParentsOnceUntilItIsHandled) {
  a.OnMouseWheel = Logs(L"Wheel");
  group.OnMouseWheelDown = Logs(L"Down");
  MoveMouse(CenterOf(a));
  TurnWheel(-1);
  EXPECT_EQ(TakeLog(), L"A.Wheel Group.Down");
  a.OnMouseWheelDown = [](TObject*, TShiftState, TPoint, bool& handled) { handled = true; };
  TurnWheel(-1);
  EXPECT_EQ(TakeLog(), L"A.Wheel");
}

TEST_F(InputTest, ARightClickOpensTheNearestPopupMenu) {
  auto* menu = NewIn<TPopupMenu>(&Form());
  menu->GetItems().Add(NewIn<TMenuItem>(menu));
  group.SetPopupMenu(menu);
  auto& swatch = AddTo<TSwatch>(a, L"S", {0, 0, 20, 20});
  swatch.OnContextPopup = Logs(L"Context");
  MenuAnswer answer([](HWND) { ::EndMenu(); });
  Click(CenterOf(swatch), mbRight);
  EXPECT_EQ(TakeLog(), L"S.Context");
  EXPECT_EQ(menu->GetPopupComponent(), &group);
  menu->Free();
  EXPECT_EQ(group.GetPopupMenu(), nullptr);
}

TEST_F(InputTest, AHintShowsAfterAPauseAndGoesAtAClick) {
  const ScopedValue pause(Application().HintPause, 10);
  const ScopedValue stay(Application().HintHidePause, 60'000);
  const auto hint = [] { return FindControl(::FindWindowW(L"THintWindow", nullptr)); };
  Form().SetShowHint(true);
  group.SetHint(L"Save|Saves the order");
  MoveMouse(CenterOf(a));
  EXPECT_EQ(Application().GetHint(), L"Saves the order");
  ASSERT_TRUE(WaitUntil([&] { return hint() != nullptr; }));
  EXPECT_EQ(hint()->GetCaption(), L"Save");
  Pixels::OfWindow(Form().GetHandle()).Save(L"hint");
  EXPECT_TRUE(a.Focused());
  Click(a);
  EXPECT_EQ(hint(), nullptr);

  b.OnMessage = [](TMessage& message) {
    if (message.Msg == CM_HINTSHOW) message.LParamAs<THintInfo*>()->HintStr = L"Changed";
  };
  MoveMouse(CenterOf(b));
  EXPECT_TRUE(WaitUntil([&] { return hint() && hint()->GetCaption() == L"Changed"; }));
  MoveMouse(CenterOf(c));
  EXPECT_EQ(hint(), nullptr);
}

TEST(TimerTest, TicksAndMayBeFreedInItsOwnTick) {
  auto timer = New<TTimer>(nullptr);
  int ticks = 0;
  timer->OnTimer = [&](TObject*) {
    if (++ticks == 3) timer.reset();
  };
  timer->SetInterval(1);
  EXPECT_TRUE(WaitUntil([&] { return !timer; }));
  EXPECT_EQ(ticks, 3);
}

TEST(WindowProcTest, ThunksChainStopExceptionsAndMayGoWhileRunning) {
  constexpr UINT kAsk = WM_APP;
  ErrorLog errors;
  const THiddenWindow window([](TMessage& message) {
    if (message.Msg != kAsk) return;
    if (message.WParam == 0) throw Exception(L"zero");
    message.Result = message.LParam;
  });
  HWND handle = window.GetHandle();
  WNDPROC previous = nullptr;
  std::unique_ptr<TWindowProcThunk> thunk;
  thunk = std::make_unique<TWindowProcThunk>([&](TMessage& message) {
    SetWindowProcedure(handle, previous);
    thunk.reset();
    CallWindowProcedure(previous, handle, message);
    ++message.Result;
  });
  previous = thunk->Install(handle);
  EXPECT_EQ(::SendMessageW(handle, kAsk, 1, 41), 42);
  EXPECT_EQ(::SendMessageW(handle, kAsk, 1, 41), 41);
  EXPECT_EQ(::SendMessageW(handle, kAsk, 0, 41), 0);
  EXPECT_THAT(errors.Messages, testing::ElementsAre(L"zero"));
}

// A thunk taken out of a window gives it back the procedure it replaced. Under another subclass,
// which still calls it, it cannot leave the chain, and passes the messages on to that procedure
// instead, the window's last one too.
TEST(WindowProcTest, AThunkTakenOutFromUnderAnotherPassesTheMessagesOn) {
  constexpr UINT kAsk = WM_APP;
  bool lastMessageReached = false;
  const THiddenWindow window([&](TMessage& message) {
    if (message.Msg == WM_NCDESTROY) lastMessageReached = true;
    if (message.Msg == kAsk) message.Result = message.LParam;
  });
  const HWND handle = window.GetHandle();
  // Each adds its own amount to what the procedure below it answers.
  const auto adding = [handle](const WNDPROC& below, LRESULT amount) {
    return [handle, &below, amount](TMessage& message) {
      CallWindowProcedure(below, handle, message);
      if (message.Msg == kAsk) message.Result += amount;
    };
  };
  WNDPROC belowFirst = nullptr;
  WNDPROC belowSecond = nullptr;
  TWindowProcThunk first(adding(belowFirst, 10));
  TWindowProcThunk second(adding(belowSecond, 100));
  belowFirst = first.Install(handle);
  belowSecond = second.Install(handle);
  ASSERT_EQ(::SendMessageW(handle, kAsk, 0, 1), 111);

  first.Uninstall(handle, belowFirst);
  EXPECT_FALSE(first);
  EXPECT_EQ(::SendMessageW(handle, kAsk, 0, 1), 101);
  second.Uninstall(handle, belowSecond);
  EXPECT_EQ(reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(handle, GWLP_WNDPROC)), belowSecond);
  EXPECT_EQ(::SendMessageW(handle, kAsk, 0, 1), 1);
  ::DestroyWindow(handle);
  EXPECT_TRUE(lastMessageReached);
}

// Refuses the windows of a class that the thread makes while it lives, or every window, without a
// code, as the system does when a window has no desktop to go on.
class WindowRefusal {
 public:
  explicit WindowRefusal(std::wstring_view className = {})
      : FHook(::SetWindowsHookExW(WH_CBT, &Refuse, nullptr, ::GetCurrentThreadId())) {
    RefusedClass = className;
  }
  ~WindowRefusal() { ::UnhookWindowsHookEx(FHook); }
  WindowRefusal(const WindowRefusal&) = delete;
  WindowRefusal& operator=(const WindowRefusal&) = delete;

 private:
  static LRESULT CALLBACK Refuse(int code, WPARAM wParam, LPARAM lParam) {
    if (code != HCBT_CREATEWND) return ::CallNextHookEx(nullptr, code, wParam, lParam);
    const wchar_t* name = reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs->lpszClass;
    const bool refused =
        RefusedClass.empty() || (!IS_INTRESOURCE(name) && SameText(name, RefusedClass));
    return refused ? 1 : ::CallNextHookEx(nullptr, code, wParam, lParam);
  }

  static inline std::wstring_view RefusedClass;
  HHOOK FHook;
};

using WindowCreationTest = ProbeTest;

TEST_F(WindowCreationTest, AWindowRefusedWithoutACodeIsReportedAsSuchNotWithAnEarlierCode) {
  auto& probe = *NewIn<TProbe>(&Form());
  probe.SetBoundsRect({0, 0, 50, 50});
  const struct {
    std::wstring_view RefusedClass;
    std::function<void()> Make;
  } cases[] = {
      {{}, [] { const THiddenWindow window([](TMessage&) {}, L"TRefusedWindow"); }},
      {{}, [&] { probe.SetParent(&Form()); }},
      // The frame's own window is made; the client window in it is refused.
      {L"MDICLIENT",
       [] {
         const Owned<TForm> frame = New<TForm>(nullptr);
         frame->SetFormStyle(fsMDIForm);
         frame->HandleNeeded();
       }},
  };
  for (const auto& [refusedClass, make] : cases) {
    const WindowRefusal refusal(refusedClass);
    ::SetLastError(ERROR_ACCESS_DENIED);  // As some earlier call may leave it.
    try {
      make();
      ADD_FAILURE() << "The window was made";
    } catch (const EOSError& error) {
      EXPECT_EQ(error.Message(), L"A call to the system failed, and the system gave no reason");
      EXPECT_EQ(error.Code(), 0u);
    }
  }
  EXPECT_FALSE(probe.HandleAllocated());
}

}  // namespace
}  // namespace trovana::test
