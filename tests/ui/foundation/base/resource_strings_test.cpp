#include "trovana/ui/foundation/base/resource_strings.h"

#include <gmock/gmock.h>

#include <functional>

namespace trovana::ui {
namespace {

TROVANA_RESOURCE_STRING(SZebra, L"Zebra");
TROVANA_RESOURCE_STRING(SAnt, L"Ant");

struct Listener final : IdxLocalizerListener {
  void TranslationChanged() override {
    ++Calls;
    if (Reaction) Reaction();
  }

  int Calls = 0;
  std::function<void()> Reaction;
};

TEST(ResourceStringsTest, AReplacementHoldsFromTheNextLookup) {
  auto& repository = dxGetResourceStringsRepository();
  constexpr const TResourceString* kStrings[] = {&SZebra, &SAnt};
  repository.AddProduct(L"Zoo", kStrings);
  EXPECT_THAT(repository.FindProduct(L"Zoo")->GetStrings(), testing::ElementsAre(&SZebra, &SAnt));

  repository.SetReplacement(*repository.FindString(L"sant"), L"");
  EXPECT_EQ(cxGetLocalizedResString(SAnt), L"");
  EXPECT_EQ(cxGetLocalizedResString(SZebra), L"Zebra");
  repository.RemoveReplacement(SAnt);
  EXPECT_EQ(cxGetLocalizedResString(SAnt), L"Ant");

  repository.RemoveProduct(L"ZOO");
  EXPECT_EQ(repository.FindString(L"SAnt"), &SAnt);
  repository.RemoveProduct(L"Zoo");
  EXPECT_EQ(repository.FindString(L"SAnt"), nullptr);
}

TEST(ResourceStringsTest, ListenersHearOfEachChangeOnceAndMayRemoveOthers) {
  TdxResourceStringsRepository repository;
  Listener first;
  Listener second;
  for (Listener* listener : {&first, &second, &first}) repository.AddListener(listener);
  repository.SetReplacement(SAnt, L"Ameise");
  repository.SetReplacement(SAnt, L"Ameise");
  first.Reaction = [&] { repository.RemoveListener(&second); };
  repository.RemoveReplacement(SAnt);
  EXPECT_EQ(first.Calls, 2);
  EXPECT_EQ(second.Calls, 1);
}

}  // namespace
}  // namespace trovana::ui
