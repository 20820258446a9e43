#include "trovana/ui/editors/text/lookup_data.h"

#include "trovana/platform/core/text/text.h"
#include "trovana/ui/editors/text/edit_list_box.h"
#include "trovana/ui/editors/text/text_edit.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomTextEditLookupData)

void TcxCustomTextEditLookupData::Create(TPersistent* owner) {
  Inherited::Create(owner);
  FEdit = As<TcxCustomTextEdit>(owner);
}

void TcxCustomTextEditLookupData::Destroy() {
  if (FList) FList->Free();
  Inherited::Destroy();
}

int TcxCustomTextEditLookupData::GetItemCount() const {
  return FEdit->GetActiveProperties()->GetLookupItems().GetCount();
}

std::wstring TcxCustomTextEditLookupData::GetItemText(int index) const {
  return FEdit->GetActiveProperties()->GetLookupItems().Get(index);
}

std::wstring TcxCustomTextEditLookupData::GetDisplayText(const Variant& key) const {
  const int index = key.ToInteger();
  return IsItemIndex(index) ? GetItemText(index) : std::wstring();
}

int TcxCustomTextEditLookupData::IndexOf(std::wstring_view text) const {
  for (int index = 0, count = GetItemCount(); index < count; ++index) {
    if (LocaleSameText(GetItemText(index), text)) return index;
  }
  return -1;
}

std::optional<TcxLookupMatch> TcxCustomTextEditLookupData::Locate(std::wstring_view text,
                                                                  bool startAfterCurrent,
                                                                  bool allowExact) {
  const TcxCustomTextEditProperties& properties = *FEdit->GetActiveProperties();
  if (allowExact && properties.GetExactLookupMatch()) {
    SetCurrentIndex(IndexOf(text));
    if (FCurrentKey == -1) return std::nullopt;
    return TcxLookupMatch{std::wstring(text), {}};
  }
  const int count = text.empty() ? 0 : GetItemCount();
  for (int index = startAfterCurrent ? FItemIndex + 1 : 0; index < count; ++index) {
    const std::wstring item = GetItemText(index);
    if (item.size() < text.size() || !LocaleStartsText(item, text)) continue;
    SetCurrentIndex(index);
    return TcxLookupMatch{item.substr(0, text.size()), item.substr(text.size())};
  }
  // Where only items can be typed, a key that finds nothing is refused and the item stays.
  const TcxTextInputMode mode = properties.GetInputMode();
  if (allowExact || !IsLimitedToList(mode) || (mode == timWithList && text.empty())) {
    SetCurrentIndex(-1);
  }
  return std::nullopt;
}

void TcxCustomTextEditLookupData::TextChanged() {
  if (FEdit->IsEnteringEditMode()) return;
  const std::wstring text = FEdit->GetText();
  if (IsItemIndex(FItemIndex) && LocaleSameText(GetItemText(FItemIndex), text)) return;
  Locate(text, false, true);
}

void TcxCustomTextEditLookupData::SetCurrentIndex(int index) {
  if (index != -1 && !IsItemIndex(index)) return;
  const bool changed = std::exchange(FCurrentKey, index) != index;
  MoveHighlight(index);
  if (changed) OnCurrentKeyChanged(this);
}

void TcxCustomTextEditLookupData::MoveHighlight(int index) {
  if (index != -1 && (!IsItemIndex(index) || index == FItemIndex)) return;
  if (FList && FList->GetCount() > 0) {
    // Going by the first item scrolls the list back to its top.
    if (index == -1) FList->SetItemIndex(0);
    FList->SetItemIndex(index);
  }
  FItemIndex = index;
}

void TcxCustomTextEditLookupData::GoToCurrentKey() {
  if (!FEdit->IsEnteringEditMode()) MoveHighlight(FCurrentKey);
}

