#include "trovana/skin/manager/state/common_data.h"

#include <gtest/gtest.h>

#include "tests/skin/manager/managed_form_test.h"
#include "tests/skin/manager/skins/skin_files.h"
#include "tests/skin/manager/state/skinned_control.h"
#include "tests/support/window_test.h"
#include "trovana/platform/core/startup.h"
#include "trovana/platform/standard/containers/panel.h"
#include "trovana/platform/standard/text/edit.h"
#include "trovana/skin/manager/controls/control_utilities.h"
#include "trovana/skin/manager/library.h"
#include "trovana/skin/manager/painting/control_painting.h"
#include "trovana/skin/manager/painting/skinned_text.h"
#include "trovana/skin/manager/pixels/bitmaps.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin {
namespace {

using namespace test;

class CommonDataTest : public ManagedFormTest {
 protected:
  void SetUp() override {
    ManagedFormTest::SetUp();
    ASSERT_EQ(DefaultManager, FManager.get());
  }

  TSkinnedPanel& Panel(std::wstring_view section, const TRect& bounds = {10, 10, 210, 110}) {
    auto& panel = Add<TSkinnedPanel>(bounds);
    panel.Data().SetSkinSection(section);
    return panel;
  }
  LRESULT Ask(TControl& control, TSkinCommand code, LPARAM lParam = 0) {
    return control.Perform(SkinCommandMessage, MakeSkinCommand(code), lParam);
  }
};

TEST_F(CommonDataTest, SectionNamesResolveToIndexes) {
  auto& panel = Add<TSkinnedPanel>();
  TsCommonData& data = panel.Data();
  data.SetSkinSection(L"");  // Nothing changes on a fresh state.
  EXPECT_EQ(data.GetSkinSection(), L"");
  EXPECT_EQ(Ask(panel, SKC_GET_SKIN_INDEX), 0);

  data.SetSkinSection(L"edit");
  EXPECT_EQ(data.GetSkinSection(), L"EDIT");
  EXPECT_EQ(data.SkinIndex, FManager->FindSection(L"EDIT"));
  EXPECT_EQ(Ask(panel, SKC_GET_SKIN_INDEX), data.SkinIndex + 1);
  EXPECT_GE(data.BorderIndex, 0);
  EXPECT_TRUE(data.Skinned());

  data.SetSkinSection(L"");
  EXPECT_EQ(data.GetSkinSection(), L"UNKNOWN");
  EXPECT_EQ(data.SkinIndex, -1);
  EXPECT_EQ(data.BorderIndex, -1);
  EXPECT_FALSE(data.Skinned());

  const struct {
    int Kind;
    std::wstring_view Section;
  } kinds[] = {{97, L"EDIT"}, {60, L"TOOLBAR"}, {9, L"TSKINNEDPANEL"}};
  for (const auto& [kind, section] : kinds) {
    auto& other = Add<TSkinnedPanel>();
    other.Data().ControlKind = kind;
    other.Data().Loaded();
    EXPECT_EQ(other.Data().GetSkinSection(), section) << kind;
  }
}

TEST_F(CommonDataTest, EditsTakeTheSectionColoursAndGiveThemBack) {
  auto& edit = Add<TSkinnedEdit>();
  edit.Data().SetSkinSection(L"EDIT");
  edit.Data().Loaded();
  EXPECT_EQ(edit.GetColor(), clWhite);
  EXPECT_EQ(edit.GetFont().GetColor(), clRed);

  Ask(edit, SKC_REMOVE_SKIN, ToLParam(FManager.get()));
  EXPECT_EQ(edit.Data().SkinIndex, -1);
  EXPECT_EQ(edit.GetColor(), clWindow);
  EXPECT_EQ(edit.GetFont().GetColor(), clWindowText);
  EXPECT_EQ(edit.Data().GetCacheBmp()->GetWidth(), 0);
  EXPECT_TRUE(edit.Data().Updating());

  // Another manager's notice is not for this control.
  Ask(edit, SKC_APPLY_SKIN, 0);
  EXPECT_EQ(edit.Data().SkinIndex, -1);
  Ask(edit, SKC_APPLY_SKIN, ToLParam(FManager.get()));
  Ask(edit, SKC_REFRESH, ToLParam(FManager.get()));
  EXPECT_EQ(edit.Data().SkinIndex, FManager->FindSection(L"EDIT"));
  EXPECT_EQ(edit.GetColor(), clWhite);
  EXPECT_FALSE(edit.Data().Updating());

  edit.Data().SetCustomColor(true);
  Ask(edit, SKC_REMOVE_SKIN, ToLParam(FManager.get()));
  EXPECT_EQ(edit.GetColor(), clWhite);  // Its own colour stays.
}

TEST_F(CommonDataTest, SeeThroughColoursMixWithTheParent) {
  auto& parent = Panel(L"FLAT", {0, 0, 300, 200});
  auto* child = NewIn<TSkinnedPanel>(&Form());
  child->SetBoundsRect({10, 10, 60, 60});
  child->SetParent(&parent);
  child->Data().SetSkinSection(L"SEEN");
  EXPECT_EQ(child->Data().GetBGColor(0), RGBColor(204, 204, 204));  // By weights out of 100.
  EXPECT_EQ(ToColor(static_cast<uint32_t>(Ask(*child, SKC_GET_BG_COLOR))),
            RGBColor(235, 235, 235));  // By weights out of 256.

  child->Data().SetSkinSection(L"CLEAR");
  EXPECT_EQ(child->Data().GetBGColor(0), clBlack);
  TacBackgroundInfo info;
  Ask(*child, SKC_GET_BG_INFO, ToLParam(&info));
  EXPECT_EQ(info.Kind, TacBackgroundKind::kColor);
  EXPECT_EQ(ResolveColor(info.Color), clBlack);

  // A plain-coloured parent: the see-through child needs no picture of its own.
  EXPECT_TRUE(parent.Data().PaintState & kPlainBackground);
  EXPECT_FALSE(child->Data().CacheRequired());
  child->Data().SetSkinSection(L"SEEN");
  EXPECT_TRUE(child->Data().CacheRequired());

  // Unskinned, a control answers with its own colour.
  child->Data().SetSkinSection(L"NOSUCH");
  child->SetColor(clTeal);
  info = {};
  Ask(*child, SKC_GET_BG_INFO, ToLParam(&info));
  EXPECT_EQ(info.Kind, TacBackgroundKind::kColor);
  EXPECT_EQ(info.Color, clTeal);
}

TEST_F(CommonDataTest, FocusHoverAndVisibilityMarkTheBackground) {
  const struct {
    int Kind;
    bool Hover;
  } kinds[] = {{60, false}, {9, true}, {300, true}};
  for (const auto& [kind, hover] : kinds) {
    auto& panel = Panel(L"EDIT");
    panel.Data().ControlKind = kind;
    panel.Perform(CM_MOUSEENTER);
    EXPECT_EQ(panel.Data().GetMouseAbove(), hover) << kind;
    EXPECT_EQ(panel.Data().ControlIsActive(), hover) << kind;
    panel.Perform(CM_MOUSELEAVE);
    EXPECT_FALSE(panel.Data().GetMouseAbove());
  }

  auto& panel = Panel(L"EDIT");
  panel.Data().InitCacheBmp();
  EXPECT_EQ(panel.Data().GetCacheBmp()->GetWidth(), 200);
  panel.Hide();
  EXPECT_EQ(panel.Data().GetCacheBmp()->GetWidth(), 0);
  panel.Data().SetUpdating(true);
  panel.Data().BGChanged = false;
  panel.Show();
  EXPECT_TRUE(panel.Data().BGChanged);
  EXPECT_FALSE(panel.Data().Updating());
}

TEST_F(CommonDataTest, ManagersAndBorders) {
  auto& panel = Panel(L"EDIT");
  TsCommonData& data = panel.Data();
  data.SetSkinManager(FManager.get());
  EXPECT_FALSE(data.IsSkinManagerStored());  // The default manager is not written.
  EXPECT_EQ(data.GetSkinManager(), FManager.get());
  EXPECT_EQ(data.MaxBorderWidth(), 5);
  data.SetSkinSection(L"HIDDENBORDER");
  EXPECT_EQ(data.MaxBorderWidth(), 0);

  // A control at the top of its tree asks nobody for its font.
  Owned<TSkinnedPanel> lone = New<TSkinnedPanel>(nullptr);
  EXPECT_EQ(GetFontIndex(lone.get(), 7, FManager.get()), 7);
  auto* child = NewIn<TSkinnedPanel>(&Form());
  auto& flat = Panel(L"FLAT");
  child->SetParent(&flat);
  EXPECT_EQ(GetFontIndex(child, 7, FManager.get()), FManager->FindSection(L"FLAT"));
}

TEST_F(CommonDataTest, CornersShowTheParentsColour) {
  auto& parent = Panel(L"FLAT", {0, 0, 300, 200});
  auto* child = NewIn<TSkinnedPanel>(&Form());
  child->SetBoundsRect({10, 10, 30, 30});
  child->SetParent(&parent);
  child->Data().SetSkinSection(L"EDIT");
  child->Data().InitCacheBmp();
  TBitmap& cache = *child->Data().GetCacheBmp();
  FillSolidRect(cache.GetCanvas().GetBareHandle(), cache.GetBounds(), kGreen);
  MergeAllCorners(child->Data(), 0);
  EXPECT_EQ(Pixels::Of(cache).At({0, 0}), clBlack);
  EXPECT_EQ(Pixels::Of(cache).At({19, 19}), clBlack);
  EXPECT_EQ(Pixels::Of(cache).Count(clBlack), 2);

  // Only the corners asked for.
  FillSolidRect(cache.GetCanvas().GetBareHandle(), cache.GetBounds(), kGreen);
  MergeCornersWithParent(child->Data(), 0, kCornerBottomRight);
  EXPECT_EQ(Pixels::Of(cache).At({0, 0}), kGreen);
  EXPECT_EQ(Pixels::Of(cache).At({19, 19}), clBlack);
}

TEST_F(CommonDataTest, AParentOfItsOwnLookGivesItsColour) {
  auto& parent = Add<TPanel>({0, 0, 300, 200});
  parent.SetColor(clAqua);
  const HWND child =
      ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 5, 5, 20, 20, parent.GetHandle(), nullptr,
                        ::GetModuleHandleW(nullptr), nullptr);
  TacParentCache cache;
  cache.FillColor = clBlack;
  GetWindowParentCache(child, cache);
  EXPECT_FALSE(cache.Ready);
  EXPECT_EQ(cache.FillColor, clAqua);
  ::DestroyWindow(child);
}

