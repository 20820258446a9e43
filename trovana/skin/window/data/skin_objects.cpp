#include "trovana/skin/window/data/skin_objects.h"

namespace trovana::winskin {

void TDataSkinObject::Draw(HDC dc, const TRect& rect, int index) const {
  DrawSkinRect(dc, rect, FrameAt(index), Margins(), Tile, Trans);
}

}  // namespace trovana::winskin
