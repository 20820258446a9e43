#include "trovana/platform/controls/menus/menu_item.h"

#include "trovana/platform/controls/menus/menu.h"
#include "trovana/platform/controls/menus/menu_action_link.h"
#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/graphics/bitmap.h"

namespace trovana {

TROVANA_DEFINE_CLASS(TMenuItem)

void TMenuItem::Publish(PropertyTable<Self>& table) {
  table.Add("Action", &Self::GetAction, &Self::SetAction);
  table.Add("AutoCheck", &Self::GetAutoCheck, &Self::SetAutoCheck).Default(false);
  table.Add("Bitmap", &Self::GetBitmap, &Self::SetBitmap).Stored(&Self::HasBitmap);
  table.Add("Break", &Self::GetBreak, &Self::SetBreak).Default(mbNone);
  table.Add("Caption", &Self::GetCaption, &Self::SetCaption);
  table.Add("Checked", &Self::GetChecked, &Self::SetChecked).Default(false);
  table.Add("Default", &Self::GetDefault, &Self::SetDefault).Default(false);
  table.Add("Enabled", &Self::GetEnabled, &Self::SetEnabled).Default(true);
  table.Add("GroupIndex", &Self::GetGroupIndex, &Self::SetGroupIndex).Default(0);
  table.Add("Hint", &Self::GetHint, &Self::SetHint);
  table.Add("ImageIndex", &Self::GetImageIndex, &Self::SetImageIndex).Default(-1);
  table.Add("RadioItem", &Self::GetRadioItem, &Self::SetRadioItem).Default(false);
  table.Add("ShortCut", &Self::GetShortCut, &Self::SetShortCut).Default(scNone);
  table.Add("Visible", &Self::GetVisible, &Self::SetVisible).Default(true);
  table.Add("OnClick", &Self::OnClick);
  table.Add("OnDrawItem", &Self::OnDrawItem);
  table.Add("OnAdvancedDrawItem", &Self::OnAdvancedDrawItem);
  table.Add("OnMeasureItem", &Self::OnMeasureItem);
}

void TMenuItem::Destroy() {
  if (FParent) FParent->Remove(this);
  ReleaseHandle();
  Clear();
  FActionLink.reset();
  Inherited::Destroy();
}

TMenu* TMenuItem::GetParentMenu() const { return FParent ? FParent->GetParentMenu() : FMenu; }

TMenuItem* TMenuItem::GetItem(int index) const { return ItemAt(FItems, index); }

int TMenuItem::IndexOf(const TMenuItem* item) const { return IndexOfItem(FItems, item); }

void TMenuItem::Insert(int index, TMenuItem* item) {
  if (item->FParent || item->FMenu) throw EInvalidOperation(L"The item is already in a menu");
  for (const TMenuItem* above = this; above; above = above->FParent) {
    if (above == item) throw EInvalidOperation(L"A menu item cannot hold itself");
  }
  InsertItem(FItems, index, item);
  item->FParent = this;
  ItemsChanged();
  if (GetCount() == 1 && FParent) MenuChanged(true);
}

void TMenuItem::Remove(TMenuItem* item) {
  if (RemoveItemFrom(FItems, item) < 0) throw EInvalidOperation(L"The item is not in this menu");
  item->FParent = nullptr;
  ItemsChanged();
  if (FItems.empty() && FParent) MenuChanged(true);
}

void TMenuItem::Clear() {
  if (FItems.empty()) return;
  const std::vector<Link<TMenuItem>> items(FItems.begin(), FItems.end());
  for (TMenuItem* item : std::exchange(FItems, {})) item->FParent = nullptr;
  ItemsChanged();
  if (FParent) MenuChanged(true);
  for (TMenuItem* item : items) {
    if (item && item->GetOwner()) item->Free();
  }
}

TMenuItem* TMenuItem::AddItem(std::wstring_view caption, TNotifyEvent onClick) {
  auto* item = NewIn<TMenuItem>(this);
  item->SetCaption(caption);
  item->OnClick = std::move(onClick);
  Add(item);
  return item;
}

template <class Field, class Value>
void TMenuItem::Change(Field& field, const Value& value) {
  if (field == value) return;
  field = value;
  MenuChanged(true);
}

void TMenuItem::SetCaption(std::wstring_view value) { Change(FCaption, value); }

void TMenuItem::SetShortCut(TShortCut value) { Change(FShortCut, value); }

void TMenuItem::SetBreak(TMenuBreak value) { Change(FBreak, value); }

void TMenuItem::SetImageIndex(int value) { Change(FImageIndex, value); }

void TMenuItem::SetVisible(bool value) { Change(FVisible, value); }

void TMenuItem::SetGroupIndex(uint8_t value) { Change(FGroupIndex, value); }

void TMenuItem::SetRadioItem(bool value) {
  Change(FRadioItem, value);
  UncheckGroup();
}

void TMenuItem::SetDefault(bool value) {
  if (value && FParent) {
    for (TMenuItem* item : FParent->FItems) {
      if (item != this) item->FDefault = false;
    }
  }
  Change(FDefault, value);
}

void TMenuItem::SetEnabled(bool value) {
  if (value == FEnabled) return;
  FEnabled = value;
  StateChanged();
}

void TMenuItem::SetChecked(bool value) {
  if (value == FChecked) return;
  FChecked = value;
  StateChanged();
  UncheckGroup();
}

void TMenuItem::UncheckGroup() {
  if (!FChecked || !FRadioItem || !FParent) return;
  for (TMenuItem* item : FParent->FItems) {
    if (item != this && item->FRadioItem && item->FGroupIndex == FGroupIndex) {
      item->SetChecked(false);
    }
  }
}

TCustomImageList* TMenuItem::GetImageList() const {
  const TMenu* menu = GetParentMenu();
  return menu ? menu->GetImages() : nullptr;
}

TBitmap& TMenuItem::GetBitmap() const {
  if (!FBitmap) {
    FBitmap = New<TBitmap>();
    FBitmap->SetTransparent(true);
  }
  return *FBitmap;
}

void TMenuItem::SetBitmap(const TBitmap* value) {
  GetBitmap().Assign(value);
  FBitmap->SetTransparent(true);
  MenuChanged(true);
}

bool TMenuItem::HasBitmap() const { return FBitmap && !FBitmap->IsEmpty(); }

TBasicAction* TMenuItem::GetAction() const {
  return FActionLink ? FActionLink->GetAction() : nullptr;
}

void TMenuItem::SetAction(TBasicAction* value) {
  if (!FActionLink) FActionLink = New<TMenuActionLink>(this);
  FActionLink->SetAction(value);
  TakeFromAction();
}

// While a form is loading, what was read for the item stands.
void TMenuItem::TakeFromAction() {
  const TCustomAction* action = FActionLink->GetCustomAction();
  if (!action) return;
  const bool all = !IsLoading();
  if (all || FCaption.empty()) SetCaption(action->GetCaption());
  if (all || !FChecked) SetChecked(action->GetChecked());
  if (all || FEnabled) SetEnabled(action->GetEnabled());
  if (all || FHint.empty()) SetHint(action->GetHint());
  if (all || FImageIndex < 0) SetImageIndex(action->GetImageIndex());
  if (all || FShortCut == scNone) SetShortCut(action->GetShortCut());
  if (all || FVisible) SetVisible(action->GetVisible());
}

void TMenuItem::InitiateAction() {
  if (FActionLink) FActionLink->Update();
}

void TMenuItem::Click() {
  if (!FEnabled) return;
  if (FAutoCheck && !GetAction()) SetChecked(FRadioItem || !FChecked);
  if (OnClick) {
    OnClick(this);
  } else if (FActionLink) {
    FActionLink->Execute(this);
  }
}

TComponent* TMenuItem::GetParentComponent() const {
  if (FParent && FParent->FMenu) return FParent->FMenu;
  return FParent;
}

void TMenuItem::SetParentComponent(TComponent* parent) {
  if (FParent) FParent->Remove(this);
  if (auto* menu = dynamic_cast<TMenu*>(parent)) {
    menu->GetItems().Add(this);
  } else if (auto* item = dynamic_cast<TMenuItem*>(parent)) {
    item->Add(this);
  }
}

std::vector<TComponent*> TMenuItem::GetChildren(TComponent* root) {
  return {FItems.begin(), FItems.end()};
}

}  // namespace trovana
