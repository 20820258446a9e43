#include "trovana/skin/window/library.h"

#include "trovana/platform/standard/library.h"
#include "trovana/skin/window/data/skin_data.h"
#include "trovana/skin/window/data/system_calls.h"
#include "trovana/skin/window/drawing/frames.h"
#include "trovana/skin/window/manager/skin_manager.h"

namespace trovana::winskin {

void StartWindowSkins(Startup& startup) {
  if (!startup.Begin("window skins")) return;
  StartStandard(startup);
  startup.RegisterClasses<TSkinData>();
  BindSystemCalls();
  startup.OnShutdown(ReleaseSystemCalls);
  MakeWorkBitmap();
  startup.OnShutdown(FreeWorkBitmap);
  startup.OnShutdown(FreeSkinManager);
}

}  // namespace trovana::winskin
