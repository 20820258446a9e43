#include "trovana/skin/manager/adapters/container_adapters.h"

#include <gtest/gtest.h>

#include "tests/skin/manager/adapters/harbour_fixture.h"
#include "trovana/platform/controls/application.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/standard/containers/group_box.h"
#include "trovana/platform/standard/containers/panel.h"
#include "trovana/skin/manager/adapters/adapter_choice.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/painting/section_painting.h"
#include "trovana/skin/manager/state/common_data.h"

namespace trovana::skin {
namespace {

using namespace test;

TEST(PanelSections, FollowTheBevels) {
  const struct {
    TBevelCut Outer;
    TBevelCut Inner;
    bool Bordered;
    std::wstring_view Section;
  } cases[] = {
      {bvLowered, bvRaised, false, L"GROUPBOX"}, {bvLowered, bvNone, false, L"PANEL_LOW"},
      {bvRaised, bvLowered, false, L"GROUPBOX"}, {bvRaised, bvSpace, false, L"PANEL"},
      {bvNone, bvRaised, false, L"CHECKBOX"},    {bvSpace, bvNone, true, L"PANEL_LOW"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PanelSectionFor(c.Outer, c.Inner, c.Bordered), c.Section)
        << static_cast<int>(c.Outer) << " " << static_cast<int>(c.Inner) << " " << c.Bordered;
  }
}

using ContainerAdapterTest = HarbourTest;

TEST_F(ContainerAdapterTest, GroupBoxFrameStartsBelowTheCaptionStrip) {
  const HWND box = Window(L"BUTTON", L"Options", BS_GROUPBOX, {10, 10, 210, 110});
  Owned<TacGroupBoxWnd> adapter = New<TacGroupBoxWnd>(box, nullptr, &Manager(), L"GROUPBOX", true);
  const Pixels picture = Printed(box);
  const TRect caption = adapter->CaptionRect();
  ASSERT_GT(caption.Height(), 6);
  EXPECT_EQ(static_cast<int>(SendSkinCommand(box, SKC_GET_CONTAINER_INFO)), caption.Height());
  const int half = caption.Height() / 2;
  const TColor behind = SectionColor(L"CHECKBOX");
  // Above the frame, beside and inside the caption, the parent shows.
  EXPECT_EQ(picture.At({180, half - 1}), behind);
  EXPECT_EQ(picture.At({caption.Left + 1, 1}), behind);
  EXPECT_NE(picture.At({180, half}), behind);
  EXPECT_GT(picture.Count(SectionFontColor(L"GROUPBOX"), caption), 10);

  // A box narrower than its caption clips the caption rectangle.
  const HWND narrow = Window(L"BUTTON", L"A very long caption", BS_GROUPBOX, {10, 120, 50, 160});
  Owned<TacGroupBoxWnd> narrowAdapter =
      New<TacGroupBoxWnd>(narrow, nullptr, &Manager(), L"GROUPBOX", true);
  Printed(narrow);
  EXPECT_EQ(narrowAdapter->CaptionRect().Right, 39);
}

TEST_F(ContainerAdapterTest, DialogGroupBoxLeavesItsInsideToTheDialog) {
  const HWND box = Window(L"BUTTON", L"Options", BS_GROUPBOX, {10, 10, 210, 110});
  DialogAdapterMode = true;
  Owned<TacGroupBoxWnd> adapter = New<TacGroupBoxWnd>(box, nullptr, &Manager(), L"GROUPBOX", true);
  DialogAdapterMode = false;
  ASSERT_TRUE(adapter->GetDialogChild());
  trovana::test::Pump();
  const HDC dc = ::GetWindowDC(box);
  FillRectOnDC(dc, {0, 0, 200, 100}, clLime);
  ::SendMessageW(box, WM_NCPAINT, 1, 0);
  const TColor inside = ToColor(::GetPixel(dc, 100, 50));
  const TColor strip = ToColor(::GetPixel(dc, 180, 1));
  const TColor frame = ToColor(::GetPixel(dc, 0, 50));
  ::ReleaseDC(box, dc);
  // The frame and the caption strip come from the skin; the inside is the dialog's to paint.
  EXPECT_EQ(inside, clLime);
  EXPECT_EQ(strip, SectionColor(L"CHECKBOX"));
  EXPECT_NE(frame, clLime);
}

TEST_F(ContainerAdapterTest, DialogPanelsTakeTheGlobalColourAndTransparentOnesTheParents) {
  // Dialogs' panels belong to forms of the application, where the adapter looks for them.
  auto& panel = *NewIn<TPanel>(&Application());
  panel.SetBounds(10, 10, 120, 60);
  panel.SetParent(&Host());
  panel.HandleNeeded();
  Owned<TacDlgPanelWnd> adapter =
      New<TacDlgPanelWnd>(panel.GetHandle(), nullptr, &Manager(), L"PANEL", true);
  EXPECT_EQ(adapter->GetPanelControl(), &panel);
  EXPECT_EQ(adapter->GetCommonData()->GetSkinSection(), L"CHECKBOX");
  EXPECT_EQ(panel.GetColor(), Manager().GlobalColor());
  ::SendMessageW(panel.GetHandle(), WM_THEMECHANGED, 0, 0);
  EXPECT_EQ(panel.GetColor(), clBtnFace);
  adapter.reset();
  panel.Free();

  // A window of no control of the class library is painted as a group box.
  RecordedMessages();
  const HWND raw = Window(kRecordingWindowClass, L"", 0, {150, 10, 250, 70});
  ASSERT_NE(raw, nullptr);
  Owned<TacDlgPanelWnd> rawAdapter = New<TacDlgPanelWnd>(raw, nullptr, &Manager(), L"PANEL", true);
  EXPECT_EQ(rawAdapter->GetPanelControl(), nullptr);
  EXPECT_EQ(rawAdapter->GetCommonData()->GetSkinSection(), L"GROUPBOX");

  const HWND nested = Window(kRecordingWindowClass, L"", 0, {150, 100, 250, 160});
  Owned<TacTransPanelWnd> clear =
      New<TacTransPanelWnd>(nested, nullptr, &Manager(), L"CHECKBOX", true);
  const Pixels picture = Printed(nested);
  EXPECT_EQ(picture.Count(SectionColor(L"CHECKBOX")), 100 * 60);
}

TEST_F(ContainerAdapterTest, ListedPanelsAndGroupBoxesGetTheirAdapters) {
  auto& lowered = *NewIn<TPanel>(&Form());
  lowered.SetBounds(10, 10, 160, 60);
  lowered.SetBevelOuter(bvLowered);
  lowered.SetCaption(L"Lowered");
  lowered.SetParent(&Host());
  auto& plain = *NewIn<TPanel>(&Form());
  plain.SetBounds(10, 80, 160, 60);
  plain.SetBevelOuter(bvNone);
  plain.SetParent(&Host());
  auto& group = *NewIn<TGroupBox>(&Form());
  group.SetBounds(200, 10, 160, 100);
  group.SetCaption(L"Group");
  group.SetParent(&Host());
  Owned<TsCommonData> loweredData = New<TsCommonData>(&lowered, true);
  Owned<TsCommonData> plainData = New<TsCommonData>(&plain, true);
  Owned<TsCommonData> groupData = New<TsCommonData>(&group, true);

  Owned<TacMainWnd> loweredAdapter = AdaptListedControl(lowered, *loweredData, Manager());
  Owned<TacMainWnd> plainAdapter = AdaptListedControl(plain, *plainData, Manager());
  Owned<TacMainWnd> groupAdapter = AdaptListedControl(group, *groupData, Manager());
  ASSERT_NE(loweredAdapter, nullptr);
  ASSERT_NE(plainAdapter, nullptr);
  ASSERT_NE(groupAdapter, nullptr);
  EXPECT_EQ(loweredAdapter->ClassName(), L"TacPanelWnd");
  EXPECT_EQ(groupAdapter->ClassName(), L"TacGroupBoxWnd");
  EXPECT_EQ(loweredData->GetSkinSection(), L"PANEL_LOW");
  EXPECT_EQ(plainData->GetSkinSection(), L"CHECKBOX");
  EXPECT_EQ(groupData->GetSkinSection(), L"GROUPBOX");

  // The panel is painted from its section, with its caption in the section's text colour.
  const Pixels panel = Printed(lowered.GetHandle());
  EXPECT_EQ(panel.At({75, 5}), SectionColor(L"PANEL_LOW"));
  EXPECT_GT(panel.Count(SectionFontColor(L"PANEL_LOW")), 20);
  EXPECT_TRUE(lowered.GetControlStyle().Contains(csOpaque));

  // Removing the skin leaves the panel to paint itself.
  TMessage remove{SkinCommandMessage, MakeSkinCommand(SKC_REMOVE_SKIN), ToLParam(&Manager()), 0};
  lowered.WindowProc(remove);
  EXPECT_FALSE(lowered.GetControlStyle().Contains(csOpaque));
  EXPECT_EQ(loweredData->SkinIndex, -1);
}

TEST_F(ContainerAdapterTest, BorderedPanelPrintsItsClientInsideItsBorder) {
  auto& panel = *NewIn<TPanel>(&Form());
  panel.SetBounds(10, 10, 160, 60);
  panel.SetBevelOuter(bvNone);
  panel.SetBorderStyle(bsSingle);
  panel.SetCaption(L"Bordered");
  panel.SetParent(&Host());
  Owned<TsCommonData> data = New<TsCommonData>(&panel, true);
  Owned<TacMainWnd> adapter = AdaptListedControl(panel, *data, Manager());
  ASSERT_NE(adapter, nullptr);
  ASSERT_GT(panel.GetWidth(), panel.GetClientWidth());
  // Border ring and client area stand where the cache has them, the caption in the middle.
  const Pixels printed = Printed(panel.GetHandle());
  EXPECT_TRUE(printed == Pixels::Of(*data->GetCacheBmp()));
}

}  // namespace
}  // namespace trovana::skin
