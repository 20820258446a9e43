#include "trovana/ui/editors/button/button.h"

#include "tests/support/window_test.h"
#include "trovana/platform/controls/actions/action_list.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/ui/editors/button/glyph_cache.h"

namespace trovana::ui {
namespace {

using namespace test;

// Notes where it is asked to open, and closes at once.
class TRecordingMenu : public TPopupMenu {
  TROVANA_CLASS(TRecordingMenu, TPopupMenu)

 public:
  void Popup(int x, int y) override {
    Points.emplace_back(x, y);
    ::ReleaseCapture();
  }

  std::vector<TPoint> Points;
};
TROVANA_DEFINE_CLASS(TRecordingMenu)

// Squares of 16 pixels, each with a block of its colour on a transparent ground.
Owned<TBitmap> Strip(std::initializer_list<TColor> colors) {
  auto strip = New<TBitmap>(16 * static_cast<int>(colors.size()), 16, pf24bit);
  TcxCanvas canvas(strip->GetCanvas());
  canvas.FillRectByColor(strip->GetBounds(), clFuchsia);
  TRect block(3, 3, 13, 13);
  for (TColor color : colors)
    canvas.FillRectByColor(std::exchange(block, block.Moved(16, 0)), color);
  return strip;
}
constexpr int kBlockArea = 100;

class CxButtonTest : public WindowTest {
 protected:
  TcxButton& AddButton(int left = 10, int top = 10) {
    auto& button = Add<TcxButton>(TRect::FromBounds(left, top, 110, 28));
    button.SetCaption(L"&Save");
    button.OnClick = [this](TObject*) { ++Clicks; };
    return button;
  }

