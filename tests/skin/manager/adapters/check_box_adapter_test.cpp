#include "trovana/skin/manager/adapters/check_box_adapter.h"

#include <gtest/gtest.h>

#include "tests/skin/manager/managed_form_test.h"
#include "tests/skin/manager/state/skinned_control.h"
#include "tests/support/window_test.h"
#include "trovana/platform/core/startup.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/skin/manager/library.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin {
namespace {

using namespace test;

TEST(CheckBoxImages, RadioStylesTakeTheRadioImages) {
  struct TCase {
    LONG Style;
    bool Radio;
  };
  for (const TCase& c :
       {TCase{BS_RADIOBUTTON, true}, TCase{BS_AUTORADIOBUTTON, true}, TCase{BS_CHECKBOX, false},
        TCase{BS_AUTOCHECKBOX, false}, TCase{BS_3STATE, false}, TCase{BS_AUTO3STATE, false}}) {
    EXPECT_EQ(UsesRadioImages(c.Style), c.Radio) << c.Style;
  }
}

// A skin whose checked box is a 12 x 12 green glyph of the master bitmap, its image count left
// at 0.
Owned<TsSkinManager> ManagerWithUncountedBox() {
  const Owned<TBitmap> master = CreateBitmap24(12, 12);
  FillSolidRect(master->GetCanvas().GetBareHandle(), master->GetBounds(), kGreen);
  TMemoryStream masterFile;
  master->SaveToStream(masterFile);
  constexpr std::string_view kOptions =
      "[GLOBALINFO]\r\nMASTERBITMAP=MASTER.BMP\r\nBOXCHECKED=@0000 0000 0012 0012 0 0\r\n"
      "[EDIT]\r\nCOLOR=16777215\r\nFONTCOLOR=255\r\n";
  Owned<TsSkinManager> manager = New<TsSkinManager>(nullptr);
  manager->SetSkinningRules({srStdDialogs, srThirdParty});
  TsStoredSkin* stored = manager->GetInternalSkins().Add();
  stored->GetPackedData().WriteBytes(PackedSkin(
      {{"Options.dat", std::string(kOptions)}, {"MASTER.BMP", AsText(masterFile.GetBytes())}}));
  manager->SetSkinName(L"");
  return manager;
}

class CheckBoxAdapterTest : public ManagedFormTest {
 protected:
  HWND Box(DWORD style) {
    return ::CreateWindowExW(0, L"BUTTON", L"WWW", WS_CHILD | WS_VISIBLE | style, 5, 5, 80, 20,
                             Form().GetHandle(), nullptr, ::GetModuleHandleW(nullptr), nullptr);
  }
  // The leftmost column with a pixel of the test section's red text, or -1.
  static int FirstTextColumn(TBitmap& cache) {
    for (int x = 0; x < cache.GetWidth(); ++x) {
      for (int y = 0; y < cache.GetHeight(); ++y) {
        if (ColorToRGB(cache.GetCanvas().GetPixel(x, y)) == 0x0000FF) return x;
      }
    }
    return -1;
  }
};

TEST_F(CheckBoxAdapterTest, CaptionSitsBesideTheGlyph) {
  const HWND right = Box(BS_AUTOCHECKBOX);
  const HWND left = Box(BS_AUTOCHECKBOX | BS_LEFTTEXT);
  Owned<TacCheckBoxWnd> rightAdapter =
      New<TacCheckBoxWnd>(right, nullptr, FManager.get(), L"EDIT", true);
  Owned<TacCheckBoxWnd> leftAdapter =
      New<TacCheckBoxWnd>(left, nullptr, FManager.get(), L"EDIT", true);
  ::SendMessageW(right, WM_PAINT, 0, 0);
  ::SendMessageW(left, WM_PAINT, 0, 0);
  // Without the skin's box image a 16-pixel glyph is assumed, and the text follows 4 pixels on.
  EXPECT_GE(FirstTextColumn(*rightAdapter->GetCommonData()->GetCacheBmp()), 20);
  const int leftText = FirstTextColumn(*leftAdapter->GetCommonData()->GetCacheBmp());
  EXPECT_GE(leftText, 2);
  EXPECT_LT(leftText, 8);

  const HWND three = Box(BS_AUTO3STATE);
  Owned<TacCheckBoxWnd> threeAdapter =
      New<TacCheckBoxWnd>(three, nullptr, FManager.get(), L"EDIT", true);
  ::SendMessageW(three, BM_SETCHECK, BST_INDETERMINATE, 0);
  EXPECT_EQ(threeAdapter->CheckState(), 2);
  ::SendMessageW(three, BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_EQ(threeAdapter->CheckState(), 1);
}

TEST_F(CheckBoxAdapterTest, AGlyphWithoutACountIsOneStateImage) {
  const Owned<TsSkinManager> manager = ManagerWithUncountedBox();
  const int image = manager->GetStdIndexes().CheckBoxChecked;
  ASSERT_GE(image, 0);
  const HWND box = Box(BS_AUTOCHECKBOX);
  ::SendMessageW(box, BM_SETCHECK, BST_CHECKED, 0);
  Owned<TacCheckBoxWnd> adapter = New<TacCheckBoxWnd>(box, nullptr, manager.get(), L"EDIT", true);
  ::SendMessageW(box, WM_PAINT, 0, 0);
  TBitmap& cache = *adapter->GetCommonData()->GetCacheBmp();
  // The glyph fills the left 12 pixels, the caption follows 4 pixels on, and the skin keeps the 1.
  EXPECT_EQ(ColorToRGB(cache.GetCanvas().GetPixel(6, 10)), ColorToRGB(kGreen));
  const int text = FirstTextColumn(cache);
  EXPECT_GE(text, 16);
  EXPECT_LT(text, 20);
  EXPECT_EQ(manager->GetImages().at(image).ImageCount, 1);
}

}  // namespace
}  // namespace trovana::skin
