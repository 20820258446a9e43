// Plays random keys, clicks, drags and resizes on a page of the gallery, unskinned or in a skin, as
// a user would: whatever they open is used a little and closed again. The events come from a seed,
// so that a run can be played again; tests of the whole gallery stand on it.
//
// EVENTS sets the events for each page and SEED the seed (1 unless set; "random" takes one from
// the clock). A failure names the seed and the event, and the same SEED with EVENTS= that event
// plays the run again as far as that one.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/runner/backtrace.h"
#include "tests/support/window_test.h"
#include "trovana/platform/core/exceptions.h"

namespace trovana::gallery {

// A page in one of the settings: unskinned, or in a skin of the gallery. Each setting is a suite
// of its own:
//
//   INSTANTIATE_TEST_SUITE_P(Unskinned, MyTest, testing::ValuesIn(RunsIn(kUnskinned)), NameOf);
struct Run {
  int SettingIndex;
  int PageIndex;
};

enum SettingIndex { kUnskinned, kManagerHarbour, kManagerDusk, kWindowSlate };

std::vector<Run> RunsIn(int setting);
std::string NameOf(const testing::TestParamInfo<Run>& info);

class RandomPlayer : public testing::TestWithParam<Run> {
 protected:
  // Takes the seed and the count of events from the settings, and says so; SetUp calls it.
  void StartPlaying(std::string_view activity, int defaultEvents);
  void TearDown() override;

  // Makes the window as the gallery does: the page in it, its menu, then the skin.
  void ShowPage();
  // Plays events until the count is reached.
  void PlayAll();
  // Frees the window and what served it, and lets it settle.
  void FreePage();
  // Handles what the windows post to themselves, and the timers that come meanwhile, until nothing
  // has come for a while or a tenth of a second has passed.
  void Settle();
  // Whether the page's window still paints and is not held in a modal state; it is first given its
  // first size, unless `resize` is false.
  void ExpectPageWorking(bool resize = true);

  // Says where the run is, for a failure and for the report of a crash or hang.
  void Note(const std::string& what);

  // For a test that changes the page while it is played: called after each event on the page's
  // window, and asked whether to stop playing inside a dialog or menu and close it.
  virtual void AfterEvent() {}
  virtual bool IsInterrupted() const { return false; }
  // Before each event on the page's window: the system menu may have hidden or minimised it.
  virtual void KeepWindowUsable();

  bool More() const { return FDone < FEvents; }

  Owned<TForm> FForm;
  // The page's control in the window.
  Link<TWinControl> FPage;
  std::uint32_t FSeed = 0;
  int FEvents = 0;
  int FDone = 0;
  std::string FLastEvent;

 private:
  static bool IsToBeAnswered(HWND window);
  static bool IsStillOpen(HWND window);

  void PlayOne(HWND window, bool mayResize);
  void AnswerWindow(HWND window);
  void AnswerMenu();
  void AnswerMoveOrSize();
  void Report(const Exception& error);

  std::optional<test::ThrowWatch> FThrowWatch;
  std::mt19937 FRandom;
  int FMenuEvents = 0;
};

}  // namespace trovana::gallery
