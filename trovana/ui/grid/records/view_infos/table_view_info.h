// The layout of a view that shows records: its parts above and below the records, the records,
// and the navigator.
#pragma once

#include <string>
#include <vector>

#include "trovana/ui/grid/navigator/navigator_owner.h"
#include "trovana/ui/grid/view/cells/view_cell_view_info.h"
#include "trovana/ui/grid/view/view_info.h"

namespace trovana::ui {

class TcxCustomGridRecordsViewInfo;
class TcxCustomGridTableController;
class TcxCustomGridTableView;
class TcxCustomGridTableViewData;
class TcxCustomGridTableViewInfo;
class TcxGridFilterViewInfo;
class TcxLookAndFeel;
class TcxNavigatorSiteViewInfo;
class TcxNavigatorViewInfo;

// Where a part stands: above the records or below them.
TROVANA_ENUM(TcxGridPartAlignment, gpaTop, gpaBottom);

// A band of a view above or below its records, such as the filter box or a header. A part adds
// itself to its view info's parts when it is made, and leaves them when it goes.
class TcxCustomGridPartViewInfo : public TcxCustomGridViewCellViewInfo {
  TROVANA_CLASS(TcxCustomGridPartViewInfo, TcxCustomGridViewCellViewInfo)

 public:
  void Create(TcxCustomGridViewInfo* gridViewInfo) override;
  void Destroy() override;

  TcxCustomGridTableViewInfo* GetGridViewInfo() const;
  TcxCustomGridTableView* GetGridView() const;
  // Its place among the parts: the first of each alignment lies outermost.
  int GetIndex() const;
  void SetIndex(int value);
  // The height of the last calculation; 0 while the part is not visible.
  int GetPartHeight() const { return FHeight; }
  // Calculates the part where the view info places it, or as invisible.
  void MainCalculate();

  virtual TcxGridPartAlignment GetAlignment() = 0;
  // Whether the part spans the whole width of the view.
  virtual bool IsAutoWidth() = 0;
  // Whether the part follows the horizontal scrolling.
  virtual bool IsHorzScrollable() = 0;
  // Whether it takes a place among the parts.
  virtual bool IsPart() { return true; }

  // TcxCustomGridCellViewInfo
  bool DoCustomDrawBackground(TcxCanvas& canvas) override;
  ClassRef<TcxCustomGridCellPainter> GetPainterClass() const override;
  bool HasCustomDrawBackground() override;

  // TcxCustomGridViewCellViewInfo
  void InitHitTest(TcxCustomGridHitTest* hitTest) override;

 protected:
  virtual TRect GetBoundsRect();
  virtual void CalculateInvisible();
  virtual void CalculateVisible();

 private:
  int FHeight = 0;
};

// The strip that holds the navigator, below the records or left of the horizontal scroll bar.
class TcxNavigatorSiteViewInfo : public TcxCustomGridViewCellViewInfo {
  TROVANA_CLASS(TcxNavigatorSiteViewInfo, TcxCustomGridViewCellViewInfo)

 public:
  void Destroy() override;

  TcxCustomGridTableViewInfo* GetGridViewInfo() const;
  TcxNavigatorViewInfo* GetNavigatorViewInfo() const;

  // TcxCustomGridCellViewInfo
  void MouseLeave() override;
  int CalculateHeight() override;
  int CalculateWidth() override;
  int GetHeight() override { return CalculateHeight(); }
  ClassRef<TcxCustomGridHitTest> GetHitTestClass() override;
  bool GetHotTrack() override { return true; }
  ClassRef<TcxCustomGridCellPainter> GetPainterClass() const override;
  TcxPaintParams GetViewParams() override;
  bool GetVisible() override;
  int GetWidth() override { return CalculateWidth(); }
  // These hand the point to the navigator.
  bool MouseDown(TcxCustomGridHitTest* hitTest, TMouseButton button, TShiftState shift) override;
  bool MouseMove(TcxCustomGridHitTest* hitTest, TShiftState shift) override;
  bool MouseUp(TcxCustomGridHitTest* hitTest, TMouseButton button, TShiftState shift) override;
};

// The layout of a view that shows records. It stacks its parts above and below the records, lays
// out the records in what is left and the navigator below them, answers hit tests, shows the
// no-data text, and scrolls the layout in place by records or by pixels.
//
// The first record is normally the controller's top record index. A view info made to measure is
// given one, and a direction, and never moves the in-place editor.
class TcxCustomGridTableViewInfo : public TcxCustomGridViewInfo, public IcxNavigatorOwner {
  TROVANA_CLASS(TcxCustomGridTableViewInfo, TcxCustomGridViewInfo)

 public:
  void Create(TcxCustomGridView* gridView) override;

  TcxCustomGridTableView* GetGridView() const;
  TcxCustomGridTableController* GetController() const;
  TcxCustomGridTableViewData* GetViewData() const;
  TcxLookAndFeel* GetLookAndFeel() const;
  int GetExpandButtonSize() const;

  // The parts; the first of each alignment lies outermost.
  int GetPartCount() const { return static_cast<int>(FParts.size()); }
  TcxCustomGridPartViewInfo* GetPart(int index) const { return FParts[index]; }
  void AddPart(TcxCustomGridPartViewInfo* part) { FParts.push_back(part); }
  void RemovePart(TcxCustomGridPartViewInfo* part);
  void MovePart(TcxCustomGridPartViewInfo* part, int index);
  int GetPartsHeight(TcxGridPartAlignment alignment) const;
  int GetPartsTopHeight() const { return GetPartsHeight(gpaTop); }
  int GetPartsBottomHeight() const { return GetPartsHeight(gpaBottom); }
  virtual void GetPartBounds(TcxCustomGridPartViewInfo* part, TRect& bounds);
  TcxGridFilterViewInfo* GetFilterViewInfo() const { return FFilterViewInfo.get(); }

