// The collections of summary items.
#pragma once

#include <functional>
#include <string>

#include "trovana/ui/data/summary/summary_item.h"
#include "trovana/ui/data/support/reusing_collection.h"

namespace trovana::ui {

// Summary items that are calculated over the same records.
class TcxDataSummaryItems : public TcxCollection {
  TROVANA_CLASS(TcxDataSummaryItems, TcxCollection)

 public:
  static void Publish(PropertyTable<Self>& table);
  virtual void Create(TcxDataSummary* summary, ClassRef<TcxDataSummaryItem> itemClass);

  TcxDataSummary& GetSummary() const { return *FSummary; }
  TcxCustomDataController& GetDataController() const;
  TcxDataSummaryItem* GetItem(int index) const;
  TcxDataSummaryItem* Add();
  TcxDataSummaryItem* AddFor(TObject* itemLink, TcxSummaryPosition position,
                             const std::wstring& format, TcxSummaryKind kind);

  int IndexOfItem(const TObject* itemLink) const;
  TcxDataSummaryItem* ItemOfItem(const TObject* itemLink) const;
  int IndexOfField(const TcxCustomDataField* field) const;
  TcxDataSummaryItem* ItemOfField(const TcxCustomDataField* field) const;
  virtual TcxDataSummaryItem* FindItemFor(int itemIndex, TcxSummaryPosition position,
                                          TcxSummaryKind kind, bool matchKind) const;

  // The settings of the first summary of a controller's item at a position. Setting one makes that
  // summary if need be, and frees it when only defaults are left.
  std::wstring GetFormatForItem(int itemIndex, TcxSummaryPosition position) const;
  void SetFormatForItem(int itemIndex, TcxSummaryPosition position, const std::wstring& value);
  TcxSummaryKind GetKindForItem(int itemIndex, TcxSummaryPosition position) const;
  void SetKindForItem(int itemIndex, TcxSummaryPosition position, TcxSummaryKind value);
  bool GetSortedForItem(int itemIndex, TcxSummaryPosition position) const;
  void SetSortedForItem(int itemIndex, TcxSummaryPosition position, bool value);

  virtual std::wstring GetDefaultFormat(TcxSummaryValueClass valueClass, TcxSummaryKind kind,
                                        bool isFooter) const;
  virtual std::wstring GetGroupSummaryText(const Variant& /*values*/) const { return {}; }
  virtual void CopyEvents(const TcxDataSummaryItems& source) { OnSummary = source.OnSummary; }
  void NotifyRedraw();

  // TPersistent:
  void Assign(const TPersistent* source) override;
  TPersistent* GetOwner() const override;

  TcxSummaryEvent OnSummary;

 protected:
  virtual TcxSummaryPosition PositionOf(const TcxDataSummaryItem& item) const;
  virtual bool StoresPositionOf(const TcxDataSummaryItem& item) const;
  virtual bool HasOnlyDefaults(const TcxDataSummaryItem& item) const;
  virtual void SortedChanging(TcxDataSummaryItem& /*item*/, bool /*value*/) {}

  // TCollection:
  void Update(TCollectionItem* item) override;

 private:
  friend class TcxDataSummaryItem;

  void ChangeItemFor(int itemIndex, TcxSummaryPosition position, bool isDefault,
                     const std::function<void(TcxDataSummaryItem&)>& change);

  TcxDataSummary* FSummary = nullptr;
};

// The summaries over all rows.
class TcxDataFooterSummaryItems : public TcxDataSummaryItems {
  TROVANA_CLASS(TcxDataFooterSummaryItems, TcxDataSummaryItems)

 protected:
  TcxSummaryPosition PositionOf(const TcxDataSummaryItem&) const override { return spFooter; }
  bool StoresPositionOf(const TcxDataSummaryItem&) const override { return false; }
};

// The summaries of the groups of a level, and how their group rows word them.
class TcxDataGroupSummaryItems : public TcxDataSummaryItems {
  TROVANA_CLASS(TcxDataGroupSummaryItems, TcxDataSummaryItems)

 public:
  static constexpr wchar_t kDefaultBeginText[] = L"(";
  static constexpr wchar_t kDefaultEndText[] = L")";
  static constexpr wchar_t kDefaultSeparator[] = L",";

  static void Publish(PropertyTable<Self>& table);

  const std::wstring& GetBeginText() const { return FBeginText; }
  void SetBeginText(const std::wstring& value) { ChangeText(FBeginText, value); }
  const std::wstring& GetEndText() const { return FEndText; }
  void SetEndText(const std::wstring& value) { ChangeText(FEndText, value); }
  const std::wstring& GetSeparator() const { return FSeparator; }
  void SetSeparator(const std::wstring& value) { ChangeText(FSeparator, value); }
  // The item that orders the groups, if any.
  TcxDataSummaryItem* GetSortingSummaryItem() const;

  // TcxDataSummaryItems:
  std::wstring GetGroupSummaryText(const Variant& values) const override;
  void Assign(const TPersistent* source) override;
  TPersistent* GetOwner() const override;

 protected:
  void SortedChanging(TcxDataSummaryItem& item, bool value) override;

 private:
  friend class TcxDataSummaryGroup;

  void ChangeText(std::wstring& text, const std::wstring& value);

  TPersistent* FSummaryGroup = nullptr;
  std::wstring FBeginText = kDefaultBeginText;
  std::wstring FEndText = kDefaultEndText;
  std::wstring FSeparator = kDefaultSeparator;
};

}  // namespace trovana::ui
