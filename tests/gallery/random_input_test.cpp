// Random keys, clicks, drags and resizes on every page of the gallery, unskinned and in each skin.
// Whatever they open is used a little and closed again; the page must come through without a
// crash, a hang, a leak or an error that no user could have caused.
//
// EVENTS sets the events for each page (300 unless set) and SEED the seed (1 unless set; "random"
// takes one from the clock). A failure names the seed and the event, and
//   make test ONLY=gallery FILTER='<the test>' SEED=<seed> EVENTS=<event>
// plays the same events again as far as that one.
#include "tests/gallery/random_player.h"

namespace trovana::gallery {
namespace {

constexpr int kDefaultEvents = 300;

class RandomInputTest : public RandomPlayer {
 protected:
  void SetUp() override { StartPlaying("Random input", kDefaultEvents); }
};

TEST_P(RandomInputTest, LeavesThePageWorking) {
  ShowPage();
  PlayAll();
  SCOPED_TRACE(FLastEvent);
  ExpectPageWorking();
  FreePage();
}

INSTANTIATE_TEST_SUITE_P(Unskinned, RandomInputTest, testing::ValuesIn(RunsIn(kUnskinned)), NameOf);
INSTANTIATE_TEST_SUITE_P(ManagerHarbour, RandomInputTest,
                         testing::ValuesIn(RunsIn(kManagerHarbour)), NameOf);
INSTANTIATE_TEST_SUITE_P(ManagerDusk, RandomInputTest, testing::ValuesIn(RunsIn(kManagerDusk)),
                         NameOf);
INSTANTIATE_TEST_SUITE_P(WindowSlate, RandomInputTest, testing::ValuesIn(RunsIn(kWindowSlate)),
                         NameOf);

}  // namespace
}  // namespace trovana::gallery
