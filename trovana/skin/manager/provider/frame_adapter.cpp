#include "trovana/skin/manager/provider/frame_adapter.h"

#include <vector>

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/menus/popup_menu.h"
#include "trovana/platform/controls/win_control.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/gdi.h"
#include "trovana/platform/graphics/paint_scope.h"
#include "trovana/platform/standard/containers/frame.h"
#include "trovana/skin/manager/adapters/scroll_bars.h"
#include "trovana/skin/manager/adapters/scroll_window.h"
#include "trovana/skin/manager/common/message_boxes.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/controls/control_utilities.h"
#include "trovana/skin/manager/controls/form_animation.h"
#include "trovana/skin/manager/menus/skinable_menus.h"
#include "trovana/skin/manager/painting/control_painting.h"
#include "trovana/skin/manager/painting/section_painting.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin {
namespace {

constexpr std::wstring_view kMisplaced =
    L"TsFrameAdapter adapter must be placed on the handled frame";
// The form designer's host of a frame.
constexpr std::wstring_view kDesignHostClass = L"TWinControlForm";
constexpr TColor clButtonFace = SystemColor(COLOR_BTNFACE);
constexpr UINT kFrameChanged =
    SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;
constexpr UINT kFullRedraw =
    RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE;

TsSkinManager* ManagerIn(const TMessage& message) {
  return reinterpret_cast<TsSkinManager*>(message.LParam);
}

}  // namespace

TROVANA_DEFINE_CLASS(TsFrameAdapter)

void TsFrameAdapter::Publish(PropertyTable<Self>& table) {
  table.Add("SkinData", &Self::GetSkinData);
}

void TsFrameAdapter::Create(TComponent* owner) {
  Inherited::Create(owner);
  FCommonData = New<TsCommonData>(this, true);
  FCommonData->SetSkinSection(kDefaultSection);
  FCommonData->ControlKind = kFrameControlKind;
  FFrame = dynamic_cast<TCustomFrame*>(owner);
  if (!FFrame) {
    ShowError(kMisplaced);
    return;
  }
  FCommonData->SetOwnerControl(FFrame);
  FOldWndProc = FFrameHook.Install(*FFrame, {this, &Self::FrameWndProc});
}

void TsFrameAdapter::AfterConstruction() {
  Inherited::AfterConstruction();
  if (FFrame && ControlSkinCommand(*FFrame, SKC_IS_SKINNED) != 0) FCommonData->UpdateIndexes();
}

void TsFrameAdapter::Destroy() {
  if (FScrollWnd) {
    FScrollWnd->Free();
    FScrollWnd = nullptr;
  }
  FFrameHook.Remove(FFrame);
  FFrame = nullptr;
  FCommonData.reset();
  Inherited::Destroy();
}

void TsFrameAdapter::Loaded() {
  Inherited::Loaded();
  if (!FFrame || ControlSkinCommand(*FFrame, SKC_IS_SKINNED) == 0) return;
  TsSkinManager* manager = FCommonData->GetSkinManager();
  if (!manager) return;
  FCommonData->UpdateIndexes();
  if (!manager->GetSkinData().Active || IsDesigning()) return;
  ColorDesignHost(true);
  SkinPopupMenus(*manager);
  if (FCommonData->Skinned() && manager->GetSkinningRules().Contains(srThirdParty)) {
    NotifyFormOfControl(*FFrame);
  }
}

bool TsFrameAdapter::IsSkinned() const {
  const TsSkinManager* manager = FCommonData->GetSkinManager();
  return FFrame && !IsDestroying() && !skin::IsDestroying(*FFrame) && FCommonData->Skinned() &&
         manager && manager->GetSkinData().Active;
}

void TsFrameAdapter::ColorDesignHost(bool skinned) {
  if (!FFrame || !FFrame->IsDesigning()) return;
  TWinControl* host = FFrame->GetParent();
  if (!host || host->ClassName() != kDesignHostClass) return;
  if (!skinned) {
    host->SetColor(clButtonFace);
    return;
  }
  const TsSkinManager* manager = FCommonData->GetSkinManager();
  const int general = manager ? manager->GetStdIndexes().GlobalInfo : -1;
  if (manager && manager->SectionIndexValid(general)) {
    host->SetColor(manager->GetSections()[general].Color);
  }
}

void TsFrameAdapter::SkinPopupMenus(TsSkinManager& manager) {
  if (!manager.GetSkinnedPopups()) return;
  for (TComponent* component : std::vector(FFrame->GetComponents())) {
    if (auto* popup = dynamic_cast<TPopupMenu*>(component)) {
      manager.GetSkinableMenus().HookPopupMenu(*popup, true);
    }
  }
}

void TsFrameAdapter::Redraw(UINT flags) {
  if (FFrame && FFrame->HandleAllocated()) {
    ::RedrawWindow(FFrame->GetHandle(), nullptr, nullptr, flags);
  }
}

