#include "bench/bench.h"
#include "gallery/catalog.h"
#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/menus/main_menu.h"
#include "trovana/platform/controls/screen.h"
#include "trovana/platform/core/exceptions.h"
#include "trovana/skin/manager/common/constants.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin {
namespace {

constexpr int kRepaintsPerRun = 20;
// The library gives no adapter or provider to a form with this tag.

struct PageForm {
  Owned<TForm> Form = New<TForm>(nullptr);
  TWinControl* Page = nullptr;
};

// The gallery's "Standard" page on a form of its own, with the page's menu bar.
PageForm StandardPageForm(intptr_t tag) {
  PageForm result;
  TForm* form = result.Form.get();
  form->SetTag(tag);
  form->SetTop(0);
  form->SetClientSize(gallery::kPageSize);
  TWinControl* page = gallery::GetCatalog().FindPage(L"Standard").Create(form);
  page->SetAlign(alClient);
  page->SetParent(form);
  form->SetMenu(As<TMainMenu>(page->FindComponent(L"MenuBar")));
  result.Page = page;
  return result;
}

// The manager's first skin, as `make run SKIN=manager` applies it.
const gallery::Skin& ManagerSkin() {
  for (const gallery::Skin& skin : gallery::GetCatalog().Skins) {
    if (skin.Engine == L"manager") return skin;
  }
  throw Exception(L"The gallery has no skin of the skin manager.");
}

void Settle() {
  for (int round = 0; round < 40; ++round) {
    Application().ProcessMessages();
    ::Sleep(5);
  }
}

// Whether the page's name edit is painted by an adapter.
bool IsSkinned(const PageForm& form) {
  const auto* edit = As<TWinControl>(form.Page->FindComponent(L"NameEdit"));
  return SkinCommandIsOne(edit->GetHandle(), SKC_IS_SKINNED);
}

// Both forms do not fit on the screen side by side, and a covered or off-screen window paints
// little: the one being timed lies on the screen, the other beside it.
void BringOnScreen(TForm& shown, TForm& aside) {
  aside.SetLeft(Screen().GetWidth());
  shown.SetLeft(0);
  Settle();
}

bench::Work Repainting(TForm& form, TForm& other) {
  return {.Run =
              [&form] {
                for (int count = 0; count < kRepaintsPerRun; ++count) {
                  ::RedrawWindow(
                      form.GetHandle(), nullptr, nullptr,
                      RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
                }
              },
          .Prepare = [&form, &other] { BringOnScreen(form, other); }};
}

// The same page, painted by the skin and by the system's theme. Every adapter's cache is built by
// the first repaint, before the timing.
TROVANA_BENCHMARK(Repaint) {
  const auto skinned = StandardPageForm(0);
  ManagerSkin().Apply(*skinned.Form);
  skinned.Form->Show();
  const auto themed = StandardPageForm(kNeverSkinnedTag);
  themed.Form->Show();
  Settle();
  if (!IsSkinned(skinned) || IsSkinned(themed)) {
    throw Exception(L"The skinned page is not skinned, or the themed one is.");
  }
  const bench::Work ours = Repainting(*skinned.Form, *themed.Form);
  ours.Prepare();
  ours.Run();
  bench::Compare("skin.repaint", 1.5, ours, Repainting(*themed.Form, *skinned.Form));
}

}  // namespace
}  // namespace trovana::skin
