#include "tests/skin/manager/adapters/harbour_fixture.h"

#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/skin/manager/pixels/bitmaps.h"

namespace trovana::skin::test {

void HarbourTest::SetUp() {
  ManagedFormTest::SetUp();
  if (HasFatalFailure()) return;
  FHost = &Add<TSkinnedPanel>(TRect{0, 0, 400, 300});
  FHost->SetBevelOuter(bvNone);
  FHost->Data().SetSkinManager(FManager.get());
  FHost->Data().SetSkinSection(L"CHECKBOX");
  FHost->HandleNeeded();
  // The host paints nothing of its own; its children need not wait for it.
  FHost->Data().BGChanged = false;
}

HWND HarbourTest::Window(const wchar_t* windowClass, const wchar_t* text, DWORD style,
                         const TRect& bounds, DWORD exStyle) {
  return ::CreateWindowExW(exStyle, windowClass, text, WS_CHILD | WS_VISIBLE | style, bounds.Left,
                           bounds.Top, bounds.Width(), bounds.Height(), FHost->GetHandle(), nullptr,
                           ::GetModuleHandleW(nullptr), nullptr);
}

TColor HarbourTest::SectionColor(std::wstring_view section) const {
  return FManager->GetSections().at(FManager->FindSection(section)).Color;
}

TColor HarbourTest::SectionFontColor(std::wstring_view section) const {
  return ToColor(FManager->GetSections().at(FManager->FindSection(section)).FontColor[0]);
}

trovana::test::Pixels HarbourTest::Printed(HWND window) {
  RECT bounds{};
  ::GetWindowRect(window, &bounds);
  const Owned<TBitmap> picture =
      CreateBitmap24(bounds.right - bounds.left, bounds.bottom - bounds.top);
  ::SendMessageW(window, WM_PRINT, reinterpret_cast<WPARAM>(picture->GetCanvas().GetBareHandle()),
                 PRF_CLIENT | PRF_NONCLIENT | PRF_ERASEBKGND);
  return trovana::test::Pixels::Of(*picture);
}

}  // namespace trovana::skin::test
