#pragma once

#include <vector>

#include "trovana/platform/core/object.h"
#include "trovana/ui/data/storage/value_type.h"

namespace trovana {
class TComponent;
}

namespace trovana::ui {

class TcxCustomDataController;
class TcxCustomDataFieldList;
class TcxValueDef;

// How a field's values compare; decided once for a whole sorting or grouping pass.
enum class TcxFieldComparisonMode { kUndecided, kByValue, kAsText, kByDisplayText };

// One column of a data controller: it stands for an item of the owner and holds that item's place
// in the record storage. An internal field has no item and keeps bookkeeping values.
class TcxCustomDataField : public TObject {
  TROVANA_CLASS(TcxCustomDataField, TObject)

 public:
  virtual void Create(TcxCustomDataFieldList* fieldList);
  void Destroy() override;

  TcxCustomDataController& OwnerController() const;
  TObject* GetItem() const { return FItem; }
  void SetItem(TObject* item) { FItem = item; }
  int GetIndex() const { return FIndex; }
  void MoveTo(int index);
  virtual bool IsInternal() const { return FInternal; }
  void ChangeInternal(bool value);
  virtual bool HasStorage() const;

  // A field that shares the values of another answers these for that one.
  TcxValueDef* ResolveValueDef() const { return ValueOwner().FValueDef; }
  TcxValueTypeClass ResolveValueTypeClass() const { return ValueOwner().FValueType; }
  bool ResolveKeepsTexts() const { return ValueOwner().FKeepsTexts; }
  TcxCustomDataField* GetReferenceField() const { return FReferenceField; }
  void ShareValuesOf(TcxCustomDataField* field);

  // Both discard the stored values.
  void ChangeValueTypeClass(TcxValueTypeClass valueType);
  void SetKeepsTexts(bool value);

  // The value definition is dropped by the first lock and built anew by the last unlock.
  void LockValueDef();
  void UnlockValueDef();

  bool GetByText() const { return FByText; }
  void SetByText(bool value) { FByText = value; }
  TcxFieldComparisonMode GetComparisonMode() const { return FComparisonMode; }
  void SetComparisonMode(TcxFieldComparisonMode mode) { FComparisonMode = mode; }

 protected:
  virtual void TakeOverValues(TcxCustomDataField& source);
  virtual void ComponentRemoved(TComponent* /*component*/) {}

 private:
  friend class TcxCustomDataFieldList;

  const TcxCustomDataField& ValueOwner() const {
    return FReferenceField ? FReferenceField->ValueOwner() : *this;
  }
  void BuildValueDef();
  void DropValueDef();

  TcxCustomDataFieldList* FFieldList = nullptr;
  TObject* FItem = nullptr;
  TcxCustomDataField* FReferenceField = nullptr;
  TcxValueDef* FValueDef = nullptr;
  TcxValueTypeClass FValueType = nullptr;
  TcxFieldComparisonMode FComparisonMode = TcxFieldComparisonMode::kUndecided;
  int FIndex = -1;
  int FRecreateLock = 0;
  bool FInternal = false;
  bool FByText = false;
  bool FKeepsTexts = false;
};

// The fields of a controller: those of the items in item order, then the internal ones. The list
// frees the fields it still holds; a field that is freed earlier leaves it.
class TcxCustomDataFieldList {
 public:
  explicit TcxCustomDataFieldList(TcxCustomDataController& controller) : FController(controller) {}
  TcxCustomDataFieldList(const TcxCustomDataFieldList&) = delete;
  TcxCustomDataFieldList& operator=(const TcxCustomDataFieldList&) = delete;
  ~TcxCustomDataFieldList() { FreeAll(); }

  TcxCustomDataController& GetDataController() const { return FController; }
  int GetCount() const { return static_cast<int>(FFields.size()); }
  int GetItemCount() const { return FItemCount; }
  TcxCustomDataField* GetItem(int index) const { return FFields.at(index); }
  TcxCustomDataField* FindByItem(const TObject* item) const;

  void ComponentRemoved(TComponent* component);
  void FreeAll();

 private:
  friend class TcxCustomDataField;

  void AddField(TcxCustomDataField* field);
  void RemoveField(TcxCustomDataField* field);
  void MoveField(TcxCustomDataField* field, int index);
  void HandOverValues(TcxCustomDataField& field);
  void Renumber();

  TcxCustomDataController& FController;
  std::vector<TcxCustomDataField*> FFields;
  int FItemCount = 0;
};

}  // namespace trovana::ui
