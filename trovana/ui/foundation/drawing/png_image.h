#pragma once

#include "trovana/platform/graphics/compressed_graphic.h"

namespace trovana::ui {

// A PNG picture, drawn with its alpha channel.
class TdxPNGImage : public TCompressedGraphic {
  TROVANA_CLASS(TdxPNGImage, TCompressedGraphic)

 protected:
  ImageFileFormat GetFileFormat() const override { return ImageFileFormat::kPng; }
};

}  // namespace trovana::ui