void TsFrameAdapter::UpdateScrollBars() {
  if (!FFrame || IsLoading() || IsDestroying() || IsDesigning()) return;
  UpdateScrollAdapter(*FCommonData, FScrollWnd);
}

void TsFrameAdapter::FrameWndProc(TMessage& message) {
  if (IsDesigning()) return CallOld(message);
  if (message.Msg == SkinCommandMessage) {
    if (HandleFirstCommand(message)) return;
    if (IsSkinned()) return HandleSkinnedCommand(message);
    return CallOld(message);
  }
  if (!IsSkinned()) return CallOld(message);
  HandleMessage(message);
}

bool TsFrameAdapter::HandleFirstCommand(TMessage& message) {
  TsSkinManager* manager = FCommonData->GetSkinManager();
  const bool ours = ManagerIn(message) == manager;
  switch (SkinCommandOf(message.WParam)) {
    case SKC_APPLY_SKIN:
      if (!ours) return true;
      BroadcastToControls(*FFrame, message);
      FCommonData->CommonWndProc(message);
      if (manager) {
        SkinPopupMenus(*manager);
        ColorDesignHost(true);
      }
      return true;
    case SKC_REMOVE_SKIN:
      if (!ours) return true;
      if (FScrollWnd) {
        FScrollWnd->Free();
        FScrollWnd = nullptr;
      }
      FCommonData->CommonWndProc(message);
      ColorDesignHost(false);
      BroadcastToControls(*FFrame, message);
      if (FFrame->HandleAllocated()) {
        ::SetWindowPos(FFrame->GetHandle(), nullptr, 0, 0, 0, 0, kFrameChanged);
      }
      Redraw(kFullRedraw);
      return true;
    case SKC_REFRESH:
      if (!ours) return true;
      FCommonData->CommonWndProc(message);
      FCommonData->UpdateIndexes();
      if (!manager) return true;
      ColorDesignHost(true);
      BroadcastToControls(*FFrame, message);
      Redraw(kFullRedraw);
      UpdateScrollBars();
      return true;
    case SKC_IS_SKINNED:
      message.Result = 1;
      return true;
    case SKC_SKIN_CHANGING:
      BroadcastToControls(*FFrame, message);
      return false;
    case SKC_GET_SKIN_INDEX:
      message.Result = FCommonData->SkinIndex + 1;
      return true;
    case SKC_GET_BG_INFO:
      if (auto* info = message.LParamAs<TacBackgroundInfo*>()) FCommonData->FillBGInfo(*info, 0);
      return true;
    case SKC_BEFORE_SCROLL:
    case SKC_AFTER_SCROLL: {
      if (!FFrame->HandleAllocated()) return false;
      const HWND window = FFrame->GetHandle();
      if (!SkinCommandIsOne(window, SKC_GET_GRAPHIC_BG) && !FCommonData->RepaintIfMoved()) {
        return false;
      }
      if (SkinCommandOf(message.WParam) == SKC_BEFORE_SCROLL) {
        ::SendMessageW(window, WM_SETREDRAW, FALSE, 0);
      } else {
        ::SendMessageW(window, WM_SETREDRAW, TRUE, 0);
        Redraw(RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_INVALIDATE);
      }
      return false;
    }
    case SKC_GET_APPLICATION:
      message.Result = ToLParam(&Application());
      return true;
    case SKC_GET_BG_COLOR:
      // An unskinned frame shows its own colour behind its children; its own handling knows
      // nothing of the question and would answer black.
      if (IsSkinned()) return false;
      message.Result = static_cast<LRESULT>(ColorToRGB(FFrame->GetColor()));
      return true;
    default:
      return false;
  }
}

void TsFrameAdapter::HandleSkinnedCommand(TMessage& message) {
  const TsSkinManager* manager = FCommonData->GetSkinManager();
  switch (SkinCommandOf(message.WParam)) {
    case SKC_REPAINT: {
      const TControlState state = FFrame->GetControlState();
      if (FCommonData->Updating() && !state.Contains(csRecreating) && !state.Contains(csAligning)) {
        FCommonData->SetUpdating(false);
        Redraw(RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_ERASE | RDW_INVALIDATE);
      }
      return;
    }
    case SKC_SET_UPDATING:
      FCommonData->SetUpdating(SkinCommandArgument(message.WParam) == 1);
      for (TControl* child : std::vector(FFrame->GetControls())) {
        child->Perform(message.Msg, message.WParam, message.LParam);
      }
      return;
    case SKC_GET_UPDATING:
      message.Result =
          !(FCommonData->PaintState & kPlainBackground) && FCommonData->GetUpdating() ? 1 : 0;
      return;
    case SKC_PARENT_BG_CHANGED:
      if (FCommonData->HasTransparency()) FCommonData->BGChanged = true;
      return;
    case SKC_GET_GRAPHIC_BG: {
      const TsGeneralData* section = FCommonData->GetSection();
      LPARAM graphic = 0;
      if (FCommonData->SkinIndex >= 0 && manager && section) {
        graphic =
            section->GradientPercent + section->ImagePercent > 0 || FCommonData->RepaintIfMoved()
                ? 1
                : 0;
      }
      message.LParam = graphic;
      message.Result = graphic;
      return;
    }
    case SKC_GET_BG_COLOR:
      if (FCommonData->DependsOnParent()) {
        message.Result = static_cast<LRESULT>(KeyColor);
      } else {
        FCommonData->CommonWndProc(message);
      }
      return;
    default:
      FCommonData->CommonWndProc(message);
      return;
  }
}

