// An editor's value painted as a grid cell paints it: through the view data of the editor's
// properties, on a bitmap, with no editor and no window.
#pragma once

#include <gtest/gtest.h>

#include "tests/support/pixels.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/editors/edit/edit_style.h"
#include "trovana/ui/editors/edit/view/view_data.h"
#include "trovana/ui/foundation/drawing/canvas.h"

namespace trovana::ui {

template <class Properties, class ViewInfo>
class EditCellTest : public testing::Test {
 protected:
  explicit EditCellTest(TSize bitmapSize)
      : FBitmap(New<TBitmap>(bitmapSize.cx, bitmapSize.cy, pf24bit)) {}

  // Makes the view data anew, as the properties now stand.
  void MakeViewData() { FData = FProperties->CreateViewData(FStyle.get(), true); }

  // Lays the value out in the bounds, as a cell at rest.
  ViewInfo& LayOut(const Variant& value, const TRect& bounds) {
    FData->EditValueToDrawValue(FCanvas, value, *FInfo);
    FData->CalculateAtRest(FCanvas, bounds, *FInfo);
    return *FInfo;
  }

  test::Pixels Paint(const Variant& value, const TRect& bounds) {
    LayOut(value, bounds);
    return Repaint();
  }

  // Paints the cell as last laid out, on the window's colour.
  test::Pixels Repaint() {
    FCanvas.FillRectByColor({0, 0, FBitmap->GetWidth(), FBitmap->GetHeight()}, clWindow);
    FInfo->Paint(FCanvas);
    return test::Pixels::Of(*FBitmap);
  }

  Owned<TBitmap> FBitmap;
  TcxCanvas FCanvas{FBitmap->GetCanvas()};
  Owned<TcxEditStyle> FStyle = New<TcxEditStyle>(nullptr, false, nullptr, cstNormal);
  Owned<Properties> FProperties = New<Properties>(nullptr);
  Owned<ViewInfo> FInfo = New<ViewInfo>();
  Owned<TcxCustomEditViewData> FData;
};

}  // namespace trovana::ui