void TcxCustomTextEditLookupData::SetCurrentKey(const Variant& key) {
  const int previous = FCurrentKey;
  SetCurrentIndex(key.ToInteger());
  const bool showsOtherText =
      IsItemIndex(FCurrentKey) && FEdit->GetText() != GetItemText(FCurrentKey);
  if (FCurrentKey == previous && !showsOtherText) return;
  const auto guard = FEdit->GuardTextChange();
  OnSelectItem(this);
}

int TcxCustomTextEditLookupData::IndexInDirection(TcxLookupDirection direction, bool cycle) const {
  const int last = GetItemCount() - 1;
  const int from = std::min(FItemIndex != -1 ? FItemIndex : FCurrentKey, last);
  const int pageStep = FEdit->GetActiveProperties()->GetLookupPageSize() - 1;
  const auto back = [&](int step) {
    if (from > 0) return std::max(from - step, 0);
    return cycle ? last : from;
  };
  switch (direction) {
    case TcxLookupDirection::kFirst:
      return 0;
    case TcxLookupDirection::kLast:
      return last;
    case TcxLookupDirection::kPrevious:
      return back(1);
    case TcxLookupDirection::kPageUp:
      return back(pageStep);
    case TcxLookupDirection::kNext:
      return cycle && from == last ? 0 : std::min(from + 1, last);
    case TcxLookupDirection::kPageDown:
      break;
  }
  return cycle && from == last ? 0 : std::min(std::max(from, 0) + pageStep, last);
}

void TcxCustomTextEditLookupData::SelectItemByDirection(TcxLookupDirection direction, bool cycle) {
  if (IsEmpty()) return;
  const KeepAlive pin(this);
  const int index = IndexInDirection(direction, cycle);
  const bool updatesText =
      !FList || !FList->IsVisible() ||
      (FEdit->GetActiveProperties()->ImmediateUpdateText && FEdit->DoEditing());
  if (pin.IsFreed()) return;
  if (updatesText) {
    SetCurrentKey(index);
  } else {
    MoveHighlight(index);
  }
}

void TcxCustomTextEditLookupData::SelectItem() {
  if (FItemIndex == -1) return;
  const KeepAlive pin(this);
  const int previous = FCurrentKey;
  if ((FItemIndex == previous && !FEdit->DoEditing()) || pin.IsFreed()) return;
  SetCurrentKey(FItemIndex);
  if (!pin.IsFreed() && FCurrentKey == previous) OnSelectItem(this);
}

TWinControl* TcxCustomTextEditLookupData::GetListControl() const { return FList; }

void TcxCustomTextEditLookupData::InitializeVisualArea(TWinControl* parent) {
  if (!FList) {
    if (!GetListBoxClass()) return;
    FList = GetListBoxClass().New(FEdit).release();
  }
  const TcxContainerStyle& style = *FEdit->GetActiveStyle();
  FList->SetColor(style.GetColor());
  FList->SetFont(style.GetDisplayFont());
  FList->GetCanvas().SetFont(FList->GetFont());
  FList->SetParent(parent);
  FList->OnSelectionChanged = {this, &Self::ListSelectionChanged};
  const int highlighted = FItemIndex;
  SyncListItemCount();
  FList->SetItemIndex(highlighted);
  TextChanged();
}

void TcxCustomTextEditLookupData::PositionVisualArea(const TRect& rect) {
  if (!FList) return;
  FList->SetBoundsRect(rect);
  FList->SetScrollWidth(FList->GetScrollWidth());
}

bool TcxCustomTextEditLookupData::IsMouseOverList(TPoint screenPoint) const {
  return FList && FList->HandleAllocated() &&
         FList->GetBoundsRect().Contains(FList->GetParent()->ScreenToClient(screenPoint));
}

void TcxCustomTextEditLookupData::ListSelectionChanged(TObject*) {
  FItemIndex = FList->GetItemIndex();
}

void TcxCustomTextEditLookupData::SyncListItemCount() {
  if (FList) FList->SetItemCount(GetItemCount());
}

}  // namespace trovana::ui
