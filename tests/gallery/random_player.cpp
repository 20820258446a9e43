#include "tests/gallery/random_player.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "gallery/catalog.h"
#include "tests/support/progress.h"
#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/menus/main_menu.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/variant_error.h"
#include "trovana/skin/window/manager/skin_manager.h"
#include "trovana/ui/editors-extra/text/hyperlink_edit.h"
#include "trovana/ui/editors/container/custom_popup_window.h"
#include "trovana/ui/editors/filter/filter_edit_helper.h"
#include "trovana/ui/editors/support/edit_error.h"

namespace trovana::gallery {
namespace {

using namespace test;

constexpr std::uint32_t kDefaultSeed = 1;
constexpr TPoint kFormPosition{10, 10};
constexpr TSize kSmallestForm{320, 240};
// Within the display of the test runs, 1280 by 1024.
constexpr TSize kLargestForm{1260, 1000};
// A dialog or menu gets at most this many events before the run closes it.
constexpr int kMostDialogEvents = 12;
constexpr int kMostMenuEvents = 6;
// Positions are drawn as fractions of the window, so that they fit whatever its size.
constexpr int kPositionSteps = 1000;
constexpr int kEventsBetweenReports = 500;
// A long run on a slow page reports at least this often, well within the time that the script
// running the tests waits for a word from a program before taking it for hung.
constexpr ULONGLONG kMillisecondsBetweenReports = 60'000;
constexpr int kRoundsToSettle = 10;
constexpr DWORD kSettleMilliseconds = 10;
// Rounds in a row in which nothing came, after which the windows have settled.
constexpr int kQuietRounds = 2;

// The skins of the settings, in the order of SettingIndex; the first is none.
struct Setting {
  const wchar_t* Engine;
  const wchar_t* Skin;
};
constexpr Setting kSettings[] = {
    {nullptr, nullptr}, {L"manager", L"Harbour"}, {L"manager", L"Dusk"}, {L"window", L"Slate"}};

struct KeyStroke {
  WORD Key;
  TShiftState Modifiers;
};

// What a user presses on a page or in a dialog. Alt+F4, which would end the program, is not one.
const KeyStroke kKeys[] = {
    {VK_LEFT},
    {VK_RIGHT},
    {VK_UP},
    {VK_DOWN},
    {VK_HOME},
    {VK_END},
    {VK_PRIOR},
    {VK_NEXT},
    {VK_TAB},
    {VK_TAB, ssShift},
    {VK_RETURN},
    {VK_ESCAPE},
    {VK_SPACE},
    {VK_DELETE},
    {VK_BACK},
    {VK_INSERT},
    {VK_F2},
    {VK_F4},
    {VK_DOWN, ssAlt},
    {VK_UP, ssAlt},
    {VK_HOME, ssCtrl},
    {VK_END, ssCtrl},
    {VK_LEFT, ssShift},
    {VK_RIGHT, ssShift},
    {VK_DOWN, ssShift},
    {VK_RIGHT, ssCtrl},
    {VK_NEXT, ssCtrl},
    {VK_TAB, ssCtrl},
    {'A', ssCtrl},
    {'C', ssCtrl},
    {'V', ssCtrl},
    {'X', ssCtrl},
    {'Z', ssCtrl},
    {VK_INSERT, ssShift},
    {VK_DELETE, ssCtrl},
    {VK_APPS},
    {VK_F10},
    {VK_MENU},
    {'F', ssAlt},
    {VK_SPACE, ssAlt},
    {VK_ADD},
    {VK_SUBTRACT},
    {VK_MULTIPLY},
    {VK_F5},
};

// What a user presses in an open menu.
const KeyStroke kMenuKeys[] = {{VK_DOWN}, {VK_DOWN},   {VK_UP},     {VK_RIGHT},
                               {VK_LEFT}, {VK_RETURN}, {VK_ESCAPE}, {'A'}};

// What a user presses while moving or sizing a window with the keys.
const KeyStroke kMoveSizeKeys[] = {{VK_LEFT}, {VK_DOWN}, {VK_RETURN}, {VK_ESCAPE}};

// What a user types into a text.
constexpr std::wstring_view kCharacters = L"abcxyzABC0123456789 .,-+/*:()#";

const TShiftState kClickModifiers[] = {{}, {}, {}, {ssShift}, {ssCtrl}};
const TShiftState kWheelModifiers[] = {{}, {}, {ssCtrl}, {ssShift}};

enum class EventKind {
  kKey,
  kCharacter,
  kClick,
  kRightClick,
  kDoubleClick,
  kDrag,
  kWheel,
  kHover,
  kResize
};

// How often each kind comes, out of the sum.
constexpr std::pair<EventKind, int> kKindWeights[] = {
    {EventKind::kKey, 30},       {EventKind::kCharacter, 10},  {EventKind::kClick, 22},
    {EventKind::kRightClick, 5}, {EventKind::kDoubleClick, 7}, {EventKind::kDrag, 12},
    {EventKind::kWheel, 6},      {EventKind::kHover, 4},       {EventKind::kResize, 4}};

std::uint32_t SeedFromSettings() {
  const char* setting = std::getenv("SEED");
  if (!setting || !*setting) return kDefaultSeed;
  if (std::string_view(setting) == "random") return static_cast<std::uint32_t>(::GetTickCount64());
  return static_cast<std::uint32_t>(std::strtoul(setting, nullptr, 10));
}

int EventsFromSettings(int defaultEvents) {
  const char* setting = std::getenv("EVENTS");
  const int events = setting ? std::atoi(setting) : 0;
  return events > 0 ? events : defaultEvents;
}

int Below(std::mt19937& random, int count) {
  return static_cast<int>(random() % static_cast<std::uint32_t>(count));
}

template <class Item, std::size_t Count>
const Item& AnyOf(std::mt19937& random, const Item (&items)[Count]) {
  return items[Below(random, Count)];
}

EventKind AnyKind(std::mt19937& random) {
  int total = 0;
  for (const auto& [kind, weight] : kKindWeights) total += weight;
  int drawn = Below(random, total);
  for (const auto& [kind, weight] : kKindWeights) {
    if (drawn < weight) return kind;
    drawn -= weight;
  }
  return EventKind::kKey;
}

TPoint AnyPointIn(std::mt19937& random, const TRect& area) {
  const int x = Below(random, kPositionSteps);
  const int y = Below(random, kPositionSteps);
  return {area.Left + (area.Width() - 1) * x / kPositionSteps,
          area.Top + (area.Height() - 1) * y / kPositionSteps};
}

// The client area of a window, on the screen.
TRect ClientOnScreen(HWND window) {
  RECT client{};
  ::GetClientRect(window, &client);
  ::MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
  return TRect(client);
}

struct ClassSearch {
  const wchar_t* Class;
  bool Found = false;
};

BOOL CALLBACK LookAtChild(HWND child, LPARAM data) {
  auto& search = *reinterpret_cast<ClassSearch*>(data);
  wchar_t name[64] = {};
  ::GetClassNameW(child, name, 64);
  search.Found = std::wstring_view(name) == search.Class;
  return !search.Found;
}

bool HasDescendantOfClass(HWND window, const wchar_t* windowClass) {
  ClassSearch search{windowClass};
  ::EnumChildWindows(window, LookAtChild, reinterpret_cast<LPARAM>(&search));
  return search.Found;
}

// Random input inside a file dialog could make, rename or delete files of the machine.
bool IsFileDialog(HWND window) {
  return IsSystemDialog(window) && HasDescendantOfClass(window, L"SHELLDLL_DefView");
}

// A drop-down of an editor that runs a loop of its own until it is closed.
ui::TcxCustomPopupWindow* ModalPopup(HWND window) {
  auto* popup = dynamic_cast<ui::TcxCustomPopupWindow*>(FindControl(window));
  const bool modal = popup && popup->GetModal() && popup->GetCapturesFocus();
  return modal && ui::IsPopupWindowShown(popup) ? popup : nullptr;
}

// Errors that tell the user that what was typed or asked for cannot be taken, as a message box
// would show them in a program: a text that an editor refuses, or that the field's type cannot
// hold.
bool IsForTheUser(const Exception& error) {
  return dynamic_cast<const ui::EcxEditError*>(&error) ||
         dynamic_cast<const EConvertError*>(&error) || dynamic_cast<const EVariantError*>(&error) ||
         dynamic_cast<const ui::EcxFilterControlError*>(&error);
}

std::string Describe(TPoint point) {
  return "(" + std::to_string(point.X) + ", " + std::to_string(point.Y) + ")";
}

std::string Describe(const KeyStroke& stroke) {
  char key[32];
  std::snprintf(key, sizeof key, "%s%s%skey 0x%02X",
                stroke.Modifiers.Contains(ssCtrl) ? "Ctrl+" : "",
                stroke.Modifiers.Contains(ssAlt) ? "Alt+" : "",
                stroke.Modifiers.Contains(ssShift) ? "Shift+" : "", stroke.Key);
  return key;
}

const Skin& FindSkin(std::wstring_view engine, std::wstring_view name) {
  for (const Skin& skin : GetCatalog().Skins) {
    if (skin.Engine == engine && skin.Name == name) return skin;
  }
  throw std::out_of_range("The gallery has no such skin");
}

}  // namespace

std::vector<Run> RunsIn(int setting) {
  std::vector<Run> runs;
  for (int page = 0; page < static_cast<int>(GetCatalog().Pages.size()); ++page) {
    runs.push_back({setting, page});
  }
  return runs;
}

std::string NameOf(const testing::TestParamInfo<Run>& info) {
  std::string name = WideToUtf8(Slug(GetCatalog().Pages[info.param.PageIndex].Title));
  std::ranges::replace(name, '-', '_');
  return name;
}

void RandomPlayer::StartPlaying(std::string_view activity, int defaultEvents) {
  FSeed = SeedFromSettings();
  FEvents = EventsFromSettings(defaultEvents);
  const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
  FRandom.seed(FSeed ^ static_cast<std::uint32_t>(std::hash<std::string>()(name)));
  std::printf("%.*s on %s: seed %u, %d events\n", static_cast<int>(activity.size()),
              activity.data(), name.c_str(), FSeed, FEvents);
  std::fflush(stdout);
  // A link opened would start a browser, outside the page's window.
  ui::TcxCustomHyperLinkEdit::OpenLink = [](const std::wstring&) {};
  Application().OnException = [this](TObject*, const Exception& error) { Report(error); };
  FThrowWatch.emplace();
}

void RandomPlayer::TearDown() {
  FThrowWatch.reset();
  ui::TcxCustomHyperLinkEdit::OpenLink = nullptr;
  Application().OnException = {};
}

void RandomPlayer::ShowPage() {
  const Page& page = GetCatalog().Pages[GetParam().PageIndex];
  FForm = New<TForm>(nullptr);
  FForm->SetLeft(kFormPosition.X);
  FForm->SetTop(kFormPosition.Y);
  FForm->SetClientSize(kPageSize);
  // Closing it is answered as a user asked "Close the program?" would answer it: no.
  FForm->OnCloseQuery = [](TObject*, bool& canClose) { canClose = false; };
  TWinControl* control = page.Create(FForm.get());
  control->SetAlign(alClient);
  control->SetParent(FForm.get());
  FPage = control;
  for (TComponent* component : control->GetComponents()) {
    if (auto* menu = dynamic_cast<TMainMenu*>(component)) FForm->SetMenu(menu);
  }
  const Setting& setting = kSettings[GetParam().SettingIndex];
  if (setting.Skin) FindSkin(setting.Engine, setting.Skin).Apply(*FForm);
  ShowAndActivate(*FForm);
}

void RandomPlayer::PlayAll() {
  const StandingAnswer answer(IsToBeAnswered, [this](HWND window) { AnswerWindow(window); });
  const ULONGLONG start = ::GetTickCount64();
  int nextReport = kEventsBetweenReports;
  ULONGLONG lastReport = start;
  while (More()) {
    KeepWindowUsable();
    PlayOne(FForm->GetHandle(), true);
    AfterEvent();
    // A long run shows that it is alive; events inside dialogs and menus count too.
    const ULONGLONG now = ::GetTickCount64();
    if (FDone >= nextReport || now - lastReport >= kMillisecondsBetweenReports) {
      std::printf("%d events\n", FDone);
      std::fflush(stdout);
      while (nextReport <= FDone) nextReport += kEventsBetweenReports;
      lastReport = now;
    }
  }
  std::printf("%d events in %.1f s\n", FDone, (::GetTickCount64() - start) / 1000.0);
}

// A skinned window finishes with its dialogs on messages that it posts to itself, which the
// program's loop would handle next.
//
// The window skin's manager serves the whole program and goes when the program ends; so it goes
// here too, once it serves nothing of the page. Were it kept, the next run of the page would find
// it running, and its skin would reach the page through the manager's delayed pass over every
// form shown at that moment, an open drop-down among them: the run would take another course
// than the first, and the first use of what it touches would be counted as a leak.
void RandomPlayer::FreePage() {
  FForm.reset();
  if (const winskin::TSkinManage* manager = winskin::SkinManager()) {
    EXPECT_TRUE(manager->GetFormSkins().empty()) << "the window skin still serves a freed window";
  }
  Settle();
  winskin::FreeSkinManager();
}

void RandomPlayer::Settle() {
  int quiet = 0;
  for (int round = 0; round < kRoundsToSettle && quiet < kQuietRounds; ++round) {
    Pump();
    const DWORD woken =
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, kSettleMilliseconds, QS_ALLINPUT);
    quiet = woken == WAIT_TIMEOUT ? quiet + 1 : 0;
  }
}

