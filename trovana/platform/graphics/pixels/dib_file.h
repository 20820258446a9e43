#pragma once

#include "trovana/platform/graphics/pixels/surface.h"

// The bitmap file format. A packed DIB is such a file without its file header.

namespace trovana {

// Both raise EInvalidGraphic for damaged or short data.
Surface::Ptr ReadBitmapFile(TStream& stream);
Surface::Ptr ReadPackedDib(TStream& stream);

void WriteBitmapFile(const Surface& surface, TStream& stream);
void WritePackedDib(const Surface& surface, TStream& stream);

}  // namespace trovana
