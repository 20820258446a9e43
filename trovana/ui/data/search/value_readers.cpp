#include "trovana/ui/data/search/value_readers.h"

#include "trovana/platform/core/lists.h"
#include "trovana/ui/data/controller/data_controller.h"

namespace trovana::ui {

TcxCustomDataField* FieldOfValueDef(const TcxValueDef& valueDef) {
  return dynamic_cast<TcxCustomDataField*>(valueDef.GetLink());
}

bool ValueDefIsInternal(const TcxValueDef& valueDef) {
  const TcxCustomDataField* field = FieldOfValueDef(valueDef);
  return field && field->IsInternal();
}

void TcxValueDefUnboundReader::PutValue(const TcxValueDef& valueDef, Variant value) {
  if (!HasItem(FValueDefs, &valueDef)) FValueDefs.push_back(&valueDef);
  FValues.resize(FValueDefs.size(), Variant::Null());
  FValues[IndexOfItem(FValueDefs, &valueDef)] = std::move(value);
}

void TcxValueDefUnboundReader::KeepFirst(int count) {
  if (HasIndex(FValues, count)) FValues.resize(count);
}

Variant TcxValueDefUnboundReader::ValueOf(const TcxValueDef& valueDef) {
  const int index = IndexOfItem(FValueDefs, &valueDef.GetMainDef());
  return HasIndex(FValues, index) ? FValues[index] : Variant::Null();
}

Variant TcxValueDefRecordReader::ValueOf(const TcxValueDef& valueDef) {
  const TcxCustomDataField* field = FieldOfValueDef(valueDef);
  return field ? FController.GetFieldValue(FRecordIndex, *field) : Variant::Null();
}

std::wstring TcxValueDefRecordReader::TextOf(const TcxValueDef& valueDef) {
  const TcxCustomDataField* field = FieldOfValueDef(valueDef);
  if (!field || field->IsInternal()) return {};
  return FController.GetFieldDisplayText(FRecordIndex, *field);
}

}  // namespace trovana::ui
