#include "trovana/skin/manager/provider/control_adapter.h"

#include <algorithm>
#include <utility>

#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/win_control.h"
#include "trovana/platform/standard/containers/frame.h"
#include "trovana/platform/standard/display/label.h"
#include "trovana/skin/manager/adapters/adapter_choice.h"
#include "trovana/skin/manager/common/constants.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/controls/control_utilities.h"
#include "trovana/skin/manager/provider/frame_adapter.h"
#include "trovana/skin/manager/provider/skin_provider.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin {
namespace {

bool AnswersSkinned(TControl& control) { return ControlSkinCommand(control, SKC_IS_SKINNED) != 0; }

bool Listed(const TsSkinManager& manager, std::wstring_view className) {
  for (int kind = 0; kind < kAdapterKindCount; ++kind) {
    const TStringList& list = manager.GetThirdList(kind);
    for (int i = 0; i < list.GetCount(); ++i) {
      if (list.Get(i) == className) return true;
    }
  }
  return false;
}

}  // namespace

TROVANA_DEFINE_CLASS(TacAdapterItem)

void TacAdapterItem::Create() {
  Inherited::Create();
  SkinData = New<TsCommonData>(this, true);
  SkinData->ControlKind = kAdaptedControlKind;
}

void TacAdapterItem::Destroy() {
  WindowAdapter.reset();
  SkinData.reset();
  Inherited::Destroy();
}

bool TacAdapterItem::IsLive() const { return WindowAdapter && !WindowAdapter->GetHookRemoved(); }

void TacAdapterItem::DoHook(TWinControl* control) {
  if (!control || !control->HandleAllocated()) return;
  if (control->GetParent() && AnswersSkinned(*control)) return;
  Control = control;
  SkinData->SetOwnerControl(control);
  SkinData->SetOwnerObject(control);
  if (!control->GetParent()) return;
  TsSkinManager* manager = SkinData->GetSkinManager();
  if (!manager) return;
  WindowAdapter = AdaptListedControl(*control, *SkinData, *manager);
}

TROVANA_DEFINE_CLASS(TacCtrlAdapter)

void TacCtrlAdapter::Create(TsSkinProvider* provider) {
  Inherited::Create();
  FProvider = provider;
}

void TacCtrlAdapter::Destroy() {
  CleanItems();
  RemoveAllItems();
  FLabels.clear();
  Inherited::Destroy();
}

TsSkinManager* TacCtrlAdapter::GetSkinManager() const {
  return FProvider ? FProvider->GetSkinData().GetSkinManager() : nullptr;
}

bool TacCtrlAdapter::OnSkinItemAllows(TComponent* component, std::wstring& section) const {
  bool canBeAdded = true;
  if (!FProvider || !FProvider->OnSkinItem) return canBeAdded;
  // The handler may free the component, or the form and this adapter with it; neither is added.
  const Link alive(this);
  const Link offered(component);
  FProvider->OnSkinItem(component, canBeAdded, section);
  return canBeAdded && alive && offered;
}

bool TacCtrlAdapter::IsControlSupported(TComponent* component) {
  auto* control = dynamic_cast<TControl*>(component);
  if (!control || control->GetTag() == kNeverSkinnedTag) return false;
  auto* windowed = dynamic_cast<TWinControl*>(control);
  if (windowed && (!windowed->HandleAllocated() || AnswersSkinned(*windowed))) return false;
  std::wstring section;
  if (Is<TCustomLabel>(control)) return OnSkinItemAllows(control, section);
  if (!windowed) return false;
  if (Is<TCustomFrame>(control)) return OnSkinItemAllows(control, section);
  const TsSkinManager* manager = GetSkinManager();
  return manager && Listed(*manager, control->ClassName());
}

TacAdapterItem* TacCtrlAdapter::GetItem(int index) const {
  if (index < 0 || index >= Count()) return nullptr;
  return FItems[static_cast<size_t>(index)].get();
}

int TacCtrlAdapter::IndexOf(const TComponent* component) const {
  for (int i = 0; i < Count(); ++i) {
    if (FItems[static_cast<size_t>(i)] && FItems[static_cast<size_t>(i)]->Control == component) {
      return i;
    }
  }
  return -1;
}

