#include "trovana/ui/grid/records/painters/filter_box_painters.h"

#include "trovana/ui/data/filter/data_filter.h"
#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/grid/records/filter_box/filter_box_view_infos.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomGridFilterButtonPainter)
TROVANA_DEFINE_CLASS(TcxGridFilterCloseButtonPainter)
TROVANA_DEFINE_CLASS(TcxGridFilterActivateButtonPainter)
TROVANA_DEFINE_CLASS(TcxGridFilterDropDownButtonPainter)
TROVANA_DEFINE_CLASS(TcxGridFilterCustomizeButtonPainter)
TROVANA_DEFINE_CLASS(TcxGridFilterPainter)

namespace {

TcxCustomGridFilterButtonViewInfo& ButtonOf(const TcxCustomGridCellPainter& painter) {
  return *static_cast<TcxCustomGridFilterButtonViewInfo*>(painter.GetViewInfo());
}

}  // namespace

void TcxGridFilterCloseButtonPainter::DrawBackgroundAndText() {
  TcxCustomGridFilterButtonViewInfo& button = ButtonOf(*this);
  button.LookAndFeelPainter().DrawFilterBoxCloseButton(GetCanvas(), button.Bounds,
                                                       button.GetButtonState());
}

void TcxGridFilterActivateButtonPainter::DrawBackgroundAndText() {
  TcxCustomGridFilterButtonViewInfo& button = ButtonOf(*this);
  button.LookAndFeelPainter().DrawFilterBoxCheckButton(
      GetCanvas(), button.Bounds, button.GetButtonState(), button.GetFilter().GetActive());
}

void TcxGridFilterDropDownButtonPainter::DrawBackgroundAndText() {
  TcxCustomGridFilterButtonViewInfo& button = ButtonOf(*this);
  button.LookAndFeelPainter().DrawFilterBoxDropDownButton(GetCanvas(), button.Bounds,
                                                          button.GetButtonState());
}

void TcxGridFilterCustomizeButtonPainter::Draw() {
  TcxCustomGridFilterButtonViewInfo& button = ButtonOf(*this);
  if (button.Params.Font) GetCanvas().SetFont(*button.Params.Font);
  button.LookAndFeelPainter().DrawButton(GetCanvas(), button.Bounds, button.Text,
                                         button.GetButtonState(), true, clDefault, clDefault);
}

TcxGridFilterViewInfo* TcxGridFilterPainter::GetViewInfo() const {
  return static_cast<TcxGridFilterViewInfo*>(Inherited::GetViewInfo());
}

void TcxGridFilterPainter::DrawBackgroundIn(const TRect& rect) {
  TcxGridFilterViewInfo* viewInfo = GetViewInfo();
  viewInfo->LookAndFeelPainter().DrawFilterBoxPanel(GetCanvas(), rect, viewInfo->Params.Color,
                                                    viewInfo->GetBackgroundBitmap());
}

void TcxGridFilterPainter::Draw() {
  Inherited::Draw();
  DrawButtons();
}

void TcxGridFilterPainter::PrepareCanvasForDrawText() {
  Inherited::PrepareCanvasForDrawText();
  FTextWasUnderlined = false;
  const TcxCellDrawState state = GetViewInfo()->GetState();
  TFont& font = GetCanvas().GetFont();
  if ((state == cdsHot || state == cdsPressed) && !font.GetStyle().Contains(fsUnderline)) {
    font.SetStyle(font.GetStyle() + fsUnderline);
    FTextWasUnderlined = true;
  }
}

void TcxGridFilterPainter::UnprepareCanvasForDrawText() {
  if (FTextWasUnderlined) {
    TFont& font = GetCanvas().GetFont();
    font.SetStyle(font.GetStyle() - fsUnderline);
  }
  Inherited::UnprepareCanvasForDrawText();
}

void TcxGridFilterPainter::DrawButtons() {
  TcxGridFilterButtonsViewInfo* buttons = GetViewInfo()->GetButtonsViewInfo();
  for (int index = 0; index < buttons->GetCount(); ++index) {
    buttons->GetItem(index)->Paint(&GetCanvas());
  }
}

}  // namespace trovana::ui