TEST_F(CommonDataTest, CaptionsTakeTheSectionsColours) {
  auto& panel = Panel(L"EDIT");
  const auto bitmap = CreateBitmap24(60, 20);
  TCanvas& canvas = bitmap->GetCanvas();
  FillSolidRect(canvas.GetBareHandle(), bitmap->GetBounds(), clWhite);
  DrawControlText(canvas, L"Wg", true, false, panel.Data(), DT_LEFT, bitmap->GetBounds());
  EXPECT_GT(Pixels::Of(*bitmap).Count(clRed), 0);

  FillSolidRect(canvas.GetBareHandle(), bitmap->GetBounds(), clWhite);
  WriteControlText(canvas, L"Wg", false, 0, false, panel.Data(), DT_LEFT, bitmap->GetBounds());
  EXPECT_EQ(Pixels::Of(*bitmap).Count(clRed), 0);
  // 40 % text colour, 60 % the skin's global colour.
  EXPECT_GT(Pixels::Of(*bitmap).Count(RGBColor(179, 77, 77)), 0);

  // Clipped to the rectangle.
  FillSolidRect(canvas.GetBareHandle(), bitmap->GetBounds(), clWhite);
  DrawControlText(canvas, L"WWWWWWWW", true, false, panel.Data(), DT_LEFT, {0, 0, 10, 20});
  EXPECT_EQ(Pixels::Of(*bitmap).Count(clWhite, {10, 0, 60, 20}), 50 * 20);

  // However often it is written, the text leaves what lies behind it.
  for (int i = 0; i < 2; ++i) {
    FillSolidRect(canvas.GetBareHandle(), bitmap->GetBounds(), clBlack);
    DrawControlText(canvas, L"Wg", true, false, panel.Data(), DT_LEFT, bitmap->GetBounds());
    EXPECT_EQ(Pixels::Of(*bitmap).Count(clWhite), 0) << i;
  }
}

}  // namespace
}  // namespace trovana::skin
