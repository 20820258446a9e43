#pragma once

#include "tests/support/window_test.h"
#include "trovana/platform/core/io/stream.h"
#include "trovana/skin/window/data/skin_data.h"
#include "trovana/skin/window/form/form_skin.h"
#include "trovana/skin/window/manager/skin_manager.h"

namespace trovana::test {

using winskin::TSkinData;
using winskin::TWinSkinForm;
using winskin::WM_SKINQUERY;

// Slate's frame: five pixels at the sides and the bottom, and a caption of 28.
constexpr TRect kFrame(5, 28, 5, 5);

// A form that the Slate skin skins when it is first activated.
class SkinnedFormTest : public WindowTest {
 protected:
  // Skinning is switched on before the form first shows, and so the form is skinned when it is
  // activated.
  void SetUp() override {
    FSkinData = New<TSkinData>(nullptr);
    FSkinData->LoadSkinStream(TResourceStream(L"winskin_slate").GetBytes());
    FSkinData->Loaded();
    FSkinData->SetActive(true);
  }

  void TearDown() override {
    FreeForm();
    FSkinData.reset();
    winskin::FreeSkinManager();
  }

  TWinSkinForm* SkinOf(HWND window) const { return winskin::SkinManager()->FindFormSkin(window); }

  TWinSkinForm& SkinnedForm() {
    const HWND window = Form().GetHandle();
    EXPECT_TRUE(WaitUntil([&] {
      return SkinOf(window) && SkinOf(window)->GetLife() == TWinSkinForm::TLife::Running &&
             ::SendMessageW(window, WM_SKINQUERY, 0, 0) == 1;
    }));
    Pump();
    return *SkinOf(window);
  }

  // Switches skinning on and waits for the form's skin.
  TWinSkinForm& SkinTheForm() {
    Switch(true);
    return SkinnedForm();
  }

  // Waits for the manager to carry the switch out.
  void Switch(bool active) {
    bool changed = false;
    FSkinData->OnSkinChanged = [&](TObject*) { changed = true; };
    FSkinData->SetActive(active);
    EXPECT_TRUE(WaitUntil([&] { return changed; }));
    FSkinData->OnSkinChanged = nullptr;
  }

  TRect WindowRect() {
    TRect rect;
    ::GetWindowRect(Form().GetHandle(), rect.Native());
    return rect;
  }

  // A point of the window's frame on the screen.
  TPoint OnFrame(TPoint point) { return WindowRect().TopLeft() + point; }

  Owned<TSkinData> FSkinData;
};

}  // namespace trovana::test
