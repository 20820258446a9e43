#include <functional>
#include <stdexcept>
#include <string>

#include "tests/support/object_pages.h"
#include "tests/ui/grid/grid_fixture.h"
#include "trovana/ui/grid/view/changes/change.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {
namespace {

// Writes its name into a log when it runs, and then does what it was given.
class LoggedChange : public TcxCustomGridViewChange {
 public:
  struct Options {
    TcxCustomGridView* View = nullptr;
    bool Postpone = true;
    bool InBatch = true;
    std::function<void()> Then;
  };

  LoggedChange(std::string& log, std::string name, Options options)
      : TcxCustomGridViewChange(options.View),
        FLog(log),
        FName(std::move(name)),
        FOptions(std::move(options)) {}

  void Execute(TcxCustomGrid*) override {
    FLog += FName + " ";
    if (FOptions.Then) FOptions.Then();
  }
  bool CanPostpone() const override { return FOptions.Postpone; }
  bool CanRunInBatch() const override { return FOptions.InBatch; }
  bool IsSameChange(const TcxCustomGridChange& other) const override {
    const auto* logged = dynamic_cast<const LoggedChange*>(&other);
    return logged && logged->FName == FName;
  }

 private:
  std::string& FLog;
  std::string FName;
  Options FOptions;
};

class ChangeQueueTest : public GridTest {
 protected:
  void Post(std::string name, LoggedChange::Options options = LoggedChange::Options()) {
    Grid().Changed(std::make_unique<LoggedChange>(Log, std::move(name), std::move(options)));
  }

