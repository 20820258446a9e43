#include "trovana/skin/manager/images/glyph_list.h"

#include <windows.h>

#include <commctrl.h>

#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/core/startup.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/skin/manager/png/png_graphic.h"

namespace trovana::skin {
namespace {

constexpr int kGlyphWidth = 48;
constexpr int kGlyphHeight = 16;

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

Owned<TsAlphaImageList> MakeGlyphList(std::span<const wchar_t* const> names) {
  auto list = New<TsAlphaImageList>(nullptr);
  list->SetSize(kGlyphWidth, kGlyphHeight);
  for (const wchar_t* name : names) {
    TResourceStream stream(name, RT_RCDATA);
    const auto picture = New<TPNGGraphic>();
    picture->LoadFromStream(stream);
    if (const UniqueIcon icon = PngToIcon(*picture)) {
      ::ImageList_ReplaceIcon(list->GetHandle(), -1, icon.get());
    }
  }
  return list;
}

void StartGlyphList() { TheGlyphList = MakeGlyphList(kGlyphResourceNames); }

void StopGlyphList() { TheGlyphList = nullptr; }

constinit StartupUnit GlyphListUnit{StartGlyphList, StopGlyphList};

}  // namespace trovana::skin
