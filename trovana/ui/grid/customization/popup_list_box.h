// The hot-tracking list inside the grid's drop-down windows: one choice, or several ticked ones.
#pragma once

#include <vector>

#include "trovana/ui/editors-extra/lists/list_box.h"

namespace trovana::ui {

class TcxCustomGridPopup;
class TcxGridPopupListBox;

using TcxGridPopupListBoxActionEvent = Event<void(TcxGridPopupListBox* listBox, int index)>;

// The entry under the mouse is the selected one. A press and a release on one entry act on it: a
// checkable entry toggles its tick, any other closes the popup; then OnAction hears of it.
class TcxGridPopupListBox : public TcxListBox {
  TROVANA_CLASS(TcxGridPopupListBox, TcxListBox)

 public:
  // Its owner, a popup, is its parent too.
  void Create(TComponent* owner) override;
  void Destroy() override;

  TcxCustomGridPopup* GetPopup() const { return FPopup; }

  // Ticks, in the order they were given.
  bool IsChecked(int index) const;
  void SetChecked(int index, bool value);
  std::vector<int> GetCheckedIndexes() const { return FCheckedList; }
  void SetCheckedIndexes(const std::vector<int>& indexes);
  bool CanCheck(int index);
  int GetCheckWidth() const;
  int GetCheckHeight() const;

  int GetPressedIndex() const { return FPressedIndex; }
  void SetPressedIndex(int index);
  bool GetMultiSelect() const { return FMultiSelect; }
  void SetMultiSelect(bool value);
  // 0 is no limit.
  int GetMaxVisibleCount() const { return FMaxVisibleCount; }
  void SetMaxVisibleCount(int value) { FMaxVisibleCount = value; }
  int GetMaxWidth() const { return FMaxWidth; }
  void SetMaxWidth(int value) { FMaxWidth = value; }
  int GetMinWidth() const { return FMinWidth; }
  int GetTextOffsetLeft() const { return FTextOffsetLeft; }
  int GetTextOffsetVert() const { return FTextOffsetVert; }
  void SetTextOffsetVert(int value) { FTextOffsetVert = value; }
  void InvalidateEntry(int index);

  // Fits the list to these entry texts, or to its own entries for null.
  virtual void AdjustSize(const std::vector<std::wstring>* texts = nullptr);
  virtual int GetItemHeightForFont();
  virtual void DoAction(int index);

  TcxGridPopupListBoxActionEvent OnAction;

  // TcxListBox
  bool DoDrawItem(TcxCanvas& canvas, int index, TOwnerDrawState state, const TRect& rect) override;

 protected:
  virtual void DrawListItem(TcxCanvas& canvas, int index, TOwnerDrawState state, TRect rect);
  virtual void DrawCheck(TcxCanvas& canvas, int index, TOwnerDrawState state, const TRect& rect);
  virtual void DrawItemText(TcxCanvas& canvas, int index, TOwnerDrawState state, TRect rect);
  virtual int GetVisibleCount(int count);
  virtual void InitStyle();
  virtual bool ShowsCheck(int index) { return FMultiSelect; }
  virtual void ToggleCheck(int index) { SetChecked(index, !IsChecked(index)); }
  virtual bool IsCheckable(int index) { return false; }

  // TcxContainer
  void MouseLeave(TControl* control) override;
  // TWinControl
  void KeyDown(WORD& key, TShiftState shift) override;
  // TControl
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  std::vector<int> FCheckedList;
  int FTextOffsetLeft = 2;
  int FTextOffsetRight = 2;
  int FTextOffsetVert = 0;
  int FMinWidth = 0;
  TcxCustomGridPopup* FPopup = nullptr;
  int FPressedIndex = -1;
  bool FMultiSelect = false;
  int FMaxVisibleCount = 0;
  int FMaxWidth = 0;
};

}  // namespace trovana::ui