void TacCtrlAdapter::AddNewItem(TComponent* component, std::wstring_view section) {
  auto* control = dynamic_cast<TWinControl*>(component);
  if (!control || control->GetTag() == kNeverSkinnedTag || !control->GetParent()) return;
  if (AnswersSkinned(*control)) return;
  const std::wstring offered(section);
  std::wstring chosen(section);
  if (!OnSkinItemAllows(control, chosen)) return;

  if (auto* frame = dynamic_cast<TCustomFrame*>(control)) {
    auto* adapter = NewIn<TsFrameAdapter>(frame);
    if (FProvider && FProvider->GetSkinData().IsSkinManagerStored()) {
      adapter->GetSkinData().SetSkinManager(FProvider->GetSkinData().GetSkinManager());
    }
    adapter->GetSkinData().SetSkinSection(TsFrameAdapter::kDefaultSection);
    // The frame was painted before it had the adapter.
    if (frame->HandleAllocated()) {
      ::RedrawWindow(frame->GetHandle(), nullptr, nullptr,
                     RDW_FRAME | RDW_ERASE | RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
    return;
  }

  int index = IndexOf(control);
  const bool isNew = index < 0;
  if (isNew) {
    Owned<TacAdapterItem> item = New<TacAdapterItem>();
    item->Adapter = this;
    item->Control = control;
    if (FProvider && FProvider->GetSkinData().IsSkinManagerStored()) {
      item->SkinData->SetSkinManager(FProvider->GetSkinData().GetSkinManager());
    }
    FItems.push_back(std::move(item));
    index = Count() - 1;
  }
  TacAdapterItem& item = *FItems[static_cast<size_t>(index)];
  // No section named keeps the one the item has: an edit added again after its window was made
  // again would otherwise lose "EDIT" for "UNKNOWN" and stay unskinned.
  if (!chosen.empty()) item.SkinData->SetSkinSection(chosen);

  if (!isNew) {
    if (item.WindowAdapter && item.WindowAdapter->GetHookRemoved()) {
      item.WindowAdapter.reset();
      item.DoHook(control);
    }
  } else {
    item.DoHook(control);
    if (!item.WindowAdapter) {
      FItems.pop_back();
      return;
    }
  }
  // A section that OnSkinItem chose holds over the one that the adapter's kind sets.
  if (!chosen.empty() && chosen != offered && item.WindowAdapter) {
    item.SkinData->SetSkinSection(chosen);
  }
}

void TacCtrlAdapter::RemoveItem(int index) {
  if (index < 0 || index >= Count()) return;
  FItems[static_cast<size_t>(index)].reset();
  FItems[static_cast<size_t>(index)] = std::move(FItems.back());
  FItems.pop_back();
}

void TacCtrlAdapter::CleanItems() {
  std::erase_if(FItems, [](const Owned<TacAdapterItem>& item) { return !item || !item->IsLive(); });
}

void TacCtrlAdapter::RemoveAllItems() {
  if (RemovingItems) return;
  RemovingItems = true;
  while (!FItems.empty()) {
    FItems.back().reset();
    FItems.pop_back();
  }
  RemovingItems = false;
}

void TacCtrlAdapter::WndProc(TMessage& message) {
  try {
    for (int i = 0; i < Count(); ++i) {
      const TacAdapterItem* item = FItems[static_cast<size_t>(i)].get();
      if (!item || !item->IsLive() || !item->Control || !item->Control->GetParent()) continue;
      ::SendMessageW(item->Control->GetHandle(), message.Msg, message.WParam, message.LParam);
    }
  } catch (...) {
    // A control that fails on the way ends the round; the skin goes on for the others.
  }
}

void TacCtrlAdapter::AddAllItems(TWinControl* parent) {
  if (AddingItems) return;
  const TsSkinManager* manager = GetSkinManager();
  if (!manager || !manager->GetSkinningRules().Contains(srThirdParty)) return;
  if (!parent) parent = FProvider ? FProvider->GetForm() : nullptr;
  if (!parent) return;
  AddingItems = true;
  try {
    CleanItems();
    Walk(*parent);
  } catch (...) {
    AddingItems = false;
    throw;
  }
  AddingItems = false;
}

// The components that the parent owns, then the controls it holds; a control met both ways is
// offered twice and keeps one item. An OnSkinItem handler may free a control met, with the
// controls that it holds, or the form and this adapter with it: false when it freed this adapter,
// and then the walk stops.
bool TacCtrlAdapter::Walk(TWinControl& parent) {
  const Link<TWinControl> walked(&parent);
  const std::vector<TComponent*> components = parent.GetComponents();
  const std::vector<Link<TComponent>> owned(components.begin(), components.end());
  for (const Link<TComponent>& component : owned) {
    if (component && !Offer(component, Is<TCustomLabel>(component.get()))) return false;
  }
  if (!walked) return true;
  const std::vector<TControl*> controls = parent.GetControls();
  const std::vector<Link<TControl>> children(controls.begin(), controls.end());
  for (const Link<TControl>& child : children) {
    if (child && !Offer(child, Is<TLabel>(child.get()))) return false;
  }
  return true;
}

bool TacCtrlAdapter::Offer(TComponent* component, bool isLabel) {
  const Link alive(this);
  const Link offered(component);
  if (IsControlSupported(component)) {
    if (auto* windowed = dynamic_cast<TWinControl*>(component)) {
      AddNewItem(windowed, kOfferedSection);
    } else if (isLabel) {
      SkinLabel(*As<TCustomLabel>(component));
    }
  }
  if (!alive) return false;
  auto* windowed = offered ? dynamic_cast<TWinControl*>(component) : nullptr;
  if (windowed && windowed->HandleAllocated() && windowed->GetParent()) return Walk(*windowed);
  return true;
}

void TacCtrlAdapter::SkinLabel(TCustomLabel& label) {
  const bool known = std::any_of(FLabels.begin(), FLabels.end(),
                                 [&](const SavedLabel& saved) { return saved.Label == &label; });
  if (!known) {
    FLabels.push_back({&label, label.GetTransparent(), label.GetFont().GetColor()});
  }
  label.SetTransparent(true);
  // The skin's text colour is meant for the skin's backgrounds: on a container that keeps its
  // own look, and with a skin that names no colour, the label keeps its own.
  TWinControl* parent = label.GetParent();
  if (!parent || (parent != FProvider->GetForm() && !AnswersSkinned(*parent))) return;
  const TsSkinManager* manager = GetSkinManager();
  const TColor color = manager ? manager->GlobalFontColor() : KeyColor;
  if (color != KeyColor) label.GetFont().SetColor(color);
}

void TacCtrlAdapter::RestoreLabels() {
  for (const SavedLabel& saved : FLabels) {
    if (!saved.Label || IsDestroying(*saved.Label)) continue;
    saved.Label->SetTransparent(saved.Transparent);
    saved.Label->GetFont().SetColor(saved.FontColor);
  }
  FLabels.clear();
}

}  // namespace trovana::skin
