// Handlers that free what a program's handler may free, answering every event that the libraries
// raise while each page of the gallery is played as the random input test plays it, unskinned and
// in each skin. The libraries promise that a handler may free its sender, the control that the
// sender is a part of, or its form: the code that raised the event must leave the freed objects
// alone, and what is left must go on working.
//
// The checked build calls a probe after each event's handler, or in place of a missing one. The
// probe answers an event raised for an object of the page, or of a dialog or drop-down that it
// opened, by freeing one of
//   the sender, where it can be freed alone: a component or a collection item;
//   its control, the nearest control that holds the sender, where the sender is a part of it such
//     as a column, a view, a properties object, a tab or a page;
//   its form: the page's window, or the dialog's.
// Only events where a program's handler can be are answered: the published ones, and those that
// every control holds. A window procedure is no event, and a control freed from inside it while it
// handles a message is outside the promise (a form has Release for that); nor can a program's
// handler be on a notification that a library wires to a method of its own. Both are counted.
// Nor does a handler of the program free an object whose Create has not returned, or what holds
// it: only the parts that a form or frame has read from its stored form by then are its own.
// Each object lives on pages of its own, so that a use of a freed one faults where it happens.
// The seed decides which events are answered and how, favouring a kind of free not yet tried on an
// event, so that a short run reaches much. After a free the page, or the form that is left, must
// still paint and take input; then the page is made anew and the run goes on.
//
// EVENTS sets the events for each page (kDefaultEvents unless set) and SEED the seed, as for the
// random input test. A failure, crash or hang names the event and the step, the event answered,
// the kind of free and what was freed; the same SEED with EVENTS= that step plays the run again as
// far as that one:
//   make test ONLY=gallery FILTER='<the test>' SEED=<seed> EVENTS=<step>
// FREE_ON=<text> answers only the events whose name holds the text, such as
// FREE_ON=TcxTabSheet::OnHide, to reach one event past faults that a run meets first.
// Each run prints what it freed and the events it reached (VERBOSE=1 shows it), and writes the
// same to build/freeing-handlers/<setting>.<test>.<page>.txt, a line for each: "freed" with the
// step, the kind of free, the event's library and name and the class freed; "reached" with the
// library, whether the event is published, whether it is answered or only counted, its name and
// how often it was raised for the page;
// "unraised" for a published event of the page's components that was never raised; and "time"
// with the seconds, on the clock and in the processor, spent playing, making pages, listing their
// events, letting what is left settle, checking it and freeing the page, by which a long run can
// be planned.
// A page is made and freed before the run, and what that leaves in the caches of the process, such
// as the property tables of the page's classes, is not counted by the leak check; what the run
// fills first later still makes the leak check play it again.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/gallery/class_libraries.h"
#include "tests/gallery/random_player.h"
#include "tests/support/leaks.h"
#include "tests/support/object_pages.h"
#include "tests/support/progress.h"
#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/menus/menu.h"
#include "trovana/platform/controls/menus/menu_item.h"
#include "trovana/platform/controls/screen.h"
#include "trovana/platform/core/collection.h"
#include "trovana/platform/core/io/files.h"
#include "trovana/platform/core/objects_being_created.h"
#include "trovana/platform/core/property.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/ui/editors/support/solid_brushes.h"
#include "trovana/ui/foundation/controls/popup_window.h"

