#include "gallery/catalog.h"
#include "tests/support/window_test.h"

namespace trovana::gallery {
namespace {

using GalleryTest = test::WindowTest;

TEST_F(GalleryTest, EveryPagePaintsAndIsFreedWithoutALeak) {
  ASSERT_FALSE(GetCatalog().Pages.empty());
  for (const Page& page : GetCatalog().Pages) {
    Form().SetClientSize(kPageSize);
    TWinControl* control = page.Create(&Form());
    control->SetAlign(alClient);
    control->SetParent(&Form());
    const auto pixels = test::Pixels::Of(*control);
    EXPECT_LT(pixels.Count(pixels.At({0, 0})), kPageSize.cx * kPageSize.cy)
        << testing::PrintToString(page.Title);
    FreeForm();
  }
}

}  // namespace
}  // namespace trovana::gallery
