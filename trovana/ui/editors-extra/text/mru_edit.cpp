#include "trovana/ui/editors-extra/text/mru_edit.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/editors/edit/edit_locks.h"
#include "trovana/ui/editors/edit/startup.h"
#include "trovana/ui/editors/filter/text_filter_helpers.h"
#include "trovana/ui/editors/support/editor_strings.h"

namespace trovana::ui {

// TcxCustomMRUEditProperties

TROVANA_DEFINE_CLASS(TcxCustomMRUEditProperties)

void TcxCustomMRUEditProperties::Publish(PropertyTable<Self>& table) {
  table.Offer("MaxItemCount", &Self::GetMaxItemCount, &Self::SetMaxItemCount).Default(0);
  table.Offer("ShowEllipsis", &Self::GetShowEllipsis, &Self::SetShowEllipsis).Default(true);
  table.Offer("OnDeleteLookupItem", &Self::OnDeleteLookupItem);
}

void TcxCustomMRUEditProperties::Create(TPersistent* owner) {
  Inherited::Create(owner);
  const UpdateLock lock(*this);
  TcxEditButton* ellipsis = GetButtons()->Add();
  ellipsis->SetKind(bkEllipsis);
  ellipsis->SetDefault(true);
  SetGlyphButtonIndex(kEllipsisButton);
  SetDropDownListStyle(lsEditList);
  SetExactLookupMatch(true);
}

void TcxCustomMRUEditProperties::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other) return Inherited::Assign(source);
  const UpdateLock lock(*this);
  Inherited::Assign(source);
  SetMaxItemCount(other->FMaxItemCount);
  SetShowEllipsis(other->FShowEllipsis);
  OnDeleteLookupItem = other->OnDeleteLookupItem;
}

void TcxCustomMRUEditProperties::SetMaxItemCount(int value) {
  value = std::max(value, 0);
  if (value == FMaxItemCount) return;
  FMaxItemCount = value;
  TrimItems();
  Changed();
}

void TcxCustomMRUEditProperties::SetShowEllipsis(bool value) {
  if (value == FShowEllipsis) return;
  const UpdateLock lock(*this);
  FShowEllipsis = value;
  GetButtons()->GetItem(kEllipsisButton)->SetVisible(value);
  SetGlyphButtonIndex(value ? kEllipsisButton : 0);
  Changed();
}

void TcxCustomMRUEditProperties::DoNewItem(const std::wstring& text) {
  OnNewLookupDisplayText(this, text);
}

void TcxCustomMRUEditProperties::AddItem(const std::wstring& text, bool notify) {
  if (text.empty()) return;
  TStringList& items = GetLookupItems();
  const int index = items.IndexOf(text);
  if (index == 0) return;
  if (index > 0) {
    items.Move(index, 0);
    return;
  }
  if (notify) DoNewItem(text);
  items.Insert(0, text);
  TrimItems();
}

void TcxCustomMRUEditProperties::TrimItems() {
  TStringList& items = GetLookupItems();
  while (FMaxItemCount > 0 && items.GetCount() > FMaxItemCount) {
    const int last = items.GetCount() - 1;
    OnDeleteLookupItem(this, last);
    items.Delete(last);
  }
}

// Editors that share a repository item share its list.
void TcxCustomMRUEditProperties::CopyRuntimeDataTo(TcxCustomEditProperties* properties) const {
  if (auto* other = dynamic_cast<TcxCustomMRUEditProperties*>(properties)) {
    other->SetLookupItems(GetLookupItems());
  }
}

ClassRef<TcxCustomEdit> TcxCustomMRUEditProperties::GetEditControlClass() const {
  return ClassOf<TcxMRUEdit>();
}

TROVANA_DEFINE_CLASS(TcxMRUEditProperties)

void TcxMRUEditProperties::Publish(PropertyTable<Self>& table) {
  table.Expose({"Alignment",
                "AssignedValues",
                "AutoSelect",
                "BeepOnError",
                "ButtonGlyph",
                "CaseInsensitive",
                "CharCase",
                "ClearKey",
                "ClickKey",
                "DropDownAutoWidth",
                "DropDownListStyle",
                "DropDownRows",
                "DropDownSizeable",
                "DropDownWidth",
                "EditMask",
                "HideSelection",
                "IgnoreMaskBlank",
                "ImeMode",
                "ImeName",
                "ImmediateDropDown",
                "ImmediatePost",
                "ImmediateUpdateText",
                "ItemHeight",
                "LookupItems",
                "MaskKind",
                "MaxItemCount",
                "MaxLength",
                "OEMConvert",
                "PopupAlignment",
                "PostPopupValueOnTab",
                "ReadOnly",
                "Revertable",
                "ShowEllipsis",
                "UseLeftAlignmentOnEditing",
                "ValidateOnEnter",
                "OnButtonClick",
                "OnChange",
                "OnCloseUp",
                "OnDeleteLookupItem",
                "OnDrawItem",
                "OnEditValueChanged",
                "OnInitPopup",
                "OnMeasureItem",
                "OnNewLookupDisplayText",
                "OnPopup",
                "OnValidate"});
}

