#pragma once

#include <span>
#include <string_view>

#include "trovana/platform/core/geometry.h"
#include "trovana/platform/graphics/brush.h"
#include "trovana/platform/graphics/font.h"
#include "trovana/platform/graphics/pen.h"

namespace trovana {

class TBitmap;
class TGraphic;

// Draws on a device context with a font, a pen and a brush, which it selects only when they have
// changed. Plain brushes and thin solid pens cost no handle. Whoever selects other objects or
// colours into the handle puts the old ones back, or calls Refresh.
class TCanvas : public TPersistent {
  TROVANA_CLASS(TCanvas, TPersistent)

 public:
  void Destroy() override;

  TFont& GetFont() const { return *FFont; }
  void SetFont(const TFont& value) { FFont->Assign(&value); }
  TPen& GetPen() const { return *FPen; }
  void SetPen(const TPen& value) { FPen->Assign(&value); }
  TBrush& GetBrush() const { return *FBrush; }
  void SetBrush(const TBrush& value) { FBrush->Assign(&value); }
  // The raster operation (SRCCOPY, ...) of CopyRect and of drawing an opaque bitmap.
  DWORD GetCopyMode() const { return FCopyMode; }
  void SetCopyMode(DWORD value) { FCopyMode = value; }

  // The device context, with font, pen and brush selected.
  HDC GetHandle();
  // The device context as it is, for work that uses no font, pen or brush: clipping, copying.
  HDC GetBareHandle();
  // Borrows a device context; the one before gets its own font, pen and brush back.
  void SetHandle(HDC value);
  bool HandleAllocated() const { return FHandle != nullptr; }
  // Forgets what is selected, after the device context was changed behind the canvas's back.
  void Refresh();

  // A locked canvas is not robbed of its device context by its bitmap or control.
  void Lock() { ++FLockCount; }
  void Unlock() { --FLockCount; }
  bool IsLocked() const { return FLockCount > 0; }

  TRect GetClipRect();
  // clNone outside the clip region.
  TColor GetPixel(int x, int y);
  void SetPixel(int x, int y, TColor color);

  // Lines, drawn with the pen. The last point is left out.
  TPoint GetPenPos();
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Polyline(std::span<const TPoint> points);

  // Shapes, outlined with the pen and filled with the brush.
  void Rectangle(const TRect& rect);
  void RoundRect(const TRect& rect, int cornerWidth, int cornerHeight);
  void Ellipse(const TRect& rect);
  void Polygon(std::span<const TPoint> points);

  // With the brush alone.
  void FillRect(const TRect& rect);
  void FrameRect(const TRect& rect);
  // Drawing it a second time removes it.
  void DrawFocusRect(const TRect& rect);

  // One line of text, on the brush's colour unless the brush is clear.
  void TextOut(int x, int y, std::wstring_view text);
  // As TextOut, clipped to the rectangle, all of which gets the brush's colour.
  void TextRect(const TRect& rect, int x, int y, std::wstring_view text);
  // Lays text out by the system's DT_ flags and returns its height; DT_CALCRECT changes `rect`.
  int DrawText(std::wstring_view text, TRect& rect, UINT flags);
  TSize TextExtent(std::wstring_view text);
  int TextWidth(std::wstring_view text) { return TextExtent(text).cx; }
  int TextHeight(std::wstring_view text) { return TextExtent(text).cy; }

  // Pictures. A null or empty graphic draws nothing.
  void Draw(int x, int y, const TGraphic* graphic);
  void StretchDraw(const TRect& rect, const TGraphic* graphic);
  void CopyRect(const TRect& target, TCanvas& source, const TRect& sourceRect);
  // Copies part of a bitmap, with the brush in place of one of its colours.
  void BrushCopy(const TRect& target, const TBitmap& bitmap, const TRect& sourceRect,
                 TColor replaced);

 protected:
  // Called when there is no device context; an override finds one and passes it to SetHandle.
  virtual void CreateHandle() {}
  // Called after each drawing operation.
  virtual void Changed() {}

 private:
  friend class ScopedCanvasHandle;
  friend class ScopedCanvasState;

  // What the canvas has selected for one of its tools, and what was there before.
  struct Selection {
    void Select(HDC dc, HGDIOBJ object, std::shared_ptr<void> keeper);
    void Release(HDC dc);

    unsigned Revision = 0;
    HGDIOBJ Current = nullptr;
    HGDIOBJ Original = nullptr;
    std::shared_ptr<void> Keeper;
  };

  struct Selections {
    Selection Font;
    Selection Pen;
    Selection Brush;
  };

  HDC WithFont();
  HDC WithPen();
  HDC WithBrush();
  HDC WithPenAndBrush();
  HDC WithFontAndBrush();
  HBRUSH FillingBrush();

  Owned<TFont> FFont = New<TFont>();
  Owned<TPen> FPen = New<TPen>();
  Owned<TBrush> FBrush = New<TBrush>();
  HDC FHandle = nullptr;
  DWORD FCopyMode = SRCCOPY;
  int FLockCount = 0;
  Selections FSelected;
};

// Locks a canvas for the length of a scope.
class CanvasLock {
 public:
  explicit CanvasLock(TCanvas& canvas) : FCanvas(canvas) { canvas.Lock(); }
  CanvasLock(const CanvasLock&) = delete;
  CanvasLock& operator=(const CanvasLock&) = delete;
  ~CanvasLock() { FCanvas.Unlock(); }

 private:
  TCanvas& FCanvas;
};

// Lends a device context to a canvas for the length of a scope.
class ScopedCanvasHandle {
 public:
  ScopedCanvasHandle(TCanvas& canvas, HDC dc);
  ScopedCanvasHandle(const ScopedCanvasHandle&) = delete;
  ScopedCanvasHandle& operator=(const ScopedCanvasHandle&) = delete;
  ~ScopedCanvasHandle();

 private:
  TCanvas& FCanvas;
  HDC FPrevious;
};

// Restores the state of a canvas's device context (clipping, origin, modes) at the end of a scope.
class ScopedCanvasState {
 public:
  explicit ScopedCanvasState(TCanvas& canvas);
  ScopedCanvasState(const ScopedCanvasState&) = delete;
  ScopedCanvasState& operator=(const ScopedCanvasState&) = delete;
  ~ScopedCanvasState();

 private:
  TCanvas& FCanvas;
  HDC FDC;
  int FLevel;
  TCanvas::Selections FSelected;
};

// Draws a bevel of `width` nested one-pixel frames, and shrinks `rect` to what is inside it.
void Frame3D(TCanvas& canvas, TRect& rect, TColor topLeft, TColor bottomRight, int width);

// Fills a rectangle with a colour, at no cost of a handle and with the device context unchanged.
void FillSolidRect(HDC dc, const TRect& rect, TColor color);

}  // namespace trovana
