#include <gmock/gmock.h>

#include <limits>

#include "tests/skin/window/skinned_form_test.h"
#include "trovana/platform/controls/menus/main_menu.h"

namespace trovana::winskin {
namespace {

// An MDI frame with a File menu, whose documents bring an Edit menu.
class MDIWindowsTest : public test::SkinnedFormTest {
 protected:
  TForm& Frame() {
    if (!FFrame) {
      FFrame = New<TForm>(nullptr);
      FFrame->SetFormStyle(fsMDIForm);
      FFrame->SetBounds(40, 40, 700, 500);
      auto* bar = NewIn<TMainMenu>(FFrame.get());
      if (FRightToLeft) bar->SetBiDiMode(bdRightToLeft);
      auto* file = NewIn<TMenuItem>(bar);
      file->SetCaption(L"&File");
      file->Add(NewIn<TMenuItem>(bar));
      bar->GetItems().Add(file);
      FFrame->SetMenu(bar);
      test::ShowAndActivate(*FFrame);
    }
    return *FFrame;
  }

  TForm& AddDocument(std::wstring_view menu = L"&Edit") {
    auto* document = NewIn<TForm>(&Frame());
    document->SetBounds(10, 10, 300, 200);
    auto* bar = NewIn<TMainMenu>(document);
    auto* edit = NewIn<TMenuItem>(bar);
    edit->SetCaption(menu);
    edit->SetGroupIndex(1);
    edit->Add(NewIn<TMenuItem>(bar));
    bar->GetItems().Add(edit);
    document->SetMenu(bar);
    document->SetFormStyle(fsMDIChild);
    document->Show();
    return *document;
  }

