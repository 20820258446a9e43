// Two short-lived borderless windows that hide the system's own drawing of the title (the cover
// form) and of a maximized MDI child's buttons (the MDI icons window), and the outline that
// rmBorder moves and sizes the form with.
#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/layout/size_constraints.h"
#include "trovana/skin/manager/common/constants.h"
#include "trovana/skin/manager/controls/control_utilities.h"
#include "trovana/skin/manager/menus/skinable_menus.h"
#include "trovana/skin/manager/provider/skin_provider.h"

namespace trovana::skin {
namespace {

constexpr UINT kCoverPlacing =
    SWP_NOACTIVATE | SWP_NOREDRAW | SWP_NOOWNERZORDER | SWP_NOSENDCHANGING | SWP_SHOWWINDOW;
constexpr UINT kIconsPlacing = SWP_NOACTIVATE | SWP_NOREDRAW | SWP_SHOWWINDOW;
constexpr int kIconsWidth = 60;
constexpr int kIconsExtraHeight = 3;
constexpr int kCoverInset = 2;

// The MDI icons window, while a menu loop runs on an MDI form whose active child is maximized.
Owned<TForm> IconsWindow;
TsSkinProvider* IconsWindowProvider = nullptr;

// The outline of rmBorder; one drag at a time in the process.
struct TOutlineDrag {
  bool DragActive = false;
  bool DragStartPending = false;
  bool DragIsMove = false;
  int DragCode = 0;
  HWND Desktop = nullptr;
  HDC DC = nullptr;
  int SavedState = 0;
  int FrameLeft = 0;
  int FrameTop = 0;
  int FrameRight = 0;
  int FrameBottom = 0;
  int StartX = 0;
  int StartY = 0;
  int MinWidth = 0;
  int MinHeight = 0;
  // A press on the frame is sending the SC_MOVE or SC_SIZE that prepares the drag.
  bool Pressed = false;
};
TOutlineDrag Drag;

Owned<TForm> NewBorderlessForm() {
  Owned<TForm> form = New<TForm>(nullptr);
  form->SetTag(kNeverSkinnedTag);
  form->SetBorderStyle(bsNone);
  return form;
}

}  // namespace

bool OutlineDragActive() { return Drag.DragActive; }

void TsSkinProvider::ShowCoverForm() {
  if (!FCoverForm) {
    FCoverForm = NewBorderlessForm();
    FCoverForm->OnPaint = TNotifyEvent(this, &Self::PaintCoverForm);
    FCoverSavedProc = FCoverForm->WindowProc;
    FCoverForm->WindowProc = TWndMethod(this, &Self::CoverFormWindowProc);
  }
  FCoverForm->SetVisible(false);
  TRect place = FForm->GetBoundsRect();
  HWND after = HWND_TOP;
  if (IsMDIChild() && MDIParentProvider && MDIParentProvider->FForm) {
    TCustomForm& parent = *MDIParentProvider->FForm;
    const POINT client{AlignedSize(parent, alLeft, true) + FForm->GetLeft() + kCoverInset,
                       AlignedSize(parent, alTop, true) + FForm->GetTop() + kCoverInset};
    const TPoint screen = parent.ClientToScreen({client.x, client.y});
    place = TRect::FromBounds(screen, {FForm->GetWidth(), 0});
  } else if (::GetWindowLongW(FormWindow(), GWL_EXSTYLE) & WS_EX_TOPMOST) {
    after = HWND_TOPMOST;
  }
  ::SetWindowPos(FCoverForm->GetHandle(), after, place.Left, place.Top, FForm->GetWidth(),
                 TopAreaHeight(), kCoverPlacing);
}

void TsSkinProvider::PaintCoverForm(TObject*) {
  const TBitmap* cache = FSkinData->GetCacheBmp();
  if (!FCoverForm || FCoverForm->IsDestroying() || !cache) return;
  ::BitBlt(FCoverForm->GetCanvas().GetHandle(), 0, 0, FCoverForm->GetWidth(),
           FCoverForm->GetHeight(), cache->GetCanvas().GetBareHandle(), 0, 0, SRCCOPY);
}

void TsSkinProvider::CoverFormWindowProc(TMessage& message) {
  if (message.Msg == WM_ERASEBKGND) return;
  FCoverSavedProc(message);
}

void TsSkinProvider::HideCoverForm() {
  if (!FCoverForm) return;
  FCoverForm->WindowProc = FCoverSavedProc;
  FCoverForm.reset();
}

void TsSkinProvider::ShowIconsWindow() {
  if (!IconsWindow) {
    IconsWindow = NewBorderlessForm();
    IconsWindow->SetVisible(false);
    IconsWindow->SetName(L"acMDIIcons");
  }
  IconsWindowProvider = this;
  IconsWindow->OnPaint = TNotifyEvent(this, &Self::PaintIconsWindow);
  const TRect bounds = FForm->GetBoundsRect();
  ::SetWindowPos(IconsWindow->GetHandle(), nullptr, bounds.Right - kIconsWidth,
                 FForm->GetTop() + SystemCaptionHeight(), kIconsWidth,
                 ::GetSystemMetrics(SM_CYMENU) + kIconsExtraHeight, kIconsPlacing);
}

void TsSkinProvider::PaintIconsWindow(TObject*) {
  const TBitmap* cache = FSkinData->GetCacheBmp();
  if (!IconsWindow || !cache) return;
  ::BitBlt(IconsWindow->GetCanvas().GetHandle(), 0, 0, kIconsWidth,
           ::GetSystemMetrics(SM_CYMENU) + kIconsExtraHeight, cache->GetCanvas().GetBareHandle(),
           FForm->GetWidth() - kIconsWidth, SystemCaptionHeight(), SRCCOPY);
}

void TsSkinProvider::HideIconsWindow() {
  if (IconsWindowProvider != this) return;
  IconsWindow.reset();
  IconsWindowProvider = nullptr;
}

void TsSkinProvider::BeginOutlineDrag(TPoint point) {
  Drag.DragActive = true;
  Drag.Desktop = ::GetDesktopWindow();
  Drag.DC = ::GetWindowDC(Drag.Desktop);
  Drag.SavedState = ::SaveDC(Drag.DC);
  Drag.FrameTop = FForm->GetTop();
  Drag.FrameLeft = FForm->GetLeft();
  ::SetROP2(Drag.DC, R2_NOT);
  // The outline follows the mouse from where it was pressed, so that the form ends where the
  // mouse lets go however far its first move went.
  Drag.StartX = point.X;
  Drag.StartY = point.Y;
  if (Drag.DragIsMove) {
    DrawOutline(Drag.FrameLeft, Drag.FrameTop);
    return;
  }
  Drag.DragStartPending = false;
  Drag.MinHeight = FForm->GetConstraints().GetMinHeight();
  Drag.MinWidth = FForm->GetConstraints().GetMinWidth();
  Drag.FrameBottom = FForm->GetTop() + FForm->GetHeight();
  Drag.FrameRight = FForm->GetLeft() + FForm->GetWidth();
  DrawOutline(Drag.FrameLeft, Drag.FrameTop);
}

// Drawing the same outline twice takes it away again.
void TsSkinProvider::DrawOutline(int x, int y) {
  if (!Drag.DC) return;
  TPoint shift;
  if (IsMDIChild() && MDIParentProvider && MDIParentProvider->FForm) {
    const TsSkinProvider& parent = *MDIParentProvider;
    const TCustomForm& form = *parent.FForm;
    shift = {form.GetLeft() + parent.FrameThicknessX() + form.GetBorderWidth() + 1,
             form.GetTop() + 2 * parent.FrameThicknessY() + parent.SystemCaptionHeight() +
                 parent.MenuLineHeight() + form.GetBorderWidth() - 2};
  }
  TRect outline = Drag.DragIsMove
                      ? TRect::FromBounds({x, y}, {FForm->GetWidth(), FForm->GetHeight()})
                      : TRect(Drag.FrameLeft, Drag.FrameTop, Drag.FrameRight, Drag.FrameBottom);
  outline = outline.Moved(shift.X, shift.Y);
  const POINT points[] = {{outline.Left, outline.Top},
                          {outline.Right, outline.Top},
                          {outline.Right, outline.Bottom},
                          {outline.Left, outline.Bottom},
                          {outline.Left, outline.Top}};
  ::Polyline(Drag.DC, points, static_cast<int>(std::size(points)));
}

void TsSkinProvider::TrackOutline(TPoint point) {
  const int x = point.X;
  const int y = point.Y;
  if (Drag.DragIsMove) {
    Drag.DragStartPending = false;
    if (!Drag.DragActive) return;
    DrawOutline(Drag.FrameLeft, Drag.FrameTop);
    Drag.FrameLeft += x - Drag.StartX;
    Drag.FrameTop += y - Drag.StartY;
    Drag.StartX = x;
    Drag.StartY = y;
    DrawOutline(Drag.FrameLeft, Drag.FrameTop);
    return;
  }
  if (Drag.DragStartPending) {
    Drag.StartX = x;
    Drag.StartY = y;
    Drag.DragStartPending = false;
  }
  if (!Drag.DragActive) return;
  DrawOutline(Drag.FrameLeft, Drag.FrameTop);
  const int left = FForm->GetLeft();
  const int top = FForm->GetTop();
  const int width = FForm->GetWidth();
  const int height = FForm->GetHeight();
  const auto moveLeft = [&] {
    Drag.FrameLeft = std::min(left + x - Drag.StartX, Drag.FrameRight - Drag.MinWidth);
  };
  const auto moveTop = [&] {
    Drag.FrameTop = std::min(top + y - Drag.StartY, Drag.FrameBottom - Drag.MinHeight);
  };
  const auto moveRight = [&] {
    Drag.FrameRight = left + width + x - Drag.StartX;
    if (Drag.FrameRight - Drag.FrameLeft < Drag.MinWidth) Drag.FrameRight = left + Drag.MinWidth;
  };
  const auto moveBottom = [&] {
    Drag.FrameBottom = top + height + y - Drag.StartY;
    if (Drag.FrameBottom - Drag.FrameTop < Drag.MinHeight) {
      Drag.FrameBottom = top + Drag.MinHeight;
    }
  };
  switch (Drag.DragCode) {
    case HTLEFT:
      moveLeft();
      break;
    case HTRIGHT:
      moveRight();
      break;
    case HTTOP:
      moveTop();
      break;
    case HTTOPLEFT:
      moveTop();
      moveLeft();
      break;
    case HTTOPRIGHT:
      moveTop();
      moveRight();
      break;
    case HTBOTTOM:
      moveBottom();
      break;
    case HTBOTTOMLEFT:
      moveBottom();
      moveLeft();
      break;
    default:
      moveBottom();
      moveRight();
      break;
  }
  DrawOutline(Drag.FrameLeft, Drag.FrameTop);
}

void TsSkinProvider::EndOutlineDrag() {
  ::ReleaseCapture();
  Drag.DragActive = false;
  DrawOutline(Drag.FrameLeft, Drag.FrameTop);
  if (Drag.DC) {
    ::RestoreDC(Drag.DC, Drag.SavedState);
    ::ReleaseDC(Drag.Desktop, Drag.DC);
    Drag.DC = nullptr;
  }
  if (Drag.DragIsMove) {
    ::MoveWindow(FormWindow(), Drag.FrameLeft, Drag.FrameTop, FForm->GetWidth(), FForm->GetHeight(),
                 TRUE);
  } else if (!Drag.DragStartPending) {
    ::MoveWindow(FormWindow(), Drag.FrameLeft, Drag.FrameTop, Drag.FrameRight - Drag.FrameLeft,
                 Drag.FrameBottom - Drag.FrameTop, TRUE);
  }
  Drag.DragStartPending = false;
}

bool TsSkinProvider::PrepareOutlineDrag(bool move) {
  // A move or size chosen from the system menu or with the keys has no press to follow.
  if (Drag.DragActive || !Drag.Pressed) return false;
  ::SetCapture(FormWindow());
  Drag.DragStartPending = true;
  Drag.DragIsMove = move;
  if (!move) Drag.DragCode = 0;
  return true;
}

void TsSkinProvider::StartOutlineDrag(TMessage& message) {
  const auto code = static_cast<int>(message.WParam);
  const bool sizing = code >= HTLEFT && code <= HTBOTTOMRIGHT;
  Drag.Pressed = true;
  try {
    if (code == HTCAPTION) PassOn(message);
    SendSysCommand(sizing ? SC_SIZE : SC_MOVE);
  } catch (...) {
    Drag.Pressed = false;
    throw;
  }
  Drag.Pressed = false;
  // SC_SIZE forgets the edge of the last hit test; the drag sizes by the one pressed.
  if (sizing) RecordDragCode(code);
  BeginOutlineDrag(message.Pos());
}

void TsSkinProvider::RecordDragCode(LRESULT code) {
  if (Drag.DragCode != 0) return;
  if (code == HTCAPTION || (code >= HTLEFT && code <= HTBOTTOMRIGHT)) {
    Drag.DragCode = static_cast<int>(code);
  }
}

}  // namespace trovana::skin
