#include <gtest/gtest.h>

#include "trovana/platform/core/component.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"

namespace trovana {
namespace {

TROVANA_ENUM(TSide, sdLeft, sdTop, sdRight = 4, sdBottom);

class TCustomGauge : public TComponent {
  TROVANA_CLASS(TCustomGauge, TComponent)

 public:
  double GetMax() const { return FMax; }
  void SetMax(double value) { FMax = value; }
  const std::wstring& GetText(int index) const { return FTexts[index]; }
  void SetText(int index, std::wstring_view value) { FTexts[index] = value; }
  TComponent* GetBuddy() const { return FBuddy; }
  void SetBuddy(TComponent* value) { FBuddy = value; }
  void CountChange(TObject* sender) { ++Changes; }

  TNotifyEvent OnChange;
  TSide Side = sdLeft;
  Set<TSide> Sides;
  uint8_t Changes = 0;

 private:
  static void Publish(PropertyTable<Self>& table) {
    table.Add("Max", &Self::GetMax, &Self::SetMax).Default(100);
    table.Add("Footer", &Self::GetText, &Self::SetText, 1);
    table.Add("Buddy", &Self::GetBuddy, &Self::SetBuddy);
    table.Add("Changes", &Self::Changes);
    table.Add(
        "Full", [](const Self& self) { return self.FMax == 0; },
        [](Self& self, bool full) { self.FMax = full ? 0 : 1; });
    table.Add("OnChange", &Self::OnChange);
    table.Offer("Side", &Self::Side).Default(sdLeft);
    table.Offer("Sides", &Self::Sides).Default({sdLeft, sdTop});
    table.AddMethod("CountChange", &Self::CountChange);
  }

  double FMax = 100;
  std::wstring FTexts[2];
  Link<TComponent> FBuddy;
};

class TGauge : public TCustomGauge {
  TROVANA_CLASS(TGauge, TCustomGauge)

  static void Publish(PropertyTable<Self>& table) { table.Expose({"Side", "Sides"}); }
};

TROVANA_DEFINE_CLASS(TCustomGauge)
TROVANA_DEFINE_CLASS(TGauge)

TEST(PropertyTest, ValuesTravelAsText) {
  const struct {
    const wchar_t *name, *written, *read;
  } cases[] = {
      {L"max", L"0.25", L"0.25"},          {L"Footer", L"Sum", L"Sum"},
      {L"Side", L"SDBOTTOM", L"sdBottom"}, {L"Sides", L",sdRight, sdLeft", L"[sdLeft,sdRight]"},
      {L"Full", L"true", L"True"},         {L"Tag", L"-7", L"-7"},
  };
  const auto gauge = ClassRef<TComponent>(ClassOf<TGauge>()).New(nullptr);
  for (const auto& [name, written, read] : cases) {
    gauge->FindProperty(name)->SetText(*gauge, written);
    EXPECT_EQ(gauge->FindProperty(name)->GetText(*gauge), read);
  }
}

TEST(PropertyTest, RefusesValuesThatDoNotFit) {
  const auto gauge = New<TGauge>(nullptr);
  EXPECT_THROW(gauge->FindProperty(L"Changes")->SetOrdinal(*gauge, 256), EPropertyConvertError);
  EXPECT_THROW(gauge->FindProperty(L"Side")->SetOrdinal(*gauge, 2), EPropertyConvertError);
  EXPECT_THROW(gauge->FindProperty(L"Buddy")->SetObjectValue(*gauge, New<TObject>().get()),
               EPropertyConvertError);
  EXPECT_THROW(gauge->FindProperty(L"Footer")->GetOrdinal(*gauge), EPropertyError);
}

TEST(PropertyTest, OfferedPropertiesStayHiddenUntilExposed) {
  EXPECT_EQ(ClassOf<TCustomGauge>().Properties().Find(L"Side"), nullptr);
  EXPECT_NE(ClassOf<TGauge>().Properties().Find(L"Side"), nullptr);
}

TEST(PropertyTest, MethodsBindToEventsByName) {
  const auto gauge = New<TGauge>(nullptr);
  const PropertyInfo& event = *gauge->FindProperty(L"OnChange");
  const PublishedMethod& method = *ClassOf(*gauge).Properties().FindMethod(L"countchange");
  ASSERT_TRUE(method.Suits(event));
  event.SetValue(*gauge, {.Handler = method.Bind(*gauge)});
  gauge->OnChange(nullptr);
  EXPECT_EQ(gauge->Changes, 1);
  EXPECT_EQ(gauge->OnChange, TNotifyEvent(gauge.get(), &TGauge::CountChange));
}

}  // namespace
}  // namespace trovana
