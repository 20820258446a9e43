// The layout of a group row: its caption cell and the summaries that follow the caption or stand
// under their columns, with the texts between them.
#pragma once

#include <vector>

#include "trovana/platform/core/values/variant.h"
#include "trovana/ui/grid/table/view_infos/data_row_view_info.h"

namespace trovana::ui {

class TcxDataGroupSummaryItems;
class TcxGridGroupRow;
class TcxGridGroupRowViewInfo;
class TcxGridHeaderViewInfo;

// The caption of a group row: the grouped column's caption and the group's value.
class TcxGridGroupCellViewInfo : public TcxGridCellViewInfo {
  TROVANA_CLASS(TcxGridGroupCellViewInfo, TcxGridCellViewInfo)

 public:
  TcxGridGroupRow* GetGridRecord() const;
  TcxGridGroupRowViewInfo* GetRecordViewInfo() const;

  // TcxGridTableCellViewInfo
  bool CanDrawSelected() override { return true; }

  // TcxCustomGridCellViewInfo
  int CalculateHeight() override;
  int CalculateWidth() override;
  bool DoCustomDraw(TcxCanvas& canvas) override;
  TcxAlignmentVert GetAlignmentVert() override;
  TBitmap* GetBackgroundBitmap() override;
  TRect GetBorderBounds(TcxBorder side) override;
  TColor GetBorderColor(TcxBorder side) override;
  TcxBorders GetBorders() override;
  int GetBorderWidth(TcxBorder side) override;
  ClassRef<TcxCustomGridCellPainter> GetPainterClass() const override;
  std::wstring GetText() override;
  TRect GetTextAreaBounds() override;
  TcxPaintParams GetViewParams() override;
  bool HasCustomDraw() override;
};

// A fixed text of the summary line: the texts before and after the summaries, and the separator
// after each summary. It is drawn over the caption cell's background.
class TcxGridGroupRowSpacerViewInfo : public TcxCustomGridViewCellViewInfo {
  TROVANA_CLASS(TcxGridGroupRowSpacerViewInfo, TcxCustomGridViewCellViewInfo)

 public:
  virtual void Create(TcxGridGroupRowViewInfo* rowViewInfo, const std::wstring& text);

  TcxGridGroupRowViewInfo* GetRowViewInfo() const { return FRowViewInfo; }
  void SetText(const std::wstring& value) { FText = value; }

  // TcxCustomGridCellViewInfo
  int CalculateWidth() override;
  TcxAlignmentVert GetAlignmentVert() override;
  ClassRef<TcxCustomGridHitTest> GetHitTestClass() override;
  std::wstring GetText() override { return FText; }
  TRect GetTextAreaBounds() override;
  TcxPaintParams GetViewParams() override;
  int GetWidth() override;
  bool HasBackground() override { return false; }

 private:
  TcxGridGroupRowViewInfo* FRowViewInfo = nullptr;
  std::wstring FText;
};

// One group summary value of a group row, followed by its separator.
class TcxGridGroupSummaryCellViewInfo : public TcxCustomGridViewCellViewInfo {
  TROVANA_CLASS(TcxGridGroupSummaryCellViewInfo, TcxCustomGridViewCellViewInfo)

 public:
  virtual void Create(TcxGridGroupRowViewInfo* rowViewInfo, const Variant& value,
                      TcxDataSummaryItem* summaryItem);
  void Destroy() override;

  TcxGridGroupRowViewInfo* GetRowViewInfo() const { return FRowViewInfo; }
  TcxDataSummaryItem* GetSummaryItem() const { return FSummaryItem; }
  const Variant& GetValue() const { return FValue; }
  TcxGridGroupRowSpacerViewInfo* GetSeparator() const { return FSeparator.get(); }
  // Null when the summary has no column.
  TcxGridColumn* GetColumn() const;
  bool IsLast() const { return FIsLast; }
  void SetIsLast(bool value);

  virtual TRect GetSeparatorBounds();
  virtual std::wstring GetSeparatorText();

  // TcxCustomGridCellViewInfo
  int CalculateWidth() override;
  bool DoCustomDraw(TcxCanvas& canvas) override;
  TAlignment GetAlignmentHorz() override;
  TcxAlignmentVert GetAlignmentVert() override;
  TRect GetDesignSelectionBounds() override;
  ClassRef<TcxCustomGridHitTest> GetHitTestClass() override;
  bool GetIsDesignSelected() override;
  ClassRef<TcxCustomGridCellPainter> GetPainterClass() const override;
  bool GetShowEndEllipsis() override { return true; }
  // An error while the value is formatted goes to the application and leaves the text empty.
  std::wstring GetText() override;
  TRect GetTextAreaBounds() override;
  TcxPaintParams GetViewParams() override;
  bool HasBackground() override { return false; }
  bool HasCustomDraw() override;
  void InitHitTest(TcxCustomGridHitTest* hitTest) override;
  void Offset(int dx, int dy) override;
  void BeforeRecalculation() override;
  void Calculate(int left, int top, int width = kGridAutoSize, int height = kGridAutoSize) override;
  bool MouseDown(TcxCustomGridHitTest* hitTest, TMouseButton button, TShiftState shift) override;

