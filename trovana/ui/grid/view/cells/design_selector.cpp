#include "trovana/ui/grid/view/cells/design_selector.h"

#include <array>

#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/foundation/drawing/colors.h"
#include "trovana/ui/grid/view/controller.h"
#include "trovana/ui/grid/view/design_support.h"
#include "trovana/ui/grid/view/hit_tests/hit_test.h"
#include "trovana/ui/grid/view/view.h"
#include "trovana/ui/grid/view/view_info.h"

namespace trovana::ui {

namespace {

constexpr int kSelectorSize = 20;

// By selection in the designer, then hot state.
constexpr std::array<TColor, 4> kFaceColors = {RGBColor(255, 213, 141), RGBColor(249, 183, 104),
                                               RGBColor(157, 193, 228), RGBColor(103, 158, 214)};
constexpr std::array<TColor, 4> kHatchColors = {RGBColor(242, 149, 54), RGBColor(242, 149, 54),
                                                RGBColor(104, 140, 175), RGBColor(128, 128, 128)};

}  // namespace

TROVANA_DEFINE_CLASS(TcxGridDesignSelectorViewInfo)
TROVANA_DEFINE_CLASS(TcxGridDesignSelectorPainter)

int TcxGridDesignSelectorViewInfo::CalculateHeight() { return kSelectorSize; }

int TcxGridDesignSelectorViewInfo::CalculateWidth() { return kSelectorSize; }

void TcxGridDesignSelectorViewInfo::Calculate(int left, int top, int width, int height) {
  Inherited::Calculate(left, top, width, height);
  const std::array<TPoint, 3> corners = {Bounds.TopLeft(), TPoint(Bounds.Right, Bounds.Top),
                                         TPoint(Bounds.Left, Bounds.Bottom)};
  FRegion = TcxRegion::CreatePolygon(corners);
}

TcxPaintParams TcxGridDesignSelectorViewInfo::GetViewParams() {
  TcxGridViewDesignController* designController = GetController()->GetDesignController();
  const bool selected = designController && designController->IsObjectSelected(GetGridView());
  const int index = (selected ? 2 : 0) + (GetState() == cdsHot ? 1 : 0);
  return {.Color = cxGetNearestScreenColor(kFaceColors[index]),
          .TextColor = cxGetNearestScreenColor(kHatchColors[index])};
}

ClassRef<TcxCustomGridCellPainter> TcxGridDesignSelectorViewInfo::GetPainterClass() const {
  return ClassOf<TcxGridDesignSelectorPainter>();
}

ClassRef<TcxCustomGridHitTest> TcxGridDesignSelectorViewInfo::GetHitTestClass() {
  return ClassOf<TcxGridDesignSelectorHitTest>();
}

bool TcxGridDesignSelectorViewInfo::MouseDown(TcxCustomGridHitTest* hitTest, TMouseButton button,
                                              TShiftState shift) {
  if (button != mbLeft) return Inherited::MouseDown(hitTest, button, shift);
  if (TcxGridViewDesignController* designController = GetController()->GetDesignController()) {
    designController->SelectObject(GetGridView(), !shift.Contains(ssShift));
  }
  return true;
}

const TcxRegion& TcxGridDesignSelectorPainter::GetRegion() const {
  return static_cast<TcxGridDesignSelectorViewInfo*>(GetViewInfo())->GetRegion();
}

void TcxGridDesignSelectorPainter::ExcludeFromClipRect() {
  GetCanvas().SetClipRegion(GetRegion(), roSubtract);
}

void TcxGridDesignSelectorPainter::Draw() {
  const TcxPaintParams& params = GetViewInfo()->Params;
  GetCanvas().FrameRegion(GetRegion(), params.Color, 1, 1, params.TextColor);
  DrawHatch(params.TextColor);
}

void TcxGridDesignSelectorPainter::DrawHatch(TColor color) {
  const TRect& bounds = GetViewInfo()->Bounds;
  const TRect r(bounds.Left + 3, bounds.Top + 3, bounds.Right - 8, bounds.Bottom - 8);
  TcxCanvas& canvas = GetCanvas();
  canvas.SetBrushColor(color);
  canvas.FillRect({r.Left, r.Top, r.Left + 1, r.Bottom});
  // A stepped triangle: every second row, each one two pixels shorter.
  for (int row = 0; row < r.Height() / 2; ++row) {
    const int y = r.Top + 2 * row;
    canvas.FillRect({r.Left + 1, y, r.Right - 2 * row, y + 1});
  }
}

}  // namespace trovana::ui
