#pragma once

#include "trovana/platform/core/enum.h"

namespace trovana::ui {

// Free typing; typing that must match a list; choosing from a list; no typing and no caret.
TROVANA_ENUM(TcxTextInputMode, timTyping, timWithList, timListOnly, timNoTyping);

TROVANA_ENUM(TcxEditEchoMode, eemNormal, eemPassword);

// In these modes the editor paints its text itself, and there is no caret.
constexpr bool IsListLike(TcxTextInputMode mode) {
  return mode == timListOnly || mode == timNoTyping;
}

// In these modes the text must be one of the lookup items.
constexpr bool IsLimitedToList(TcxTextInputMode mode) {
  return mode == timWithList || mode == timListOnly;
}

}  // namespace trovana::ui
