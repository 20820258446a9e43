#pragma once

#include <memory>
#include <vector>

#include "trovana/platform/core/object.h"

namespace trovana::ui {

class TcxCustomDataRelationList;

// What a master record knows of one of its details.
struct TcxDetailInfoObject {
  TcxDetailInfoObject() = default;
  TcxDetailInfoObject(const TcxDetailInfoObject&) = delete;
  TcxDetailInfoObject& operator=(const TcxDetailInfoObject&) = delete;
  ~TcxDetailInfoObject();

  // Freed with this object, unless a view's own machinery has freed it first.
  Link<TObject> LinkObject;
  bool HasChildren = false;
  bool HasChildrenAssigned = false;
};

// The details of one master record, with a slot for each relation.
class TcxDetailObject : public TObject {
  TROVANA_CLASS(TcxDetailObject, TObject)

 public:
  void Destroy() override;

  bool GetExpanded() const { return FExpanded; }
  void SetExpanded(bool value) { FExpanded = value; }
  int GetActiveRelationIndex() const { return FActiveRelationIndex; }
  void SetActiveRelationIndex(int value) { FActiveRelationIndex = value; }

  int GetInfoCount() const { return static_cast<int>(FInfos.size()); }
  TcxDetailInfoObject* GetInfo(int relationIndex) const;
  TcxDetailInfoObject& EnsureInfo(int relationIndex);
  void SetInfo(int relationIndex, std::unique_ptr<TcxDetailInfoObject> info);
  void FreeInfo(int relationIndex);
  void ClearInfos();
  // Forgets the cached answers, and says whether there were any.
  bool ClearHasChildren();

  int GetLinkObjectCount() const { return GetInfoCount(); }
  TObject* GetLinkObject(int relationIndex) const;
  void SetLinkObject(int relationIndex, Owned<TObject> linkObject);
  bool HasNoLinkObjects() const;

  // These keep the slots and the active relation in step with the relations.
  void SyncWithRelations(const TcxCustomDataRelationList& relations);
  void RelationMoved(int fromIndex, int toIndex);
  void RelationRemoved(int relationIndex);

 private:
  void GrowTo(int count);

  std::vector<std::unique_ptr<TcxDetailInfoObject>> FInfos;
  int FActiveRelationIndex = -1;
  bool FExpanded = false;
};

}  // namespace trovana::ui