  // Records.
  TcxCustomGridRecordsViewInfo* GetRecordsViewInfo() const { return FRecordsViewInfo.get(); }
  // The assigned one, or else the controller's top record index.
  int GetFirstRecordIndex() const;
  void SetFirstRecordIndex(int value) { FFirstRecordIndex = value; }
  bool IsFirstRecordIndexAssigned() const { return FFirstRecordIndex != -1; }
  bool GetCalculateDown() const { return FCalculateDown; }
  void SetCalculateDown(bool value) { FCalculateDown = value; }
  int GetVisibleRecordCount() const;
  // How many whole records of one height fit, and the pixels left; -1 where heights differ.
  virtual int GetFullRowCountAndRest(int& rest) { return -1; }
  virtual int GetMaxRowViewInfoCount() { return 0; }
  int GetScrollableAreaWidth();
  virtual int GetNonRecordsAreaHeight(bool withScrollBars);
  virtual int GetHeightForMaxHeight(int height) { return height; }
  virtual int GetHeightForRowCount(int count) { return 0; }

  // The areas that cells are clipped to.
  virtual TRect GetAreaBounds() { return GetClientBounds(); }
  virtual TRect GetEditingAreaBounds() { return GetAreaBounds(); }
  virtual TRect GetHScrollAreaBounds() { return GetAreaBounds(); }
  virtual TRect GetVScrollAreaBounds() { return GetAreaBounds(); }

  // The no-data text, drawn with the Background style where there are no records.
  virtual bool HasNoDataInfoText();
  virtual std::wstring GetNoDataInfoText();
  virtual TRect GetNoDataInfoTextAreaBounds();
  virtual TcxPaintParams GetNoDataInfoTextParams();

  // Scrolling in place: by records when the count is not 0, else by pixels.
  virtual void DoOffset(int recordCount, int dx, int dy);
  virtual bool CanOffset(int recordCount, int dx, int dy) { return true; }
  virtual bool CanOffsetRecords(int recordCount);
  virtual void OffsetRecords(int recordCount);
  virtual void OffsetHorizontally(int dx, int dy);
  virtual void BeforeOffset();
  virtual void AfterOffset();

  // The navigator.
  TcxNavigatorSiteViewInfo* GetNavigatorSiteViewInfo() const {
    return FNavigatorSiteViewInfo.get();
  }
  TcxNavigatorViewInfo* GetNavigatorViewInfo() const { return FNavigatorViewInfo.get(); }
  TSize GetNavigatorSize() const { return FNavigatorSize; }
  virtual int GetNavigatorOffset();
  virtual TRect GetNavigatorSiteBounds();
  bool GetNavigatorHints() const;
  void UpdateNavigator();

  // TcxCustomGridViewInfo
  void AdjustClientBounds(TRect& bounds) override;
  void AdjustHScrollBarBounds(TRect& bounds) override;
  void ControlFocusChanged() override;

  // IcxNavigatorOwner
  void NavigatorChanged(int changeKind) override;
  TRect GetNavigatorBounds() override;
  TcxCustomNavigatorButtons* GetNavigatorButtons() override;
  TcxCanvas* GetNavigatorCanvas() override;
  TWinControl* GetNavigatorControl() override;
  bool GetNavigatorFocused() override { return false; }
  TcxLookAndFeel* GetNavigatorLookAndFeel() override { return GetLookAndFeel(); }
  TComponent* GetNavigatorOwner() override;
  bool GetNavigatorShowHint() override { return GetNavigatorHints(); }
  bool GetNavigatorTabStop() override { return false; }
  void RefreshNavigator() override;
  void NavigatorButtonsStateChanged() override { UpdateNavigator(); }

 protected:
  virtual ClassRef<TcxGridFilterViewInfo> GetFilterViewInfoClass() const;
  virtual ClassRef<TcxNavigatorSiteViewInfo> GetNavigatorSiteViewInfoClass() const;
  virtual ClassRef<TcxNavigatorViewInfo> GetNavigatorViewInfoClass() const;
  virtual ClassRef<TcxCustomGridRecordsViewInfo> GetRecordsViewInfoClass() const = 0;

  // TcxCustomGridViewInfo
  void CreateViewInfos() override;
  // With `recreating` the navigator's view info stays, and with it the state of its buttons.
  void DestroyViewInfos(bool recreating) override;
  void Calculate() override;
  void AfterCalculate() override;
  void GetHeight(TSize maxSize, int& height, bool& fullyVisible) override;
  TRect GetDefaultClientBounds() override;
  bool GetIsInternalUse() override;
  TcxCustomGridHitTest* GetNoneHitTest(TPoint point) override;
  void VisibilityChanged(bool visible) override;

 private:
  bool IsNavigatorSiteVisible() const;
  void CalculateNavigator();

  bool FCalculateDown = true;
  int FFirstRecordIndex = -1;
  // Not owned: each part adds and removes itself.
  std::vector<TcxCustomGridPartViewInfo*> FParts;
  Owned<TcxGridFilterViewInfo> FFilterViewInfo;
  Owned<TcxCustomGridRecordsViewInfo> FRecordsViewInfo;
  Owned<TcxNavigatorSiteViewInfo> FNavigatorSiteViewInfo;
  Owned<TcxNavigatorViewInfo> FNavigatorViewInfo;
  TSize FNavigatorSize;
};

}  // namespace trovana::ui
