#include "trovana/ui/editors/dropdown/dropdown_view_data.h"

#include <vssym32.h>

#include "trovana/ui/editors/text/text_edit.h"
#include "trovana/ui/foundation/themes/composition.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomDropDownEditViewData)

void TcxCustomDropDownEditViewData::Calculate(TcxCanvas& canvas, const TRect& bounds, TPoint point,
                                              TcxContainerButton button, TShiftState shift,
                                              TcxCustomEditViewInfo& viewInfo, bool isMouseEvent) {
  ArrowPressedWhileOpen =
      GetProperties()->GetArrowPressedWhileOpen() || (NativeStyle && IsCompositionEnabled());
  Inherited::Calculate(canvas, bounds, point, button, shift, viewInfo, isMouseEvent);
  auto& textInfo = static_cast<TcxCustomTextEditViewInfo&>(viewInfo);
  textInfo.SelectedLook = ShowsSelectionBar(textInfo);
}

bool TcxCustomDropDownEditViewData::ShowsSelectionBar(
    const TcxCustomTextEditViewInfo& viewInfo) const {
  if (IsInplace || !Focused || viewInfo.InputMode != timListOnly) return false;
  if (viewInfo.Transparent || viewInfo.PopupShown) return false;
  if (NativeStyle && IsCompositionEnabled()) return false;
  const auto* edit = dynamic_cast<const TcxCustomTextEdit*>(Edit);
  return !(edit && edit->IsCompletionShown() && GetProperties()->GetFixedListSelection());
}

int TcxCustomDropDownEditViewData::GetEditStateCode() const {
  const bool looksLikeButton =
      Focused && !PopupOpen && GetProperties()->GetInputMode() == timListOnly;
  if (!looksLikeButton || !IsCompositionEnabled()) return Inherited::GetEditStateCode();
  return ContainerStateSet.Contains(cstHot) ? ETS_HOT : ETS_NORMAL;
}

bool TcxCustomDropDownEditViewData::IsDropDownButton(const TcxCustomEditViewInfo& viewInfo,
                                                     int visibleIndex) const {
  return viewInfo.GetButton(visibleIndex).ButtonIndex == GetProperties()->GetDropDownButtonIndex();
}

bool TcxCustomDropDownEditViewData::IsButtonPressable(const TcxCustomEditViewInfo& viewInfo,
                                                      int visibleIndex) const {
  return !HotWhileOpen || !IsDropDownButton(viewInfo, visibleIndex);
}

bool TcxCustomDropDownEditViewData::IsButtonForcedPressed(const TcxCustomEditViewInfo& viewInfo,
                                                          int visibleIndex) const {
  return ArrowPressedWhileOpen && (PopupOpen || HotWhileOpen) &&
         IsDropDownButton(viewInfo, visibleIndex);
}

}  // namespace trovana::ui
