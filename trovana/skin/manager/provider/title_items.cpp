#include "trovana/skin/manager/provider/title_items.h"

#include <algorithm>

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/menus/menu_item.h"
#include "trovana/platform/controls/menus/shortcut.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/text/string_list.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/provider/skin_provider.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin {

TROVANA_DEFINE_CLASS(TsTitleIcon)
TROVANA_DEFINE_CLASS(TsTitleButton)
TROVANA_DEFINE_CLASS(TsTitleButtons)
TROVANA_DEFINE_CLASS(TsSystemMenu)

void TsTitleIcon::Publish(PropertyTable<Self>& table) {
  table.Add("Glyph", &Self::GetGlyph, &Self::SetGlyph);
  table.Add("Height", &Self::GetHeight, &Self::SetHeight).Default(0);
  table.Add("Width", &Self::GetWidth, &Self::SetWidth).Default(0);
}

void TsTitleIcon::Create() {
  Inherited::Create();
  FGlyph = New<TBitmap>();
}

void TsTitleButton::Publish(PropertyTable<Self>& table) {
  table.Add("Enabled", &Self::GetEnabled, &Self::SetEnabled).Default(true);
  table.Add("Glyph", &Self::GetGlyph, &Self::SetGlyph);
  table.Add("Name", &Self::GetName, &Self::SetName);
  table.Add("UseSkinData", &Self::GetUseSkinData, &Self::SetUseSkinData).Default(true);
  table.Add("OnMouseDown", &Self::OnMouseDown);
  table.Add("OnMouseUp", &Self::OnMouseUp);
}

void TsTitleButton::Create(TCollection* collection) {
  FGlyph = New<TBitmap>();
  Inherited::Create(collection);
  if (FName.empty()) FName = std::wstring(ClassName());
}

std::wstring TsTitleButton::GetDisplayName() const {
  return FName.empty() ? Inherited::GetDisplayName() : FName;
}

void TsTitleButton::DoMouseDown(int, TMouseButton button, TShiftState shift, int x, int y) {
  OnMouseDown(this, button, shift, x, y);
}

void TsTitleButton::DoMouseUp(int, TMouseButton button, TShiftState shift, int x, int y) {
  OnMouseUp(this, button, shift, x, y);
}

void TsTitleButtons::Create(TsSkinProvider* owner) {
  Inherited::Create(ClassOf<TsTitleButton>());
  FOwner = owner;
}

void TsTitleButtons::Destroy() {
  FOwner = nullptr;
  Inherited::Destroy();
}

TPersistent* TsTitleButtons::GetOwner() const { return FOwner; }

TsTitleButton* TsTitleButtons::GetItem(int index) const {
  return static_cast<TsTitleButton*>(Inherited::GetItem(index));
}

TsTitleButton* TsTitleButtons::Add() { return static_cast<TsTitleButton*>(Inherited::Add()); }

void TsSystemMenu::Create(TsSkinProvider* provider) {
  Inherited::Create(provider);
  FProvider = provider;
  SetName(L"SysMenu");
  ItemRestore = AddCommand(L"ItemRestore", SysMenuRestoreText, SC_RESTORE);
  ItemMove = AddCommand(L"ItemMove", SysMenuMoveText, SC_MOVE);
  ItemSize = AddCommand(L"ItemSize", SysMenuSizeText, SC_SIZE);
  ItemMinimize = AddCommand(L"ItemMinimize", SysMenuMinimizeText, SC_MINIMIZE);
  ItemMaximize = AddCommand(L"ItemMaximize", SysMenuMaximizeText, SC_MAXIMIZE);
  GetItems().AddSeparator();
  ItemClose = AddCommand(L"ItemClose", SysMenuCloseText, SC_CLOSE);
  ItemClose->SetShortCut(ShortCut(VK_F4, {ssAlt}));
}

TMenuItem* TsSystemMenu::AddCommand(std::wstring_view name, std::wstring_view caption,
                                    WPARAM command) {
  TMenuItem* item = GetItems().AddItem(caption, TNotifyEvent(this, &Self::CommandClick));
  item->SetName(name);
  item->SetTag(static_cast<intptr_t>(command));
  return item;
}

void TsSystemMenu::Send(WPARAM command) const {
  if (FForm && FForm->HandleAllocated()) {
    ::SendMessageW(FForm->GetHandle(), WM_SYSCOMMAND, command, 0);
  }
}

void TsSystemMenu::CommandClick(TObject* sender) {
  const auto* item = dynamic_cast<TMenuItem*>(sender);
  if (!item || !FForm) return;
  const auto command = static_cast<WPARAM>(item->GetTag());
  // The form's handlers may free it, and this menu with it.
  const Link alive(this);
  switch (command) {
    case SC_MINIMIZE:
      if (FForm == Application().GetMainForm()) {
        Application().Minimize();
        if (alive) UpdateItems();
      } else {
        Send(command);
      }
      return;
    case SC_RESTORE:
    case SC_MAXIMIZE:
      Send(command);
      if (alive) UpdateItems();
      return;
    default:
      Send(command);
  }
}

