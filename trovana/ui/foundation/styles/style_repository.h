#pragma once

#include <vector>

#include "trovana/ui/foundation/styles/styles.h"

namespace trovana::ui {

// Keeps a form's styles and style sheets: they are stored inside it, and freed with it.
class TcxStyleRepository : public TComponent {
  TROVANA_CLASS(TcxStyleRepository, TComponent)

 public:
  // The new item gets the repository's owner, so that the form's controls can refer to it by name.
  TcxStyle* CreateStyle();
  TcxCustomStyleSheet* CreateStyleSheet(ClassRef<TcxCustomStyleSheet> sheetClass);
  const std::vector<TcxStyleRepositoryItem*>& GetItems() const { return FItems; }
  void Clear();

  std::vector<TComponent*> GetChildren(TComponent* root) override;

 protected:
  void Destroy() override;

 private:
  friend class TcxStyleRepositoryItem;

  template <class Item>
  Item* CreateItem(ClassRef<Item> itemClass);

  std::vector<TcxStyleRepositoryItem*> FItems;
};

}  // namespace trovana::ui
