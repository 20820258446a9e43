// The cells of a record: the base that links a cell to its record, and the data cell, which shows
// one item's value through that item's editor.
#pragma once

#include "trovana/platform/core/values/variant.h"
#include "trovana/ui/editors/edit/edit_types.h"
#include "trovana/ui/grid/view/cells/view_cell_view_info.h"

namespace trovana::ui {

class TcxCustomEditProperties;
class TcxCustomEditStyle;
class TcxCustomEditViewData;
class TcxCustomEditViewInfo;
class TcxCustomGridRecord;
class TcxCustomGridRecordViewInfo;
class TcxCustomGridTableController;
class TcxCustomGridTableItem;
class TcxCustomGridTableView;

// A cell of a record. The record, the canvas, the controller and the view are reached through the
// record's view info.
class TcxGridTableCellViewInfo : public TcxCustomGridViewCellViewInfo {
  TROVANA_CLASS(TcxGridTableCellViewInfo, TcxCustomGridViewCellViewInfo)

 public:
  virtual void Create(TcxCustomGridRecordViewInfo* recordViewInfo);

  TcxCustomGridRecordViewInfo* GetRecordViewInfo() const { return FRecordViewInfo; }
  TcxCustomGridRecord* GetGridRecord() const;
  TcxCustomGridTableView* GetGridView() const;
  TcxCustomGridTableController* GetController() const;

  // Whether the cell is painted in the selection style; asked once for each calculation.
  bool GetSelected();
  // The view paints a cell as selected only when the cell answers true.
  virtual bool CanDrawSelected() { return false; }

  // TcxCustomGridCellViewInfo
  TcxCanvas& GetCanvas() override;
  ClassRef<TcxCustomGridHitTest> GetHitTestClass() override;
  bool HasBackgroundBitmap() override;
  void InitHitTest(TcxCustomGridHitTest* hitTest) override;
  void Calculate(int left, int top, int width = kGridAutoSize, int height = kGridAutoSize) override;
  // Focuses the record first; stops when that freed the view or the cell.
  bool MouseDown(TcxCustomGridHitTest* hitTest, TMouseButton button, TShiftState shift) override;

 protected:
  virtual bool CalculateSelected();

 private:
  TcxCustomGridRecordViewInfo* FRecordViewInfo = nullptr;
  bool FSelected = false;
  bool FSelectedCalculated = false;
};

// The cell of an item in a record. It measures, paints, hot-tracks and hit-tests the value through
// the item's editor, without making an editor control; it decides when a press or a release opens
// the in-place editor, raises OnCellClick and OnCellDblClick, gives hints and runs custom drawing.
class TcxGridTableDataCellViewInfo : public TcxGridTableCellViewInfo {
  TROVANA_CLASS(TcxGridTableDataCellViewInfo, TcxGridTableCellViewInfo)

 public:
  virtual void Create(TcxCustomGridRecordViewInfo* recordViewInfo, TcxCustomGridTableItem* item);
  void Destroy() override;

  // Null once the item has been freed.
  TcxCustomGridTableItem* GetItem() const { return FItem; }
  // The properties for this cell's record, as the item has prepared them; null, like the item,
  // once the item has been freed.
  TcxCustomEditProperties* GetProperties();
  // What the painter draws: the result of the last calculation.
  TcxCustomEditViewInfo* GetEditViewInfo() const { return FEditViewInfo.get(); }
  // The item's style for its cells, which the in-place editor takes too.
  TcxCustomEditStyle* GetCellStyle() const { return FCellStyle; }
  TPoint GetMousePos() const;

  // State.
  virtual bool IsFocusedCell();
  // The item is the one edited and this is its focused cell.
  bool IsEditing();
  virtual bool ShowFocusRect();
  // Whether the item's editor shows its buttons in this record.
  bool ShowButtons();
  virtual bool IsIncSearchingCell();

  // Values.
  virtual Variant GetValue();
  // The record's text for an editor that works on text, else its display value.
  virtual Variant GetDisplayValue();
  TcxInplaceEditPosition GetEditingPosition();

  // For the in-place editor: where it goes, and the style it takes.
  virtual TRect GetEditBounds();
  virtual TRect GetEditViewDataBounds() { return ContentBounds(); }
  virtual TRect GetEditViewDataContentOffsets() { return {1, 1, 1, 1}; }
  virtual void InitStyle();
  void UpdateEditorPosition();

