#include <gmock/gmock.h>

#include <span>

#include "tests/skin/window/skinned_form_test.h"
#include "tests/support/captions_heard.h"
#include "tests/support/object_pages.h"
#include "trovana/platform/controls/custom_control.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/standard/bars/header_control.h"
#include "trovana/platform/standard/bars/status_bar.h"
#include "trovana/platform/standard/bars/tool_bar.h"
#include "trovana/platform/standard/buttons/bit_button.h"
#include "trovana/platform/standard/buttons/button.h"
#include "trovana/platform/standard/buttons/check_box.h"
#include "trovana/platform/standard/buttons/radio_button.h"
#include "trovana/platform/standard/buttons/speed_button.h"
#include "trovana/platform/standard/containers/group_box.h"
#include "trovana/platform/standard/containers/page_control.h"
#include "trovana/platform/standard/containers/panel.h"
#include "trovana/platform/standard/containers/radio_group.h"
#include "trovana/platform/standard/lists/combo_box.h"
#include "trovana/platform/standard/lists/list_box.h"
#include "trovana/platform/standard/ranges/scroll_bar.h"
#include "trovana/platform/standard/ranges/track_bar.h"
#include "trovana/platform/standard/ranges/up_down.h"
#include "trovana/platform/standard/text/date_time_picker.h"
#include "trovana/skin/window/controls/button_skin.h"
#include "trovana/skin/window/controls/check_skins.h"
#include "trovana/skin/window/controls/container_skins.h"
#include "trovana/skin/window/controls/edit_skins.h"
#include "trovana/skin/window/controls/glyph_button_skins.h"
#include "trovana/skin/window/controls/header_skins.h"
#include "trovana/skin/window/controls/range_skins.h"
#include "trovana/skin/window/controls/scroll_skins.h"
#include "trovana/skin/window/controls/tab_skins.h"
#include "trovana/skin/window/manager/skin_messages.h"

namespace trovana::winskin {
namespace {

// A check box of another library: it paints its marks from a strip of glyphs that it is given,
// and takes them up when its UseCustomGlyphs is switched on.
class TGlyphStripBox : public TCustomControl {
  TROVANA_CLASS(TGlyphStripBox, TCustomControl)

 public:
  static void Publish(PropertyTable<Self>& table);

  TBitmap& GetCustomGlyphs() const { return *FCustomGlyphs; }
  void SetCustomGlyphs(const TBitmap* value) { FCustomGlyphs->Assign(value); }
  bool GetUseCustomGlyphs() const { return FUseCustomGlyphs; }
  void SetUseCustomGlyphs(bool value) {
    if (value && !FUseCustomGlyphs) ++FGlyphLoads;
    FUseCustomGlyphs = value;
  }
  TColor GetTransparentColor() const { return FTransparentColor; }
  void SetTransparentColor(TColor value) { FTransparentColor = value; }

  int FGlyphLoads = 0;

 private:
  Owned<TBitmap> FCustomGlyphs = New<TBitmap>();
  bool FUseCustomGlyphs = false;
  TColor FTransparentColor = clNone;
};
TROVANA_DEFINE_CLASS(TGlyphStripBox)

void TGlyphStripBox::Publish(PropertyTable<Self>& table) {
  table.Add("CustomGlyphs", &Self::GetCustomGlyphs, &Self::SetCustomGlyphs);
  table.Add("UseCustomGlyphs", &Self::GetUseCustomGlyphs, &Self::SetUseCustomGlyphs);
  table.Add("TransparentColor", &Self::GetTransparentColor, &Self::SetTransparentColor);
}

// The settings of a check box of another library, which hold its picture.
class TGlyphSettings : public TPersistent {
  TROVANA_CLASS(TGlyphSettings, TPersistent)

 public:
  static void Publish(PropertyTable<Self>& table);

  TBitmap& GetGlyph() const { return *FGlyph; }
  void SetGlyph(const TBitmap* value) { FGlyph->Assign(value); }

 private:
  Owned<TBitmap> FGlyph = New<TBitmap>();
};
TROVANA_DEFINE_CLASS(TGlyphSettings)

void TGlyphSettings::Publish(PropertyTable<Self>& table) {
  table.Add("Glyph", &Self::GetGlyph, &Self::SetGlyph);
}

class TSettingsGlyphBox : public TCustomControl {
  TROVANA_CLASS(TSettingsGlyphBox, TCustomControl)

 public:
  static void Publish(PropertyTable<Self>& table);

  TGlyphSettings& GetProperties() const { return *FProperties; }
  void SetProperties(const TGlyphSettings* value) {
    FProperties->SetGlyph(value ? &value->GetGlyph() : nullptr);
  }

 private:
  Owned<TGlyphSettings> FProperties = New<TGlyphSettings>();
};
TROVANA_DEFINE_CLASS(TSettingsGlyphBox)

void TSettingsGlyphBox::Publish(PropertyTable<Self>& table) {
  table.Add("Properties", &Self::GetProperties, &Self::SetProperties);
}

// Whether cell `target` of the strip shows frame `source` (both from 0) of the marks.
bool ShowsFrame(const TBitmap& strip, int target, const TBitmap& marks, int source, int frames) {
  const int width = marks.GetWidth() / frames;
  for (int y = 0; y < marks.GetHeight(); ++y) {
    for (int x = 0; x < width; ++x) {
      if (strip.GetCanvas().GetPixel(target * width + x, y) !=
          marks.GetCanvas().GetPixel(source * width + x, y)) {
        return false;
      }
    }
  }
  return true;
}

bool IsEmptyCell(const TBitmap& strip, int target, int width) {
  for (int y = 0; y < strip.GetHeight(); ++y) {
    for (int x = 0; x < width; ++x) {
      if (strip.GetCanvas().GetPixel(target * width + x, y) != clFuchsia) return false;
    }
  }
  return true;
}

class ControlSkinsTest : public test::SkinnedFormTest {
 protected:
  // The controls are placed before the form is skinned, as a form's resource places them.
  void SetUp() override {
    SkinnedFormTest::SetUp();
    Switch(false);
  }

  // A list box of forty lines, which needs a vertical scroll bar.
  TListBox& AddLongList() {
    auto& list = Add<TListBox>({10, 10, 200, 110});
    for (int item = 0; item < 40; ++item) list.GetItems().Add(L"Item " + IntToStr(item));
    return list;
  }

