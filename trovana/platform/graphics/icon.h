#pragma once

#include <vector>

#include "trovana/platform/graphics/gdi.h"
#include "trovana/platform/graphics/graphic.h"

namespace trovana {

// An icon, from an ICO file or a handle. It is always drawn at its own size.
class TIcon : public TGraphic {
  TROVANA_CLASS(TIcon, TGraphic)

 public:
  HICON GetHandle() const { return FHandle.get(); }
  // Takes the handle over; null empties the icon.
  void SetHandle(HICON value);
  bool HandleAllocated() const { return !IsEmpty(); }

  // The size to prefer when a file holds several; the system's icon size unless set.
  void SetPreferredSize(TSize value) { FPreferredSize = value; }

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
  void Adopt(UniqueIcon handle, std::vector<uint8_t> file);

  UniqueIcon FHandle;
  TSize FSize;
  TSize FPreferredSize;
  std::vector<uint8_t> FFile;  // As loaded, so that saving keeps the other sizes.
};

}  // namespace trovana
