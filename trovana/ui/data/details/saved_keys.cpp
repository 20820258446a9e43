#include "trovana/ui/data/details/saved_keys.h"

#include "trovana/platform/core/lists.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/rows/controller_info.h"
#include "trovana/ui/data/rows/quick_sort.h"
#include "trovana/ui/data/support/variant_compare.h"

namespace trovana::ui {

void TcxKeys::Save(TcxCustomDataController& controller) {
  FreeAllKeys();
  SetController(controller);
  SaveKeys();
  QuickSortPointerList(FKeys, 0, CountOf(FKeys) - 1, [](const auto& a, const auto& b) {
    return VarCompareWithArrays(a->Key, b->Key);
  });
}

void TcxKeys::ApplyTo(TcxCustomDataController& controller) {
  SetController(controller);
  if (FKeys.empty()) return;
  RestoreKeys();
  FreeAllKeys();
}

void TcxKeys::SetController(TcxCustomDataController& controller) {
  FController = &controller;
  FKeyFields.clear();
  controller.FillKeyFields(FKeyFields);
}

void TcxKeys::AddKey(int recordIndex, std::shared_ptr<TcxKeyInfo> info) {
  info->Key = FController->GetRecordKey(recordIndex, FKeyFields);
  FKeys.push_back(std::move(info));
}

int TcxKeys::FindKey(int recordIndex) const {
  const Variant key = FController->GetRecordKey(recordIndex, FKeyFields);
  for (int i = 0; i < CountOf(FKeys); ++i) {
    if (VarIsEqual(FKeys[i]->Key, key)) return i;
  }
  return -1;
}

std::shared_ptr<TcxKeyInfo> TcxKeys::RemoveKey(int recordIndex) {
  const int position = FindKey(recordIndex);
  return position != -1 ? TakeItem(FKeys, position) : nullptr;
}

void TcxDetailKeys::SaveKeys() {
  TcxCustomDataController& controller = Controller();
  for (int record = 0; record < controller.GetRecordCount(); ++record) {
    if (!controller.GetDetailExpanded(record)) continue;
    auto info = std::make_shared<TcxDetailKeyInfo>();
    info->ActiveRelationIndex = controller.GetDetailActiveRelationIndex(record);
    info->SubDetail = std::make_unique<TcxSaveObject>();
    if (auto* detail = FindDetail(record, info->ActiveRelationIndex)) {
      info->SubDetail->Save(*detail);
    }
    AddKey(record, std::move(info));
  }
}

// The expanding's handlers may free the controller; the rest is then not restored.
void TcxDetailKeys::RestoreKeys() {
  TcxCustomDataController& controller = Controller();
  const TcxDataListenerLink alive(&controller);
  for (int record = 0; record < controller.GetRecordCount() && !GetKeys().empty(); ++record) {
    const std::shared_ptr<TcxKeyInfo> key = RemoveKey(record);
    if (!key) continue;
    const auto& info = static_cast<const TcxDetailKeyInfo&>(*key);
    controller.ChangeDetailExpanding(record, true);
    if (!alive) return;
    controller.SetDetailActiveRelationIndex(record, info.ActiveRelationIndex);
    if (!controller.GetDetailExpanded(record) ||
        controller.GetDetailActiveRelationIndex(record) != info.ActiveRelationIndex) {
      continue;
    }
    if (auto* detail = FindDetail(record, info.ActiveRelationIndex)) {
      info.SubDetail->Restore(*detail);
    }
  }
}

TcxCustomDataController* TcxDetailKeys::FindDetail(int recordIndex, int relationIndex) const {
  auto* detail = Controller().GetDetailDataController(recordIndex, relationIndex);
  return detail && detail->InheritsFrom(Controller().ClassType()) ? detail : nullptr;
}

void TcxSelectedKeys::SaveKeys() {
  TcxCustomDataControllerInfo& rows = Controller().GetDataControllerInfo();
  const TcxDataSelection& selection = rows.GetSelection();
  for (int i = 0; i < selection.GetItemCount(); ++i) {
    const TcxDataSelectionItem& item = selection.GetItem(i);
    if (item.IsGroup() || item.RecordIndex >= Controller().GetRecordCount()) continue;
    auto info = std::make_shared<TcxSelectedKeyInfo>();
    info->SelectedIndex = i;
    AddKey(item.RecordIndex, std::move(info));
  }
  rows.SaveStates({.Expanded = true, .Selected = true});
}

void TcxSelectedKeys::RestoreKeys() {
  constexpr int kLost = -1;
  TcxCustomDataControllerInfo& rows = Controller().GetDataControllerInfo();
  TcxDataSelection& selection = rows.GetSelection();
  if (selection.GetItemCount() == 0) return;
  const auto relink = [&](const TcxKeyInfo& key, int recordIndex) {
    const int position = static_cast<const TcxSelectedKeyInfo&>(key).SelectedIndex;
    if (position < selection.GetItemCount()) selection.SetItemRecordIndex(position, recordIndex);
  };
  for (int record = 0; record < Controller().GetRecordCount() && !GetKeys().empty(); ++record) {
    if (const auto key = RemoveKey(record)) relink(*key, record);
  }
  for (const auto& key : GetKeys()) relink(*key, kLost);
  selection.DeleteIf([](const TcxDataSelectionItem& item) { return item.RecordIndex == kLost; });
  rows.NoteExpandingChanged();
}

void TcxSaveObject::Save(TcxCustomDataController& controller) {
  if (controller.FCreatingLinkObject || controller.IsOwnerDestroying() ||
      !controller.ProviderHasRecordIds()) {
    return;
  }
  FDetailKeys.Save(controller);
  FSelectedKeys.Save(controller);
}

void TcxSaveObject::Restore(TcxCustomDataController& controller) {
  if (controller.FCreatingLinkObject) return;
  if (controller.ProviderHasRecordIds()) {
    const TcxDataListenerLink alive(&controller);
    FDetailKeys.ApplyTo(controller);
    if (alive) FSelectedKeys.ApplyTo(controller);
  } else {
    controller.GetDataControllerInfo().CheckSelectionRecordCount();
    controller.CheckBookmark();
  }
}

}  // namespace trovana::ui
