#pragma once

#include <string_view>

// A skin is a painter with a name; a look and feel whose SkinName is that name paints with it.

namespace trovana::ui {

class TcxCustomLookAndFeelPainter;

// The painter is borrowed until it is unregistered. Names ignore case, and a name registered again
// gets the new painter. Every look and feel hears of the change.
void cxRegisterSkinPainter(std::wstring_view name, const TcxCustomLookAndFeelPainter& painter);
void cxUnregisterSkinPainter(std::wstring_view name);

// Null for a name that is not registered.
const TcxCustomLookAndFeelPainter* cxFindSkinPainter(std::wstring_view name);

}  // namespace trovana::ui
