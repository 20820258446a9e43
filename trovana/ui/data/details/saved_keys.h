// Keeps expanded details and selected records, by their keys, while records are renumbered.
#pragma once

#include <memory>
#include <vector>

#include "trovana/platform/core/values/variant.h"

namespace trovana::ui {

class TcxCustomDataController;
class TcxCustomDataField;
class TcxSaveObject;

// Something remembered about the record that has a key.
struct TcxKeyInfo {
  virtual ~TcxKeyInfo() = default;

  Variant Key;
};

// A record that was selected.
struct TcxSelectedKeyInfo : TcxKeyInfo {
  int SelectedIndex = 0;
};

// A record whose details were expanded.
struct TcxDetailKeyInfo : TcxKeyInfo {
  int ActiveRelationIndex = -1;
  std::unique_ptr<TcxSaveObject> SubDetail;
};

// A list of key infos, sorted by key, that is saved from one controller and applied to another.
class TcxKeys {
 public:
  virtual ~TcxKeys() = default;

  void Save(TcxCustomDataController& controller);
  void ApplyTo(TcxCustomDataController& controller);

 protected:
  virtual void SaveKeys() = 0;
  virtual void RestoreKeys() = 0;

  TcxCustomDataController& Controller() const { return *FController; }
  void AddKey(int recordIndex, std::shared_ptr<TcxKeyInfo> info);
  // Takes the info of a record out of the list; null when there is none.
  std::shared_ptr<TcxKeyInfo> RemoveKey(int recordIndex);
  const std::vector<std::shared_ptr<TcxKeyInfo>>& GetKeys() const { return FKeys; }

 private:
  void SetController(TcxCustomDataController& controller);
  int FindKey(int recordIndex) const;
  void FreeAllKeys() { FKeys.clear(); }

  TcxCustomDataController* FController = nullptr;
  std::vector<TcxCustomDataField*> FKeyFields;
  std::vector<std::shared_ptr<TcxKeyInfo>> FKeys;
};

// The records whose details are expanded, each with the state of its active detail.
class TcxDetailKeys : public TcxKeys {
 protected:
  void SaveKeys() override;
  void RestoreKeys() override;

 private:
  TcxCustomDataController* FindDetail(int recordIndex, int relationIndex) const;
};

// The selected records.
class TcxSelectedKeys : public TcxKeys {
 protected:
  void SaveKeys() override;
  void RestoreKeys() override;
};

// The saved state of a controller. Only a record source with key fields gives anything to save.
class TcxSaveObject {
 public:
  void Save(TcxCustomDataController& controller);
  void Restore(TcxCustomDataController& controller);

 private:
  TcxDetailKeys FDetailKeys;
  TcxSelectedKeys FSelectedKeys;
};

}  // namespace trovana::ui
