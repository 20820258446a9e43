#include "trovana/ui/pagecontrol/pages/tab_sheet.h"

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/messages.h"
#include "trovana/platform/controls/property_groups.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/ui/pagecontrol/pages/page_control.h"
#include "trovana/ui/pagecontrol/painters/custom_painter.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxTabSheet)

void TcxTabSheet::Publish(PropertyTable<Self>& table) {
  table.Expose({"BorderWidth", "Caption", "Color", "Constraints", "DragMode", "Enabled", "Font",
                "ParentColor", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint"});
  table.Add("Highlighted", &Self::GetHighlighted, &Self::SetHighlighted).Default(false);
  table.Add("ImageIndex", &Self::GetImageIndex, &Self::SetImageIndex).Default(-1);
  table.Add("PageIndex", &Self::GetPageIndex, &Self::SetPageIndex).Stored(false);
  table.Add("TabVisible", &Self::GetTabVisible, &Self::SetTabVisible).Default(true);
  table.Expose("Visible").Stored(false);
  for (std::string_view name : {"Left", "Top", "Width", "Height"})
    table.Redefine(name).Stored(false);
  table.Expose(kMouseEvents);
  table.Expose(kDragEvents);
  table.Expose(kFocusEvents);
  table.Expose({"OnContextPopup", "OnResize"});
  table.Add("OnHide", &Self::OnHide);
  table.Add("OnShow", &Self::OnShow);
}

void TcxTabSheet::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetAlign(alClient);
  SetControlStyle(GetControlStyle() + TControlStyle{csAcceptsControls, csNoDesignVisible});
  SetVisible(false);
  SetTabStop(false);
}

void TcxTabSheet::Destroy() {
  if (FPageControl) {
    if (FPageControl->FUndockingPage == this) FPageControl->FUndockingPage = nullptr;
    FPageControl->RemovePage(this);
  }
  Inherited::Destroy();
}

void TcxTabSheet::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  params.WindowClass.style &= ~(CS_HREDRAW | CS_VREDRAW);
}

void TcxTabSheet::SetPageControl(TcxPageControl* value) {
  if (value == FPageControl) return;
  if (FPageControl) FPageControl->RemovePage(this);
  if (!value) return;
  value->InsertPage(this);
  if (!value->IsLoading() && !value->GetActivePage()) value->SetActivePage(this);
}

void TcxTabSheet::SetParent(TWinControl* parent) {
  if (parent && !Is<TcxPageControl>(parent)) throw EAbort();
  if (parent == FPageControl) return SetWindowParent(parent);
  SetPageControl(As<TcxPageControl>(parent));
}

void TcxTabSheet::SetWindowParent(TWinControl* parent) { Inherited::SetParent(parent); }

int TcxTabSheet::GetPageIndex() const {
  return FPageControl ? IndexOfItem(FPageControl->FPages, this) : -1;
}

void TcxTabSheet::SetPageIndex(int value) {
  if (!FPageControl) return;
  FPageControl->MovePage(this, value);
}

int TcxTabSheet::GetTabVisibleIndex() const { return FTab ? FTab->GetVisibleIndex() : -1; }

void TcxTabSheet::UpdateTab() {
  if (FPageControl) FPageControl->UpdateTabFromPage(this);
}

void TcxTabSheet::SetTabVisible(bool value) {
  FTabVisible = value;
  UpdateTab();
  if (value && FPageControl && FPageControl->GetPageCount() == 1 &&
      !FPageControl->GetActivePage()) {
    FPageControl->SetActivePage(this);
  }
}

void TcxTabSheet::SetHighlighted(bool value) {
  if (std::exchange(FHighlighted, value) != value) UpdateTab();
}

void TcxTabSheet::SetImageIndex(int value) {
  if (std::exchange(FImageIndex, value) != value) UpdateTab();
}

bool TcxTabSheet::IsThemed() const {
  return FPageControl && FPageControl->GetPainter().IsNativePainting();
}

void TcxTabSheet::ColorChanged() {
  if (FTab && FTab->GetVisibleIndex() != -1) {
    FPageControl->GetTabs()->TabChanged(FTab->GetVisibleIndex(), TcxTabChange::kSize);
  }
  if (GetBorderWidth() != 0 && HandleAllocated()) {
    SetWindowPos(GetHandle(), nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  Invalidate();
}

void TcxTabSheet::ShowingChanged() {
  try {
    if (GetShowing()) {
      OnShow(this);
    } else {
      OnHide(this);
    }
  } catch (...) {
    TApplication::HandleException(this);
  }
}

void TcxTabSheet::EraseBackground(HDC dc) {
  TcxCustomTabControl& control = *FPageControl;
  TcxPCCustomPainter& painter = control.GetPainter();
  if (painter.IsNativePainting()) return painter.DrawNativeTabsBackground(dc, *this);
  const int saved = SaveDC(dc);
  const ScopeExit restore([dc, saved] { RestoreDC(dc, saved); });
  SetWindowOrgEx(dc, GetLeft(), GetTop(), nullptr);
  TCanvas& canvas = control.GetCanvas().GetCanvas();
  const CanvasLock lock(canvas);
  const ScopedCanvasHandle bound(canvas, dc);
  painter.DrawSheetBackground();
}

void TcxTabSheet::PaintThemedBorder() {
  HDC dc = GetWindowDC(GetHandle());
  const ScopeExit release([this, dc] { ReleaseDC(GetHandle(), dc); });
  const int border = GetBorderWidth();
  ExcludeClipRect(dc, border, border, GetWidth() - border, GetHeight() - border);
  FPageControl->GetPainter().DrawNativeTabsBackground(dc, *this);
}

void TcxTabSheet::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_TEXTCHANGED:
    case CM_ENABLEDCHANGED:
      Inherited::Dispatch(message);
      return UpdateTab();
    case CM_SHOWINGCHANGED:
      Inherited::Dispatch(message);
      return ShowingChanged();
    case CM_COLORCHANGED:
    case CM_PARENTCOLORCHANGED:
      Inherited::Dispatch(message);
      return ColorChanged();
    case WM_ERASEBKGND:
      if (!FPageControl) break;
      EraseBackground(message.WParamAs<HDC>());
      message.Result = 1;
      return;
    case WM_NCPAINT:
      if (!IsThemed() || GetBorderWidth() == 0) break;
      return PaintThemedBorder();
    case WM_SIZE:
    case WM_MOVE:
      Inherited::Dispatch(message);
      return Invalidate();
  }
  Inherited::Dispatch(message);
}

}  // namespace trovana::ui
