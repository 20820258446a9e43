#include <gmock/gmock.h>

#include "tests/ui/pagecontrol/tab_test.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/image_list.h"
#include "trovana/ui/foundation/base/exceptions.h"
#include "trovana/ui/foundation/base/resource_strings.h"
#include "trovana/ui/pagecontrol/support/tab_strings.h"

namespace trovana::ui::test {
namespace {

using ::testing::ElementsAre;

using TabControlTest = TabTest;

TEST_F(TabControlTest, TheFirstTabBecomesTheMainOneWithoutEvents) {
  auto& control = Add<TcxTabControl>();
  int events = 0;
  control.OnChanging = [&](TObject*, bool&) { ++events; };
  control.OnChange = [&](TObject*) { ++events; };
  control.GetTabs()->Add(L"One");
  control.GetTabs()->Add(L"Two");
  EXPECT_EQ(control.GetTabIndex(), 0);
  EXPECT_EQ(control.GetMainTabVisibleIndex(), 0);
  EXPECT_EQ(events, 0);
  EXPECT_EQ(control.GetTabs()->GetTab(1)->GetImageIndex(), 1);
}

TEST_F(TabControlTest, BadIndexesRaiseAndChangeNothing) {
  auto& control = AddTabs({L"a", L"b", L"c"});
  TcxTabs& tabs = *control.GetTabs();
  const struct {
    std::function<void()> Call;
    const char* Message;
  } cases[] = {
      {[&] { tabs.Get(-1); }, "TcxTabs.Get: Tab's index (-1) out of bounds"},
      {[&] { tabs.Delete(3); }, "TcxTabs.Delete: Tab's index (3) out of bounds"},
      {[&] { tabs.Insert(4, L"x"); }, "TcxTabs.Insert: Tab's index (4) out of bounds"},
      {[&] { tabs.Move(0, 3); }, "TcxTabs.Move: Tab's index (3) out of bounds"},
      {[&] { tabs.Move(-1, 0); }, "TcxTabs.Move: Tab's index (-1) out of bounds"},
      {[&] { tabs.Put(3, L"x"); }, "TcxTabs.Put: Tab's index (3) out of bounds"},
      {[&] { tabs.PutObject(-1, &tabs); }, "TcxTabs.PutObject: Tab's index (-1) out of bounds"},
      {[&] { tabs.GetObject(3); }, "TcxTabs.GetObject: Tab's index (3) out of bounds"},
      {[&] { tabs.GetVisibleTab(5); },
       "TcxTabs.GetVisibleTab: TabVisibleIndex (5) must be between 0 and 2"},
  };
  for (const auto& [call, message] : cases) {
    try {
      call();
      ADD_FAILURE() << "no error: " << message;
    } catch (const EdxException& error) {
      EXPECT_STREQ(error.what(), message);
    }
  }
  EXPECT_EQ(tabs.GetCount(), 3);
  EXPECT_EQ(tabs.Get(0), L"a");
  EXPECT_EQ(tabs.Get(2), L"c");
  EXPECT_EQ(tabs.GetObject(0), nullptr);
}

TEST_F(TabControlTest, ErrorTextsComeFromTheResourceStringRepository) {
  TdxResourceStringsRepository& repository = dxGetResourceStringsRepository();
  const TdxProductResourceStrings* product = repository.FindProduct(L"Trovana Page Control");
  ASSERT_NE(product, nullptr);
  EXPECT_EQ(product->GetStrings().size(), 12u);
  auto& control = AddTabs({L"a"});
  repository.SetReplacement(scxPCTabIndexError, L"no tab %d");
  try {
    control.GetTabs()->Get(1);
    ADD_FAILURE() << "no error";
  } catch (const EdxException& error) {
    EXPECT_STREQ(error.what(), "TcxTabs.Get: no tab 1");
  }
  repository.RemoveReplacement(scxPCTabIndexError);
}

TEST_F(TabControlTest, TabIndexAsksBeforeItChanges) {
  auto& control = AddTabs({L"a", L"b", L"c"});
  std::vector<std::string> events;
  bool allow = true;
  control.OnChanging = [&](TObject*, bool& allowChange) {
    events.push_back("changing");
    allowChange = allow;
  };
  control.OnChange = [&](TObject*) { events.push_back("change"); };
  control.SetTabIndex(5);
  EXPECT_EQ(control.GetTabIndex(), 0);
  control.SetTabIndex(-1);
  EXPECT_EQ(control.GetTabIndex(), -1);
  EXPECT_THAT(events, ElementsAre("changing", "change"));
  allow = false;
  control.SetTabIndex(2);
  EXPECT_EQ(control.GetTabIndex(), -1);
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(TabControlTest, AClickChoosesTheTabUnderTheMouse) {
  auto& control = AddTabs({L"a", L"b", L"c"});
  Form().Repaint();
  Click(CenterOfTab(control, 2));
  EXPECT_EQ(control.GetTabIndex(), 2);
  Pixels::Of(control).Save(L"tabs");
}

TEST_F(TabControlTest, TabsAndTheirIndexRoundTripThroughFormData) {
  auto& control = AddTabs({L"One", L"Two", L"Three"});
  control.SetName(L"Tabs");
  control.SetTabIndex(2);
  control.SetTabPosition(tpRight);
  control.SetMultiLine(true);
  const std::wstring text = ComponentToText(Form());
  EXPECT_THAT(text, testing::HasSubstr(L"ClientRectRight"));
  EXPECT_THAT(text, testing::HasSubstr(L"ClientRectTop"));

  FreeForm();
  LoadComponentFromText(text, Form());
  auto& loaded = *As<TcxTabControl>(Form().FindComponent(L"Tabs"));
  EXPECT_EQ(loaded.GetTabs()->GetCount(), 3);
  EXPECT_EQ(loaded.GetTabs()->Get(1), L"Two");
  EXPECT_EQ(loaded.GetTabIndex(), 2);
  EXPECT_EQ(loaded.GetTabPosition(), tpRight);
  EXPECT_TRUE(loaded.GetMultiLine());
  // The control writes back what it read, its four client rectangle values among it.
  const auto controlPart = [](const std::wstring& form) {
    return form.substr(form.find(L"object Tabs"));
  };
  EXPECT_EQ(controlPart(ComponentToText(Form())), controlPart(text));
}

TEST_F(TabControlTest, ImageIndexesComeFromTheHandlerWithinTheImages) {
  auto& control = AddTabs({L"a", L"b", L"c"});
  auto* images = NewIn<TImageList>(&Form());
  images->SetSize(16, 16);
  const auto bitmap = New<TBitmap>(32, 16);
  images->Add(bitmap.get(), nullptr);
  EXPECT_EQ(control.GetTabImageIndex(1), -1);
  control.SetImages(images);
  EXPECT_EQ(control.GetTabImageIndex(1), 1);
  EXPECT_EQ(control.GetTabImageIndex(2), -1);
  control.OnGetImageIndex = [](TObject*, int tab, int& index) { index = tab == 2 ? 0 : -5; };
  EXPECT_EQ(control.GetTabImageIndex(2), 0);
  EXPECT_EQ(control.GetTabImageIndex(0), -1);
  images->Free();
  EXPECT_EQ(control.GetImages(), nullptr);
}

}  // namespace
}  // namespace trovana::ui::test
