// Two short-lived borderless windows that hide the system's own drawing of the title (the cover
// form) and of a maximized MDI child's buttons (the MDI icons window), and the outline that
// rmBorder moves and sizes the form with.
#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/layout/size_constraints.h"
#include "trovana/skin/manager/common/constants.h"
#include "trovana/skin/manager/common/utilities.h"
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
TOutlineDrag Outline;

Owned<TForm> NewBorderlessForm() {
  Owned<TForm> form = New<TForm>(nullptr);
  form->SetTag(kNeverSkinnedTag);
  form->SetBorderStyle(bsNone);
  return form;
}

}  // namespace

bool OutlineDragActive() { return Outline.DragActive; }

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
  Outline.DragActive = true;
  Outline.Desktop = ::GetDesktopWindow();
  Outline.DC = ::GetWindowDC(Outline.Desktop);
  Outline.SavedState = ::SaveDC(Outline.DC);
  Outline.FrameTop = FForm->GetTop();
  Outline.FrameLeft = FForm->GetLeft();
  ::SetROP2(Outline.DC, R2_NOT);
  // The outline follows the mouse from where it was pressed, so that the form ends where the
  // mouse lets go however far its first move went.
  Outline.StartX = point.X;
  Outline.StartY = point.Y;
  if (Outline.DragIsMove) {
    DrawOutline(Outline.FrameLeft, Outline.FrameTop);
    return;
  }
  Outline.DragStartPending = false;
  Outline.MinHeight = FForm->GetConstraints().GetMinHeight();
  Outline.MinWidth = FForm->GetConstraints().GetMinWidth();
  Outline.FrameBottom = FForm->GetTop() + FForm->GetHeight();
  Outline.FrameRight = FForm->GetLeft() + FForm->GetWidth();
  DrawOutline(Outline.FrameLeft, Outline.FrameTop);
}

// Drawing the same outline twice takes it away again.
void TsSkinProvider::DrawOutline(int x, int y) {
  if (!Outline.DC) return;
  TPoint shift;
  if (IsMDIChild() && MDIParentProvider && MDIParentProvider->FForm) {
    const TsSkinProvider& parent = *MDIParentProvider;
    const TCustomForm& form = *parent.FForm;
    shift = {form.GetLeft() + parent.FrameThicknessX() + form.GetBorderWidth() + 1,
             form.GetTop() + 2 * parent.FrameThicknessY() + parent.SystemCaptionHeight() +
                 parent.MenuLineHeight() + form.GetBorderWidth() - 2};
  }
  TRect drawn =
      Outline.DragIsMove
          ? TRect::FromBounds({x, y}, {FForm->GetWidth(), FForm->GetHeight()})
          : TRect(Outline.FrameLeft, Outline.FrameTop, Outline.FrameRight, Outline.FrameBottom);
  drawn = drawn.Moved(shift.X, shift.Y);
  const POINT points[] = {{drawn.Left, drawn.Top},
                          {drawn.Right, drawn.Top},
                          {drawn.Right, drawn.Bottom},
                          {drawn.Left, drawn.Bottom},
                          {drawn.Left, drawn.Top}};
  ::Polyline(Outline.DC, points, static_cast<int>(std::size(points)));
}

void TsSkinProvider::TrackOutline(TPoint point) {
  const int x = point.X;
  const int y = point.Y;
  if (Outline.DragIsMove) {
    Outline.DragStartPending = false;
    if (!Outline.DragActive) return;
    DrawOutline(Outline.FrameLeft, Outline.FrameTop);
    Outline.FrameLeft += x - Outline.StartX;
    Outline.FrameTop += y - Outline.StartY;
    Outline.StartX = x;
    Outline.StartY = y;
    DrawOutline(Outline.FrameLeft, Outline.FrameTop);
    return;
  }
  if (Outline.DragStartPending) {
    Outline.StartX = x;
    Outline.StartY = y;
    Outline.DragStartPending = false;
  }
  if (!Outline.DragActive) return;
  DrawOutline(Outline.FrameLeft, Outline.FrameTop);
  const int left = FForm->GetLeft();
  const int top = FForm->GetTop();
  const int width = FForm->GetWidth();
  const int height = FForm->GetHeight();
  const auto moveLeft = [&] {
    Outline.FrameLeft = MinOf(left + x - Outline.StartX, Outline.FrameRight - Outline.MinWidth);
  };
  const auto moveTop = [&] {
    Outline.FrameTop = MinOf(top + y - Outline.StartY, Outline.FrameBottom - Outline.MinHeight);
  };
  const auto moveRight = [&] {
    Outline.FrameRight = left + width + x - Outline.StartX;
    if (Outline.FrameRight - Outline.FrameLeft < Outline.MinWidth)
      Outline.FrameRight = left + Outline.MinWidth;
  };
  const auto moveBottom = [&] {
    Outline.FrameBottom = top + height + y - Outline.StartY;
    if (Outline.FrameBottom - Outline.FrameTop < Outline.MinHeight) {
      Outline.FrameBottom = top + Outline.MinHeight;
    }
  };
  switch (Outline.DragCode) {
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
  DrawOutline(Outline.FrameLeft, Outline.FrameTop);
}

void TsSkinProvider::EndOutlineDrag() {
  ::ReleaseCapture();
  Outline.DragActive = false;
  DrawOutline(Outline.FrameLeft, Outline.FrameTop);
  if (Outline.DC) {
    ::RestoreDC(Outline.DC, Outline.SavedState);
    ::ReleaseDC(Outline.Desktop, Outline.DC);
    Outline.DC = nullptr;
  }
  if (Outline.DragIsMove) {
    ::MoveWindow(FormWindow(), Outline.FrameLeft, Outline.FrameTop, FForm->GetWidth(),
                 FForm->GetHeight(), TRUE);
  } else if (!Outline.DragStartPending) {
    ::MoveWindow(FormWindow(), Outline.FrameLeft, Outline.FrameTop,
                 Outline.FrameRight - Outline.FrameLeft, Outline.FrameBottom - Outline.FrameTop,
                 TRUE);
  }
  Outline.DragStartPending = false;
}

bool TsSkinProvider::PrepareOutlineDrag(bool move) {
  // A move or size chosen from the system menu or with the keys has no press to follow.
  if (Outline.DragActive || !Outline.Pressed) return false;
  ::SetCapture(FormWindow());
  Outline.DragStartPending = true;
  Outline.DragIsMove = move;
  if (!move) Outline.DragCode = 0;
  return true;
}

void TsSkinProvider::StartOutlineDrag(TMessage& message) {
  const auto code = static_cast<int>(message.WParam);
  const bool sizing = InRange(code, HTLEFT, HTBOTTOMRIGHT);
  Outline.Pressed = true;
  // A press on the caption may start docking, whose handlers may free the form.
  bool alive = false;
  try {
    alive = code != HTCAPTION || SurvivesPassingOn(message);
    if (alive) alive = SendSysCommand(sizing ? SC_SIZE : SC_MOVE);
  } catch (...) {
    Outline.Pressed = false;
    throw;
  }
  Outline.Pressed = false;
  if (!alive) return;
  // SC_SIZE forgets the edge of the last hit test; the drag sizes by the one pressed.
  if (sizing) RecordDragCode(code);
  BeginOutlineDrag(message.Pos());
}

void TsSkinProvider::RecordDragCode(LRESULT code) {
  if (Outline.DragCode != 0) return;
  if (code == HTCAPTION || (code >= HTLEFT && code <= HTBOTTOMRIGHT)) {
    Outline.DragCode = static_cast<int>(code);
  }
}

}  // namespace trovana::skin
