#include "bench/bench.h"
#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/standard/bars/status_bar.h"
#include "trovana/platform/standard/buttons/button.h"
#include "trovana/platform/standard/buttons/check_box.h"
#include "trovana/platform/standard/buttons/radio_button.h"
#include "trovana/platform/standard/containers/group_box.h"
#include "trovana/platform/standard/containers/page_control.h"
#include "trovana/platform/standard/lists/combo_box.h"
#include "trovana/platform/standard/ranges/progress_bar.h"
#include "trovana/platform/standard/ranges/track_bar.h"
#include "trovana/platform/standard/text/edit.h"
#include "trovana/skin/window/data/skin_data.h"
#include "trovana/skin/window/manager/skin_manager.h"
#include "trovana/skin/window/manager/skin_messages.h"

namespace trovana::winskin {
namespace {

constexpr int kRepaintsPerRun = 20;
constexpr int kRows = 6;

template <class Control>
Control& Place(TWinControl& parent, TComponent& owner, const TRect& bounds) {
  auto* control = NewIn<Control>(&owner);
  control->SetBoundsRect(bounds);
  control->SetParent(&parent);
  return *control;
}

// A settings window of the standard controls, as the gallery's Standard page has them.
Owned<TForm> SettingsForm(intptr_t tag) {
  auto form = New<TForm>(nullptr);
  form->SetTag(tag);
  form->SetBounds(20, 20, 640, 480);
  auto& pages = Place<TPageControl>(*form, *form, {8, 8, 624, 400});
  TTabSheet* general = pages.AddPage(L"General");
  pages.AddPage(L"Letters");
  auto& group = Place<TGroupBox>(*general, *form, {8, 8, 300, 360});
  group.SetCaption(L"Account");
  for (int row = 0; row < kRows; ++row) {
    const int top = 24 + row * 54;
    Place<TEdit>(group, *form, {12, top, 280, top + 22}).SetText(L"Robin Marsh");
    auto& combo = Place<TComboBox>(group, *form, {12, top + 26, 280, top + 48});
    combo.GetItems().Add(L"English");
    combo.SetItemIndex(0);
  }
  auto& options = Place<TGroupBox>(*general, *form, {310, 8, 600, 360});
  options.SetCaption(L"Options");
  for (int row = 0; row < kRows; ++row) {
    const int top = 24 + row * 54;
    Place<TCheckBox>(options, *form, {12, top, 140, top + 20}).SetCaption(L"Reopen");
    Place<TRadioButton>(options, *form, {150, top, 280, top + 20}).SetCaption(L"Daily");
    Place<TProgressBar>(options, *form, {12, top + 26, 140, top + 44}).SetPosition(40);
    Place<TTrackBar>(options, *form, {150, top + 24, 280, top + 50});
  }
  Place<TButton>(*form, *form, {440, 408, 530, 434}).SetCaption(L"OK");
  Place<TButton>(*form, *form, {536, 408, 626, 434}).SetCaption(L"Cancel");
  auto& status = Place<TStatusBar>(*form, *form, {0, 440, 640, 460});
  status.GetPanels().Add(L"Ready", 200);
  form->Show();
  return form;
}

void Settle(const std::function<bool()>& done) {
  for (int round = 0; round < 500 && !done(); ++round) {
    Application().ProcessMessages();
    ::Sleep(5);
  }
  Application().ProcessMessages();
}

bench::Work Repainting(TForm& form) {
  return {[&form] {
    for (int count = 0; count < kRepaintsPerRun; ++count) {
      ::RedrawWindow(form.GetHandle(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
  }};
}

// The same window, painted by the skin and by the system's theme.
TROVANA_BENCHMARK(Repaint) {
  const auto skinData = New<TSkinData>(nullptr);
  skinData->LoadSkinStream(TResourceStream(L"winskin_slate").GetBytes());
  skinData->Loaded();
  skinData->SetActive(true);
  const auto skinned = SettingsForm(0);
  Settle([&] { return ::SendMessageW(skinned->GetHandle(), WM_SKINQUERY, 0, 0) == 1; });
  const auto themed = SettingsForm(kUnskinnedFormTag);
  Settle([] { return false; });
  bench::Compare("winskin.repaint", 1.5, Repainting(*skinned), Repainting(*themed));
  FreeSkinManager();
}

}  // namespace
}  // namespace trovana::winskin
