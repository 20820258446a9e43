// The list on a page of the customization form: the items that the view does not show, from which
// one is dragged into the view.
#pragma once

#include "trovana/ui/editors-extra/lists/list_box.h"

namespace trovana::ui {

class TcxCustomGridCustomizationForm;
class TcxCustomGridHitTest;
class TcxCustomGridItemsInnerListBox;

// Its owner is the customization form. A descendant fills the entries, each with its item as the
// entry's object, and draws them.
class TcxCustomGridItemsListBox : public TcxListBox {
  TROVANA_CLASS(TcxCustomGridItemsListBox, TcxListBox)

 public:
  void Create(TComponent* owner) override;

  TcxCustomGridCustomizationForm* GetCustomizationForm() const;
  TcxCustomGridItemsInnerListBox* GetItemsInnerListBox() const;
  // The item of the selected entry, or null.
  TObject* GetDraggedItem() const;
  int IndexOfItem(const TObject* item) const;
  // Fills the entries anew, keeping the scrolling and, as far as it goes, the selected index.
  void RefreshList();

  // The height of an entry; the drawing of one, also for the picture of a drag.
  virtual int CalculateItemHeight() = 0;
  virtual void DrawEntry(TcxCanvas& canvas, const TRect& rect, bool focused, int index) = 0;
  // What a drag of the selected entry is to start in the view.
  virtual TcxCustomGridHitTest* GetDragAndDropHitTest() = 0;

 protected:
  virtual void RefreshItems() = 0;

  // TcxListBox
  ClassRef<TcxInnerListBox> GetInnerListBoxClass() const override;
};

// Starts the drag of an entry once the mouse has left it, or the drag threshold, with the button
// down; the drag then goes on in the view's site.
class TcxCustomGridItemsInnerListBox : public TcxInnerListBox {
  TROVANA_CLASS(TcxCustomGridItemsInnerListBox, TcxInnerListBox)

 public:
  void Create(TComponent* owner) override;

  TcxCustomGridItemsListBox* GetItemsListBox() const;
  void UpdateItemHeight();

  // TCustomListBox
  void DrawItem(int index, const TRect& rect, TOwnerDrawState state) override;

  // TWinControl
  void KeyDown(WORD& key, TShiftState shift) override;

  // TControl
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void WndProc(TMessage& message) override;

 protected:
  // TcxCustomInnerListBox
  void LookAndFeelChanged(TcxLookAndFeel* sender, TcxLookAndFeelValues changed) override;

  // TWinControl. The border and the height are settled before the window is made: a change of
  // either makes a new window, which must not happen while one is being made.
  void CreateParams(TCreateParams& params) override;

 private:
  // A thick border of the look is the list's own; a thin one is a sunken pixel round it.
  void UpdateBorderStyle();
  void StartDrag();

  int FDragItemIndex = -1;
  TPoint FDragStartPos;
};

}  // namespace trovana::ui
