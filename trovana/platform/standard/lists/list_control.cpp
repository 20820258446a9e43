#include "trovana/platform/standard/lists/list_control.h"

#include "trovana/platform/controls/property_groups.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/standard/lists/window_items.h"

namespace trovana {
namespace {

constexpr int kTextMargin = 2;

}  // namespace

TROVANA_DEFINE_CLASS(TCustomListControl)

void TCustomListControl::PublishListProperties(PropertyTable<Self>& table) {
  table.Include(PublishStockProperties);
  table.Expose({"Ctl3D", "ParentCtl3D", "OnDblClick"});
  table.Expose(kImeProperties);
  table.Add("ItemHeight", &Self::GetItemHeight, &Self::SetItemHeight).Stored(&Self::IsOwnerDrawn);
  table.Add("Sorted", &Self::GetSorted, &Self::SetSorted).Default(false);
  table.Add("Items", &Self::GetItems, &Self::SetItems);
  table.Add("ItemIndex", &Self::GetItemIndex, &Self::SetItemIndex).Default(-1);
  table.Add("OnDrawItem", &Self::OnDrawItem);
  table.Add("OnMeasureItem", &Self::OnMeasureItem);
}

void TCustomListControl::Create(TComponent* owner) {
  FItems = CreateItems();
  FCanvas = New<TControlCanvas>();
  FCanvas->SetControl(this);
  Inherited::Create(owner);
}

TStrings& TCustomListControl::GetItems() const { return *FItems; }

int TCustomListControl::GetItemIndex() const { return FItems->GetItemIndex(); }

void TCustomListControl::SetItemIndex(int value) { FItems->SetItemIndex(value); }

bool TCustomListControl::GetSorted() const { return FItems->GetSorted(); }

void TCustomListControl::SetSorted(bool value) { FItems->SetSorted(value); }

int TCustomListControl::GetItemHeight() const {
  return IsOwnerDrawn() ? FItemHeight : LineHeightOf(GetFont());
}

void TCustomListControl::SetItemHeight(int value) {
  if (value <= 0 || std::exchange(FItemHeight, value) == value) return;
  if (IsOwnerDrawn()) RecreateWnd();
}

void TCustomListControl::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
  if (OnDrawItem) return OnDrawItem(this, index, rect, state);
  FCanvas->FillRect(rect);
  TRect text = rect.Inflated(-kTextMargin, 0);
  FCanvas->DrawText(FItems->Get(index), text,
                    DrawTextBiDiModeFlags(DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX));
}

void TCustomListControl::HandleDrawItem(const DRAWITEMSTRUCT& request) {
  const TOwnerDrawState state = OwnerDrawStateOf(request);
  const auto index = static_cast<int>(request.itemID);
  const bool isLine = index >= 0 && index < GetCount();
  const ScopedCanvasHandle binding(*FCanvas, request.hDC);
  FCanvas->SetFont(GetFont());
  FCanvas->GetBrush().SetColor(GetColor());
  if (isLine && state.Contains(odSelected)) {
    FCanvas->GetBrush().SetColor(clHighlight);
    FCanvas->GetFont().SetColor(clHighlightText);
  }
  if (isLine) {
    DrawItem(index, request.rcItem, state);
  } else {
    FCanvas->FillRect(request.rcItem);
  }
  if (state.Contains(odFocused) && !state.Contains(odNoFocusRect) && CanDrawFocusRect()) {
    FCanvas->DrawFocusRect(request.rcItem);
  }
}

void TCustomListControl::HandleMeasureItem(MEASUREITEMSTRUCT& request) {
  const auto index = static_cast<int>(request.itemID);
  int height = FItemHeight;
  if (index >= 0 && index < GetCount()) MeasureItem(index, height);
  request.itemHeight = std::max(height, 1);
}

void TCustomListControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CN_DRAWITEM:
      HandleDrawItem(*message.LParamAs<DRAWITEMSTRUCT*>());
      message.Result = TRUE;
      break;
    case CN_MEASUREITEM:
      HandleMeasureItem(*message.LParamAs<MEASUREITEMSTRUCT*>());
      message.Result = TRUE;
      break;
    default:
      Inherited::Dispatch(message);
  }
}

void TCustomListControl::DestroyWnd() {
  FItems->TakeFromWindow();
  Inherited::DestroyWnd();
}

}  // namespace trovana
