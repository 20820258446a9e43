#include "trovana/ui/grid/view/view.h"

#include "tests/ui/grid/grid_fixture.h"
#include "trovana/platform/controls/screen.h"
#include "trovana/platform/core/values/variant.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/data/provider/data_provider.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/foundation/styles/style.h"
#include "trovana/ui/grid/control/grid_cursors.h"
#include "trovana/ui/grid/control/grid_strings.h"
#include "trovana/ui/grid/view/options.h"
#include "trovana/ui/grid/view/registered_views.h"
#include "trovana/ui/grid/view/site.h"
#include "trovana/ui/grid/view/styles.h"

namespace trovana::ui {
namespace {

using namespace test;

class ViewTest : public GridTest {
 protected:
  // A detail view of the first top level, and a clone of it for one master record.
  void MakePatternAndClone() {
    TcxGridLevel& master = AddLevel();
    Detail = &AddLevel(&master);
    Pattern = &ViewOf(*Detail);
    Clone = Detail->CreateDetailView(Detail->GetRelation(), 0);
    ASSERT_TRUE(Clone);
  }

  TcxGridLevel* Detail = nullptr;
  TTestGridView* Pattern = nullptr;
  Owned<TcxCustomGridView> Clone;
};

TEST_F(ViewTest, NestedUpdatesLockTheGridUntilTheLast) {
  TTestGridView& view = ViewOf(AddLevel());
  Form();
  TakeLayouts();
  CountLayouts();
  for (int i = 0; i < 3; ++i) view.BeginUpdate();
  view.LayoutChanged();
  for (int i = 0; i < 2; ++i) view.EndUpdate();
  EXPECT_TRUE(view.IsUpdateLocked());
  EXPECT_TRUE(Grid().IsChangeLocked());
  EXPECT_EQ(AllLayouts(), 0);
  view.EndUpdate();
  EXPECT_FALSE(Grid().IsChangeLocked());
  EXPECT_EQ(LayoutsOf(&view), 1);

  view.EndUpdate();
  view.CancelUpdate();
  EXPECT_FALSE(view.IsUpdateLocked()) << "an unmatched EndUpdate changes nothing";
  EXPECT_FALSE(Grid().IsChangeLocked());
  EXPECT_EQ(view.GetDataController()->GetUpdateLockCount(), 0);
  view.BeginUpdate();
  EXPECT_EQ(view.GetDataController()->GetUpdateLockCount(), 1);
  view.EndUpdate();
}

TEST_F(ViewTest, ALockedDataProviderSilencesTheView) {
  TTestGridView& view = ViewOf(AddLevel());
  Form();
  TakeLayouts();
  CountLayouts();
  view.GetDataController()->GetProvider().LockDataChanges();
  view.Changed(gcsLayout);
  view.Changed(gcsSize);
  EXPECT_EQ(TakeLayouts(), 0);
  view.GetDataController()->GetProvider().UnlockDataChanges();
  view.Changed(gcsLayout);
  EXPECT_EQ(TakeLayouts(), 1);
}

TEST_F(ViewTest, CancelUpdateDiscardsWhatTheBracketQueued) {
  TTestGridView& view = ViewOf(AddLevel());
  Form();
  TakeLayouts();
  CountLayouts();
  view.BeginUpdate();
  view.LayoutChanged();
  view.CancelUpdate();
  EXPECT_FALSE(Grid().IsChangeLocked());
  EXPECT_EQ(TakeLayouts(), 0);
}

TEST_F(ViewTest, AHiddenCloneFollowsItsPatternOnceItIsShown) {
  MakePatternAndClone();
  EXPECT_EQ(Clone->GetPatternGridView(), Pattern);
  EXPECT_TRUE(Pattern->HasClone(Clone.get()));
  EXPECT_FALSE(Clone->IsPattern());
  EXPECT_EQ(Clone->GetLevel(), Detail);

  const TNotifyEvent handler = [](TObject*) {};
  Pattern->SetOnDblClick(handler);
  EXPECT_FALSE(Clone->GetOnDblClick()) << "a hidden clone waits";
  Clone->CheckPostponedSynchronization();
  EXPECT_TRUE(Clone->GetOnDblClick() == handler);

  Pattern->GetOptionsBehavior()->SetPostponedSynchronization(false);
  EXPECT_FALSE(Clone->GetOptionsBehavior()->GetPostponedSynchronization())
      << "a clone reads its pattern's setting";
  Pattern->SetOnDblClick(nullptr);
  EXPECT_FALSE(Clone->GetOnDblClick()) << "without postponing the clone follows at once";
}

TEST_F(ViewTest, UnderALockThePatternSynchronizesOnce) {
  MakePatternAndClone();
  Pattern->GetOptionsBehavior()->SetPostponedSynchronization(false);
  int copies = 0;
  Clone->SetOnCustomization([](TObject*) {});
  Pattern->BeginUpdate();
  Pattern->BeginUpdate();
  for (int i = 0; i < 5; ++i) {
    Pattern->SetOnCustomization(TNotifyEvent([i](TObject*) { (void)i; }));
    if (!(Clone->GetOnCustomization() == Pattern->GetOnCustomization())) ++copies;
  }
  Pattern->EndUpdate();
  EXPECT_FALSE(Clone->GetOnCustomization() == Pattern->GetOnCustomization());
  Pattern->EndUpdate();
  EXPECT_TRUE(Clone->GetOnCustomization() == Pattern->GetOnCustomization());
  EXPECT_EQ(copies, 5) << "nothing reached the clone while the pattern was locked";
}

TEST_F(ViewTest, FreeingAPatternOrACloneUnlinksThem) {
  MakePatternAndClone();
  TcxCustomGridView* clone = Clone.get();
  Clone.reset();
  EXPECT_EQ(Pattern->GetCloneCount(), 0);

  Clone = Detail->CreateDetailView(Detail->GetRelation(), 1);
  Pattern->Free();
  EXPECT_EQ(Clone->GetPatternGridView(), Clone.get());
  (void)clone;
}

TEST_F(ViewTest, TheStoredVersionIsAlwaysOne) {
  TTestGridView& view = ViewOf(AddLevel());
  view.SetName(L"Jobs");
  EXPECT_EQ(view.GetStoredObjectName(), L"Jobs");
  view.SetStoringName(L"JobList");
  EXPECT_EQ(view.GetStoredObjectName(), L"JobList");

  std::vector<std::wstring> names;
  view.SetOnGetStoredProperties(
      [](TcxCustomGridView*, std::vector<std::wstring>& list) { list.push_back(L"Extra"); });
  EXPECT_TRUE(view.GetStoredProperties(names));
  EXPECT_EQ(names, (std::vector<std::wstring>{L"Version", L"Extra"}));

  view.SetStoredPropertyValue(L"Version", Variant(3));
  EXPECT_EQ(view.GetStoredVersion(), 3);
  Variant value;
  view.GetStoredPropertyValue(L"Version", value);
  EXPECT_EQ(value.ToInteger(), 1);
}

TEST_F(ViewTest, AStoredChildTakesItsNameUnlessTheViewHasAStoringName) {
  TTestGridView& view = ViewOf(AddLevel());
  std::vector<TObject*> initialised;
  view.SetOnInitStoredObject(
      [&](TcxCustomGridView*, TObject* object) { initialised.push_back(object); });

  auto* named = As<TComponent>(view.CreateStoredChild(L"Column1", L"TComponent"));
  EXPECT_EQ(named->GetName(), L"Column1");
  view.SetStoringName(L"Stored");
  auto* kept = As<TComponent>(view.CreateStoredChild(L"Column2", L"TComponent"));
  EXPECT_EQ(kept->GetName(), L"Made");
  EXPECT_EQ(initialised, (std::vector<TObject*>{named, kept}));
  view.DeleteStoredObject(L"Column2", kept);
  EXPECT_EQ(Form().FindComponent(L"Made"), nullptr);
}

TEST_F(ViewTest, TheRegistryPutsDataBaseViewsLast) {
  TcxGridRegisteredViews views;
  const std::pair<TClass, const wchar_t*> entries[] = {
      {ClassOf<TTestGridView>(), L"Table"},
      {ClassOf<TcxGrid>(), L"DB Table|bound to a data set"},
      {ClassOf<TcxGridLevel>(), L"Alpha"},
      {ClassOf<TTestDataController>(), L"ADB"},
  };
  for (const auto& [viewClass, text] : entries) views.AddClass(viewClass, text);
  std::vector<std::wstring> order;
  for (int i = 0; i < views.GetCount(); ++i) order.push_back(views.GetDisplayName(i));
  EXPECT_EQ(order, (std::vector<std::wstring>{L"ADB", L"Alpha", L"Table", L"DB Table"}));
}

TEST_F(ViewTest, EachChangeOfTheBackgroundPictureLaysTheViewOut) {
  TTestGridView& view = ViewOf(AddLevel());
  Form();
  TakeLayouts();
  CountLayouts();
  TBitmap* background = view.GetBackgroundBitmaps()->GetBackground();
  background->SetSize(8, 8);
  EXPECT_EQ(LayoutsOf(&view), 1);
  background->SetSize(4, 4);
  EXPECT_EQ(LayoutsOf(&view), 2);
  EXPECT_EQ(view.GetBackgroundBitmaps()->GetBitmap(TcxCustomGridBackgroundBitmaps::kBackground),
            background);
}

TEST_F(ViewTest, AnEmptyOwnBackgroundFallsBackOnTheStyle) {
  TTestGridView& view = ViewOf(AddLevel());
  auto* style = NewIn<TcxStyle>(&Form());
  Owned<TBitmap> bitmap = New<TBitmap>(4, 4);
  style->SetBitmap(bitmap.get());
  view.GetStyles()->SetBackground(style);
  TBitmap* shown =
      view.GetBackgroundBitmaps()->GetBitmap(TcxCustomGridBackgroundBitmaps::kBackground);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown, &style->GetBitmap());
}

TEST_F(ViewTest, ScrollBarsLiveInTheSite) {
  TTestGridView& view = ViewOf(AddLevel());
  Form();
  TakeLayouts();
  CountLayouts();
  view.GetOptionsView()->SetScrollBars(ssBoth);
  EXPECT_EQ(AllLayouts(), 0) << "the same value changes nothing";
  view.GetOptionsView()->SetScrollBars(ssVertical);
  EXPECT_EQ(view.GetSite()->GetScrollBars(), ssVertical);
  EXPECT_EQ(LayoutsOf(&view), 1);
}

TEST_F(ViewTest, StylesDefaultToTheGridsFontAndTheContentColour) {
  TTestGridView& view = ViewOf(AddLevel());
  const TcxPaintParams params =
      view.GetStyles()->GetViewParams(TcxCustomGridViewStyles::kBackground);
  EXPECT_EQ(params.Font, &Grid().GetFont());
  EXPECT_EQ(params.Color, Grid().LookAndFeelPainter().DefaultContentColor());
  EXPECT_EQ(params.TextColor, clGrayText);

  Form();
  TakeLayouts();
  CountLayouts();
  auto* style = NewIn<TcxStyle>(&Form());
  style->SetColor(clYellow);
  view.GetStyles()->SetBackground(style);
  EXPECT_EQ(view.GetStyles()->GetViewParams(TcxCustomGridViewStyles::kBackground).Color, clYellow);
  EXPECT_GE(TakeLayouts(), 1) << "a style change measures the view anew";
}

TEST_F(ViewTest, TheGridRegistersItsNinetyStrings) {
  const TdxProductResourceStrings* product =
      dxGetResourceStringsRepository().FindProduct(kGridProductKey);
  ASSERT_NE(product, nullptr);
  ASSERT_EQ(product->GetStrings().size(), 90u);
  EXPECT_EQ(product->GetStrings().front(), &scxGridRecursiveLevels);
  EXPECT_EQ(product->GetStrings()[1], &scxGridDeletingConfirmationCaption);
  EXPECT_EQ(product->GetStrings().back(), &scxGridChartValueHints);

  EXPECT_NE(Screen().GetCursorHandle(crGridSelectRow), nullptr);

  dxGetResourceStringsRepository().SetReplacement(scxGridNoDataInfoText, L"Nothing here");
  EXPECT_EQ(cxGetLocalizedResString(scxGridNoDataInfoText), L"Nothing here");
  dxGetResourceStringsRepository().RemoveReplacement(scxGridNoDataInfoText);
  EXPECT_EQ(cxGetLocalizedResString(scxGridNoDataInfoText), L"<No data to display>");
}

}  // namespace
}  // namespace trovana::ui