  // Has the program supply a Skin for each control of the class, named in upper case.
  // Has the program hand the skin's marks to each control, with the variant beside it.
  void HandMarksTo(std::vector<std::pair<const TControl*, int>> controls) {
    FSkinData->OnSkinControl = [controls = std::move(controls)](
                                   TComponent*, TSkinData*, TControl*, TControl* control,
                                   const std::wstring&, TComponent*& skinned) {
      for (const auto& [target, variant] : controls) {
        if (target != control) continue;
        auto* skin = NewIn<TSkinObjImage>(control);
        skin->SetVariant(variant);
        skinned = skin;
      }
    };
  }

  template <class Skin>
  void SkinClassWith(std::wstring_view className) {
    FSkinData->OnSkinControl = [className = std::wstring(className)](
                                   TComponent*, TSkinData*, TControl*, TControl* control,
                                   const std::wstring& name, TComponent*& skinned) {
      if (name == className) skinned = NewIn<Skin>(control);
    };
  }

  template <class Skin>
  Skin* SkinOfControl(const TControl& control) {
    for (TSkinControl* skin : SkinOf(Form().GetHandle())->GetControlSkins()) {
      if (skin->GetControl() == &control) return dynamic_cast<Skin*>(skin);
    }
    return nullptr;
  }
};

TEST_F(ControlSkinsTest, EachKindOfControlGetsItsSkin) {
  auto& button = Add<TButton>({10, 10, 110, 35});
  auto& check = Add<TCheckBox>({10, 50, 200, 70});
  auto& radio = Add<TRadioButton>({10, 80, 200, 100});
  auto& panel = Add<TPanel>({220, 10, 420, 110});
  auto& group = Add<TGroupBox>({220, 120, 420, 220});
  auto& bitButton = Add<TBitBtn>({10, 120, 110, 145});
  auto& untouched = Add<TButton>({10, 160, 110, 185});
  untouched.SetTag(FSkinData->GetDisableTag());
  SkinTheForm();
  EXPECT_NE(SkinOfControl<TSkinButton>(button), nullptr);
  EXPECT_NE(SkinOfControl<TSkinCheckBox>(check), nullptr);
  EXPECT_NE(SkinOfControl<TSkinRadioButton>(radio), nullptr);
  EXPECT_NE(SkinOfControl<TSkinBox>(panel), nullptr);
  EXPECT_NE(SkinOfControl<TSkinGroupBox>(group), nullptr);
  EXPECT_NE(SkinOfControl<TSkinBitButton>(bitButton), nullptr);
  EXPECT_EQ(SkinOfControl<TSkinControl>(untouched), nullptr);
  EXPECT_EQ(panel.GetColor(), FSkinData->FaceColor());
  EXPECT_EQ(button.Perform(WM_SKINQUERY, 0, 0), 1);
}

TEST_F(ControlSkinsTest, SwitchingOffGivesTheControlsBack) {
  auto& button = Add<TButton>({10, 10, 110, 35});
  auto& panel = Add<TPanel>({220, 10, 420, 110});
  const TColor color = panel.GetColor();
  const TWndMethod procedure = button.WindowProc;
  SkinTheForm();
  EXPECT_FALSE(button.WindowProc == procedure);
  Switch(false);
  EXPECT_TRUE(button.WindowProc == procedure);
  EXPECT_EQ(panel.GetColor(), color);
  EXPECT_NE(button.Perform(WM_SKINQUERY, 0, 0), 1);
}

// The program puts a procedure of its own over a control's skin, and the skin goes first: the
// program's procedure still hears the control, and putting back what it replaced reaches the
// control's own handling, not the freed skin.
TEST_F(ControlSkinsTest, AProcedurePutOverAControlsSkinOutlivesIt) {
  const struct {
    const char* name;
    bool speedButton;
    bool switchedOff;
  } cases[] = {
      {"a button, as skinning is switched off", false, true},
      {"a button, as its skin is freed", false, false},
      {"a speed button, as skinning is switched off", true, true},
      {"a speed button, as its skin is freed", true, false},
  };
  for (const auto& [name, speedButton, switchedOff] : cases) {
    SCOPED_TRACE(name);
    const test::ObjectPages pages;
    TControl& control = speedButton ? static_cast<TControl&>(Add<TSpeedButton>({10, 10, 110, 35}))
                                    : Add<TButton>({10, 10, 110, 35});
    SkinTheForm();
    TSkinControl* skin = SkinOfControl<TSkinControl>(control);
    ASSERT_NE(skin, nullptr);
    int captionsHeard = 0;
    const TWndMethod under = test::CountCaptionsHeard(control, captionsHeard);
    if (switchedOff) {
      Switch(false);
    } else {
      skin->Free();
    }
    control.SetCaption(L"Heard");
    EXPECT_EQ(captionsHeard, 1);
    control.WindowProc = under;
    control.SetCaption(L"Given back");
    EXPECT_EQ(captionsHeard, 1);
    EXPECT_EQ(control.GetCaption(), L"Given back");
    if (!switchedOff) Switch(false);
    control.Free();
  }
}

TEST_F(ControlSkinsTest, AButtonShowsItsStatesAndStillClicks) {
  auto& button = Add<TButton>({10, 10, 110, 35});
  auto& other = Add<TButton>({10, 50, 110, 75});
  int clicks = 0;
  button.OnClick = [&](TObject*) { ++clicks; };
  SkinTheForm();
  other.SetFocus();
  auto* skin = SkinOfControl<TSkinButton>(button);
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->FaceFrame(), TSkinButton::kNormal);
  test::MoveMouse(test::CenterOf(button));
  EXPECT_TRUE(test::WaitUntil([&] { return skin->FaceFrame() == TSkinButton::kHot; }));
  test::Click(button);
  EXPECT_TRUE(test::WaitUntil([&] { return clicks == 1; }));
  button.SetEnabled(false);
  EXPECT_EQ(skin->FaceFrame(), TSkinButton::kDisabled);

