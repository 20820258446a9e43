#pragma once

#include <vector>

namespace trovana::ui {

class TcxCustomDataController;
class TcxCustomDataField;
class TcxValueDefReader;

// Finds a record that matches values held in a scratch record.
class TcxDataControllerLocateObject {
 public:
  explicit TcxDataControllerLocateObject(TcxCustomDataController& controller)
      : FController(controller) {}
  TcxDataControllerLocateObject(const TcxDataControllerLocateObject&) = delete;
  TcxDataControllerLocateObject& operator=(const TcxDataControllerLocateObject&) = delete;
  virtual ~TcxDataControllerLocateObject() { DropScratchRecord(); }

  void ReadValues(TcxValueDefReader& reader);
  void DropScratchRecord();
  // -1 when nothing matches.
  virtual int FindRecordIndex() = 0;

 protected:
  TcxCustomDataController& Controller() const { return FController; }
  // 0 until values have been read.
  int GetScratchRecordIndex() const { return FScratchRecordIndex; }

 private:
  TcxCustomDataController& FController;
  int FScratchRecordIndex = 0;
};

// Finds a record of the group that has the given values down to a level.
class TcxDataControllerGroupLocateObject : public TcxDataControllerLocateObject {
 public:
  explicit TcxDataControllerGroupLocateObject(TcxCustomDataController& controller);

  int GetLevel() const { return FLevel; }
  void SetLevel(int level) { FLevel = level; }

  int FindRecordIndex() override;

 private:
  std::vector<TcxCustomDataField*> FGroupedFields;
  // The scratch record has values only, so it has no place in an order of display texts.
  bool FCanBisect;
  int FLevel = 0;
};

}  // namespace trovana::ui
