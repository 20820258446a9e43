// The gallery's pages hang in a page control whose tabs are hidden: the sidebar chooses the page.
#include "gallery/catalog.h"
#include "trovana/ui/pagecontrol/pages/page_control.h"

namespace trovana::gallery {
namespace {

using namespace ui;

TWinControl* MakeHost(TComponent* form) {
  auto* host = NewIn<TcxPageControl>(form);
  host->SetHideTabs(true);
  host->SetTabStop(false);
  return host;
}

TWinControl* AddSheet(TWinControl& host, TComponent* form) {
  auto* sheet = NewIn<TcxTabSheet>(form);
  sheet->SetPageControl(As<TcxPageControl>(&host));
  return sheet;
}

void ShowSheet(TWinControl& host, TWinControl& sheet) {
  As<TcxPageControl>(&host)->SetActivePage(As<TcxTabSheet>(&sheet));
}

const Registration kHost(PageHost{.Create = MakeHost, .AddPlace = AddSheet, .Show = ShowSheet});

}  // namespace
}  // namespace trovana::gallery
