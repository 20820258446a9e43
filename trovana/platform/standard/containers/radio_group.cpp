#include "trovana/platform/standard/containers/radio_group.h"

#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/property_table.h"

namespace trovana {
namespace {

constexpr int kSideMargin = 8;
constexpr int kBottomMargin = 4;

}  // namespace

TROVANA_DEFINE_CLASS(TGroupButton)
TROVANA_DEFINE_CLASS(TCustomRadioGroup)

void TCustomRadioGroup::Create(TComponent* owner) {
  FItems = New<TStringList>();
  FItems->OnChange = {this, &Self::ItemsChanged};
  Inherited::Create(owner);
  SetControlStyle(GetControlStyle() - csClickEvents);
}

TRadioButton* TCustomRadioGroup::GetButton(int index) const { return ItemAt(FButtons, index); }

int TCustomRadioGroup::GetItemIndex() const {
  const auto checked = std::ranges::find_if(FButtons, &TGroupButton::GetChecked);
  return checked != FButtons.end() ? static_cast<int>(checked - FButtons.begin()) : -1;
}

void TCustomRadioGroup::SetItemIndex(int value) {
  if (HasIndex(FButtons, value)) return FButtons[value]->SetChecked(true);
  for (TGroupButton* button : FButtons) button->SetChecked(false);
  UpdateTabStops();
}

void TCustomRadioGroup::SetColumns(int value) {
  FColumns = std::max(value, 1);
  Realign();
}

void TCustomRadioGroup::ItemsChanged(TObject* sender) {
  const int count = FItems->GetCount();
  while (CountOf(FButtons) > count) TakeItem(FButtons, CountOf(FButtons) - 1)->Free();
  while (CountOf(FButtons) < count) {
    auto* button = NewIn<TGroupButton>(this);
    FButtons.push_back(button);
    button->OnClick = {this, &Self::ButtonClicked};
    button->SetEnabled(GetEnabled());
    button->SetParent(this);
  }
  for (int index = 0; index < count; ++index) FButtons[index]->SetCaption(FItems->Get(index));
  UpdateTabStops();
  Realign();
}

// Tab visits the checked button, or the first while none is.
void TCustomRadioGroup::UpdateTabStops() {
  const int stop = std::max(GetItemIndex(), 0);
  for (int index = 0; index < CountOf(FButtons); ++index)
    FButtons[index]->SetTabStop(index == stop);
}

void TCustomRadioGroup::ButtonClicked(TObject* sender) {
  UpdateTabStops();
  if (!IsLoading()) Click();
}

void TCustomRadioGroup::AlignControls(TControl* control, TRect& rect) {
  if (FButtons.empty()) return;
  AdjustClientRect(rect);
  const TRect area = rect.Inset({kSideMargin, 0, kSideMargin, kBottomMargin});
  const int rows = (CountOf(FButtons) + FColumns - 1) / FColumns;
  const TSize cell(std::max(area.Width() / FColumns, 0), std::max(area.Height() / rows, 0));
  for (int index = 0; index < CountOf(FButtons); ++index) {
    FButtons[index]->SetBounds(area.Left + index / rows * cell.cx,
                               area.Top + index % rows * cell.cy, cell.cx, cell.cy);
  }
}

void TCustomRadioGroup::Dispatch(TMessage& message) {
  Inherited::Dispatch(message);
  if (message.Msg != CM_ENABLEDCHANGED) return;
  for (TGroupButton* button : FButtons) button->SetEnabled(GetEnabled());
}

TROVANA_DEFINE_CLASS(TRadioGroup)

void TRadioGroup::Publish(PropertyTable<Self>& table) {
  table.Include(PublishGroupProperties);
  table.Add("Columns", &Self::GetColumns, &Self::SetColumns).Default(1);
  table.Add("Items", &Self::GetItems, &Self::SetItems);
  table.Add("ItemIndex", &Self::GetItemIndex, &Self::SetItemIndex).Default(-1);
}

}  // namespace trovana
