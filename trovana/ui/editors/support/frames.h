// The geometry of a container's frame: border widths, the shadow and window regions.
#pragma once

#include <optional>

#include "trovana/ui/editors/container/container_types.h"
#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/foundation/look/look_and_feel.h"

namespace trovana {
class TControl;
}

namespace trovana::ui {

int GetContainerBorderWidth(TcxContainerBorderStyle style);
int GetLookAndFeelKindBorderWidth(TcxLookAndFeelKind kind);
bool CanUseNativeTheme(bool nativeStyle, TdxThemedObjectType type);

// (0, 0, Width, Height).
TRect GetControlRect(const TControl* control);
void GrowRectByBorderEdges(TRect& rect, int width, TcxBorders edges);
void ShrinkRectByMissingEdges(TRect& rect, int width, TcxBorders edges);

// Paints to the right of and below the rectangle, and takes that out of the clip region.
void PaintContainerShadow(TcxCanvas& canvas, const TRect& rect);

// These work on the part of the rectangle that lies outside the inner one.
void FillRectOutside(TcxCanvas& canvas, const TRect& rect, const TRect& inner, TColor color);
void FillRectOutsideWithBrush(TcxCanvas& canvas, const TRect& rect, const TRect& inner,
                              HBRUSH brush);
void InvalidateRectOutside(HWND window, const TRect& rect, const TRect& inner, bool erase);

// Does nothing without a window.
void InvalidateControlRect(const TWinControl* control, const TRect& rect, bool erase);

// The bounds with their shadow, which `correction` insets, and less the hole. Nothing with a native
// border, as the theme draws that.
std::optional<TcxRegion> CreateContainerRegion(const TRect& bounds, const TRect& correction,
                                               bool nativeBorder, bool shadow,
                                               const TRect& hole = {});
void UpdateWindowRegionIfChanged(HWND window, const TRect& bounds, const TRect& correction,
                                 bool nativeBorder, bool shadow, const TRect& hole = {});
// No bounds remove the region.
void ApplyInnerControlRegion(const TWinControl* control, const std::optional<TRect>& bounds);

}  // namespace trovana::ui