void TsFrameAdapter::HandleMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_MOVE:
    case WM_SIZE: {
      FCommonData->BGChanged =
          FCommonData->BGChanged || message.Msg == WM_SIZE || FCommonData->RepaintIfMoved();
      if (FCommonData->BGChanged) {
        TMessage invalidate{SkinCommandMessage, MakeSkinCommand(SKC_INVALIDATE_BG, 1), 0, 0};
        FFrame->Broadcast(invalidate);
      }
      if (message.Msg == WM_SIZE && FFrame->HandleAllocated()) {
        ::InvalidateRect(FFrame->GetHandle(), nullptr, TRUE);
      }
      return CallOld(message);
    }
    case WM_PAINT:
      if (FFrame->IsDesigning() || !FFrame->GetParent() || IsDestroying()) return CallOld(message);
      PaintWindow(reinterpret_cast<HDC>(message.WParam));
      message.Result = 0;
      return;
    case WM_ERASEBKGND:
      if (FFrame->IsDesigning() || !FFrame->GetShowing()) return CallOld(message);
      if (!FormAnimating) {
        FCommonData->SetUpdating(FCommonData->Updating());
        if (!FCommonData->GetUpdating() &&
            (!FCommonData->DependsOnParent() || !FCommonData->BGChanged)) {
          PaintFrame(reinterpret_cast<HDC>(message.WParam));
        }
      }
      message.Result = 1;
      return;
    case WM_NCPAINT:
      if (FFrame->IsDesigning()) return CallOld(message);
      FCommonData->SetUpdating(FCommonData->Updating());
      message.Result = 0;
      return;
    case WM_PARENTNOTIFY: {
      const WORD event = LOWORD(message.WParam);
      if ((event != WM_CREATE && event != WM_DESTROY) || IsLoading() ||
          FFrame->GetControlState().Contains(csCreating)) {
        return CallOld(message);
      }
      // Passed on, the message may reach what else hooks the frame, such as another adapter, whose
      // offer of the frame's controls to OnSkinItem may free the frame, or the form, and this
      // adapter with it.
      const Link alive(this);
      CallOld(message);
      if (!alive) return;
      if (FScrollWnd && !FScrollWnd->GetHookRemoved()) RefreshScrollInfo(FScrollWnd, true);
      const TsSkinManager* manager = FCommonData->GetSkinManager();
      if (event == WM_CREATE && manager && manager->GetSkinningRules().Contains(srThirdParty)) {
        NotifyFormOfControl(*FFrame);
      }
      return;
    }
    case WM_PRINT: {
      FCommonData->SetUpdating(false);
      if (!ControlIsPaintable(FFrame)) return;
      const auto dc = reinterpret_cast<HDC>(message.WParam);
      PaintFrame(dc);
      if (FScrollWnd && !FScrollWnd->GetHookRemoved()) {
        PaintScrollBars(FScrollWnd, FFrame->GetHandle(), -1, dc);
      }
      return;
    }
    case CM_VISIBLECHANGED: {
      // Hidden, the frame takes the focus from its controls, whose OnExit may free the frame, or
      // the form, and the adapter with it.
      const Link alive(this);
      FCommonData->BGChanged = true;
      CallOld(message);
      if (!alive) return;
      if (TsSkinManager* manager = FCommonData->GetSkinManager();
          manager && FFrame->HandleAllocated()) {
        SendSkinCommand(FFrame->GetHandle(), SKC_REFRESH, ToLParam(manager));
      }
      return;
    }
    case CM_MOUSEENTER: {
      // The frame's OnMouseEnter may free it, and the adapter with it.
      const Link alive(this);
      CallOld(message);
      if (!alive) return;
      if (DefaultManager && FFrame->HandleAllocated()) {
        DefaultManager->SetHotWindow(FFrame->GetHandle());
      }
      return;
    }
    case CM_SHOWINGCHANGED: {
      // Passed on, the message may reach what else hooks the frame, such as another adapter, whose
      // offer of the frame's controls to OnSkinItem may free the frame, or the form, and this
      // adapter with it.
      const Link alive(this);
      CallOld(message);
      if (!alive) return;
      UpdateScrollBars();
      const TsSkinManager* manager = FCommonData->GetSkinManager();
      if (manager && manager->GetSkinningRules().Contains(srThirdParty)) {
        NotifyFormOfControl(*FFrame);
      }
      return;
    }
    default:
      return CallOld(message);
  }
}