bool TsSystemMenu::IsIconic() const {
  return FForm && FForm->HandleAllocated() && ::IsIconic(FForm->GetHandle());
}

bool TsSystemMenu::IsMDIChild() const { return FForm && FForm->GetFormStyle() == fsMDIChild; }

bool TsSystemMenu::HasSysMenu() const { return FProvider && FProvider->GetSysMenuTaken(); }

bool TsSystemMenu::VisibleRestore() const {
  if (!HasSysMenu()) return false;
  if (IsMDIChild()) return true;
  switch (FForm->GetBorderStyle()) {
    case bsNone:
    case bsDialog:
    case bsToolWindow:
    case bsSizeToolWin:
      return false;
    default:
      return true;
  }
}

bool TsSystemMenu::VisibleSize() const {
  if (!FForm) return false;
  if (IsMDIChild()) return true;
  const TFormBorderStyle style = FForm->GetBorderStyle();
  return style != bsNone && style != bsDialog && style != bsToolWindow;
}

bool TsSystemMenu::VisibleMin() const {
  if (!HasSysMenu()) return false;
  if (IsIconic() || IsMDIChild()) return true;
  const TFormBorderStyle style = FForm->GetBorderStyle();
  return (style == bsSingle || style == bsSizeable) && FForm->GetBorderIcons().Contains(biMinimize);
}

bool TsSystemMenu::VisibleMax() const {
  if (!HasSysMenu()) return false;
  if (IsIconic() || IsMDIChild()) return true;
  const TFormBorderStyle style = FForm->GetBorderStyle();
  return (style == bsSingle || style == bsSizeable) && FForm->GetBorderIcons().Contains(biMaximize);
}

bool TsSystemMenu::EnabledRestore() const {
  if (!FForm) return false;
  const TWindowState state = FForm->GetWindowState();
  return state == wsMinimized ||
         (FForm->GetBorderIcons().Contains(biMaximize) && state != wsNormal);
}

bool TsSystemMenu::EnabledMove() const { return FForm && FForm->GetWindowState() != wsMaximized; }

bool TsSystemMenu::EnabledSize() const {
  return FForm && FForm->GetBorderStyle() != bsSingle && !IsIconic();
}

bool TsSystemMenu::EnabledMin() const {
  return FForm && FForm->GetBorderIcons().Contains(biMinimize) &&
         FForm->GetWindowState() != wsMinimized;
}

bool TsSystemMenu::EnabledMax() const {
  if (!FForm || !FForm->GetBorderIcons().Contains(biMaximize)) return false;
  const TFormBorderStyle style = FForm->GetBorderStyle();
  return IsMDIChild() ||
         (FForm->GetWindowState() != wsMaximized && (style == bsSingle || style == bsSizeable));
}

void TsSystemMenu::UpdateItems() {
  if (!FForm) return;
  const struct {
    TMenuItem* Item;
    bool Visible;
    bool Enabled;
  } states[] = {
      {ItemRestore, VisibleRestore(), EnabledRestore()}, {ItemMove, true, EnabledMove()},
      {ItemSize, VisibleSize(), EnabledSize()},          {ItemMinimize, VisibleMin(), EnabledMin()},
      {ItemMaximize, VisibleMax(), EnabledMax()},        {ItemClose, HasSysMenu(), true},
  };
  for (const auto& [item, visible, enabled] : states) {
    if (item) item->SetVisible(visible);
  }
  for (const auto& [item, visible, enabled] : states) {
    if (item) item->SetEnabled(enabled);
  }
}

void TsSystemMenu::MakeSkinItems() {
  TsSkinManager* manager = FProvider ? FProvider->GetProviderManager() : nullptr;
  if (!manager) return;
  const Owned<TStringList> names = New<TStringList>();
  manager->ListSkins(*names);
  if (names->GetCount() == 0) return;
  TMenuItem& items = GetItems();
  auto* skins = NewIn<TMenuItem>(this);
  skins->SetName(kSkinItemName);
  skins->SetCaption(AvailableSkinsText);
  items.Insert(0, skins);
  auto* line = NewIn<TMenuItem>(this);
  line->SetCaption(kMenuLineCaption);
  items.Insert(1, line);
  for (int i = 0; i < names->GetCount(); ++i) {
    TMenuItem* item = skins->AddItem(names->Get(i), TNotifyEvent(this, &Self::SkinClick));
    item->SetName(kSkinItemName + std::to_wstring(i));
    item->SetRadioItem(true);
    item->SetChecked(item->GetCaption() == manager->GetSkinName());
    if (i != 0 && i % kSkinsPerColumn == 0) item->SetBreak(mbBreak);
  }
}

void TsSystemMenu::SkinClick(TObject* sender) {
  const auto* item = dynamic_cast<TMenuItem*>(sender);
  TsSkinManager* manager = FProvider ? FProvider->GetProviderManager() : nullptr;
  if (!item || !manager) return;
  manager->SetSkinName(RemoveChar(item->GetCaption(), L'&'));
}

}  // namespace trovana::skin
