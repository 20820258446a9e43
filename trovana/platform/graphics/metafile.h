#pragma once

#include <memory>
#include <type_traits>

#include "trovana/platform/core/win32.h"
#include "trovana/platform/graphics/graphic.h"

namespace trovana {

// A picture made of recorded drawing calls. It loads EMF and placeable WMF files and saves EMF.
class TMetafile : public TGraphic {
  TROVANA_CLASS(TMetafile, TGraphic)

 public:
  HENHMETAFILE GetHandle() const { return FHandle.get(); }
  // Takes the handle over; null empties the metafile.
  void SetHandle(HENHMETAFILE value);

  // TGraphic
  void Assign(const TPersistent* source) override;
  bool IsEmpty() const override { return !FHandle; }
  int GetWidth() const override { return FSize.cx; }
  int GetHeight() const override { return FSize.cy; }
  bool GetTransparent() const override { return true; }
  void Draw(TCanvas& canvas, const TRect& rect) const override;
  void LoadFromStream(TStream& stream) override;
  void SaveToStream(TStream& stream) const override;

 private:
  std::shared_ptr<std::remove_pointer_t<HENHMETAFILE>> FHandle;
  TSize FSize;
};

}  // namespace trovana
