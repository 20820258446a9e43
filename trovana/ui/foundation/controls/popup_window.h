#pragma once

#include "trovana/platform/controls/form.h"
#include "trovana/ui/foundation/painters/painter_types.h"

namespace trovana::ui {

// Along the popup's direction an alignment names the owner's side on which the popup lies; across
// it, the edges that line up.
TROVANA_ENUM(TcxPopupAlignHorz, pahLeft, pahCenter, pahRight);
TROVANA_ENUM(TcxPopupAlignVert, pavTop, pavCenter, pavBottom);
TROVANA_ENUM(TcxPopupDirection, pdHorizontal, pdVertical);

// A form without a caption that opens against a rectangle of another control, and closes when it
// is deactivated. Make it without an owner: New<TcxPopupWindow>(nullptr).
class TcxPopupWindow : public TForm {
  TROVANA_CLASS(TcxPopupWindow, TForm)

 public:
  // Sizes, places and shows the window, inside the work area.
  void Popup();
  virtual void ClosePopup();

  // The rectangle to open against, in the client coordinates of the owner parent if there is one.
  TRect OwnerBounds;
  Link<TControl> OwnerParent;
  TcxPopupAlignHorz AlignHorz = pahLeft;
  TcxPopupAlignVert AlignVert = pavBottom;
  TcxPopupDirection Direction = pdVertical;
  // Whether CalculateSize fits the window round its controls.
  bool Adjustable = true;

  // The frame. Its width includes the border space, a margin inside it.
  TcxPopupBorderStyle GetPopupBorderStyle() const { return FPopupBorderStyle; }
  void SetPopupBorderStyle(TcxPopupBorderStyle value);
  int BorderSpace = 0;
  TColor FrameColor = clDefault;
  virtual int GetFrameWidth(TcxBorder side) const;
  int GetBordersWidth() const { return GetFrameWidth(bLeft) + GetFrameWidth(bRight); }
  int GetBordersHeight() const { return GetFrameWidth(bTop) + GetFrameWidth(bBottom); }
  // The client rectangle less the frame.
  TRect GetClientBounds() const;
  // Moves the controls back by the frame, undoing what CalculateSize did to them.
  void RestoreControlsBounds();

  // The steps of opening, in order. The first is where a descendant prepares its content.
  virtual void InheritOwnerFont();
  virtual void CalculateSize();
  // On the screen. The popup changes sides when it does not fit and the other has more room; if
  // neither has enough, it reaches out of the work area and leaves the owner uncovered.
  virtual TPoint CalculatePosition();
  virtual TRect GetOwnerScreenBounds() const;

  // TControl
  void Dispatch(TMessage& message) override;

 protected:
  virtual void VisibleChanged() {}
  void DrawFrame();

  // TCustomForm
  void CreateNew(TComponent* owner) override;
  void Deactivate() override;
  void Paint() override;

 private:
  void MoveControls(TPoint by);
  void KeepPreviousCaption(const TMessage& activation);

  TcxPopupBorderStyle FPopupBorderStyle = pbsUltraFlat;
  HWND FPreviousActiveWindow = nullptr;
};

}  // namespace trovana::ui
