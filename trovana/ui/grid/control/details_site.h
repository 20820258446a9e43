#pragma once

#include <optional>

#include "trovana/ui/foundation/base/component.h"
#include "trovana/ui/foundation/drawing/paint_types.h"
#include "trovana/ui/grid/control/level_options.h"

namespace trovana::ui {

class TcxCanvas;
class TcxControl;
class TcxCustomGrid;
class TcxCustomGridDesignController;
class TcxCustomGridDetailsSiteTabsViewInfo;
class TcxCustomGridHitTest;
class TcxCustomGridView;
class TcxCustomLookAndFeelPainter;
class TcxGridDetailsSitePainter;
class TcxGridDetailsSiteTabHitTest;
class TcxLookAndFeel;

// What a details site hands on to the one that replaces it.
struct TcxCustomGridDetailsSiteViewInfoCachedInfo {
  int FirstVisibleTab = 0;
};

// The rectangle in which a level shows its details: a frame, perhaps a strip of tabs, and the site
// of the active detail's view. Coordinates are those of the container.
class TcxCustomGridDetailsSiteViewInfo : public TcxComponent {
  TROVANA_CLASS(TcxCustomGridDetailsSiteViewInfo, TcxComponent)

 public:
  using CachedInfo = std::optional<TcxCustomGridDetailsSiteViewInfoCachedInfo>;

  // It makes the tabs, which asks the virtual operations: a descendant sets its data first.
  virtual void Create(TcxGridLevel* level);
  void Destroy() override;

  // Null once the level has been freed.
  TcxGridLevel* GetSiteLevel() const { return FSiteLevel; }
  TcxCustomGrid* GetControl() const;
  TcxLookAndFeel* GetLookAndFeel() const;
  const TcxCustomLookAndFeelPainter& LookAndFeelPainter() const;
  virtual TcxCanvas& GetCanvas() = 0;
  // The window that holds the tab control and the view's site.
  virtual TcxControl* GetContainer() = 0;
  virtual TcxCustomGridDesignController* GetDesignController() = 0;
  virtual TcxCustomGridRecord* GetMasterRecord() = 0;

  // The view; null while it is being freed.
  virtual TcxCustomGridView* GetShownView();
  virtual bool HasShownView();
  virtual bool GetVisible() { return true; }
  virtual void VisibilityChanged(bool visible);

  // Layout.
  virtual void Calculate(int left, int top);
  const TRect& GetBounds() const { return FSiteBounds; }
  virtual TRect GetClientBounds();
  TRect GetFrameBounds() { return GetClientBounds().Inflated(GetFrameWidth(), GetFrameWidth()); }
  int GetClientHeight() { return GetClientBounds().Height(); }
  int GetClientWidth() { return GetClientBounds().Width(); }
  int GetNonClientHeight() { return FSiteBounds.Height() - GetClientHeight(); }
  int GetNonClientWidth() { return FSiteBounds.Width() - GetClientWidth(); }
  TSize GetMaxClientSize();
  virtual int GetHeight() { return CalculateHeight(); }
  virtual int GetWidth() { return CalculateWidth(); }
  virtual int GetMaxHeight() = 0;
  virtual int GetMaxWidth() = 0;
  // What the last calculation of the height found.
  virtual bool GetFitsWhole() { return FFitsWhole; }
  virtual int GetUnclippedHeight() { return FUnclippedHeight; }
  virtual TcxCustomGridHitTest* GetHitTest(TPoint point);

  // Painting.
  void Paint(TcxCanvas& canvas);
  virtual TColor GetBackgroundColor();
  virtual TColor GetFrameColor();
  virtual int GetFrameWidth();

