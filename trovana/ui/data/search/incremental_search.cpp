#include "trovana/ui/data/search/incremental_search.h"

#include <algorithm>

#include "trovana/platform/core/scope.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/rows/controller_info.h"
#include "trovana/ui/data/support/data_utils.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxDataControllerSearch)

void TcxDataControllerSearch::Create(TcxCustomDataController* controller) {
  FController = controller;
}

int TcxDataControllerSearch::GetItemIndex() const { return FField ? FField->GetIndex() : -1; }

bool TcxDataControllerSearch::Locate(int itemIndex, std::wstring_view text) {
  const TcxCustomDataField& field = FController->GetItemField(itemIndex);
  if (text.empty() || FController->GetDataControllerInfo().GetRecordListCount() == 0) return false;
  FField = &field;
  // Focusing the match is heard by the controller's owner, which may free the controller and
  // this search with it.
  const Link<TcxDataControllerSearch> alive(this);
  const bool found = FController->IsGridMode() ? FController->GridModeFindText(text, true, false)
                                               : FocusFirstMatch(text);
  if (!found || !alive) return found;
  FSearching = true;
  FText = text;
  FController->Change(dccSearch);
  if (alive) FController->ReselectFocusedRow();
  return true;
}

bool TcxDataControllerSearch::LocateNext(bool forward) {
  if (!FSearching || FText.empty() || !FField ||
      FController->GetDataControllerInfo().GetRecordListCount() == 0) {
    return false;
  }
  const Link<TcxDataControllerSearch> alive(this);
  const bool found = FController->IsGridMode() ? FController->GridModeFindText(FText, forward, true)
                                               : FocusNextMatch(forward);
  if (found && alive) FController->ReselectFocusedRow();
  return found;
}

bool TcxDataControllerSearch::FocusFirstMatch(std::wstring_view text) {
  const int start = std::max(GetFocusedPosition(), 0);
  int position = FindInRange(start, -1, true, text);
  if (position == -1 && start > 0) position = FindInRange(0, start - 1, true, text);
  if (position != -1) FocusRecordListPosition(position);
  return position != -1;
}

bool TcxDataControllerSearch::FocusNextMatch(bool forward) {
  const int position = FindInRange(GetFocusedPosition() + (forward ? 1 : -1), -1, forward, FText);
  if (position != -1) FocusRecordListPosition(position);
  return position != -1;
}

int TcxDataControllerSearch::GetFocusedPosition() const {
  return FController->GetDataControllerInfo().GetRecordListPosition(
      FController->GetFocusedRecordIndex());
}

int TcxDataControllerSearch::FindInRange(int from, int to, bool forward,
                                         std::wstring_view text) const {
  const TcxCustomDataControllerInfo& rows = FController->GetDataControllerInfo();
  if (to == -1) to = forward ? rows.GetRecordListCount() - 1 : 0;
  for (int position = from; forward ? position <= to : position >= to;
       position += forward ? 1 : -1) {
    const std::wstring shown =
        FController->GetSearchDisplayText(rows.GetRecordIndexAt(position), GetItemIndex());
    if (TextMatchesStart(shown, text, true)) return position;
  }
  return -1;
}

void TcxDataControllerSearch::FocusRecordListPosition(int position) {
  const Link<TcxDataControllerSearch> alive(this);
  Lock();
  ScopeExit unlock([this, &alive] {
    if (alive) Unlock();
  });
  FController->ChangeFocusedRecordIndex(
      FController->GetDataControllerInfo().GetRecordIndexAt(position));
  if (alive) FController->SelectFocusedOnly();
}

void TcxDataControllerSearch::Cancel() {
  if (FLocked || !FSearching) return;
  FText.clear();
  FSearching = false;
  FController->Change(dccSearch);
}

void TcxDataControllerSearch::RemoveField(const TcxCustomDataField* field) {
  if (field != FField) return;
  FField = nullptr;
  Cancel();
}

}  // namespace trovana::ui
