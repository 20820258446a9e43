#include "trovana/platform/controls/menus/menu.h"

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/control.h"
#include "trovana/platform/controls/screen.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/graphics/canvas.h"

namespace trovana {
namespace {

Owned<TCanvas> NewItemCanvas(const TMenuItem& item) {
  auto canvas = New<TCanvas>();
  TFont& font = canvas->GetFont();
  font.Assign(&Screen().GetMenuFont());
  if (item.GetDefault()) font.SetStyle(font.GetStyle() + fsBold);
  return canvas;
}

TColor BarColor() {
  BOOL flat = FALSE;
  ::SystemParametersInfoW(SPI_GETFLATMENU, 0, &flat, 0);
  return flat ? clMenuBar : clMenu;
}

// Brings the actions of the item and of those above it up to date; true when all are enabled.
bool CanReach(TMenuItem* target) {
  for (Link item(target); item; item = item->GetParent()) {
    item->InitiateAction();
    if (!item || !item->GetEnabled()) return false;
  }
  return true;
}

}  // namespace

TROVANA_DEFINE_CLASS(TMenu)

void TMenu::Publish(PropertyTable<Self>& table) {
  table.Add("BiDiMode", &Self::GetBiDiMode, &Self::SetBiDiMode).Default(bdLeftToRight);
  table.Add("Images", &Self::GetImages, &Self::SetImages);
  table.Add("OwnerDraw", &Self::GetOwnerDraw, &Self::SetOwnerDraw).Default(false);
}

void TMenu::Create(TComponent* owner) {
  FItems = New<TMenuItem>(nullptr);
  FItems->FMenu = this;
  FImagesLink.OnChange = {this, &Self::ImagesChanged};
  Inherited::Create(owner);
}

void TMenu::Destroy() {
  FWindowHandle = nullptr;
  if (GetImages()) GetImages()->UnRegisterChanges(&FImagesLink);
  if (FItems) {
    FItems->ReleaseHandle();
    FItems->Clear();
  }
  Inherited::Destroy();
}

TMenuItem* TMenu::FindItem(const TMenuItem& parent, const ItemTest& test) {
  for (TMenuItem* item : parent.ShownItems()) {
    if (test(*item)) return item;
    if (TMenuItem* found = FindItem(*item, test)) return found;
  }
  return nullptr;
}

TMenuItem* TMenu::FindItemByCommand(UINT command) const {
  if (command == 0) return nullptr;
  return FindItem(*FItems, [=](const TMenuItem& item) { return item.FCommand == command; });
}

TMenuItem* TMenu::FindItemByHandle(HMENU handle) const {
  if (!handle) return nullptr;
  if (handle == FItems->FHandle) return FItems.get();
  return FindItem(*FItems, [=](const TMenuItem& item) { return item.FHandle == handle; });
}

TMenuItem* TMenu::FindItemByShortCut(TShortCut shortCut) const {
  if (shortCut == scNone) return nullptr;
  return FindItem(*FItems, [=](const TMenuItem& item) { return item.FShortCut == shortCut; });
}

void TMenu::Rebuild(TMenuItem& parent) {
  for (TMenuItem* item : parent.FItems) Rebuild(*item);
  parent.ItemsChanged();
}

void TMenu::SetImages(TCustomImageList* value) {
  if (value == GetImages()) return;
  if (GetImages()) GetImages()->UnRegisterChanges(&FImagesLink);
  if (value) value->RegisterChanges(&FImagesLink);
  Rebuild(*FItems);
}

void TMenu::ImagesChanged(TObject* sender) { Rebuild(*FItems); }

void TMenu::SetOwnerDraw(bool value) {
  if (std::exchange(FOwnerDraw, value) != value) Rebuild(*FItems);
}

void TMenu::SetBiDiMode(TBiDiMode value) {
  if (std::exchange(FBiDiMode, value) != value) Rebuild(*FItems);
}

bool TMenu::IsShortCut(const TMessage& message) {
  const Link item(FindItemByShortCut(ShortCutFromMessage(message)));
  if (!item || !CanReach(item) || !item) return false;
  item->Click();
  return true;
}

void TMenu::UpdateActions() { UpdateActionsIn(*FItems); }

void TMenu::UpdateActionsIn(const TMenuItem& parent) {
  const std::vector<TMenuItem*> shown = parent.ShownItems();
  for (TMenuItem* item : std::vector<Link<TMenuItem>>(shown.begin(), shown.end())) {
    if (item) item->InitiateAction();
  }
}

std::vector<TComponent*> TMenu::GetChildren(TComponent* root) { return FItems->GetChildren(root); }

bool TMenu::HandleMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_COMMAND: {
      TMenuItem* item = message.LParam == 0 ? TMenuItem::FromCommand(message.WParamLo()) : nullptr;
      if (item) item->Click();
      return item != nullptr;
    }
    case WM_INITMENUPOPUP:
      return Open(TMenuItem::FromHandle(message.WParamAs<HMENU>()));
    case WM_MEASUREITEM:
      message.Result = Measure(*message.LParamAs<MEASUREITEMSTRUCT*>());
      return message.Result != 0;
    case WM_DRAWITEM:
      message.Result = Draw(*message.LParamAs<DRAWITEMSTRUCT*>());
      return message.Result != 0;
    case WM_MENUCHAR:
      return FindAccelerator(message);
    case WM_MENUSELECT:
      ShowHint(message);
      return false;
    default:
      return false;
  }
}