  // A skinned document, maximized, with the frame painted again.
  TForm& AddMaximizedDocument(TWinSkinForm& frame) {
    TForm& document = AddDocument();
    SkinnedWindow(document.GetHandle());
    document.SetWindowState(wsMaximized);
    EXPECT_TRUE(test::WaitUntil([&] { return frame.ActiveMDIChildMaximized(); }));
    ::RedrawWindow(Frame().GetHandle(), nullptr, nullptr,
                   RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    test::Pump();
    return document;
  }

  TWinSkinForm& SkinnedWindow(HWND window) {
    EXPECT_TRUE(test::WaitUntil([&] {
      return SkinOf(window) && SkinOf(window)->GetLife() == TWinSkinForm::TLife::Running;
    }));
    test::Pump();
    return *SkinOf(window);
  }

  void TearDown() override {
    FFrame.reset();
    SkinnedFormTest::TearDown();
  }

  Owned<TForm> FFrame;
  bool FRightToLeft = false;
};

TEST_F(MDIWindowsTest, ChildrenGetSkinnedFramesAndMergeTheirMenus) {
  TWinSkinForm& frame = SkinnedWindow(Frame().GetHandle());
  EXPECT_EQ(frame.GetKind(), TWinSkinForm::TKind::MDIMain);
  TForm& document = AddDocument();
  TWinSkinForm& child = SkinnedWindow(document.GetHandle());
  EXPECT_EQ(child.GetKind(), TWinSkinForm::TKind::MDIChild);
  EXPECT_EQ(child.GetFrameWidths(), test::kFrame);
  EXPECT_EQ(child.GetForm(), &document);
  ASSERT_NE(frame.GetMenuBar(), nullptr);
  EXPECT_TRUE(test::WaitUntil([&] { return frame.GetMenuBar()->GetButtons().size() == 2u; }));
  EXPECT_EQ(frame.GetMenuBar()->GetButtons()[1]->Caption, L"&Edit");
  EXPECT_EQ(::GetMenu(Frame().GetHandle()), nullptr);
}

// The merged bar takes the texts of the system's menu, of at most 80 characters.
TEST_F(MDIWindowsTest, AMergedMenuKeepsEightyCharactersOfItsText) {
  TWinSkinForm& frame = SkinnedWindow(Frame().GetHandle());
  const std::wstring longText(90, L'M');
  SkinnedWindow(AddDocument(longText).GetHandle());
  ASSERT_TRUE(test::WaitUntil([&] { return frame.GetMenuBar()->GetButtons().size() == 2u; }));
  EXPECT_EQ(frame.GetMenuBar()->GetButtons()[1]->Caption, longText.substr(0, 80));
}

TEST_F(MDIWindowsTest, AMaximizedChildShowsItsButtonsInTheMenuBar) {
  TWinSkinForm& frame = SkinnedWindow(Frame().GetHandle());
  TForm& first = AddDocument();
  TForm& second = AddDocument();
  SkinnedWindow(first.GetHandle());
  SkinnedWindow(second.GetHandle());
  second.SetWindowState(wsMaximized);
  ASSERT_TRUE(test::WaitUntil([&] { return frame.ActiveMDIChildMaximized(); }));
  ::RedrawWindow(Frame().GetHandle(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
  test::Pump();
  EXPECT_TRUE(SkinManager()->GetMDIChildMaximized());
  // The other child has given up its shape.
  UniqueRegion region(::CreateRectRgn(0, 0, 0, 0));
  EXPECT_EQ(::GetWindowRgn(first.GetHandle(), region.get()), ERROR);
  const auto& buttons = frame.GetSysButtons();
  ASSERT_EQ(buttons.size(), 9u);
  EXPECT_TRUE(buttons[8]->Visible);  // Close, in the menu bar.
  EXPECT_EQ(buttons[8]->Rect.Top, test::kFrame.Top + (frame.GetMenuBarHeight() - 14) / 2);

  second.SetWindowState(wsNormal);
  ::SendMessageW(Frame().GetClientHandle(), WM_MDICASCADE, 0, 0);
  EXPECT_TRUE(test::WaitUntil([&] { return !SkinManager()->GetMDIChildMaximized(); }));
  EXPECT_NE(::GetWindowRgn(first.GetHandle(), region.get()), ERROR);
}

// A right-to-left bar starts at the right end, where a maximized document's buttons are: its
// buttons end 5 pixels left of them.
TEST_F(MDIWindowsTest, ARightToLeftBarEndsLeftOfTheDocumentsButtons) {
  FRightToLeft = true;
  TWinSkinForm& frame = SkinnedWindow(Frame().GetHandle());
  AddMaximizedDocument(frame);
  constexpr int kInMenuBar = 100;  // The visibility code of the document's buttons.
  int leftmost = std::numeric_limits<int>::max();
  for (const auto& button : frame.GetSysButtons()) {
    if (button->Visible && button->GetSkin().Visibility == kInMenuBar)
      leftmost = std::min(leftmost, button->Rect.Left);
  }
  ASSERT_LT(leftmost, std::numeric_limits<int>::max());
  const auto& buttons = frame.GetMenuBar()->GetButtons();
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_LE(buttons[0]->Rect.Right, leftmost - 5);
  EXPECT_LT(buttons[1]->Rect.Right, buttons[0]->Rect.Left + 1);  // Placed leftward.
  EXPECT_GT(buttons[1]->Rect.Left, 0);
}

// When the last document goes while maximized, the frame's bar is its own menu again, without
// the document's buttons, and its client shows no scroll bars.
TEST_F(MDIWindowsTest, ClosingTheLastMaximizedChildGivesTheFrameItsOwnBar) {
  TWinSkinForm& frame = SkinnedWindow(Frame().GetHandle());
  TForm& document = AddMaximizedDocument(frame);
  ASSERT_TRUE(SkinManager()->GetMDIChildMaximized());

  document.Free();
  test::Pump();
  EXPECT_FALSE(SkinManager()->GetMDIChildMaximized());
  ASSERT_TRUE(test::WaitUntil([&] { return frame.GetMenuBar()->GetButtons().size() == 1u; }));
  EXPECT_EQ(frame.GetMenuBar()->GetButtons()[0]->Caption, L"&File");
  EXPECT_EQ(::GetMenu(Frame().GetHandle()), nullptr);
  const auto style = ::GetWindowLongPtrW(Frame().GetClientHandle(), GWL_STYLE);
  EXPECT_FALSE(style & (WS_HSCROLL | WS_VSCROLL));
}

// The frame passes its activation on, so that its active document looks as active as it is.
TEST_F(MDIWindowsTest, TheActiveChildLooksInactiveWhileTheFrameIs) {
  TWinSkinForm& frame = SkinnedWindow(Frame().GetHandle());
  TForm& document = AddDocument();
  TWinSkinForm& child = SkinnedWindow(document.GetHandle());
  EXPECT_TRUE(child.IsActive());
  test::ShowAndActivate(Form());
  ASSERT_TRUE(test::WaitUntil([&] { return !frame.IsActive(); }));
  EXPECT_FALSE(child.IsActive());
  test::ShowAndActivate(Frame());
  ASSERT_TRUE(test::WaitUntil([&] { return frame.IsActive(); }));
  EXPECT_TRUE(child.IsActive());
}

}  // namespace
}  // namespace trovana::winskin
