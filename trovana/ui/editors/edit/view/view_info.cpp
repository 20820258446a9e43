#include "trovana/ui/editors/edit/view/view_info.h"

#include <vssym32.h>
#include "trovana/platform/controls/hints/hint_window.h"
#include "trovana/platform/controls/screen.h"
#include "trovana/ui/editors/edit/custom_edit.h"
#include "trovana/ui/editors/support/edit_drawing.h"
#include "trovana/ui/editors/support/frames.h"
#include "trovana/ui/editors/support/solid_brushes.h"
#include "trovana/ui/foundation/controls/cursors.h"
#include "trovana/ui/foundation/drawing/parent_background.h"
#include "trovana/ui/foundation/themes/composition.h"
#include "trovana/ui/foundation/themes/themes.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomEditViewInfo)

ClassRef<TcxEditButtonViewInfo> TcxCustomEditViewInfo::GetButtonViewInfoClass() const {
  return ClassOf<TcxEditButtonViewInfo>();
}

void TcxCustomEditViewInfo::SetButtonCount(int count) {
  while (GetButtonCount() > count) ButtonsInfo.pop_back();
  while (GetButtonCount() < count) ButtonsInfo.push_back(GetButtonViewInfoClass().New());
}

int TcxCustomEditViewInfo::FindButton(int buttonIndex) const {
  for (int index = 0; index < GetButtonCount(); ++index) {
    if (ButtonsInfo[index]->ButtonIndex == buttonIndex) return index;
  }
  return -1;
}

bool TcxCustomEditViewInfo::HasHotButton() const {
  return std::ranges::any_of(ButtonsInfo,
                             [](const auto& button) { return button->State == ebsHot; });
}

void TcxCustomEditViewInfo::Assign(const TcxContainerViewInfo* source) {
  if (const auto* other = dynamic_cast<const TcxCustomEditViewInfo*>(source)) {
    StoreBackgroundColor(other->BackgroundColor);
    BorderColor = other->BorderColor;
    EditBorderStyle = other->EditBorderStyle;
    StateFlags = other->StateFlags;
    ThemeState = other->ThemeState;
    SetButtonCount(other->GetButtonCount());
    for (int index = 0; index < GetButtonCount(); ++index)
      GetButton(index).Assign(&other->GetButton(index));
    PressedButtonIndex = other->PressedButtonIndex;
    HotButtonIndex = other->HotButtonIndex;
  }
  Inherited::Assign(source);
}

void TcxCustomEditViewInfo::Offset(int dx, int dy) {
  Inherited::Offset(dx, dy);
  InnerEditRect.Offset(dx, dy);
  OuterBorderRect.Offset(dx, dy);
  for (const auto& button : ButtonsInfo) button->Offset(dx, dy);
}

int TcxCustomEditViewInfo::GetHitPart(TPoint point) const {
  for (const auto& button : ButtonsInfo) {
    if (button->State == ebsHot) return button->ButtonIndex;
  }
  return BorderArea.Contains(point) ? kEditPartContent : kEditPartNone;
}

TRect TcxCustomEditViewInfo::GetPartRect(int part) const {
  if (part != kEditPartContent)
    return HasIndex(ButtonsInfo, part) ? GetButton(part).Bounds : TRect();
  TRect rect = BorderArea;
  for (const auto& button : ButtonsInfo) {
    if (button->Bounds.IsEmpty()) continue;
    if (button->LeftAlignment) {
      rect.Left = std::max(rect.Left, button->Bounds.Right);
    } else {
      rect.Right = std::min(rect.Right, button->Bounds.Left);
    }
  }
  return rect;
}

bool TcxCustomEditViewInfo::IsPointOnButton(TPoint point) const {
  const TPoint own = point - TPoint(Left, Top);
  return std::ranges::any_of(ButtonsInfo,
                             [own](const auto& button) { return button->Bounds.Contains(own); });
}

std::optional<TcxEditHint> TcxCustomEditViewInfo::QueryHint(TcxCanvas& canvas, TPoint point) {
  return QueryHintInRect(canvas, point, {});
}

std::optional<TcxEditHint> TcxCustomEditViewInfo::QueryHintInRect(TcxCanvas& canvas, TPoint point,
                                                                  const TRect& visibleRect) {
  const int part = GetHitPart(point);
  if (part < 0 || part >= EditProperties->GetButtons()->GetCount()) return std::nullopt;
  const std::wstring text = GetShortHint(EditProperties->GetButtons()->GetItem(part)->GetHint());
  if (text.empty()) return std::nullopt;
  const TRect size = New<THintWindow>(nullptr)->CalcHintRect(Screen().GetWidth(), text);
  return TcxEditHint{text, size.Moved(point.X, point.Y + cxGetCursorSize().cy)};
}

bool TcxCustomEditViewInfo::HasSameBorder(const TcxCustomEditViewInfo& other) const {
  return EditBorderStyle == other.EditBorderStyle &&
         (EditBorderStyle == ebsNone || BorderColor == other.BorderColor);
}

TcxRegion TcxCustomEditViewInfo::BuildUpdateRegion(const TcxContainerViewInfo* previous) const {
  TcxRegion region = Inherited::BuildUpdateRegion(previous);
  const auto* other = dynamic_cast<const TcxCustomEditViewInfo*>(previous);
  if (!other || !HasSameBorder(*other) || GetButtonCount() != other->GetButtonCount() ||
      ThemeState != other->ThemeState) {
    if (!Bounds.IsEmpty()) region.Combine(Bounds, roAdd);
    return region;
  }
  for (int index = 0; index < GetButtonCount(); ++index) {
    UniteRegions(region, GetButton(index).GetUpdateRegionAgainst(other->GetButton(index)));
  }
  return region;
}

