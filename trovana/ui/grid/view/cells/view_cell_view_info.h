#pragma once

#include "trovana/ui/grid/view/cells/cell_view_info.h"

namespace trovana::ui {

class TcxCustomGridController;
class TcxCustomGridView;

// What the hint of a cell says, and over which rectangle of the site.
struct TcxGridCellHint {
  std::wstring Text;
  TRect TextRect;
  bool IsMultiLine = false;
};

// A cell of a view: it repaints through the change queue, and can show its cut-off text as a hint.
class TcxCustomGridViewCellViewInfo : public TcxCustomGridCellViewInfo {
  TROVANA_CLASS(TcxCustomGridViewCellViewInfo, TcxCustomGridCellViewInfo)

 public:
  virtual void Create(TcxCustomGridViewInfo* gridViewInfo) { FGridViewInfo = gridViewInfo; }
  void Destroy() override;

  TcxCustomGridViewInfo* GetGridViewInfo() const { return FGridViewInfo; }
  TcxCustomGridView* GetGridView() const;
  TcxCustomGridController* GetController() const;
  const TcxCustomLookAndFeelPainter& LookAndFeelPainter() const;

  // Hints.
  void CheckHint(TcxCustomGridHitTest* hitTest);
  virtual bool NeedShowHint(TPoint point, TcxGridCellHint& hint);
  virtual bool IsHintPoint(TPoint point) { return GetHintArea().Contains(point); }
  TRect GetHintArea();

  // TcxCustomGridCellViewInfo
  TcxCanvas& GetCanvas() override;
  TcxControl* GetControl() override;
  void BeforeRecalculation() override;
  void Invalidate() override;
  void Refresh() override;
  void InitHitTest(TcxCustomGridHitTest* hitTest) override;
  bool IsOwnHitTest(TcxCustomGridHitTest* hitTest) override;
  bool MouseMove(TcxCustomGridHitTest* hitTest, TShiftState shift) override;

 protected:
  // Whether the cell turns hot when it is laid out under a resting mouse.
  virtual bool NeedsHotTrackCheck() { return false; }

  virtual bool ShowsCellHint() { return false; }
  virtual bool HintOnlyWhenTruncated() { return true; }
  virtual TcxGridCellHint GetHintInfo(TPoint point);
  virtual std::wstring GetHintText() { return Text; }
  virtual bool IsHintMultiLine() { return MultiLinePainting; }
  virtual TRect GetHintTextRect(TPoint point) { return GetTextAreaBounds(); }
  virtual TRect GetHintTextAreaBounds() { return GetTextAreaBounds(); }
  virtual TRect GetAreaBoundsForHint() { return GetAreaBounds(); }

  // TcxCustomGridCellViewInfo
  void BoundsChanged() override;

 private:
  bool IsTextTruncated();

  TcxCustomGridViewInfo* FGridViewInfo = nullptr;
};

}  // namespace trovana::ui
