#include "trovana/skin/manager/library.h"

#include "trovana/platform/graphics/picture.h"
#include "trovana/platform/standard/library.h"
#include "trovana/skin/manager/common/constants.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/controls/control_utilities.h"
#include "trovana/skin/manager/png/png_graphic.h"
#include "trovana/skin/manager/provider/skin_provider.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin {

void StartSkinManager(Startup& startup) {
  if (!startup.Begin("skin manager")) return;
  StartStandard(startup);
  StartConstants();
  StartSkinCommands();
  StartControlUtilities(startup);
  startup.RegisterClasses<TsSkinManager, TsSkinProvider>();
  TPicture::RegisterFileFormat(L"png", L"Portable network graphics (Velmora)",
                               ClassOf<TPNGGraphic>());
  startup.OnShutdown([] { TPicture::UnregisterGraphicClass(ClassOf<TPNGGraphic>()); });
}

}  // namespace trovana::skin
