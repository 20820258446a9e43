#include "trovana/skin/manager/adapters/mdi_client_adapter.h"

#include <gtest/gtest.h>

#include "tests/skin/manager/managed_form_test.h"
#include "tests/skin/manager/skins/library_skins.h"
#include "tests/support/window_test.h"
#include "trovana/skin/manager/library.h"
#include "trovana/skin/manager/pixels/bitmaps.h"
#include "trovana/skin/manager/provider/mdi_form.h"
#include "trovana/skin/manager/provider/skin_provider.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin {
namespace {

using namespace trovana::test;
using test::ManagedFormTest;
using test::ManagerWithLibrarySkins;

// An MDI form skinned by its provider, whose client window has the adapter.
class MDIClientAdapterTest : public ManagedFormTest {
 protected:
  Owned<TsSkinManager> MakeManager() override { return ManagerWithLibrarySkins(); }
  void SetUp() override {
    ManagedFormTest::SetUp();
    if (HasFatalFailure()) return;
    // The form and its children get no providers of the manager's own.
    FManager->SetSkinningRules({srThirdParty});
    Form().SetFormStyle(fsMDIForm);
    FProvider = NewIn<TsSkinProvider>(&Form());
    FProvider->GetSkinData().SetSkinManager(FManager.get());
    FClient = Form().GetClientHandle();
    ASSERT_TRUE(FClient);
    // The provider's MDI support made an adapter of its own; the tests make theirs.
    if (TsMDIForm* support = FProvider->GetMDIForm()) support->FreeClientAdapter();
    FOwnProcedure = ::GetWindowLongPtrW(FClient, GWLP_WNDPROC);
    FAdapter = New<TacMDIWnd>(FClient, nullptr, FManager.get(), L"CHECKBOX", true);
    FAdapter->SetForm(&Form());
    FAdapter->SetProviderData(&FProvider->GetSkinData());
    FAdapter->SetProvider(FProvider);
  }
  void TearDown() override {
    FAdapter.reset();
    ManagedFormTest::TearDown();
  }

  TForm& OpenChild(std::wstring_view caption) {
    auto* child = NewIn<TForm>(&Form());
    child->SetFormStyle(fsMDIChild);
    child->SetCaption(caption);
    child->Show();
    return *child;
  }
  TSize ClientSize() const {
    RECT rect{};
    ::GetClientRect(FClient, &rect);
    return {rect.right, rect.bottom};
  }
  // The client window's background as it erases it, over a marker colour.
  Owned<TBitmap> Erased(LRESULT& result) {
    const TSize size = ClientSize();
    Owned<TBitmap> picture = CreateBitmap24(size.cx, size.cy);
    FillSolidRect(picture->GetCanvas().GetBareHandle(), {0, 0, size.cx, size.cy}, clFuchsia);
    result = ::SendMessageW(FClient, WM_ERASEBKGND,
                            reinterpret_cast<WPARAM>(picture->GetCanvas().GetBareHandle()), 0);
    return picture;
  }

  TsSkinProvider* FProvider = nullptr;
  HWND FClient = nullptr;
  LONG_PTR FOwnProcedure = 0;
  Owned<TacMDIWnd> FAdapter;
};

TEST_F(MDIClientAdapterTest, ThePlainClientAreaTakesTheProvidersColour) {
  ASSERT_FALSE(FProvider->GetSkinData().DependsOnParent());
  LRESULT result = 0;
  Owned<TBitmap> picture = Erased(result);
  EXPECT_EQ(result, 1);
  const TSize size = ClientSize();
  EXPECT_EQ(Pixels::Of(*picture).At({size.cx / 2, size.cy / 2}), FProvider->ClientColor());
  EXPECT_EQ(Pixels::Of(*picture).Count(FProvider->ClientColor()), size.cx * size.cy);
  // Its frame is the system's no more.
  EXPECT_EQ(::SendMessageW(FClient, WM_NCPAINT, 1, 0), 1);
  EXPECT_EQ(SendSkinCommand(FClient, SKC_IS_SKINNED), 1);
}

TEST_F(MDIClientAdapterTest, AMaximizedChildLeavesTheClientAreaAlone) {
  TForm& child = OpenChild(L"Document");
  child.SetWindowState(wsMaximized);
  ASSERT_EQ(Form().GetActiveMDIChild(), &child);
  LRESULT result = 0;
  Owned<TBitmap> picture = Erased(result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Pixels::Of(*picture).Count(FProvider->ClientColor()), 0);
  const TSize size = ClientSize();
  Owned<TBitmap> printed = CreateBitmap24(size.cx, size.cy);
  FillSolidRect(printed->GetCanvas().GetBareHandle(), {0, 0, size.cx, size.cy}, clFuchsia);
  EXPECT_EQ(::SendMessageW(FClient, WM_PRINT,
                           reinterpret_cast<WPARAM>(printed->GetCanvas().GetBareHandle()),
                           PRF_CLIENT | PRF_NONCLIENT),
            0);
  EXPECT_EQ(Pixels::Of(*printed).Count(clFuchsia), size.cx * size.cy);
}

TEST_F(MDIClientAdapterTest, TilingTakesTheSystemButtonsOffTheActiveChild) {
  OpenChild(L"First");
  TForm& second = OpenChild(L"Second");
  ASSERT_EQ(Form().GetActiveMDIChild(), &second);
  ASSERT_TRUE(::GetWindowLongW(second.GetHandle(), GWL_STYLE) & WS_SYSMENU);
  ::SendMessageW(FClient, WM_MDITILE, MDITILE_VERTICAL, 0);
  EXPECT_FALSE(::GetWindowLongW(second.GetHandle(), GWL_STYLE) & WS_SYSMENU);
  // The children were tiled.
  RECT first{};
  RECT last{};
  ::GetWindowRect(Form().GetMDIChildren().back()->GetHandle(), &first);
  ::GetWindowRect(second.GetHandle(), &last);
  EXPECT_EQ(first.top, last.top);
  EXPECT_NE(first.left, last.left);
}

TEST_F(MDIClientAdapterTest, ReleasingGivesTheClientItsProcedureBack) {
  EXPECT_NE(::GetWindowLongPtrW(FClient, GWLP_WNDPROC), FOwnProcedure);
  FAdapter.reset();
  EXPECT_EQ(::GetWindowLongPtrW(FClient, GWLP_WNDPROC), FOwnProcedure);
  EXPECT_FALSE(::GetPropW(FClient, kAdapterProperty));
}

}  // namespace
}  // namespace trovana::skin
