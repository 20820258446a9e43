#include "trovana/ui/foundation/styles/style_repository.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxStyleRepository)

void TcxStyleRepository::Destroy() {
  Clear();
  Inherited::Destroy();
}

template <class Item>
Item* TcxStyleRepository::CreateItem(ClassRef<Item> itemClass) {
  Item* item = NewIn(GetOwner() ? GetOwner() : this, itemClass);
  item->SetStyleRepository(this);
  return item;
}

TcxStyle* TcxStyleRepository::CreateStyle() { return CreateItem(ClassOf<TcxStyle>()); }

TcxCustomStyleSheet* TcxStyleRepository::CreateStyleSheet(
    ClassRef<TcxCustomStyleSheet> sheetClass) {
  return CreateItem(sheetClass);
}

void TcxStyleRepository::Clear() {
  while (!FItems.empty()) {
    TcxStyleRepositoryItem* item = FItems.back();
    item->SetStyleRepository(nullptr);
    item->Free();
  }
}

std::vector<TComponent*> TcxStyleRepository::GetChildren(TComponent* root) {
  std::vector<TComponent*> children;
  for (TcxStyleRepositoryItem* item : FItems) {
    if (item->GetOwner() == root) children.push_back(item);
  }
  return children;
}

}  // namespace trovana::ui