namespace trovana::gallery {
namespace {

using namespace test;

// Each free costs a new page, which takes the orders page five seconds: CI plays few events.
constexpr int kDefaultEvents = 10;
// Out of kChanceSteps: how often an event is answered by a kind of free not yet tried on it, and
// by one already tried.
constexpr int kChanceSteps = 10000;
constexpr int kUntriedChance = 10000;
constexpr int kTriedChance = 20;
// Owners and parents are followed this far up, which no page comes near.
constexpr int kDeepestChain = 64;
// How far published object properties are followed from a component to find its parts' events.
constexpr int kDeepestPart = 3;

enum class FreeKind { kSender, kControl, kForm };
constexpr FreeKind kFreeKinds[] = {FreeKind::kSender, FreeKind::kControl, FreeKind::kForm};
constexpr const char* kFreeNames[] = {"sender", "control", "form"};

const char* KindName(FreeKind kind) { return kFreeNames[static_cast<int>(kind)]; }

std::string Utf8(std::wstring_view text) { return WideToUtf8(std::wstring(text)); }

std::string ClassOf(const TObject& object) { return Utf8(object.ClassName()); }

struct EventName {
  // "TcxGridColumn::OnGetDisplayText", or for an unpublished event its offset in the object that
  // holds it: "TcxGridColumn::+0x1a8".
  std::string Name;
  bool Published = false;
  std::string_view Library;
  // Whether a program's handler can be there: a published event, or one that every control holds.
  // A window procedure is no event, and a notification that a library wires to a method of its own
  // is no place for a program's handler; both are counted, never answered.
  bool Answered = false;
};

struct Reached {
  const EventName* Name;
  int Raised = 0;
};

struct Freed {
  int Step;
  FreeKind Kind;
  std::string_view Library;
  std::string Event;
  std::string Object;
};

// What each kind of free would free; null where there is nothing of the kind.
using Targets = std::array<TObject*, std::size(kFreeKinds)>;

// Events that every control holds, which classes that are not meant to be put on a form leave
// unpublished, and its window procedure, which is named but not answered.
struct MemberEvent {
  const char* Name;
  const EventBase* (*In)(const TObject& object);
  bool Answered = true;
};

template <class Class, auto Member>
const EventBase* EventIn(const TObject& object) {
  const auto* host = dynamic_cast<const Class*>(&object);
  return host ? &(host->*Member) : nullptr;
}

const MemberEvent kMemberEvents[] = {
    {"WindowProc", EventIn<TControl, &TControl::WindowProc>, false},
    {"OnClick", EventIn<TControl, &TControl::OnClick>},
    {"OnDblClick", EventIn<TControl, &TControl::OnDblClick>},
    {"OnMouseDown", EventIn<TControl, &TControl::OnMouseDown>},
    {"OnMouseMove", EventIn<TControl, &TControl::OnMouseMove>},
    {"OnMouseUp", EventIn<TControl, &TControl::OnMouseUp>},
    {"OnMouseEnter", EventIn<TControl, &TControl::OnMouseEnter>},
    {"OnMouseLeave", EventIn<TControl, &TControl::OnMouseLeave>},
    {"OnMouseWheel", EventIn<TControl, &TControl::OnMouseWheel>},
    {"OnMouseWheelDown", EventIn<TControl, &TControl::OnMouseWheelDown>},
    {"OnMouseWheelUp", EventIn<TControl, &TControl::OnMouseWheelUp>},
    {"OnContextPopup", EventIn<TControl, &TControl::OnContextPopup>},
    {"OnResize", EventIn<TControl, &TControl::OnResize>},
    {"OnStartDrag", EventIn<TControl, &TControl::OnStartDrag>},
    {"OnDragOver", EventIn<TControl, &TControl::OnDragOver>},
    {"OnDragDrop", EventIn<TControl, &TControl::OnDragDrop>},
    {"OnEndDrag", EventIn<TControl, &TControl::OnEndDrag>},
    {"OnStartDock", EventIn<TControl, &TControl::OnStartDock>},
    {"OnEndDock", EventIn<TControl, &TControl::OnEndDock>},
    {"OnEnter", EventIn<TWinControl, &TWinControl::OnEnter>},
    {"OnExit", EventIn<TWinControl, &TWinControl::OnExit>},
    {"OnKeyDown", EventIn<TWinControl, &TWinControl::OnKeyDown>},
    {"OnKeyPress", EventIn<TWinControl, &TWinControl::OnKeyPress>},
    {"OnKeyUp", EventIn<TWinControl, &TWinControl::OnKeyUp>},
    {"OnDockDrop", EventIn<TWinControl, &TWinControl::OnDockDrop>},
    {"OnDockOver", EventIn<TWinControl, &TWinControl::OnDockOver>},
    {"OnUnDock", EventIn<TWinControl, &TWinControl::OnUnDock>},
    {"OnGetSiteInfo", EventIn<TWinControl, &TWinControl::OnGetSiteInfo>},
};

class FreeingHandlerTest;
FreeingHandlerTest* running = nullptr;

// Where a run's time goes, on the clock and in the processor, so that a long run can be planned.
enum class Phase { kPlaying, kMaking, kListing, kSettling, kChecking, kFreeing };
constexpr const char* kPhaseNames[] = {"playing",  "making",   "listing",
                                       "settling", "checking", "freeing"};

class PhaseTimes {
 public:
  struct Spent {
    double Wall = 0;
    double Processor = 0;
  };

