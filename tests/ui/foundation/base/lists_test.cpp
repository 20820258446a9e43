#include <gmock/gmock.h>

#include "trovana/platform/core/class_registry.h"
#include "trovana/platform/core/exceptions.h"
#include "trovana/ui/foundation/base/auto_width.h"
#include "trovana/ui/foundation/base/component.h"
#include "trovana/ui/foundation/base/mru_items.h"
#include "trovana/ui/foundation/base/open_list.h"
#include "trovana/ui/foundation/base/persistent.h"
#include "trovana/ui/foundation/base/registered_classes.h"

namespace trovana::ui {
namespace {

TEST(AutoWidthTest, SharesInProportionAroundFixedAndMinimumWidths) {
  const struct {
    int available;
    std::vector<TcxAutoWidthItem> items;
    std::vector<int> widths;
  } cases[] = {
      {100, {{10}, {10}, {10}}, {33, 34, 33}},
      {100, {{40, 0, true}, {10}, {20}}, {40, 20, 40}},
      {100, {{10, 40}, {30, 25}, {60}}, {40, 25, 35}},
      {30, {{50, 20}, {50, 20}}, {20, 20}},
      {10, {{40, 0, true}, {10, 5}}, {40, 5}},
      {50, {{0, 7}}, {7}},
  };
  for (const auto& [available, items, widths] : cases) {
    TcxAutoWidthObject distributor;
    for (const TcxAutoWidthItem& item : items) distributor.AppendItem() = item;
    distributor.SetAvailableWidth(available);
    distributor.DistributeWidths();
    std::vector<int> results;
    for (int i = 0; i < distributor.GetCount(); ++i) {
      results.push_back(distributor.GetItem(i).AutoWidth);
    }
    EXPECT_EQ(results, widths);
  }
}

struct Letter : TcxMRUItem {
  explicit Letter(char value) : Value(value) {}
  bool Equals(const TcxMRUItem& other) const override {
    return std::tolower(Value) == std::tolower(static_cast<const Letter&>(other).Value);
  }

  char Value;
};

TEST(MRUItemsTest, PromotesTheListedEntryAndDropsTheOldest) {
  TcxMRUItems items;
  const auto letters = [&] {
    std::string text;
    for (int i = 0; i < items.GetCount(); ++i) text += static_cast<Letter&>(items.GetItem(i)).Value;
    return text;
  };
  for (char letter : {'a', 'b', 'c', 'A'}) items.AddOrPromote(std::make_unique<Letter>(letter));
  items.SetMaxCount(-1);
  EXPECT_EQ(letters(), "acb");
  items.SetMaxCount(2);
  EXPECT_EQ(letters(), "ac");
  items.AddOrPromote(std::make_unique<Letter>('d'));
  EXPECT_EQ(letters(), "da");
}

TEST(OpenListTest, GrowsWhenWrittenPastItsEnd) {
  int value = 0;
  TcxOpenList<int> list;
  list.SetItem(2, &value);
  EXPECT_EQ(std::vector(list.begin(), list.end()), (std::vector<int*>{nullptr, nullptr, &value}));
  EXPECT_THROW(list.SetItem(-1, &value), EListError);
}

TEST(RegisteredClassesTest, SortsByDisplayNameAndRegistersForStreamingWhileListed) {
  {
    TcxRegisteredClasses classes(true);
    classes.SetSorted(true);
    classes.AddClass(ClassOf<TcxComponent>(), L"Zed|Comes last");
    classes.AddClass(ClassOf<TcxFreeNotificator>(), L"alpha");
    classes.AddClass(ClassOf<TcxComponent>(), L"Again");
    ASSERT_EQ(classes.GetCount(), 2);
    EXPECT_EQ(classes.GetDisplayName(1), L"Zed");
    EXPECT_TRUE(classes.FindByClassName(L"TcxFreeNotificator") == classes.GetItem(0));
    EXPECT_TRUE(ClassRegistry::Find(L"TcxComponent"));
  }
  EXPECT_FALSE(ClassRegistry::Find(L"TcxComponent"));
}

TEST(RegisteredClassListTest, TheLatestPairOfTheNearestAncestorAnswers) {
  TcxRegisteredClassList<int> helpers;
  helpers.AddPair(ClassOf<TComponent>(), 1);
  helpers.AddPair(ClassOf<TComponent>(), 2);
  helpers.AddPair(ClassOf<TPersistent>(), 3);
  EXPECT_EQ(helpers.LookupRegisteredClass(ClassOf<TcxComponent>()), 2);
  EXPECT_EQ(helpers.LookupRegisteredClass(ClassOf<TCollection>()), 3);
  EXPECT_EQ(helpers.LookupRegisteredClass(ClassOf<TObject>()), 0);
  helpers.RemovePair(ClassOf<TComponent>(), 2);
  EXPECT_EQ(helpers.LookupRegisteredClass(ClassOf<TcxComponent>()), 1);
}

TEST(FreeNotificatorTest, ReportsOnlyWatchedComponentsAndEachOnce) {
  const auto owner = New<TComponent>(nullptr);
  auto* notificator = NewIn<TcxFreeNotificator>(owner.get());
  std::vector<TComponent*> freed;
  notificator->OnFreeNotification = [&](TComponent* sender) { freed.push_back(sender); };
  TComponent* watched = NewIn<TComponent>(owner.get());
  TComponent* dropped = NewIn<TComponent>(owner.get());
  notificator->WatchComponent(watched);
  notificator->WatchComponent(dropped);
  notificator->UnwatchComponent(dropped);
  dropped->Free();
  watched->Free();
  EXPECT_EQ(freed, std::vector{watched});
}

TEST(RenameByPrefixTest, SkipsOtherNamesAndRefusedOnes) {
  const auto owner = New<TComponent>(nullptr);
  for (const wchar_t* name : {L"Sales", L"VIEWColumn1", L"ViewColumn2", L"SalesColumn2", L"View"}) {
    NewIn<TComponent>(owner.get())->SetName(name);
  }
  cxRenameOwnedComponentsByPrefix(*owner->GetComponent(0), L"View", owner->GetComponents());
  std::vector<std::wstring> names;
  for (const TComponent* each : owner->GetComponents()) names.push_back(each->GetName());
  EXPECT_THAT(names, testing::ElementsAre(L"Sales", L"SalesColumn1", L"ViewColumn2",
                                          L"SalesColumn2", L"View"));
}

TEST(InterfacedCollectionTest, AnnouncesChangesButNotItsOwnEnd) {
  auto items = New<TcxOwnedInterfacedCollection>(nullptr, ClassOf<TCollectionItem>());
  int changes = 0;
  items->OnChange = [&](TObject*, TCollectionItem*) { ++changes; };
  items->Add();
  items.reset();
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace trovana::ui
