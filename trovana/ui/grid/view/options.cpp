#include "trovana/ui/grid/view/options.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/foundation/painters/standard_painter.h"
#include "trovana/ui/grid/view/site.h"
#include "trovana/ui/grid/view/styles.h"
#include "trovana/ui/grid/view/view.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomGridOptions)
TROVANA_DEFINE_CLASS(TcxCustomGridBackgroundBitmaps)
TROVANA_DEFINE_CLASS(TcxCustomGridOptionsBehavior)
TROVANA_DEFINE_CLASS(TcxCustomGridOptionsData)
TROVANA_DEFINE_CLASS(TcxCustomGridOptionsSelection)
TROVANA_DEFINE_CLASS(TcxCustomGridOptionsView)

// TcxCustomGridOptions

void TcxCustomGridOptions::Create(TcxCustomGridView* gridView) {
  Inherited::Create(nullptr);
  FGridView = gridView;
  if (FGridView) FGridView->AddOptions(this);
}

void TcxCustomGridOptions::Destroy() {
  if (FGridView) FGridView->RemoveOptions(this);
  Inherited::Destroy();
}

void TcxCustomGridOptions::Assign(const TPersistent* source) {
  if (!dynamic_cast<const TcxCustomGridOptions*>(source)) Inherited::Assign(source);
}

const TcxCustomLookAndFeelPainter& TcxCustomGridOptions::LookAndFeelPainter() const {
  return FGridView ? FGridView->LookAndFeelPainter() : TcxStandardLookAndFeelPainter::Instance();
}

void TcxCustomGridOptions::Changed(TcxGridChangeScope scope) {
  if (FGridView) FGridView->Changed(scope);
}

// TcxCustomGridBackgroundBitmaps

void TcxCustomGridBackgroundBitmaps::Publish(PropertyTable<Self>& table) {
  table.Add("Background", &Self::GetBackground, &Self::SetBackground)
      .Stored(&Self::IsBackgroundStored);
}

void TcxCustomGridBackgroundBitmaps::Destroy() {
  FBitmaps.clear();
  Inherited::Destroy();
}

void TcxCustomGridBackgroundBitmaps::Assign(const TPersistent* source) {
  if (const auto* bitmaps = dynamic_cast<const TcxCustomGridBackgroundBitmaps*>(source)) {
    SetValue(kBackground, bitmaps->GetValue(kBackground));
  }
  Inherited::Assign(source);
}

TBitmap* TcxCustomGridBackgroundBitmaps::GetValue(int index) const {
  Owned<TBitmap>& slot = FBitmaps[index];
  if (!slot) {
    slot = New<TBitmap>();
    slot->OnChange = TNotifyEvent(const_cast<Self*>(this), &Self::BitmapChanged);
  }
  return slot.get();
}

void TcxCustomGridBackgroundBitmaps::SetValue(int index, const TBitmap* value) {
  GetValue(index)->Assign(value);
}

int TcxCustomGridBackgroundBitmaps::GetBitmapStyleIndex(int index) const {
  return index == kBackground ? TcxCustomGridViewStyles::kBackground : -1;
}

TBitmap* TcxCustomGridBackgroundBitmaps::GetStyleBitmap(int index) const {
  const int styleIndex = GetBitmapStyleIndex(index);
  if (styleIndex == -1 || !GetGridView() || !GetGridView()->GetStyles()) return nullptr;
  return GetGridView()->GetStyles()->GetBitmap(styleIndex);
}

TBitmap* TcxCustomGridBackgroundBitmaps::GetBitmap(int index) const {
  TBitmap* own = GetValue(index);
  return own->IsEmpty() ? GetStyleBitmap(index) : own;
}

// TcxCustomGridOptionsBehavior

void TcxCustomGridOptionsBehavior::Publish(PropertyTable<Self>& table) {
  table
      .Add("PostponedSynchronization", &Self::GetPostponedSynchronization,
           &Self::SetPostponedSynchronization)
      .Default(true);
}

void TcxCustomGridOptionsBehavior::Assign(const TPersistent* source) {
  if (const auto* behavior = dynamic_cast<const TcxCustomGridOptionsBehavior*>(source)) {
    SetPostponedSynchronization(behavior->GetPostponedSynchronization());
  }
  Inherited::Assign(source);
}

// A clone has no setting of its own.
bool TcxCustomGridOptionsBehavior::GetPostponedSynchronization() const {
  const TcxCustomGridView* view = GetGridView();
  const TcxCustomGridView* pattern = view ? view->GetPatternGridView() : nullptr;
  if (pattern && pattern != view && pattern->GetOptionsBehavior()) {
    return pattern->GetOptionsBehavior()->FPostponedSynchronization;
  }
  return FPostponedSynchronization;
}

void TcxCustomGridOptionsBehavior::SetPostponedSynchronization(bool value) {
  ChangeValue(FPostponedSynchronization, value, gcsProperty);
}

// TcxCustomGridOptionsView

void TcxCustomGridOptionsView::Publish(PropertyTable<Self>& table) {
  table.Offer("ScrollBars", &Self::GetScrollBars, &Self::SetScrollBars).Default(ssBoth);
}

void TcxCustomGridOptionsView::Assign(const TPersistent* source) {
  if (const auto* view = dynamic_cast<const TcxCustomGridOptionsView*>(source)) {
    SetScrollBars(view->GetScrollBars());
  }
  Inherited::Assign(source);
}

TScrollStyle TcxCustomGridOptionsView::GetScrollBars() const {
  const TcxGridSite* site = GetGridView() ? GetGridView()->GetSite() : nullptr;
  return site ? site->GetScrollBars() : ssBoth;
}

void TcxCustomGridOptionsView::SetScrollBars(TScrollStyle value) {
  TcxGridSite* site = GetGridView() ? GetGridView()->GetSite() : nullptr;
  if (!site || value == site->GetScrollBars()) return;
  site->SetScrollBars(value);
  Changed(gcsLayout);
}

}  // namespace trovana::ui
