// The summaries of the table view's data controller, each linked to a column.
#pragma once

#include <string>

#include "trovana/ui/data/summary/summary_groups.h"
#include "trovana/ui/grid/view/stored_object.h"

namespace trovana::ui {

class TcxGridColumn;
class TcxGridTableView;

// One summary of a footer, a group footer or a group row. Stored settings name its column.
class TcxGridTableSummaryItem : public TcxDataSummaryItem, public IcxStoredObject {
  TROVANA_CLASS(TcxGridTableSummaryItem, TcxDataSummaryItem)

 public:
  // Null while it belongs to no table view.
  TcxGridTableView* GetGridView() const;

  TcxGridColumn* GetColumn() const;
  void SetColumn(TcxGridColumn* value);
  // A text that takes the place of the calculated one.
  const std::wstring& GetDisplayText() const { return FDisplayText; }
  void SetDisplayText(const std::wstring& value);
  bool GetVisibleForCustomization() const { return FVisibleForCustomization; }
  void SetVisibleForCustomization(bool value);

  // IcxStoredObject
  std::wstring GetStoredObjectName() const override { return {}; }
  bool GetStoredProperties(std::vector<std::wstring>& names) override;
  void GetStoredPropertyValue(std::wstring_view name, Variant& value) override;
  void SetStoredPropertyValue(std::wstring_view name, const Variant& value) override;

  void Assign(const TPersistent* source) override;

 private:
  static void Publish(PropertyTable<Self>& table);
  void ViewChanged();

  std::wstring FDisplayText;
  bool FVisibleForCustomization = true;
};

// A column that belongs to a summary group.
class TcxGridTableSummaryGroupItemLink : public TcxDataSummaryGroupItemLink,
                                         public IcxStoredObject {
  TROVANA_CLASS(TcxGridTableSummaryGroupItemLink, TcxDataSummaryGroupItemLink)

 public:
  TcxGridTableView* GetGridView() const;

  TcxGridColumn* GetColumn() const;
  void SetColumn(TcxGridColumn* value);

  // IcxStoredObject
  std::wstring GetStoredObjectName() const override { return {}; }
  bool GetStoredProperties(std::vector<std::wstring>& names) override;
  void GetStoredPropertyValue(std::wstring_view name, Variant& value) override;
  void SetStoredPropertyValue(std::wstring_view name, const Variant& value) override;

 private:
  static void Publish(PropertyTable<Self>& table);
};

// The "Column" value of both: the stored name of the linked column, or empty.
Variant StoredColumnName(const TcxGridColumn* column);
TcxGridColumn* FindColumnByStoredName(TcxGridTableView* view, const Variant& name);

}  // namespace trovana::ui
