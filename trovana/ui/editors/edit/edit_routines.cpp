#include "trovana/ui/editors/edit/edit_routines.h"

#include "trovana/ui/data/support/variant_compare.h"
#include "trovana/ui/editors/edit/custom_edit.h"
#include "trovana/ui/foundation/controls/control_routines.h"

namespace trovana::ui {

TShiftState MouseButtonToShiftState(TMouseButton button) {
  constexpr TShiftKey kKeys[] = {ssLeft, ssRight, ssMiddle};
  return kKeys[Ord(button)];
}

TShiftState ButtonCodeToShiftState(TcxContainerButton button) {
  constexpr TShiftState kStates[] = {{}, ssLeft, ssRight, ssMiddle};
  return kStates[Ord(button)];
}

bool VarEqualsForEditValue(const Variant& a, const Variant& b) {
  if (a.IsNumeric() && b.IsNumeric()) return VarEqualsStrict(a, b);
  return VarEqualsWithSameType(a, b);
}

bool VarEqualsWithSameType(const Variant& a, const Variant& b) {
  return a.GetType() == b.GetType() && (a.IsIdenticalTo(b) || VarEqualsStrict(a, b));
}

void DrawFrameAndShrink(TcxCanvas& canvas, TRect& rect, TColor leftTop, TColor rightBottom) {
  canvas.DrawComplexFrame(rect, leftTop, rightBottom);
  rect.Inflate(-1, -1);
}

void FrameRectAndShrink(TcxCanvas& canvas, TRect& rect, TColor color) {
  canvas.FrameRect(rect, color);
  rect.Inflate(-1, -1);
}

TcxLookAndFeelKind GetEditLookAndFeelKind(const TcxCustomEdit& edit) {
  if (edit.IsInplace()) return edit.GetStyle()->GetLookAndFeel()->GetKind();
  const TcxCustomEditViewInfo& viewInfo = *edit.GetViewInfo();
  if (viewInfo.GetButtonCount() == 0) return lfStandard;
  constexpr TcxLookAndFeelKind kKindOfButtonStyle[kEnumCount<TcxEditButtonStyle>] = {
      lfStandard, lfStandard, lfFlat, lfFlat, lfFlat, lfUltraFlat, lfOffice11};
  return kKindOfButtonStyle[Ord(viewInfo.GetButton(0).Style)];
}

TComponent* FindOwnerComponent(TPersistent* persistent) {
  for (; persistent; persistent = persistent->GetOwner()) {
    if (auto* component = dynamic_cast<TComponent*>(persistent)) return component;
  }
  return nullptr;
}

bool IsBlankChar(wchar_t ch) {
  return ch == L'\0' || std::wstring_view(L"\t\n\f\r ").find(ch) != std::wstring_view::npos;
}

void SendMouseMessage(TWinControl& control, UINT msg, TShiftState shift, TPoint point) {
  ::SendMessageW(control.GetHandle(), msg, cxShiftStateToMouseKeys(shift), PointToLParam(point));
}

void SendKeyMessage(TWinControl& control, UINT msg, WORD key) {
  ::SendMessageW(control.GetHandle(), msg, key, 0);
}

}  // namespace trovana::ui
