// The stored forms of a filter, and the copying and comparing that go through them.
#include <algorithm>

#include "trovana/platform/core/component.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/ui/data/filter/filter_criteria.h"
#include "trovana/ui/data/support/stream_values.h"
#include "trovana/ui/foundation/base/streams.h"

namespace trovana::ui {
namespace {

// The first version has no id: its streams start with a count.
constexpr int32_t kIdOfVersionWithIds = -1;
constexpr int32_t kIdOfVersionWithNames = -2;

int VersionFromId(int32_t id) {
  if (id == kIdOfVersionWithNames) return kFilterVersionWithNames;
  return id == kIdOfVersionWithIds ? kFilterVersionWithIds : kFilterVersionFlat;
}

int32_t IdFromVersion(int version) {
  return version == kFilterVersionWithNames ? kIdOfVersionWithNames : kIdOfVersionWithIds;
}

template <typename Enum>
Enum ReadEnum(TStream& stream) {
  const uint8_t ordinal = StreamReadByte(stream);
  if (ordinal >= kEnumCount<Enum>) RaiseStreamReadError();
  return static_cast<Enum>(ordinal);
}

// The version that both filters understand.
int CommonVersion(const TcxFilterCriteria& a, const TcxFilterCriteria& b, bool ignoreNames) {
  return std::min({a.GetCurrentVersion(), b.GetCurrentVersion(),
                   ignoreNames ? kFilterVersionWithIds : kFilterVersionWithNames});
}

// Carries a filter through component streaming.
class TFilterWrapper : public TComponent {
  TROVANA_CLASS(TFilterWrapper, TComponent)

 public:
  static void Publish(PropertyTable<Self>& table) { table.Add("Filter", &Self::GetFilter); }

  TcxFilterCriteria* GetFilter() const { return FFilter; }

 protected:
  void Create(TcxFilterCriteria* filter) {
    Inherited::Create(nullptr);
    FFilter = filter;
  }

 private:
  TcxFilterCriteria* FFilter = nullptr;
};

TROVANA_DEFINE_CLASS(TFilterWrapper)

}  // namespace

void TcxFilterCriteriaItemList::ReadData(TStream& stream) {
  if (GetDepth() > kMaxStreamNesting) RaiseStreamReadError();
  SetBoolOperator(ReadEnum<TcxFilterBoolOperatorKind>(stream));
  ReadItems(stream, StreamReadInteger(stream));
}

void TcxFilterCriteriaItemList::ReadItems(TStream& stream, int count) {
  for (int i = 0; i < count; ++i) ReadListItem(stream);
}

void TcxFilterCriteriaItemList::ReadListItem(TStream& stream) {
  TcxCustomFilterCriteriaItem* item;
  if (StreamReadBoolean(stream)) {
    item = AddSubList(boAnd);
  } else {
    item = AddCriteriaItem(nullptr, okEqual, {}, {});
  }
  // A condition gets its link last, so one that was read only in part goes too.
  ScopeExit dropIfEmpty([item] {
    if (item->IsEmpty()) item->Free();
  });
  item->ReadData(stream);
}

void TcxFilterCriteriaItemList::WriteData(TStream& stream) const {
  StreamWriteByte(stream, static_cast<uint8_t>(FBoolOperator));
  StreamWriteInteger(stream, GetCount());
  for (const auto& item : FItems) {
    StreamWriteBoolean(stream, item->IsItemList());
    item->WriteData(stream);
  }
}

void TcxFilterCriteriaItem::ReadData(TStream& stream) {
  const bool unicode = dxReadStreamFormatSignature(stream);
  SetTestKind(ReadEnum<TcxFilterOperatorKind>(stream));
  SetDisplayValue(StreamReadText(stream, unicode));
  const int id = StreamReadInteger(stream);
  const bool hasName = GetCriteria()->GetVersionRead() >= kFilterVersionWithNames;
  const std::wstring name = hasName ? StreamReadText(stream, unicode) : std::wstring();
  SetOperand(StreamReadVariant(stream));
  SetLinkedObject(ResolveLink(name, id));
  FillBlankDisplayText();
}

TObject* TcxFilterCriteriaItem::ResolveLink(const std::wstring& name, int id) const {
  const TcxFilterCriteria& criteria = *GetCriteria();
  if (name.empty()) return criteria.IdToLink(id);
  if (TObject* named = criteria.NameToLink(name)) return named;
  // An object that has the id but another name is not the one meant.
  TObject* const link = criteria.IdToLink(id);
  return link && criteria.LinkToName(link).empty() ? link : nullptr;
}

void TcxFilterCriteriaItem::WriteData(TStream& stream) const {
  const TcxFilterCriteria& criteria = *GetCriteria();
  dxWriteUnicodeFormatSignature(stream);
  StreamWriteByte(stream, static_cast<uint8_t>(FTestKind));
  StreamWriteWideText(stream, FDisplayValue);
  StreamWriteInteger(stream, criteria.LinkToId(GetLinkedObject()));
  if (criteria.GetVersionWritten() >= kFilterVersionWithNames) {
    StreamWriteWideText(stream, criteria.LinkToName(GetLinkedObject()));
  }
  StreamWriteVariant(stream, FOperand);
}

void TcxFilterCriteria::ReadFromStream(TStream& stream) {
  UpdateLock lock(*this);
  Clear();
  const int32_t idOrCount = StreamReadInteger(stream);
  FVersionRead = VersionFromId(idOrCount);
  if (FVersionRead == kFilterVersionFlat) {
    FRootList->ReadItems(stream, idOrCount);
  } else {
    FRootList->ReadData(stream);
  }
}

void TcxFilterCriteria::WriteVersionedData(TStream& stream, int version) const {
  FVersionWritten = std::clamp(version == 0 ? FCurrentVersion : std::min(version, FCurrentVersion),
                               kFilterVersionWithIds, kFilterVersionWithNames);
  StreamWriteInteger(stream, IdFromVersion(FVersionWritten));
  FRootList->WriteData(stream);
}

void TcxFilterCriteria::ReadFromComponentStream(TStream& stream) {
  UpdateLock lock(*this);
  ReadComponent(stream, *New<TFilterWrapper>(this));
}

void TcxFilterCriteria::WriteToComponentStream(TStream& stream) {
  ScopedValue saving(FSaving, true);
  WriteComponent(stream, *New<TFilterWrapper>(this));
}

bool TcxFilterCriteria::HasStoredData() const {
  return FSaving || FRootList->GetBoolOperator() != boAnd || !FRootList->IsEmpty();
}

bool TcxFilterCriteria::SameConditionsAs(const TcxFilterCriteria* source, bool ignoreNames) const {
  const int version = CommonVersion(*this, *source, ignoreNames);
  TMemoryStream ours;
  TMemoryStream theirs;
  WriteVersionedData(ours, version);
  source->WriteVersionedData(theirs, version);
  return cxMemoryStreamsEqual(ours, theirs);
}

void TcxFilterCriteria::CopyConditions(const TcxFilterCriteria* source, bool ignoreNames) {
  if (SameConditionsAs(source, ignoreNames)) return;
  TMemoryStream stream;
  source->WriteVersionedData(stream, CommonVersion(*this, *source, ignoreNames));
  stream.SetPosition(0);
  ReadFromStream(stream);
}

}  // namespace trovana::ui
