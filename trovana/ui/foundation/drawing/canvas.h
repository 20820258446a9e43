#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "trovana/platform/graphics/canvas.h"
#include "trovana/ui/foundation/drawing/paint_types.h"
#include "trovana/ui/foundation/drawing/region.h"

namespace trovana::ui {

// A flag of TcxCanvas::DrawText; its ordinal is its bit. These are neither the system's DT_ flags
// nor those of the text layout.
enum class TcxDrawTextFlag {
  cxAlignLeft,        // 0x1
  cxAlignRight,       // 0x2
  cxAlignHCenter,     // 0x4
  cxAlignTop,         // 0x8
  cxAlignBottom,      // 0x10
  cxAlignVCenter,     // 0x20
  cxSingleLine,       // 0x40
  cxDontClip,         // 0x80
  cxExpandTabs,       // 0x100
  cxShowPrefix,       // 0x200
  cxWordBreak,        // 0x400
  cxShowEndEllipsis,  // 0x800
};
using enum TcxDrawTextFlag;
using TcxDrawTextFlags = Set<TcxDrawTextFlag>;

TcxDrawTextFlags cxAlignmentFlags(TAlignment horz, TcxAlignmentVert vert);

// Adds frames, clip regions, saved states and aligned text to a canvas, which it borrows.
//
// As on that canvas, text is drawn on the brush's colour unless the brush is clear. The operations
// that take one colour to fill or frame with leave the brush solid and of that colour.
class TcxCanvas {
 public:
  explicit TcxCanvas(TCanvas* canvas = nullptr);
  explicit TcxCanvas(TCanvas& canvas) : TcxCanvas(&canvas) {}
  // Draws on a borrowed device context, through a canvas of its own.
  explicit TcxCanvas(HDC dc);
  TcxCanvas(const TcxCanvas&) = delete;
  TcxCanvas& operator=(const TcxCanvas&) = delete;
  ~TcxCanvas();

  TCanvas& GetCanvas() const { return *FCanvas; }
  void SetCanvas(TCanvas* canvas) { FCanvas = canvas; }
  // The device context, with font, pen and brush selected.
  HDC GetHandle() const { return FCanvas->GetHandle(); }
  HDC GetBareHandle() const { return FCanvas->GetBareHandle(); }

  TBrush& GetBrush() const { return FCanvas->GetBrush(); }
  TFont& GetFont() const { return FCanvas->GetFont(); }
  TPen& GetPen() const { return FCanvas->GetPen(); }
  void SetBrushColor(TColor color) { GetBrush().SetColor(color); }
  void SetFont(const TFont& font) { FCanvas->SetFont(font); }
  // Counter-clockwise; 0 is upright.
  void SetFontAngle(int degrees);
  void SetCopyMode(DWORD mode) { FCanvas->SetCopyMode(mode); }
  // The brush colour, the font and the font's colour. SetParams skips what is unset.
  TcxPaintParams GetParams() const;
  void SetParams(const TcxPaintParams& params);
  TPoint GetWindowOrg() const;
  void SetWindowOrg(const TPoint& origin);

  // Saved states, each kind a stack. SaveDC keeps clipping, origin and modes; SaveState also keeps
  // the font, pen and brush. See also ScopedClipRegion and ScopedState below.
  void SaveDC();
  void RestoreDC();
  void SaveState();
  void RestoreState();
  void SaveClipRegion();
  void RestoreClipRegion();

  // Clipping. A region "relative to the origin" is in drawing coordinates, any other in the
  // device's. An unclipped canvas has the region (0, 0, 30000, 30000).
  TcxRegion GetClipRegion(bool relativeToOrigin = true) const;
  void SetClipRegion(const TcxRegion& region, TcxRegionOperation operation,
                     bool relativeToOrigin = true);
  void ExcludeClipRect(const TRect& rect);
  void IntersectClipRect(const TRect& rect);
  bool RectVisible(const TRect& rect) const;

