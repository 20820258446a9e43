#include "trovana/skin/manager/adapters/static_adapters.h"

#include <gtest/gtest.h>

#include "tests/skin/manager/adapters/harbour_fixture.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/skin/manager/state/common_data.h"

namespace trovana::skin {
namespace {

using namespace test;

TEST(LinkCaptions, LoseOnlyUpperCaseAnchorTags) {
  EXPECT_EQ(StripAnchorTags(L"See <A>the help</A> first"), L"See the help first");
  EXPECT_EQ(StripAnchorTags(L"<A></A><A>x</A>"), L"x");
  EXPECT_EQ(StripAnchorTags(L"See <a>the help</a>"), L"See <a>the help</a>");
}

using StaticAdapterTest = HarbourTest;

TEST_F(StaticAdapterTest, TextIsWrittenInTheSectionsColourAndFollowsChanges) {
  const HWND label = Window(L"STATIC", L"", SS_LEFT, {10, 10, 150, 30});
  Owned<TacStaticWnd> adapter = New<TacStaticWnd>(label, nullptr, &Manager(), L"CHECKBOX", true);
  EXPECT_EQ(Printed(label).Count(SectionFontColor(L"CHECKBOX")), 0);
  ::SetWindowTextW(label, L"Skinned text");
  EXPECT_EQ(adapter->GetCaption(), L"Skinned text");
  const Pixels picture = Printed(label);
  EXPECT_GT(picture.Count(SectionFontColor(L"CHECKBOX")), 20);
  EXPECT_EQ(picture.At({139, 1}), SectionColor(L"CHECKBOX"));

  // A static that takes the focus keeps the platform's look.
  const HWND focusable = Window(L"STATIC", L"Own", SS_LEFT | WS_TABSTOP, {10, 40, 150, 60});
  Owned<TacStaticWnd> own = New<TacStaticWnd>(focusable, nullptr, &Manager(), L"CHECKBOX", true);
  EXPECT_EQ(Printed(focusable).Count(SectionFontColor(L"CHECKBOX")), 0);
}

TEST_F(StaticAdapterTest, PictureStaticsShowTheirIconOrBitmap) {
  const HWND bitmapStatic = Window(L"STATIC", L"", SS_BITMAP, {10, 10, 40, 40});
  const Owned<TBitmap> picture = New<TBitmap>(12, 12, pf24bit);
  picture->GetCanvas().GetBrush().SetColor(clLime);
  picture->GetCanvas().FillRect(picture->GetBounds());
  ::SendMessageW(bitmapStatic, STM_SETIMAGE, IMAGE_BITMAP,
                 reinterpret_cast<LPARAM>(picture->GetHandle()));
  Owned<TacIconWnd> adapter = New<TacIconWnd>(bitmapStatic, nullptr, &Manager(), L"CHECKBOX", true);
  EXPECT_EQ(Printed(bitmapStatic).Count(clLime), 144);

  const HWND iconStatic = Window(L"STATIC", L"", SS_ICON, {50, 10, 90, 50});
  ::SendMessageW(iconStatic, STM_SETICON,
                 reinterpret_cast<WPARAM>(::LoadIconW(nullptr, IDI_APPLICATION)), 0);
  Owned<TacIconWnd> iconAdapter =
      New<TacIconWnd>(iconStatic, nullptr, &Manager(), L"CHECKBOX", true);
  const Pixels icon = Printed(iconStatic);
  const TColor behind = SectionColor(L"CHECKBOX");
  // The static takes the icon's size; the icon covers most of it, its corners show the section.
  EXPECT_LT(icon.Count(behind), icon.GetBounds().Width() * icon.GetBounds().Height() - 50);
  EXPECT_GT(icon.Count(behind), 0);
}

TEST_F(StaticAdapterTest, SizeGripDrawsTheSkinsGripAndAnswersTheCorner) {
  const HWND grip = Window(L"SCROLLBAR", L"", SBS_SIZEGRIP, {100, 100, 120, 120});
  Owned<TacSizerWnd> adapter = New<TacSizerWnd>(grip, nullptr, &Manager(), L"CHECKBOX", true);
  Manager().SetHotWindow(Host().GetHandle());
  EXPECT_EQ(::SendMessageW(grip, WM_NCHITTEST, 0, MAKELPARAM(0, 0)), HTBOTTOMRIGHT);
  EXPECT_EQ(Manager().GetHotWindow(), nullptr);

  const Pixels picture = Printed(grip);
  const TColor behind = SectionColor(L"CHECKBOX");
  // The 12 x 12 image sits in the bottom-right corner over the parent's colour.
  EXPECT_EQ(picture.Count(behind, {0, 0, 20, 8}), 20 * 8);
  EXPECT_LT(picture.Count(behind, {8, 8, 20, 20}), 12 * 12);
}

}  // namespace
}  // namespace trovana::skin