bool TcxCustomEditViewInfo::Repaint(TWinControl& control, const TcxCustomEditViewInfo* previous) {
  return RepaintChanges(control, {}, previous);
}

bool TcxCustomEditViewInfo::RepaintChanges(TWinControl& control, const TRect& innerEditRect,
                                           const TcxCustomEditViewInfo* previous) {
  if (!control.HandleAllocated()) return false;
  const TPoint origin(Left, Top);
  const auto invalidateOutside = [&](const TRect& kept) {
    if (Bounds.IsEmpty() || kept == Bounds) return false;
    InvalidateRectOutside(control.GetHandle(), Bounds.Moved(origin), kept.Moved(origin),
                          EraseOnInvalidate);
    return true;
  };
  const TRect innerEdit = innerEditRect.Intersection(ClientRect);
  if (!previous) {
    invalidateOutside(innerEdit);
    return false;
  }

  const bool sameCount = GetButtonCount() == previous->GetButtonCount();
  bool changed = false;
  if (!sameCount || ThemeState != previous->ThemeState ||
      BackgroundColor != previous->BackgroundColor ||
      (StateFlags != previous->StateFlags && RepaintsOnStateChange())) {
    changed = invalidateOutside(innerEdit);
  } else if (!HasSameBorder(*previous)) {
    changed = invalidateOutside(BorderArea);
  }
  for (int index = 0; sameCount && index < GetButtonCount(); ++index) {
    changed |= GetButton(index).RepaintIfChanged(control, previous->GetButton(index), origin);
  }
  return changed;
}

void TcxCustomEditViewInfo::Paint(TcxCanvas& canvas) {
  OnBeforePaint(this, canvas);
  Inherited::Paint(canvas);
}

void TcxCustomEditViewInfo::PaintContent(TcxCanvas& canvas) {
  DrawEditBackgroundAndButtons(canvas, *this, true, efkPlain);
}

TcxPainterColors TcxCustomEditViewInfo::GetEditColors() const {
  return Edit && !IsInplace ? Edit->GetPainterColors() : TcxPainterColors();
}

bool TcxCustomEditViewInfo::IsTransparentPainting() const {
  return Transparent || (Edit && Edit->GetTransparent());
}

TcxEditBackgroundKind TcxCustomEditViewInfo::GetBackgroundKind() {
  if (IsInplace) {
    if (HasCustomBackground()) return ebgCustom;
    return IsTransparentPainting() ? ebgNone : ebgSolid;
  }
  if (IsTransparentPainting()) return ebgParent;
  if (Edit && Edit->PaintsParentThemedBackground()) return ebgThemedParent;
  return NativeStyle ? ebgSolid : ebgLookAndFeel;
}

bool TcxCustomEditViewInfo::HasTransparentBackground() {
  const TcxEditBackgroundKind kind = GetBackgroundKind();
  return kind != ebgLookAndFeel && kind != ebgSolid;
}

void TcxCustomEditViewInfo::SetOnDrawBackground(const TcxEditDrawBackgroundEvent& handler) {
  OnCustomDrawBackground = handler;
}

bool TcxCustomEditViewInfo::FireDrawBackground(TcxCanvas* canvas) {
  bool processed = false;
  OnCustomDrawBackground(this, canvas, processed);
  return processed;
}

void TcxCustomEditViewInfo::DrawBackgroundArea(TcxCanvas& canvas, const TRect& rect, bool noClip,
                                               const TRect& clipRect) {
  const TcxEditBackgroundKind kind = GetBackgroundKind();
  std::optional<ScopedClipRegion> clip;
  if (!noClip || (kind != ebgSolid && kind != ebgNone)) clip.emplace(canvas);
  if (!noClip) canvas.IntersectClipRect(clipRect);
  switch (kind) {
    case ebgCustom:
      canvas.IntersectClipRect(rect);
      DrawCustomBackground(canvas);
      break;
    case ebgLookAndFeel:
      DrawEditBackgroundAndButtons(canvas, *this, true, efkPlain);
      break;
    case ebgSolid:
      FillRectSolid(canvas, rect, BackgroundColor);
      break;
    case ebgParent:
      if (Edit) cxDrawTransparentControlBackground(*Edit, canvas, rect);
      break;
    case ebgThemedParent:
      cxDrawThemeParentBackground(*Edit, canvas, rect);
      break;
    case ebgNone:
      break;
  }
}

void TcxCustomEditViewInfo::DrawEditBackground(TcxCanvas& canvas, bool fillContent,
                                               TcxEditFrameKind frameKind) {
  const bool framed = !IsInplace && EditBorderStyle != ebsNone;
  const TRect area = framed ? DrawNativeFrame(canvas, frameKind) : Bounds;
  if (fillContent && !Transparent) FillRectSolid(canvas, area, BackgroundColor);
}

// Gives the area within the frame, which it leaves unpainted.
TRect TcxCustomEditViewInfo::DrawNativeFrame(TcxCanvas& canvas, TcxEditFrameKind frameKind) {
  const HTHEME theme = dxOpenThemeForObjectType(totEdit);
  const bool composition = IsCompositionEnabled();
  const int part = composition ? EP_BACKGROUND : EP_EDITTEXT;
  TRect area = BorderArea;
  if (composition && frameKind == efkListCombo) area = ClientRect;

  const ScopedClipRegion clip(canvas);
  canvas.ExcludeClipRect(area);
  if (Edit && dxIsThemeBackgroundPartiallyTransparent(theme, part, ThemeState)) {
    cxDrawThemeParentBackground(*Edit, canvas, Bounds);
  }
  dxDrawThemeBackground(theme, canvas.GetBareHandle(), part, ThemeState, Bounds);
  return area;
}

}  // namespace trovana::ui
