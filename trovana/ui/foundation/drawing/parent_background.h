#pragma once

#include "trovana/platform/core/geometry.h"

// For transparent controls: these paint what lies behind `rect`, which is in the control's client
// coordinates.

namespace trovana {
class TCanvas;
class TControl;
}  // namespace trovana

namespace trovana::ui {

class TcxCanvas;

// Has the parent erase its background into the canvas and, with `paintParent`, paint itself too.
// For a windowless control it only erases: its painting would come back to that control.
void cxDrawTransparentControlBackground(TControl& control, TcxCanvas& canvas, const TRect& rect,
                                        bool paintParent = true);
void cxDrawTransparentControlBackgroundOnCanvas(TControl& control, TCanvas& canvas,
                                                const TRect& rect, bool paintParent = true);

// The parent's themed background; as above when themes are off or the parent is double-buffered.
void cxDrawThemeParentBackground(TControl& control, TcxCanvas& canvas, const TRect& rect);
void cxDrawThemeParentBackgroundOnCanvas(TControl& control, TCanvas& canvas, const TRect& rect);

}  // namespace trovana::ui
