#pragma once

#include <string>
#include <string_view>

#include "trovana/platform/core/object.h"
#include "trovana/platform/core/values/variant.h"
#include "trovana/ui/data/controller/data_types.h"
#include "trovana/ui/grid/records/record_types.h"

namespace trovana::ui {

class TcxCustomDataController;
class TcxCustomGridViewInfoCacheItem;

// One row of a view. Any change of the data, and expanding or collapsing, frees every record
// object: across such a call hold a Link, or keep the index and ask the view data again.
class TcxCustomGridRecord : public TObject {
  TROVANA_CLASS(TcxCustomGridRecord, TObject)

 public:
  virtual void Create(TcxCustomGridTableViewData* viewData, int index,
                      const TcxDataRowInfo& recordInfo);

  TcxCustomGridTableViewData* GetViewData() const { return FViewData; }
  TcxCustomGridTableView* GetGridView() const;
  TcxCustomGridTableController* GetController() const;
  TcxCustomDataController* GetDataController() const;

  // The row index; -1 for the new item record and the filter row.
  int GetIndex() const { return FIndex; }
  // The data controller's record; a group row has the first of its group.
  int GetRecordIndex() const { return FRecordInfo.RecordIndex; }
  int GetLevel() const { return FRecordInfo.Level; }
  const TcxDataRowInfo& GetRecordInfo() const { return FRecordInfo; }
  virtual void RefreshRecordInfo();
  bool IsValid() const;

  // Kind and place.
  virtual bool HasCells() const { return false; }
  virtual bool IsData() const { return true; }
  virtual bool IsParent() const { return false; }
  bool IsNewItemRecord() const;
  virtual bool IsFirst() const { return FIndex == 0; }
  virtual bool IsLast() const;
  // The group row above, or for the top level of a detail its master record.
  virtual TcxCustomGridRecord* GetParentRecord() const;
  // Whether the record ends the group that lies `levelOffset` levels above its own group.
  bool IsParentRecordLast(int levelOffset) const;
  // How many of the groups around the record it ends.
  int GetLastParentRecordCount() const;

  // Values, by item index.
  virtual int GetValueCount() const;
  virtual Variant GetValue(int itemIndex) const;
  virtual void SetValue(int itemIndex, const Variant& value);
  virtual std::wstring GetDisplayText(int itemIndex) const;
  virtual void SetDisplayText(int itemIndex, std::wstring_view text);

  // Expanding.
  virtual bool GetExpandable() const { return false; }
  virtual bool GetExpanded() const { return false; }
  void ChangeExpanded(bool value);
  virtual void ToggleExpanded() { ChangeExpanded(!GetExpanded()); }
  void ExpandRecord(bool recurse);
  void CollapseRecord(bool recurse);

  // Focus, selection and editing.
  virtual bool CanFocus();
  virtual bool CanFocusCells() const;
  bool IsFocused() const;
  void SetFocused(bool value);
  virtual bool GetSelected() const;
  virtual void SetSelected(bool value);
  bool IsEditing() const;
  virtual TcxCustomGridRecord* FirstFocusableDetailRecord() { return nullptr; }
  virtual TcxCustomGridRecord* LastFocusableDetailRecord(bool recursive) { return nullptr; }
  virtual void KeyDown(WORD& key, TShiftState shift);

  // On screen. The view info announces itself, and is forgotten when it is freed.
  virtual ClassRef<TcxCustomGridRecordViewInfo> GetViewInfoClass() const = 0;
  virtual ClassRef<TcxCustomGridViewInfoCacheItem> GetViewInfoCacheItemClass() const = 0;
  TcxCustomGridRecordViewInfo* GetViewInfo() const { return FViewInfo; }
  void SetViewInfo(TcxCustomGridRecordViewInfo* value);
  bool HasViewInfo() const { return FViewInfo != nullptr; }
  virtual bool GetVisible() const;
  void MakeVisible();
  // Repaints the item's cell or, without an item, the whole record.
  virtual void Invalidate(TcxCustomGridTableItem* item = nullptr);

 protected:
  virtual void DoExpand(bool recurse) {}
  virtual void DoCollapse(bool recurse) {}

  TcxDataRowInfo FRecordInfo;

 private:
  void OpenEditorByKey(WORD& key, TShiftState shift);

  TcxCustomGridTableViewData* FViewData = nullptr;
  Link<TcxCustomGridRecordViewInfo> FViewInfo;
  int FIndex = -1;
};

}  // namespace trovana::ui
