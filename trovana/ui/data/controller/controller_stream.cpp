// The stream form of a data controller's records: a signature, the class names of the items' value
// types, the record count and the records.
#include "trovana/platform/core/scope.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/controller/data_error.h"
#include "trovana/ui/data/provider/data_provider.h"
#include "trovana/ui/data/rows/controller_info.h"
#include "trovana/ui/data/search/value_readers.h"
#include "trovana/ui/data/storage/data_storage.h"
#include "trovana/ui/data/support/data_strings.h"
#include "trovana/ui/data/support/stream_values.h"

namespace trovana::ui {
namespace {

constexpr std::string_view kSignature = "DataController1";

// Has the storage stream the items' values, and no others, in item order.
class ItemOrder {
 public:
  explicit ItemOrder(TcxDataStorage& storage) : FStorage(storage) {
    storage.OrderForStreaming([](const TcxValueDef& a, const TcxValueDef& b) {
      return FieldIndexOf(a) < FieldIndexOf(b);
    });
    const TcxValueDefs& valueDefs = storage.GetValueDefs();
    for (int i = 0; i < valueDefs.GetCount(); ++i) {
      TcxValueDef& valueDef = *valueDefs.GetItem(i);
      valueDef.SetStreamed(!ValueDefIsInternal(valueDef));
      if (valueDef.GetStreamed()) {
        FTypeNames.push_back(WideToAnsi(valueDef.GetValueTypeClass()->ClassName()));
      }
    }
  }
  ItemOrder(const ItemOrder&) = delete;
  ItemOrder& operator=(const ItemOrder&) = delete;
  ~ItemOrder() { FStorage.EndStreamingOrder(); }

  const std::vector<std::string>& GetTypeNames() const { return FTypeNames; }

 private:
  static int FieldIndexOf(const TcxValueDef& valueDef) {
    const TcxCustomDataField* field = FieldOfValueDef(valueDef);
    return field ? field->GetIndex() : -1;
  }

  TcxDataStorage& FStorage;
  std::vector<std::string> FTypeNames;
};

void RequireFormat(bool holds) {
  if (!holds) RaiseDataControllerError(cxSDataInvalidStreamFormat);
}

void ExpectText(TcxReader& reader, std::string_view text) {
  RequireFormat(reader.ReadInteger() == std::ssize(text));
  RequireFormat(reader.GetStream().ReadChars(text.size()) == text);
}

// Answers the record count.
int ReadHeader(TStream& stream, const std::vector<std::string>& typeNames) {
  TcxReader reader(stream);
  ExpectText(reader, kSignature);
  RequireFormat(reader.ReadInteger() == std::ssize(typeNames));
  for (const std::string& name : typeNames) ExpectText(reader, name);
  const int recordCount = reader.ReadInteger();
  // Every record takes at least one byte.
  RequireFormat(recordCount >= 0 && recordCount <= stream.GetRemaining());
  return recordCount;
}

}  // namespace

void TcxCustomDataController::SaveToStream(TStream& stream) const {
  TcxWriter writer(stream);
  writer.WriteAnsiText(kSignature);
  if (IsProviderMode()) {
    // No values and no records: both belong to the source.
    writer.WriteInteger(0);
    writer.WriteInteger(0);
    return;
  }
  const ItemOrder order(*FStorage);
  writer.WriteInteger(static_cast<int>(order.GetTypeNames().size()));
  for (const std::string& name : order.GetTypeNames()) writer.WriteAnsiText(name);
  writer.WriteInteger(GetRecordCount());
  for (int i = 0; i < GetRecordCount(); ++i) FStorage->WriteRecordToStream(i, stream);
}

void TcxCustomDataController::LoadFromStream(TStream& stream) {
  if (IsProviderMode()) RaiseDataControllerError(cxSDataProviderModeError);
  UpdateLock lock(*this);
  const ItemOrder order(*FStorage);
  const int recordCount = ReadHeader(stream, order.GetTypeNames());
  // The values kept for cancelling belong to a record that is about to be replaced.
  FProvider->ResetEditing();
  ClearSelection();
  SetRecordCount(recordCount);
  // Noted beforehand, so that the rows also follow a stream that ends early.
  MergeDataChange(dckTotal, -1, -1);
  FInfo->NoteDataChanged();
  for (int i = 0; i < GetRecordCount(); ++i) FStorage->ReadRecordFromStream(i, stream);
}

}  // namespace trovana::ui