  // The face is the skin's: its corner shows the face colour around the rounded picture.
  const test::Pixels pixels = test::Pixels::Of(other);
  const TDataSkinButton& face = FSkinData->GetSkin().Buttons;
  EXPECT_EQ(pixels.At({0, 0}), FSkinData->FaceColor());
  EXPECT_EQ(pixels.At({40, 1}), face.Bitmap->GetCanvas().GetPixel(10, 1));
}

TEST_F(ControlSkinsTest, ChecksShowTheFrameOfTheirState) {
  auto& check = Add<TCheckBox>({10, 50, 200, 70});
  auto& radio = Add<TRadioButton>({10, 80, 200, 100});
  SkinTheForm();
  auto* checkSkin = SkinOfControl<TSkinCheckBox>(check);
  auto* radioSkin = SkinOfControl<TSkinRadioButton>(radio);
  ASSERT_TRUE(checkSkin && radioSkin);
  const struct {
    TCheckBoxState State;
    bool Enabled;
    int Frame;
  } cases[] = {{cbUnchecked, true, 1},
               {cbChecked, true, 2},
               {cbUnchecked, false, 3},
               {cbChecked, false, 4},
               {cbGrayed, true, 4}};
  for (const auto& [state, enabled, frame] : cases) {
    check.SetState(state);
    check.SetEnabled(enabled);
    EXPECT_EQ(checkSkin->MarkFrame(), frame) << static_cast<int>(state) << " " << enabled;
  }
  EXPECT_EQ(radioSkin->MarkFrame(), 1);
  radio.SetChecked(true);
  EXPECT_EQ(radioSkin->MarkFrame(), 2);
}

TEST_F(ControlSkinsTest, ASkinCanBeSwitchedOffForOneControl) {
  auto& button = Add<TButton>({10, 10, 110, 35});
  SkinTheForm();
  auto* skin = SkinOfControl<TSkinButton>(button);
  ASSERT_NE(skin, nullptr);
  button.Perform(WM_SKINENABLE, 0, 0);
  EXPECT_FALSE(skin->IsEnabled());
  EXPECT_NE(button.Perform(WM_SKINQUERY, 0, 0), 1);
  button.Perform(WM_SKINENABLE, 1, 0);
  EXPECT_TRUE(skin->IsEnabled());
  EXPECT_EQ(button.Perform(WM_SKINQUERY, 0, 0), 1);
}

TEST_F(ControlSkinsTest, TheProgramMaySupplyASkin) {
  auto& button = Add<TButton>({10, 10, 110, 35});
  auto& panel = Add<TPanel>({220, 10, 420, 110});
  panel.SetColor(clYellow);
  std::vector<TSkinBox*> supplied;
  FSkinData->OnSkinControl = [&](TComponent*, TSkinData*, TControl*, TControl* control,
                                 const std::wstring&, TComponent*& skinned) {
    if (control != &button && control != &panel) return;
    auto* skin = NewIn<TSkinBox>(control);
    // The panel's skin is to give it the face colour, as the skin's own choice.
    skin->SetRecolour(control == &panel);
    supplied.push_back(skin);
    skinned = skin;
  };
  SkinTheForm();
  ASSERT_EQ(supplied.size(), 2u);
  EXPECT_EQ(SkinOfControl<TSkinControl>(button), supplied[0]);
  EXPECT_EQ(SkinOfControl<TSkinControl>(panel), supplied[1]);
  EXPECT_EQ(panel.GetColor(), FSkinData->FaceColor());
  Switch(false);
  EXPECT_EQ(panel.GetColor(), clYellow);
}

TEST_F(ControlSkinsTest, AStatusBarIsDrawnWithTheSkinsEdges) {
  auto& bar = *NewIn<TStatusBar>(&Form());
  bar.SetParent(&Form());
  bar.GetPanels().Add(L"Ready", 100);
  bar.GetPanels().Add(L"Signed in", 100);
  SkinTheForm();
  ASSERT_NE(SkinOfControl<TSkinStatusBar>(bar), nullptr);
  bar.Repaint();
  const test::Pixels pixels = test::Pixels::Of(bar);
  TRect panel;
  ::SendMessageW(bar.GetHandle(), SB_GETRECT, 0, reinterpret_cast<LPARAM>(panel.Native()));
  // Slate's lowered edge: a line at the top and the left, white at the bottom and the right.
  const TBitmap& edges = *FSkinData->GetSkin().StatusBarEdges.Bitmap;
  EXPECT_EQ(pixels.At({20, panel.Top}), edges.GetCanvas().GetPixel(5, 0));
  EXPECT_EQ(pixels.At({20, panel.Bottom - 1}), edges.GetCanvas().GetPixel(5, 11));
  // A disabled bar writes its texts in the shadow colour.
  const TColor shadow = ResolveColor(clBtnShadow);
  const int before = pixels.Count(shadow);
  bar.SetEnabled(false);
  bar.Repaint();
  EXPECT_GT(test::Pixels::Of(bar).Count(shadow), before + 10);
}

// Status-bar edges that name no text colour write in the skin's button text colour.
TEST_F(ControlSkinsTest, AStatusBarWritesInTheSkinsButtonText) {
  FSkinData->LoadSkinStream(TResourceStream(L"slatepartial").GetBytes());
  ASSERT_TRUE(FSkinData->IsReady());
  ASSERT_FALSE(FSkinData->GetSkin().StatusBarEdges.NormalColour2);
  auto& bar = *NewIn<TStatusBar>(&Form());
  bar.SetParent(&Form());
  bar.GetPanels().Add(L"Ready", 100);
  SkinTheForm();
  bar.Repaint();
  TRect panel;
  ::SendMessageW(bar.GetHandle(), SB_GETRECT, 0, reinterpret_cast<LPARAM>(panel.Native()));
  const TColor text = FSkinData->GetSkin().TextColor();
  ASSERT_NE(text, ResolveColor(bar.GetFont().GetColor()));
  EXPECT_GT(test::Pixels::Of(bar).Count(text, panel.Inflated(-3, -3)), 10);
}

TEST_F(ControlSkinsTest, ComboBoxesGetTheSkinsButton) {
  auto& group = Add<TGroupBox>({10, 10, 300, 100});
  auto& combo = *NewIn<TComboBox>(&Form());
  combo.SetParent(&group);
  combo.SetBounds(10, 20, 200, 24);
  combo.SetStyle(csDropDownList);
  combo.GetItems().Add(L"English");
  combo.SetItemIndex(0);
  SkinTheForm();
  auto* skin = SkinOfControl<TSkinComBox>(combo);
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->ButtonFrame(), 1);
  const TPoint button(combo.GetWidth() - 8, combo.GetHeight() / 2);
  test::MoveMouse(test::At(combo, button));
  EXPECT_TRUE(test::WaitUntil([&] { return skin->ButtonFrame() == 4; }));
  test::MoveMouse(test::At(combo, {20, combo.GetHeight() / 2}));
  EXPECT_TRUE(test::WaitUntil([&] { return skin->ButtonFrame() == 1; }));
  // The outline is the skin's.
  combo.Repaint();
  const test::Pixels pixels = test::Pixels::OfWindow(combo.GetHandle());
  const TBitmap& picture = *FSkinData->GetSkin().ComboButton.Bitmap;
  EXPECT_EQ(pixels.At({100, 0}), picture.GetCanvas().GetPixel(10, 0));
}

