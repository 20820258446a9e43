#pragma once

#include "trovana/ui/grid/control/details_site.h"
#include "trovana/ui/grid/control/details_site_tabs.h"
#include "trovana/ui/grid/control/drag_open_info.h"
#include "trovana/ui/grid/table/view_infos/data_row_view_info.h"

namespace trovana::ui {

class TcxGridDetailsAreaViewInfo;
class TcxGridDetailsSiteViewInfo;
class TcxGridExpandButtonCellViewInfo;
class TcxGridMasterDataRow;
class TcxGridMasterTableViewInfoCacheItem;

// The layout of a master row: a data row that expands to show the detail view of one of its child
// levels in a framed details site below its cells, beside a strip with the expand button.
class TcxGridMasterDataRowViewInfo : public TcxGridDataRowViewInfo {
  TROVANA_CLASS(TcxGridMasterDataRowViewInfo, TcxGridDataRowViewInfo)

 public:
  void Create(TcxCustomGridRecordsViewInfo* recordsViewInfo, TcxCustomGridRecord* record) override;
  void Destroy() override;

  TcxGridMasterDataRow* GetGridRecord() const;
  TcxGridMasterTableViewInfoCacheItem* GetCacheItem() const;
  // Only while the row is expanded.
  TcxGridDetailsAreaViewInfo* GetDetailsAreaViewInfo() const { return FDetailsArea.get(); }
  TcxGridDetailsSiteViewInfo* GetDetailsSiteViewInfo() const { return FDetailsSite.get(); }
  TcxGridExpandButtonCellViewInfo* GetExpandButtonCellViewInfo() const {
    return FExpandButtonCell.get();
  }
  // The room below the data part that the details may take, as the last layout found it; given
  // the data part's height, the room that the rows view info has below the row less that height.
  int GetAvailableDetailsHeight() const { return FAvailableDetailsHeight; }
  virtual int GetAvailableDetailsHeight(int dataHeight);
  virtual bool ShowsDetails();
  virtual bool IsFocusedMasterRow();

  // TcxCustomGridRowViewInfo
  int GetMainPartHeight() override;
  int GetFocusRectLeft() override;
  int GetContentAreaWidth() override;
  bool IsFullyVisible() override;
  int GetFullHeight() override;

  // TcxCustomGridRecordViewInfo
  void ControlFocusChanged() override;
  TRect GetExpandButtonAreaBounds() override;
  bool ShowsDetailView(const TcxCustomGridView* view) override;
  void VisibilityChanged(bool visible) override;
  bool ProcessDialogChar(wchar_t key) override;

  // TcxCustomGridCellViewInfo
  int CalculateHeight() override;
  ClassRef<TcxCustomGridCellPainter> GetPainterClass() const override;
  void BeforeRecalculation() override;
  void Calculate(int left, int top, int width = kGridAutoSize, int height = kGridAutoSize) override;
  TcxCustomGridHitTest* GetHitTest(TPoint point) override;

 protected:
  virtual ClassRef<TcxGridDetailsAreaViewInfo> GetDetailsAreaClass() const;
  virtual ClassRef<TcxGridDetailsSiteViewInfo> GetDetailsSiteClass() const;
  virtual ClassRef<TcxGridExpandButtonCellViewInfo> GetExpandButtonCellClass() const;

  // TcxCustomGridRecordViewInfo
  void CalculateExpandButtonBounds(TRect& bounds) override;

 private:
  // On every full layout, and otherwise only when the details were never placed.
  bool NeedsDetailsLayout();

  Owned<TcxGridDetailsAreaViewInfo> FDetailsArea;
  Owned<TcxGridDetailsSiteViewInfo> FDetailsSite;
  Owned<TcxGridExpandButtonCellViewInfo> FExpandButtonCell;
  int FAvailableDetailsHeight = 0;
};

// The strip at a master row's left that holds the expand button and, while the row is expanded,
// runs down beside the details.
class TcxGridExpandButtonCellViewInfo : public TcxGridCellViewInfo {
  TROVANA_CLASS(TcxGridExpandButtonCellViewInfo, TcxGridCellViewInfo)

 public:
  TcxGridMasterDataRowViewInfo* GetRecordViewInfo() const;

  virtual int GetButtonAreaWidth();

