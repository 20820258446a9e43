#include "trovana/platform/controls/input/shift_state.h"

namespace trovana {
namespace {

bool IsDown(int virtualKey) { return ::GetKeyState(virtualKey) < 0; }

}  // namespace

TShiftState KeysToShiftState(WPARAM keys) {
  TShiftState shift;
  shift.Put(ssShift, keys & MK_SHIFT);
  shift.Put(ssCtrl, keys & MK_CONTROL);
  shift.Put(ssLeft, keys & MK_LBUTTON);
  shift.Put(ssRight, keys & MK_RBUTTON);
  shift.Put(ssMiddle, keys & MK_MBUTTON);
  shift.Put(ssAlt, IsDown(VK_MENU));
  return shift;
}

TShiftState KeyDataToShiftState(LPARAM keyData) {
  TShiftState shift;
  shift.Put(ssShift, IsDown(VK_SHIFT));
  shift.Put(ssCtrl, IsDown(VK_CONTROL));
  shift.Put(ssAlt, HIWORD(keyData) & KF_ALTDOWN);
  return shift;
}

TShiftState KeyboardStateToShiftState() {
  TShiftState shift;
  shift.Put(ssShift, IsDown(VK_SHIFT));
  shift.Put(ssCtrl, IsDown(VK_CONTROL));
  shift.Put(ssAlt, IsDown(VK_MENU));
  shift.Put(ssLeft, IsDown(VK_LBUTTON));
  shift.Put(ssRight, IsDown(VK_RBUTTON));
  shift.Put(ssMiddle, IsDown(VK_MBUTTON));
  return shift;
}

}  // namespace trovana
