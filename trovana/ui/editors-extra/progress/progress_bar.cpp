#include "trovana/ui/editors-extra/progress/progress_bar.h"

#include "trovana/platform/controls/property_groups.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/ui/editors-extra/support/extra_strings.h"
#include "trovana/ui/editors/edit/edit_locks.h"
#include "trovana/ui/foundation/base/registered_classes.h"
#include "trovana/ui/foundation/painters/painter_types.h"

namespace trovana::ui {
namespace {

constexpr TSize kDefaultSize{121, 21};

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomProgressBar)

void TcxCustomProgressBar::Publish(PropertyTable<Self>& table) {
  table.Offer("Position", &Self::GetPosition, &Self::SetPosition).Default(0);
}

void TcxCustomProgressBar::SetPosition(double value) {
  if (value == GetPosition()) return;
  SetEditValue(IsLoading() ? value : GetActiveProperties()->ClampToRange(value));
}

TcxCustomEditPropertiesClass TcxCustomProgressBar::GetPropertiesClass() const {
  return ClassOf<TcxCustomProgressBarProperties>();
}

void TcxCustomProgressBar::PropertiesChanged(TcxCustomEditProperties* properties) {
  KeepEditValueInRange();
  GetActiveProperties()->ClampPosition(*GetViewInfo());
  Inherited::PropertiesChanged(properties);
  Invalidate();
}

// A new position that moves no edge and changes no text is not repainted.
void TcxCustomProgressBar::SynchronizeDisplayValue() {
  TcxCustomProgressBarViewInfo& info = *GetViewInfo();
  const TcxProgressBarLayout oldLayout = info.GetLayout();
  const std::wstring oldText = info.GetShownText();

  info.Position = GetActiveProperties()->ValueToPosition(GetEditValue());
  GetActiveProperties()->ClampPosition(info);
  UpdateContainerState();

  if (GetActiveProperties()->GetTransparent()) {
    Invalidate();
  } else if (info.GetLayout() != oldLayout || info.GetShownText() != oldText) {
    InvalidateRect(info.GetLayout().Outer, false);
  }
}

TcxContainerStyleValues TcxCustomProgressBar::GetHiddenStyleValues() const {
  return Inherited::GetHiddenStyleValues() + csvHotTrack;
}

TcxEditStateColorKind TcxCustomProgressBar::GetPainterColorKind() const {
  return GetEnabled() ? esckFocused : esckDisabled;
}

// The range may have been read after the position.
void TcxCustomProgressBar::Loaded() {
  Inherited::Loaded();
  SynchronizeDisplayValue();
}

void TcxCustomProgressBar::Initialize() {
  Inherited::Initialize();
  SetControlStyle(GetControlStyle() - TControlStyle{csCaptureMouse, csClickEvents, csDoubleClicks});
  SetBounds(GetLeft(), GetTop(), kDefaultSize.cx, kDefaultSize.cy);
}

TcxEditSizeProperties TcxCustomProgressBar::GetEditSizeProperties() const {
  return {.MaxLineCount = 1, .Width = GetViewInfo()->TextBounds.Width()};
}

void TcxCustomProgressBar::KeepEditValueInRange() {
  if (IsInplace() || IsLoading() || IsBoundToDataStore() || InnerEditNotReady()) return;
  const double position = GetActiveProperties()->ValueToPosition(GetEditValue());
  const double clamped = GetActiveProperties()->ClampToRange(position);
  if (clamped == position) return;
  const auto action = ScopedUserAction(*this);
  SetEditValueDirect(clamped);
}

TROVANA_DEFINE_CLASS(TcxProgressBar)

void TcxProgressBar::Publish(PropertyTable<Self>& table) {
  table.Expose(kLayoutProperties);
  table.Expose(kDragProperties);
  table.Expose(kHintProperties);
  table.Expose(kTabProperties);
  table.Expose({"AutoSize", "Enabled", "ParentFont", "PopupMenu", "Transparent", "Visible"});
  table.Expose("ParentColor").Default(true);
  table.Expose({"Properties", "Position", "Style", "StyleDisabled", "StyleFocused", "StyleHot"});
  table.Expose("OnContextPopup");
  table.Expose(kDragEvents);
  table.Expose(kFocusEvents);
  table.Expose(kKeyEvents);
  table.Expose(kMouseEvents);
}

TcxCustomEditPropertiesClass TcxProgressBar::GetPropertiesClass() const {
  return ClassOf<TcxProgressBarProperties>();
}

void RegisterProgressBar(Startup& startup) {
  startup.RegisterClasses<TcxProgressBar>();
  GetEditPropertiesRegistry().AddClass(ClassOf<TcxProgressBarProperties>(),
                                       cxGetLocalizedResString(scxSEditRepositoryProgressBarItem));
  startup.OnShutdown(
      [] { GetEditPropertiesRegistry().RemoveClass(ClassOf<TcxProgressBarProperties>()); });
  RegisterFilterEditHelper(startup, ClassOf<TcxProgressBarProperties>(),
                           FilterEditHelperOf<TcxFilterProgressBarHelper>());
}

void TcxFilterProgressBarHelper::SetupFilterEditProperties(TcxCustomEditProperties* properties,
                                                           const TcxCustomEditProperties* source,
                                                           bool keepButtons) const {
  TcxFilterSpinEditHelper::SetupFilterEditProperties(properties, source, keepButtons);
  // The bar has no buttons of its own to copy: the spin editor's two come back.
  constexpr int kSpinButtonCount = 2;
  for (int index = 0; index < kSpinButtonCount; ++index) properties->GetButtons()->Add();
  const auto* bar = As<TcxCustomProgressBarProperties>(source);
  properties->SetMinValue(bar->GetMin());
  properties->SetMaxValue(bar->GetMax());
}

}  // namespace trovana::ui