  PhaseTimes() { Mark(); }

  // Charges the time since the last switch to the phase that ran, and starts another.
  Phase Switch(Phase next) {
    const Phase previous = FCurrent;
    const auto [wall, processor] = Mark();
    FSpent[static_cast<int>(previous)].Wall += wall;
    FSpent[static_cast<int>(previous)].Processor += processor;
    FCurrent = next;
    return previous;
  }

  std::string Describe() {
    Switch(FCurrent);
    std::string text = "time";
    char part[64];
    for (std::size_t phase = 0; phase < std::size(kPhaseNames); ++phase) {
      std::snprintf(part, sizeof part, " %s %.1f/%.1f", kPhaseNames[phase], FSpent[phase].Wall,
                    FSpent[phase].Processor);
      text += part;
    }
    return text + " (seconds, wall/processor)\n";
  }

 private:
  std::pair<double, double> Mark() {
    LARGE_INTEGER now, frequency;
    ::QueryPerformanceCounter(&now);
    ::QueryPerformanceFrequency(&frequency);
    FILETIME created, ended, kernel, user;
    ::GetThreadTimes(::GetCurrentThread(), &created, &ended, &kernel, &user);
    const auto ticks = [](FILETIME time) {
      return (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    };
    const std::uint64_t processor = ticks(kernel) + ticks(user);
    const double wall = static_cast<double>(now.QuadPart - FWall) / frequency.QuadPart;
    const double used = static_cast<double>(processor - FProcessor) / 1e7;
    FWall = now.QuadPart;
    FProcessor = processor;
    return {wall, used};
  }

  Phase FCurrent = Phase::kPlaying;
  std::int64_t FWall = 0;
  std::uint64_t FProcessor = 0;
  Spent FSpent[std::size(kPhaseNames)];
};

// For the time of a scope, charges the time to a phase.
class InPhase {
 public:
  InPhase(PhaseTimes& times, Phase phase) : FTimes(times), FPrevious(times.Switch(phase)) {}
  ~InPhase() { FTimes.Switch(FPrevious); }

 private:
  PhaseTimes& FTimes;
  Phase FPrevious;
};

class FreeingHandlerTest : public RandomPlayer {
 protected:
  void SetUp() override {
    StartPlaying("Freeing handlers", kDefaultEvents);
    if (const char* only = std::getenv("FREE_ON")) FOnly = only;
    const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    FChoices.seed(~FSeed ^ static_cast<std::uint32_t>(std::hash<std::string>()(name)));
    FPages.emplace();
    running = this;
    SetEventProbe(&Probe);
    WarmUp();
  }

  void TearDown() override {
    SetEventProbe(nullptr);
    running = nullptr;
    FPages.reset();
    ui::ReleaseCachedSolidBrushes();
    RandomPlayer::TearDown();
  }

  // The page as the gallery shows it, with nothing answered until it is shown.
  void MakePage() {
    InPhase making(FTimes, Phase::kMaking);
    ShowPage();
    // The window may close, as a dialog's does, so that its OnClose is reached; the run shows it
    // again. It is not the program's main form, which would end the program.
    FForm->OnCloseQuery = {};
    FPageStart = FForm.get();
    InPhase listing(FTimes, Phase::kListing);
    ListPublishedEvents();
    ListPageHandlers();
    FArmed = true;
  }

