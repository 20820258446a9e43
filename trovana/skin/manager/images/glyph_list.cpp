#include "trovana/skin/manager/images/glyph_list.h"

#include <windows.h>

#include <commctrl.h>

#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/skin/manager/png/png_graphic.h"

namespace trovana::skin {
namespace {

Owned<TsAlphaImageList> TheGlyphList;

}  // namespace

TsAlphaImageList* GlyphList() { return TheGlyphList.get(); }

UniqueIcon PngToIcon(const TPNGGraphic& picture) {
  const auto mask = New<TBitmap>(picture.GetWidth(), picture.GetHeight(), pf1bit);
  mask->GetCanvas().GetBrush().SetColor(clBlack);
  mask->GetCanvas().FillRect({0, 0, picture.GetWidth(), picture.GetHeight()});
  const auto colors = New<TBitmap>();
  colors->Assign(&picture);
  ICONINFO info{TRUE, 0, 0, mask->GetHandle(), colors->GetHandle()};
  return UniqueIcon(::CreateIconIndirect(&info));
}

void StartGlyphList() {
  if (TheGlyphList) return;
  auto list = New<TsAlphaImageList>(nullptr);
  list->SetSize(48, 16);
  for (const wchar_t* name : kGlyphResourceNames) {
    TResourceStream stream(name, RT_RCDATA);
    const auto picture = New<TPNGGraphic>();
    picture->LoadFromStream(stream);
    if (const UniqueIcon icon = PngToIcon(*picture)) {
      ::ImageList_ReplaceIcon(list->GetHandle(), -1, icon.get());
    }
  }
  TheGlyphList = std::move(list);
}

void StopGlyphList() { TheGlyphList = nullptr; }

}  // namespace trovana::skin
