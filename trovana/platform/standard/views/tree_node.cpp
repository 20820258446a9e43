#include "trovana/platform/standard/views/tree_node.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/standard/views/tree_view.h"

namespace trovana {

TROVANA_DEFINE_CLASS(TTreeNode)

void TTreeNode::Publish(PropertyTable<Self>& table) {
  table.Add("Expanded", &Self::GetExpanded, &Self::SetExpanded).Default(false);
  table.Add("Items", &Self::GetItems, &Self::SetItems);
}

void TTreeNode::Create(TCollection* collection) {
  FItems = New<TTreeNodes>(this);
  Inherited::Create(collection);
}

TTreeView* TTreeNode::GetTreeView() const {
  return GetCollection() ? As<TTreeNodes>(GetCollection())->GetTreeView() : nullptr;
}

TTreeNode* TTreeNode::GetParent() const {
  return GetCollection() ? dynamic_cast<TTreeNode*>(GetCollection()->GetOwner()) : nullptr;
}

void TTreeNode::SetItems(const TTreeNodes& value) { FItems->Assign(&value); }

void TTreeNode::SetCollection(TCollection* collection) {
  if (collection == GetCollection()) return;
  if (TTreeView* view = GetTreeView()) view->NodeLeaving(*this);
  Inherited::SetCollection(collection);
}

void TTreeNode::Assign(const TPersistent* source) {
  Inherited::Assign(source);
  if (const auto* other = dynamic_cast<const TTreeNode*>(source)) {
    SetItems(*other->FItems);
    SetExpanded(other->FExpanded);
  }
}

TROVANA_DEFINE_CLASS(TTreeNodes)

TTreeView* TTreeNodes::GetTreeView() const {
  const auto* parent = dynamic_cast<TTreeNode*>(GetOwner());
  return parent ? parent->GetTreeView() : dynamic_cast<TTreeView*>(GetOwner());
}

TTreeNode* TTreeNodes::Add(std::wstring_view text, int imageIndex) {
  auto* node = As<TTreeNode>(Inherited::Add());
  node->SetText(text);
  node->SetImageIndex(imageIndex);
  return node;
}

void TTreeNodes::Update(TCollectionItem* item) {
  if (TTreeView* view = GetTreeView()) view->NodesChanged(*this, As<TTreeNode>(item));
}

}  // namespace trovana
