// The messages of the window skinning engine that a program may send or receive.
#pragma once

#include "trovana/platform/core/win32.h"

namespace trovana::winskin {

inline constexpr UINT WM_SKINRECOLOUR = 0x3401;
inline constexpr UINT WM_SKINREPAINTFRAME = 0x3502;
inline constexpr UINT WM_SKINFORMSTART = 0x3503;
inline constexpr UINT WM_SKINENABLE = 0x3506;
inline constexpr UINT WM_SKINTABCLOSE = 0x3507;
inline constexpr UINT WM_SKINACTION = 0x3514;
inline constexpr UINT WM_SKINVISIBILITY = 0x3515;
inline constexpr UINT WM_SKINMDIREDRAW = 0x3516;
inline constexpr UINT WM_SKINRESKINCONTROL = 0x3517;
inline constexpr UINT WM_SKINOPENMENUBUTTON = 0x3518;
inline constexpr UINT WM_SKINQUERY = 0x3523;
inline constexpr UINT WM_SKINPAINTCLIENT = 0xBC4A;
inline constexpr UINT WM_SKINPAINTFRAME = 0xBC4B;
inline constexpr UINT WM_SKINISSKINNED = 0xBC4D;
inline constexpr UINT WM_SKINAFTER = 0xBC4E;

// The lParam that marks the engine's own uses of the last messages, and their answer.
inline constexpr LPARAM kSkinSignature = 16802;
// The lParam of WM_SKINFORMSTART.
inline constexpr LPARAM kFormStartParam = 1000;

// A form with this Tag is never skinned.
inline constexpr intptr_t kUnskinnedFormTag = 99;

}  // namespace trovana::winskin
