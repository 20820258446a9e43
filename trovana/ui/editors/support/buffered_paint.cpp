#include "trovana/ui/editors/support/buffered_paint.h"

#include "trovana/platform/controls/messages.h"
#include "trovana/platform/graphics/gdi.h"
#include "trovana/platform/graphics/paint_scope.h"
#include "trovana/ui/foundation/themes/composition.h"

namespace trovana::ui {
namespace {

constexpr BYTE kOpaque = 255;

void PrintClient(HWND window, HDC dc) {
  ::SendMessageW(window, WM_ERASEBKGND, ToWParam(dc), 0);
  ::SendMessageW(window, WM_PRINTCLIENT, ToWParam(dc), PRF_CLIENT);
}

}  // namespace

void BufferedPaintWindow(HDC dc, const TRect& rect, HWND window) {
  HDC bufferDC = nullptr;
  const HPAINTBUFFER buffer = dxBeginBufferedPaint(dc, rect, bufferDC);
  if (!buffer) return PrintClient(window, dc);
  PrintClient(window, bufferDC);
  dxBufferedPaintSetAlpha(buffer, &rect, kOpaque);
  ::HideCaret(window);
  dxEndBufferedPaint(buffer);
  ::ShowCaret(window);
}

void RepaintWindowBuffered(HWND window) {
  TRect client;
  ::GetClientRect(window, client.Native());
  BufferedPaintWindow(ClientDC(window), client, window);
}

void PaintWindowBuffered(HWND window) {
  const PaintScope paint(window);
  BufferedPaintWindow(paint.DC(), paint.Area(), window);
}

}  // namespace trovana::ui
