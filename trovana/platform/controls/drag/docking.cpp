// Controls and forms as dock clients and dock sites.
#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/drag/drag_object.h"
#include "trovana/platform/controls/form.h"

namespace trovana {

// The window in which a control other than a form floats; it goes when the control leaves it.
class TDockForm : public TCustomForm {
  TROVANA_CLASS(TDockForm, TCustomForm)

 public:
  void Dispatch(TMessage& message) override {
    if (message.Msg == CM_CONTROLCHANGE && GetControlCount() == 0) {
      Hide();
      return Release();
    }
    if (message.Msg == WM_NCLBUTTONDOWN && message.WParam == HTCAPTION && GetControlCount() > 0 &&
        GetControl(0)->GetDragKind() == dkDock) {
      return GetControl(0)->BeginDrag(false);
    }
    Inherited::Dispatch(message);
  }
};

TROVANA_DEFINE_CLASS(TDockForm)

bool TControl::GetFloating() const { return Is<TDockForm>(FParent); }

TSize TControl::GetUndockSize() const {
  return FHostDockSite && FUndockSize ? *FUndockSize : GetBoundsRect().Size();
}

void TControl::DoStartDock(Owned<TDragDockObject>& dragObject) { OnStartDock(this, dragObject); }

void TControl::DoEndDock(TObject* target, int x, int y) { OnEndDock(this, target, x, y); }

bool TControl::ManualDock(TWinControl* newDockSite) {
  if (!newDockSite) {
    const TPoint corner = GetBoundsRect().TopLeft();
    return ManualFloat(
        TRect::FromBounds(FParent ? FParent->ClientToScreen(corner) : corner, GetUndockSize()));
  }
  const Owned<TDragDockObject> source = New<TDragDockObject>(this);
  source->DragTarget = newDockSite;
  source->DragPos = newDockSite->GetClientOrigin();
  source->DockRect = TRect::FromBounds(source->DragPos, GetUndockSize());
  return DockAsDropped(newDockSite, *source);
}

bool TControl::ManualFloat(const TRect& screenBounds) {
  const Owned<TDragDockObject> source = New<TDragDockObject>(this);
  source->DockRect = screenBounds;
  return DockAsDropped(nullptr, *source);
}

bool TControl::DockAsDropped(TWinControl* newDockSite, TDragDockObject& source) {
  const KeepAlive pin(this);
  const Link<TWinControl> site = newDockSite;
  if (FHostDockSite && FHostDockSite != site && !FHostDockSite->DoUnDock(site, this)) return false;
  if (IsDestroying() || site != newDockSite) return false;
  if (site) {
    const TPoint at = site->ScreenToClient(source.DragPos);
    site->DockDrop(&source, at.X, at.Y);
  } else {
    Perform(CM_FLOAT, 0, ToLParam(&source));
  }
  return true;
}

void TControl::Dock(TWinControl* newDockSite, const TRect& bounds) {
  if (newDockSite && newDockSite == FHostDockSite) {
    if (FAlign == alNone) SetBoundsRect(bounds.Moved(-FParent->GetClientOrigin()));
    return;
  }
  const auto* self = dynamic_cast<TWinControl*>(this);
  if (self && self->ContainsControl(newDockSite)) {
    throw EInvalidOperation(L"A control cannot be docked into itself");
  }
  const KeepAlive pin(this);
  FControlState.Include(csDocking);
  const ScopeExit done([this] { FControlState.Exclude(csDocking); });
  if (!FHostDockSite) FUndockSize = GetBoundsRect().Size();
  const Link<TWinControl> oldSite = std::exchange(FHostDockSite, newDockSite);
  if (oldSite) std::erase(oldSite->FDockClients, this);
  try {
    if (newDockSite) {
      if (Is<TDockForm>(FParent)) SetAlign(alNone);
      newDockSite->FDockClients.push_back(this);
      newDockSite->DoAddDockClient(this, bounds);
    } else {
      FloatAt(bounds);
    }
  } catch (...) {
    if (FHostDockSite) std::erase(FHostDockSite->FDockClients, this);
    FHostDockSite = oldSite && oldSite->ContainsControl(this) ? oldSite.get() : nullptr;
    if (FHostDockSite) FHostDockSite->FDockClients.push_back(this);
    throw;
  }
  if (oldSite) oldSite->DoRemoveDockClient(this);
}

void TControl::FloatAt(const TRect& screenBounds) {
  auto* host = dynamic_cast<TDockForm*>(FParent);
  if (!host) {
    host = NewIn<TDockForm>(&Application());
    host->SetBorderStyle(bsSizeToolWin);
    host->SetCaption(GetCaption());
  }
  host->SetBoundsRect(host->GetBoundsRect().MovedTo(screenBounds.TopLeft()));
  host->SetClientSize(screenBounds.Size());
  SetParent(host);
  SetAlign(alClient);
  host->SetVisible(FVisible);
}

void TControl::LeaveDockSite() {
  const Link<TWinControl> site = FHostDockSite;
  if (!site) return;
  // The site cannot keep a control that is being freed, but it hears of it in the usual way.
  if (!site->IsDestroying()) site->DoUnDock(nullptr, this);
  FHostDockSite = nullptr;
  if (!site) return;
  std::erase(site->FDockClients, this);
  SetParent(nullptr);
  if (!site->IsDestroying()) site->DoRemoveDockClient(this);
}

void TControl::NotifyDockSite(TMessage& message) {
  if (!FHostDockSite || IsDestroying() || FHostDockSite->IsDestroying()) return;
  FHostDockSite->Perform(CM_DOCKNOTIFICATION, ToWParam(this), ToLParam(&message));
}

void TWinControl::GetSiteInfo(TControl* client, TRect& influenceRect, TPoint mousePos,
                              bool& canDock) {
  ::GetWindowRect(GetHandle(), influenceRect.Native());
  OnGetSiteInfo(this, client, influenceRect, mousePos, canDock);
}

void TWinControl::DockOver(TDragDockObject* source, int x, int y, TDragState state, bool& accept) {
  OnDockOver(this, source, x, y, state, accept);
}

void TWinControl::DockDrop(TDragDockObject* source, int x, int y) {
  const KeepAlive pin(this);
  source->GetControl()->Dock(this, source->DockRect);
  if (!IsDestroying()) OnDockDrop(this, source, x, y);
}

bool TWinControl::DoUnDock(TWinControl* newTarget, TControl* client) {
  bool allow = true;
  OnUnDock(this, client, newTarget, allow);
  return allow;
}

void TWinControl::DoAddDockClient(TControl* client, const TRect& bounds) {
  client->SetParent(this);
  client->SetBoundsRect(bounds.Moved(-GetClientOrigin()));
}

void TWinControl::DoRemoveDockClient(TControl*) {}

bool TCustomForm::GetFloating() const { return IsTopLevel() && !GetHostDockSite(); }

void TCustomForm::FloatAt(const TRect& screenBounds) {
  {
    // The form must not appear before it is in its place.
    const ScopedValue hold(FFormState, FFormState + fsCreating);
    SetParent(nullptr);
    SetAlign(alNone);
    SetBoundsRect(screenBounds);
  }
  FPositioned = true;
  UpdateControlState();
}

bool TCustomForm::StartDockByCaption(const TMessage& message) {
  if (message.WParam != HTCAPTION || GetDragKind() != dkDock || GetDragMode() != dmAutomatic ||
      FWindowState != wsNormal) {
    return false;
  }
  BringToFront();
  BeginDrag(false);
  return true;
}

}  // namespace trovana
