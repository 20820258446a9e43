#include "trovana/platform/core/collection.h"

#include <gmock/gmock.h>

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

 protected:
  void Create() override { Inherited::Create(ClassOf<TScore>()); }
  void Update(TCollectionItem* item) override { Updates.push_back(item); }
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

}  // namespace
}  // namespace trovana
