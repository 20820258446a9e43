#include "trovana/ui/pagecontrol/tabs/tab.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/pagecontrol/painters/custom_painter.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxTab)

void TcxTab::Publish(PropertyTable<Self>& table) {
  table.Add("Caption", &Self::GetCaption, &Self::SetCaption);
  table.Add("Color", &Self::GetColor, &Self::SetColor).Default(clDefault);
  table.Add("Enabled", &Self::GetEnabled, &Self::SetEnabled).Default(true);
  table.Add("Highlighted", &Self::GetHighlighted, &Self::SetHighlighted).Default(false);
  table.Add("ImageIndex", &Self::GetImageIndex, &Self::SetImageIndex)
      .Stored(&Self::IsImageIndexStored);
  table.Add("Selected", &Self::GetSelected, &Self::SetSelected).Default(false);
  table.Add("Visible", &Self::GetVisible, &Self::SetVisible).Default(true);
}

void TcxTab::Create(TcxTabs* tabs, int index, std::wstring_view caption) {
  FTabs = tabs;
  FIndex = FImageIndex = index;
  FCaption = caption;
}

void TcxTab::Destroy() {
  if (FTabs) FTabs->Release(*this);
  Inherited::Destroy();
}

TcxCustomTabControl& TcxTab::Control() const { return FTabs->GetControl(); }

TPersistent* TcxTab::GetOwner() const { return FTabs; }

void TcxTab::ChangedIfShown(TcxTabChange change) {
  if (IsShown()) FTabs->TabChanged(GetVisibleIndex(), change);
}

void TcxTab::SetCaption(std::wstring_view value) {
  if (value == FCaption) return;
  FCaption = value;
  if (!FVisible) return;
  VerticalTextBitmap.reset();
  // Stretched rows and the thickness of rotated ones depend on the widths of all tabs.
  const bool keepsPlace = !Control().GetRotate() && !Control().GetMultiLine() &&
                          Control().GetPainter().CalculateTabNormalWidth(*this) == FNormalWidth;
  if (keepsPlace) return ChangedIfShown(TcxTabChange::kContent);
  FTabs->TabChanged(GetVisibleIndex(), TcxTabChange::kSize);
}

void TcxTab::SetColor(TColor value) {
  if (std::exchange(FColor, value) != value) ChangedIfShown(TcxTabChange::kColor);
}

void TcxTab::SetEnabled(bool value) {
  if (std::exchange(FEnabled, value) != value) ChangedIfShown(TcxTabChange::kEnabled);
}

void TcxTab::SetHighlighted(bool value) {
  if (std::exchange(FHighlighted, value) != value) ChangedIfShown(TcxTabChange::kHighlighted);
}

void TcxTab::SetImageIndex(int value) {
  value = std::max(value, -1);
  if (std::exchange(FImageIndex, value) != value) ChangedIfShown(TcxTabChange::kSize);
}

void TcxTab::SetSelected(bool value) {
  if (value == FSelected) return;
  TcxCustomTabControl& control = Control();
  if (value && !control.IsLoading()) {
    if (!control.GetPainter().AllowMultiSelectTabs()) {
      if (FIndex != control.GetTabIndex()) return;
    } else if (FTabs->HasSelectedTab()) {
      control.SetMultiSelect(true);
    }
  }
  FSelected = value;
  ChangedIfShown(TcxTabChange::kSelected);
}

void TcxTab::SetVisible(bool value) {
  if (value == FVisible) return;
  TcxCustomTabControl& control = Control();
  const bool passesSelection = !value && control.IsSelectionLinkedToVisibility() && IsMain();
  // The focus tab stays on its tab, and goes with this one when it is hidden.
  const TcxTab* focused = FTabs->KeyboardFocusTab();
  FVisible = value;
  if (value) {
    control.FVisibleTabs.Add(FIndex);
  } else {
    control.FVisibleTabs.Remove(FIndex);
  }
  control.FKeyboardFocusTab = focused ? focused->GetVisibleIndex() : -1;
  FTabs->TabChanged(-1, TcxTabChange::kSize);
  if (passesSelection && control.GetMainTab()) {
    control.SetTabIndex(control.GetMainTab()->GetIndex());
  }
}

int TcxTab::GetVisibleIndex() const { return Control().GetVisibleTabs().IndexOf(FIndex); }

bool TcxTab::IsMain() const { return IsAt(Control().FMainTab); }

bool TcxTab::IsHot() const { return IsAt(Control().FHotTab); }

bool TcxTab::IsPressed() const { return IsAt(Control().FPressedTab); }

bool TcxTab::HasKeyboardFocus() const { return IsAt(Control().FKeyboardFocusTab); }

bool TcxTab::IsEnabled() const { return FEnabled && Control().GetEnabled(); }

int TcxTab::GetExtent() const {
  return Control().GetRotate() ? FTabs->GetTabNormalHeight() : FNormalWidth;
}

bool TcxTab::IsInNearRow() const { return FVisibleRow < Control().GetNearRowCount(); }

TcxTabPosition TcxTab::GetRealSide() const {
  if (Control().HasVerticalRows()) return IsInNearRow() ? tpLeft : tpRight;
  return IsInNearRow() ? tpTop : tpBottom;
}

TcxTabOrientation TcxTab::GetOrientation() const {
  return TabOrientationOf(GetRealSide(), Control().GetTextDirection());
}

TRect TcxTab::GetNormalRect() const {
  return TransposedIf(Control().HasVerticalRows(),
                      TRect::FromBounds(FAlong, FAcross, GetExtent(), Control().GetRowHeight()));
}

TRect TcxTab::GetFullRect() const {
  if (!FVisible) return GetNormalRect();
  const TRect by = Control().GetPainter().GetTabCorrection(GetVisibleIndex());
  return cxInflateRectSides(GetNormalRect(), -by.Left, -by.Top, by.Right, by.Bottom);
}

TRect TcxTab::GetVisibleRect() const {
  if (!Control().GetShownTabRange().Contains(GetVisibleIndex())) return {};
  return GetFullRect().Intersection(IsInNearRow() ? Control().GetNearTabArea()
                                                  : Control().GetFarTabArea());
}

void TcxTab::AssignTo(TPersistent* destination) const {
  auto* tab = dynamic_cast<TcxTab*>(destination);
  if (!tab) return Inherited::AssignTo(destination);
  tab->SetCaption(FCaption);
  tab->SetEnabled(FEnabled);
  tab->SetHighlighted(FHighlighted);
  tab->SetImageIndex(Control().GetTabImageIndex(FIndex));
  tab->SetObject(FObject);
  tab->SetVisible(FVisible);
  tab->SetSelected(FSelected);
}

}  // namespace trovana::ui
