#include "trovana/platform/graphics/canvas.h"

#include <utility>

#include "trovana/platform/graphics/bitmap.h"

namespace trovana {
namespace {

constexpr int kSystemPenModes[] = {R2_BLACK,      R2_WHITE,    R2_NOP,     R2_NOT,    R2_COPYPEN,
                                   R2_NOTCOPYPEN, R2_MERGEPEN, R2_MASKPEN, R2_XORPEN, R2_NOTXORPEN};

constexpr COLORREF kAllChannels = 0xFFFFFF;

const POINT* SystemPoints(std::span<const TPoint> points) {
  return reinterpret_cast<const POINT*>(points.data());
}

HBRUSH DCBrush() { return static_cast<HBRUSH>(::GetStockObject(DC_BRUSH)); }

}  // namespace

TROVANA_DEFINE_CLASS(TCanvas)

void TCanvas::Selection::Select(HDC dc, HGDIOBJ object, std::shared_ptr<void> keeper) {
  if (object != Current) {
    HGDIOBJ previous = ::SelectObject(dc, object);
    if (!Original) Original = previous;
    Current = object;
  }
  Keeper = std::move(keeper);
}

void TCanvas::Selection::Release(HDC dc) {
  if (Original) ::SelectObject(dc, Original);
  *this = {};
}

void TCanvas::Destroy() {
  SetHandle(nullptr);
  Inherited::Destroy();
}

HDC TCanvas::GetHandle() {
  WithFont();
  return WithPenAndBrush();
}

HDC TCanvas::GetBareHandle() {
  if (!FHandle) CreateHandle();
  if (!FHandle) throw EInvalidOperation(L"Canvas does not allow drawing");
  return FHandle;
}

void TCanvas::SetHandle(HDC value) {
  if (value == FHandle) return;
  Refresh();
  FHandle = value;
}

void TCanvas::Refresh() {
  FSelected.Font.Release(FHandle);
  FSelected.Pen.Release(FHandle);
  FSelected.Brush.Release(FHandle);
}

HDC TCanvas::WithFont() {
  HDC dc = GetBareHandle();
  if (FSelected.Font.Revision == FFont->GetRevision()) return dc;
  FSelected.Font.Select(dc, FFont->GetHandle(), FFont->ShareHandle());
  ::SetTextColor(dc, ColorToRGB(FFont->GetColor()));
  FSelected.Font.Revision = FFont->GetRevision();
  return dc;
}

HDC TCanvas::WithPen() {
  HDC dc = GetBareHandle();
  if (FSelected.Pen.Revision == FPen->GetRevision()) return dc;
  if (FPen->GetStyle() == psSolid && FPen->GetWidth() <= 1) {
    FSelected.Pen.Select(dc, ::GetStockObject(DC_PEN), nullptr);
    ::SetDCPenColor(dc, ColorToRGB(FPen->GetColor()));
  } else {
    FSelected.Pen.Select(dc, FPen->GetHandle(), FPen->ShareHandle());
  }
  ::SetROP2(dc, kSystemPenModes[Ord(FPen->GetMode())]);
  FSelected.Pen.Revision = FPen->GetRevision();
  return dc;
}

HDC TCanvas::WithBrush() {
  HDC dc = GetBareHandle();
  if (FSelected.Brush.Revision == FBrush->GetRevision()) return dc;
  const COLORREF color = ColorToRGB(FBrush->GetColor());
  if (FBrush->IsPlain()) {
    FSelected.Brush.Select(dc, DCBrush(), nullptr);
    ::SetDCBrushColor(dc, color);
  } else {
    FSelected.Brush.Select(dc, FBrush->GetHandle(), FBrush->ShareHandle());
  }
  const bool opaque = FBrush->GetStyle() == bsSolid;
  ::SetBkColor(dc, opaque ? color : color ^ kAllChannels);
  ::SetBkMode(dc, opaque ? OPAQUE : TRANSPARENT);
  FSelected.Brush.Revision = FBrush->GetRevision();
  return dc;
}

HDC TCanvas::WithPenAndBrush() {
  WithPen();
  return WithBrush();
}

HDC TCanvas::WithFontAndBrush() {
  WithFont();
  return WithBrush();
}

HBRUSH TCanvas::FillingBrush() {
  if (FBrush->IsPlain()) {
    ::SetDCBrushColor(GetBareHandle(), ColorToRGB(FBrush->GetColor()));
    return DCBrush();
  }
  WithFontAndBrush();  // A monochrome pattern takes the text and background colours.
  return FBrush->GetHandle();
}

TRect TCanvas::GetClipRect() {
  RECT box{};
  ::GetClipBox(GetBareHandle(), &box);
  return box;
}

TColor TCanvas::GetPixel(int x, int y) {
  const COLORREF color = ::GetPixel(GetBareHandle(), x, y);
  return color == CLR_INVALID ? clNone : ToColor(color);
}

void TCanvas::SetPixel(int x, int y, TColor color) {
  ::SetPixelV(GetBareHandle(), x, y, ColorToRGB(color));
  Changed();
}

TPoint TCanvas::GetPenPos() {
  POINT position{};
  ::GetCurrentPositionEx(GetBareHandle(), &position);
  return {position.x, position.y};
}

void TCanvas::MoveTo(int x, int y) { ::MoveToEx(GetBareHandle(), x, y, nullptr); }

void TCanvas::LineTo(int x, int y) {
  ::LineTo(WithPenAndBrush(), x, y);
  Changed();
}

void TCanvas::Polyline(std::span<const TPoint> points) {
  ::Polyline(WithPenAndBrush(), SystemPoints(points), static_cast<int>(points.size()));
  Changed();
}

void TCanvas::Rectangle(const TRect& rect) {
  ::Rectangle(WithPenAndBrush(), rect.Left, rect.Top, rect.Right, rect.Bottom);
  Changed();
}

void TCanvas::RoundRect(const TRect& rect, int cornerWidth, int cornerHeight) {
  ::RoundRect(WithPenAndBrush(), rect.Left, rect.Top, rect.Right, rect.Bottom, cornerWidth,
              cornerHeight);
  Changed();
}

void TCanvas::Ellipse(const TRect& rect) {
  ::Ellipse(WithPenAndBrush(), rect.Left, rect.Top, rect.Right, rect.Bottom);
  Changed();
}

void TCanvas::Polygon(std::span<const TPoint> points) {
  ::Polygon(WithPenAndBrush(), SystemPoints(points), static_cast<int>(points.size()));
  Changed();
}

void TCanvas::FillRect(const TRect& rect) {
  ::FillRect(GetBareHandle(), rect.Native(), FillingBrush());
  Changed();
}

void TCanvas::FrameRect(const TRect& rect) {
  ::FrameRect(GetBareHandle(), rect.Native(), FillingBrush());
  Changed();
}

void TCanvas::DrawFocusRect(const TRect& rect) {
  ::DrawFocusRect(WithFontAndBrush(), rect.Native());
  Changed();
}

void TCanvas::TextOut(int x, int y, std::wstring_view text) {
  ::ExtTextOutW(WithFontAndBrush(), x, y, 0, nullptr, text.data(), static_cast<UINT>(text.size()),
                nullptr);
  Changed();
}

void TCanvas::TextRect(const TRect& rect, int x, int y, std::wstring_view text) {
  const UINT options = ETO_CLIPPED | (FBrush->GetStyle() == bsClear ? 0 : ETO_OPAQUE);
  ::ExtTextOutW(WithFontAndBrush(), x, y, options, rect.Native(), text.data(),
                static_cast<UINT>(text.size()), nullptr);
  Changed();
}

int TCanvas::DrawText(std::wstring_view text, TRect& rect, UINT flags) {
  RECT area = rect;
  const int height = ::DrawTextW(WithFontAndBrush(), text.empty() ? L"" : text.data(),
                                 static_cast<int>(text.size()), &area, flags & ~DT_MODIFYSTRING);
  if (flags & DT_CALCRECT) {
    rect = area;
  } else {
    Changed();
  }
  return height;
}

TSize TCanvas::TextExtent(std::wstring_view text) {
  SIZE size{};
  ::GetTextExtentPoint32W(WithFont(), text.data(), static_cast<int>(text.size()), &size);
  return {size.cx, size.cy};
}

void TCanvas::Draw(int x, int y, const TGraphic* graphic) {
  if (graphic) StretchDraw({x, y, x + graphic->GetWidth(), y + graphic->GetHeight()}, graphic);
}

void TCanvas::StretchDraw(const TRect& rect, const TGraphic* graphic) {
  if (!graphic || graphic->IsEmpty()) return;
  graphic->Draw(*this, rect);
  Changed();
}

void TCanvas::CopyRect(const TRect& target, TCanvas& source, const TRect& sourceRect) {
  // Monochrome pixels and raster operations use the colours and the brush of both sides.
  HDC dc = WithFontAndBrush();
  const ScopedStretchMode mode(dc, COLORONCOLOR);
  ::StretchBlt(dc, target.Left, target.Top, target.Width(), target.Height(), source.WithBrush(),
               sourceRect.Left, sourceRect.Top, sourceRect.Width(), sourceRect.Height(), FCopyMode);
  Changed();
}

void TCanvas::BrushCopy(const TRect& target, const TBitmap& bitmap, const TRect& sourceRect,
                        TColor replaced) {
  if (bitmap.IsEmpty()) return;
  FillRect(target);
  ::GdiTransparentBlt(GetBareHandle(), target.Left, target.Top, target.Width(), target.Height(),
                      bitmap.GetCanvas().GetBareHandle(), sourceRect.Left, sourceRect.Top,
                      sourceRect.Width(), sourceRect.Height(), ColorToRGB(replaced));
}

ScopedCanvasHandle::ScopedCanvasHandle(TCanvas& canvas, HDC dc)
    : FCanvas(canvas), FPrevious(canvas.FHandle) {
  canvas.SetHandle(dc);
}

ScopedCanvasHandle::~ScopedCanvasHandle() { FCanvas.SetHandle(FPrevious); }

ScopedCanvasState::ScopedCanvasState(TCanvas& canvas)
    : FCanvas(canvas),
      FDC(canvas.GetBareHandle()),
      FLevel(::SaveDC(FDC)),
      FSelected(canvas.FSelected) {}

ScopedCanvasState::~ScopedCanvasState() {
  ::RestoreDC(FDC, FLevel);
  if (FCanvas.FHandle == FDC) FCanvas.FSelected = std::move(FSelected);
}

void Frame3D(TCanvas& canvas, TRect& rect, TColor topLeft, TColor bottomRight, int width) {
  HDC dc = canvas.GetBareHandle();
  for (; width > 0; --width) {
    const auto [left, top, right, bottom] = rect;
    FillSolidRect(dc, {left, top, right - 1, top + 1}, topLeft);
    FillSolidRect(dc, {left, top, left + 1, bottom - 1}, topLeft);
    FillSolidRect(dc, {right - 1, top, right, bottom}, bottomRight);
    FillSolidRect(dc, {left, bottom - 1, right, bottom}, bottomRight);
    rect = {left + 1, top + 1, right - 1, bottom - 1};
  }
}

void FillSolidRect(HDC dc, const TRect& rect, TColor color) {
  if (rect.IsEmpty()) return;
  const COLORREF previous = ::SetBkColor(dc, ColorToRGB(color));
  ::ExtTextOutW(dc, 0, 0, ETO_OPAQUE, rect.Native(), nullptr, 0, nullptr);
  ::SetBkColor(dc, previous);
}

}  // namespace trovana
