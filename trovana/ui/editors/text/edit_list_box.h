#pragma once

#include "trovana/ui/editors/container/inner_list_box.h"

namespace trovana::ui {

class TcxCustomTextEdit;

// The list of an editor's lookup items in a popup. Its owner is the editor, which keeps the focus.
class TcxCustomEditListBox : public TcxCustomInnerListBox {
  TROVANA_CLASS(TcxCustomEditListBox, TcxCustomInnerListBox)

 public:
  void Create(TComponent* owner) override;

  TcxCustomTextEdit* GetEdit() const;
  bool IsVisible() const;

  // The list holds empty lines; a descendant takes their texts from the lookup data.
  void SetItemCount(int count);
  virtual std::wstring GetItemText(int index) const;

  using Inherited::GetHeight;
  using Inherited::GetItemHeight;
  // The index -1 asks for the height of any item.
  virtual int GetItemHeight(int index) const;
  virtual int GetHeight(int rowCount) const;
  virtual int GetItemWidth(int index) const;
  // Refreshes the scroll bar even when the width stays the same.
  void SetScrollWidth(int value);

  // TCustomListControl
  void SetItemIndex(int value) override;

  // TControl
  void Dispatch(TMessage& message) override;
  void Click() override;
  void MouseMove(TShiftState shift, int x, int y) override;
  bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) override;

  // Whether the highlight follows the mouse.
  bool HotTrack = true;
  TNotifyEvent OnSelectionChanged;

 protected:
  // True when the item has been drawn, so that the list need not.
  virtual bool DoDrawItem(int index, const TRect& rect, TOwnerDrawState state) { return false; }
  virtual void Change();

  // TcxCustomInnerListBox
  bool CanDrawFocusRect() const override;

  // TCustomListControl
  void DrawItem(int index, const TRect& rect, TOwnerDrawState state) override;
  void MeasureItem(int index, int& height) override { height = GetItemHeight(index); }
};

}  // namespace trovana::ui
