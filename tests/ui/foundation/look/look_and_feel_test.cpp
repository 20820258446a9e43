#include "trovana/ui/foundation/look/look_and_feel.h"

#include <gtest/gtest.h>

#include <set>

#include "trovana/platform/core/scope.h"
#include "trovana/ui/foundation/look/skin_painters.h"
#include "trovana/ui/foundation/painters/flat_painter.h"
#include "trovana/ui/foundation/themes/office11_scheme.h"
#include "trovana/ui/foundation/themes/palette_notifier.h"
#include "trovana/ui/foundation/themes/themes.h"

namespace trovana::ui {
namespace {

// A look and feel with the changes that it has reported.
struct Watched {
  Watched() {
    Look->OnChanged = [this](TcxLookAndFeel*, TcxLookAndFeelValues changed) {
      Changes.push_back(changed);
    };
  }
  TcxLookAndFeel* operator->() const { return Look.get(); }

  std::vector<TcxLookAndFeelValues> Changes;
  Owned<TcxLookAndFeel> Look = New<TcxLookAndFeel>(nullptr);
};

TEST(LookAndFeel, UnassignedValuesFollowTheMastersUpToTheRoot) {
  const ScopeExit reset([] { RootLookAndFeel().ResetAssignedValues(); });
  Watched master, follower;
  follower->SetMasterLookAndFeel(master.Look.get());
  EXPECT_EQ(follower->GetPainter().GetLookAndFeelStyle(), lfsUltraFlat);

  RootLookAndFeel().SetKind(lfOffice11);
  EXPECT_EQ(follower->GetPainter().GetLookAndFeelStyle(), lfsOffice11);
  follower->SetKind(lfOffice11);
  master->SetKind(lfFlat);
  master->SetSkinName(L"Slate");
  EXPECT_EQ(follower->GetKind(), lfOffice11);
  follower->ResetAssignedValues();
  EXPECT_EQ(follower->GetKind(), lfFlat);

  master.Look.reset();
  EXPECT_EQ(follower->GetKind(), lfOffice11);
  const std::vector<TcxLookAndFeelValues> expected{
      lfvKind, lfvSkinName, lfvKind, {lfvKind, lfvSkinName}};
  EXPECT_EQ(follower.Changes, expected);
}

TEST(LookAndFeel, RefusesCirclesAndSurvivesHandlersThatFree) {
  Watched master, first, second;
  first->SetMasterLookAndFeel(master.Look.get());
  second->SetMasterLookAndFeel(master.Look.get());
  master->SetMasterLookAndFeel(first.Look.get());
  RootLookAndFeel().SetMasterLookAndFeel(first.Look.get());
  EXPECT_EQ(master->GetMasterLookAndFeel(), &RootLookAndFeel());
  EXPECT_EQ(RootLookAndFeel().GetMasterLookAndFeel(), nullptr);

  first->OnChanged = [&](TcxLookAndFeel*, TcxLookAndFeelValues) { second.Look.reset(); };
  master->SetKind(lfStandard);
  EXPECT_TRUE(second.Changes.empty());
}

TEST(LookAndFeel, ThemesComeBeforeTheSkinAndTheSkinBeforeTheKind) {
  static const struct Skin : TcxFlatLookAndFeelPainter {
  } skin;
  Watched look;
  look->SetSkinName(L"Slate");
  EXPECT_EQ(look->GetSkinPainter(), nullptr);
  cxRegisterSkinPainter(L"SLATE", skin);
  EXPECT_EQ(&look->GetPainter(), &skin);
  EXPECT_EQ(look->GetSkinPainter(), &skin);
  EXPECT_EQ(look.Changes.size(), 2u);

  ASSERT_TRUE(dxThemesAvailable().Contains(totButton));
  look->SetNativeStyle(true);
  EXPECT_EQ(look->GetPainter().GetLookAndFeelStyle(), lfsNative);
  EXPECT_EQ(look->GetSkinPainter(), nullptr);
  look->SetNativeStyle(false);
  cxUnregisterSkinPainter(L"Slate");
  EXPECT_EQ(look->GetPainter().GetLookAndFeelStyle(), lfsUltraFlat);
}

TEST(LookAndFeel, AChangeOfTheDesktopReachesPrimaryReceiversFirstAndThenEveryLook) {
  Watched look;
  look->SetKind(lfOffice11);
  std::string order;
  const TcxSystemPaletteChangedNotifier late(false, [&] { order += "late"; });
  const TcxSystemPaletteChangedNotifier early(true, [&] { order += "early "; });
  ::EnumThreadWindows(
      ::GetCurrentThreadId(),
      [](HWND window, LPARAM) {
        ::SendMessageW(window, WM_SYSCOLORCHANGE, 0, 0);
        return TRUE;
      },
      0);
  EXPECT_EQ(order, "early late");
  EXPECT_EQ(look.Changes.back(), TcxLookAndFeelValues::All());
}

TEST(Office11Scheme, EachHasItsOwnColours) {
  const ScopeExit reset([] { dxSetOffice11Scheme(std::nullopt); });
  std::set<TColor> backgrounds;
  for (TdxOffice11Scheme scheme : {oscBlue, oscOlive, oscSilver, oscNone}) {
    dxSetOffice11Scheme(scheme);
    backgrounds.insert(Office11SchemeBackgroundColor2());
  }
  EXPECT_EQ(backgrounds.size(), 4u);
  EXPECT_EQ(Office11SchemeBorderColor(), clHighlight);
}

}  // namespace
}  // namespace trovana::ui
