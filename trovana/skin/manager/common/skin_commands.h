// The one window message through which the library's components talk: the skin manager announces
// skin changes with it, controls ask their parents for their background, and adapters answer
// queries. The command travels in the high word of the first parameter, a small argument in the
// low word; the second parameter is often a pointer.
#pragma once

#include <windows.h>

#include <cstdint>

#include "trovana/platform/core/geometry.h"
#include "trovana/platform/graphics/color.h"

namespace trovana {
class StartupUnit;
class TBitmap;
}  // namespace trovana

namespace trovana::skin {

// The message's number. The name "SM_SKINCMD" is registered at start-up, but every sender and
// handler uses this fixed number, which the start-up stores here.
inline constexpr UINT kSkinCommandNumber = 0xA100;
inline UINT SkinCommandMessage = 0;

enum class TSkinCommand : uint16_t {
  SKC_APPLY_SKIN = 1,    // L: the skin manager.
  SKC_REMOVE_SKIN = 2,   // L: the skin manager.
  SKC_REFRESH = 3,       // L: the skin manager.
  SKC_GET_PROVIDER = 4,  // R: the form's skin provider, or 0.
  SKC_CHILD_PAINTING = 5,
  SKC_REPAINT = 6,
  SKC_IS_SKINNED = 7,      // R: 1.
  SKC_SET_UPDATING = 8,    // Low: 1 to set, other to clear.
  SKC_SET_CACHE_LOCK = 9,  // Low: 1 to set, other to clear.
  SKC_GET_UPDATING = 10,   // R: nonzero while updating.
  SKC_GET_OBSCURED = 11,
  SKC_PARENT_BG_CHANGED = 12,
  SKC_RECHECK_SECTION = 13,
  SKC_MARK_PAINTED = 14,
  SKC_SET_PAINTED_CONTROL = 15,  // L: a control without a window, or 0.
  SKC_SKIN_CHANGING = 16,        // L: the skin manager.
  SKC_INVALIDATE_BG = 17,
  SKC_GET_GRAPHIC_BG = 19,   // R: 1 when the background is not one plain colour.
  SKC_BG_CHANGED_DEEP = 20,  // Low: 1 to redraw at once.
  SKC_GET_BG_COLOR = 21,     // R: the colour as RGB.
  SKC_MARK_OBSCURED = 22,
  SKC_UPDATE_CACHE = 23,
  SKC_ADAPT_CONTROL = 25,   // L: a control, or 0.
  SKC_GET_SKIN_INDEX = 26,  // R: the section's index + 1, 0 when not skinned.
  SKC_GET_CONTAINER_INFO = 27,
  SKC_ADAPT_DIALOG_CHILDREN = 28,
  SKC_MOUSE_ENTER = 29,
  SKC_MOUSE_LEAVE = 30,
  SKC_BEGIN_UPDATE = 31,
  SKC_END_UPDATE = 32,
  SKC_GET_BG_INFO = 34,  // L: a TacBackgroundInfo*.
  SKC_GET_DISABLED_KIND = 35,
  SKC_CACHE_STATE = 36,    // L: 1 to re-evaluate.
  SKC_BEFORE_SCROLL = 51,  // L: scroll code in the low word, scroll message in the high word.
  SKC_AFTER_SCROLL = 52,
  SKC_GET_APPLICATION = 60,
  SKC_GET_CLIENT_OFFSET = 61,  // R: X in the low word, Y in the high word.
};
using enum TSkinCommand;

// What a parent answers about the background under a child.
enum class TacBackgroundKind : uint8_t { kNoAnswer, kColor, kPicture };

// The record of SKC_GET_BG_INFO. The asker fills Rect, PaintNow and DC; the answerer the rest.
struct TacBackgroundInfo {
  const TBitmap* Bitmap = nullptr;  // The answerer's cached background.
  TColor Color = clBlack;           // When Kind is kColor.
  TPoint Offset;                    // Where the asker's rectangle lies in Bitmap.
  TRect Rect;                       // The area that the asker wants painted.
  TacBackgroundKind Kind = TacBackgroundKind::kNoAnswer;
  bool PaintNow = false;  // The answerer is to paint the background into DC at once.
  HDC DC = nullptr;
};

constexpr WPARAM MakeSkinCommand(TSkinCommand code, uint16_t argument = 0) {
  return WPARAM{static_cast<uint16_t>(code)} << 16 | argument;
}
constexpr TSkinCommand SkinCommandOf(WPARAM wParam) {
  return static_cast<TSkinCommand>(static_cast<uint16_t>(wParam >> 16));
}
constexpr uint16_t SkinCommandArgument(WPARAM wParam) { return static_cast<uint16_t>(wParam); }

// A window that knows nothing of the library answers 0.
LRESULT SendSkinCommand(HWND window, TSkinCommand code, LPARAM lParam = 0);
bool SkinCommandIsOne(HWND window, TSkinCommand code);

// Registers the name and sets SkinCommandMessage, which keeps its number when the unit stops.
extern StartupUnit sMessages;

}  // namespace trovana::skin
