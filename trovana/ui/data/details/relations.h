#pragma once

#include <vector>

#include "trovana/platform/core/object.h"

namespace trovana::ui {

class TcxCustomDataController;
class TcxCustomDataField;
class TcxCustomDataRelationList;
class TcxDetailObject;

// Ties a master controller to one kind of detail: an item, such as a grid level, and the template
// controller of which each master record gets a clone. Freeing it takes it out of its list.
class TcxCustomDataRelation : public TObject {
  TROVANA_CLASS(TcxCustomDataRelation, TObject)

 public:
  virtual void Create(TcxCustomDataRelationList* list, TObject* item);
  void Destroy() override;
  virtual void Assign(const TcxCustomDataRelation& /*source*/) {}

  TObject* GetItem() const { return FItem; }
  int GetIndex() const;
  // The master.
  TcxCustomDataController* GetDataController() const;
  // The template.
  TcxCustomDataController* GetDetailDataController() const { return FDetailDataController; }
  void Changed();

 protected:
  virtual void RemoveDataField(TcxCustomDataField* /*field*/) {}

 private:
  friend class TcxCustomDataController;
  friend class TcxCustomDataRelationList;

  TcxCustomDataRelationList* FList = nullptr;
  TObject* FItem = nullptr;
  TcxCustomDataController* FDetailDataController = nullptr;
};

// The relations of a master controller, which it owns, and the detail objects of its records.
class TcxCustomDataRelationList {
 public:
  explicit TcxCustomDataRelationList(TcxCustomDataController& controller)
      : FController(controller) {}
  TcxCustomDataRelationList(const TcxCustomDataRelationList&) = delete;
  TcxCustomDataRelationList& operator=(const TcxCustomDataRelationList&) = delete;

  TcxCustomDataController& GetDataController() const { return FController; }
  int GetCount() const { return static_cast<int>(FRelations.size()); }
  TcxCustomDataRelation* GetRelation(int index) const;
  TcxCustomDataRelation* FindByItem(const TObject* item) const;
  // The first relation that has a template, or -1.
  int IndexOfFirstTemplate() const;

  TcxCustomDataRelation* Add(TObject* item);
  void Assign(const TcxCustomDataRelationList& source);
  void Move(int fromIndex, int toIndex);
  void FreeAll();
  void BeginUpdate() { ++FLockCount; }
  void EndUpdate();
  void RemoveField(TcxCustomDataField* field);

  // Made on demand; null while no relation has a template.
  TcxDetailObject* GetDetailObject(int recordIndex);
  TcxDetailObject* GetStoredDetailObject(int recordIndex) const;
  std::vector<Link<TcxDetailObject>> GetStoredDetailObjects() const;
  // The relation index -1 means every relation, or any.
  bool FreeDetailInfo(int recordIndex, int relationIndex);
  bool IsLinkObjectCreated(int recordIndex, int relationIndex) const;

 private:
  friend class TcxCustomDataRelation;

  void AddRelation(TcxCustomDataRelation* relation);
  void RemoveRelation(TcxCustomDataRelation* relation);
  void Changed(TcxCustomDataRelation* relation);
  void UpdateDataField();
  const TcxCustomDataRelationList* FindTemplateRelations() const;
  void StoreDetailObject(int recordIndex, Owned<TcxDetailObject> details);
  void DetachDetail(TObject* linkObject) const;

  TcxCustomDataController& FController;
  TcxCustomDataField* FDataField = nullptr;
  std::vector<TcxCustomDataRelation*> FRelations;
  int FLockCount = 0;
};

}  // namespace trovana::ui
