// The filter box: the strip that shows a view's filter as text, with buttons that clear it, switch
// it on and off, drop down the recently used filters and open the filter builder.
#pragma once

#include <vector>

#include "trovana/ui/grid/records/view_infos/table_view_info.h"

namespace trovana::ui {

class TcxCustomGridTableFiltering;
class TcxDataFilterCriteria;
class TcxGridFilterButtonsViewInfo;
class TcxGridFilterViewInfo;

// The base of the filter box's buttons. A button shows only while the filter has conditions.
class TcxCustomGridFilterButtonViewInfo : public TcxCustomGridViewCellViewInfo {
  TROVANA_CLASS(TcxCustomGridFilterButtonViewInfo, TcxCustomGridViewCellViewInfo)

 public:
  virtual void Create(TcxGridFilterButtonsViewInfo* container);

  TcxGridFilterButtonsViewInfo* GetContainer() const { return FContainer; }
  TcxDataFilterCriteria& GetFilter() const;
  TcxCustomGridTableView* GetGridView() const;
  // Whether it stands in the group at the right end of the strip.
  virtual bool IsRightAligned() { return false; }

  // TcxCustomGridCellViewInfo
  TcxCanvas& GetCanvas() override;
  bool GetHotTrack() override { return true; }
  bool GetVisible() override;

 protected:
  bool CaptureMouseOnPress() override { return true; }

 private:
  TcxGridFilterButtonsViewInfo* FContainer = nullptr;
};

// Clears the filter.
class TcxGridFilterCloseButtonViewInfo : public TcxCustomGridFilterButtonViewInfo {
  TROVANA_CLASS(TcxGridFilterCloseButtonViewInfo, TcxCustomGridFilterButtonViewInfo)

 public:
  int CalculateHeight() override;
  int CalculateWidth() override;
  void Click() override;
  ClassRef<TcxCustomGridHitTest> GetHitTestClass() override;
  ClassRef<TcxCustomGridCellPainter> GetPainterClass() const override;
};

// Switches the filter on and off.
class TcxGridFilterActivateButtonViewInfo : public TcxCustomGridFilterButtonViewInfo {
  TROVANA_CLASS(TcxGridFilterActivateButtonViewInfo, TcxCustomGridFilterButtonViewInfo)

 public:
  int CalculateHeight() override;
  int CalculateWidth() override;
  void Click() override;
  ClassRef<TcxCustomGridHitTest> GetHitTestClass() override;
  ClassRef<TcxCustomGridCellPainter> GetPainterClass() const override;
};

// Opens the filter builder for the whole view; it shows with the view's CustomizeDialog option.
class TcxGridFilterCustomizeButtonViewInfo : public TcxCustomGridFilterButtonViewInfo {
  TROVANA_CLASS(TcxGridFilterCustomizeButtonViewInfo, TcxCustomGridFilterButtonViewInfo)

 public:
  bool IsRightAligned() override { return true; }

  int CalculateHeight() override;
  int CalculateWidth() override;
  void Click() override;
  TAlignment GetAlignmentHorz() override { return taCenter; }
  TcxAlignmentVert GetAlignmentVert() override { return vaCenter; }
  TcxBorders GetBorders() override { return cxBordersAll; }
  int GetBorderWidth(TcxBorder side) override;
  ClassRef<TcxCustomGridHitTest> GetHitTestClass() override;
  ClassRef<TcxCustomGridCellPainter> GetPainterClass() const override;
  std::wstring GetText() override;
  TcxPaintParams GetViewParams() override;
  bool GetVisible() override;
};

// Drops the recently used filters down. It follows a short filter text, 9 pixels after its end.
class TcxGridFilterDropDownButtonViewInfo : public TcxCustomGridFilterButtonViewInfo {
  TROVANA_CLASS(TcxGridFilterDropDownButtonViewInfo, TcxCustomGridFilterButtonViewInfo)

 public:
  bool IsRightAligned() override { return true; }

  void Calculate(int left, int top, int width = kGridAutoSize, int height = kGridAutoSize) override;
  int CalculateHeight() override;
  int CalculateWidth() override;
  ClassRef<TcxCustomGridHitTest> GetHitTestClass() override;
  ClassRef<TcxCustomGridCellPainter> GetPainterClass() const override;
  TcxCustomGridPopup* GetPopup() override;
  bool GetVisible() override;
  // The popup's list lines up under the filter text.
  TRect GetPopupOwnerBounds() override;

