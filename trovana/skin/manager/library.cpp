#include "trovana/skin/manager/library.h"

#include <shellapi.h>

#include <vector>

#include "trovana/platform/core/io/files.h"
#include "trovana/platform/graphics/picture.h"
#include "trovana/platform/standard/library.h"
#include "trovana/skin/manager/adapters/tab_adapters.h"
#include "trovana/skin/manager/common/constants.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/controls/control_utilities.h"
#include "trovana/skin/manager/dialogs/dialog_hook.h"
#include "trovana/skin/manager/images/alpha_image_list.h"
#include "trovana/skin/manager/images/glyph_list.h"
#include "trovana/skin/manager/menus/skinable_menus.h"
#include "trovana/skin/manager/png/png_graphic.h"
#include "trovana/skin/manager/provider/desktop_composition.h"
#include "trovana/skin/manager/provider/skin_provider.h"
#include "trovana/skin/manager/shell/shell_folders.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin {
namespace {

void StartProgramIcons(Startup& startup) {
  const std::wstring program = ProgramFileName();
  AppSmallIcon = FileIcon(program, SHGFI_SMALLICON);
  AppLargeIcon = FileIcon(program, SHGFI_LARGEICON);
  startup.OnShutdown([] {
    AppSmallIcon.reset();
    AppLargeIcon.reset();
    for (TCustomForm* form : std::vector(ProviderForms())) UnregisterProviderForm(form);
  });
}

}  // namespace

void StartSkinManager(Startup& startup) {
  StartStandard(startup);
  // Every guard holds these, so that what they make stays while any guard lives.
  startup.Start(sConst);
  startup.Start(sMessages);
  startup.Start(sControlUtils);
  startup.Start(DesktopCompositionUnit);
  startup.Start(GlyphListUnit);
  if (!startup.Begin("skin manager")) return;
  StartShellFolders();
  startup.OnShutdown(StopShellFolders);
  startup.RegisterClasses<TsSkinManager, TsSkinProvider, TsAlphaImageList>();
  StartProgramIcons(startup);
  startup.OnShutdown(StopSkinableMenus);
  StartPageAdapters(startup);
  startup.OnShutdown(StopDialogHook);
  TPicture::RegisterFileFormat(L"png", L"Portable network graphics (Velmora)",
                               ClassOf<TPNGGraphic>());
  startup.OnShutdown([] { TPicture::UnregisterGraphicClass(ClassOf<TPNGGraphic>()); });
}

}  // namespace trovana::skin
