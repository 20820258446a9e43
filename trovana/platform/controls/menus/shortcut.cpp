#include "trovana/platform/controls/menus/shortcut.h"

#include "trovana/platform/controls/messages.h"
#include "trovana/platform/core/text/text.h"

namespace trovana {
namespace {

constexpr TShortCut kKeyMask = 0xFF;

constexpr struct {
  TShiftKey Key;
  TShortCut Bit;
  const wchar_t* Prefix;
} kModifiers[] = {
    {ssCtrl, scCtrl, L"Ctrl+"}, {ssShift, scShift, L"Shift+"}, {ssAlt, scAlt, L"Alt+"}};

constexpr struct {
  WORD Key;
  const wchar_t* Name;
} kKeyNames[] = {
    {VK_BACK, L"Backspace"}, {VK_TAB, L"Tab"},    {VK_RETURN, L"Enter"}, {VK_ESCAPE, L"Esc"},
    {VK_SPACE, L"Space"},    {VK_PRIOR, L"PgUp"}, {VK_NEXT, L"PgDn"},    {VK_END, L"End"},
    {VK_HOME, L"Home"},      {VK_LEFT, L"Left"},  {VK_UP, L"Up"},        {VK_RIGHT, L"Right"},
    {VK_DOWN, L"Down"},      {VK_INSERT, L"Ins"}, {VK_DELETE, L"Del"},
};

std::wstring KeyboardLayoutName(WORD key) {
  constexpr int kMaxLength = 64;
  const UINT scanCode = ::MapVirtualKeyW(key, MAPVK_VK_TO_VSC);
  if (scanCode == 0) return {};
  wchar_t name[kMaxLength] = {};
  ::GetKeyNameTextW(MAKELONG(0, scanCode), name, kMaxLength);
  return name;
}

std::wstring KeyName(WORD key) {
  for (const auto& entry : kKeyNames) {
    if (entry.Key == key) return entry.Name;
  }
  if (IsDigit(key) || (key >= L'A' && key <= L'Z')) return {static_cast<wchar_t>(key)};
  if (key >= VK_F1 && key <= VK_F24) return L"F" + IntToStr(key - VK_F1 + 1);
  return KeyboardLayoutName(key);
}

}  // namespace

TShortCut ShortCut(WORD key, TShiftState shift) {
  if (key > kKeyMask) return scNone;
  TShortCut result = key;
  for (const auto& modifier : kModifiers) {
    if (shift.Contains(modifier.Key)) result |= modifier.Bit;
  }
  return result;
}

TShortCut ShortCutFromMessage(const TMessage& message) {
  return ShortCut(message.WParamLo(), KeyDataToShiftState(message.LParam));
}

std::wstring ShortCutToText(TShortCut shortCut) {
  const std::wstring key = KeyName(shortCut & kKeyMask);
  if (key.empty()) return {};
  std::wstring text;
  for (const auto& modifier : kModifiers) {
    if (shortCut & modifier.Bit) text += modifier.Prefix;
  }
  return text + key;
}

}  // namespace trovana