  // A page made, checked and freed first fills what the run fills in the caches of the process at
  // first use, such as the property tables of the page's classes, so that the leak check need not
  // play the run again to tell that from a leak. The editors' cache of solid brushes is emptied
  // instead, here and at the run's end: it takes a colour, such as that of a pressed button, at
  // whichever step first paints it, which depends on the timing, so that any round of the leak
  // check might count the brush.
  void WarmUp() {
    const UncountedForLeaks filling;
    LoadKeptSystemPictures();
    MakeKeptHintFont();
    ShowPage();
    SCOPED_TRACE("the page as first made");
    ExpectPageWorking();
    ListPublishedEvents();
    ListPageHandlers();
    FPublished.clear();
    FPageHandlers.clear();
    FreePage();
    ui::ReleaseCachedSolidBrushes();
  }

  // The system loads some pictures of its own at first use and keeps them for the life of the
  // process: the cursor of a move begun from the system menu, and the icon of the message box that
  // the licence button of the system's About box, an item of the system menu, opens. Where a run
  // meets them first depends on the page's timer, so any round of the leak check may, and each
  // would be taken for a leak of three bitmaps.
  static void LoadKeptSystemPictures() {
    ::LoadCursorW(nullptr, IDC_SIZEALL);
    ::LoadIconW(nullptr, IDI_INFORMATION);
  }

  // The first hint window of the process makes the handle of the screen's hint font, which the
  // screen keeps. Whether a run shows a hint, and in which round of the leak check, depends on the
  // cursor and the page's timer, so any round might take the handle for a leak of a font.
  static void MakeKeptHintFont() { Screen().GetHintFont().GetHandle(); }

  void AfterEvent() override {
    if (!FFreeDone) return;
    CheckWhatIsLeft();
    FMostInUse = std::max(FMostInUse, ObjectPages::GetTotals().InUse);
    {
      InPhase freeing(FTimes, Phase::kFreeing);
      FreePage();
    }
    if (More()) MakePage();
    FFreeDone = false;
  }

  bool IsInterrupted() const override { return FFreeDone; }

  // The run's own doing, which no handler answers.
  void KeepWindowUsable() override {
    const bool armed = std::exchange(FArmed, false);
    RandomPlayer::KeepWindowUsable();
    FArmed = armed;
  }

  void Finish() {
    FArmed = false;
    SCOPED_TRACE(FLastEvent);
    if (FForm) ExpectPageWorking();
    FreePage();
    SetProgressNote(FLastEvent + "; the page is freed");
    WriteReport();
  }

 private:
  static void Probe(const EventBase& event, TObject* sender) {
    if (running) running->Answer(event, sender);
  }

  void Answer(const EventBase& event, TObject* sender) {
    if (!FArmed || FFreeing || !FForm) return;
    TObject* holder = ObjectPages::ObjectAt(&event);
    if (!holder || !BelongsToRun(*holder)) return;
    const EventName& name = NameOfEvent(*holder, event);
    ++FReached.try_emplace(name.Name, Reached{&name}).first->second.Raised;
    if (!name.Answered) return;
    TObject* subject = sender && BelongsToRun(*sender) ? sender : holder;
    if (name.Name.find(FOnly) == std::string::npos || !MayFree(*subject)) return;
    Targets targets = TargetsOf(*subject);
    SpareObjectsBeingCreated(targets);
    if (const std::optional<FreeKind> kind = ChooseKind(name.Name, targets)) {
      Free(*kind, *targets[static_cast<int>(*kind)], name);
    }
  }

  // A kind not yet tried on the event is favoured; the others stay possible.
  std::optional<FreeKind> ChooseKind(const std::string& event, const Targets& targets) {
    std::vector<FreeKind> possible;
    std::vector<FreeKind> untried;
    for (const FreeKind kind : kFreeKinds) {
      if (!targets[static_cast<int>(kind)]) continue;
      possible.push_back(kind);
      if (!FTried.contains({event, kind})) untried.push_back(kind);
    }
    if (!untried.empty() && Chance(kUntriedChance)) return untried[Below(untried.size())];
    if (!possible.empty() && Chance(kTriedChance)) return possible[Below(possible.size())];
    return std::nullopt;
  }

