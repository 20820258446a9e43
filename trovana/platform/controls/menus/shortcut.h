// Keyboard shortcuts and the accelerators in captions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "trovana/platform/controls/input/shift_state.h"

namespace trovana {

struct TMessage;

// A virtual key in the low byte, with the modifier bits below; 0 is no shortcut.
using TShortCut = uint16_t;

inline constexpr TShortCut scNone = 0;
inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;

TShortCut ShortCut(WORD key, TShiftState shift = {});
// The key of a key message with the modifiers that are down.
TShortCut ShortCutFromMessage(const TMessage& message);

// As a menu shows it: "Ctrl+S". Empty for a key that has no name.
std::wstring ShortCutToText(TShortCut shortCut);

// Whether the caption marks the character as its accelerator ("&File"), in either case.
bool IsAccel(WORD character, std::wstring_view caption);

// The caption as it is read: "&File" gives "File" and "R&&D" gives "R&D".
std::wstring StripHotkey(std::wstring_view caption);

}  // namespace trovana
