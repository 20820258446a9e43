// The data side of a navigator.
#pragma once

#include <vector>

namespace trovana::ui {

class IcxNavigatorOwner;

// The buttons, in their order. An index names a button in events and in IcxNavigator.
enum TcxNavigatorButtonIndex : int {
  nbiFirst,
  nbiPriorPage,
  nbiPrior,
  nbiNext,
  nbiNextPage,
  nbiLast,
  nbiInsert,
  nbiAppend,
  nbiDelete,
  nbiEdit,
  nbiPost,
  nbiCancel,
  nbiRefresh,
  nbiSaveBookmark,
  nbiGotoBookmark,
  nbiFilter,
};
inline constexpr int kNavigatorButtonCount = nbiFilter + 1;

// The navigators that show a data source and must hear when its state changes.
class TcxNavigatorControlNotifier {
 public:
  void AddNavigator(IcxNavigatorOwner* navigator);
  void RemoveNavigator(IcxNavigatorOwner* navigator);
  void RefreshNavigators();

 private:
  std::vector<IcxNavigatorOwner*> FNavigators;
};

// Data that a navigator can move through and edit.
class IcxNavigator {
 public:
  virtual bool CanAppendRecord() = 0;
  virtual bool CanDeleteRecord() = 0;
  virtual bool CanEditRecord() = 0;
  virtual bool CanInsertRecord() = 0;
  virtual bool IsDataActive() = 0;
  virtual bool IsAtFirstRecord() = 0;
  virtual bool IsAtLastRecord() = 0;
  virtual bool IsEditingRecord() = 0;
  virtual bool HasBookmark() = 0;
  virtual void DropBookmark() = 0;
  virtual bool SupportsButtonAction(int buttonIndex) = 0;
  virtual void ExecuteButtonAction(int buttonIndex) = 0;
  virtual TcxNavigatorControlNotifier* GetNavigatorNotifier() = 0;

 protected:
  ~IcxNavigator() = default;
};

}  // namespace trovana::ui