// The thin look lines the shadow with the device context's brush, fills the thumb-wide cell at the
// button side with it and puts the button picture there at its own size.
TEST_F(ControlSkinsTest, TheThinComboLookFillsItsCellWithTheBrush) {
  FSkinData->LoadSkinStream(TResourceStream(L"slatenarrow").GetBytes());
  ASSERT_TRUE(FSkinData->IsReady());
  ASSERT_EQ(FSkinData->GetSkin().ComboButton.Style, 1);
  auto& combo = *NewIn<TComboBox>(&Form());
  combo.SetParent(&Form());
  combo.SetBounds(10, 20, 200, 24);
  combo.SetStyle(csDropDownList);
  SkinTheForm();
  ASSERT_NE(SkinOfControl<TSkinComBox>(combo), nullptr);

  auto picture = New<TBitmap>(combo.GetWidth(), combo.GetHeight(), pf24bit);
  const HDC dc = picture->GetCanvas().GetHandle();
  const UniqueBrush brush(::CreateSolidBrush(RGB(200, 0, 0)));
  const HGDIOBJ old = ::SelectObject(dc, brush.get());
  ::SendMessageW(combo.GetHandle(), WM_PAINT, reinterpret_cast<WPARAM>(dc), 0);
  ::SelectObject(dc, old);
  const test::Pixels pixels = test::Pixels::Of(*picture);
  const TColor red = RGBColor(200, 0, 0);
  const int right = combo.GetWidth() - 2;  // Inside the two outer lines.
  const int thumb = ::GetSystemMetrics(SM_CYVTHUMB);
  const TBitmap& button = *FSkinData->GetSkin().ComboButton.Bitmap;
  const int cell = button.GetWidth() / 4;
  ASSERT_LT(cell, thumb);
  EXPECT_EQ(pixels.At({0, 12}), FSkinData->GetSkin().Colors[winskin::SkinColor::ButtonShadow]);
  EXPECT_EQ(pixels.At({1, 12}), red);
  EXPECT_EQ(pixels.At({right - thumb, 12}), red);
  EXPECT_EQ(pixels.At({right - cell - 1, 12}), red);
  EXPECT_EQ(pixels.At({right - cell / 2, 2 + button.GetHeight() / 2}),
            button.GetCanvas().GetPixel(cell / 2, button.GetHeight() / 2));
  EXPECT_EQ(pixels.At({right - cell / 2, 2 + button.GetHeight() + 1}), red);
}

TEST_F(ControlSkinsTest, TabsWithCloseBoxesCloseThePageThatOwnsTheTab) {
  auto& pages = Add<TPageControl>({10, 10, 400, 200});
  pages.SetTag(7777);
  TTabSheet* first = pages.AddPage(L"First");
  TTabSheet* hidden = pages.AddPage(L"Hidden");
  TTabSheet* third = pages.AddPage(L"Third");
  hidden->SetTabVisible(false);
  SkinTheForm();
  auto* skin = SkinOfControl<TSkinTab>(pages);
  ASSERT_NE(skin, nullptr);
  EXPECT_NE(SkinOfControl<TSkinTabSheet>(*first), nullptr);
  pages.Repaint();
  ASSERT_TRUE(skin->HasCloseBoxes());
  ASSERT_EQ(skin->GetCloseBoxes().size(), 2u);

  // The second tab is the third page's: the hidden page has none.
  const Link<TTabSheet> thirdLink = third;
  test::Click(test::At(pages, skin->GetCloseBoxes()[1].Center()));
  EXPECT_TRUE(test::WaitUntil([&] { return !thirdLink.get(); }));
  EXPECT_EQ(pages.GetPageCount(), 2);
  EXPECT_EQ(pages.GetPage(1), hidden);
}

// A form may free the page of a closed tab, or the whole control, and leave the rest to the skin:
// then nothing more goes.
TEST_F(ControlSkinsTest, AFormThatFreesThePageOfAClosedTabLosesNoOther) {
  const auto addPages = [&](int top) -> TPageControl& {
    auto& pages = Add<TPageControl>({10, top, 400, top + 150});
    pages.SetTag(7777);
    for (const wchar_t* caption : {L"First", L"Second", L"Third"}) pages.AddPage(caption);
    return pages;
  };
  auto& kept = addPages(10);
  const Link<TPageControl> freed = &addPages(170);
  const TWndMethod original = Form().WindowProc;
  Form().WindowProc = [&, original](TMessage& message) {
    if (message.Msg != WM_SKINTABCLOSE) return original(message);
    if (reinterpret_cast<HWND>(message.WParam) == kept.GetHandle()) {
      kept.GetPage(static_cast<int>(message.LParam))->Free();
    } else {
      freed->Free();
    }
    message.Result = 0;
  };
  SkinTheForm();
  for (TPageControl* pages : {&kept, freed.get()}) {
    auto* skin = SkinOfControl<TSkinTab>(*pages);
    ASSERT_NE(skin, nullptr);
    pages->Repaint();
    ASSERT_EQ(skin->GetCloseBoxes().size(), 3u);
    test::Click(test::At(*pages, skin->GetCloseBoxes()[1].Center()));
  }
  EXPECT_TRUE(test::WaitUntil([&] { return !freed; }));
  test::Pump();
  std::vector<std::wstring> captions;
  for (int page = 0; page < kept.GetPageCount(); ++page)
    captions.push_back(kept.GetPage(page)->GetCaption());
  EXPECT_EQ(captions, (std::vector<std::wstring>{L"First", L"Third"}));
}

TEST_F(ControlSkinsTest, ADateTimePickerGetsASkinnedArrow) {
  FSkinData->GetSkin3rd().Add(L"TDateTimePicker=datetimepicker");
  auto& picker = Add<TDateTimePicker>({10, 10, 160, 32});
  SkinTheForm();
  auto* skin = SkinOfControl<TSkinDateTime>(picker);
  ASSERT_NE(skin, nullptr);
  TArrowButton* arrow = skin->GetArrow();
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(::GetParent(arrow->GetHandle()), picker.GetHandle());
  EXPECT_EQ(arrow->GetLeft() + arrow->GetWidth(), picker.GetWidth() - 4);
  test::MoveMouse(test::CenterOf(*arrow));
  EXPECT_TRUE(test::WaitUntil([&] { return arrow->IsHot(); }));
}

