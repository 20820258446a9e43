// Sources of values for filling a record of a controller's storage. They skip internal fields.
#pragma once

#include <vector>

#include "trovana/ui/data/storage/value_def.h"

namespace trovana::ui {

class TcxCustomDataController;
class TcxCustomDataField;

// The field that a value definition belongs to, if it belongs to one.
TcxCustomDataField* FieldOfValueDef(const TcxValueDef& valueDef);
bool ValueDefIsInternal(const TcxValueDef& valueDef);

// Gives the values that were put into it, and Null for the rest.
class TcxValueDefUnboundReader : public TcxValueDefReader {
 public:
  void PutValue(const TcxValueDef& valueDef, Variant value);
  // Forgets all but the values of the definitions that were put first.
  void KeepFirst(int count);
  void DiscardAll() { KeepFirst(0); }

  Variant ValueOf(const TcxValueDef& valueDef) override;
  bool Skips(const TcxValueDef& valueDef) override { return ValueDefIsInternal(valueDef); }

 private:
  std::vector<const TcxValueDef*> FValueDefs;
  std::vector<Variant> FValues;
};

// Gives the values and texts of a record.
class TcxValueDefRecordReader : public TcxValueDefReader {
 public:
  TcxValueDefRecordReader(const TcxCustomDataController& controller, int recordIndex)
      : FController(controller), FRecordIndex(recordIndex) {}

  Variant ValueOf(const TcxValueDef& valueDef) override;
  std::wstring TextOf(const TcxValueDef& valueDef) override;
  bool Skips(const TcxValueDef& valueDef) override { return ValueDefIsInternal(valueDef); }

 private:
  const TcxCustomDataController& FController;
  int FRecordIndex;
};

}  // namespace trovana::ui
