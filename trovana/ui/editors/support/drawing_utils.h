// Small pieces of drawing that all editors share.
#pragma once

#include <span>

#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/foundation/look/look_and_feel.h"
#include "trovana/ui/foundation/painters/painter_types.h"
#include "trovana/ui/foundation/text/text_rows.h"

namespace trovana {
class TCustomImageList;
}

namespace trovana::ui {

// The width and height of an arrow that suits the content.
TSize CalculateArrowSize(TSize contentSize, TcxArrowDirection direction);
// Centres an arrow of `arrowSize` rows; `offsetContent` moves it as on a pressed button.
void PaintArrowGlyph(TcxCanvas& canvas, int arrowSize, const TRect& content, TColor color,
                     bool offsetContent, bool doubleArrow, TcxArrowDirection direction);
// Draws one-pixel lines on those sides, and moves the sides in past them.
void DrawButtonEdges(TcxCanvas& canvas, TRect& rect, TcxBorders borders, TColor color);
// Draws the last point too. As rectangles, each segment must be horizontal or vertical.
void DrawPolyLineSegments(TcxCanvas& canvas, std::span<const TPoint> points, bool asRectangles,
                          TColor color);

// The glyph's transparent colour shows the background bitmap, which is drawn on, or else the
// background colour, or else (clNone) what is there.
void DrawBitmapGlyph(TCanvas& canvas, int x, int y, const TBitmap& glyph, TColor backgroundColor,
                     bool enabled, TBitmap* backgroundBitmap = nullptr);
void DrawCanvasGlyph(TcxCanvas& canvas, int x, int y, const TBitmap& glyph, TColor backgroundColor,
                     bool enabled, TBitmap* backgroundBitmap = nullptr);
// The same for an image, at the rectangle's top-left corner.
void DrawImageListImage(TcxCanvas& canvas, TCustomImageList& images, int imageIndex,
                        TBitmap* backgroundBitmap, bool enabled, TColor backgroundColor,
                        const TRect& rect);
bool IsGlyphAssigned(const TBitmap* glyph);
bool IsImageListAssigned(const TCustomImageList* images);

const TcxCustomLookAndFeelPainter& GetLookAndFeelPainterClass(bool nativeStyle,
                                                              TcxLookAndFeelKind kind);
TColor GetHotLightColor();
TColor GetEditHotBorderColor(bool office11Style);
TColor GetEditButtonHighlightColor(bool pressed, bool office11Style);

// Between the flags of the text layout and those of TcxCanvas::DrawText. Only the alignments that
// are not left and top, word breaking and the single line are carried over.
TcxDrawTextFlags ConvertTextOutToDrawTextFlags(TcxTextOutFlags flags);
TcxTextOutFlags ConvertDrawTextToTextOutFlags(TcxDrawTextFlags flags);

void SetCanvasFontFromLogFont(TcxCanvas& canvas, const LOGFONTW& logFont);
bool GetCanvasLogFont(TcxCanvas& canvas, LOGFONTW& logFont);

}  // namespace trovana::ui
