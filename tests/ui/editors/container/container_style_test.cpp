#include <gmock/gmock.h>

#include "tests/support/window_test.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/ui/editors/container/container.h"
#include "trovana/ui/editors/container/style_controller.h"

namespace trovana::ui {
namespace {

using testing::HasSubstr;
using testing::Not;

class TStyledBox : public TcxContainer {
  TROVANA_CLASS(TStyledBox, TcxContainer)

 public:
  static void Publish(PropertyTable<Self>& table) {
    table.Expose({"ParentFont", "Style", "StyleHot"});
  }
};
TROVANA_DEFINE_CLASS(TStyledBox)

using ContainerStyleTest = test::WindowTest;

TEST_F(ContainerStyleTest, StatesFollowTheNormalStyle) {
  const auto box = New<TStyledBox>(nullptr);
  TcxContainerStyle& normal = *box->GetStyle();
  normal.SetBorderStyle(cbsSingle);
  normal.SetColor(clYellow);
  normal.SetTextStyle(fsBold);
  EXPECT_EQ(box->GetColor(), clYellow);
  EXPECT_EQ(box->GetStyleFocused()->GetColor(), clYellow);
  EXPECT_EQ(box->GetStyleFocused()->GetDisplayFont().GetStyle(), fsBold);
  EXPECT_EQ(box->GetStyleHot()->GetBorderStyle(), cbsThick);
  EXPECT_EQ(box->GetStyleDisabled()->GetBorderStyle(), cbsSingle);
  EXPECT_EQ(box->GetStyleDisabled()->GetColor(), clBtnFace);

  box->GetStyleHot()->SetHotTrack(false);
  EXPECT_FALSE(normal.GetHotTrack());
  EXPECT_EQ(box->GetStyleHot()->GetBorderStyle(), cbsSingle);
}

TEST_F(ContainerStyleTest, ControllersReachTheirContainersUntilFreed) {
  auto base = New<TcxStyleController>(nullptr);
  const auto derived = New<TcxStyleController>(nullptr);
  derived->GetStyle()->SetStyleController(base.get());
  base->GetStyle()->SetStyleController(derived.get());
  EXPECT_EQ(base->GetStyle()->GetStyleController(), nullptr) << "a circle";

  auto& box = Add<TStyledBox>();
  box.GetStyle()->SetStyleController(derived.get());
  base->GetStyle()->SetColor(clLime);
  base->GetStyle()->GetFont().SetSize(20);
  base->GetStyle()->GetLookAndFeel()->SetKind(lfStandard);
  base->GetStateStyle(cstHot)->SetColor(clRed);
  EXPECT_EQ(box.GetColor(), clLime);
  EXPECT_EQ(box.GetFont().GetSize(), 20);
  EXPECT_EQ(box.GetViewInfo()->BorderStyle, cbs3D);
  EXPECT_EQ(box.GetStyleHot()->GetColor(), clRed);
  EXPECT_TRUE(box.GetStyle()->GetAssignedValues().IsEmpty());

  base.reset();
  EXPECT_EQ(derived->GetStyle()->GetStyleController(), nullptr);
  EXPECT_EQ(box.GetColor(), clWindow);
  EXPECT_NE(box.GetFont().GetSize(), 20);
}

TEST_F(ContainerStyleTest, AHandlerMayFreeTheController) {
  auto controller = New<TcxStyleController>(nullptr);
  auto& box = Add<TStyledBox>();
  box.GetStyle()->SetStyleController(controller.get());
  controller->OnStyleChanged = [&](TObject*) { controller.reset(); };
  controller->GetStyle()->SetColor(clLime);
  EXPECT_EQ(box.GetStyle()->GetStyleController(), nullptr);
  EXPECT_EQ(box.GetColor(), clWindow);
}

TEST_F(ContainerStyleTest, FollowsTheParentsFontAndColourUntilAssigned) {
  auto& box = Add<TStyledBox>();
  TcxContainerStyle& style = *box.GetStyle();
  box.SetParentColor(true);
  Form().GetFont().SetSize(15);
  Form().SetColor(clTeal);
  EXPECT_EQ(style.GetFont().GetSize(), 15);
  EXPECT_EQ(style.GetColor(), clTeal);
  EXPECT_TRUE(box.GetParentFont() && box.GetParentColor());
  EXPECT_TRUE(style.GetAssignedValues().IsEmpty());

  style.GetFont().SetSize(10);
  Form().GetFont().SetSize(18);
  EXPECT_EQ(box.GetFont().GetSize(), 10);
  box.ChangeScale(2, 1);
  EXPECT_EQ(box.GetFont().GetSize(), 20);
  EXPECT_EQ(style.GetFont().GetSize(), 20);

  style.ResetToDefaults();
  EXPECT_EQ(box.GetFont().GetSize(), 18);
  EXPECT_TRUE(box.GetParentFont());
  EXPECT_EQ(box.GetColor(), clWindow);
}

TEST_F(ContainerStyleTest, StreamsOnlyWhatIsAssigned) {
  const auto box = New<TStyledBox>(nullptr);
  box->GetStyle()->SetShadow(false);
  box->GetStyle()->SetFont(*New<TFont>());
  box->GetStyleHot()->SetColor(clRed);
  const std::wstring text = ComponentToText(*box);
  EXPECT_THAT(text, HasSubstr(L"Style.IsFontAssigned = True"));
  EXPECT_THAT(text, Not(HasSubstr(L"Style.Color")));
  EXPECT_THAT(text, Not(HasSubstr(L"StyleHot.Shadow")));

  const auto copy = New<TStyledBox>(nullptr);
  LoadComponentFromText(text, *copy);
  EXPECT_EQ(copy->GetStyle()->GetAssignedValues(), (TcxContainerStyleValues{csvFont, csvShadow}));
  EXPECT_EQ(copy->GetStyleHot()->GetColor(), clRed);
}

TEST_F(ContainerStyleTest, AssignReportsOneChange) {
  const auto source = New<TcxStyleController>(nullptr);
  source->GetStyle()->SetEdges(bBottom);
  source->GetStyle()->GetFont().SetSize(14);
  const auto target = New<TcxStyleController>(nullptr);
  int changes = 0;
  target->OnStyleChanged = [&](TObject*) { ++changes; };
  target->GetStyle()->Assign(source->GetStyle());
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(target->GetStyle()->GetEdges(), bBottom);
  EXPECT_EQ(target->GetStyle()->GetFont().GetSize(), 14);
  EXPECT_THROW(target->GetStyle()->Assign(source.get()), EConvertError);
}

}  // namespace
}  // namespace trovana::ui