// TcxCustomMRUEdit

TROVANA_DEFINE_CLASS(TcxCustomMRUEdit)

TcxCustomEditPropertiesClass TcxCustomMRUEdit::GetPropertiesClass() const {
  return ClassOf<TcxCustomMRUEditProperties>();
}

void TcxCustomMRUEdit::AddItem(const std::wstring& text) {
  TcxCustomMRUEditProperties& properties = *GetActiveProperties();
  if (!text.empty() && properties.GetLookupItems().IndexOf(text) < 0) {
    const KeepAlive pin(this);
    DoNewLookupDisplayText(text);
    if (pin.IsFreed()) return;
  }
  properties.AddItem(text, false);
}

void TcxCustomMRUEdit::DoButtonClick(int visibleIndex) {
  const int index = GetViewInfo()->GetButton(visibleIndex).ButtonIndex;
  if (index == TcxCustomMRUEditProperties::kEllipsisButton) Inherited::DoButtonClick(visibleIndex);
}

void TcxCustomMRUEdit::DoEditKeyDown(WORD& key, TShiftState shift) {
  const bool listChoice = GetDroppedDown() && GetItemIndex() >= 0;
  if (key == VK_RETURN && !shift.Contains(ssAlt) && !listChoice) AddItem(GetText());
  Inherited::DoEditKeyDown(key, shift);
}

void TcxCustomMRUEdit::HandleSelectItem(TObject* sender) {
  const KeepAlive pin(this);
  Inherited::HandleSelectItem(sender);
  if (pin.IsFreed() || IsNavigating() || !DoEditing()) return;
  AddItem(GetText());
}

void TcxCustomMRUEdit::SetInternalDisplayValue(const Variant& value) {
  AddItem(GetDisplayValue());
  Inherited::SetInternalDisplayValue(value);
}

// A value set from outside replaces the text, which the list keeps.
void TcxCustomMRUEdit::SynchronizeDisplayValue() {
  if (!IsLoading() && !IsDestroying() && !InnerEditNotReady()) AddItem(GetDisplayValue());
  Inherited::SynchronizeDisplayValue();
}

void TcxCustomMRUEdit::PropertiesChanged(TcxCustomEditProperties* properties) {
  TcxCustomMRUEditProperties& active = *GetActiveProperties();
  const int glyphButton =
      active.GetShowEllipsis() ? TcxCustomMRUEditProperties::kEllipsisButton : 0;
  if (glyphButton < active.GetButtons()->GetCount()) {
    TcxEditButtonKind kind = active.GetShowEllipsis() ? bkEllipsis : bkDown;
    if (active.GetButtonGlyph() && !active.GetButtonGlyph()->IsEmpty()) kind = bkGlyph;
    const bool locked = active.IsUpdateLocked();
    active.LockUpdate(true);
    active.GetButtons()->GetItem(glyphButton)->SetKind(kind);
    active.LockUpdate(locked);
  }
  Inherited::PropertiesChanged(properties);
}

// TcxMRUEdit

TROVANA_DEFINE_CLASS(TcxMRUEdit)

void TcxMRUEdit::Publish(PropertyTable<Self>& table) { table.Include(ExposeTextEditBasics); }

TcxCustomEditPropertiesClass TcxMRUEdit::GetPropertiesClass() const {
  return ClassOf<TcxMRUEditProperties>();
}

TROVANA_DEFINE_CLASS(TcxEditRepositoryMRUItem)

void RegisterMRUEdit(Startup& startup) {
  startup.RegisterClasses<TcxMRUEdit, TcxEditRepositoryMRUItem>();
  RegisterEditProperties(startup, ClassOf<TcxMRUEditProperties>(),
                         cxGetLocalizedResString(scxSEditRepositoryMRUItem));
  RegisterFilterEditHelper(startup, ClassOf<TcxMRUEditProperties>(),
                           FilterEditHelperOf<TcxFilterTextEditHelper>());
}

}  // namespace trovana::ui
