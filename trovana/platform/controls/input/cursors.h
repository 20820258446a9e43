#pragma once

#include <cstdint>
#include <span>

#include "trovana/platform/core/enum.h"

namespace trovana {

// The number of a cursor in the screen's table; libraries add their own with `TCursor{4101}`.
enum class TCursor : std::int16_t {};

inline constexpr TCursor crDefault{0};
inline constexpr TCursor crNone{-1};
inline constexpr TCursor crArrow{-2};
inline constexpr TCursor crCross{-3};
inline constexpr TCursor crIBeam{-4};
inline constexpr TCursor crSizeNESW{-6};
inline constexpr TCursor crSizeNS{-7};
inline constexpr TCursor crSizeNWSE{-8};
inline constexpr TCursor crSizeWE{-9};
inline constexpr TCursor crUpArrow{-10};
inline constexpr TCursor crHourGlass{-11};
inline constexpr TCursor crDrag{-12};
inline constexpr TCursor crNoDrop{-13};
inline constexpr TCursor crHSplit{-14};
inline constexpr TCursor crVSplit{-15};
inline constexpr TCursor crMultiDrag{-16};
inline constexpr TCursor crNo{-18};
inline constexpr TCursor crAppStart{-19};
inline constexpr TCursor crHelp{-20};
inline constexpr TCursor crHandPoint{-21};
inline constexpr TCursor crSizeAll{-22};

// The identifiers under which cursors are streamed.
std::span<const IntegerName> NamesOf(TCursor);

}  // namespace trovana
