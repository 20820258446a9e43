#include "trovana/ui/grid/control/level_options.h"

#include <algorithm>

#include "trovana/platform/core/property_table.h"
#include "trovana/ui/foundation/painters/standard_painter.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/control/level.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxGridLevelOptions)
TROVANA_DEFINE_CLASS(TcxGridRootLevelOptions)
TROVANA_DEFINE_CLASS(TcxGridLevelStyles)

namespace {

const TcxCustomLookAndFeelPainter& PainterOf(const TcxGridLevel* level) {
  if (level && level->GetGrid()) return level->GetGrid()->LookAndFeelPainter();
  return TcxStandardLookAndFeelPainter::Instance();
}

}  // namespace

// TcxGridLevelOptions

void TcxGridLevelOptions::Publish(PropertyTable<Self>& table) {
  table.Add("DetailFrameColor", &Self::GetDetailFrameColor, &Self::SetDetailFrameColor)
      .Default(clDefault);
  table.Add("DetailFrameWidth", &Self::GetDetailFrameWidth, &Self::SetDetailFrameWidth).Default(1);
  table.Add("DetailTabsPosition", &Self::GetDetailTabsPosition, &Self::SetDetailTabsPosition)
      .Default(dtpNone);
  table.Add("TabsForEmptyDetails", &Self::GetTabsForEmptyDetails, &Self::SetTabsForEmptyDetails)
      .Default(true);
}

TPersistent* TcxGridLevelOptions::GetOwner() const { return FOwnerLevel; }

void TcxGridLevelOptions::Assign(const TPersistent* source) {
  const auto* options = dynamic_cast<const TcxGridLevelOptions*>(source);
  if (!options) return Inherited::Assign(source);
  SetDetailFrameColor(options->GetDetailFrameColor());
  SetDetailFrameWidth(options->GetDetailFrameWidth());
  SetDetailTabsPosition(options->GetDetailTabsPosition());
  SetTabsForEmptyDetails(options->GetTabsForEmptyDetails());
}

void TcxGridLevelOptions::SetDetailFrameColor(TColor value) {
  if (value == FDetailFrameColor) return;
  FDetailFrameColor = value;
  if (FOwnerLevel) FOwnerLevel->Changed(false);
}

TColor TcxGridLevelOptions::GetActualDetailFrameColor() const {
  if (FDetailFrameColor != clDefault) return FDetailFrameColor;
  return PainterOf(FOwnerLevel).DefaultFixedSeparatorColor();
}

void TcxGridLevelOptions::SetDetailFrameWidth(int value) {
  value = std::max(value, 0);
  if (value == FDetailFrameWidth) return;
  FDetailFrameWidth = value;
  if (FOwnerLevel) FOwnerLevel->Changed(true);
}

void TcxGridLevelOptions::SetDetailTabsPosition(TcxGridDetailTabsPosition value) {
  if (value == FDetailTabsPosition) return;
  FDetailTabsPosition = value;
  if (FOwnerLevel) FOwnerLevel->Changed(true);
}

void TcxGridLevelOptions::SetTabsForEmptyDetails(bool value) {
  if (value == FTabsForEmptyDetails) return;
  FTabsForEmptyDetails = value;
  if (FOwnerLevel) FOwnerLevel->Changed(true);
}

// TcxGridRootLevelOptions

void TcxGridRootLevelOptions::Publish(PropertyTable<Self>& table) {
  table.Redefine("DetailFrameWidth").Default(0);
}

void TcxGridRootLevelOptions::Create(TcxGridLevel* level) {
  Inherited::Create(level);
  InitDetailFrameWidth(0);
}

// TcxGridLevelStyles

void TcxGridLevelStyles::Publish(PropertyTable<Self>& table) {
  table.Add("Tab", &Self::GetTab, &Self::SetTab);
  table.Add("TabsBackground", &Self::GetTabsBackground, &Self::SetTabsBackground);
  table.Add("OnGetOwnTabStyle", &Self::OnGetOwnTabStyle);
  table.Add("OnGetTabStyle", &Self::OnGetTabStyle);
}

TcxGridLevel* TcxGridLevelStyles::GetOwnerLevel() const {
  return dynamic_cast<TcxGridLevel*>(GetOwner());
}

void TcxGridLevelStyles::Assign(const TPersistent* source) {
  Inherited::Assign(source);
  if (const auto* styles = dynamic_cast<const TcxGridLevelStyles*>(source)) {
    SetTab(styles->GetTab());
    SetTabsBackground(styles->GetTabsBackground());
  }
}

void TcxGridLevelStyles::Changed(int index) {
  Inherited::Changed(index);
  if (TcxGridLevel* level = GetOwnerLevel()) level->Changed(true);
}

void TcxGridLevelStyles::DoGetOwnTabStyle(TcxCustomGridRecord* masterRecord, TcxStyle*& style) {
  OnGetOwnTabStyle(GetOwnerLevel(), masterRecord, style);
}

TcxPaintParams TcxGridLevelStyles::GetTabParams(TcxCustomGridRecord* masterRecord,
                                                TcxGridLevel* tabLevel) {
  TcxStyle* style = nullptr;
  // The handlers may free the levels, with the grid or the form; then there is nothing to show.
  const Link<TcxGridLevelStyles> alive(this);
  const Link<TcxGridLevel> tab(tabLevel);
  OnGetTabStyle(GetOwnerLevel(), tabLevel, style);
  if (tab) tab->GetStyles()->DoGetOwnTabStyle(masterRecord, style);
  if (!alive) return {};
  return GetViewParams(kTab, nullptr, style);
}

TcxPaintParams TcxGridLevelStyles::GetDefaultViewParams(int index, TObject* data) {
  TcxPaintParams params = Inherited::GetDefaultViewParams(index, data);
  const TcxGridLevel* level = GetOwnerLevel();
  if (level && level->GetGrid()) params.Font = &level->GetGrid()->GetFont();
  const TcxCustomLookAndFeelPainter& painter = PainterOf(level);
  if (index == kTab) {
    params.Color = painter.DefaultTabColor();
    params.TextColor = painter.DefaultTabTextColor();
  } else if (index == kTabsBackground) {
    params.Color = clDefault;
  }
  return params;
}

}  // namespace trovana::ui
