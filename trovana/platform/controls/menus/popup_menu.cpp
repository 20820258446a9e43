#include "trovana/platform/controls/menus/popup_menu.h"

#include "trovana/platform/controls/windows/window_proc.h"
#include "trovana/platform/core/property_table.h"

namespace trovana {
namespace {

// Lives from the first popup menu to the last.
constinit THiddenWindow* listWindow = nullptr;
constinit int listWindowUsers = 0;

void ListWindowProc(TMessage& message) {
  if (!TMenu::HandleMessage(message) && listWindow) listWindow->DefaultHandler(message);
}

UINT TrackingFlags(TPopupAlignment alignment, TMenuAnimation animation, bool rightToLeft) {
  static constexpr UINT kAlignments[] = {TPM_LEFTALIGN, TPM_RIGHTALIGN, TPM_CENTERALIGN};
  static constexpr UINT kAnimations[] = {TPM_HORPOSANIMATION, TPM_HORNEGANIMATION,
                                         TPM_VERPOSANIMATION, TPM_VERNEGANIMATION, TPM_NOANIMATION};
  if (rightToLeft && alignment != paCenter) alignment = alignment == paLeft ? paRight : paLeft;
  UINT flags = TPM_RIGHTBUTTON | kAlignments[Ord(alignment)];
  for (const TMenuAnimations effect : animation) flags |= kAnimations[Ord(effect)];
  return flags;
}

}  // namespace

TROVANA_DEFINE_CLASS(TPopupMenu)

void TPopupMenu::Publish(PropertyTable<Self>& table) {
  table.Add("Alignment", &Self::GetAlignment, &Self::SetAlignment).Default(paLeft);
  table.Add("AutoPopup", &Self::GetAutoPopup, &Self::SetAutoPopup).Default(true);
  table.Add("MenuAnimation", &Self::GetMenuAnimation, &Self::SetMenuAnimation)
      .Default(TMenuAnimation());
  table.Add("OnPopup", &Self::OnPopup);
}

void TPopupMenu::Create(TComponent* owner) {
  Inherited::Create(owner);
  if (!listWindow) listWindow = new THiddenWindow(&ListWindowProc, L"TPopupList");
  ++listWindowUsers;
  FUsesWindow = true;
}

void TPopupMenu::Destroy() {
  if (FUsesWindow && --listWindowUsers == 0) delete std::exchange(listWindow, nullptr);
  Inherited::Destroy();
}

HWND TPopupMenu::GetPopupListWindow() { return listWindow ? listWindow->GetHandle() : nullptr; }

void TPopupMenu::Popup(int x, int y) {
  const Link alive(this);
  FPopupPoint = {x, y};
  DoPopup();
  if (alive) PopupItemsOf(GetItems(), x, y);
}

void TPopupMenu::PopupItemsOf(TMenuItem& parent, int x, int y) {
  if (parent.GetCount() == 0) return;
  // The system keeps the sizes of owner-drawn items, and their handlers may have changed since.
  parent.GetItem(0)->MenuChanged(true);
  ::TrackPopupMenu(parent.GetHandle(), TrackingFlags(FAlignment, FMenuAnimation, IsRightToLeft()),
                   x, y, 0, GetPopupListWindow(), nullptr);
}

}  // namespace trovana
