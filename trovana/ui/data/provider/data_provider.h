#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "trovana/platform/core/object.h"
#include "trovana/ui/data/controller/data_types.h"
#include "trovana/ui/data/provider/record_source.h"

namespace trovana::ui {

class TcxCustomDataController;
class TcxCustomDataField;
class TcxValueDefReader;

// Keeps a controller's edit state and carries out its editing; with a record source attached
// (provider mode) it also forwards the record operations to that source.
class TcxCustomDataProvider : public TObject {
  TROVANA_CLASS(TcxCustomDataProvider, TObject)

 public:
  virtual void Create(TcxCustomDataController* controller);
  void Destroy() override;

  TcxCustomDataController& GetDataController() const { return *FController; }
  TcxProviderRecordSource* GetRecordSource() const { return FSource; }
  void SetRecordSource(TcxProviderRecordSource* source);

  // Modes.
  virtual bool CanUseRecordSource() const { return true; }
  virtual bool HasRecordSource() const { return FSource != nullptr; }
  virtual bool SourceHasKeys() const;
  virtual bool IsSourceSorting() const;
  virtual bool IsKeepingEdit() const { return false; }
  virtual bool IsImmediatePost() const { return !CanModify(); }
  virtual bool IsFieldsFromSource() const { return false; }
  virtual bool NeedsFieldRecreation() const { return false; }
  bool IsGrouped() const { return FGrouped; }
  void SetGrouped(bool value) { FGrouped = value; }

  // Edit state. A record index is kNoRecordIndex where there is none.
  virtual bool IsEditing() const { return FEditingRecordIndex != kNoRecordIndex; }
  virtual bool IsInserting() const { return IsEditing() && FInserting; }
  virtual bool IsChanging() const { return FChanging; }
  virtual bool IsModified() const { return FModified; }
  int GetEditingRecordIndex() const { return FEditingRecordIndex; }
  // The edited row keeps its place before its next neighbour or, without one, at the end.
  int GetNextNeighbour() const { return FNextNeighbour; }
  int GetPrevNeighbour() const { return FPrevNeighbour; }
  // The internal record that holds the edited record's old values, or 0.
  int GetSavedRecordIndex() const { return FSavedRecordIndex; }
  // The record made by the post in progress, or -1.
  int GetInsertedRecordIndex() const { return FInsertedRecordIndex; }

  // Editing.
  virtual bool CanModify() const { return true; }
  virtual bool CanAppend() const { return CanModify(); }
  virtual bool CanInsert() const { return CanModify(); }
  virtual bool CanDelete() const;
  virtual void Edit() { DoEdit(); }
  virtual void Append() { DoInsert(true); }
  virtual void Insert() { DoInsert(false); }
  virtual bool BeginEditRecord(int recordIndex);
  virtual Variant GetEditValue(int recordIndex, const TcxCustomDataField& field) const;
  virtual bool SetEditValue(int recordIndex, const TcxCustomDataField& field,
                            TcxDataEditValueSource source, const Variant& value);
  virtual void UpdateData();
  virtual void UpdateDataAndReset();
  virtual void Post(bool force);
  virtual void Cancel();
  virtual void ResetEditing();

  // Deleting. DeleteFocused answers the record or -1; DeleteRecords takes ascending indexes.
  virtual void BeginDelete();
  virtual void EndDelete();
  virtual int DeleteFocused();
  virtual void DeleteRecords(const std::vector<int>& recordIndexes);
  virtual void DeleteSelection();

  // Notices from whatever holds the records. Data changes are dropped while they are locked.
  virtual void ActiveChanged(bool active);
  virtual void DataChanged(TcxDataChangeKind kind, int itemIndex, int recordIndex);
  virtual void CursorMoved();
  virtual void StructureChanged();
  virtual void LockDataChanges() { ++FLockCount; }
  virtual void UnlockDataChanges() { --FLockCount; }
  bool IsLocked() const { return FLockCount != 0; }
  // While this holds, a data change leaves the edit in progress alone.
  bool IsDataChangedLocked() const { return FDataChangedLocked; }
  virtual void EnterLocate() { ++FLocateCount; }
  virtual void LeaveLocate() { --FLocateCount; }
  bool IsLocating() const { return FLocateCount != 0; }

