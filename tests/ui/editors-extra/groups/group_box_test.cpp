#include <gtest/gtest.h>

#include <functional>

#include "tests/support/input.h"
#include "tests/support/object_pages.h"
#include "tests/support/pixels.h"
#include "tests/support/window_test.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/standard/buttons/button.h"
#include "trovana/ui/editors-extra/groups/group_box.h"
#include "trovana/ui/editors/edit/edit_style.h"
#include "trovana/ui/foundation/drawing/colors.h"
#include "trovana/ui/foundation/themes/office11_scheme.h"

namespace trovana::ui {
namespace {

using namespace test;

class GroupBoxTest : public WindowTest {
 protected:
  TcxCustomGroupBox& AddBox(std::wstring_view caption = L"Caption") {
    auto& box = Add<TcxCustomGroupBox>({10, 10, 210, 130});
    box.SetCaption(caption);
    box.GetStyle()->GetLookAndFeel()->SetKind(lfStandard);
    Pump();
    return box;
  }

  static const TcxGroupBoxViewInfo& Info(const TcxCustomGroupBox& box) {
    return static_cast<const TcxGroupBoxViewInfo&>(*box.GetViewInfo());
  }

  static TRect ClientOf(TcxCustomGroupBox& box) {
    TRect rect;
    box.AdjustClientRect(rect);
    return rect;
  }
};

TEST_F(GroupBoxTest, TheCaptionGoesWhereTheAlignmentSays) {
  auto& box = AddBox();
  const struct {
    TcxCaptionAlignment alignment;
    TcxGroupBoxCaptionSide side;
  } cases[] = {{alTopLeft, gcsTop},      {alTopRight, gcsTop},    {alBottomCenter, gcsBottom},
               {alLeftTop, gcsLeft},     {alLeftBottom, gcsLeft}, {alRightCenter, gcsRight},
               {alCenterCenter, gcsNone}};
  for (const auto& [alignment, side] : cases) {
    box.SetAlignment(alignment);
    Pump();
    const TRect band = Info(box).CaptionBand;
    const TRect client = ClientOf(box);
    const TPoint middle = band.Center();
    EXPECT_EQ(GroupBoxAlignmentToCaptionSide(alignment), side);
    switch (side) {
      case gcsTop:
        EXPECT_EQ(band.Top, 0) << Ord(alignment);
        EXPECT_GE(client.Top, band.Bottom);
        break;
      case gcsBottom:
        EXPECT_EQ(band.Bottom, box.GetHeight());
        EXPECT_LE(client.Bottom, band.Top);
        break;
      case gcsLeft:
        EXPECT_EQ(band.Left, 0);
        EXPECT_GT(band.Height(), band.Width()) << "turned";
        EXPECT_GE(client.Left, band.Right);
        break;
      case gcsRight:
        EXPECT_EQ(band.Right, box.GetWidth());
        EXPECT_NEAR(middle.Y, box.GetHeight() / 2.0, 2);
        EXPECT_LE(client.Right, band.Left);
        break;
      case gcsNone:
        EXPECT_NEAR(middle.X, box.GetWidth() / 2.0, 4);
        EXPECT_LT(client.Top, 5);
        break;
    }
  }
  box.SetAlignment(alTopRight);
  EXPECT_GT(Info(box).CaptionBand.Left, box.GetWidth() / 2);
}

// The fonts of the test machine are all TrueType, so the replacement of a bitmap font is not seen.
TEST_F(GroupBoxTest, ASideCaptionLosesItsPrefix) {
  auto& box = AddBox(L"&Options");
  EXPECT_EQ(box.GetCaptionText(), L"&Options");
  box.SetAlignment(alLeftCenter);
  EXPECT_EQ(box.GetCaptionText(), L"Options");
  Pump();
  const TRect band = Info(box).CaptionBand;
  EXPECT_GT(Pixels::Of(box).Count(clBtnText, band), 20);
}

TEST_F(GroupBoxTest, APanelKeepsItsCaptionInside) {
  auto& box = AddBox();
  const TRect framed = ClientOf(box);
  box.GetPanelStyle()->SetCaptionIndent(0);
  EXPECT_EQ(box.GetPanelStyle()->GetCaptionIndent(), 2);
  box.GetPanelStyle()->SetActive(true);
  Pump();
  const TRect panel = ClientOf(box);
  EXPECT_LT(panel.Top, framed.Top);
  const TRect band = Info(box).CaptionBand;
  EXPECT_GT(band.Top, 0);
  EXPECT_GT(band.Left, 2);
  box.GetPanelStyle()->SetBorderWidth(5);
  EXPECT_EQ(ClientOf(box).Left, panel.Left + 5);
  box.SetAlignment(alBottomRight);
  EXPECT_GT(Info(box).CaptionBand.Left, box.GetWidth() / 2);
  EXPECT_GT(Info(box).CaptionBand.Top, box.GetHeight() / 2);
}

TEST_F(GroupBoxTest, AnEtchedPanelShowsItsBackgroundInTheCornersItsFrameLeaves) {
  auto& box = AddBox(L"");
  box.GetStyle()->SetColor(clYellow);
  box.GetPanelStyle()->SetActive(true);
  box.Repaint();
  ASSERT_EQ(Info(box).BorderStyle, cbs3D);
  const Pixels pixels = Pixels::Of(box);
  const int right = box.GetWidth() - 1;
  const int bottom = box.GetHeight() - 1;
  EXPECT_EQ(pixels.At({right, 0}), clYellow);
  EXPECT_EQ(pixels.At({0, bottom}), clYellow);
  EXPECT_EQ(pixels.At({0, 0}), TColor(ColorToRGB(clBtnShadow)));
  EXPECT_EQ(pixels.At({right, bottom}), TColor(ColorToRGB(clBtnHighlight)));
}

TEST_F(GroupBoxTest, AGradientLookPanelTakesTheBackgroundItsKindSays) {
  auto& box = AddBox(L"");
  box.GetStyle()->GetLookAndFeel()->SetKind(lfOffice11);
  box.GetStyle()->GetLookAndFeel()->SetNativeStyle(false);
  box.GetStyle()->SetColor(clRed);
  box.GetPanelStyle()->SetActive(true);
  const auto shown = [&](TcxPanelOffice11BackgroundKind kind) {
    box.GetPanelStyle()->SetOfficeBackgroundKind(kind);
    box.Repaint();
    return Pixels::Of(box);
  };
  const TPoint middle(box.GetWidth() / 2, box.GetHeight() / 2);
  const TColor first = TColor(ColorToRGB(Office11SchemeBackgroundColor1()));
  const TColor second = TColor(ColorToRGB(Office11SchemeBackgroundColor2()));
  EXPECT_EQ(shown(pobkStyleColor).At(middle), clRed);
  EXPECT_EQ(shown(pobkOffice11Color).At(middle),
            TColor(ColorToRGB(dxMixColors(first, second, 50))));
  const Pixels gradient = shown(pobkGradient);
  const auto isNear = [](TColor color, TColor wanted) {
    const COLORREF a = ColorToRGB(color), b = ColorToRGB(wanted);
    return std::abs(GetRValue(a) - GetRValue(b)) <= 4 &&
           std::abs(GetGValue(a) - GetGValue(b)) <= 4 && std::abs(GetBValue(a) - GetBValue(b)) <= 4;
  };
  const TColor top = gradient.At({middle.X, 4});
  const TColor bottom = gradient.At({middle.X, box.GetHeight() - 4});
  EXPECT_TRUE(isNear(top, first)) << "from the first colour at the top";
  EXPECT_TRUE(isNear(bottom, second)) << "to the second at the bottom";
}

TEST_F(GroupBoxTest, HoldsControlsInsideItsFrame) {
  auto& box = AddBox();
  auto& button = *NewIn<TButton>(&box);
  button.SetParent(&box);
  button.SetAlign(alClient);
  Pump();
  const TRect client = ClientOf(box);
  EXPECT_EQ(button.GetBoundsRect(), client);
  EXPECT_GT(client.Top, Info(box).CaptionBand.Bottom - 1);
}

TEST_F(GroupBoxTest, TheCaptionsAcceleratorFocusesTheFirstControlInside) {
  auto& box = AddBox(L"&Group");
  auto& inside = *NewIn<TButton>(&box);
  inside.SetParent(&box);
  inside.SetBounds(10, 30, 80, 24);
  auto& outside = Add<TButton>({250, 10, 330, 34});
  Pump();
  outside.SetFocus();
  PressKey('G', ssAlt);
  EXPECT_TRUE(inside.Focused());
}

// A suite of its own: a form freed in the middle of a paint leaves the system one region short of
// those it keeps for painting, and the next test that paints makes it anew, as if it leaked one.
class GroupBoxFreeingTest : public GroupBoxTest {};

// The paint finishes with the whole box, which goes when it is over.
TEST_F(GroupBoxFreeingTest, ADrawingHandlerMayFreeTheBoxOrItsForm) {
  using Arm = void (*)(TcxCustomGroupBox & box, const std::function<void()>& free);
  const Arm whole = [](TcxCustomGroupBox& box, const std::function<void()>& free) {
    box.OnCustomDraw = [free](TObject*, bool&) { free(); };
  };
  const Arm caption = [](TcxCustomGroupBox& box, const std::function<void()>& free) {
    box.OnCustomDrawCaption = [free](TObject*, TcxCanvas&, const TRect&,
                                     const TcxCustomLookAndFeelPainter&, bool&) { free(); };
  };
  const Arm background = [](TcxCustomGroupBox& box, const std::function<void()>& free) {
    box.OnCustomDrawContentBackground = [free](TObject*, TcxCanvas&, const TRect&,
                                               const TcxCustomLookAndFeelPainter&,
                                               bool&) { free(); };
  };
  const struct {
    const char* event;
    Arm arm;
  } cases[] = {{"OnCustomDraw", whole},
               {"OnCustomDrawCaption", caption},
               {"OnCustomDrawContentBackground", background}};
  for (const auto& [event, arm] : cases) {
    for (const bool freesForm : {false, true}) {
      SCOPED_TRACE(std::string(event) + (freesForm ? ", freeing the form" : ""));
      const ObjectPages pages;
      Link<TcxCustomGroupBox> box = &AddBox();
      const Link<TForm> form = &Form();
      bool armed = true;
      arm(*box, [&, freesForm] {
        if (!std::exchange(armed, false)) return;
        freesForm ? FreeForm() : box->Free();
      });
      box->Invalidate();
      Pump();
      EXPECT_FALSE(armed);
      EXPECT_FALSE(box);
      EXPECT_EQ(!form, freesForm);
      FreeForm();
    }
  }
}

TEST_F(GroupBoxTest, ACellPaintsOnlyTheBackground) {
  auto bitmap = New<TBitmap>(100, 40, pf24bit);
  TcxCanvas canvas(bitmap->GetCanvas());
  const auto style = New<TcxEditStyle>(nullptr, false, nullptr, cstNormal);
  style->SetColor(clYellow);
  const auto properties = New<TcxCustomGroupBoxProperties>(nullptr);
  const auto data = properties->CreateViewData(style.get(), true);
  const auto info = properties->GetViewInfoClass().New();
  data->CalculateAtRest(canvas, {0, 0, 100, 40}, *info);
  info->Paint(canvas);
  EXPECT_EQ(Pixels::Of(*bitmap).Count(clYellow), 100 * 40);
}

}  // namespace
}  // namespace trovana::ui