// The page still answers: it paints, and its window is still the one shown.
void RandomPlayer::ExpectPageWorking(bool resize) {
  EXPECT_TRUE(::IsWindowVisible(FForm->GetHandle()));
  EXPECT_TRUE(::IsWindowEnabled(FForm->GetHandle())) << "a modal state was left behind";
  if (resize) FForm->SetBounds(kFormPosition.X, kFormPosition.Y, kPageSize.cx, kPageSize.cy);
  const Pixels pixels = Pixels::OfWindow(FForm->GetHandle());
  EXPECT_LT(pixels.Count(pixels.At({pixels.GetBounds().Width() / 2, 1})),
            pixels.GetBounds().Width() * pixels.GetBounds().Height());
}

bool RandomPlayer::IsToBeAnswered(HWND window) {
  // The keys go to the loop whichever window is offered: the window that owns a menu may be one
  // that is not shown, and the one being moved may be a dialog that is being answered already.
  if (IsInMoveSizeLoop() || IsInMenuLoop()) return true;
  return IsModalForm(window) || ModalPopup(window) ||
         (IsSystemDialog(window) && ::IsWindowEnabled(window));
}

void RandomPlayer::Note(const std::string& what) {
  FLastEvent = "seed " + std::to_string(FSeed) + ", event " + std::to_string(FDone) + " of " +
               std::to_string(FEvents) + ": " + what;
  SetProgressNote(FLastEvent);
  RestartTimeLimit();
}

