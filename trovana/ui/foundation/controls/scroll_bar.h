#pragma once

#include "trovana/platform/controls/custom_control.h"
#include "trovana/ui/foundation/look/look_and_feel.h"
#include "trovana/ui/foundation/painters/painter_types.h"

namespace trovana::ui {

class TcxTimer;

// A scroll bar drawn in a look and feel. It never takes the focus.
class TcxScrollBar : public TCustomControl {
  TROVANA_CLASS(TcxScrollBar, TCustomControl)

 public:
  void Create(TComponent* owner) override;
  void Destroy() override;

  TScrollBarKind GetKind() const { return FKind; }
  void SetKind(TScrollBarKind value);
  TcxLookAndFeel* GetLookAndFeel() const { return FLookAndFeel.get(); }

  // The position runs from Min to where the page ends at Max.
  int GetMin() const { return FMin; }
  int GetMax() const { return FMax; }
  int GetPageSize() const { return FPageSize; }
  int GetLastPosition() const;
  int GetPosition() const { return FPosition; }
  void SetPosition(int value) { SetParams(FMin, FMax, FPageSize, value); }
  // Takes any numbers and makes them consistent.
  void SetParams(int min, int max, int page, int position);
  // Raises EInvalidOperation when `max` is below `min` or `page`. Without `redraw` the new thumb
  // shows at the next paint rather than at once.
  void UpdateRangeAndPosition(int min, int max, bool redraw, int page, int position);

  // The steps of the arrows and of the track. A large change of 0 stands for the page.
  int GetSmallChange() const { return FSmallChange; }
  void SetSmallChange(int value) { FSmallChange = value; }
  int GetLargeChange() const { return FLargeChange; }
  void SetLargeChange(int value) { FLargeChange = value; }

  // Acts as if the user had asked for the step.
  void Scroll(TScrollCode code);

  // Empty for a thumb that has no room or nothing to scroll.
  TRect GetPartBounds(TcxScrollBarPart part) const;

  // TControl
  void Dispatch(TMessage& message) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;

  // The handler gets the position that the step leads to, and may change it.
  Event<void(TObject* sender, TScrollCode code, int& position)> OnScroll;

 protected:
  // TCustomControl
  void Paint() override;

 private:
  static constexpr int kDefaultMax = 100;

  // Places along the bar, in pixels.
  struct Layout {
    int TrackStart = 0;
    int TrackEnd = 0;
    int ThumbStart = 0;
    int ThumbLength = 0;

    int Travel() const { return TrackEnd - TrackStart - ThumbLength; }
  };

  bool IsHorizontal() const { return FKind == sbHorizontal; }
  int Along(TPoint point) const { return IsHorizontal() ? point.X : point.Y; }
  const TcxCustomLookAndFeelPainter& Painter() const;
  Layout CalculateLayout() const;
  TcxScrollBarPart PartAt(TPoint point) const;
  TcxButtonState StateOf(TcxScrollBarPart part) const;
  void SetHotPart(TcxScrollBarPart part);

  int PositionAfter(TScrollCode code) const;
  void ScrollTo(TScrollCode code, int position);
  void RepeatStep(TObject* sender);
  void DragThumb(TPoint point);
  void EndPress();

  Owned<TcxLookAndFeel> FLookAndFeel;
  Owned<TcxTimer> FRepeatTimer;
  TScrollBarKind FKind = sbHorizontal;
  int FMin = 0;
  int FMax = kDefaultMax;
  int FPageSize = 0;
  int FPosition = 0;
  int FSmallChange = 1;
  int FLargeChange = 0;

  TcxScrollBarPart FHotPart = sbpNone;
  TcxScrollBarPart FPressedPart = sbpNone;
  TPoint FMousePos;
  // While the thumb is dragged: where it was grabbed, where it is drawn and the position it means.
  int FGrabOffset = 0;
  int FDraggedThumbStart = 0;
  int FDraggedPosition = 0;
};

}  // namespace trovana::ui
