#include "trovana/platform/controls/library.h"

#include <commctrl.h>

#include "trovana/platform/controls/actions/action_list.h"
#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/drag/drag_object.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/menus/main_menu.h"
#include "trovana/platform/controls/menus/popup_menu.h"
#include "trovana/platform/controls/screen.h"
#include "trovana/platform/controls/windows/timer.h"
#include "trovana/platform/graphics/library.h"

namespace trovana {
namespace {

TApplication* gApplication = nullptr;
TScreen* gScreen = nullptr;

template <class T>
T& Started(T* object) {
  if (!object) throw EInvalidOperation(L"The controls library has not been started");
  return *object;
}

// The object stays reachable while it frees what it owns.
template <class T>
void Start(Startup& startup, T*& object) {
  object = New<T>(nullptr).release();
  startup.OnShutdown([&object] {
    object->Free();
    object = nullptr;
  });
}

}  // namespace

TApplication& Application() { return Started(gApplication); }

TScreen& Screen() { return Started(gScreen); }

void StartControls(Startup& startup) {
  if (!startup.Begin("controls")) return;
  StartGraphics(startup);
  ::InitCommonControls();
  startup.RegisterClasses<TForm, TTimer, TAction, TActionList, TMenuItem, TMainMenu, TPopupMenu>();
  Start(startup, gScreen);
  Start(startup, gApplication);
  startup.OnShutdown(CancelDrag);
}

}  // namespace trovana