// Controls that paint their own marks are handed the skin's, laid out as their strips want them.
TEST_F(ControlSkinsTest, ControlsThatPaintTheirOwnMarksGetTheSkinsMarks) {
  auto& check = Add<TGlyphStripBox>({10, 10, 200, 30});
  auto& radio = Add<TGlyphStripBox>({10, 40, 200, 60});
  auto& settings = Add<TSettingsGlyphBox>({10, 70, 200, 90});
  HandMarksTo({{&check, TSkinObjImage::kCheckGlyphs},
               {&radio, TSkinObjImage::kRadioGlyphs},
               {&settings, TSkinObjImage::kPropertiesGlyph}});
  SkinTheForm();

  const TDataSkinButton& buttons = FSkinData->GetSkin().Buttons;
  ASSERT_EQ(buttons.CheckButtonFrame, 4);
  const int width = buttons.CheckBitmap->GetWidth() / buttons.CheckButtonFrame;
  const struct {
    const TBitmap* Strip;
    const TBitmap* Marks;
    int Frames;
    int Cells;
    std::vector<std::pair<int, int>> Shown;  // Cell, frame of the marks.
    std::vector<int> Empty;
  } cases[] = {
      {&check.GetCustomGlyphs(),
       buttons.CheckBitmap.get(),
       buttons.CheckButtonFrame,
       9,
       {{0, 0}, {3, 0}, {1, 1}, {4, 1}, {6, 2}, {7, 3}},
       {2, 5, 8}},
      {&radio.GetCustomGlyphs(),
       buttons.RadioBitmap.get(),
       buttons.RadioButtonFrame,
       6,
       {{0, 0}, {2, 0}, {1, 1}, {3, 1}, {4, 2}, {5, 3}},
       {}},
      {&settings.GetProperties().GetGlyph(),
       buttons.CheckBitmap.get(),
       buttons.CheckButtonFrame,
       6,
       {{0, 0}, {3, 0}, {1, 1}, {4, 1}},
       {2, 5}},
  };
  for (size_t index = 0; index < std::size(cases); ++index) {
    const auto& [strip, marks, frames, cells, shown, empty] = cases[index];
    ASSERT_EQ(strip->GetWidth(), cells * marks->GetWidth() / frames) << index;
    for (const auto& [cell, frame] : shown)
      EXPECT_TRUE(ShowsFrame(*strip, cell, *marks, frame, frames)) << index << " " << cell;
    for (const int cell : empty) EXPECT_TRUE(IsEmptyCell(*strip, cell, width)) << index << cell;
  }
  for (TGlyphStripBox* box : {&check, &radio}) {
    EXPECT_TRUE(box->GetUseCustomGlyphs());
    EXPECT_EQ(box->FGlyphLoads, 1);
    EXPECT_EQ(box->GetTransparentColor(), clFuchsia);
  }
  EXPECT_EQ(settings.GetProperties().GetGlyph().GetTransparentColor(), clFuchsia);
  // The skins do not take the controls' messages.
  EXPECT_NE(check.Perform(WM_SKINQUERY, 0, 0), 1);

  // A new skin's marks are handed over again; a grayed fifth frame fills the grayed cells.
  wchar_t folder[MAX_PATH] = {};
  ::GetTempPathW(MAX_PATH, folder);
  const std::wstring path = std::wstring(folder) + L"grayed.skn";
  {
    TFileStream file(path, fmCreate);
    file.WriteBytes(TResourceStream(L"slategrayed").GetBytes());
  }
  bool changed = false;
  FSkinData->OnSkinChanged = [&](TObject*) { changed = true; };
  FSkinData->SetSkinFile(path);
  ::DeleteFileW(path.c_str());
  ASSERT_TRUE(test::WaitUntil([&] { return changed; }));
  FSkinData->OnSkinChanged = nullptr;
  const TDataSkinButton& grayed = FSkinData->GetSkin().Buttons;
  ASSERT_EQ(grayed.CheckButtonFrame, 5);
  const std::pair<int, int> checkCells[] = {{0, 0}, {1, 1}, {2, 4}, {3, 0}, {4, 1},
                                            {5, 4}, {6, 2}, {7, 3}, {8, 4}};
  for (const auto& [cell, frame] : checkCells)
    EXPECT_TRUE(ShowsFrame(check.GetCustomGlyphs(), cell, *grayed.CheckBitmap, frame, 5)) << cell;
  for (const auto& [cell, frame] : std::span(checkCells).first(6)) {
    EXPECT_TRUE(
        ShowsFrame(settings.GetProperties().GetGlyph(), cell, *grayed.CheckBitmap, frame, 5))
        << cell;
  }
  EXPECT_EQ(check.FGlyphLoads, 2);

  Switch(false);
  EXPECT_FALSE(check.GetUseCustomGlyphs());
  EXPECT_FALSE(radio.GetUseCustomGlyphs());
  EXPECT_TRUE(settings.GetProperties().GetGlyph().IsEmpty());
}

// A skin without marks hands none over, and unskinning leaves the controls' own glyphs alone.
TEST_F(ControlSkinsTest, ASkinWithoutMarksLeavesTheControlsOwnGlyphs) {
  FSkinData->LoadSkinStream(TResourceStream(L"slatebare").GetBytes());
  ASSERT_TRUE(FSkinData->IsReady());
  ASSERT_TRUE(FSkinData->GetSkin().Buttons.CheckBitmap->IsEmpty());
  auto& check = Add<TGlyphStripBox>({10, 10, 200, 30});
  check.SetUseCustomGlyphs(true);
  auto& settings = Add<TSettingsGlyphBox>({10, 40, 200, 60});
  const auto own = New<TBitmap>(12, 12, pf24bit);
  settings.GetProperties().SetGlyph(own.get());
  HandMarksTo(
      {{&check, TSkinObjImage::kCheckGlyphs}, {&settings, TSkinObjImage::kPropertiesGlyph}});
  SkinTheForm();
  Switch(false);
  EXPECT_TRUE(check.GetUseCustomGlyphs());
  EXPECT_EQ(check.FGlyphLoads, 1);
  EXPECT_EQ(settings.GetProperties().GetGlyph().GetWidth(), 12);
}

TEST_F(ControlSkinsTest, AHeaderShowsTheSectionUnderTheMouse) {
  auto& header = Add<THeaderControl>({10, 10, 400, 32});
  header.GetSections().Add(L"Device", 150);
  header.GetSections().Add(L"Last seen", 150);
  SkinClassWith<TSkinHeader>(L"THEADERCONTROL");
  SkinTheForm();
  auto* skin = SkinOfControl<TSkinHeader>(header);
  ASSERT_NE(skin, nullptr);
  header.Repaint();
  EXPECT_EQ(skin->GetHotSection(), -1);
  test::MoveMouse(test::At(header, {200, 10}));
  EXPECT_TRUE(test::WaitUntil([&] { return skin->GetHotSection() == 1; }));
  // The space after the last section shows the normal frame.
  const TBitmap& bar = *FSkinData->GetSkin().Headerbar.Bitmap;
  EXPECT_EQ(test::Pixels::Of(header).At({350, 5}), bar.GetCanvas().GetPixel(10, 5));
}