 protected:
  void BeforeStateChange() override;
  bool CaptureMouseOnPress() override { return false; }
  bool OwnsPopup() override;
};

// The buttons of the filter box and their layout: the close and the check button at the left, the
// customize button at the far right and the drop-down button left of it.
class TcxGridFilterButtonsViewInfo : public TObject {
  TROVANA_CLASS(TcxGridFilterButtonsViewInfo, TObject)

 public:
  virtual void Create(TcxGridFilterViewInfo* filterViewInfo);
  void Destroy() override;

  TcxGridFilterViewInfo* GetFilterViewInfo() const { return FFilterViewInfo; }
  int GetCount() const { return static_cast<int>(FItems.size()); }
  TcxCustomGridFilterButtonViewInfo* GetItem(int index) const { return FItems[index].get(); }
  TcxGridFilterDropDownButtonViewInfo* GetDropDownButtonViewInfo() const {
    return FDropDownButtonViewInfo;
  }

  // The tallest visible button with its margin; 0 when none shows.
  int GetHeight();
  int GetLeftItemsWidth() { return GetItemsWidth(false); }
  int GetRightItemsWidth() { return GetItemsWidth(true); }

  virtual void Calculate(const TRect& bounds);
  // Null when no button is at the point.
  virtual TcxCustomGridHitTest* GetHitTest(TPoint point);

 protected:
  virtual void CreateItems();
  virtual void DestroyItems();
  TcxCustomGridFilterButtonViewInfo* AddItem(ClassRef<TcxCustomGridFilterButtonViewInfo> cls);
  int GetItemsWidth(bool rightAligned);

 private:
  TcxGridFilterViewInfo* FFilterViewInfo = nullptr;
  std::vector<Owned<TcxCustomGridFilterButtonViewInfo>> FItems;
  TcxGridFilterDropDownButtonViewInfo* FDropDownButtonViewInfo = nullptr;
};

// The strip of the filter box, a part of the view above or below its records. Its text reacts to
// the mouse like a link while there are recently used filters to drop down.
class TcxGridFilterViewInfo : public TcxCustomGridPartViewInfo {
  TROVANA_CLASS(TcxGridFilterViewInfo, TcxCustomGridPartViewInfo)

 public:
  void Create(TcxCustomGridViewInfo* gridViewInfo) override;
  void Destroy() override;

  TcxGridFilterButtonsViewInfo* GetButtonsViewInfo() const { return FButtonsViewInfo.get(); }
  TcxDataFilterCriteria& GetFilter() const;
  TcxCustomGridTableFiltering* GetFiltering() const;

  // TcxCustomGridPartViewInfo
  TcxGridPartAlignment GetAlignment() override;
  bool IsAutoWidth() override { return true; }
  bool IsHorzScrollable() override { return false; }

  // TcxCustomGridCellViewInfo
  int CalculateHeight() override;
  int CalculateWidth() override;
  TcxAlignmentVert GetAlignmentVert() override { return vaCenter; }
  TBitmap* GetBackgroundBitmap() override;
  ClassRef<TcxCustomGridHitTest> GetHitTestClass() override;
  bool GetHotTrack() override;
  bool HasPopup() override { return true; }
  ClassRef<TcxCustomGridCellPainter> GetPainterClass() const override;
  std::wstring GetText() override;
  TRect GetTextAreaBounds() override;
  TcxPaintParams GetViewParams() override;
  bool GetVisible() override;
  bool IsOwnHitTest(TcxCustomGridHitTest* hitTest) override;
  void Calculate(int left, int top, int width = kGridAutoSize, int height = kGridAutoSize) override;
  TcxCustomGridHitTest* GetHitTest(TPoint point) override;

 protected:
  virtual TRect GetButtonsAreaBounds() { return Bounds; }
  virtual ClassRef<TcxGridFilterButtonsViewInfo> GetButtonsViewInfoClass() const;

  // TcxCustomGridCellViewInfo
  bool InvalidateOnStateChange() override { return false; }
  void StateChanged(TcxCellDrawState prevState) override;

 private:
  Owned<TcxGridFilterButtonsViewInfo> FButtonsViewInfo;
};

}  // namespace trovana::ui