  void Free(FreeKind kind, TObject& target, const EventName& event) {
    const std::string object = ClassOf(target);
    FLastEvent += "; then " + event.Name + " frees its " + KindName(kind) + ", a " + object;
    SetProgressNote(FLastEvent);
    RestartTimeLimit();
    FTried.insert({event.Name, kind});
    FFreed.push_back({FDone, kind, event.Library, event.Name, object});
    // One free to a step: what follows it is the page's own doing until the page is checked.
    FArmed = false;
    FFreeDone = true;
    FFreeing = true;
    if (&target == FForm.get()) {
      FForm.reset();
    } else {
      target.Free();
    }
    ForgetPageHandlers();
    FFreeing = false;
  }

  // The handlers that the page gives its components are the page's code, which knows nothing of
  // what the probe freed; a handler of the program would have told it. So they go with the free,
  // and what is left is checked without them.
  void ListPageHandlers() {
    FPageHandlers.clear();
    const auto list = [&](TComponent& owner, const auto& self) -> void {
      for (TComponent* component : owner.GetComponents()) {
        for (const PropertyInfo& property : component->ClassType().Properties()) {
          if (property.Kind() == PropertyKind::kEvent && property.CanWrite() &&
              property.GetValue(*component).Handler) {
            FPageHandlers.push_back({component, &property});
          }
        }
        self(*component, self);
      }
    };
    list(*FForm, list);
  }

  void ForgetPageHandlers() {
    for (const auto& [component, property] : FPageHandlers) {
      if (component) property->SetValue(*component, {});
    }
    FPageHandlers.clear();
  }

  // The page, or the form that is left of it, still paints and takes a click and a key.
  void CheckWhatIsLeft() {
    {
      InPhase settling(FTimes, Phase::kSettling);
      Settle();
    }
    if (!FForm) return;
    InPhase checking(FTimes, Phase::kChecking);
    // A form minimized from its system menu keeps its client area off the screen; the run
    // restores it before each event, and so does the check.
    if (::IsIconic(FForm->GetHandle())) {
      ::ShowWindow(FForm->GetHandle(), SW_RESTORE);
      Settle();
    }
    SCOPED_TRACE(FLastEvent);
    SetProgressNote(FLastEvent + "; checking what is left");
    ExpectPageWorking(false);
    const TRect client = FForm->GetClientRect();
    const TPoint middle = At(*FForm, {client.Width() / 2, client.Height() / 2});
    // A drop-down or a form that the page opened may lie over it; a window of another is left
    // behind.
    const HWND under = ::WindowFromPoint({middle.X, middle.Y});
    const HWND form = FForm->GetHandle();
    EXPECT_TRUE(under == form || ::IsChild(form, under) ||
                ::GetAncestor(under, GA_ROOTOWNER) == form || IsWindowOfRun(under))
        << "another window covers what is left of the page at (" << middle.X << ", " << middle.Y
        << "): " << DescribeWindow(under);
    Click(middle);
    PressKey(VK_TAB);
    ASSERT_TRUE(FForm) << "the form went on a click or a key that no handler answered";
    EXPECT_TRUE(::IsWindowEnabled(FForm->GetHandle())) << "a modal state was left behind";
  }

  // A window by its class and text, the control that it is, and the class of the top window that
  // holds or owns it.
  static std::string DescribeWindow(HWND window) {
    if (!window) return "no window";
    const auto classOf = [](HWND each) {
      wchar_t name[64] = {};
      ::GetClassNameW(each, name, std::size(name));
      return Utf8(name);
    };
    wchar_t text[64] = {};
    ::GetWindowTextW(window, text, std::size(text));
    std::string description = "a " + classOf(window) + " \"" + Utf8(text) + "\"";
    if (const TWinControl* control = FindControl(window)) {
      description += ", " + Utf8(control->ClassName());
    }
    if (const HWND owner = ::GetAncestor(window, GA_ROOTOWNER); owner && owner != window) {
      description += ", under a " + classOf(owner);
    }
    return description;
  }

  // --- Whose the objects are -------------------------------------------------------------------

