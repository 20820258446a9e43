// A form skinned through a provider with the library's light skin, for the provider's tests.
#pragma once

#include <gtest/gtest.h>

#include "tests/skin/manager/managed_form_test.h"
#include "tests/skin/manager/skins/library_skins.h"
#include "tests/skin/manager/skins/skin_files.h"
#include "trovana/skin/manager/library.h"
#include "trovana/skin/manager/pixels/bitmaps.h"
#include "trovana/skin/manager/provider/skin_provider.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin {

// Clicks a button of the form's title bar, or of an MDI form's menu line, with the real mouse.
inline void ClickTitleButton(const TsSkinProvider& provider, int code) {
  const TRect rect = provider.GetButton(code).Rect;
  ASSERT_FALSE(rect.IsEmpty()) << code;
  trovana::test::Click(provider.WindowOrigin() + rect.Center());
}

class SkinProviderTest : public test::ManagedFormTest {
 protected:
  // The test forms get their providers from the tests, not from the dialog hook.
  Owned<TsSkinManager> MakeManager() override { return test::ManagerWithHarbourSkin(); }
  void SetUp() override {
    ManagedFormTest::SetUp();
    if (HasFatalFailure()) return;
    Form().SetCaption(L"Skinned");
    FProvider = NewIn<TsSkinProvider>(&Form());
    FManager->RepaintForms();
    ::UpdateWindow(Form().GetHandle());
  }

  void AddStoredSkin(const wchar_t* name, const TBytes& data) {
    TsStoredSkin* stored = FManager->GetInternalSkins().Add();
    stored->Name = name;
    stored->GetPackedData().WriteBytes(data);
  }
  LRESULT Ask(TSkinCommand code) { return SendSkinCommand(Form().GetHandle(), code); }
  // The whole window as its provider prints it.
  static Owned<TBitmap> PrintedOf(TCustomForm& form) {
    Owned<TBitmap> picture = CreateBitmap24(form.GetWidth(), form.GetHeight());
    ::SendMessageW(form.GetHandle(), WM_PRINT,
                   reinterpret_cast<WPARAM>(picture->GetCanvas().GetBareHandle()),
                   PRF_NONCLIENT | PRF_CLIENT);
    return picture;
  }
  Owned<TBitmap> Printed() { return PrintedOf(Form()); }
  // A point of the window on the screen, as the mouse messages of the frame carry it.
  static LPARAM ScreenPoint(TCustomForm& form, TPoint windowPoint) {
    RECT frame{};
    ::GetWindowRect(form.GetHandle(), &frame);
    return PointToLParam({frame.left + windowPoint.X, frame.top + windowPoint.Y});
  }
  static LRESULT HitTestOf(TCustomForm& form, TPoint windowPoint) {
    return ::SendMessageW(form.GetHandle(), WM_NCHITTEST, 0, ScreenPoint(form, windowPoint));
  }
  LRESULT HitTestAt(TPoint windowPoint) { return HitTestOf(Form(), windowPoint); }
  // Presses and releases the mouse on a title button, as the system reports it.
  static void ClickButton(TCustomForm& form, int code, TPoint windowPoint) {
    const LPARAM at = ScreenPoint(form, windowPoint);
    ::SendMessageW(form.GetHandle(), WM_NCLBUTTONDOWN, code, at);
    ::SendMessageW(form.GetHandle(), WM_NCLBUTTONUP, code, at);
  }

  TsSkinProvider* FProvider = nullptr;
};

}  // namespace trovana::skin
