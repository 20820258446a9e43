#include "trovana/skin/manager/controls/form_animation.h"

#include <algorithm>

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/graphic_control.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/gdi.h"
#include "trovana/platform/standard/bars/tool_button.h"
#include "trovana/platform/standard/containers/page_control.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/controls/control_utilities.h"
#include "trovana/skin/manager/painting/section_painting.h"
#include "trovana/skin/manager/pixels/bitmaps.h"
#include "trovana/skin/manager/pixels/blends.h"
#include "trovana/skin/manager/pixels/effects.h"
#include "trovana/skin/manager/pixels/keyed_copies.h"
#include "trovana/skin/manager/pixels/pixel_view.h"
#include "trovana/skin/manager/state/common_data.h"

namespace trovana::skin {
namespace {

constexpr TColor kOutputWindowColor = ToColor(0x800080);
constexpr DWORD kFrameMilliseconds = 8;
constexpr uint32_t kFrameShift = 3;  // A frame for every 8 ms.
constexpr uint32_t kTimeMask = 0xFFFF;
constexpr int kFullWeight = 255;
constexpr double kDisabledShare = 0.4;
constexpr uint8_t kTintKeepPercent = 50;
constexpr DWORD kNewerSystems = 6;

// A bitmap compatible with the screen, selected into a memory device context.
class ScreenBuffer {
 public:
  ScreenBuffer(int width, int height)
      : FBitmap(::CreateCompatibleBitmap(ScreenDC(), MaxOf(width, 1), MaxOf(height, 1))),
        FDC(FBitmap.get()) {}

  HDC DC() const { return FDC; }

 private:
  UniqueBitmap FBitmap;
  MemoryDC FDC;
};

bool IsDesigningVisible(const TControl& control) {
  return control.GetVisible() || IsDesigning(control);
}

bool TakesPart(const TControl& child, HDC dc, TPoint offset) {
  if (!Is<TGraphicControl>(&child) || !IsDesigningVisible(child)) return false;
  if (child.GetWidth() < 1 || child.GetHeight() < 1 || IsDestroying(child)) return false;
  if (IsDesigning(child) && child.GetControlStyle().Contains(csNoDesignVisible)) return false;
  if (const auto* button = dynamic_cast<const TToolButton*>(&child);
      button && button->GetStyle() < tbsSeparator) {
    return false;
  }
  const RECT bounds = child.GetBoundsRect().Moved(offset);
  return ::RectVisible(dc, &bounds);
}

void PutBackground(HDC buffer, const TControl& child, const TacBackgroundInfo& behind) {
  const TRect bounds = child.GetBoundsRect();
  if (child.GetControlStyle().Contains(csOpaque)) {
    return FillRectOnDC(buffer, bounds, ControlBgColor(&child));
  }
  if (behind.Kind == TacBackgroundKind::kPicture && behind.Bitmap) {
    ::BitBlt(buffer, bounds.Left, bounds.Top, bounds.Width(), bounds.Height(),
             behind.Bitmap->GetCanvas().GetBareHandle(), bounds.Left + behind.Offset.X,
             bounds.Top + behind.Offset.Y, SRCCOPY);
    return;
  }
  FillRectOnDC(buffer, bounds, ResolveColor(behind.Color));
}

void PaintChildInto(HDC buffer, TWinControl& container, TControl& child, HDC dc, TPoint offset) {
  ScopedDCState saved(buffer);
  const RECT shown = child.GetBoundsRect().Moved(offset);
  if (!::RectVisible(dc, &shown)) SendSkinCommandToControl(child, SKC_MARK_OBSCURED);
  ::SetViewportOrgEx(buffer, child.GetLeft(), child.GetTop(), nullptr);
  ::IntersectClipRect(buffer, 0, 0, child.GetWidth(), child.GetHeight());
  const bool copying = container.GetControlState().Contains(csPaintCopy);
  TControlState state = child.GetControlState();
  if (copying) {
    state.Include(csPaintCopy);
    child.SetControlState(state);
  }
  child.Perform(WM_PAINT, reinterpret_cast<WPARAM>(buffer), 0);
  if (copying) {
    state.Exclude(csPaintCopy);
    child.SetControlState(state);
  }
}

void OffsetOrigin(HDC dc, int dx, int dy) { ::OffsetViewportOrgEx(dc, dx, dy, nullptr); }

}  // namespace

TROVANA_DEFINE_CLASS(TOutputWindow)

void TOutputWindow::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetCaption(L"acOutputWindow");
  SetVisible(false);
  SetColor(kOutputWindowColor);
}

