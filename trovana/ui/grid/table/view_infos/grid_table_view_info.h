#pragma once

#include <optional>

#include "trovana/ui/grid/control/details_site.h"
#include "trovana/ui/grid/records/view_infos/table_view_info.h"
#include "trovana/ui/grid/records/view_infos/table_view_info_cache.h"
#include "trovana/ui/grid/table/table_types.h"

namespace trovana::ui {

class TcxGridFooterPainter;
class TcxGridFooterViewInfo;
class TcxGridGroupByBoxViewInfo;
class TcxGridHeaderViewInfo;
class TcxGridHeaderViewInfoSpecific;
class TcxGridIndicatorViewInfo;
class TcxGridRowsViewInfo;
class TcxGridTableController;

// The layout of the table view: where the group-by box, filter box, header, rows, footer and
// indicator go, how wide the columns are, and what lies under a point.
class TcxGridTableViewInfo : public TcxCustomGridTableViewInfo {
  TROVANA_CLASS(TcxGridTableViewInfo, TcxCustomGridTableViewInfo)

 public:
  static constexpr int kExpandButtonIndent = 3;

  TcxGridTableView* GetGridView() const;
  TcxGridTableController* GetController() const;
  TcxGridRowsViewInfo* GetRowsViewInfo() const;

  TcxGridFooterViewInfo* GetFooterViewInfo() const { return FFooterViewInfo.get(); }
  TcxGridGroupByBoxViewInfo* GetGroupByBoxViewInfo() const { return FGroupByBoxViewInfo.get(); }
  TcxGridHeaderViewInfo* GetHeaderViewInfo() const { return FHeaderViewInfo.get(); }
  TcxGridIndicatorViewInfo* GetIndicatorViewInfo() const { return FIndicatorViewInfo.get(); }

  // The width of all columns together, worked out once for each layout.
  int GetDataWidth();
  // The controller's horizontal scroll position in pixels.
  int GetLeftPos() const;
  int GetExpandButtonIndent() const { return FExpandButtonIndent; }
  // The width of one grouping level's indent.
  int GetLevelIndent() const { return FLevelIndent; }
  TcxGridLines GetGridLines() const;
  TBitmap* GetRecordsBackgroundBitmap() const;
  TColor GetLevelBackgroundColor(int level);

  virtual int CalculateDataWidth();
  virtual void CalculateExpandButtonParams();
  virtual void CalculateParts();
  virtual int GetLevelIndentsWidth();
  virtual int GetGridLineWidth() { return 1; }
  virtual TColor GetGridLineColor();
  virtual int GetLevelCount();
  virtual int GetVisualLevel(int level);
  virtual bool SupportsAutoHeight() { return true; }
  virtual bool SupportsGroupSummaryLayout() { return true; }
  virtual bool SupportsMultiSummaries() { return true; }
  // The borders that a data cell draws itself.
  virtual TcxBorders GetCellBorders(bool isRight, bool isBottom);
  virtual int GetColumnHeight(int itemHeight) { return itemHeight; }
  virtual int GetColumnTopOffset(int index) { return 0; }
  // For a scroll by that many pixels: the area whose pixels move, and the band to paint again.
  virtual void GetVScrollRects(int dy, TRect& moved, TRect& uncovered);
  virtual void GetHScrollRects(int dx, TRect& moved, TRect& uncovered);

  // TcxCustomGridTableViewInfo
  void GetPartBounds(TcxCustomGridPartViewInfo* part, TRect& bounds) override;
  int GetFullRowCountAndRest(int& rest) override;
  int GetMaxRowViewInfoCount() override;
  int GetNonRecordsAreaHeight(bool withScrollBars) override;
  int GetHeightForMaxHeight(int height) override;
  int GetHeightForRowCount(int count) override;
  TRect GetHScrollAreaBounds() override;
  TRect GetVScrollAreaBounds() override;
  void OffsetHorizontally(int dx, int dy) override;

  // TcxCustomGridViewInfo
  void RecreateViewInfos() override;

  // The classes of the parts.
  virtual ClassRef<TcxGridFooterPainter> GetFooterPainterClass() const;
  virtual ClassRef<TcxGridFooterViewInfo> GetFooterViewInfoClass() const;
  virtual ClassRef<TcxGridGroupByBoxViewInfo> GetGroupByBoxViewInfoClass() const;
  virtual ClassRef<TcxGridHeaderViewInfo> GetHeaderViewInfoClass() const;
  virtual ClassRef<TcxGridHeaderViewInfoSpecific> GetHeaderViewInfoSpecificClass() const;
  virtual ClassRef<TcxGridIndicatorViewInfo> GetIndicatorViewInfoClass() const;