  // The record source.
  virtual int AppendSourceRecord();
  virtual int InsertSourceRecord(int recordIndex);
  virtual void DeleteSourceRecord(int recordIndex);
  virtual void SetSourceRecordCount(int count);
  virtual Variant GetSourceValue(int recordIndex, const TcxCustomDataField& field) const;
  virtual void SetSourceValue(int recordIndex, const TcxCustomDataField& field,
                              const Variant& value);
  virtual std::wstring GetSourceDisplayText(int recordIndex, const TcxCustomDataField& field) const;
  virtual void SetSourceDisplayText(int /*recordIndex*/, const TcxCustomDataField& /*field*/,
                                    std::wstring_view /*text*/) {}
  virtual Variant GetSourceRecordId(int recordIndex) const;
  virtual bool HasDetailRecords(int recordIndex, int relationIndex) const;
  // By the field's value type, Null first, on the data that the source's GetNativeCompare answers
  // for its records and the storage's for the internal ones; as text when it answers none.
  virtual int Compare(int recordIndex1, int recordIndex2, const TcxCustomDataField& field) const;
  // By the source's own comparison, for a source that ComparesItself.
  virtual int CompareBySource(int recordIndex1, int recordIndex2,
                              const TcxCustomDataField& field) const;
  // Has a source that SortsItself sort its records, and puts the listed ones in its order.
  virtual void SortBySource(std::vector<int>& recordIndexes);
  bool IsSourceComparing() const;
  bool IsSourceNativeCompare() const;
  void StoreRecordHandles();
  void NotifySourceDataChanged();

  // For a descendant that reads through a cursor. In grid mode the controller holds only the
  // moving buffer of records that is in view.
  virtual bool IsGridMode() const { return false; }
  virtual bool IsGridBuffered() const { return false; }
  virtual bool IsGridBof() const { return true; }
  virtual bool IsGridEof() const { return true; }
  virtual void GridFirst() { FRecreatedFields = false; }
  virtual void GridNext() {}
  virtual void GridLast() {}
  virtual void GridMoveBy(int /*distance*/) {}
  virtual void GridBeginLoad() {}
  virtual void GridEndLoad() {}
  virtual void GridLoadBuffer() {}
  virtual int GetGridFocusedRecord() const { return -1; }
  virtual Variant GetGridValue(int recordIndex, const TcxCustomDataField& field) const;
  virtual std::wstring GetGridDisplayText(int recordIndex, const TcxCustomDataField& field) const;
  virtual std::unique_ptr<TcxValueDefReader> CreateValueDefReader();
  virtual void RecordAppended(int /*recordIndex*/) {}
  bool GetRecreatedFields() const { return FRecreatedFields; }

 protected:
  virtual void DoEdit();
  virtual void DoInsert(bool append);
  virtual void EditFocused() { DoEdit(); }
  virtual void AssignNewRecordValues(int recordIndex, const std::vector<Variant>& groupValues);
  virtual void SetValue(int recordIndex, const TcxCustomDataField& field, const Variant& value);
  virtual void SetChanging() { FChanging = true; }
  virtual void ResetChanging() { FChanging = false; }
  virtual void SetModifiedFlag() { FModified = true; }
  virtual void ResetModified() { FModified = false; }
  void FillSavedRecord(int recordIndex);
  void DropSavedRecord();
  void SetRecreatedFields() { FRecreatedFields = true; }

 private:
  friend class TcxCustomDataController;

  void RecordInserted(int recordIndex);
  void RecordsDeleted(int firstRecordIndex, int count);
  void RememberNeighbours();
  int GetInsertTemplate(bool append) const;
  void StartInsert(bool append, int templateIndex);
  int CommitEdit();
  void RevertEdit();

  // Makes this the source's current provider.
  TcxProviderRecordSource& Source() const;
  void DetachSource();
  TcxDataHandle GetRecordHandle(int recordIndex) const;
  TcxDataHandle GetItemHandle(const TcxCustomDataField& field) const;
  int FindRecordByHandle(TcxDataHandle handle) const;
  // Whether the record has a value for the field, and its data as the field's value type keeps it:
  // those of `native` for the source's records, the storage's for the internal ones.
  bool GetDataForCompare(IcxNativeCompareSource* native, int recordIndex,
                         const TcxCustomDataField& field, const void*& data) const;
  // Changes the source's set of records and reads the handles anew, keeping the edit state.
  void ChangeSourceRecords(const std::function<void()>& change);

  TcxCustomDataController* FController = nullptr;
  TcxProviderRecordSource* FSource = nullptr;
  int FEditingRecordIndex = kNoRecordIndex;
  int FPrevNeighbour = kNoRecordIndex;
  int FNextNeighbour = kNoRecordIndex;
  int FInsertedRecordIndex = -1;
  int FSavedRecordIndex = 0;
  int FLocateCount = 0;
  int FLockCount = 0;
  bool FChanging = false;
  bool FInserting = false;
  bool FModified = false;
  bool FInUpdateData = false;
  bool FDataChangedLocked = false;
  bool FRecreatedFields = false;
  bool FGrouped = false;
};

}  // namespace trovana::ui
