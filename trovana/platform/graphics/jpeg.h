#pragma once

#include "trovana/platform/graphics/compressed_graphic.h"

namespace trovana {

// A JPEG picture.
class TJPEGImage : public TCompressedGraphic {
  TROVANA_CLASS(TJPEGImage, TCompressedGraphic)

 protected:
  ImageFileFormat GetFileFormat() const override { return ImageFileFormat::kJpeg; }
};

}  // namespace trovana
