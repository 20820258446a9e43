#include "trovana/platform/standard/buttons/speed_button.h"

#include "trovana/platform/controls/menus/shortcut.h"
#include "trovana/platform/controls/property_groups.h"
#include "trovana/platform/controls/win_control.h"
#include "trovana/platform/core/property_table.h"

namespace trovana {
namespace {

constexpr TSize kDefaultSize(23, 22);

}  // namespace

TROVANA_DEFINE_CLASS(TSpeedButton)

void TSpeedButton::Publish(PropertyTable<Self>& table) {
  table.Expose({"Action", "Align", "Caption"});
  table.Expose(kBiDiProperties);
  table.Expose(kFontProperties);
  ExposeControlBasics(table);
  table.Add("AllowAllUp", &Self::GetAllowAllUp, &Self::SetAllowAllUp).Default(false);
  table.Add("GroupIndex", &Self::GetGroupIndex, &Self::SetGroupIndex).Default(0);
  table.Add("Down", &Self::GetDown, &Self::SetDown).Default(false);
  table.Add("Flat", &Self::GetFlat, &Self::SetFlat).Default(false);
  table.Add("Transparent", &Self::GetTransparent, &Self::SetTransparent).Default(true);
  PublishFace(table);
}

void TSpeedButton::Create(TComponent* owner) {
  AttachFace(this);
  Inherited::Create(owner);
  SetControlStyle({csCaptureMouse});
  SetBounds(0, 0, kDefaultSize.cx, kDefaultSize.cy);
}

void TSpeedButton::SetShown(bool& field, bool value) {
  if (std::exchange(field, value) != value) Invalidate();
}

void TSpeedButton::SetFlat(bool value) { SetShown(FFlat, value); }

void TSpeedButton::SetTransparent(bool value) { SetShown(FTransparent, value); }

void TSpeedButton::SetGroupIndex(int value) {
  FGroupIndex = value;
  if (FGroupIndex == 0) SetShown(FDown, false);
  AnnounceDown();
}

void TSpeedButton::SetDown(bool value) {
  if (FGroupIndex == 0 || (!value && !FAllowAllUp)) return;
  SetShown(FDown, value);
  AnnounceDown();
}

void TSpeedButton::AnnounceDown() {
  if (!FDown || !GetParent()) return;
  TMessage message{CM_BUTTONPRESSED, static_cast<WPARAM>(FGroupIndex), ToLParam<TControl>(this)};
  GetParent()->Broadcast(message);
}

void TSpeedButton::Press() {
  SetDown(!FDown);
  Click();
}

void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft && GetEnabled()) {
    FHot = true;
    SetShown(FHeld, true);
  }
  Inherited::MouseDown(button, shift, x, y);
}

void TSpeedButton::MouseMove(TShiftState shift, int x, int y) {
  if (FHeld) SetShown(FHot, GetClientRect().Contains(TPoint(x, y)));
  if (!shift.Contains(ssLeft)) SetShown(FHeld, false);
  Inherited::MouseMove(shift, x, y);
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  const bool clicked = button == mbLeft && FHeld && GetClientRect().Contains(TPoint(x, y));
  if (button == mbLeft) SetShown(FHeld, false);
  Inherited::MouseUp(button, shift, x, y);
  if (clicked && !IsDestroying()) Press();
}

void TSpeedButton::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_BUTTONPRESSED: {
      const auto* sender = dynamic_cast<TSpeedButton*>(message.LParamAs<TControl*>());
      if (sender && sender != this && sender->FGroupIndex == FGroupIndex) SetShown(FDown, false);
      break;
    }
    case CM_DIALOGCHAR:
      message.Result = IsAccel(message.WParamLo(), GetCaption()) && GetEnabled() && GetVisible() &&
                       GetParent() && GetParent()->CanFocus();
      if (message.Result) Press();
      break;
    case CM_TEXTCHANGED:
      Inherited::Dispatch(message);
      Invalidate();
      break;
    default:
      Inherited::Dispatch(message);
  }
}

void TSpeedButton::Paint() {
  const TFaceState state{.Hot = FHot && GetEnabled(), .Pressed = FHeld && FHot, .Checked = FDown};
  if (!FFlat || state.Hot || FDown) {
    DrawFrame(GetCanvas(), state);
  } else if (!FTransparent) {
    FillSolidRect(GetCanvas().GetHandle(), GetClientRect(), clBtnFace);
  }
  DrawContent(GetCanvas(), state);
}

void TSpeedButton::PointerEntered() {
  SetShown(FHot, true);
  Inherited::PointerEntered();
}

void TSpeedButton::PointerLeft() {
  SetShown(FHot, false);
  Inherited::PointerLeft();
}

}  // namespace trovana
