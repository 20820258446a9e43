#include "trovana/ui/foundation/look/startup.h"

#include <memory>

#include "trovana/platform/controls/windows/window_proc.h"
#include "trovana/platform/core/startup.h"
#include "trovana/platform/graphics/picture.h"
#include "trovana/ui/foundation/drawing/image_list.h"
#include "trovana/ui/foundation/drawing/png_image.h"
#include "trovana/ui/foundation/look/look_and_feel.h"
#include "trovana/ui/foundation/painters/radio_images.h"
#include "trovana/ui/foundation/styles/style_repository.h"
#include "trovana/ui/foundation/themes/office11_scheme.h"
#include "trovana/ui/foundation/themes/palette_notifier.h"
#include "trovana/ui/foundation/themes/themes.h"

namespace trovana::ui {
namespace {

void DropDerivedResources() {
  dxCloseThemes();
  dxResetOffice11Colors();
  cxReleaseRadioButtonImages();
}

// Passes the desktop's changes on to the notifiers, and through them to every look and feel.
class DesktopWatcher {
 private:
  void WndProc(TMessage& message) {
    switch (message.Msg) {
      case WM_PALETTECHANGED:
      case WM_SYSCOLORCHANGE:
      case WM_THEMECHANGED:
        TcxSystemPaletteChangedNotifier::NotifyAll();
        break;
      default:
        FWindow.DefaultHandler(message);
    }
  }

  TcxSystemPaletteChangedNotifier FResources{true, DropDerivedResources};
  TcxSystemPaletteChangedNotifier FLooks{false, [] { RootLookAndFeel().Refresh(); }};
  THiddenWindow FWindow{[this](TMessage& message) { WndProc(message); }};
};

}  // namespace

void StartLooks(Startup& startup) {
  startup.RegisterClasses<TdxPNGImage, TcxImageList, TcxStyle, TcxStyleRepository>();
  TPicture::RegisterFileFormat(L"png", L"Portable Network Graphics", ClassOf<TdxPNGImage>());
  startup.OnShutdown([watcher = std::make_shared<DesktopWatcher>()]() mutable {
    watcher.reset();
    RootLookAndFeel().ResetAssignedValues();
    DropDerivedResources();
    TPicture::UnregisterGraphicClass(ClassOf<TdxPNGImage>());
  });
}

}  // namespace trovana::ui