  // Tabs.
  TcxCustomGridDetailsSiteTabsViewInfo* GetTabsViewInfo() const { return FTabStrip.get(); }
  TcxGridDetailTabsPosition GetTabsPosition() const;
  virtual TcxGridLevel* GetActiveLevel() = 0;
  virtual void ChangeActiveTab(TcxGridLevel* level, bool focusView) = 0;
  virtual bool DetailHasData(TcxGridLevel* level) = 0;
  virtual bool IsTabVisible(TcxGridLevel* level);
  virtual bool GetShowAccelChars() { return false; }
  virtual TcxPaintParams GetTabDefaultParams();
  virtual TcxPaintParams GetTabParams(TcxGridLevel* tabLevel);
  virtual void InitTabHitTest(TcxGridDetailsSiteTabHitTest* hitTest) = 0;
  virtual void RefreshTabs();
  bool ProcessDialogChar(wchar_t key);
  virtual void SaveToCache(CachedInfo& cachedInfo);
  // Empties the cache.
  virtual void RestoreFromCache(CachedInfo& cachedInfo);

 protected:
  virtual ClassRef<TcxGridDetailsSitePainter> GetPainterClass();
  virtual ClassRef<TcxCustomGridDetailsSiteTabsViewInfo> GetTabsViewInfoClass();
  virtual TcxCustomGridView* FindShownView() = 0;
  // What FindShownView answered, if it has been asked.
  TcxCustomGridView* GetCachedView() const { return FShownView; }

  virtual int CalculateHeight();
  virtual int CalculateWidth();
  virtual int GetEmptyClientHeight();
  virtual int GetEmptyClientWidth();
  virtual int GetMaxUnclippedHeight();
  virtual int GetMinWidth() { return GetMaxWidth(); }

 private:
  Link<TcxGridLevel> FSiteLevel;
  Link<TcxCustomGridView> FShownView;
  Owned<TcxCustomGridDetailsSiteTabsViewInfo> FTabStrip;
  TRect FSiteBounds;
  int FUnclippedHeight = 0;
  bool FFitsWhole = false;
};

// The details site of the root level, which fills the grid.
class TcxGridTopDetailsSiteViewInfo : public TcxCustomGridDetailsSiteViewInfo {
  TROVANA_CLASS(TcxGridTopDetailsSiteViewInfo, TcxCustomGridDetailsSiteViewInfo)

 public:
  TcxCanvas& GetCanvas() override;
  TcxControl* GetContainer() override;
  TcxCustomGridDesignController* GetDesignController() override;
  TcxCustomGridRecord* GetMasterRecord() override { return nullptr; }
  void VisibilityChanged(bool visible) override;
  int GetMaxHeight() override;
  int GetMaxWidth() override;
  TcxGridLevel* GetActiveLevel() override;
  void ChangeActiveTab(TcxGridLevel* level, bool focusView) override;
  bool DetailHasData(TcxGridLevel* level) override;
  bool GetShowAccelChars() override { return true; }
  void InitTabHitTest(TcxGridDetailsSiteTabHitTest* hitTest) override;

 protected:
  TcxCustomGridView* FindShownView() override;
  int CalculateHeight() override { return GetMaxHeight(); }
  int CalculateWidth() override { return GetMaxWidth(); }
};

// Draws the frame, the tabs and the background of a details site. It lives for one paint.
class TcxGridDetailsSitePainter : public TObject {
  TROVANA_CLASS(TcxGridDetailsSitePainter, TObject)

 public:
  virtual void Create(TcxCanvas* canvas, TcxCustomGridDetailsSiteViewInfo* viewInfo);
  virtual void PaintAll();

 protected:
  TcxCanvas& GetCanvas() const { return *FPaintCanvas; }
  TcxCustomGridDetailsSiteViewInfo* GetViewInfo() const { return FSiteInfo; }
  virtual void DrawFrame();
  virtual void DrawTabs();
  virtual void DrawBackground();

 private:
  TcxCanvas* FPaintCanvas = nullptr;
  TcxCustomGridDetailsSiteViewInfo* FSiteInfo = nullptr;
};

}  // namespace trovana::ui
