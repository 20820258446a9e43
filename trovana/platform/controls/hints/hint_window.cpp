#include "trovana/platform/controls/hints/hint_window.h"

#include "trovana/platform/controls/screen.h"

namespace trovana {
namespace {

constexpr TSize kTextMargins(6, 2);
constexpr int kAddedHeight = 4;
constexpr int kTextInset = 2;

}  // namespace

TROVANA_DEFINE_CLASS(THintWindow)

void THintWindow::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetVisible(false);
  SetColor(clInfoBk);
  SetFont(Screen().GetHintFont());
  GetCanvas().SetFont(GetFont());
}

void THintWindow::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  params.Style = WS_POPUP | WS_BORDER;
  params.ExStyle |= WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE;
  params.WindowClass.style |= CS_SAVEBITS;
}

UINT THintWindow::TextFlags() const {
  return DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | DrawTextBiDiModeFlagsReadingOnly();
}

TRect THintWindow::CalcHintRect(int maxWidth, std::wstring_view hint) {
  TRect rect(0, 0, maxWidth, 0);
  GetCanvas().DrawText(hint, rect, TextFlags() | DT_CALCRECT);
  return {0, 0, rect.Right + kTextMargins.cx, rect.Bottom + kTextMargins.cy};
}

void THintWindow::ActivateHint(const TRect& rect, std::wstring_view hint) {
  SetCaption(hint);
  TRect bounds = rect;
  bounds.Bottom += kAddedHeight;
  bounds = Screen().MonitorFromPoint(bounds.TopLeft()).FitIntoWorkarea(bounds);
  ::SetWindowPos(GetHandle(), HWND_TOPMOST, bounds.Left, bounds.Top, bounds.Width(),
                 bounds.Height(), SWP_NOACTIVATE | SWP_SHOWWINDOW);
  Invalidate();
}

void THintWindow::HideHint() {
  if (HandleAllocated()) ::ShowWindow(GetHandle(), SW_HIDE);
}

bool THintWindow::IsHintVisible() const { return ::IsWindowVisible(GetWindowHandle()); }

void THintWindow::Paint() {
  TRect rect = GetClientRect().Inset({kTextInset, kTextInset, 0, 0});
  GetCanvas().GetBrush().SetStyle(bsClear);
  GetCanvas().DrawText(GetCaption(), rect, TextFlags());
}

void THintWindow::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_NCHITTEST:
      message.Result = HTTRANSPARENT;
      return;
    case CM_FONTCHANGED:
      GetCanvas().SetFont(GetFont());
      break;
  }
  Inherited::Dispatch(message);
}

}  // namespace trovana