 private:
  TcxGridGroupRowViewInfo* FRowViewInfo = nullptr;
  TcxDataSummaryItem* FSummaryItem = nullptr;
  Variant FValue;
  Owned<TcxGridGroupRowSpacerViewInfo> FSeparator;
  bool FIsLast = false;
};

// A group row: the caption with its expand button, and the group's summaries.
class TcxGridGroupRowViewInfo : public TcxCustomGridRowViewInfo {
  TROVANA_CLASS(TcxGridGroupRowViewInfo, TcxCustomGridRowViewInfo)

 public:
  void Create(TcxCustomGridRecordsViewInfo* recordsViewInfo, TcxCustomGridRecord* record) override;
  void Destroy() override;

  TcxGridGroupRow* GetGridRecord() const;
  TcxGridGroupCellViewInfo* GetGroupCell() const { return FGroupCell.get(); }
  int GetSummaryCellCount() const { return static_cast<int>(FSummaryCells.size()); }
  TcxGridGroupSummaryCellViewInfo* GetSummaryCell(int index) const {
    return FSummaryCells[index].get();
  }
  const std::vector<TcxGridGroupSummaryCellViewInfo*>& GetUnalignedSummaryCells() const {
    return FUnalignedSummaryCells;
  }
  TcxGridGroupRowSpacerViewInfo* GetSummaryBeginSpacer() const { return FSummaryBeginSpacer.get(); }
  TcxGridGroupRowSpacerViewInfo* GetSummaryEndSpacer() const { return FSummaryEndSpacer.get(); }
  // The group summary items of the row's level; null when it has none.
  TcxDataGroupSummaryItems* GetGroupSummaryItems() const;

  Owned<TcxGridGroupRowSpacerViewInfo> CreateSpacer(const std::wstring& text);
  virtual TRect GetSeparatorIndentBounds();
  virtual bool IsSummaryDistributed();
  virtual bool ShowsSummariesAfterCaption();
  virtual std::vector<TcxGridGroupSummaryCellViewInfo*> GetCaptionSummaryCells();
  virtual TRect GetSummariesArea(bool afterCaption);

  // TcxCustomGridRowViewInfo
  bool CanSize() override;
  void CheckHeight(int& height) override;
  TRect GetSeparatorBounds() override;
  bool HasSeparator() override;
  bool HasFooter(int level) override;
  void ApplyHeight(int height) override;

  // TcxCustomGridRecordViewInfo
  bool GetCellAutoHeight() override;
  TRect GetExpandButtonAreaBounds() override;
  TRect GetFocusRectBounds() override;
  bool ShowFocusRect() override { return true; }

  // TcxCustomGridCellViewInfo
  int CalculateHeight() override;
  TBitmap* GetBackgroundBitmap() override;
  ClassRef<TcxCustomGridCellPainter> GetPainterClass() const override;
  void Offset(int dx, int dy) override;
  void BeforeRecalculation() override;
  void Calculate(int left, int top, int width = kGridAutoSize, int height = kGridAutoSize) override;
  TcxCustomGridHitTest* GetHitTest(TPoint point) override;

 protected:
  virtual void CreateSpacers();
  virtual void DestroySpacers();
  virtual ClassRef<TcxGridGroupRowSpacerViewInfo> GetSpacerClass() const;
  virtual void CreateSummaryCells();
  virtual void DestroySummaryCells();
  virtual ClassRef<TcxGridGroupSummaryCellViewInfo> GetSummaryCellClass() const;
  virtual void CalculateSummaryCells();
  virtual void CalculateSummaryCellsBounds(
      const std::vector<TcxGridGroupSummaryCellViewInfo*>& cells, const TRect& area,
      bool distribute, TAlignment alignment);
  virtual std::vector<int> CreateSummaryWidths(
      const std::vector<TcxGridGroupSummaryCellViewInfo*>& cells, int availableWidth,
      bool distribute);
  virtual TRect GetColumnSummaryArea(TcxGridColumnHeaderViewInfo* headerCell);
  virtual TRect GetBeginSpacerArea();
  virtual TRect GetEndSpacerArea();
  virtual std::wstring GetBeginSpacerText();
  virtual std::wstring GetEndSpacerText();
  virtual TRect AlignSummaryRun(const TRect& area, const std::vector<int>& widths, bool distribute,
                                TAlignment alignment);

  // TcxCustomGridRecordViewInfo
  void CalculateExpandButtonBounds(TRect& bounds) override;

 private:
  Owned<TcxGridGroupCellViewInfo> FGroupCell;
  std::vector<Owned<TcxGridGroupSummaryCellViewInfo>> FSummaryCells;
  // Those without a column; they belong to FSummaryCells.
  std::vector<TcxGridGroupSummaryCellViewInfo*> FUnalignedSummaryCells;
  Owned<TcxGridGroupRowSpacerViewInfo> FSummaryBeginSpacer;
  Owned<TcxGridGroupRowSpacerViewInfo> FSummaryEndSpacer;
};

}  // namespace trovana::ui