  // The object that holds this one: the parent of a control, the parent component or owner of a
  // component, the owner of any other part.
  static TObject* Up(const TObject& object) {
    if (const auto* control = dynamic_cast<const TControl*>(&object);
        control && control->GetParent()) {
      return control->GetParent();
    }
    if (const auto* component = dynamic_cast<const TComponent*>(&object)) {
      if (TComponent* parent = component->GetParentComponent()) return parent;
      return component->GetOwner();
    }
    if (const auto* part = dynamic_cast<const TPersistent*>(&object)) return part->GetOwner();
    return nullptr;
  }

  // The chain from the object up, the object first.
  static std::vector<TObject*> ChainOf(TObject& object) {
    std::vector<TObject*> chain{&object};
    while (chain.size() < kDeepestChain) {
      TObject* up = Up(*chain.back());
      if (!up || std::ranges::find(chain, up) != chain.end()) break;
      chain.push_back(up);
    }
    return chain;
  }

  // The page's window, or a form that it opened: one made since the page was.
  bool IsFormOfRun(const TObject& object) const {
    if (&object == FForm.get()) return true;
    return Is<TCustomForm>(&object) && ObjectPages::IsOnPages(&object) &&
           &object >= static_cast<const void*>(FPageStart);
  }

  // A window of a form that the page opened, which the page's window need not own: the page
  // stands in for the gallery's main form, which owns such forms' windows in the gallery.
  bool IsWindowOfRun(HWND window) const {
    const TWinControl* root = FindControl(::GetAncestor(window, GA_ROOT));
    return root && IsFormOfRun(*root);
  }

  bool BelongsToRun(TObject& object) const {
    return std::ranges::any_of(ChainOf(object), [this](TObject* up) { return IsFormOfRun(*up); });
  }

  // Nothing is freed that is being made, read or freed itself.
  static bool MayFree(TObject& subject) {
    for (TObject* up : ChainOf(subject)) {
      if (const auto* form = dynamic_cast<const TCustomForm*>(up);
          form && form->GetFormState().Contains(fsCreating)) {
        return false;
      }
      if (const auto* component = dynamic_cast<const TComponent*>(up);
          component && (component->IsLoading() || component->IsDestroying())) {
        return false;
      }
    }
    return true;
  }

  // Whatever holds the object: its parent, its parent component and its owner, and theirs.
  static std::set<const TObject*> HoldersOf(const TObject& object) {
    std::set<const TObject*> holders{&object};
    std::vector<const TObject*> waiting{&object};
    const auto hold = [&](const TObject* holder) {
      if (holder && holders.insert(holder).second) waiting.push_back(holder);
    };
    while (!waiting.empty() && holders.size() < kDeepestChain) {
      const TObject* each = waiting.back();
      waiting.pop_back();
      if (const auto* control = dynamic_cast<const TControl*>(each)) hold(control->GetParent());
      if (const auto* component = dynamic_cast<const TComponent*>(each)) {
        hold(component->GetParentComponent());
        hold(component->GetOwner());
      } else if (const auto* part = dynamic_cast<const TPersistent*>(each)) {
        hold(part->GetOwner());
      }
    }
    return holders;
  }

  // An object whose Create has not returned is in no program's hands, so no handler frees it, nor
  // what holds it and would free it too, whichever event is raised meanwhile. A form or frame that
  // reads its stored form in its Create gives its parts handlers before it returns; those parts,
  // made and read by then, may still be freed alone.
  static void SpareObjectsBeingCreated(Targets& targets) {
    for (const TObject* made : ObjectsBeingCreated()) {
      const std::set<const TObject*> holders = HoldersOf(*made);
      for (TObject*& target : targets) {
        if (holders.contains(target)) target = nullptr;
      }
    }
  }

  // A drop-down is a form, but a part of the editor that shows it.
  static bool IsForm(const TObject& object) {
    return Is<TCustomForm>(&object) && !Is<ui::TcxPopupWindow>(&object);
  }