TEST_F(ControlSkinsTest, ScrollBarsAreCoveredAndStillScroll) {
  auto& list = AddLongList();
  SkinTheForm();
  auto* skin = SkinOfControl<TSkinScrollbar>(list);
  ASSERT_NE(skin, nullptr);
  TWScrollbar* overlay = skin->GetOverlay(TWScrollbar::TKind::Vertical);
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->GetVisible());
  EXPECT_FALSE(skin->GetOverlay(TWScrollbar::TKind::Horizontal)->GetVisible());
  SCROLLBARINFO info{.cbSize = sizeof info};
  ASSERT_TRUE(::GetScrollBarInfo(list.GetHandle(), OBJID_VSCROLL, &info));
  TRect onScreen;
  ::GetWindowRect(overlay->GetHandle(), onScreen.Native());
  EXPECT_EQ(onScreen, TRect(info.rcScrollBar));

  // A click on the lower arrow scrolls the list by a line.
  test::Click(test::At(*overlay, {overlay->GetWidth() / 2, overlay->GetHeight() - 3}));
  EXPECT_TRUE(test::WaitUntil([&] { return list.GetTopIndex() == 1; }));

  // A new window for the list gets new overlays.
  list.RecreateWnd();
  list.HandleNeeded();
  ASSERT_TRUE(test::WaitUntil([&] {
    auto* again = SkinOfControl<TSkinScrollbar>(list);
    return again && again->GetHandle() == list.GetHandle();
  }));
  EXPECT_TRUE(
      SkinOfControl<TSkinScrollbar>(list)->GetOverlay(TWScrollbar::TKind::Vertical)->GetVisible());

  Switch(false);
  EXPECT_EQ(list.GetParent()->GetControlCount(), 1);
}

// The thumb of a covered bar is dragged as the system's own, and the overlay follows the control
// when it moves and when it is hidden and shown.
TEST_F(ControlSkinsTest, ACoveredThumbDragsAndTheOverlayFollowsItsControl) {
  auto& list = AddLongList();
  SkinTheForm();
  auto* skin = SkinOfControl<TSkinScrollbar>(list);
  ASSERT_NE(skin, nullptr);
  TWScrollbar* overlay = skin->GetOverlay(TWScrollbar::TKind::Vertical);
  const auto barOnScreen = [&] {
    SCROLLBARINFO info{.cbSize = sizeof info};
    EXPECT_TRUE(::GetScrollBarInfo(list.GetHandle(), OBJID_VSCROLL, &info));
    return info;
  };
  const auto overlayOnScreen = [&] {
    TRect rect;
    ::GetWindowRect(overlay->GetHandle(), rect.Native());
    return rect;
  };

  const SCROLLBARINFO info = barOnScreen();
  const TPoint thumb(overlay->GetWidth() / 2, (info.xyThumbTop + info.xyThumbBottom) / 2);
  test::Drag(test::At(*overlay, thumb), test::At(*overlay, thumb + TPoint(0, 30)));
  EXPECT_TRUE(test::WaitUntil([&] { return list.GetTopIndex() > 5; })) << list.GetTopIndex();
  EXPECT_FALSE(overlay->IsPressed());

  list.SetBounds(60, 40, 190, 120);
  test::Pump();
  EXPECT_EQ(overlayOnScreen(), TRect(barOnScreen().rcScrollBar));
  list.SetVisible(false);
  EXPECT_FALSE(overlay->GetVisible());
  list.SetVisible(true);
  EXPECT_TRUE(overlay->GetVisible());
  EXPECT_EQ(overlayOnScreen(), TRect(barOnScreen().rcScrollBar));
}

// Arrows and thumb take the thickness of the skin's arrows when it is near the system's size; the
// rest of the bar's width shows the track.
TEST_F(ControlSkinsTest, ArrowsAndThumbAreAsThickAsTheSkinsArrows) {
  FSkinData->LoadSkinStream(TResourceStream(L"slatenarrow").GetBytes());
  ASSERT_TRUE(FSkinData->IsReady());
  auto& list = AddLongList();
  SkinTheForm();
  auto* skin = SkinOfControl<TSkinScrollbar>(list);
  ASSERT_NE(skin, nullptr);
  TWScrollbar& overlay = *skin->GetOverlay(TWScrollbar::TKind::Vertical);
  const int thickness = FSkinData->GetSkin().Scrollbar.Bitmap->GetHeight();
  ASSERT_LE(std::abs(thickness - ::GetSystemMetrics(SM_CXHSCROLL)), 2);
  ASSERT_LT(thickness, overlay.GetWidth());
  overlay.Repaint();

  SCROLLBARINFO info{.cbSize = sizeof info};
  ASSERT_TRUE(::GetScrollBarInfo(list.GetHandle(), OBJID_VSCROLL, &info));
  const int middle = (info.xyThumbTop + info.xyThumbBottom) / 2;
  const TBitmap& thumb = *FSkinData->GetSkin().VertScrollThumb.Bitmap;
  const TColor outline =
      thumb.GetCanvas().GetPixel(thumb.GetWidth() / 3 - 1, thumb.GetHeight() / 2);
  const test::Pixels pixels = test::Pixels::Of(overlay);
  EXPECT_EQ(pixels.At({thickness - 1, middle}), outline);
  EXPECT_NE(pixels.At({overlay.GetWidth() - 1, middle}), outline);
  // The up arrow's glyph is centred across the skin's thickness.
  const TBitmap& arrows = *FSkinData->GetSkin().Scrollbar.Bitmap;
  const int frame = arrows.GetWidth() / 23;
  const TColor glyph = arrows.GetCanvas().GetPixel(8 * frame + frame / 2, thickness / 2);
  EXPECT_GT(pixels.Count(glyph, {0, 0, thickness, info.dxyLineButton}), 0);
  EXPECT_EQ(pixels.Count(glyph, {thickness, 0, overlay.GetWidth(), info.dxyLineButton}), 0);
}

