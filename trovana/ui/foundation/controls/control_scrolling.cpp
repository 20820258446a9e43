// TcxControl's own scroll bars.
#include "trovana/platform/core/scope.h"
#include "trovana/ui/foundation/base/system.h"
#include "trovana/ui/foundation/controls/control.h"
#include "trovana/ui/foundation/controls/control_parts.h"

namespace trovana::ui {
namespace {

constexpr TScrollBarKind kKinds[] = {sbHorizontal, sbVertical};

// Each bar can call for the other, so two passes settle an honest control and a third confirms it.
// The limit ends a layout that flips between two states.
constexpr int kMaxPasses = 4;

bool Allows(TScrollStyle style, TScrollBarKind kind) {
  return style == ssBoth || style == (kind == sbHorizontal ? ssHorizontal : ssVertical);
}

}  // namespace

void TcxControl::SetScrollBars(TScrollStyle value) {
  if (value == FScrollBars) return;
  FScrollBars = value;
  Relayout();
}

TcxControlScrollBar* TcxControl::GetScrollBar(TScrollBarKind kind) const {
  return FBars[Ord(kind)].get();
}

bool TcxControl::IsScrollBarVisible(TScrollBarKind kind) const {
  const TcxControlScrollBar* bar = GetScrollBar(kind);
  if (!bar || !UsesScrollBars()) return false;
  return FCalculatingScrollBars ? FBarInfo[Ord(kind)].Visible : bar->GetVisible();
}

bool TcxControl::IsInternalControl(const TControl* control) const {
  return control &&
         (control == GetHScrollBar() || control == GetVScrollBar() || control == FSizeGrip.get());
}

void TcxControl::InitScrollBars() {
  if (!UsesScrollBars()) return DestroyScrollBars();
  if (FSizeGrip) return;
  for (TScrollBarKind kind : kKinds) {
    auto& bar = FBars[Ord(kind)] = New<TcxControlScrollBar>(nullptr);
    bar->SetKind(kind);
    bar->OnScroll = {this, &Self::HandleScroll};
  }
  FSizeGrip = New<TcxSizeGrip>(nullptr);
  if (HandleAllocated()) ParentScrollBars();
}

void TcxControl::ParentScrollBars() {
  InitScrollBars();  // UsesScrollBars may depend on what did not exist during Create.
  if (!FSizeGrip) return;
  for (auto& bar : FBars) {
    bar->GetLookAndFeel()->SetMasterLookAndFeel(GetActiveLookAndFeel());
    bar->SetParent(this);
  }
  FSizeGrip->SetParent(this);
}

void TcxControl::DestroyScrollBars() {
  FSizeGrip.reset();
  for (auto& bar : FBars) bar.reset();
}

void TcxControl::SetScrollBarInfo(TScrollBarKind kind, int min, int max, int step, int page,
                                  int pos, bool allowShow, bool allowHide) {
  const bool scrolls = min <= max && page <= static_cast<int64_t>(max) - min && min <= pos;
  FBarInfo[Ord(kind)] = {
      .Min = min,
      .Max = max,
      .Step = step,
      .Page = page,
      .Pos = pos,
      .Enabled = scrolls,
      .Visible = allowShow && Allows(FScrollBars, kind) && (scrolls || !allowHide),
  };
}

void TcxControl::UpdateScrollBars() {
  if (!FSizeGrip || !UsesScrollBars() || IsDestroying() || FCalculatingScrollBars) return;
  FScrollBarsUpdateDue = true;
  if (FScrollBarsLockCount > 0 || FUpdatingScrollBars) return;

  const KeepAlive pin(this);
  const ScopedValue updating(FUpdatingScrollBars, true);
  for (int pass = 0; pass < kMaxPasses && std::exchange(FScrollBarsUpdateDue, false); ++pass) {
    CalculateScrollBars();
    if (!FSizeGrip) return;
    bool needsLayout = false;
    for (TScrollBarKind kind : kKinds) needsLayout |= ApplyScrollBarInfo(kind);
    PlaceScrollBars();
    if (needsLayout) BoundsChanged();
    if (!FSizeGrip) return;
  }
}

void TcxControl::CalculateScrollBars() {
  const ScopedValue calculating(FCalculatingScrollBars, true);
  const auto visibility = [this] { return std::pair(FBarInfo[0].Visible, FBarInfo[1].Visible); };
  for (ScrollBarInfo& info : FBarInfo) info = {};
  for (int pass = 0; pass < kMaxPasses; ++pass) {
    const auto before = visibility();
    InitScrollBarsParameters();
    if (visibility() == before) return;
  }
}

// True when the content has to be laid out again.
bool TcxControl::ApplyScrollBarInfo(TScrollBarKind kind) {
  const ScrollBarInfo& info = FBarInfo[Ord(kind)];
  TcxControlScrollBar& bar = *GetScrollBar(kind);
  if (info.Enabled || !info.Visible) {
    bar.SetSmallChange(info.Step);
    bar.SetLargeChange(info.Page);
    bar.SetParams(info.Min, info.Max, info.Page, info.Pos);
  }
  bar.SetEnabled(info.Enabled);

  const bool overshoots = info.Pos > bar.GetLastPosition() && info.Pos > info.Min;
  const bool appearsOrGoes = bar.GetVisible() != info.Visible;
  bar.SetVisible(info.Visible);
  return appearsOrGoes || (overshoots && IsScrollBarEndCheckNeeded(kind));
}

void TcxControl::PlaceScrollBars() {
  const bool horizontal = IsHScrollBarVisible();
  const bool vertical = IsVScrollBarVisible();
  if (horizontal) GetHScrollBar()->SetBoundsRect(GetHScrollBarBounds());
  if (vertical) GetVScrollBar()->SetBoundsRect(GetVScrollBarBounds());
  if (horizontal && vertical) {
    const TRect across = GetHScrollBar()->GetBoundsRect();
    const TRect down = GetVScrollBar()->GetBoundsRect();
    FSizeGrip->SetBoundsRect({down.Left, across.Top, down.Right, across.Bottom});
  }
  FSizeGrip->SetVisible(horizontal && vertical);
}

TRect TcxControl::GetHScrollBarBounds() const {
  const TRect client = TcxControl::GetClientBounds();
  return {client.Left, client.Bottom, client.Right, client.Bottom + cxGetSystemScrollBarSize().cy};
}

TRect TcxControl::GetVScrollBarBounds() const {
  const TRect client = GetClientBounds();
  return {client.Right, client.Top, client.Right + cxGetSystemScrollBarSize().cx, client.Bottom};
}

void TcxControl::BeginScrollBarsUpdate() {
  if (FScrollBarsLockCount++ == 0 && !FUpdatingScrollBars) FScrollBarsUpdateDue = false;
}

void TcxControl::EndScrollBarsUpdate() {
  if (--FScrollBarsLockCount == 0 && FScrollBarsUpdateDue) UpdateScrollBars();
}

TcxMouseWheelScrollingKind TcxControl::GetMouseWheelScrollingKind() const {
  return IsVScrollBarVisible() ? mwskVertical : mwskNone;
}

void TcxControl::ScrollContent(TcxDirection direction) {
  if (direction == dirNone || !(UsesScrollBars() || CanScrollWithoutScrollBars(direction))) return;
  const KeepAlive pin(this);
  ScrollStep(direction == dirLeft || direction == dirRight ? sbHorizontal : sbVertical,
             direction == dirLeft || direction == dirUp ? scLineUp : scLineDown);
  if (!IsDestroying()) Update();
}

void TcxControl::ScrollStep(TScrollBarKind kind, TScrollCode code) {
  if (TcxControlScrollBar* bar = GetScrollBar(kind)) return bar->Scroll(code);
  int pos = 0;
  Scroll(kind, code, pos);
}

void TcxControl::HandleScroll(TObject* sender, TScrollCode code, int& pos) {
  const KeepAlive pin(this);
  Scroll(static_cast<TcxScrollBar*>(sender)->GetKind(), code, pos);
}

}  // namespace trovana::ui
