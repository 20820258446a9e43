#include "trovana/ui/grid/view/styles.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/ui/foundation/painters/standard_painter.h"
#include "trovana/ui/foundation/styles/style_repository.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/view/view.h"
#include "trovana/ui/grid/view/view_info.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomGridStyles)
TROVANA_DEFINE_CLASS(TcxCustomGridViewStyles)

// TcxCustomGridStyles

const TcxCustomLookAndFeelPainter& TcxCustomGridStyles::LookAndFeelPainter() const {
  const TcxCustomGridView* view = GetGridView();
  return view ? view->LookAndFeelPainter() : TcxStandardLookAndFeelPainter::Instance();
}

void TcxCustomGridStyles::Changed(int index) {
  Inherited::Changed(index);
  TcxCustomGridView* view = GetGridView();
  if (!view) return;
  view->UpdateLinkedComponentSlots();
  view->Changed(gcsSize);
}

void TcxCustomGridStyles::FontChanged(TcxControl* /*sender*/, TFont& /*font*/) {
  if (TcxCustomGridView* view = GetGridView()) view->Changed(gcsSize);
}

TcxPaintParams TcxCustomGridStyles::GetDefaultViewParams(int index, TObject* data) {
  TcxPaintParams params = Inherited::GetDefaultViewParams(index, data);
  params.Bitmap = nullptr;
  const TcxCustomGridView* view = GetGridView();
  if (!view) return params;
  if (TcxCustomGrid* grid = view->GetControl()) {
    params.Font = &grid->GetFont();
  } else if (view->GetViewInfo()) {
    params.Font = &view->GetViewInfo()->GetCanvas().GetFont();
  }
  return params;
}

void TcxCustomGridStyles::CollectLinkedComponents(std::vector<TComponent*>& list) {
  const TcxCustomGridView* view = GetGridView();
  const TComponent* viewOwner = view ? view->GetOwner() : nullptr;
  for (int i = 0; i < GetCount(); ++i) {
    const TcxStyle* style = GetItem(i).Style;
    TComponent* repository = style ? style->GetOwner() : nullptr;
    if (repository && repository != viewOwner && !HasItem(list, repository)) {
      list.push_back(repository);
    }
  }
}

// TcxCustomGridViewStyles

void TcxCustomGridViewStyles::Publish(PropertyTable<Self>& table) {
  table.Add("Background", &Self::GetBackground, &Self::SetBackground);
}

TcxCustomGridView* TcxCustomGridViewStyles::GetGridView() const {
  return dynamic_cast<TcxCustomGridView*>(GetOwner());
}

void TcxCustomGridViewStyles::Assign(const TPersistent* source) {
  Inherited::Assign(source);
  if (const auto* styles = dynamic_cast<const TcxCustomGridViewStyles*>(source)) {
    SetBackground(styles->GetBackground());
  }
}

TcxPaintParams TcxCustomGridViewStyles::GetDefaultViewParams(int index, TObject* data) {
  TcxPaintParams params = Inherited::GetDefaultViewParams(index, data);
  if (index == kBackground) {
    params.Color = LookAndFeelPainter().DefaultContentColor();
    params.TextColor = clGrayText;
  }
  return params;
}

}  // namespace trovana::ui