TEST_F(ControlSkinsTest, AScrollBarControlIsCoveredWhole) {
  auto& bar = Add<TScrollBar>({10, 10, 210, 27});
  bar.SetPosition(50);
  SkinClassWith<TSkinScControl>(L"TSCROLLBAR");
  SkinTheForm();
  auto* skin = SkinOfControl<TSkinScControl>(bar);
  ASSERT_NE(skin, nullptr);
  TWScrollbar* overlay = skin->GetOverlay();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->GetBoundsRect(), bar.GetBoundsRect());
  test::Click(test::At(*overlay, {overlay->GetWidth() - 4, overlay->GetHeight() / 2}));
  EXPECT_TRUE(test::WaitUntil([&] { return bar.GetPosition() == 51; }));
}

TEST_F(ControlSkinsTest, TheListOfOtherClassesDecidesFirst) {
  FSkinData->GetSkin3rd().Add(L"TButton=menubtn");
  FSkinData->GetSkin3rd().Add(L"TCheckBox=nil");
  auto& button = Add<TButton>({10, 10, 110, 35});
  button.SetCaption(L"Send");
  auto& check = Add<TCheckBox>({10, 50, 200, 70});
  SkinTheForm();
  auto* skin = SkinOfControl<TSkinMenuButton>(button);
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->MenuFrame(), 1);
  EXPECT_EQ(SkinOfControl<TSkinControl>(check), nullptr);
  // The drop-down arrow is drawn after the caption.
  button.Repaint();
  EXPECT_GT(test::Pixels::Of(button).Count(ResolveColor(clWindowText)), 0);
}

TEST_F(ControlSkinsTest, TheListOfASimpleComboBoxGetsSkinnedScrollBars) {
  auto& combo = Add<TComboBox>({10, 10, 200, 120});
  combo.SetStyle(csSimple);
  for (int item = 0; item < 30; ++item) combo.GetItems().Add(L"Item " + IntToStr(item));
  SkinTheForm();
  ASSERT_NE(SkinOfControl<TSkinComBox>(combo), nullptr);
  COMBOBOXINFO info{.cbSize = sizeof info};
  ASSERT_TRUE(::GetComboBoxInfo(combo.GetHandle(), &info));
  TWinSkinForm& formSkin = *SkinOf(Form().GetHandle());
  EXPECT_NE(dynamic_cast<TSkinScrollbarH*>(formSkin.FindSkinByHandle(info.hwndList)), nullptr);
  Switch(false);
  EXPECT_EQ(Form().GetControlCount(), 1);
}

TEST_F(ControlSkinsTest, TabsAreDrawnAtEverySide) {
  for (const TTabPosition side : {tpTop, tpBottom, tpLeft, tpRight}) {
    auto& pages = Add<TPageControl>({10, 10, 400, 200});
    pages.SetTabPosition(side);
    pages.AddPage(L"First");
    pages.AddPage(L"Second");
    SkinTheForm();
    ASSERT_NE(SkinOfControl<TSkinTab>(pages), nullptr) << static_cast<int>(side);
    pages.Repaint();
    // The selected tab is white in Slate: the strip shows it where the control has the tab.
    TRect tab;
    const auto selected = ::SendMessageW(pages.GetHandle(), TCM_GETCURSEL, 0, 0);
    ASSERT_TRUE(::SendMessageW(pages.GetHandle(), TCM_GETITEMRECT, selected,
                               reinterpret_cast<LPARAM>(tab.Native())));
    EXPECT_GT(test::Pixels::Of(pages).Count(clWhite, tab), tab.Width() * tab.Height() / 2)
        << static_cast<int>(side);
    Switch(false);
    pages.Free();
  }
}

// A disabled tab or page control writes its tab captions in the shadow colour.
TEST_F(ControlSkinsTest, DisabledTabsGreyTheirCaptions) {
  auto& tabs = Add<TPageControl>({10, 10, 400, 200});
  tabs.AddPage(L"First");
  tabs.AddPage(L"Second");
  auto& buttons = Add<TPageControl>({10, 210, 400, 300});
  buttons.SetStyle(tsButtons);
  buttons.AddPage(L"First");
  buttons.AddPage(L"Second");
  SkinTheForm();
  const TColor shadow = ResolveColor(clBtnShadow);
  for (TPageControl* pages : {&tabs, &buttons}) {
    const TRect strip(0, 0, pages->GetWidth(), 24);
    pages->Repaint();
    const int before = test::Pixels::Of(*pages).Count(shadow, strip);
    pages->SetEnabled(false);
    pages->Repaint();
    EXPECT_GT(test::Pixels::Of(*pages).Count(shadow, strip), before + 10)
        << static_cast<int>(pages->GetStyle());
  }
}

// The flags and the tag decide, whatever other row would take the control.
TEST_F(ControlSkinsTest, TheFlagsAndTheTagKeepControlsUnskinned) {
  FSkinData->SetSkinControls(FSkinData->GetSkinControls() - xcBitBtn);
  auto& bitButton = Add<TBitBtn>({10, 10, 110, 35});
  auto& group = Add<TRadioGroup>({10, 50, 200, 150});
  group.GetItems().Add(L"One");
  group.GetItems().Add(L"Two");
  group.SetTag(FSkinData->GetDisableTag());
  SkinTheForm();
  EXPECT_EQ(SkinOfControl<TSkinControl>(bitButton), nullptr);
  EXPECT_EQ(SkinOfControl<TSkinControl>(group), nullptr);
  ASSERT_EQ(group.GetControlCount(), 2);
  for (TControl* item : group.GetControls()) {
    EXPECT_EQ(item->GetTag(), FSkinData->GetDisableTag());
    EXPECT_EQ(SkinOfControl<TSkinControl>(*item), nullptr);
  }
}

// A tool bar becomes flat and gets the skin's button faces; its own handlers stay its own.
TEST_F(ControlSkinsTest, AToolBarGetsTheSkinsButtonFaces) {
  auto& bar = *NewIn<TToolBar>(&Form());
  bar.SetParent(&Form());
  auto& own = *NewIn<TToolBar>(&Form());
  own.SetParent(&Form());
  const TTBCustomDrawEvent ownBackground = [](TToolBar*, const TRect&, bool&) {};
  own.OnCustomDraw = ownBackground;
  SkinTheForm();
  EXPECT_NE(SkinOfControl<TSkinBox>(bar), nullptr);
  EXPECT_TRUE(bar.GetFlat());
  EXPECT_TRUE(bar.OnCustomDrawButton);
  EXPECT_TRUE(bar.OnCustomDraw);
  EXPECT_TRUE(own.OnCustomDraw == ownBackground);
  Switch(false);
  EXPECT_FALSE(bar.OnCustomDrawButton);
  EXPECT_FALSE(bar.OnCustomDraw);
  EXPECT_TRUE(own.OnCustomDraw == ownBackground);
  EXPECT_FALSE(own.OnCustomDrawButton);
}