bool TMenu::Open(TMenuItem* item) {
  if (!item) return false;
  const Link alive(item);
  item->Click();
  if (alive) UpdateActionsIn(*item);
  return true;
}

bool TMenu::Measure(MEASUREITEMSTRUCT& request) {
  TMenuItem* item = request.CtlType == ODT_MENU ? TMenuItem::FromCommand(request.itemID) : nullptr;
  if (!item) return false;
  const TMenuItem::SystemMenuUse use;
  const ScreenDC dc;
  const Owned<TCanvas> canvas = NewItemCanvas(*item);
  const ScopedCanvasHandle binding(*canvas, dc);
  int width = 0;
  int height = 0;
  item->MeasureItem(*canvas, width, height);
  request.itemWidth = width;
  request.itemHeight = height;
  return true;
}

bool TMenu::Draw(const DRAWITEMSTRUCT& request) {
  TMenuItem* item = request.CtlType == ODT_MENU ? TMenuItem::FromCommand(request.itemID) : nullptr;
  if (!item) return false;
  const TMenuItem::SystemMenuUse use;
  const TOwnerDrawState state = OwnerDrawStateOf(request);
  const bool lit = state.ContainsAny({odSelected, odHotLight}) && !item->IsLine();
  const Owned<TCanvas> canvas = NewItemCanvas(*item);
  canvas->GetBrush().SetColor(lit ? clHighlight : item->IsOnBar() ? BarColor() : clMenu);
  canvas->GetFont().SetColor(lit ? clHighlightText : clMenuText);
  const ScopedDCState saved(request.hDC);
  const ScopedCanvasHandle binding(*canvas, request.hDC);
  item->DrawItem(*canvas, request.rcItem, state);
  return true;
}

// The system does not look for accelerators in owner-drawn items.
bool TMenu::FindAccelerator(TMessage& message) {
  const auto menu = message.LParamAs<HMENU>();
  for (int position = 0; position < ::GetMenuItemCount(menu); ++position) {
    MENUITEMINFOW info{.cbSize = sizeof info, .fMask = MIIM_ID};
    ::GetMenuItemInfoW(menu, position, TRUE, &info);
    const TMenuItem* item = TMenuItem::FromCommand(info.wID);
    if (item && item->GetEnabled() && IsAccel(message.WParamLo(), item->GetCaption())) {
      message.Result = MAKELRESULT(position, MNC_EXECUTE);
      return true;
    }
  }
  return false;
}

void TMenu::ShowHint(const TMessage& message) {
  const auto menu = message.LParamAs<HMENU>();
  const TMenuItem* item = nullptr;
  if (menu) {
    item = message.WParamHi() & MF_POPUP
               ? TMenuItem::FromHandle(::GetSubMenu(menu, message.WParamLo()))
               : TMenuItem::FromCommand(message.WParamLo());
  }
  Application().SetHint(item ? GetLongHint(item->GetHint()) : std::wstring());
}

}  // namespace trovana
