#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <utility>

#include "tests/support/object_pages.h"
#include "tests/ui/pagecontrol/tab_test.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/image_list.h"
#include "trovana/ui/foundation/base/exceptions.h"
#include "trovana/ui/pagecontrol/painters/painters_factory.h"
#include "trovana/ui/pagecontrol/painters/standard_painter.h"
#include "trovana/ui/pagecontrol/support/tab_image_list.h"

namespace trovana::ui::test {
namespace {

constexpr TcxPCStyleID kAllStyles[] = {1, 2, 3, 5, 6, 7, 8, 9, 10};

using PaintersTest = TabTest;

TEST_F(PaintersTest, TheNineStylesAreRegisteredInOrder) {
  ASSERT_EQ(TcxPCPaintersFactory::GetPainterClassCount(), 9);
  const wchar_t* names[] = {L"Tabs", L"Buttons",  L"FlatButtons", L"ExtraFlat", L"UltraFlat",
                            L"Flat", L"Office11", L"Slanted",     L"OneNote"};
  const TcxPCStyleID ids[] = {1, 2, 3, 5, 6, 7, 8, 9, 10};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(TcxPCPaintersFactory::GetPainterClass(i)->GetStyleName(), names[i]);
    EXPECT_EQ(TcxPCPaintersFactory::GetPainterClass(i)->GetStyleID(), ids[i]);
  }
  EXPECT_FALSE(TcxPCPaintersFactory::FindPainterClass(4));
  try {
    TcxPCPaintersFactory::GetPainterInstance(nullptr, nullptr);
    ADD_FAILURE();
  } catch (const EdxException& error) {
    EXPECT_STREQ(error.what(), "TcxPCPaintersFactory.GetPainterInstance: PCPainterClass is nil");
  }
}

TEST_F(PaintersTest, EveryStyleLooksDifferent) {
  std::vector<Pixels> pictures;
  for (const TcxPCStyleID style : kAllStyles) {
    auto& control = AddTabs({L"Mail", L"Calendar", L"Contacts"}, {10, 10, 250, 110}, style);
    control.SetTabIndex(1);
    control.GetTabs()->GetTab(2)->SetEnabled(false);
    control.Repaint();
    pictures.push_back(Pixels::Of(control));
    control.Free();
  }
  for (size_t i = 0; i < pictures.size(); ++i) {
    for (size_t j = i + 1; j < pictures.size(); ++j) {
      EXPECT_FALSE(pictures[i] == pictures[j]) << kAllStyles[i] << " " << kAllStyles[j];
    }
  }
}

TEST_F(PaintersTest, ALongCaptionEndsInAnEllipsisOrGoes) {
  auto& control = AddTabs({L"A caption that is far too long for its tab"}, {10, 10, 250, 110});
  const int whole =
      control.GetTabCaptionSize(control.GetTabs()->GetTab(0), control.GetTabs()->Get(0)).cx;
  control.SetTabWidth(80);
  control.Repaint();
  const TRect text = control.GetPainter().GetTabContent().TextRect;
  EXPECT_GT(text.Width(), 0);
  EXPECT_LT(text.Width(), whole);
  control.SetTabWidth(14);
  control.Repaint();
  EXPECT_EQ(control.GetPainter().GetTabContent().TextRect.Width(), 0);
}

TEST_F(PaintersTest, OwnerDrawingReplacesTheTab) {
  auto& control = AddTabs({L"a", L"b"});
  control.SetOwnerDraw(true);
  int drawn = 0;
  control.OnDrawTab = [&](TcxCustomTabControl*, TcxTab* tab, bool& defaultDraw) {
    ++drawn;
    defaultDraw = tab->GetIndex() != 1;
    if (!defaultDraw) control.GetCanvas().FillRectByColor(tab->GetVisibleRect(), clLime);
  };
  control.Repaint();
  EXPECT_EQ(drawn, 2);
  EXPECT_GT(Pixels::Of(control).Count(clLime), 100);

  control.SetOwnerDraw(false);
  control.OnDrawTabEx = [](TcxCustomTabControl*, TcxTab*, TFont& font) { font.SetColor(clRed); };
  control.Repaint();
  EXPECT_GT(Pixels::Of(control).Count(clRed), 0);
}

// A suite of its own: once a form has been freed in the middle of a paint, the first test of the
// suite, run again to look for leaks, finds the system making a region anew and seems to leak it.
class PaintersFreeingTest : public PaintersTest {};

// A drawing handler, raised as the tabs are measured or painted, may free the control or its form:
// the work under way finishes with the whole control, which goes when it is over.
TEST_F(PaintersFreeingTest, ADrawingHandlerMayFreeTheControlOrItsForm) {
  using Arm = void (*)(TcxTabControl & control, const std::function<void()>& free);
  const Arm font = [](TcxTabControl& control, const std::function<void()>& free) {
    control.OnDrawTabEx = [free](TcxCustomTabControl*, TcxTab*, TFont&) { free(); };
  };
  const Arm ownerDraw = [](TcxTabControl& control, const std::function<void()>& free) {
    control.SetOwnerDraw(true);
    control.OnDrawTab = [free](TcxCustomTabControl*, TcxTab*, bool&) { free(); };
  };
  const Arm resize = [](TcxTabControl& control, const std::function<void()>&) {
    control.SetBounds(10, 10, 250, 150);
  };
  const Arm paint = [](TcxTabControl& control, const std::function<void()>&) {
    control.Invalidate();
    Pump();
  };
  const Arm key = [](TcxTabControl& control, const std::function<void()>&) {
    control.SetFocus();
    PressKey(VK_RIGHT);
  };
  const struct {
    const char* event;
    Arm arm;
    const char* when;
    Arm raise;
  } cases[] = {{"OnDrawTabEx", font, "painted", paint},
               {"OnDrawTabEx", font, "resized", resize},
               {"OnDrawTabEx", font, "chosen by a key", key},
               {"OnDrawTab", ownerDraw, "painted", paint}};
  for (const auto& [event, arm, when, raise] : cases) {
    for (const bool freesForm : {false, true}) {
      SCOPED_TRACE(std::string(event) + " when " + when + (freesForm ? ", freeing the form" : ""));
      const ObjectPages pages;
      Link<TcxTabControl> control = &AddTabs({L"a", L"b", L"c"});
      const Link<TForm> form = &Form();
      Pump();
      bool armed = false;
      arm(*control, [&, freesForm] {
        if (!std::exchange(armed, false)) return;
        freesForm ? FreeForm() : control->Free();
      });
      armed = true;
      raise(*control, {});
      Pump();
      EXPECT_FALSE(armed);
      EXPECT_FALSE(control);
      EXPECT_EQ(!form, freesForm);
      FreeForm();
    }
  }
}

TEST_F(PaintersTest, NavigatorButtonsLieInTheirOrderAtTheChosenEnd) {
  auto& control = AddTabs({L"a", L"b", L"c", L"d", L"e", L"f"}, {10, 10, 200, 110});
  control.SetOptions(control.GetOptions() + TcxPCOptions{pcoGoDialog, pcoCloseButton});
  control.SetNavigatorPosition(npRightBottom);
  const auto& painter = dynamic_cast<const TcxPCStandardPainter&>(control.GetPainter());
  std::vector<TcxPCNavigatorButton> order;
  for (const auto& position : painter.GetButtonPositions()) order.push_back(position.Button);
  EXPECT_THAT(order, testing::ElementsAre(nbGoDialog, nbTopLeft, nbBottomRight, nbClose));
  EXPECT_EQ(painter.GetButtonPositions().back().Bounds.Right, control.GetWidth());
  EXPECT_EQ(painter.GetGoDialogButtonBounds().Width(), 12);
  control.SetNavigatorPosition(npLeftTop);
  EXPECT_EQ(painter.GetButtonPositions().front().Button, nbClose);
  EXPECT_EQ(painter.GetButtonPositions().front().Bounds.Left, 0);
}

TEST_F(PaintersTest, TurnedImagesAreKeptApartForEnabledAndDisabledTabs) {
  auto& control = AddTabs({L"a", L"b"});
  auto* images = NewIn<TImageList>(&Form());
  images->SetSize(16, 16);
  const auto image = New<TBitmap>(16, 16, pf24bit);
  image->GetCanvas().GetBrush().SetColor(clRed);
  image->GetCanvas().FillRect({0, 0, 16, 16});
  images->Add(image.get(), nullptr);
  control.SetImages(images);
  control.SetTabPosition(tpLeft);
  const auto drawn = [&](bool enabled) {
    const auto target = New<TBitmap>(16, 16, pf24bit);
    control.GetImageList().Draw(target->GetCanvas(), 0, 0, 0, enabled, clWhite);
    return Pixels::Of(*target).Count(clRed);
  };
  EXPECT_EQ(drawn(true), 256);
  EXPECT_LT(drawn(false), 256);
  EXPECT_EQ(drawn(true), 256);
  EXPECT_EQ(control.GetImageList().GetRotatedImageSize(), TSize(16, 16));
}

TEST_F(PaintersTest, TabSizesFollowTheStylesRules) {
  const struct {
    TcxPCStyleID Style;
    int16_t TabWidth;
    int Expected;
  } widths[] = {{kTabsStyle, 0, 42},
                {kTabsStyle, 20, 20},
                {kButtonsStyle, 20, 20},
                {kFlatStyle, 20, 20},
                {kExtraFlatStyle, 20, 20}};
  for (const auto& [style, tabWidth, expected] : widths) {
    auto& control = AddTabs({L""}, {10, 10, 250, 110}, style);
    control.SetTabWidth(tabWidth);
    EXPECT_EQ(control.GetVisibleTabs().GetTab(0).GetNormalWidth(), expected) << style;
    control.Free();
  }
  auto& control = AddTabs({L"a"}, {10, 10, 250, 110}, kExtraFlatStyle);
  control.SetTabWidth(0);
  const int caption = control.GetTabCaptionSize(control.GetTabs()->GetTab(0), L"a").cx;
  EXPECT_EQ(control.GetVisibleTabs().GetTab(0).GetNormalWidth(), caption + 9);
  const int height = control.GetRowHeight();
  control.SetTabHeight(static_cast<int16_t>(height + 4 - 1));
  EXPECT_EQ(control.GetRowHeight(), height);
  control.SetTabHeight(static_cast<int16_t>(height + 10));
  EXPECT_EQ(control.GetRowHeight(), height + 6);
}

TEST_F(PaintersTest, TheOverlapOfSlantedTabsBelongsToTheMainTab) {
  auto& control = AddTabs({L"a", L"b", L"c"}, {10, 10, 330, 110}, kSlantedStyle);
  control.GetTabSlants()->SetKind(skSlant);
  control.GetTabSlants()->SetPositions(TcxTabSlantPositions{spLeft, spRight});
  const TRect first = control.GetVisibleTabs().GetTab(0).GetVisibleRect();
  const TRect second = control.GetVisibleTabs().GetTab(1).GetVisibleRect();
  ASSERT_LT(second.Left, first.Right - 4);
  const TPoint overlap(first.Right - 2, first.Bottom - 2);
  control.SetTabIndex(1);
  EXPECT_EQ(control.GetTabIndexAtPoint(overlap.X, overlap.Y), 1);
  control.SetTabIndex(2);
  EXPECT_EQ(control.GetTabIndexAtPoint(overlap.X, overlap.Y), 0);
}

// With turned tabs the row leaves an even margin around the image, so that it sits on whole pixels.
TEST_F(PaintersTest, TurnedRowsCentreTheirImageOnWholePixels) {
  for (const int imageHeight : {11, 12}) {
    auto& control = AddTabs({L"a", L"b"}, {10, 10, 330, 110}, kButtonsStyle);
    auto* images = NewIn<TImageList>(&Form());
    images->SetSize(16, imageHeight);
    control.SetImages(images);
    control.SetRotate(true);
    const int height = control.GetPainter().CalculateTabNormalHeight();
    EXPECT_GE(height, 20);
    EXPECT_EQ((height - imageHeight) % 2, 0) << imageHeight;
    control.SetRotate(false);
    EXPECT_LE(control.GetPainter().CalculateTabNormalHeight(), height);
    control.Free();
  }
}

}  // namespace
}  // namespace trovana::ui::test