  // TcxCustomGridCellViewInfo
  int CalculateHeight() override;
  int CalculateWidth() override;
  TBitmap* GetBackgroundBitmap() override;
  TRect GetBorderBounds(TcxBorder side) override;
  TcxBorders GetBorders() override;
  ClassRef<TcxCustomGridCellPainter> GetPainterClass() const override;
};

// The rectangle under a master row's data part that its details take, so that grid lines and
// clipping treat the details as a cell.
class TcxGridDetailsAreaViewInfo : public TcxGridCellViewInfo {
  TROVANA_CLASS(TcxGridDetailsAreaViewInfo, TcxGridCellViewInfo)

 public:
  TcxGridMasterDataRowViewInfo* GetRecordViewInfo() const;

  // TcxCustomGridCellViewInfo
  int CalculateHeight() override;
  int CalculateWidth() override;
  TcxBorders GetBorders() override;
};

// The details site of one master row. Its measurements and tabs are kept in the row's cache entry,
// so that scrolling does not measure the detail view again.
class TcxGridDetailsSiteViewInfo : public TcxCustomGridDetailsSiteViewInfo {
  TROVANA_CLASS(TcxGridDetailsSiteViewInfo, TcxCustomGridDetailsSiteViewInfo)

 public:
  virtual void Create(TcxGridMasterDataRowViewInfo* masterRowViewInfo);
  void Destroy() override;

  TcxGridMasterDataRowViewInfo* GetMasterRowViewInfo() const { return FMasterRowViewInfo; }
  TcxGridMasterTableViewInfoCacheItem* GetCacheItem() const;
  // The level has a maximum detail height and the site has reached it.
  bool IsHeightAtMax();
  virtual void ControlFocusChanged();

  // TcxCustomGridDetailsSiteViewInfo
  TcxCanvas& GetCanvas() override;
  TcxControl* GetContainer() override;
  TcxCustomGridDesignController* GetDesignController() override;
  TcxCustomGridRecord* GetMasterRecord() override;
  TcxCustomGridView* GetShownView() override;
  bool HasShownView() override;
  bool GetVisible() override;
  bool GetFitsWhole() override;
  int GetHeight() override;
  int GetUnclippedHeight() override;
  int GetWidth() override;
  int GetMaxHeight() override;
  int GetMaxWidth() override;
  TcxGridLevel* GetActiveLevel() override;
  void ChangeActiveTab(TcxGridLevel* level, bool focusView) override;
  bool DetailHasData(TcxGridLevel* level) override;
  bool GetShowAccelChars() override;
  void InitTabHitTest(TcxGridDetailsSiteTabHitTest* hitTest) override;

 protected:
  // TcxCustomGridDetailsSiteViewInfo
  ClassRef<TcxCustomGridDetailsSiteTabsViewInfo> GetTabsViewInfoClass() override;
  TcxCustomGridView* FindShownView() override;
  int GetMaxUnclippedHeight() override;

 private:
  int LimitByMaxDetailHeight(int height);

  TcxGridMasterDataRowViewInfo* FMasterRowViewInfo = nullptr;
};

// Tabs on the left of a master row's details, leaving room for the row's bottom grid line.
class TcxGridMasterDataRowDetailsSiteLeftTabsViewInfo : public TcxGridDetailsSiteLeftTabsViewInfo {
  TROVANA_CLASS(TcxGridMasterDataRowDetailsSiteLeftTabsViewInfo, TcxGridDetailsSiteLeftTabsViewInfo)

 public:
  TcxGridDetailsSiteViewInfo* GetDetailsSiteViewInfo() const;
  TColor GetGridLineColor() const;
  virtual TRect GetBottomGridLineBounds();
  virtual bool HasBottomGridLine();

  // TcxCustomGridDetailsSiteTabsViewInfo
  ClassRef<TcxGridDetailsSiteTabsPainter> GetPainterClass() override;
  TRect GetTabControlBounds() override;

 protected:
  int CalculateHeight() override;
};

// Opens a detail's tab of a master row when a drag rests over it. Both may be freed meanwhile.
class TcxGridDragOpenInfoMasterDataRowTab : public TcxGridDragOpenInfoTab {
 public:
  TcxGridDragOpenInfoMasterDataRowTab(TcxGridLevel* level, TcxGridMasterDataRow* masterRow);

  TcxGridMasterDataRow* GetMasterRow() const { return FMasterRow; }

  bool IsSameTarget(const TcxCustomGridDragOpenInfo& other) const override;
  void OpenTarget() override;

 private:
  Link<TcxGridMasterDataRow> FMasterRow;
};

}  // namespace trovana::ui
