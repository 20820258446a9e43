// The strip of tabs of a details site.
#pragma once

#include "trovana/platform/core/geometry.h"
#include "trovana/platform/core/object.h"
#include "trovana/platform/graphics/color.h"

namespace trovana::ui {

class TcxCanvas;
class TcxCustomGridDetailsSiteViewInfo;
class TcxCustomGridHitTest;
class TcxGridDetailsSiteTabsPainter;
class TcxGridLevelTabControl;

// Keeps a tab control, with a tab for each child level, along one side of a details site.
class TcxCustomGridDetailsSiteTabsViewInfo : public TObject {
  TROVANA_CLASS(TcxCustomGridDetailsSiteTabsViewInfo, TObject)

 public:
  virtual void Create(TcxCustomGridDetailsSiteViewInfo* detailsSite);
  void Destroy() override;

  TcxCustomGridDetailsSiteViewInfo* GetDetailsSite() const { return FDetailsSite; }
  TcxGridLevelTabControl* GetTabControl() const { return FTabControl.get(); }
  virtual ClassRef<TcxGridDetailsSiteTabsPainter> GetPainterClass();

  // Places the strip within the bounds of the details site.
  virtual void Calculate(const TRect& bounds);
  const TRect& GetBounds() const { return FStripBounds; }
  virtual TRect GetTabControlBounds() { return FStripBounds; }
  int GetHeight();
  int GetWidth();
  virtual void AdjustClientBounds(TRect& bounds) = 0;
  virtual void AdjustDetailsSiteHeight(int& height) {}
  virtual void AdjustDetailsSiteWidth(int& width) {}

  virtual TColor GetBackgroundColor();
  virtual int GetFirstVisibleTab();
  virtual void SetFirstVisibleTab(int value);
  virtual void RefreshAccelChars() { InitAccelChars(); }
  virtual TcxCustomGridHitTest* GetHitTest(TPoint point);
  virtual bool ProcessDialogChar(wchar_t key);

 protected:
  virtual ClassRef<TcxGridLevelTabControl> GetTabControlClass();
  // Narrows the bounds of the details site to the strip.
  virtual void AdjustBounds(TRect& bounds) = 0;
  virtual int CalculateHeight();
  virtual int CalculateWidth();
  // Vertical tabs stand on the left, the others on top.
  virtual bool IsVertical() = 0;
  virtual bool GetRotate() { return IsVertical(); }

  virtual void InitTabControl();
  virtual void InitAccelChars();
  virtual void InitTabs();
  virtual void InitOrientation();
  virtual void InitLook();
  virtual void InitTabColors();

 private:
  TcxCustomGridDetailsSiteViewInfo* FDetailsSite = nullptr;
  Owned<TcxGridLevelTabControl> FTabControl;
  TRect FStripBounds;
  int FStripHeight = 0;
  int FStripWidth = 0;
};

// Tabs down the left side.
class TcxGridDetailsSiteLeftTabsViewInfo : public TcxCustomGridDetailsSiteTabsViewInfo {
  TROVANA_CLASS(TcxGridDetailsSiteLeftTabsViewInfo, TcxCustomGridDetailsSiteTabsViewInfo)

 public:
  void AdjustClientBounds(TRect& bounds) override { bounds.Left += GetWidth(); }
  void AdjustDetailsSiteHeight(int& height) override { height = std::max(height, GetHeight()); }

 protected:
  void AdjustBounds(TRect& bounds) override;
  bool IsVertical() override { return true; }
};

// Tabs along the top.
class TcxGridDetailsSiteTopTabsViewInfo : public TcxCustomGridDetailsSiteTabsViewInfo {
  TROVANA_CLASS(TcxGridDetailsSiteTopTabsViewInfo, TcxCustomGridDetailsSiteTabsViewInfo)

 public:
  void AdjustClientBounds(TRect& bounds) override { bounds.Top += GetHeight(); }
  void AdjustDetailsSiteWidth(int& width) override { width = std::max(width, GetWidth()); }

 protected:
  void AdjustBounds(TRect& bounds) override;
  bool IsVertical() override { return false; }
};

// Brings the strip up to date, clipped to its bounds. It lives for one paint.
class TcxGridDetailsSiteTabsPainter : public TObject {
  TROVANA_CLASS(TcxGridDetailsSiteTabsPainter, TObject)

 public:
  virtual void Create(TcxCanvas* canvas, TcxCustomGridDetailsSiteTabsViewInfo* viewInfo);
  void PaintAll();

 protected:
  TcxCanvas& GetCanvas() const { return *FPaintCanvas; }
  TcxCustomGridDetailsSiteTabsViewInfo* GetViewInfo() const { return FStripInfo; }
  virtual void Paint();

 private:
  TcxCanvas* FPaintCanvas = nullptr;
  TcxCustomGridDetailsSiteTabsViewInfo* FStripInfo = nullptr;
};

}  // namespace trovana::ui