// A skin that lacks the pictures of buttons, headers and arrows leaves those controls to paint
// themselves, and draws plain arrows.
TEST_F(ControlSkinsTest, WithoutTheirPicturesControlsPaintThemselves) {
  FSkinData->LoadSkinStream(TResourceStream(L"slatepartial").GetBytes());
  ASSERT_TRUE(FSkinData->IsReady());
  auto& speed = Add<TSpeedButton>({10, 10, 110, 35});
  speed.SetCaption(L"Send");
  auto& pages = Add<TPageControl>({10, 50, 300, 150});
  pages.SetStyle(tsButtons);
  pages.AddPage(L"First");
  pages.AddPage(L"Second");
  auto& header = Add<THeaderControl>({10, 160, 300, 182});
  header.GetSections().Add(L"Device", 150);
  auto& arrows = Add<TUpDown>({320, 10, 337, 50});
  SkinClassWith<TSkinHeader>(L"THEADERCONTROL");
  SkinTheForm();
  ASSERT_NE(SkinOfControl<TSkinSpeedButton>(speed), nullptr);
  ASSERT_NE(SkinOfControl<TSkinTabBtn>(pages), nullptr);
  ASSERT_NE(SkinOfControl<TSkinHeader>(header), nullptr);
  ASSERT_NE(SkinOfControl<TSkinUpDown>(arrows), nullptr);
  ::RedrawWindow(Form().GetHandle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  test::Pump();

  const TColor text = ResolveColor(clBtnText);
  EXPECT_GT(test::Pixels::Of(speed).Count(text), 0);
  EXPECT_GT(test::Pixels::Of(pages).Count(text, {0, 0, pages.GetWidth(), 30}), 0);
  EXPECT_GT(test::Pixels::Of(header).Count(text), 0);
  // Each half shows its arrow inside its outline.
  const TColor line = FSkinData->GetSkin().Colors[SkinColor::ButtonDkShadow];
  const test::Pixels shown = test::Pixels::Of(arrows);
  const int half = arrows.GetHeight() / 2;
  for (const TRect inner : {TRect(2, 2, arrows.GetWidth() - 2, half - 2),
                            TRect(2, half + 2, arrows.GetWidth() - 2, arrows.GetHeight() - 2)}) {
    EXPECT_GE(shown.Count(line, inner), 5) << inner.Top;
  }
}

// Menu buttons and speed buttons without a glyph write their captions in the skin's colour for
// their state, and in the shadow colour when disabled.
TEST_F(ControlSkinsTest, ButtonCaptionsTakeTheColourOfTheirState) {
  FSkinData->GetSkin3rd().Add(L"TButton=menubtn");
  auto& menu = Add<TButton>({10, 10, 110, 35});
  menu.SetCaption(L"Menu");
  auto& speed = Add<TSpeedButton>({10, 50, 110, 75});
  speed.SetCaption(L"Send");
  auto& off = Add<TSpeedButton>({10, 90, 110, 115});
  off.SetCaption(L"Off");
  auto& bare = Add<TSpeedButton>({10, 130, 110, 155});
  for (TSpeedButton* button : {&off, &bare}) button->SetEnabled(false);
  SkinTheForm();
  auto* menuSkin = SkinOfControl<TSkinMenuButton>(menu);
  auto* speedSkin = SkinOfControl<TSkinSpeedButton>(speed);
  ASSERT_TRUE(menuSkin && speedSkin);
  const TColor hot = FSkinData->GetSkin().Buttons.MouseOverColour2.value();

  test::MoveMouse(test::CenterOf(menu));
  ASSERT_TRUE(test::WaitUntil([&] { return menuSkin->MenuFrame() == TSkinButton::kHot; }));
  menu.Repaint();
  EXPECT_GT(test::Pixels::Of(menu).Count(hot), 0);
  test::MoveMouse(test::CenterOf(speed));
  ASSERT_TRUE(test::WaitUntil([&] { return speedSkin->SpeedFrame() == TSkinButton::kHot; }));
  speed.Repaint();
  EXPECT_GT(test::Pixels::Of(speed).Count(hot), 0);

  const TColor shadow = ResolveColor(clBtnShadow);
  EXPECT_GT(test::Pixels::Of(off).Count(shadow), test::Pixels::Of(bare).Count(shadow));
}

// A disabled bit button whose glyph has one frame shows the glyph embossed in the shadow and
// highlight colours on the skin's face.
TEST_F(ControlSkinsTest, ADisabledGlyphIsEmbossed) {
  auto& button = Add<TBitBtn>({10, 10, 130, 40});
  auto glyph = New<TBitmap>(16, 16, pf24bit);
  glyph->GetCanvas().GetBrush().SetColor(clFuchsia);
  glyph->GetCanvas().FillRect(glyph->GetBounds());
  glyph->GetCanvas().GetBrush().SetColor(clNavy);
  glyph->GetCanvas().FillRect({3, 3, 13, 13});
  button.SetGlyph(glyph.get());
  button.SetEnabled(false);
  SkinTheForm();
  button.Repaint();
  const test::Pixels pixels = test::Pixels::Of(button);
  // The shape in the shadow colour, its highlight one pixel down and right, and no box around it.
  EXPECT_EQ(pixels.Count(ResolveColor(clBtnShadow)), 10 * 10);
  EXPECT_EQ(pixels.Count(ResolveColor(clBtnHighlight)), 10 + 9);
  EXPECT_EQ(pixels.Count(ResolveColor(clBtnFace)), 0);
}

// A vertical track bar's channel is drawn from the skin's standing picture.
TEST_F(ControlSkinsTest, AVerticalTrackBarShowsItsChannel) {
  auto& track = Add<TTrackBar>({10, 10, 210, 50});
  track.SetOrientation(trVertical);
  track.SetBounds(10, 10, 40, 200);
  SkinTheForm();
  track.Repaint();
  const TDataSkinObject& channel = FSkinData->GetSkin().TrackVert;
  ASSERT_TRUE(channel.HasPicture());
  const TColor edge = channel.Bitmap->GetCanvas().GetPixel(1, channel.Bitmap->GetHeight() / 2);
  ASSERT_NE(edge, FSkinData->FaceColor());
  // The picture's middle rows are stretched along the channel.
  EXPECT_GT(test::Pixels::Of(track).Count(edge), track.GetHeight() / 2);
}

}  // namespace
}  // namespace trovana::winskin
