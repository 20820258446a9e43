// The checked build's event probe, on which the tests of freeing handlers stand.
#include <gtest/gtest.h>

#include "trovana/platform/core/component.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"

namespace trovana {
namespace {

class TBell : public TComponent {
  TROVANA_CLASS(TBell, TComponent)

 public:
  const TNotifyEvent& GetOnRing() const { return OnRing; }
  void SetOnRing(const TNotifyEvent& value) { OnRing = value; }

  TNotifyEvent OnChange;
  TNotifyEvent OnRing;
  TNotifyEvent OnCopied;
  Event<int(int times)> OnCount;

 private:
  static void Publish(PropertyTable<Self>& table) {
    table.Add("OnChange", &Self::OnChange);
    table.Add("OnRing", &Self::GetOnRing, &Self::SetOnRing);
    table.Add(
        "OnCopied", [](const Self& self) { return self.OnCopied; },
        [](Self& self, TNotifyEvent value) { self.OnCopied = value; });
  }
};

TROVANA_DEFINE_CLASS(TBell)

struct Probed {
  const EventBase* Event = nullptr;
  TObject* Sender = nullptr;
  int Calls = 0;
};
Probed gProbed;

void Remember(const EventBase& event, TObject* sender) {
  gProbed = {&event, sender, gProbed.Calls + 1};
}

class EventProbeTest : public testing::Test {
 protected:
  void SetUp() override {
    gProbed = {};
    SetEventProbe(&Remember);
  }
  void TearDown() override { SetEventProbe(nullptr); }
};

TEST_F(EventProbeTest, AnswersAfterTheHandlerAndInPlaceOfAnEmptyOne) {
  const auto bell = New<TBell>(nullptr);
  int handled = 0;
  bell->OnChange = [&](TObject*) {
    ++handled;
    EXPECT_EQ(gProbed.Calls, 0);
  };
  bell->OnChange(bell.get());
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(gProbed.Calls, 1);
  EXPECT_EQ(gProbed.Event, &bell->OnChange);
  EXPECT_EQ(gProbed.Sender, bell.get());

  bell->OnRing(nullptr);
  EXPECT_EQ(gProbed.Calls, 2);
  EXPECT_EQ(gProbed.Event, &bell->OnRing);
  EXPECT_EQ(gProbed.Sender, nullptr);
}

TEST_F(EventProbeTest, KeepsTheHandlersResultAndTakesNoSenderFromOtherArguments) {
  const auto bell = New<TBell>(nullptr);
  bell->OnCount = [](int times) { return times * 2; };
  EXPECT_EQ(bell->OnCount(21), 42);
  EXPECT_EQ(gProbed.Calls, 1);
  EXPECT_EQ(gProbed.Sender, nullptr);
}

TEST_F(EventProbeTest, IsNotCalledWhenTheHandlerFreedTheSender) {
  auto bell = New<TBell>(nullptr);
  bell->OnChange = [&](TObject*) { bell.reset(); };
  TBell* sender = bell.get();
  sender->OnChange(sender);
  EXPECT_FALSE(bell);
  EXPECT_EQ(gProbed.Calls, 0);
}

TEST_F(EventProbeTest, TellsWhichPublishedEventAnObjectHolds) {
  const auto bell = New<TBell>(nullptr);
  EXPECT_EQ(bell->FindProperty(L"OnChange")->EventIn(*bell), &bell->OnChange);
  EXPECT_EQ(bell->FindProperty(L"OnRing")->EventIn(*bell), &bell->OnRing);
  EXPECT_EQ(bell->FindProperty(L"OnCopied")->EventIn(*bell), nullptr) << "only a copy is read";
  EXPECT_EQ(bell->FindProperty(L"Tag")->EventIn(*bell), nullptr) << "not an event";
}

}  // namespace
}  // namespace trovana