// One event in the client area of the window; a resize only for the page's own window.
void RandomPlayer::PlayOne(HWND window, bool mayResize) {
  ++FDone;
  const TRect area = ClientOnScreen(window);
  if (area.IsEmpty()) return Note("nothing, as the window has no client area");
  switch (AnyKind(FRandom)) {
    case EventKind::kKey: {
      const KeyStroke& stroke = AnyOf(FRandom, kKeys);
      Note(Describe(stroke));
      return PressKey(stroke.Key, stroke.Modifiers);
    }
    case EventKind::kCharacter: {
      const wchar_t character = kCharacters[Below(FRandom, static_cast<int>(kCharacters.size()))];
      Note("character " + WideToUtf8(std::wstring(1, character)));
      return Type(std::wstring_view(&character, 1));
    }
    case EventKind::kClick: {
      const TShiftState modifiers = AnyOf(FRandom, kClickModifiers);
      const TPoint at = AnyPointIn(FRandom, area);
      Note("click at " + Describe(at));
      return Click(at, mbLeft, modifiers);
    }
    case EventKind::kRightClick: {
      const TPoint at = AnyPointIn(FRandom, area);
      Note("right click at " + Describe(at));
      return Click(at, mbRight);
    }
    case EventKind::kDoubleClick: {
      const TPoint at = AnyPointIn(FRandom, area);
      Note("double click at " + Describe(at));
      return DoubleClick(at);
    }
    case EventKind::kDrag: {
      const TShiftState modifiers = AnyOf(FRandom, kClickModifiers);
      const TPoint from = AnyPointIn(FRandom, area);
      const TPoint to = AnyPointIn(FRandom, area);
      Note("drag from " + Describe(from) + " to " + Describe(to));
      return Drag(from, to, modifiers);
    }
    case EventKind::kWheel: {
      const TShiftState modifiers = AnyOf(FRandom, kWheelModifiers);
      const TPoint at = AnyPointIn(FRandom, area);
      const int notches = Below(FRandom, 7) - 3;
      Note("wheel " + std::to_string(notches) + " at " + Describe(at));
      MoveMouse(at);
      return TurnWheel(notches == 0 ? 1 : notches, modifiers);
    }
    case EventKind::kHover: {
      const TPoint at = AnyPointIn(FRandom, area);
      Note("mouse to " + Describe(at));
      return MoveMouse(at);
    }
    case EventKind::kResize: {
      const int width = kSmallestForm.cx + Below(FRandom, kLargestForm.cx - kSmallestForm.cx);
      const int height = kSmallestForm.cy + Below(FRandom, kLargestForm.cy - kSmallestForm.cy);
      if (!mayResize) return Note("nothing, as a dialog is not resized");
      Note("resize to " + std::to_string(width) + " by " + std::to_string(height));
      FForm->SetBounds(kFormPosition.X, kFormPosition.Y, width, height);
      return Pump();
    }
  }
}

