#include "trovana/platform/core/collection.h"

#include <gmock/gmock.h>
#include <functional>

#include "tests/support/object_pages.h"
#include "trovana/platform/core/scope.h"

namespace trovana {
namespace {

using testing::ElementsAre;

class TScore : public TCollectionItem {
  TROVANA_CLASS(TScore, TCollectionItem)

 public:
  int GetPoints() const { return FPoints; }
  void SetPoints(int value) {
    FPoints = value;
    Changed(false);
  }
  void Assign(const TPersistent* source) override { SetPoints(As<TScore>(source)->FPoints); }

 private:
  int FPoints = 0;
};

class TScores : public TCollection {
  TROVANA_CLASS(TScores, TCollection)

 public:
  TScore* AddScore() { return As<TScore>(Add()); }

  std::vector<TCollectionItem*> Updates;
  // Stands for a handler that frees the collection's owner, and the collection with it.
  std::function<void()> OnUpdate;

 protected:
  void Create() override { Inherited::Create(ClassOf<TScore>()); }
  void Update(TCollectionItem* item) override {
    Updates.push_back(item);
    if (OnUpdate) OnUpdate();
  }
};

TROVANA_DEFINE_CLASS(TScore)
TROVANA_DEFINE_CLASS(TScores)

TEST(CollectionTest, TellsOneItemsChangeFromTheWholeAndBatches) {
  const auto scores = New<TScores>();
  TScore* score = scores->AddScore();
  score->SetPoints(1);
  {
    UpdateLock outer(*scores);
    UpdateLock inner(*scores);
    scores->AddScore()->SetPoints(2);
  }
  EXPECT_THAT(scores->Updates, ElementsAre(nullptr, score, nullptr));
}

TEST(CollectionTest, ItemsKeepTheirIdsWhichAreNeverReused) {
  const auto scores = New<TScores>();
  TCollectionItem* first = scores->Add();
  const int deletedId = scores->Add()->GetID();
  scores->Delete(1);
  TCollectionItem* inserted = scores->Insert(0);
  EXPECT_THAT(scores->GetItems(), ElementsAre(inserted, first));
  EXPECT_EQ(scores->FindItemID(deletedId), nullptr);
  EXPECT_EQ(scores->FindItemID(first->GetID()), first);

  EXPECT_THROW(scores->Insert(3), EListError);
  EXPECT_THROW(first->SetIndex(2), EListError);
  EXPECT_THAT(scores->GetItems(), ElementsAre(inserted, first));
}

TEST(CollectionTest, ItemsMoveOnlyToCollectionsOfTheirClass) {
  const auto scores = New<TScores>();
  const auto anything = New<TCollection>(ClassOf<TCollectionItem>());
  scores->Add()->SetCollection(anything.get());
  EXPECT_EQ(scores->GetCount(), 0);
  EXPECT_THROW(anything->Add()->SetCollection(scores.get()), EInvalidCast);
  EXPECT_EQ(anything->GetCount(), 2);
}

TEST(CollectionTest, AssignCopiesItemsInOneUpdate) {
  const auto source = New<TScores>();
  const auto copy = New<TScores>();
  source->AddScore()->SetPoints(7);
  copy->AddScore();
  copy->AddScore();
  copy->Updates.clear();
  copy->Assign(source.get());
  copy->Assign(copy.get());
  ASSERT_EQ(copy->GetCount(), 1);
  EXPECT_EQ(As<TScore>(copy->GetItem(0))->GetPoints(), 7);
  EXPECT_THAT(copy->Updates, ElementsAre(nullptr));
}

// The owner hears of a change through Update, and may go with the collection meanwhile; an item
// that goes with it is not handed out.
TEST(CollectionTest, AnUpdateMayFreeTheCollection) {
  const struct {
    const char* change;
    void (*act)(TScores& scores);
  } changes[] = {
      {"an item added", [](TScores& scores) { EXPECT_EQ(scores.Add(), nullptr); }},
      {"an item inserted", [](TScores& scores) { EXPECT_EQ(scores.Insert(0), nullptr); }},
      {"an item deleted", [](TScores& scores) { scores.Delete(0); }},
      {"an item moved", [](TScores& scores) { scores.GetItem(0)->SetIndex(1); }},
      {"an item changed", [](TScores& scores) { As<TScore>(scores.GetItem(1))->SetPoints(3); }},
  };
  for (const auto& [change, act] : changes) {
    SCOPED_TRACE(change);
    const test::ObjectPages pages;
    TScores* scores = New<TScores>().release();
    scores->AddScore();
    scores->AddScore();
    const Link<TScores> alive = scores;
    scores->OnUpdate = [scores] { scores->Free(); };
    act(*scores);
    EXPECT_FALSE(alive);
  }
}

}  // namespace
}  // namespace trovana
