#include "trovana/ui/editors-extra/groups/button_group_properties.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"
#include "trovana/ui/editors-extra/groups/button_group.h"

namespace trovana::ui {

namespace {

int CeilDiv(int a, int b) { return (a + b - 1) / b; }

}  // namespace

TROVANA_DEFINE_CLASS(TcxButtonGroupItem)

void TcxButtonGroupItem::Publish(PropertyTable<Self>& table) {
  table.Add("Caption", &Self::GetCaption, &Self::SetCaption);
  table.Add("Enabled", &Self::GetEnabled, &Self::SetEnabled).Default(true);
  table.Add("Tag", &Self::GetTag, &Self::SetTag).Default(0);
}

void TcxButtonGroupItem::SetCaption(std::wstring_view value) {
  if (value == FCaption) return;
  FCaption = value;
  if (auto* items = dynamic_cast<TcxButtonGroupItems*>(GetCollection())) {
    items->Notify(bgicChanged, GetIndex());
  }
}

void TcxButtonGroupItem::SetEnabled(bool value) {
  if (value == FEnabled) return;
  FEnabled = value;
  if (auto* items = dynamic_cast<TcxButtonGroupItems*>(GetCollection())) {
    items->Notify(bgicChanged, GetIndex());
  }
}

void TcxButtonGroupItem::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other) return Inherited::Assign(source);
  SetCaption(other->FCaption);
  SetEnabled(other->FEnabled);
  SetTag(other->FTag);
}

TROVANA_DEFINE_CLASS(TcxButtonGroupItems)

TcxCustomButtonGroupProperties* TcxButtonGroupItems::GetProperties() const {
  return dynamic_cast<TcxCustomButtonGroupProperties*>(GetOwner());
}

void TcxButtonGroupItems::Notify(TcxButtonGroupItemChange change, int index) {
  TcxCustomButtonGroupProperties* properties = GetProperties();
  if (!properties || properties->IsUpdateLocked() || IsDestroying()) return;
  // The change may resize the group, whose handler may free it, and the items with it.
  const ScopedValue notification(FNotification, TcxButtonGroupItemNotification{change, index},
                                 this);
  properties->Changed();
}

// An item that comes or goes is reported once the collection has taken it in or let it go.
void TcxButtonGroupItems::Notify(TCollectionItem* item, TCollectionNotification action) {
  Inherited::Notify(item, action);
  if (GetUpdateCount() > 0) return;
  if (action == cnAdded) {
    FPending = TcxButtonGroupItemNotification{bgicAdded, GetCount() - 1};
  } else {
    FPending = TcxButtonGroupItemNotification{bgicDeleted, IsDestroying() ? -1 : item->GetIndex()};
  }
}

void TcxButtonGroupItems::Update(TCollectionItem* item) {
  Inherited::Update(item);
  if (const auto pending = std::exchange(FPending, std::nullopt)) {
    Notify(pending->Change, pending->Index);
  } else if (TcxCustomButtonGroupProperties* properties = GetProperties()) {
    if (!item) properties->Changed();
  }
}

TROVANA_DEFINE_CLASS(TcxCustomButtonGroupProperties)

void TcxCustomButtonGroupProperties::Publish(PropertyTable<Self>& table) {
  table.Offer("Columns", &Self::GetColumns, &Self::SetColumns).Default(1);
  table.Offer("Items", &Self::GetItems, &Self::SetItems);
  table.Offer("WordWrap", &Self::GetWordWrap, &Self::SetWordWrap).Default(false);
}

void TcxCustomButtonGroupProperties::Create(TPersistent* owner) {
  Inherited::Create(owner);
  FItems = CreateItems();
}

void TcxCustomButtonGroupProperties::Destroy() {
  FItems.reset();
  Inherited::Destroy();
}

Owned<TcxButtonGroupItems> TcxCustomButtonGroupProperties::CreateItems() {
  return New<TcxButtonGroupItems>(this, ClassOf<TcxButtonGroupItem>());
}

void TcxCustomButtonGroupProperties::SetColumns(int value) { Change(FColumns, std::max(value, 1)); }

int TcxCustomButtonGroupProperties::GetColumnCount() const {
  const int count = FItems->GetCount();
  const int columns = std::min(FColumns, count);
  if (count == 0) return columns;
  const int rows = CeilDiv(count, std::max(columns, 1));
  return CeilDiv(count, rows);
}

int TcxCustomButtonGroupProperties::GetRowCount() const {
  const int columns = GetColumnCount();
  return columns > 0 ? CeilDiv(FItems->GetCount(), columns) : 0;
}

ClassRef<TcxCustomEdit> TcxCustomButtonGroupProperties::GetEditControlClass() const {
  return ClassOf<TcxCustomButtonGroup>();
}

ClassRef<TcxCustomEditViewData> TcxCustomButtonGroupProperties::GetViewDataClass() const {
  return ClassOf<TcxButtonGroupViewData>();
}

ClassRef<TcxCustomEditViewInfo> TcxCustomButtonGroupProperties::GetViewInfoClass() const {
  return ClassOf<TcxButtonGroupViewInfo>();
}

TcxEditSpecialFeatures TcxCustomButtonGroupProperties::GetSpecialFeatures() const {
  return Inherited::GetSpecialFeatures() + esfItemGroup;
}

TcxEditOperations TcxCustomButtonGroupProperties::GetSupportedOperations() const {
  TcxEditOperations operations{eopHotTrack, eopAutoHeight, eopEditing,     eopFiltering,
                               eopCaption,  eopSorting,    eopTransparency};
  if (FItems->GetCount() > 0) operations.Include(eopButtons);
  return operations;
}

Owned<TcxCustomEditProperties> TcxCustomButtonGroupProperties::CreateSameClassInstance() const {
  Owned<TcxCustomEditProperties> copy = Inherited::CreateSameClassInstance();
  auto& group = static_cast<Self&>(*copy);
  for (const wchar_t* caption : {L"A", L"B", L"C"}) {
    static_cast<TcxButtonGroupItem*>(group.FItems->Add())->SetCaption(caption);
  }
  group.SetColumns(3);
  return copy;
}

void TcxCustomButtonGroupProperties::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other) return Inherited::Assign(source);
  const UpdateLock lock(*this);
  Inherited::Assign(source);
  SetColumns(other->FColumns);
  SetItems(other->FItems.get());
  SetWordWrap(other->FWordWrap);
}

}  // namespace trovana::ui
