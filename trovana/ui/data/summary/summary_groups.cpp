#include "trovana/ui/data/summary/summary_groups.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/summary/data_summary.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxDataSummaryGroupItemLink)

TcxDataSummaryGroup* TcxDataSummaryGroupItemLink::GetSummaryGroup() const {
  const auto* links = dynamic_cast<const TcxDataSummaryGroupItemLinks*>(GetCollection());
  return links ? &links->GetSummaryGroup() : nullptr;
}

TcxCustomDataController* TcxDataSummaryGroupItemLink::GetDataController() const {
  const TcxDataSummaryGroup* group = GetSummaryGroup();
  return group ? &group->GetSummary().GetDataController() : nullptr;
}

void TcxDataSummaryGroupItemLink::ItemLinkChanging(TcxCustomDataField* field) {
  if (!field) return;
  TcxDataSummary& summary = GetSummaryGroup()->GetSummary();
  // This link's own change, which follows, is reported for all.
  summary.LockUpdate();
  ScopeExit unlock([&] { summary.UnlockUpdateSilently(); });
  while (const auto* group = summary.GetSummaryGroups().FindGroupOfItem(field->GetItem())) {
    group->GetLinks().ItemOfItem(field->GetItem())->SetItemLink(nullptr);
  }
}

TROVANA_DEFINE_CLASS(TcxDataSummaryGroupItemLinks)

void TcxDataSummaryGroupItemLinks::Create(TcxDataSummaryGroup* group,
                                          ClassRef<TcxDataSummaryGroupItemLink> linkClass) {
  FGroup = group;
  Inherited::Create(linkClass);
}

TPersistent* TcxDataSummaryGroupItemLinks::GetOwner() const { return FGroup; }

TcxDataSummaryGroupItemLink* TcxDataSummaryGroupItemLinks::GetItem(int index) const {
  return static_cast<TcxDataSummaryGroupItemLink*>(Inherited::GetItem(index));
}

TcxDataSummaryGroupItemLink* TcxDataSummaryGroupItemLinks::Add() {
  return static_cast<TcxDataSummaryGroupItemLink*>(Inherited::Add());
}

TcxDataSummaryGroupItemLink* TcxDataSummaryGroupItemLinks::ItemOfItem(
    const TObject* itemLink) const {
  for (int i = 0; itemLink && i < GetCount(); ++i) {
    if (GetItem(i)->GetItemLink() == itemLink) return GetItem(i);
  }
  return nullptr;
}

void TcxDataSummaryGroupItemLinks::Update(TCollectionItem* /*item*/) {
  FGroup->GetSummary().DoChanged(false);
}

TROVANA_DEFINE_CLASS(TcxDataSummaryGroup)

void TcxDataSummaryGroup::Publish(PropertyTable<Self>& table) {
  table.Add("Links", &Self::GetLinks, &Self::SetLinks);
  table.Add("SummaryItems", &Self::GetSummaryItems, &Self::SetSummaryItems);
}

// Joining the collection starts a calculation, so the group must be whole by then.
void TcxDataSummaryGroup::Create(TCollection* collection) {
  FSummary = &As<TcxDataSummaryGroups>(collection)->GetSummary();
  FSummaryItems = New<TcxDataGroupSummaryItems>(FSummary, FSummary->GetSummaryItemClass());
  FSummaryItems->FSummaryGroup = this;
  Inherited::Create(collection);
}

void TcxDataSummaryGroup::Destroy() {
  SetCollection(nullptr);
  FLinks.reset();
  FSummaryItems.reset();
  Inherited::Destroy();
}

TcxDataSummaryGroupItemLinks& TcxDataSummaryGroup::GetLinks() const {
  if (!FLinks) {
    FLinks = New<TcxDataSummaryGroupItemLinks>(const_cast<Self*>(this),
                                               FSummary->GetSummaryGroupItemLinkClass());
  }
  return *FLinks;
}

void TcxDataSummaryGroup::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other) return Inherited::Assign(source);
  UpdateLock lock(FSummary->GetDataController());
  SetLinks(other->GetLinks());
  SetSummaryItems(other->GetSummaryItems());
}

TROVANA_DEFINE_CLASS(TcxDataSummaryGroups)

void TcxDataSummaryGroups::Create(TcxDataSummary* summary) {
  FSummary = summary;
  Inherited::Create(ClassOf<TcxDataSummaryGroup>());
}

TPersistent* TcxDataSummaryGroups::GetOwner() const { return FSummary; }

TcxDataSummaryGroup* TcxDataSummaryGroups::GetItem(int index) const {
  return static_cast<TcxDataSummaryGroup*>(Inherited::GetItem(index));
}

TcxDataSummaryGroup* TcxDataSummaryGroups::Add() {
  return static_cast<TcxDataSummaryGroup*>(Inherited::Add());
}

TcxDataSummaryGroup* TcxDataSummaryGroups::FindGroupOfItem(const TObject* itemLink) const {
  for (int i = 0; i < GetCount(); ++i) {
    if (GetItem(i)->GetLinks().ItemOfItem(itemLink)) return GetItem(i);
  }
  return nullptr;
}

void TcxDataSummaryGroups::Update(TCollectionItem* /*item*/) { FSummary->DoChanged(false); }

}  // namespace trovana::ui
