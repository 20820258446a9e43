#pragma once

#include <string>

#include "trovana/ui/foundation/controls/control.h"
#include "trovana/ui/foundation/controls/mouse_tracking.h"
#include "trovana/ui/grid/view/grid_types.h"

namespace trovana::ui {

class TcxCustomGridCellPainter;
class TcxCustomGridHitTest;
class TcxCustomGridPopup;
class TcxCustomGridViewInfo;

// The cell from which a popup has dropped down.
class IcxGridPopupOwner {
 public:
  // Whether the popup closes when this owner lets go of it.
  virtual bool ClosePopupOnOwnerRelease() = 0;
  virtual TRect GetPopupOwnerBounds() = 0;
  virtual void PopupClosed() = 0;

 protected:
  ~IcxGridPopupOwner() = default;
};

// A calculated rectangle with text, borders, colours and a state for the mouse: the base of
// everything that the grid draws.
//
// A descendant answers the virtual Get... operations; ResolveParams asks them once and keeps the
// answers in the data members. Any event may lay the view out anew and so destroy the cell: take a
// Link or a KeepAlive before raising one.
class TcxCustomGridCellViewInfo : public TObject,
                                  public IcxMouseCaptureObject,
                                  public IcxMouseTrackingCaller,
                                  public IcxGridPopupOwner {
  TROVANA_CLASS(TcxCustomGridCellViewInfo, TObject)

 public:
  // A cell made anew while the popup of the cell it replaces is open takes that popup over.
  void AfterConstruction() override;
  // Lets go of the hit test, the popup, the capture and the mouse tracking before anything else
  // can reach a cell that is half destroyed.
  void BeforeDestruction() override;
  bool IsDestroying() const { return FDestroying; }

  virtual TcxCanvas& GetCanvas() = 0;
  virtual TcxControl* GetControl();

  // Layout.
  virtual void Calculate(int left, int top, int width = kGridAutoSize, int height = kGridAutoSize);
  virtual void CalculateInRect(const TRect& rect);
  virtual int CalculateHeight() { return Bounds.Height(); }
  virtual int CalculateWidth() { return Bounds.Width(); }
  virtual int GetBestFitWidth();
  virtual void BeforeRecalculation() { ResetParams(); }
  virtual void AfterRecalculation() {}
  void Recalculate();
  // Recalculates and repaints.
  void Update();
  // Moves a calculated cell, which ends its hot state.
  void DoOffset(int dx, int dy);
  virtual void Offset(int dx, int dy);

  // Geometry. The client bounds lie inside the borders.
  virtual int GetHeight() { return Bounds.Height(); }
  virtual void SetHeight(int value) { Bounds.Bottom = Bounds.Top + value; }
  virtual int GetWidth() { return Bounds.Width(); }
  virtual void SetWidth(int value) { Bounds.Right = Bounds.Left + value; }
  TRect ClientBounds();
  TRect ContentBounds();
  virtual int GetContentHeight() { return ContentBounds().Height(); }
  virtual int GetContentWidth() { return ContentBounds().Width(); }
  // The area that the cell is clipped to; empty for none.
  virtual TRect GetAreaBounds() { return {}; }
  virtual TRect GetBoundsForPainting() { return Bounds; }
  virtual bool GetVisible() { return Visible; }

  // Borders.
  virtual TcxBorders GetBorders() { return {}; }
  virtual TRect GetBorderBounds(TcxBorder side);
  virtual TColor GetBorderColor(TcxBorder side) { return clDefault; }
  virtual int GetBorderWidth(TcxBorder side) { return 0; }
  int GetBorderWidthIfSet(TcxBorder side) {
    return Borders.Contains(side) ? GetBorderWidth(side) : 0;
  }

  // Params.
  void ResolveParams();
  void ResetParams() { FParamsCalculated = false; }
  virtual TcxPaintParams GetViewParams() { return {}; }
  virtual void SaveParams(TcxPaintParams& saved) { saved = Params; }
  virtual void RestoreParams(const TcxPaintParams& saved) { Params = saved; }
  virtual void GetParamsFromCanvas(TcxCanvas& canvas);
  virtual void SetParamsToCanvas(TcxCanvas& canvas) { canvas.SetParams(Params); }

  // Text.
  virtual std::wstring GetText() { return {}; }
  virtual std::wstring GetTextForPainting() { return Text; }
  virtual TAlignment GetAlignmentHorz() { return taLeftJustify; }
  virtual TcxAlignmentVert GetAlignmentVert() { return vaTop; }
  virtual bool GetMultiLine() { return false; }
  virtual bool GetMultiLinePainting() { return MultiLine; }
  virtual bool GetShowEndEllipsis() { return false; }
  virtual TcxDrawTextFlags GetTextAttributes(bool forPainting);
  virtual TRect GetTextAreaBounds();
  // The text area, narrowed to the aligned text in the directions asked for.
  TRect GetTextBounds(bool horz, bool vert);
  int MeasureTextHeight(bool withPaintingFlags, int angle);
  int MeasureTextWidth(int angle);
  int TextHeight() { return MeasureTextHeight(false, 0); }
  int TextHeightWithOffset() { return AddCellTextSpace(TextHeight()); }
  int TextWidth() { return MeasureTextWidth(0); }
  int TextWidthWithOffset() { return AddCellTextSpace(TextWidth()); }
  // The height of a cell of this class around such a text; it can be asked of a class reference.
  virtual int GetCellHeight(int textHeight, const TcxCustomLookAndFeelPainter& painter) const {
    return AddCellTextSpace(textHeight);
  }
  virtual int CalculateCellHeight(TcxCustomGridViewInfo* gridViewInfo,
                                  const TcxCustomLookAndFeelPainter& painter);

  // Painting; null stands for the cell's own canvas.
  virtual void Paint(TcxCanvas* canvas = nullptr);
  virtual ClassRef<TcxCustomGridCellPainter> GetPainterClass() const;
  virtual bool GetIsVisibleForPainting() { return GetVisible(); }
  virtual bool HasBackground() { return true; }
  virtual TBitmap* GetBackgroundBitmap() { return Params.Bitmap; }
  virtual bool HasBackgroundBitmap() { return GetBackgroundBitmap() != nullptr; }
  virtual void Invalidate();
  virtual void Refresh() { Invalidate(); }

  // Custom drawing; true means that a handler has drawn. One that has not may have changed the
  // canvas's brush and font, which the cell then paints with.
  virtual bool CustomDraw(TcxCanvas& canvas);
  virtual bool CustomDrawBackground(TcxCanvas& canvas);
  virtual bool HasCustomDraw() { return false; }
  virtual bool HasCustomDrawBackground() { return false; }
  virtual bool DoCustomDraw(TcxCanvas& canvas) { return false; }
  virtual bool DoCustomDrawBackground(TcxCanvas& canvas) { return false; }

  // Hit tests; null where the cell is not.
  virtual TcxCustomGridHitTest* GetHitTest(TPoint point);
  virtual ClassRef<TcxCustomGridHitTest> GetHitTestClass() = 0;
  virtual void InitHitTest(TcxCustomGridHitTest* hitTest);
  virtual bool IsOwnHitTest(TcxCustomGridHitTest* hitTest);
  virtual bool GetVisibleForHitTest() { return GetVisible(); }
  virtual bool HasHitTestPoint(TPoint point) { return HasPoint(point); }
  virtual bool HasPoint(TPoint point);

  // Mouse; these answer whether they handled it.
  virtual bool MouseDown(TcxCustomGridHitTest* hitTest, TMouseButton button, TShiftState shift);
  virtual bool MouseMove(TcxCustomGridHitTest* hitTest, TShiftState shift);
  virtual bool MouseUp(TcxCustomGridHitTest* hitTest, TMouseButton button, TShiftState shift);
  virtual void MouseLeave();
  virtual void Click() {}
  virtual bool HasMouseCapture();
  virtual void SetMouseCapture(bool value);

  // State.
  TcxCellDrawState GetState() const { return FState; }
  void SetState(TcxCellDrawState value);
  virtual TcxCellDrawState GetActualState() { return FState; }
  TcxButtonState GetButtonState() { return GridCellStateToButtonState(GetActualState()); }
  // Whether the cell takes the hot and pressed states.
  virtual bool GetHotTrack() { return HasPopup(); }

  // Drop-down: a cell with a popup toggles between hot and pressed on each press, and opens the
  // popup when it is pressed.
  virtual TcxCustomGridPopup* GetPopup() { return nullptr; }
  virtual bool HasPopup() { return GetPopup() != nullptr; }
  virtual void DropDown();

  // Selection in a form designer.
  virtual bool GetIsDesignSelected() { return false; }
  virtual TRect GetDesignSelectionBounds() { return Bounds.Inflated(-1, -1); }
  virtual int GetDesignSelectionWidth();

  // IcxMouseCaptureObject
  void CancelMode() override { SetState(cdsNormal); }

  // IcxMouseTrackingCaller
  bool PtInCaller(TPoint point) override { return HasPoint(point); }

  // IcxGridPopupOwner
  bool ClosePopupOnOwnerRelease() override { return true; }
  TRect GetPopupOwnerBounds() override { return Bounds; }
  void PopupClosed() override { SetState(cdsNormal); }

  TRect Bounds;
  bool Calculated = false;
  bool Visible = true;

  TcxPaintParams Params;
  std::wstring Text;
  TAlignment AlignmentHorz = taLeftJustify;
  TcxAlignmentVert AlignmentVert = vaTop;
  TcxBorders Borders;
  bool MultiLine = false;
  bool MultiLinePainting = false;

 protected:
  virtual void DoCalculateParams();
  bool IsCalculatingParams() const { return FCalculatingParams; }
  virtual TRect CalculateClientBounds();
  virtual TRect CalculateContentBounds() { return ClientBounds(); }
  virtual void BoundsChanged();

  virtual void BeforeStateChange() {}
  virtual void StateChanged(TcxCellDrawState prevState);
  virtual bool InvalidateOnStateChange() { return true; }
  virtual bool CaptureMouseOnPress() { return false; }

  // Whether the popup, if there is one, is at present this cell's to show.
  virtual bool OwnsPopup() { return false; }
  // Whether the popup has no owner at present.
  virtual bool IsPopupFree();

 private:
  // IcxMouseTrackingCaller
  void MouseTrackingLeave() override { MouseLeave(); }

  TRect MeasureText(const TRect& area, TcxDrawTextFlags flags, int angle);
  bool RunCustomDraw(TcxCanvas& canvas, bool (Self::*draw)(TcxCanvas&));

  TRect FClientBounds;
  TRect FContentBounds;
  TcxCellDrawState FState = cdsNormal;
  bool FCalculatingParams = false;
  bool FParamsCalculated = false;
  bool FDestroying = false;
};

}  // namespace trovana::ui