void TsFrameAdapter::PaintWindow(HDC dc) {
  if (!FFrame->HandleAllocated()) return;
  const HWND window = FFrame->GetHandle();
  if (!skin::IsDestroying(*FFrame) && FFrame->GetParent() && !FCommonData->DependsOnParent()) {
    ::InvalidateRect(window, nullptr, TRUE);
  }
  const PaintScope paint(window);
  const GivenOrClientDC target(dc, window);
  const ScopedDCState saved(target);
  if (FCommonData->DependsOnParent()) {
    FCommonData->SetUpdating(FCommonData->Updating());
    if (!FCommonData->GetUpdating()) PaintFrame(target);
  }
}

void TsFrameAdapter::PaintFrame(HDC dc) {
  if (!dc || (FormAnimating && dc != AnimationDC)) return;
  if (!FCommonData->DependsOnParent()) return PaintPlainFrame(dc);
  ScopedDCState saved(dc);
  FCommonData->SetUpdating(FCommonData->Updating());
  if (FCommonData->GetUpdating()) return;
  FCommonData->BGChanged = FCommonData->BGChanged || FCommonData->Obscured;
  const bool changed = FCommonData->BGChanged;
  if (FCommonData->RepaintIfMoved() && FFrame->GetParent()) {
    const TRect client = FFrame->GetParent()->GetClientRect();
    const TRect bounds = FFrame->GetBoundsRect();
    FCommonData->Obscured = !client.Contains({bounds.Left + 1, bounds.Top + 1}) ||
                            !client.Contains({bounds.Right - 1, bounds.Bottom - 1});
  } else {
    FCommonData->Obscured = false;
  }
  if (changed && !FCommonData->GetCacheLocked()) PrepareCache();
  const TRect whole{0, 0, FFrame->GetWidth(), FFrame->GetHeight()};
  PaintCacheExcludingControls(*FFrame, *FCommonData, whole, whole, dc, true);
  PaintGraphicControls(dc, *FFrame, {});
  RepaintChildControls(*FFrame);
}

// A frame of one colour is filled inside its border, and keeps no cache.
void TsFrameAdapter::PaintPlainFrame(HDC dc) {
  FCommonData->SetUpdating(false);
  const int border = FCommonData->MaxBorderWidth();
  const TRect whole{0, 0, FFrame->GetWidth(), FFrame->GetHeight()};
  {
    ScopedDCState saved(dc);
    ExcludeGraphicControls(dc, *FFrame, 0, 0);
    TRect inner = whole;
    if (border > 0) {
      FCommonData->InitCacheBmp();
      TBitmap& cache = *FCommonData->GetCacheBmp();
      if (cache.GetWidth() != whole.Width() || cache.GetHeight() != whole.Height()) {
        cache.SetSize(whole.Width(), whole.Height());
      }
      TRect client;
      PaintControlBorder(dc, whole, border, client, 0, *FCommonData);
      inner.Inflate(-border, -border);
    }
    FillRectOnDC(dc, inner, FCommonData->GetBGColor(0));
  }
  if (border > 0 && FCommonData->GetCacheBmp()) {
    CopyBorderRing(dc, 0, 0, whole.Width(), whole.Height(),
                   FCommonData->GetCacheBmp()->GetCanvas().GetBareHandle(), 0, 0, border);
  }
  PaintGraphicControls(dc, *FFrame, {});
  if (TBitmap* cache = FCommonData->GetCacheBmp()) cache->SetSize(0, 0);
}

void TsFrameAdapter::PrepareCache() {
  if (FCommonData->DependsOnParent()) {
    FCommonData->InitCacheBmp();
    TBitmap& cache = *FCommonData->GetCacheBmp();
    cache.SetSize(FFrame->GetWidth(), FFrame->GetHeight());
    cache.GetCanvas().GetFont().Assign(&FFrame->GetFont());
    TacParentCache parent;
    FCommonData->GetParentCache(parent);
    const TRect whole{0, 0, FFrame->GetWidth(), FFrame->GetHeight()};
    PaintControlSection(*FCommonData, parent, {.PaintCenter = true, .UseCache = true}, cache,
                        {FFrame->GetLeft(), FFrame->GetTop()}, whole, 0);
  }
  FCommonData->BGChanged = false;
}

}  // namespace trovana::skin
