// Small services for the writers of editors.
#pragma once

#include "trovana/platform/controls/input/cursors.h"
#include "trovana/platform/controls/input/shift_state.h"
#include "trovana/platform/core/values/variant.h"
#include "trovana/platform/graphics/color.h"
#include "trovana/ui/editors/container/container_types.h"
#include "trovana/ui/editors/edit/edit_types.h"
#include "trovana/ui/foundation/look/look_and_feel.h"

namespace trovana {
class TComponent;
}

namespace trovana::ui {

class TcxCanvas;

inline constexpr TCursor crcxEditMouseWheel{4101};

TShiftState MouseButtonToShiftState(TMouseButton button);
TShiftState ButtonCodeToShiftState(TcxContainerButton button);

constexpr TSize MaxSize(TSize a, TSize b) { return {std::max(a.cx, b.cx), std::max(a.cy, b.cy)}; }

// Equal, and either both numeric or of one type.
bool VarEqualsForEditValue(const Variant& a, const Variant& b);
bool VarEqualsWithSameType(const Variant& a, const Variant& b);

// Both draw a frame of one pixel and leave the rectangle inside it.
void DrawFrameAndShrink(TcxCanvas& canvas, TRect& rect, TColor leftTop, TColor rightBottom);
void FrameRectAndShrink(TcxCanvas& canvas, TRect& rect, TColor color);

// The look that the editor's buttons stand for.
TcxLookAndFeelKind GetEditLookAndFeelKind(const TcxCustomEdit& edit);

// Whether check boxes and radio buttons are laid out as the system's own are.
constexpr bool GetCheckControlsLayoutFlag() { return false; }

// The object itself, or the nearest of its owners that is a component; null when there is none.
TComponent* FindOwnerComponent(TPersistent* persistent);

bool IsBlankChar(wchar_t ch);

void SendMouseMessage(TWinControl& control, UINT msg, TShiftState shift, TPoint point);
void SendKeyMessage(TWinControl& control, UINT msg, WORD key);
inline void SendKeyDown(TWinControl& control, WORD key) {
  SendKeyMessage(control, WM_KEYDOWN, key);
}
inline void SendChar(TWinControl& control, wchar_t ch) { SendKeyMessage(control, WM_CHAR, ch); }

}  // namespace trovana::ui
