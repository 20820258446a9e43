#include "trovana/ui/data/details/detail_object.h"

#include <algorithm>

#include "trovana/platform/core/lists.h"
#include "trovana/ui/data/details/relations.h"

namespace trovana::ui {

TcxDetailInfoObject::~TcxDetailInfoObject() {
  if (LinkObject) LinkObject->Free();
}

TROVANA_DEFINE_CLASS(TcxDetailObject)

void TcxDetailObject::Destroy() {
  ClearInfos();
  Inherited::Destroy();
}

TcxDetailInfoObject* TcxDetailObject::GetInfo(int relationIndex) const {
  return HasIndex(FInfos, relationIndex) ? FInfos[relationIndex].get() : nullptr;
}

TcxDetailInfoObject& TcxDetailObject::EnsureInfo(int relationIndex) {
  if (!GetInfo(relationIndex)) SetInfo(relationIndex, std::make_unique<TcxDetailInfoObject>());
  return *GetInfo(relationIndex);
}

void TcxDetailObject::SetInfo(int relationIndex, std::unique_ptr<TcxDetailInfoObject> info) {
  GrowTo(relationIndex + 1);
  ItemAt(FInfos, relationIndex) = std::move(info);
}

void TcxDetailObject::FreeInfo(int relationIndex) {
  if (HasIndex(FInfos, relationIndex)) FInfos[relationIndex].reset();
}

void TcxDetailObject::ClearInfos() {
  for (int i = 0; i < GetInfoCount(); ++i) FreeInfo(i);
  FInfos.clear();
}

bool TcxDetailObject::ClearHasChildren() {
  bool hadAnswers = false;
  for (const auto& info : FInfos) {
    if (info) hadAnswers |= std::exchange(info->HasChildrenAssigned, false);
  }
  return hadAnswers;
}

TObject* TcxDetailObject::GetLinkObject(int relationIndex) const {
  const TcxDetailInfoObject* info = GetInfo(relationIndex);
  return info ? info->LinkObject.get() : nullptr;
}

void TcxDetailObject::SetLinkObject(int relationIndex, Owned<TObject> linkObject) {
  TcxDetailInfoObject& info = EnsureInfo(relationIndex);
  const Owned<TObject> replaced(info.LinkObject);
  info.LinkObject = linkObject.release();
}

bool TcxDetailObject::HasNoLinkObjects() const {
  return std::ranges::none_of(FInfos, [](const auto& info) { return info && info->LinkObject; });
}

void TcxDetailObject::SyncWithRelations(const TcxCustomDataRelationList& relations) {
  GrowTo(relations.GetCount());
  if (relations.GetCount() == 0) {
    FActiveRelationIndex = -1;
    return;
  }
  FActiveRelationIndex = std::clamp(FActiveRelationIndex, 0, relations.GetCount() - 1);
  if (relations.GetRelation(FActiveRelationIndex)->GetDetailDataController()) return;
  if (const int first = relations.IndexOfFirstTemplate(); first != -1) FActiveRelationIndex = first;
}

void TcxDetailObject::RelationMoved(int fromIndex, int toIndex) {
  GrowTo(std::max(fromIndex, toIndex) + 1);
  MoveItemTo(FInfos, fromIndex, toIndex);
  if (FActiveRelationIndex == fromIndex) {
    FActiveRelationIndex = toIndex;
    return;
  }
  if (FActiveRelationIndex > fromIndex) --FActiveRelationIndex;
  if (FActiveRelationIndex >= toIndex) ++FActiveRelationIndex;
}

void TcxDetailObject::RelationRemoved(int relationIndex) {
  if (HasIndex(FInfos, relationIndex)) TakeItem(FInfos, relationIndex);
  if (FActiveRelationIndex > relationIndex) --FActiveRelationIndex;
}

void TcxDetailObject::GrowTo(int count) {
  if (count > GetInfoCount()) FInfos.resize(count);
}

}  // namespace trovana::ui
