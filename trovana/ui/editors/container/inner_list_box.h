#pragma once

#include <array>

#include "trovana/platform/standard/lists/list_box.h"
#include "trovana/ui/editors/container/container_types.h"
#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/foundation/look/look_and_feel.h"

namespace trovana::ui {

class TcxScrollBar;

// The list box inside a container: it hands its events to the container, and covers its native
// scroll bars with the library's, which it places on its parent.
class TcxCustomInnerListBox : public TListBox, public IcxContainerInnerControl {
  TROVANA_CLASS(TcxCustomInnerListBox, TListBox)

 public:
  void Create(TComponent* owner) override;
  void Destroy() override;

  void SetContainer(TcxContainer* container);
  TcxCanvas& GetCanvas() const { return FCanvas; }
  // The master of the scroll bars' look and feel.
  TcxLookAndFeel* GetLookAndFeel() const { return FLookAndFeel.get(); }

  TcxScrollBar* GetHScrollBar() const { return FScrollBars[Ord(sbHorizontal)].get(); }
  TcxScrollBar* GetVScrollBar() const { return FScrollBars[Ord(sbVertical)].get(); }
  virtual void UpdateScrollBars();
  // In window coordinates; empty unless both bars show.
  TRect GetSizeGripRect() const;

  // The control is this one, or the child that the mouse has entered or left.
  virtual void MouseEnter(TControl* control) {}
  virtual void MouseLeave(TControl* control);

  // IcxContainerInnerControl
  TWinControl* GetHostedControl() override { return this; }
  TcxContainer* GetContainer() const override { return FContainer; }

  // TWinControl
  void KeyDown(WORD& key, TShiftState shift) override;
  void KeyPress(wchar_t& key) override;
  void KeyUp(WORD& key, TShiftState shift) override;

  // TControl
  void WndProc(TMessage& message) override;
  void Dispatch(TMessage& message) override;
  void DefaultHandler(TMessage& message) override;
  void Click() override;
  void DblClick() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) override;
  void DragOver(TObject* source, int x, int y, TDragState state, bool& accept) override;
  void DragDrop(TObject* source, int x, int y) override;

 protected:
  // The incremental search.
  virtual void DoAutoComplete(wchar_t& key);
  // -1 when no item starts with the text.
  int FindListItemByPrefix(const std::wstring& text);
  virtual void LookAndFeelChanged(TcxLookAndFeel* sender, TcxLookAndFeelValues changed);

  // TCustomListControl
  bool CanDrawFocusRect() const override { return !OnDrawItem; }

  // TWinControl
  void DestroyWindowHandle() override;

 private:
  void CreateScrollBars();
  void PlaceScrollBar(TcxScrollBar& scrollBar);
  void HScrollBarScroll(TObject* sender, TScrollCode code, int& position);
  void VScrollBarScroll(TObject* sender, TScrollCode code, int& position);
  void DrawSizeGrip(HDC dc) const;
  bool HasLiveContainer() const;
  void HandleLeftButtonDown(TMessage& message);

  Link<TcxContainer> FContainer;
  mutable TcxCanvas FCanvas;
  Owned<TcxLookAndFeel> FLookAndFeel;
  std::array<Owned<TcxScrollBar>, 2> FScrollBars;
  std::wstring FSearchText;
  // Where the grip was last painted.
  TRect FSizeGripBounds;
  DWORD FPreviousKeyTime = 0;
  bool FRedrawLocked = false;
  bool FUpdatingScrollBars = false;
};

}  // namespace trovana::ui
