// The painters of the views that show records: of the whole view, of its records, of one record
// and of one data cell.
#pragma once

#include "trovana/ui/grid/view/cells/cell_painter.h"
#include "trovana/ui/grid/view/painter.h"

namespace trovana::ui {

class TcxCustomGridRecordViewInfo;
class TcxCustomGridRecordsViewInfo;
class TcxCustomGridTableView;
class TcxCustomGridTableViewInfo;
class TcxGridTableDataCellViewInfo;

// Paints a view that shows records: the navigator first, then the records, and last the background
// wherever nothing else was painted, with the no-data text on it. It scrolls what is painted
// already when the layout moves in place.
class TcxCustomGridTablePainter : public TcxCustomGridPainter {
  TROVANA_CLASS(TcxCustomGridTablePainter, TcxCustomGridPainter)

 public:
  TcxCustomGridTableView* GetGridView() const;
  TcxCustomGridTableViewInfo* GetViewInfo() const;

  // Moves the pixels on the screen after the layout scrolled by records or by pixels; repaints all
  // of the view where a copy would be wrong.
  void DoOffset(int recordCount, int dx, int dy);

  // Only with the view's FocusRect option.
  void DrawFocusRect(const TRect& rect, bool hideFocusRect) override;

 protected:
  // TcxCustomGridPainter
  void DrawBackground() override;
  void PaintBefore() override;
  void PaintContent() override;

  // False where copying the painted pixels would be wrong: a background bitmap, the no-data text.
  virtual bool CanOffset(int recordCount, int dx, int dy);
  virtual void DrawFilterBar();
  virtual void DrawInfoText();
  virtual void DrawNavigator();
  virtual void DrawRecords();
  // Here both repaint the whole view; a descendant scrolls the window instead.
  virtual void OffsetRecords(int recordCount);
  virtual void OffsetHorizontally(int dx, int dy);
};

// Paints the records of a view, in the order of their list.
class TcxCustomGridRecordsPainter : public TObject {
  TROVANA_CLASS(TcxCustomGridRecordsPainter, TObject)

 public:
  virtual void Create(TcxCanvas* canvas, TcxCustomGridRecordsViewInfo* viewInfo);
  virtual void Paint();

  TcxCanvas& GetCanvas() const { return *FCanvas; }
  TcxCustomGridRecordsViewInfo* GetViewInfo() const { return FViewInfo; }

 private:
  TcxCanvas* FCanvas = nullptr;
  TcxCustomGridRecordsViewInfo* FViewInfo = nullptr;
};

// Paints one record: its background bitmap and expand button. Its cells paint themselves; after
// them come the focus rectangle and, unless drawn before, the expand button.
class TcxCustomGridRecordPainter : public TcxCustomGridCellPainter {
  TROVANA_CLASS(TcxCustomGridRecordPainter, TcxCustomGridCellPainter)

 public:
  TcxCustomGridRecordViewInfo* GetViewInfo() const;

 protected:
  // TcxCustomGridCellPainter
  void AfterPaint() override;
  void BeforePaint() override;
  void DrawBackground() override;
  void Draw() override {}

  virtual void DrawExpandButton();
  virtual bool DrawExpandButtonBeforePaint() { return false; }
  virtual void DrawFocusRect();
};

// Paints a data cell through its editor's view info, and its focus rectangle.
class TcxGridTableDataCellPainter : public TcxCustomGridCellPainter {
  TROVANA_CLASS(TcxGridTableDataCellPainter, TcxCustomGridCellPainter)

 public:
  TcxGridTableDataCellViewInfo* GetViewInfo() const;

 protected:
  // TcxCustomGridCellPainter
  void DrawBackgroundAndText() override;
  void Draw() override;

  virtual void DrawFocusRect();
};

// Paints a band of a view above or below its records; the bands of a view derive from it.
class TcxCustomGridPartPainter : public TcxCustomGridCellPainter {
  TROVANA_CLASS(TcxCustomGridPartPainter, TcxCustomGridCellPainter)
};

// Paints the strip that holds the navigator, and keeps later painting off it.
class TcxNavigatorSitePainter : public TcxCustomGridCellPainter {
  TROVANA_CLASS(TcxNavigatorSitePainter, TcxCustomGridCellPainter)

 protected:
  bool NeedsExcludeFromClipRect() override { return true; }
};

}  // namespace trovana::ui