  std::string Log;
};

TEST_F(ChangeQueueTest, TheLastUnlockRunsWhatTheLockHeldBack) {
  Grid().LockChanges();
  Grid().LockChanges();
  Post("a");
  Post("b");
  Grid().UnlockChanges();
  EXPECT_EQ(Log, "");
  Grid().UnlockChanges();
  EXPECT_EQ(Log, "a b ");
  EXPECT_FALSE(Grid().IsChangeLocked());

  Post("c");
  EXPECT_EQ(Log, "a b c ") << "without a lock a change runs at once";
}

TEST_F(ChangeQueueTest, UnbalancedUnlockAndCancelDoNothingHarmful) {
  Grid().UnlockChanges();
  EXPECT_FALSE(Grid().IsChangeLocked());

  Grid().LockChanges();
  Post("a");
  Grid().CancelChanges();
  EXPECT_FALSE(Grid().IsChangeLocked());
  Grid().LockChanges();
  Grid().UnlockChanges();
  EXPECT_EQ(Log, "") << "the cancelled change is gone";
}

TEST_F(ChangeQueueTest, ALockDoesNotHoldBackWhatCannotWait) {
  Grid().LockChanges();
  Post("data", {.Postpone = false});
  EXPECT_EQ(Log, "data ");
  Grid().UnlockChanges();
}

TEST_F(ChangeQueueTest, AViewWithoutAGridRunsItsChangesAtOnce) {
  auto* view = NewIn<TTestGridView>(&Form());
  EXPECT_TRUE(view->PostChange(
      std::make_unique<LoggedChange>(Log, "alone", LoggedChange::Options{.View = view})));
  EXPECT_EQ(Log, "alone ");
  EXPECT_TRUE(view->SizeChanged()) << "taken as a change of this view only";
  view->Free();
}

TEST_F(ChangeQueueTest, DuplicatesRunOnce) {
  Grid().LockChanges();
  for (const char* name : {"a", "b", "a", "a", "b"}) Post(name);
  Grid().UnlockChanges();
  EXPECT_EQ(Log, "a b ");
}

TEST_F(ChangeQueueTest, WhatAnEarlierChangeQueuesRunsBeforeOneThatLeavesTheBatch) {
  Grid().LockChanges();
  Post("a", {.Then = [&] { Post("late"); }});
  Post("focus", {.InBatch = false});
  Post("z");
  Grid().UnlockChanges();
  EXPECT_EQ(Log, "a late focus z ");
  EXPECT_FALSE(Grid().IsChangeLocked());
}

TEST_F(ChangeQueueTest, AFailingChangeEndsItsBatchAndReleasesTheLock) {
  Grid().LockChanges();
  Post("a", {.Then = [] { throw std::runtime_error("broken"); }});
  Post("b");
  EXPECT_THROW(Grid().UnlockChanges(), std::runtime_error);
  EXPECT_EQ(Log, "a ");
  EXPECT_FALSE(Grid().IsChangeLocked());
  Post("c");
  EXPECT_EQ(Log, "a c ");
}

TEST_F(ChangeQueueTest, AFreedViewLosesItsWaitingChanges) {
  TTestGridView& kept = ViewOf(AddLevel());
  TTestGridView* freed = &ViewOf(AddLevel());

  Grid().LockChanges();
  Post("early", {.View = freed});
  Post("kept", {.View = &kept});
  freed->Free();
  Grid().UnlockChanges();
  EXPECT_EQ(Log, "kept ");
}

TEST_F(ChangeQueueTest, AViewFreedDuringABatchLosesTheRestOfItsChanges) {
  TTestGridView& kept = ViewOf(AddLevel());
  TTestGridView* freed = &ViewOf(AddLevel());

  Grid().LockChanges();
  Post("free", {.Then = [&] { freed->Free(); }});
  Post("lost", {.View = freed});
  Post("kept", {.View = &kept});
  Post("grid");
  Grid().UnlockChanges();
  EXPECT_EQ(Log, "free kept grid ");
}

TEST_F(ChangeQueueTest, AGridFreedDuringABatchRunsNothingMore) {
  AddLevel();
  Grid().LockChanges();
  Post("free", {.Then = [&] { FreeGrid(); }});
  Post("after");
  Grid().UnlockChanges();
  EXPECT_EQ(Log, "free ");
}

// A change that leaves the batch first runs what the earlier ones queued, and one of those frees
// the grid: the change that was leaving runs no more. The grid lives on pages of its own, so that
// a use of it faults.
TEST_F(ChangeQueueTest, AGridFreedByWhatAnEarlierChangeQueuedRunsNothingMore) {
  FreeGrid();
  const test::ObjectPages pages;
  AddLevel();
  Grid().LockChanges();
  Post("a", {.Then = [&] { Post("free", {.Then = [&] { FreeGrid(); }}); }});
  Post("focus", {.InBatch = false});
  Post("after");
  Grid().UnlockChanges();
  EXPECT_EQ(Log, "a free ");
}

// Which of two changes is dropped when both wait, by the rules for layout, size and repainting.
TEST_F(ChangeQueueTest, BiggerChangesCoverSmallerOnes) {
  TcxCustomGridView* v = &ViewOf(AddLevel());
  TcxCustomGridView* w = &ViewOf(AddLevel());
  using Change = std::unique_ptr<TcxCustomGridChange>;
  const auto layout = [](TcxCustomGridView* view) -> Change {
    return std::make_unique<TcxGridLayoutChange>(view);
  };
  const auto size = [](TcxCustomGridView* view, bool masterUnaffected, bool viewOnly) -> Change {
    return std::make_unique<TcxGridSizeChange>(view, masterUnaffected, viewOnly);
  };
  const auto repaint = [](TcxCustomGridView* view) -> Change {
    return std::make_unique<TcxGridViewChange>(view);
  };
  const struct {
    Change Receiver;
    Change Other;
    bool Covered;
    const char* Rule;
  } cases[] = {
      {layout(v), layout(nullptr), true, "the whole grid's layout covers a view's"},
      {layout(v), size(nullptr, false, false), true, "so does the whole grid's size"},
      {layout(v), size(v, false, false), true, "and the view's own size"},
      {layout(v), size(w, false, false), false, "but not another view's"},
      {layout(nullptr), size(nullptr, false, false), true, "the grid's size covers its layout"},
      {layout(nullptr), size(v, false, false), false, "nothing that names a view does"},
      {size(v, true, true), size(v, true, false), true, "a view-only size is covered"},
      {size(v, true, true), size(v, false, false), false, "unless the master flag differs"},
      {size(v, false, false), size(v, false, true), false, "a size that is not view-only stays"},
      {repaint(v), layout(v), true, "a layout repaints"},
      {repaint(v), size(v, false, false), true, "so does a size change"},
      {repaint(v), layout(w), false, "of the same view only"},
  };
  for (const auto& [receiver, other, covered, rule] : cases) {
    EXPECT_EQ(receiver->IsCoveredBy(*other), covered) << rule;
  }
}

TEST_F(ChangeQueueTest, SamenessComparesWhatAChangeNames) {
  TcxCustomGridView* v = &ViewOf(AddLevel());
  const TRect r1(0, 0, 10, 10);
  const TRect r2(0, 0, 20, 10);
  EXPECT_TRUE(TcxGridViewChange(v, r1).IsSameChange(TcxGridViewChange(v, r1)));
  EXPECT_FALSE(TcxGridViewChange(v, r1).IsSameChange(TcxGridViewChange(v, r2)));
  EXPECT_FALSE(
      TcxGridViewChange(v, r1).IsSameChange(TcxGridViewChange(v, TcxRegion::CreateFromRect(r1))));
  EXPECT_TRUE(TcxGridViewChange(v, TcxRegion::CreateFromRect(r1))
                  .IsSameChange(TcxGridViewChange(v, TcxRegion::CreateFromRect(r1))));
  EXPECT_FALSE(TcxGridSizeChange(v, false, true).IsSameChange(TcxGridSizeChange(v, false, false)));
  EXPECT_TRUE(TcxGridLayoutChange(v).IsSameChange(TcxGridLayoutChange(v)));
  EXPECT_FALSE(TcxGridLayoutChange(v).IsSameChange(TcxGridLayoutChange(nullptr)));
}

TEST_F(ChangeQueueTest, ManyChangesUnderTheUpdateLockCostOneLayout) {
  TTestGridView& view = ViewOf(AddLevel());
  Form();
  TakeLayouts();
  CountLayouts();

  view.BeginUpdate();
  for (int i = 0; i < 1000; ++i) {
    view.Changed(gcsLayout);
    view.ViewChangedRect(TRect(0, i % 50, 40, i % 50 + 1));
  }
  EXPECT_EQ(AllLayouts(), 0);
  view.GetSite()->Update();
  view.Paints = 0;
  view.EndUpdate();
  EXPECT_EQ(LayoutsOf(&view), 1);
  EXPECT_EQ(AllLayouts(), 1);
  test::Pump();
  view.GetSite()->Update();
  EXPECT_EQ(view.Paints, 1);
}

TEST_F(ChangeQueueTest, AGridSizeChangeAbsorbsTheLayoutsOfItsViews) {
  TTestGridView& view = ViewOf(AddLevel());
  Form();
  TakeLayouts();
  CountLayouts();

  Grid().LockChanges();
  view.LayoutChanged();
  Grid().SizeChanged();
  Grid().SizeChanged();
  Grid().UnlockChanges();
  EXPECT_EQ(LayoutsOf(&view), 0);
  EXPECT_EQ(LayoutsOf(nullptr), 1) << "the active view's size change lays out the whole grid";
}

}  // namespace
}  // namespace trovana::ui
