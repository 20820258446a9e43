#pragma once

#include "trovana/platform/standard/base/sections.h"

struct _TREEITEM;  // NOLINT(bugprone-reserved-identifier): the system's name.

namespace trovana {

class TTreeNodes;
class TTreeView;

// An entry of a tree view, with the nodes under it.
class TTreeNode : public TTextItem {
  TROVANA_CLASS(TTreeNode, TTextItem)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TCollection* collection) override;

  TTreeView* GetTreeView() const;
  // Null for a node of the top level.
  TTreeNode* GetParent() const;
  TTreeNodes& GetItems() const { return *FItems; }
  void SetItems(const TTreeNodes& value);
  bool GetExpanded() const { return FExpanded; }
  void SetExpanded(bool value) { Change(FExpanded, value); }

  void SetCollection(TCollection* collection) override;
  void Assign(const TPersistent* source) override;

 private:
  friend class TTreeView;

  Owned<TTreeNodes> FItems;
  _TREEITEM* FHandle = nullptr;
  bool FExpanded = false;
};

// The nodes of one level under one parent.
class TTreeNodes : public TOwnedCollection {
  TROVANA_CLASS(TTreeNodes, TOwnedCollection)

 public:
  void Create(TPersistent* owner) { Inherited::Create(owner, ClassOf<TTreeNode>()); }

  TTreeView* GetTreeView() const;
  TTreeNode* GetItem(int index) const { return As<TTreeNode>(Inherited::GetItem(index)); }
  TTreeNode* Add(std::wstring_view text, int imageIndex = -1);

 protected:
  void Update(TCollectionItem* item) override;
};

}  // namespace trovana
