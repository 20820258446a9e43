// Summary groups give the groups of chosen items their own summaries.
#pragma once

#include "trovana/ui/data/summary/summary_items.h"

namespace trovana::ui {

class TcxDataSummaryGroup;

// Names an item whose groups use a summary group. Linking it takes the item from any other link.
class TcxDataSummaryGroupItemLink : public TcxCustomDataSummaryItem {
  TROVANA_CLASS(TcxDataSummaryGroupItemLink, TcxCustomDataSummaryItem)

 public:
  TcxDataSummaryGroup* GetSummaryGroup() const;
  TcxCustomDataController* GetDataController() const override;

 protected:
  void ItemLinkChanging(TcxCustomDataField* field) override;
};

// The links of one summary group.
class TcxDataSummaryGroupItemLinks : public TcxCollection {
  TROVANA_CLASS(TcxDataSummaryGroupItemLinks, TcxCollection)

 public:
  void Create(TcxDataSummaryGroup* group, ClassRef<TcxDataSummaryGroupItemLink> linkClass);

  TcxDataSummaryGroup& GetSummaryGroup() const { return *FGroup; }
  TcxDataSummaryGroupItemLink* GetItem(int index) const;
  TcxDataSummaryGroupItemLink* Add();
  TcxDataSummaryGroupItemLink* ItemOfItem(const TObject* itemLink) const;
  TPersistent* GetOwner() const override;

 protected:
  void Update(TCollectionItem* item) override;

 private:
  TcxDataSummaryGroup* FGroup = nullptr;
};

// The summaries used, in place of the default ones, at the levels of the linked items.
class TcxDataSummaryGroup : public TCollectionItem {
  TROVANA_CLASS(TcxDataSummaryGroup, TCollectionItem)

 public:
  static void Publish(PropertyTable<Self>& table);

  TcxDataSummary& GetSummary() const { return *FSummary; }
  TcxDataSummaryGroupItemLinks& GetLinks() const;
  void SetLinks(const TcxDataSummaryGroupItemLinks& value) { GetLinks().Assign(&value); }
  TcxDataGroupSummaryItems& GetSummaryItems() const { return *FSummaryItems; }
  void SetSummaryItems(const TcxDataGroupSummaryItems& value) { FSummaryItems->Assign(&value); }
  void Assign(const TPersistent* source) override;

 protected:
  void Create(TCollection* collection) override;
  void Destroy() override;

 private:
  TcxDataSummary* FSummary = nullptr;
  mutable Owned<TcxDataSummaryGroupItemLinks> FLinks;
  Owned<TcxDataGroupSummaryItems> FSummaryItems;
};

// The summary groups of a summary.
class TcxDataSummaryGroups : public TcxCollection {
  TROVANA_CLASS(TcxDataSummaryGroups, TcxCollection)

 public:
  void Create(TcxDataSummary* summary);

  TcxDataSummary& GetSummary() const { return *FSummary; }
  TcxDataSummaryGroup* GetItem(int index) const;
  TcxDataSummaryGroup* Add();
  TcxDataSummaryGroup* FindGroupOfItem(const TObject* itemLink) const;
  TPersistent* GetOwner() const override;

 protected:
  void Update(TCollectionItem* item) override;

 private:
  TcxDataSummary* FSummary = nullptr;
};

}  // namespace trovana::ui