  int Clicks = 0;
};

TEST_F(CxButtonTest, EachLookTellsItsStatesApart) {
  for (int look = 0; look < 5; ++look) {
    std::vector<TcxButton*> column;
    for (int row = 0; row < 8; ++row) {
      auto& button = *column.emplace_back(&AddButton(10 + 125 * look, 10 + 40 * row));
      if (look < 4) button.GetLookAndFeel()->SetKind(TcxLookAndFeelKind{look});
      button.GetLookAndFeel()->SetNativeStyle(look == 4);
      button.SetGlyph(Strip({clGreen}).get());
    }
    column[1]->SetEnabled(false);
    column[2]->SetGroupIndex(look + 1);
    column[2]->SetDown(true);
    column[3]->SetKind(cxbkDropDownButton);
    column[4]->SetKind(cxbkDropDownButton);
    column[4]->SetFocus();
    column[5]->GetColors()->SetColor(cxbcNormal, clYellow);
    for (int row : {6, 7}) {
      column[row]->SetCanBeFocused(false);
      column[row]->GetSpeedButtonOptions()->SetFlat(true);
    }
    column[7]->GetSpeedButtonOptions()->SetTransparent(true);
    for (int row = 1; row < 5; ++row) {
      EXPECT_FALSE(Pixels::Of(*column[row]) == Pixels::Of(*column[0])) << look << " " << row;
    }
  }
  Pixels::Of(Form()).Save(L"buttons");
}

TEST_F(CxButtonTest, ColoursFallBack) {
  auto& button = AddButton();
  TcxButtonColors& colors = *button.GetColors();
  const auto face = [&] { return Pixels::Of(button).At({10, 14}); };
  colors.SetColor(cxbcDefault, clRed);
  EXPECT_EQ(face(), clRed);
  colors.SetColor(cxbcNormal, clLime);
  MoveMouse(CenterOf(button));
  EXPECT_EQ(button.GetButtonState(), cxbsHot);
  EXPECT_EQ(face(), clLime);
  colors.SetAssignedColors({});
  EXPECT_EQ(colors.GetAssignedColors(), (TcxButtonAssignedColors{cxbcDefault, cxbcNormal}));
  button.OnGetDrawParams = [](TcxCustomButton*, TcxButtonState, TColor& color, TFont&) {
    color = clBlue;
  };
  button.Invalidate();
  EXPECT_EQ(face(), clBlue);
}

TEST_F(CxButtonTest, OneButtonOfAGroupIsDown) {
  for (bool focusable : {false, true}) {
    auto& first = AddButton(10, focusable ? 10 : 50);
    auto& second = AddButton(130, first.GetTop());
    first.SetDown(true);
    EXPECT_FALSE(first.GetDown()) << "without a group";
    for (TcxButton* button : {&first, &second}) button->SetGroupIndex(first.GetTop());
    first.SetCanBeFocused(focusable);
    Clicks = 0;
    Click(first);
    Click(second);
    Click(second);
    EXPECT_TRUE(!first.GetDown() && second.GetDown()) << focusable;
    EXPECT_EQ(second.Focused(), focusable);
    first.SetAllowAllUp(true);
    Click(second);
    EXPECT_FALSE(second.GetDown());
    Drag(CenterOf(first), At(Form(), {400, 300}));
    EXPECT_FALSE(first.GetDown());
    EXPECT_EQ(Clicks, 4);
  }
}

TEST_F(CxButtonTest, KindDecidesBetweenClickAndMenu) {
  auto& button = AddButton();
  auto& menu = *NewIn<TRecordingMenu>(&Form());
  button.SetDropDownMenu(&menu);
  button.SetKind(cxbkDropDownButton);
  Click(At(button, {94, 10}));
  EXPECT_TRUE(menu.Points.empty());
  Click(At(button, {95, 10}));
  PressKey(VK_DOWN, ssAlt);
  EXPECT_EQ(menu.Points, std::vector(2, At(button, {0, 28})));

  button.SetKind(cxbkDropDown);
  button.SetPopupAlignment(paRight);
  Click(button);
  PressKey(VK_SPACE);
  ASSERT_EQ(menu.Points.size(), 4u);
  EXPECT_EQ(menu.Points.back(), At(button, {110, 28}));
  EXPECT_EQ(menu.GetAlignment(), paLeft);
  EXPECT_EQ(Clicks, 1);

  menu.Free();
  Click(button);
  EXPECT_EQ(button.GetDropDownMenu(), nullptr);
}

TEST_F(CxButtonTest, AHandlerMayFreeTheButton) {
  for (bool focusable : {false, true}) {
    const Link button(&AddButton());
    button->SetCanBeFocused(focusable);
    button->OnClick = [](TObject* sender) { sender->Free(); };
    Click(*button);
    EXPECT_FALSE(button);
  }
}

TEST_F(CxButtonTest, EachStateShowsItsFrameOfTheGlyph) {
  auto& button = AddButton();
  button.SetGlyph(Strip({clRed, clLime, clBlue}).get());
  EXPECT_EQ(Pixels::Of(button).Count(clRed), kBlockArea);
  EXPECT_EQ(Pixels::Of(button).Count(clFuchsia), 0);
  HoldMouse(CenterOf(button));
  EXPECT_EQ(Pixels::Of(button).Count(clBlue), kBlockArea);
  ReleaseMouse();
  button.SetEnabled(false);
  EXPECT_EQ(Pixels::Of(button).Count(clLime), kBlockArea);
  button.SetGlyph(Strip({clRed}).get());
  EXPECT_EQ(Pixels::Of(button).Count(clRed), 0) << "greyed";

  for (auto [width, frames] : {std::pair(64, 4), {80, 1}, {30, 1}}) {
    button.SetGlyph(New<TBitmap>(width, 16).get());
    EXPECT_EQ(button.GetNumGlyphs(), frames) << width;
  }
}

TEST_F(CxButtonTest, ShowsItsActionsImageWhileThereIsOne) {
  auto images = New<TImageList>(nullptr);
  images->AddMasked(Strip({clRed, clBlue}).get(), clFuchsia);
  auto& actions = *NewIn<TActionList>(&Form());
  actions.SetImages(images.get());
  auto& action = *NewIn<TAction>(&Form());
  action.SetActionList(&actions);
  action.OnExecute = [](TObject*) {};
  action.SetImageIndex(0);
  auto& button = AddButton();
  button.SetAction(&action);
  EXPECT_EQ(Pixels::Of(button).Count(clRed), kBlockArea);
  action.SetImageIndex(1);
  EXPECT_EQ(Pixels::Of(button).Count(clBlue), kBlockArea);
  images.reset();
  button.Invalidate();
  EXPECT_EQ(Pixels::Of(button).Count(clBlue), 0);
}

TEST_F(CxButtonTest, GlyphsOfOneSizeShareAList) {
  const auto cache = TcxGlyphCache::Share();
  std::array glyphs{New<TcxButtonGlyph>(), New<TcxButtonGlyph>()};
  for (auto& glyph : glyphs) glyph->SetGlyph(Strip({clRed}).get());
  EXPECT_EQ(glyphs[0]->GetStateSlot(cxbsNormal), 0);
  EXPECT_EQ(glyphs[1]->GetStateSlot(cxbsNormal), 1);
  glyphs[0].reset();
  EXPECT_EQ(glyphs[1]->GetStateSlot(cxbsDisabled), 0);
  glyphs[1].reset();
  EXPECT_EQ(cache->GetListCount(), 0);
}

TEST_F(CxButtonTest, MarginAndSpacingPlacePictureAndCaption) {
  const auto glyph = New<TcxButtonGlyph>();
  glyph->SetGlyph(Strip({clRed}).get());
  TcxCanvas& canvas = cxScreenCanvas();
  const int text = canvas.TextWidth(L"Save");
  const TRect client(0, 0, 16 + text + 30, 40);
  const struct {
    TcxButtonContent content;
    int picture, caption;
  } cases[] = {
      {{.Margin = -1, .Spacing = -1}, 10, 36},
      {{.Margin = -1, .Spacing = 4}, 13, 33},
      {{.Margin = 2, .Spacing = -1}, 2, 32},
      {{.Layout = blGlyphRight, .Margin = 2, .Spacing = 4}, text + 28, 24},
      {{.Margin = 2, .Spacing = 4, .BiDiFlags = DT_RIGHT}, text + 28, 24},
  };
  for (auto [content, picture, caption] : cases) {
    content.Caption = L"Save";
    const auto places = glyph->CalculateLayout(canvas, client, content);
    EXPECT_EQ(places.Picture, TPoint(picture, 12));
    EXPECT_EQ(places.Caption.Left, caption);
  }
}

TEST_F(CxButtonTest, StreamsAndComesBack) {
  const auto button = New<TcxButton>(nullptr);
  button->SetKind(cxbkDropDownButton);
  button->SetGlyph(Strip({clRed, clLime}).get());
  button->GetColors()->SetColor(cxbcHotText, clRed);
  button->SetGroupIndex(3);
  button->SetDown(true);
  const auto copy = New<TcxButton>(nullptr);
  LoadComponentFromText(ComponentToText(*button), *copy);
  EXPECT_TRUE(copy->GetDown());
  EXPECT_EQ(copy->GetColors()->GetAssignedColors(), cxbcHotText);
  EXPECT_EQ(ComponentToText(*copy), ComponentToText(*button));
}

}  // namespace
}  // namespace trovana::ui
