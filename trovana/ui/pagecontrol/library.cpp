#include "trovana/ui/pagecontrol/library.h"

#include "trovana/ui/editors/library.h"
#include "trovana/ui/pagecontrol/pages/page_control.h"
#include "trovana/ui/pagecontrol/painters/buttons_painter.h"
#include "trovana/ui/pagecontrol/painters/extra_flat_painter.h"
#include "trovana/ui/pagecontrol/painters/painters_factory.h"
#include "trovana/ui/pagecontrol/painters/slanted_painter.h"
#include "trovana/ui/pagecontrol/painters/standard_painter.h"
#include "trovana/ui/pagecontrol/painters/tabs_painter.h"
#include "trovana/ui/pagecontrol/support/tab_strings.h"

namespace trovana::ui {
namespace {

// In the order of registration, which decides the style that a look and feel selects.
const TcxPCPainterClass kPainterClasses[] = {
    ClassOf<TcxPCTabsPainter>(),        ClassOf<TcxPCButtonsPainter>(),
    ClassOf<TcxPCFlatButtonsPainter>(), ClassOf<TcxPCExtraFlatPainter>(),
    ClassOf<TcxPCUltraFlatPainter>(),   ClassOf<TcxPCFlatPainter>(),
    ClassOf<TcxPCOffice11Painter>(),    ClassOf<TcxPCSlantedPainter>(),
    ClassOf<TcxPCOneNotePainter>(),
};

void RegisterPainters(Startup& startup) {
  UpdateLightBtnFaceColor();
  for (TcxPCPainterClass painterClass : kPainterClasses) {
    TcxPCPaintersFactory::RegisterPainterClass(painterClass);
  }
  startup.OnShutdown([] {
    for (TcxPCPainterClass painterClass : kPainterClasses) {
      TcxPCPaintersFactory::UnregisterPainterClass(painterClass);
    }
  });
}

}  // namespace

std::vector<TClass>& PageControlRegisteredClasses() {
  static std::vector<TClass> classes;
  return classes;
}

void StartPageControl(Startup& startup) {
  if (!startup.Begin("pagecontrol")) return;
  StartEditors(startup);
  RegisterTabStrings(startup);
  RegisterPainters(startup);
  startup.OnShutdown([] { PageControlRegisteredClasses().clear(); });
  startup.RegisterClasses<TcxTabControl, TcxPageControl, TcxTabSheet>();
}

}  // namespace trovana::ui