  // What a handler of the program could free on its own: what its page or a form holds as a
  // designer would put it there, a menu item, or a collection's item. The parts that a control
  // makes for itself are freed with it.
  bool IsFreeableAlone(const TObject& object) const {
    if (Is<TCustomForm>(&object)) return false;
    if (const auto* item = dynamic_cast<const TCollectionItem*>(&object)) {
      return item->GetCollection() != nullptr;
    }
    const auto* component = dynamic_cast<const TComponent*>(&object);
    if (!component || !component->GetOwner()) return false;
    const TComponent* owner = component->GetOwner();
    if (owner == FPage.get() || (IsForm(*owner) && IsFormOfRun(*owner))) return true;
    return Is<TMenuItem>(component) && (Is<TMenuItem>(owner) || Is<TMenu>(owner));
  }

  Targets TargetsOf(TObject& subject) const {
    Targets targets{};
    const std::vector<TObject*> chain = ChainOf(subject);
    const bool alone = IsFreeableAlone(subject);
    if (alone) targets[static_cast<int>(FreeKind::kSender)] = &subject;
    for (auto up = chain.begin() + 1; up != chain.end() && !IsForm(**up); ++up) {
      if (!Is<TControl>(*up) || !IsFreeableAlone(**up)) continue;
      // A control of its own, or a component of the page, is no part of the page.
      if (*up != FPage.get() || !alone) targets[static_cast<int>(FreeKind::kControl)] = *up;
      break;
    }
    const auto form = std::ranges::find_if(chain, [](TObject* up) { return IsForm(*up); });
    if (form != chain.end()) targets[static_cast<int>(FreeKind::kForm)] = *form;
    return targets;
  }

  // --- Which events they are -------------------------------------------------------------------

  const EventName& NameOfEvent(const TObject& holder, const EventBase& event) {
    const std::ptrdiff_t offset =
        reinterpret_cast<const char*>(&event) - reinterpret_cast<const char*>(&holder);
    const auto key = std::make_pair(holder.ClassType().Info(), offset);
    if (const auto known = FNames.find(key); known != FNames.end()) return known->second;
    EventName name;
    for (const PropertyInfo& property : holder.ClassType().Properties()) {
      if (property.EventIn(holder) == &event) {
        name = {ClassOf(holder) + "::" + Utf8(property.Name()), true, LibraryOf(holder.ClassType()),
                true};
        break;
      }
    }
    for (const MemberEvent& member : kMemberEvents) {
      if (name.Name.empty() && member.In(holder) == &event) {
        name = {ClassOf(holder) + "::" + member.Name, false, LibraryOf(holder.ClassType()),
                member.Answered};
      }
    }
    if (name.Name.empty()) {
      char place[32];
      std::snprintf(place, sizeof place, "::+0x%llx", static_cast<unsigned long long>(offset));
      name = {ClassOf(holder) + place, false, LibraryOf(holder.ClassType())};
    }
    return FNames.emplace(key, name).first->second;
  }

  // Those of every component of the page, and of the parts it publishes.
  void ListPublishedEvents() {
    std::set<const TObject*> seen;
    std::vector<std::pair<TObject*, int>> waiting;
    const auto offer = [&](TComponent& owner, const auto& self) -> void {
      for (TComponent* component : owner.GetComponents()) {
        waiting.push_back({component, 0});
        self(*component, self);
      }
    };
    offer(*FForm, offer);
    waiting.push_back({FForm.get(), 0});
    while (!waiting.empty()) {
      const auto [object, depth] = waiting.back();
      waiting.pop_back();
      if (!seen.insert(object).second) continue;
      for (const PropertyInfo& property : object->ClassType().Properties()) {
        if (property.Kind() == PropertyKind::kEvent) {
          FPublished.emplace(ClassOf(*object) + "::" + Utf8(property.Name()),
                             LibraryOf(object->ClassType()));
        } else if (property.Kind() == PropertyKind::kObject && depth < kDeepestPart) {
          TObject* part = nullptr;
          try {
            part = property.GetObjectValue(*object);
          } catch (const Exception&) {
          }
          if (part && !Is<TComponent>(part)) waiting.push_back({part, depth + 1});
        }
      }
    }
  }

