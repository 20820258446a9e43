// The cursors that the grid shows.
#pragma once

#include "trovana/ui/foundation/controls/cursors.h"

namespace trovana::ui {

inline constexpr TCursor crGridHorzSize = crcxHorzSize;
inline constexpr TCursor crGridVertSize = crcxVertSize;
inline constexpr TCursor crGridRemove = crcxRemove;
inline constexpr TCursor crGridNoDrop = crcxNoDrop;
inline constexpr TCursor crGridDrag = crcxDrag;
inline constexpr TCursor crGridMultiDrag = crcxMultiDrag;
inline constexpr TCursor crGridSelectRow{4007};

}  // namespace trovana::ui
