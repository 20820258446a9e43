// A window with a control of its own: a swatch that shows the next colour at each click.
#include <windows.h>

#include <array>

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/custom_control.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/library.h"
#include "trovana/platform/core/startup.h"

using namespace trovana;

constexpr std::array kColours = {RGBColor(196, 88, 76), RGBColor(92, 156, 96),
                                 RGBColor(72, 112, 176)};

// Shows one of a few colours; a click moves on to the next.
class TSwatch : public TCustomControl {
  TROVANA_CLASS(TSwatch, TCustomControl)

 public:
  // TControl
  void Click() override {
    FIndex = (FIndex + 1) % kColours.size();
    Invalidate();
    Inherited::Click();  // Raises OnClick.
  }

 protected:
  void Paint() override {
    GetCanvas().GetBrush().SetColor(kColours[FIndex]);
    GetCanvas().FillRect(GetClientRect());
  }

 private:
  size_t FIndex = 0;
};

TROVANA_DEFINE_CLASS(TSwatch)

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  Startup startup;
  StartControls(startup);

  TForm* form = Application().CreateForm<TForm>();
  form->SetCaption(L"Swatch");
  form->SetClientSize({280, 180});
  form->SetPosition(poScreenCenter);

  auto* swatch = NewIn<TSwatch>(form);  // The form owns it, and frees it.
  swatch->SetBounds(20, 20, 240, 140);
  swatch->SetAnchors({akLeft, akTop, akRight, akBottom});
  swatch->SetParent(form);  // The parent shows it.
  int clicks = 0;
  swatch->OnClick = [form, &clicks](TObject*) {
    form->SetCaption(L"Swatch, clicks: " + std::to_wstring(++clicks));
  };

  Application().Run();
  return 0;
}