  // --- The report ------------------------------------------------------------------------------

  void WriteReport() {
    std::string report;
    int answered = 0;
    for (const auto& [event, reached] : FReached) answered += reached.Raised;
    report += "answered " + std::to_string(answered) + " raised " +
              std::to_string(FReached.size()) + " freed " + std::to_string(FFreed.size()) + "\n";
    const ObjectPages::Totals totals = ObjectPages::GetTotals();
    report += "objects " + std::to_string(totals.Made) + " most-in-use " +
              std::to_string(FMostInUse) + " megabytes " + std::to_string(totals.BytesUsed >> 20) +
              " of " + std::to_string(totals.BytesReserved >> 20) + "\n";
    for (const Freed& freed : FFreed) {
      report += "freed " + std::to_string(freed.Step) + " " + KindName(freed.Kind) + " " +
                std::string(freed.Library) + " " + freed.Event + " " + freed.Object + "\n";
    }
    for (const auto& [event, reached] : FReached) {
      report += "reached " + std::string(reached.Name->Library) +
                (reached.Name->Published ? " published" : " unpublished") +
                (reached.Name->Answered ? " answered " : " counted ") + event + " " +
                std::to_string(reached.Raised) + "\n";
    }
    for (const auto& [event, library] : FPublished) {
      if (!FReached.contains(event))
        report += "unraised " + std::string(library) + " " + event + "\n";
    }
    report += FTimes.Describe();
    std::printf("%s", report.c_str());
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test.test_suite_name()) + "." + test.name();
    std::ranges::replace(name, '/', '.');
    std::wstring folder = ExtractFilePath(ProgramFileName()) + L"..\\..\\freeing-handlers";
    ::CreateDirectoryW(folder.c_str(), nullptr);
    const std::wstring file = JoinPath(folder, Utf8ToWide(name) + L".txt");
    if (FILE* out = ::_wfopen(file.c_str(), L"wb")) {
      std::fprintf(out, "run %s seed %u events %d\n%s", name.c_str(), FSeed, FEvents,
                   report.c_str());
      std::fclose(out);
    }
  }

  bool Chance(int steps) { return static_cast<int>(FChoices() % kChanceSteps) < steps; }
  std::size_t Below(std::size_t count) { return FChoices() % count; }

  PhaseTimes FTimes;
  std::optional<ObjectPages> FPages;
  // The text that the events answered must hold; empty for all.
  std::string FOnly;
  std::mt19937 FChoices;
  const TObject* FPageStart = nullptr;
  bool FArmed = false;
  bool FFreeing = false;
  bool FFreeDone = false;
  std::size_t FMostInUse = 0;
  std::map<std::pair<const ClassInfo*, std::ptrdiff_t>, EventName> FNames;
  std::map<std::string, Reached> FReached;
  std::set<std::pair<std::string, FreeKind>> FTried;
  std::vector<Freed> FFreed;
  std::map<std::string, std::string_view> FPublished;
  std::vector<std::pair<Link<TComponent>, const PropertyInfo*>> FPageHandlers;
};

// CI plays a few events a page; CONTRIBUTING.md says how to ask for a long run.
TEST_P(FreeingHandlerTest, LeavesWhatIsLeftWorking) {
  MakePage();
  PlayAll();
  Finish();
}

INSTANTIATE_TEST_SUITE_P(Unskinned, FreeingHandlerTest, testing::ValuesIn(RunsIn(kUnskinned)),
                         NameOf);
INSTANTIATE_TEST_SUITE_P(ManagerHarbour, FreeingHandlerTest,
                         testing::ValuesIn(RunsIn(kManagerHarbour)), NameOf);
INSTANTIATE_TEST_SUITE_P(ManagerDusk, FreeingHandlerTest, testing::ValuesIn(RunsIn(kManagerDusk)),
                         NameOf);
INSTANTIATE_TEST_SUITE_P(WindowSlate, FreeingHandlerTest, testing::ValuesIn(RunsIn(kWindowSlate)),
                         NameOf);

}  // namespace
}  // namespace trovana::gallery
