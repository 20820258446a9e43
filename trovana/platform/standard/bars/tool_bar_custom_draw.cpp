// How a tool bar lets the program draw in the window's place.
#include "trovana/platform/standard/bars/tool_bar.h"

// Needs the system's main header before it.
#include <commctrl.h>

namespace trovana {
namespace {

// The system's TBCDRF_ flags start at this bit.
constexpr int kButtonFlagsShift = 16;

}  // namespace

LRESULT TToolBar::CustomDraw(const TMessage& message) {
  if (!OnCustomDraw && !OnCustomDrawButton && !OnAdvancedCustomDraw &&
      !OnAdvancedCustomDrawButton) {
    return CDRF_DODEFAULT;
  }
  const auto& request = *message.LParamAs<NMCUSTOMDRAW*>();
  const auto stage =
      static_cast<TCustomDrawStage>((request.dwDrawStage & ~CDDS_ITEM) - CDDS_PREPAINT);
  const ScopedDCState saved(request.hdc);
  const ScopedCanvasHandle binding(*FCanvas, request.hdc);
  FCanvas->SetFont(GetFont());
  FCanvas->GetBrush().SetColor(GetColor());
  if (!(request.dwDrawStage & CDDS_ITEM)) return CustomDrawBar(stage);
  TToolButton* button = FindButton(static_cast<int>(request.dwItemSpec));
  if (!button) return CDRF_DODEFAULT;
  return CustomDrawButton(button, TCustomDrawState::FromBits(request.uItemState), stage);
}

LRESULT TToolBar::CustomDrawBar(TCustomDrawStage stage) {
  bool defaultDraw = true;
  if (stage == cdPrePaint) OnCustomDraw(this, GetClientRect(), defaultDraw);
  if (IsDestroying()) return CDRF_SKIPDEFAULT;
  OnAdvancedCustomDraw(this, GetClientRect(), stage, defaultDraw);
  if (stage == cdPrePaint) return CDRF_NOTIFYITEMDRAW | CDRF_NOTIFYPOSTPAINT;
  if (stage == cdPreErase) return defaultDraw ? CDRF_NOTIFYPOSTERASE : CDRF_SKIPDEFAULT;
  return CDRF_DODEFAULT;
}

LRESULT TToolBar::CustomDrawButton(TToolButton* button, TCustomDrawState state,
                                   TCustomDrawStage stage) {
  const Link alive(button);
  bool defaultDraw = true;
  TTBCustomDrawFlags flags;
  if (stage == cdPrePaint) OnCustomDrawButton(this, button, state, defaultDraw);
  if (alive) OnAdvancedCustomDrawButton(this, button, state, stage, flags, defaultDraw);
  if (stage != cdPrePaint) return CDRF_DODEFAULT;
  const auto result = static_cast<LRESULT>(flags.Bits() << kButtonFlagsShift);
  return result | (defaultDraw ? CDRF_NOTIFYPOSTPAINT : CDRF_SKIPDEFAULT);
}

}  // namespace trovana
