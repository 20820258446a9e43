#include "trovana/skin/manager/library.h"

#include "trovana/platform/graphics/library.h"
#include "trovana/platform/graphics/picture.h"
#include "trovana/skin/manager/png/png_graphic.h"

namespace trovana::skin {

void StartSkinManager(Startup& startup) {
  if (!startup.Begin("skin manager")) return;
  StartGraphics(startup);
  TPicture::RegisterFileFormat(L"png", L"Portable network graphics (Velmora)",
                               ClassOf<TPNGGraphic>());
  startup.OnShutdown([] { TPicture::UnregisterGraphicClass(ClassOf<TPNGGraphic>()); });
}

}  // namespace trovana::skin