// A menu takes one key each time it is offered; a modal form, drop-down or dialog some events at
// once.
void RandomPlayer::AnswerWindow(HWND window) {
  if (IsInMoveSizeLoop()) return AnswerMoveOrSize();
  if (IsInMenuLoop()) return AnswerMenu();
  FMenuEvents = 0;
  if (!IsFileDialog(window)) {
    const int events = 1 + Below(FRandom, kMostDialogEvents);
    for (int event = 0; event < events && More() && !IsInterrupted() && IsStillOpen(window);
         ++event) {
      PlayOne(window, false);
    }
  }
  if (!IsStillOpen(window)) return;
  if (ui::TcxCustomPopupWindow* popup = ModalPopup(window)) return popup->ClosePopup();
  Dismiss(window);
}

void RandomPlayer::AnswerMenu() {
  if (!More() || IsInterrupted() || FMenuEvents >= kMostMenuEvents) {
    FMenuEvents = 0;
    ::EndMenu();
    return;
  }
  ++FDone;
  ++FMenuEvents;
  const KeyStroke& stroke = AnyOf(FRandom, kMenuKeys);
  Note("in a menu, " + Describe(stroke));
  PressKey(stroke.Key, stroke.Modifiers);
}

// The window is moved or sized by the keys until Enter or Escape, which ends the loop.
void RandomPlayer::AnswerMoveOrSize() {
  ++FDone;
  const KeyStroke& stroke = AnyOf(FRandom, kMoveSizeKeys);
  Note("moving or sizing the window, " + Describe(stroke));
  PressKey(stroke.Key, stroke.Modifiers);
}

bool RandomPlayer::IsStillOpen(HWND window) {
  if (!::IsWindow(window) || !::IsWindowVisible(window)) return false;
  return IsModalForm(window) || ModalPopup(window) || IsSystemDialog(window);
}

void RandomPlayer::KeepWindowUsable() {
  FMenuEvents = 0;
  const HWND window = FForm->GetHandle();
  if (::IsIconic(window)) ::ShowWindow(window, SW_RESTORE);
  if (!::IsWindowVisible(window)) FForm->Show();
}

void RandomPlayer::Report(const Exception& error) {
  if (IsForTheUser(error)) return;
  ADD_FAILURE() << FLastEvent << "\nraised: " << error.what() << "\n"
                << FormatBacktrace(ThrowWatch::LastThrow());
}

}  // namespace trovana::gallery