  // Repaints the cell, calculating it anew at its bounds first when asked.
  virtual void Invalidate(bool recalculate);
  void RecalculateAndRepaint();
  // Recalculates a temporary look at the point; repaints only what the editor says has changed.
  void UpdateHotTrackState(TPoint point);

  // TcxGridTableCellViewInfo
  bool CanDrawSelected() override { return true; }

  // TcxCustomGridViewCellViewInfo
  // The cell's own hint query: the editor says whether its content is cut at the point, and the
  // item's OnGetCellHint may give a hint also for text that is not cut.
  bool NeedShowHint(TPoint point, TcxGridCellHint& hint) override;

  // TcxCustomGridCellViewInfo
  void MouseLeave() override;
  void GetParamsFromCanvas(TcxCanvas& canvas) override;
  void SetParamsToCanvas(TcxCanvas& canvas) override;
  int CalculateHeight() override;
  bool DoCustomDraw(TcxCanvas& canvas) override;
  TRect GetAreaBounds() override;
  ClassRef<TcxCustomGridHitTest> GetHitTestClass() override;
  bool GetHotTrack() override;
  bool GetMultiLine() override;
  ClassRef<TcxCustomGridCellPainter> GetPainterClass() const override;
  bool GetShowEndEllipsis() override;
  std::wstring GetText() override;
  TcxPaintParams GetViewParams() override;
  bool HasCustomDraw() override;
  void InitHitTest(TcxCustomGridHitTest* hitTest) override;
  void Offset(int dx, int dy) override;
  void RestoreParams(const TcxPaintParams& saved) override;
  void SaveParams(TcxPaintParams& saved) override;
  void BeforeRecalculation() override;
  void Calculate(int left, int top, int width = kGridAutoSize, int height = kGridAutoSize) override;
  void Invalidate() override { Invalidate(false); }
  bool MouseDown(TcxCustomGridHitTest* hitTest, TMouseButton button, TShiftState shift) override;
  bool MouseMove(TcxCustomGridHitTest* hitTest, TShiftState shift) override;
  bool MouseUp(TcxCustomGridHitTest* hitTest, TMouseButton button, TShiftState shift) override;

 protected:
  virtual bool ShowEditorOnMouseDown(TMouseButton button);
  virtual bool CanActivateEditor() { return true; }
  virtual bool GetAutoHeight();
  virtual int GetMaxLineCount();
  virtual void InitEditViewInfo(TcxCustomEditViewInfo& editViewInfo, TPoint mousePos);
  // Selects the matched start of the text while the view searches incrementally in this cell.
  virtual void InitTextSelection(TcxCustomEditViewData& viewData);
  virtual bool AllowsZeroHeight() { return false; }
  virtual bool GetCellHints();
  virtual bool HasCellHintEvent();
  virtual bool UseStandardHint() { return false; }

  // TcxGridTableCellViewInfo
  bool CalculateSelected() override;

  // TcxCustomGridViewCellViewInfo
  bool ShowsCellHint() override;
  TRect GetHintTextAreaBounds() override { return ContentBounds(); }

  // TcxCustomGridCellViewInfo
  void DoCalculateParams() override;
  bool InvalidateOnStateChange() override { return false; }
  void StateChanged(TcxCellDrawState prevState) override;

 private:
  // The item's shared editor view data while a layout runs, otherwise a copy of this cell's own.
  TcxCustomEditViewData& GetEditViewData();
  void ReleaseEditViewData();
  Owned<TcxCustomEditViewInfo> CreateEditViewInfo();

  Link<TcxCustomGridTableItem> FItem;
  TcxCustomEditProperties* FProperties = nullptr;
  Owned<TcxCustomEditViewInfo> FEditViewInfo;
  // Borrowed for one calculation; the copy is set when the shared one would not do.
  TcxCustomEditViewData* FEditViewData = nullptr;
  Owned<TcxCustomEditViewData> FLocalEditViewData;
  TcxCustomEditStyle* FCellStyle = nullptr;
  bool FWasFocusedBeforeClick = false;
};

}  // namespace trovana::ui
