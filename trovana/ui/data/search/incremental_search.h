#pragma once

#include <string>
#include <string_view>

#include "trovana/platform/core/object.h"

namespace trovana::ui {

class TcxCustomDataController;
class TcxCustomDataField;

// Moves the focus to records whose text for one item begins with what the user typed, in any
// letter case. Any other move of the focus cancels the search.
class TcxDataControllerSearch : public TObject {
  TROVANA_CLASS(TcxDataControllerSearch, TObject)

 public:
  virtual void Create(TcxCustomDataController* controller);

  bool GetSearching() const { return FSearching; }
  const std::wstring& GetSearchText() const { return FText; }
  // -1 before the first search.
  int GetItemIndex() const;

  // Starts at the focused record and wraps round.
  virtual bool Locate(int itemIndex, std::wstring_view text);
  // Starts beside the focused record and does not wrap.
  virtual bool LocateNext(bool forward);
  void Cancel();
  // A locked search cannot be cancelled.
  virtual void Lock() { FLocked = true; }
  virtual void Unlock() { FLocked = false; }
  void RemoveField(const TcxCustomDataField* field);

 protected:
  // Answers a position in the record list, or -1. The end -1 is the list's end in that direction.
  virtual int FindInRange(int from, int to, bool forward, std::wstring_view text) const;
  virtual void FocusRecordListPosition(int position);

 private:
  int GetFocusedPosition() const;
  bool FocusFirstMatch(std::wstring_view text);
  bool FocusNextMatch(bool forward);

  TcxCustomDataController* FController = nullptr;
  const TcxCustomDataField* FField = nullptr;
  std::wstring FText;
  bool FSearching = false;
  bool FLocked = false;
};

}  // namespace trovana::ui