void TOutputWindow::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  if (GetParent() || GetParentWindow()) return;
  params.Style = WS_POPUP;
  if (auto* owner = dynamic_cast<TWinControl*>(GetOwner());
      owner && owner->HandleAllocated() &&
      (::GetWindowLongW(owner->GetHandle(), GWL_EXSTYLE) & WS_EX_TOPMOST)) {
    params.ExStyle |= WS_EX_TOPMOST;
  }
  params.WndParent = Application().GetHandle();
}

void TOutputWindow::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_ERASEBKGND:
      message.Result = 1;
      return;
    case WM_NCPAINT:
      message.Result = 0;
      return;
    default:
      Inherited::Dispatch(message);
  }
}

void TOutputWindow::PlaceAfterForm(TCustomForm& form) {
  TWinControl* parent = GetParent();
  if (!parent) return;
  const std::vector<TControl*>& controls = parent->GetControls();
  const auto found = std::ranges::find(controls, &form);
  if (found != controls.end()) parent->SetChildOrder(this, int(found - controls.begin()) + 1);
}

void ShowOutputWindow(TCustomForm& form) {
  RECT frame{};
  ::GetWindowRect(form.GetHandle(), &frame);
  if (!AnimationSnapshot) {
    AnimationSnapshot = CreateBitmap24(frame.right - frame.left, frame.bottom - frame.top);
    ::BitBlt(AnimationSnapshot->GetCanvas().GetBareHandle(), 0, 0, AnimationSnapshot->GetWidth(),
             AnimationSnapshot->GetHeight(), ScreenDC(), frame.left, frame.top, SRCCOPY);
  }
  if (!AnimationWindow) AnimationWindow = NewIn<TOutputWindow>(&form);
  TOutputWindow& window = *AnimationWindow;
  // The window's handlers, such as its OnResize as it is placed or made, may free it.
  const auto placed = [&window] {
    if (AnimationWindow) window.HandleNeeded();
    return bool(AnimationWindow);
  };
  if (TWinControl* parent = form.GetParent()) {
    window.SetParent(parent);
    if (!AnimationWindow) return;
    window.PlaceAfterForm(form);
    window.SetBoundsRect(form.GetBoundsRect());
    if (!placed()) return;
    ::ShowWindow(window.GetHandle(), SW_SHOWNA);
    return;
  }
  window.SetBoundsRect(TRect(frame));
  if (!placed()) return;
  ::SetWindowPos(window.GetHandle(), ::GetWindow(form.GetHandle(), GW_HWNDPREV), 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void AnimateFormChange(TCustomForm& form, uint32_t time) {
  // A handler of the covering window may free the form; the animation finishes with the whole
  // form, which goes after the window that it owns.
  const DeferFree formFree(&form);
  FormAnimating = true;
  // However the animation ends, the form paints again and nothing covers it.
  const ScopeExit done([] {
    FormAnimating = false;
    AnimationDC = nullptr;
    if (TOutputWindow* window = AnimationWindow) window->Free();
    AnimationWindow = nullptr;
    AnimationSnapshot.reset();
  });
  if (!AnimationWindow) ShowOutputWindow(form);
  Owned<TBitmap> picture = CreateBitmap24(form.GetWidth(), form.GetHeight());
  {
    CanvasLock lock(picture->GetCanvas());
    AnimationDC = picture->GetCanvas().GetBareHandle();
    PaintWindowTree(*picture, form);
    AnimationDC = nullptr;
  }
  Owned<TBitmap> frame = CreateBitmap32(form.GetWidth(), form.GetHeight());
  // Without the covering window, which its handler freed, the form shows its new look at once.
  const HWND window = AnimationWindow ? AnimationWindow->GetHandle() : nullptr;
  if (IacFormProvider* provider = window ? ProviderOfWindow(form.GetHandle()) : nullptr) {
    provider->UpdateRegion();
    ::SetWindowRgn(window, provider->CreateFormRegion(), FALSE);
  }
  if (window) {
    const WindowDC windowDC(window);
    const auto show = [&](const TBitmap& shown) {
      ::BitBlt(windowDC, 0, 0, form.GetWidth(), form.GetHeight(), shown.GetCanvas().GetBareHandle(),
               0, 0, SRCCOPY);
    };
    const int frames = static_cast<int>((time & kTimeMask) >> kFrameShift);
    if (frames > 0 && AnimationSnapshot) {
      const int step = kFullWeight / frames;
      int weight = kFullWeight;
      for (int i = 0; i <= frames; ++i) {
        CrossFadeStep(*frame, *AnimationSnapshot, *picture, MaxOf(0, weight));
        show(*frame);
        weight -= step;
        ::Sleep(kFrameMilliseconds);
      }
    }
    show(*picture);
  }
  FormAnimating = false;
  ::SendMessageW(form.GetHandle(), WM_SETREDRAW, TRUE, 0);
  if (SystemMajorVersion() >= kNewerSystems) {
    ::RedrawWindow(form.GetHandle(), nullptr, nullptr,
                   RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE);
  }
  if (window && !(::GetWindowLongW(form.GetHandle(), GWL_EXSTYLE) & WS_EX_LAYERED)) {
    ::SetWindowPos(window, nullptr, 0, 0, 0, 0,
                   SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOREDRAW | SWP_NOCOPYBITS);
  }
}

void PaintWindowTree(TBitmap& bitmap, TWinControl& control) {
  if (!control.GetVisible()) return;
  const HDC dc = bitmap.GetCanvas().GetBareHandle();
  ::IntersectClipRect(dc, 0, 0, control.GetWidth(), control.GetHeight());
  if (auto* form = dynamic_cast<TCustomForm*>(&control);
      form && form->GetFormStyle() == fsMDIForm) {
    for (TCustomForm* child : form->GetMDIChildren()) {
      ScopedDCState saved(dc);
      OffsetOrigin(dc, child->GetLeft(), child->GetTop());
      PaintWindowTree(bitmap, *child);
    }
  }
  const int border = Is<TTabSheet>(&control) ? control.GetBorderWidth() : 0;
  OffsetOrigin(dc, border, border);
  if (control.HandleAllocated() &&
      static_cast<uint8_t>(SendSkinCommand(control.GetHandle(), SKC_IS_SKINNED))) {
    ::SendMessageW(control.GetHandle(), WM_PRINT, reinterpret_cast<WPARAM>(dc), 0);
  } else {
    control.PaintTo(dc, 0, 0);
  }
  for (TControl* child : std::vector(control.GetControls())) {
    auto* windowed = dynamic_cast<TWinControl*>(child);
    if (!windowed || !windowed->GetVisible()) continue;
    ScopedDCState saved(dc);
    if (!Is<TCustomForm>(windowed) || windowed->GetParent()) {
      OffsetOrigin(dc, windowed->GetLeft(), windowed->GetTop());
    }
    PaintWindowTree(bitmap, *windowed);
  }
  OffsetOrigin(dc, -border, -border);
}

void PaintGraphicControls(HDC dc, TWinControl& container, TPoint offset) {
  if (!IsDesigningVisible(container) || container.GetControls().empty()) return;
  RECT clip{};
  if (::GetClipBox(dc, &clip) == NULLREGION || clip.right <= clip.left || clip.bottom <= clip.top) {
    if (container.HandleAllocated()) SendSkinCommand(container.GetHandle(), SKC_MARK_OBSCURED);
    return;
  }
  TacBackgroundInfo behind;
  GetParentBackground(behind, container, false);
  std::vector<TControl*> taking;
  for (TControl* child : container.GetControls()) {
    if (TakesPart(*child, dc, offset)) taking.push_back(child);
  }
  if (taking.empty()) return;
  auto* form = dynamic_cast<TCustomForm*>(&container);
  const bool mdiParent = form && form->GetFormStyle() == fsMDIForm;
  ScreenBuffer buffer(container.GetWidth(), container.GetHeight());
  for (TControl* child : taking) PutBackground(buffer.DC(), *child, behind);
  for (TControl* child : taking) {
    if (mdiParent && child->GetAlign() != alNone && form->HandleAllocated()) {
      SendSkinCommand(form->GetHandle(), SKC_SET_PAINTED_CONTROL, ToLParam(child));
      child->Repaint();
      SendSkinCommand(form->GetHandle(), SKC_SET_PAINTED_CONTROL, 0);
    }
    PaintChildInto(buffer.DC(), container, *child, dc, offset);
  }
  for (const TControl* child : taking) {
    const int x = child->GetLeft() + offset.X;
    const int y = child->GetTop() + offset.Y;
    if (::GetPixel(buffer.DC(), x, y) == ColorToRGB(KeyColor)) continue;
    ::BitBlt(dc, x, y, child->GetWidth(), child->GetHeight(), buffer.DC(), child->GetLeft(),
             child->GetTop(), SRCCOPY);
  }
}

void FadeDisabled(TBitmap& bitmap, uint8_t fadeKind, const TControl* control, TPoint cacheOffset,
                  const TacParentCache& cache) {
  if (fadeKind & kFadeGrey) MakeGrey(bitmap);
  if (!(fadeKind & kFadeBlend)) return;
  TRect area = bitmap.GetBounds();
  if (cache.Ready && cache.Bitmap) {
    area.Offset(cache.X + cacheOffset.X, cache.Y + cacheOffset.Y);
    BlendImageOver(bitmap, {0, 0}, kNoKeyColor, kDisabledShare, area, *cache.Bitmap);
    return;
  }
  const TColor color = cache.FillColor == KeyColor ? ControlBgColor(control) : cache.FillColor;
  TintRect(bitmap, area, kTintKeepPercent, color);
}

}  // namespace trovana::skin
