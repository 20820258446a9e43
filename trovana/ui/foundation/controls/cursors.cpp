#include "trovana/ui/foundation/controls/cursors.h"

#include <algorithm>
#include <vector>

#include "trovana/platform/controls/screen.h"
#include "trovana/platform/core/startup.h"
#include "trovana/platform/graphics/gdi.h"

namespace trovana::ui {
namespace {

int waitCount = 0;
TCursor cursorBeforeWait = crDefault;

// The mask of a cursor without colours has two halves, and only the upper one gives the outline.
int CountUsedRows(HBITMAP mask, bool hasColors) {
  constexpr BYTE kTransparent = 0xFF;
  BITMAP info{};
  if (!::GetObjectW(mask, sizeof info, &info) || info.bmWidthBytes == 0) return 0;
  std::vector<BYTE> bits(static_cast<size_t>(info.bmWidthBytes) * info.bmHeight);
  ::GetBitmapBits(mask, static_cast<LONG>(bits.size()), bits.data());
  if (!hasColors) bits.resize(bits.size() / 2);
  const auto last =
      std::find_if(bits.rbegin(), bits.rend(), [](BYTE each) { return each != kTransparent; });
  return static_cast<int>((bits.rend() - last + info.bmWidthBytes - 1) / info.bmWidthBytes);
}

}  // namespace

void cxRegisterCursor(Startup& startup, TCursor cursor, const wchar_t* resourceName) {
  const HANDLE handle =
      ::LoadImageW(::GetModuleHandleW(nullptr), resourceName, IMAGE_CURSOR, 0, 0, LR_DEFAULTCOLOR);
  Screen().SetCursorHandle(cursor, static_cast<HCURSOR>(handle));
  startup.OnShutdown([cursor] { Screen().SetCursorHandle(cursor, nullptr); });
}

void cxRegisterCursors(Startup& startup) {
  cxRegisterCursor(startup, crcxRemove, L"CX_REMOVECURSOR");
  cxRegisterCursor(startup, crcxVertSize, L"CX_VERTSIZECURSOR");
  cxRegisterCursor(startup, crcxHorzSize, L"CX_HORZSIZECURSOR");
  cxRegisterCursor(startup, crcxMultiDrag, L"CX_MULTIDRAGCURSOR");
  cxRegisterCursor(startup, crcxNoDrop, L"CX_NODROPCURSOR");
  cxRegisterCursor(startup, crcxDrag, L"CX_DRAGCURSOR");
}

TSize cxGetCursorSize() {
  TSize size(::GetSystemMetrics(SM_CXCURSOR), ::GetSystemMetrics(SM_CYCURSOR));
  ICONINFO info{};
  if (!::GetIconInfo(::GetCursor(), &info)) return size;
  const UniqueBitmap mask(info.hbmMask);
  const UniqueBitmap colors(info.hbmColor);
  if (const int rows = CountUsedRows(info.hbmMask, info.hbmColor != nullptr)) size.cy = rows;
  return size;
}

void cxShowWaitCursor() {
  if (waitCount++ > 0) return;
  cursorBeforeWait = Screen().GetCursor();
  Screen().SetCursor(crHourGlass);
}

void cxHideWaitCursor() {
  if (waitCount > 0 && --waitCount == 0) Screen().SetCursor(cursorBeforeWait);
}

}  // namespace trovana::ui
