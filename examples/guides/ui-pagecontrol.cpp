// A page control with three pages, each holding its own controls; the caption names the page shown.
#include <windows.h>

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/core/startup.h"
#include "trovana/platform/standard/buttons/check_box.h"
#include "trovana/platform/standard/display/label.h"
#include "trovana/ui/pagecontrol/library.h"
#include "trovana/ui/pagecontrol/pages/page_control.h"
#include "trovana/ui/pagecontrol/pages/tab_sheet.h"
#include "trovana/ui/pagecontrol/support/tab_types.h"

using namespace trovana;
using namespace trovana::ui;

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  Startup startup;
  StartPageControl(startup);

  TForm* form = Application().CreateForm<TForm>();
  form->SetClientSize({360, 200});

  auto* pages = NewIn<TcxPageControl>(form);
  pages->SetStyle(kSlantedStyle);
  pages->SetHotTrack(true);
  pages->SetAlign(alClient);
  pages->SetParent(form);

  for (const wchar_t* caption : {L"General", L"Sound", L"Network"}) {
    auto* page = NewIn<TcxTabSheet>(form);
    page->SetCaption(caption);
    page->SetPageControl(pages);  // Makes it a page: its tab follows those already there.
  }
  auto* note = NewIn<TLabel>(form);
  note->SetCaption(L"The controls of a page lie on its sheet.");
  note->SetBounds(12, 12, 300, 16);
  note->SetParent(pages->GetPage(0));
  auto* mute = NewIn<TCheckBox>(form);
  mute->SetCaption(L"&Mute all sounds");
  mute->SetBounds(12, 12, 200, 20);
  mute->SetParent(pages->GetPage(1));
  pages->GetPage(2)->SetEnabled(false);  // Its tab is greyed and cannot be chosen.

  pages->OnChange = [form, pages](TObject*) {
    form->SetCaption(L"Settings: " + pages->GetActivePage()->GetCaption());
  };
  pages->SetActivePageIndex(0);
  form->SetCaption(L"Settings: " + pages->GetActivePage()->GetCaption());

  Application().Run();
  return 0;
}