 protected:
  // TcxCustomGridTableViewInfo
  ClassRef<TcxCustomGridRecordsViewInfo> GetRecordsViewInfoClass() const override;

  // TcxCustomGridViewInfo
  void CreateViewInfos() override;
  void DestroyViewInfos(bool recreating) override;
  void BeforeCalculate() override;
  void Calculate() override;
  void GetHeight(TSize maxSize, int& height, bool& fullyVisible) override;
  void GetWidth(TSize maxSize, int& width) override;
  TRect GetDefaultClientBounds() override;
  TcxCustomGridHitTest* GetNoneHitTest(TPoint point) override;

 private:
  int FDataWidth = 0;
  int FExpandButtonIndent = kExpandButtonIndent;
  Owned<TcxGridFooterViewInfo> FFooterViewInfo;
  Owned<TcxGridGroupByBoxViewInfo> FGroupByBoxViewInfo;
  Owned<TcxGridHeaderViewInfo> FHeaderViewInfo;
  Owned<TcxGridIndicatorViewInfo> FIndicatorViewInfo;
  int FLevelIndent = 0;
};

// What is kept of a record of the table view besides its height: its preview's height.
class TcxGridTableViewInfoCacheItem : public TcxCustomGridTableViewInfoCacheItem {
  TROVANA_CLASS(TcxGridTableViewInfoCacheItem, TcxCustomGridTableViewInfoCacheItem)

 public:
  int GetPreviewHeight() const { return FPreviewHeight; }
  bool IsPreviewHeightAssigned() const { return FIsPreviewHeightAssigned; }
  void SetPreviewHeight(int value);

  void UnassignValues(bool keepMaster) override;

 private:
  int FPreviewHeight = 0;
  bool FIsPreviewHeightAssigned = false;
};

// What is kept of a master row: the measurements of its details site and the site's saved tabs.
class TcxGridMasterTableViewInfoCacheItem : public TcxGridTableViewInfoCacheItem {
  TROVANA_CLASS(TcxGridMasterTableViewInfoCacheItem, TcxGridTableViewInfoCacheItem)

 public:
  bool GetDetailsSiteFullyVisible() const { return FDetailsSiteFullyVisible; }
  bool IsDetailsSiteFullyVisibleAssigned() const { return FIsDetailsSiteFullyVisibleAssigned; }
  void SetDetailsSiteFullyVisible(bool value);
  int GetDetailsSiteHeight() const { return FDetailsSiteHeight; }
  bool IsDetailsSiteHeightAssigned() const { return FIsDetailsSiteHeightAssigned; }
  void SetDetailsSiteHeight(int value);
  int GetDetailsSiteNormalHeight() const { return FDetailsSiteNormalHeight; }
  bool IsDetailsSiteNormalHeightAssigned() const { return FIsDetailsSiteNormalHeightAssigned; }
  void SetDetailsSiteNormalHeight(int value);
  int GetDetailsSiteWidth() const { return FDetailsSiteWidth; }
  bool IsDetailsSiteWidthAssigned() const { return FIsDetailsSiteWidthAssigned; }
  void SetDetailsSiteWidth(int value);
  TcxCustomGridDetailsSiteViewInfo::CachedInfo& GetDetailsSiteCachedInfo() {
    return FDetailsSiteCachedInfo;
  }
  bool IsDetailsSiteCachedInfoAssigned() const { return FDetailsSiteCachedInfo.has_value(); }

  void UnassignValues(bool keepMaster) override;

 private:
  bool FDetailsSiteFullyVisible = false;
  bool FIsDetailsSiteFullyVisibleAssigned = false;
  int FDetailsSiteHeight = 0;
  bool FIsDetailsSiteHeightAssigned = false;
  int FDetailsSiteNormalHeight = 0;
  bool FIsDetailsSiteNormalHeightAssigned = false;
  int FDetailsSiteWidth = 0;
  bool FIsDetailsSiteWidthAssigned = false;
  TcxCustomGridDetailsSiteViewInfo::CachedInfo FDetailsSiteCachedInfo;
  bool FUnassigning = false;
};

}  // namespace trovana::ui