  // Fills with the brush, or with tiles of the bitmap from the rectangle's corner on. `exclude`
  // takes what was drawn out of the clip region.
  void FillRect(const TRect& rect, const TBitmap* bitmap = nullptr, bool exclude = false);
  // In these clNone draws nothing and clDefault keeps the brush.
  void FillRectByColor(const TRect& rect, TColor color);
  void FrameRect(const TRect& rect, TColor color = clDefault, int lineWidth = 1,
                 TcxBorders sides = cxBordersAll, bool exclude = false);
  void FrameRegion(const TcxRegion& region, TColor fillColor, int frameWidth, int frameHeight,
                   TColor frameColor);
  // The top-right and bottom-left corners take the second colour. The brush is left alone.
  void DrawComplexFrame(const TRect& rect, TColor leftTop, TColor rightBottom,
                        TcxBorders sides = cxBordersAll, int width = 1);
  // One pixel of a 3D edge, in the colours of the system's edge of that kind.
  void DrawEdge(const TRect& rect, bool sunken, bool outer, TcxBorders sides = cxBordersAll);
  // Drawing any of these a second time removes it.
  void DrawFocusRect(const TRect& rect);
  void DrawThickFocusRect(const TRect& rect, int width);
  void InvertRect(const TRect& rect);

  void SetPixel(int x, int y, TColor color) { FCanvas->SetPixel(x, y, color); }
  void MoveTo(int x, int y) { FCanvas->MoveTo(x, y); }
  void LineTo(int x, int y) { FCanvas->LineTo(x, y); }
  void Polyline(std::span<const TPoint> points) { FCanvas->Polyline(points); }
  void Polygon(std::span<const TPoint> points) { FCanvas->Polygon(points); }
  void BeginPath() { ::BeginPath(GetBareHandle()); }
  void EndPath() { ::EndPath(GetBareHandle()); }

  // Pictures.
  void Draw(int x, int y, const TGraphic* graphic) { FCanvas->Draw(x, y, graphic); }
  void CopyRect(const TRect& target, TCanvas& source, const TRect& sourceRect) {
    FCanvas->CopyRect(target, source, sourceRect);
  }
  // Leaves the glyph's transparent colour out, or shows `background` in its place.
  void DrawGlyph(int x, int y, const TBitmap& glyph, bool enabled = true,
                 TColor background = clNone);

  // Text. Disabled text is engraved.
  void DrawText(std::wstring_view text, const TRect& rect, TcxDrawTextFlags flags,
                bool enabled = true);
  // The rectangle that DrawText would cover.
  TRect TextExtent(std::wstring_view text, const TRect& rect, TcxDrawTextFlags flags) const;
  TSize TextSize(std::wstring_view text) const { return FCanvas->TextExtent(text); }
  int TextWidth(std::wstring_view text) const { return TextSize(text).cx; }
  int TextHeight(std::wstring_view text) const { return TextSize(text).cy; }
  // Selects the font and gives the height of its lines.
  int FontHeight(const TFont& font);

 private:
  struct SavedTools;

  bool UseColor(TColor color);

  Owned<TCanvas> FOwnCanvas;
  TCanvas* FCanvas;
  std::vector<UniqueRegion> FSavedClips;  // Null where nothing was clipped.
  std::vector<std::unique_ptr<ScopedCanvasState>> FSavedDCs;
  std::vector<std::unique_ptr<SavedTools>> FSavedTools;
};

// Restores a canvas's clip region at the end of a scope, after narrowing it if asked to.
class ScopedClipRegion {
 public:
  explicit ScopedClipRegion(TcxCanvas& canvas) : FCanvas(canvas) { canvas.SaveClipRegion(); }
  ScopedClipRegion(TcxCanvas& canvas, const TRect& limit) : ScopedClipRegion(canvas) {
    canvas.IntersectClipRect(limit);
  }
  ScopedClipRegion(const ScopedClipRegion&) = delete;
  ScopedClipRegion& operator=(const ScopedClipRegion&) = delete;
  ~ScopedClipRegion() { FCanvas.RestoreClipRegion(); }

 private:
  TcxCanvas& FCanvas;
};

// Restores a canvas's clipping, origin, font, pen and brush at the end of a scope.
class ScopedState {
 public:
  explicit ScopedState(TcxCanvas& canvas) : FCanvas(canvas) { canvas.SaveState(); }
  ScopedState(const ScopedState&) = delete;
  ScopedState& operator=(const ScopedState&) = delete;
  ~ScopedState() { FCanvas.RestoreState(); }

 private:
  TcxCanvas& FCanvas;
};

// A canvas that measures as the screen does, for those who have no window yet.
class TcxScreenCanvas : private MemoryDC, public TcxCanvas {
 public:
  TcxScreenCanvas() : TcxCanvas(static_cast<HDC>(*this)) {}
};

// The shared one. Select a font before each use.
TcxScreenCanvas& cxScreenCanvas();

}  // namespace trovana::ui
