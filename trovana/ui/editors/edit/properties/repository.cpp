#include "trovana/ui/editors/edit/properties/repository.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/streaming/filer.h"
#include "trovana/ui/editors/edit/properties/properties.h"

namespace trovana::ui {
namespace {

Link<TcxEditRepository> defaultRepository;

}  // namespace

TROVANA_DEFINE_CLASS(TcxEditRepositoryItem)

void TcxEditRepositoryItem::Publish(PropertyTable<Self>& table) {
  table.Offer("Properties", &Self::GetProperties, &Self::SetProperties);
  table.Add("PropertiesEvents", &Self::PropertiesEvents);
}

void TcxEditRepositoryItem::Create(TComponent* owner) {
  Inherited::Create(owner);
  FProperties = GetPropertiesClass().New(this);
  FProperties->OnPropertiesChanged = [this](TObject*) { NotifyListeners(); };
}

void TcxEditRepositoryItem::Destroy() {
  TellListeners(&IcxEditRepositoryItemListener::RepositoryItemRemoved);
  FListeners.clear();
  SetRepository(nullptr);
  FProperties.reset();
  Inherited::Destroy();
}

ClassRef<TcxCustomEditProperties> TcxEditRepositoryItem::GetPropertiesClass() const {
  return ClassOf<TcxCustomEditProperties>();
}

void TcxEditRepositoryItem::SetProperties(const TcxCustomEditProperties* value) {
  FProperties->Assign(value);
}

void TcxEditRepositoryItem::SetRepository(TcxEditRepository* repository) {
  if (repository == FRepository) return;
  if (FRepository) std::erase(FRepository->FItems, this);
  FRepository = repository;
  if (FRepository) FRepository->FItems.push_back(this);
}

std::wstring TcxEditRepositoryItem::GetItemNameBase() const {
  const std::wstring_view prefix = ClassOf<TcxEditRepository>().Name();
  std::wstring base = FRepository ? FRepository->GetName() : std::wstring();
  if (const size_t at = ClassName().find(prefix); at != std::wstring_view::npos) {
    base += ClassName().substr(at + prefix.size());
  }
  return base;
}

void TcxEditRepositoryItem::AddListener(IcxEditRepositoryItemListener* listener) {
  if (!HasItem(FListeners, listener)) FListeners.push_back(listener);
}

void TcxEditRepositoryItem::RemoveListener(IcxEditRepositoryItemListener* listener) {
  std::erase(FListeners, listener);
}

void TcxEditRepositoryItem::NotifyListeners() {
  TellListeners(&IcxEditRepositoryItemListener::RepositoryItemChanged);
}

// A listener may remove others, or free the item.
void TcxEditRepositoryItem::TellListeners(
    void (IcxEditRepositoryItemListener::*notice)(TcxEditRepositoryItem*)) {
  const KeepAlive pin(this);
  for (IcxEditRepositoryItemListener* listener :
       std::vector(FListeners.rbegin(), FListeners.rend())) {
    if (HasItem(FListeners, listener)) (listener->*notice)(this);
  }
}

TComponent* TcxEditRepositoryItem::GetParentComponent() const { return FRepository; }

void TcxEditRepositoryItem::SetParentComponent(TComponent* parent) {
  if (!IsLoading()) SetRepository(As<TcxEditRepository>(parent));
}

void TcxEditRepositoryItem::ReadState(TReader& reader) {
  Inherited::ReadState(reader);
  if (auto* repository = dynamic_cast<TcxEditRepository*>(reader.GetParent()))
    SetRepository(repository);
}

TROVANA_DEFINE_CLASS(TcxEditRepository)

void TcxEditRepository::Destroy() {
  Clear();
  Inherited::Destroy();
}

TcxEditRepositoryItem* TcxEditRepository::CreateItemOfClass(
    ClassRef<TcxEditRepositoryItem> itemClass, TComponent* owner) {
  TcxEditRepositoryItem* item = NewIn(owner, itemClass);
  AddItem(item);
  return item;
}

void TcxEditRepository::RemoveItem(TcxEditRepositoryItem* item) {
  if (item->GetRepository() == this) item->SetRepository(nullptr);
}

void TcxEditRepository::Clear() {
  while (!FItems.empty()) {
    TcxEditRepositoryItem* item = FItems.back();
    RemoveItem(item);
    item->Free();
  }
}

std::vector<TComponent*> TcxEditRepository::GetChildren(TComponent* root) {
  std::vector<TComponent*> children;
  for (TcxEditRepositoryItem* item : FItems) {
    if (item->GetOwner() == root) children.push_back(item);
  }
  return children;
}

TcxEditRepository* GetDefaultEditRepository() {
  if (!defaultRepository) defaultRepository = NewIn<TcxEditRepository>(nullptr);
  return defaultRepository;
}

void ReleaseDefaultEditRepository() {
  if (defaultRepository) defaultRepository->Free();
}

}  // namespace trovana::ui
