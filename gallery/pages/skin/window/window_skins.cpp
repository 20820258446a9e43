// The skins of the window skinning engine, for every page that shows skins.
#include "gallery/catalog.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/menus/popup_menu.h"
#include "trovana/platform/core/io/stream.h"
#include "trovana/skin/window/controls/scroll_skins.h"
#include "trovana/skin/window/data/skin_data.h"
#include "trovana/skin/window/form/form_skin.h"

namespace trovana::gallery {
namespace {

// As the form's resource would: the archive arrives while the form is read, and Loaded starts the
// skinning, which reaches the form when it is first activated.
void ApplySlate(TCustomForm& form) {
  auto* skinData = NewIn<winskin::TSkinData>(&form);
  skinData->SetStateFlag(csLoading, true);
  skinData->SetActive(true);
  // The program's date-time pickers are skinned as that kind.
  skinData->GetSkin3rd().Add(L"TDateTimePicker=datetimepicker");
  // Scroll-bar controls and list views are skinned only when the program asks for it.
  skinData->OnSkinControl = [](TComponent* formSkin, winskin::TSkinData* data, TControl*,
                               TControl* control, const std::wstring& name, TComponent*& skinned) {
    auto& form = *As<winskin::TWinSkinForm>(formSkin);
    if (name == L"TSCROLLBAR") {
      skinned = NewIn<winskin::TSkinScControl>(control);
    } else if (name == L"TLISTVIEW") {
      auto* skin = NewIn<winskin::TSkinListView>(control);
      skin->AttachScroll(form, *data);
      skinned = skin;
    }
  };
  skinData->LoadSkinStream(TResourceStream(L"winskin_slate").GetBytes());
  skinData->SetStateFlag(csLoading, false);
  skinData->Loaded();
}

// The caption's own menu, opened as a right click on the caption opens it.
void OpenSystemMenu(TWinControl& page) {
  const HWND window = GetParentForm(&page)->GetHandle();
  TRect bounds;
  ::GetWindowRect(window, bounds.Native());
  const TPoint point = bounds.TopLeft() + TPoint(120, 14);
  ::PostMessageW(window, WM_NCRBUTTONDOWN, HTCAPTION, MAKELPARAM(point.X, point.Y));
}

// The page's menu of recent files, as a right click would show it.
void OpenPopupMenu(TWinControl& page) {
  auto* menu = dynamic_cast<TPopupMenu*>(page.FindComponent(L"RecentMenu"));
  if (!menu) return;
  const TPoint point = page.ClientToScreen({300, 200});
  menu->Popup(point.X, point.Y);
}

const Registration kSlate(Skin{
    .Engine = L"window",
    .Name = L"Slate",
    .Apply = ApplySlate,
    .Scenes = {{L"System menu", OpenSystemMenu}, {L"Popup menu", OpenPopupMenu}}});

}  // namespace
}  // namespace trovana::gallery
