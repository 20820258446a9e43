#pragma once

#include <string>

#include "trovana/platform/core/collection.h"
#include "trovana/ui/data/summary/summary_types.h"

namespace trovana::ui {

class TcxCustomDataController;
class TcxCustomDataField;

// A collection item that is linked, through its field, to an item of a data controller.
class TcxCustomDataSummaryItem : public TCollectionItem {
  TROVANA_CLASS(TcxCustomDataSummaryItem, TCollectionItem)

 public:
  // Null outside a collection.
  virtual TcxCustomDataController* GetDataController() const = 0;
  virtual TcxCustomDataField* GetField() const { return FField; }
  TObject* GetItemLink() const;
  void SetItemLink(TObject* item);
  // Links to the item with the same id, so that a summary can be copied to a clone.
  void Assign(const TPersistent* source) override;

 protected:
  virtual void ItemLinkChanging(TcxCustomDataField* /*field*/) {}

 private:
  friend class TcxDataSummary;

  TcxCustomDataField* FField = nullptr;
};

// One summary: what to calculate over an item's values, where to show it and how.
class TcxDataSummaryItem : public TcxCustomDataSummaryItem {
  TROVANA_CLASS(TcxDataSummaryItem, TcxCustomDataSummaryItem)

 public:
  // Offers "Sorted" for a descendant to expose.
  static void Publish(PropertyTable<Self>& table);

  TcxDataSummaryItems* GetSummaryItemsOwner() const;
  // A number picture, or for dates the text put before them; empty for the default.
  const std::wstring& GetFormat() const { return FFormat; }
  void SetFormat(const std::wstring& value);
  TcxSummaryKind GetKind() const { return FKind; }
  void SetKind(TcxSummaryKind value);
  TcxSummaryPosition GetPosition() const;
  void SetPosition(TcxSummaryPosition value);
  // Whether this summary orders the groups of its level.
  bool GetSorted() const { return FSorted; }
  void SetSorted(bool value);

  virtual bool IsCalculated() const;
  virtual std::wstring FormatValue(const Variant& value, bool isFooter);

  // TcxCustomDataSummaryItem:
  TcxCustomDataController* GetDataController() const override;
  void Assign(const TPersistent* source) override;

  TcxDataSummaryItemGetTextEvent OnGetText;

 protected:
  void Destroy() override;
  virtual bool IsCurrency(TVarType type) const;
  virtual bool StoresPosition() const;

 private:
  friend class TcxDataSummaryItems;

  std::wstring GetBuiltInText(const Variant& value, bool isFooter) const;
  TcxSummaryValueClass GetValueClass(const Variant& value) const;

  std::wstring FFormat;
  TcxSummaryKind FKind = skNone;
  TcxSummaryPosition FPosition = spGroup;
  bool FSorted = false;
};

}  // namespace trovana::ui
