#include "trovana/skin/manager/provider/frame_adapter.h"

#include <gtest/gtest.h>

#include "tests/skin/manager/managed_form_test.h"
#include "tests/skin/manager/skins/library_skins.h"
#include "tests/support/captions_heard.h"
#include "tests/support/object_pages.h"
#include "tests/support/window_test.h"
#include "trovana/platform/controls/menus/popup_menu.h"
#include "trovana/platform/standard/containers/frame.h"
#include "trovana/skin/manager/adapters/window_adapter.h"
#include "trovana/skin/manager/controls/control_utilities.h"
#include "trovana/skin/manager/library.h"
#include "trovana/skin/manager/pixels/bitmaps.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin {
namespace {

using namespace trovana::test;
using test::ManagedFormTest;
using test::ManagerWithLibrarySkins;

// A frame on a form, with a frame adapter placed on it, and the library's light skin.
class FrameAdapterTest : public ManagedFormTest {
 protected:
  Owned<TsSkinManager> MakeManager() override { return ManagerWithLibrarySkins(); }
  void SetUp() override {
    ManagedFormTest::SetUp();
    if (HasFatalFailure()) return;
    // The form gets no provider of the manager's own, so the frame has this adapter alone.
    FManager->SetSkinningRules({srThirdParty});
    FFrame = &Add<TFrame>({10, 10, 210, 160});
    FFrame->SetColor(clAqua);
    FFrameProc = FFrame->WindowProc;
    FAdapter = NewIn<TsFrameAdapter>(FFrame);
    FAdapter->GetSkinData().SetSkinManager(FManager.get());
  }

  LRESULT Ask(TSkinCommand code, LPARAM lParam = 0) {
    return SendSkinCommand(FFrame->GetHandle(), code, lParam);
  }
  Owned<TBitmap> Printed() {
    Owned<TBitmap> picture = CreateBitmap24(FFrame->GetWidth(), FFrame->GetHeight());
    ::SendMessageW(FFrame->GetHandle(), WM_PRINT,
                   reinterpret_cast<WPARAM>(picture->GetCanvas().GetBareHandle()),
                   PRF_CLIENT | PRF_ERASEBKGND);
    return picture;
  }

  TFrame* FFrame = nullptr;
  TWndMethod FFrameProc;
  TsFrameAdapter* FAdapter = nullptr;
};

TEST_F(FrameAdapterTest, AFrameIsPaintedFromItsSection) {
  EXPECT_EQ(FAdapter->GetFrame(), FFrame);
  EXPECT_EQ(FAdapter->GetSkinData().GetSkinSection(), L"GROUPBOX");
  EXPECT_EQ(FAdapter->GetSkinData().ControlKind, 226);
  EXPECT_EQ(Ask(SKC_IS_SKINNED), 1);
  const TsGeneralData* section = FAdapter->GetSkinData().GetSection();
  ASSERT_TRUE(section);
  Owned<TBitmap> picture = Printed();
  EXPECT_EQ(Pixels::Of(*picture).At({100, 75}), ResolveColor(section->Color));
  EXPECT_EQ(Pixels::Of(*picture).Count(clAqua), 0);
  // Its children hear the section's colour as what lies behind them.
  EXPECT_EQ(ToColor(static_cast<uint32_t>(Ask(SKC_GET_BG_COLOR))),
            ResolveColor(FAdapter->GetSkinData().GetBGColor(0)));
}

TEST_F(FrameAdapterTest, TheFrameTellsItsChildrenWhatColourLiesBehindThem) {
  const auto answer = [&] { return ToColor(static_cast<uint32_t>(Ask(SKC_GET_BG_COLOR))); };
  // While the form's look changes, the frame's look depends on what lies behind it.
  FormAnimating = true;
  EXPECT_EQ(answer(), KeyColor);
  FormAnimating = false;

  // A skin without the frame's section leaves it in its own colour, and says so.
  FAdapter->GetSkinData().SetSkinSection(L"NO SUCH SECTION");
  ASSERT_FALSE(FAdapter->GetSkinData().Skinned());
  EXPECT_EQ(answer(), clAqua);
  FManager->SetActive(false);
  EXPECT_EQ(answer(), clAqua);
}

TEST_F(FrameAdapterTest, TheFramesPopupMenusAreSkinned) {
  auto* popup = NewIn<TPopupMenu>(FFrame);
  popup->GetItems().AddItem(L"Open");
  Ask(SKC_APPLY_SKIN, ToLParam(FManager.get()));
  EXPECT_TRUE(popup->GetOwnerDraw());
}

TEST_F(FrameAdapterTest, WithoutTheSkinTheFramePaintsItself) {
  FManager->SetActive(false);
  EXPECT_EQ(Ask(SKC_IS_SKINNED), 1);
  Owned<TBitmap> picture = Printed();
  EXPECT_EQ(Pixels::Of(*picture).At({100, 75}), clAqua);

  // Freed, the adapter gives the frame its own handling back.
  FAdapter->Free();
  EXPECT_EQ(FFrame->WindowProc, FFrameProc);
  EXPECT_FALSE(GetAdapterOf(FFrame->GetHandle()));
  EXPECT_EQ(Ask(SKC_IS_SKINNED), 0);
}

// The program puts a procedure of its own over the adapter's, and the adapter goes first: the
// program's procedure still hears the frame, and putting back what it replaced reaches the frame's
// own handling, not the freed adapter.
TEST_F(FrameAdapterTest, AProcedurePutOverTheAdaptersOutlivesIt) {
  const ObjectPages pages;
  FAdapter->Free();
  FAdapter = NewIn<TsFrameAdapter>(FFrame);
  FAdapter->GetSkinData().SetSkinManager(FManager.get());
  ASSERT_EQ(Ask(SKC_IS_SKINNED), 1);
  int captionsHeard = 0;
  const TWndMethod under = CountCaptionsHeard(*FFrame, captionsHeard);
  FAdapter->Free();
  EXPECT_EQ(Ask(SKC_IS_SKINNED), 0);
  FFrame->SetCaption(L"Heard");
  EXPECT_EQ(captionsHeard, 1);
  FFrame->WindowProc = under;
  EXPECT_EQ(Ask(SKC_IS_SKINNED), 0);
  FFrame->SetCaption(L"Given back");
  EXPECT_EQ(captionsHeard, 1);
  EXPECT_EQ(FFrame->GetCaption(), L"Given back");
}

TEST_F(FrameAdapterTest, AnAdapterOffAFrameSaysSoAndStaysIdle) {
  MessageBoxAnswer answer;
  const TWndMethod formProc = Form().WindowProc;
  auto* misplaced = NewIn<TsFrameAdapter>(&Form());
  EXPECT_EQ(answer.GetText(), L"TsFrameAdapter adapter must be placed on the handled frame");
  EXPECT_EQ(misplaced->GetFrame(), nullptr);
  EXPECT_EQ(Form().WindowProc, formProc);
}

}  // namespace
}  // namespace trovana::skin
