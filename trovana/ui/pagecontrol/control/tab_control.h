#pragma once

#include <array>
#include <optional>
#include <vector>

#include "trovana/ui/foundation/controls/control.h"
#include "trovana/ui/pagecontrol/support/tab_geometry.h"
#include "trovana/ui/pagecontrol/support/tab_slants.h"
#include "trovana/ui/pagecontrol/tabs/tabs.h"
#include "trovana/ui/pagecontrol/tabs/visible_tab_list.h"

namespace trovana {
class TCustomImageList;
}

namespace trovana::ui {

class TcxCustomTabControl;
class TcxPCCustomPainter;
class TcxPCGoDialog;
class TcxPCImageList;
class TcxTimer;

using TcxTabChangingEvent = Event<void(TObject* sender, bool& allowChange)>;
using TcxPCCanCloseEvent = Event<void(TObject* sender, bool& canClose)>;
using TcxDrawTabEvent = Event<void(TcxCustomTabControl* control, TcxTab* tab, bool& defaultDraw)>;
using TcxDrawTabExEvent = Event<void(TcxCustomTabControl* control, TcxTab* tab, TFont& font)>;
using TcxGetTabImageEvent = Event<void(TObject* sender, int tabIndex, int& imageIndex)>;
using TcxPCLineIndexBoundsArray = std::vector<TcxPCIndexRange>;

// Shows tabs along one of its sides and knows which of them, the main tab, is chosen. It arranges
// the tabs and takes the input; every size and all drawing come from the painter of its style.
//
// A "tab index" is a position in Tabs, a "visible index" one among the visible tabs.
class TcxCustomTabControl : public TcxControl {
  TROVANA_CLASS(TcxCustomTabControl, TcxControl)

 public:
  static constexpr TcxPCOptions kDefaultOptions{pcoAlwaysShowGoDialogButton, pcoGradient,
                                                pcoGradientClientArea, pcoRedrawOnResize};

  static void Publish(PropertyTable<Self>& table);

  void Create(TComponent* owner) override;
  void Destroy() override;

  // The tabs.
  TcxTabs* GetTabs() const { return FTabs.get(); }
  void SetTabs(const TStrings* value) { FTabs->Assign(value); }
  const TcxVisibleTabList& GetVisibleTabs() const { return FVisibleTabs; }
  // -1 chooses none; any other index that does not exist is ignored.
  int GetTabIndex() const { return FTabIndex; }
  void SetTabIndex(int value);
  int GetMainTabVisibleIndex() const { return FMainTab; }
  TcxTab* GetMainTab() const;
  bool GetMultiSelect() const { return FMultiSelect; }
  void SetMultiSelect(bool value) { FMultiSelect = value; }
  // Locks nest. While there is one, and while loading or designing, no change event is raised.
  void LockChangeEvents(bool lock);
  bool AreChangeEventsLocked() const { return FChangeLocks > 0; }

  // Look. A style that is not registered is ignored.
  TcxPCStyleID GetStyle() const { return FStyle; }
  void SetStyle(TcxPCStyleID value);
  TcxPCCustomPainter& GetPainter() const { return *FPainter; }
  TcxPCOptions GetOptions() const { return FOptions; }
  void SetOptions(TcxPCOptions value);
  bool HasOption(TcxPCOption option) const { return FOptions.Contains(option); }
  TCustomImageList* GetImages() const;
  void SetImages(TCustomImageList* value);
  TcxPCImageList& GetImageList() const { return *FImageList; }
  int GetImageBorder() const { return FImageBorder; }
  void SetImageBorder(int value);
  TcxTabSlants* GetTabSlants() const { return FTabSlants.get(); }
  void SetTabSlants(const TcxTabSlants* value) { FTabSlants->Assign(value); }
  bool GetFocusable() const { return FFocusable; }
  void SetFocusable(bool value) { FFocusable = value; }
  bool GetHideTabs() const { return FHideTabs; }
  void SetHideTabs(bool value);
  bool GetHotTrack() const { return FHotTrack; }
  void SetHotTrack(bool value);
  bool GetOwnerDraw() const { return FOwnerDraw; }
  void SetOwnerDraw(bool value);
  bool GetShowFrame() const { return FShowFrame; }
  void SetShowFrame(bool value) { SetAndLayOut(FShowFrame, value); }

  // Arrangement.
  TcxTabPosition GetTabPosition() const { return FTabPosition; }
  void SetTabPosition(TcxTabPosition value) { SetAndLayOut(FTabPosition, value); }
  TcxPCNavigatorPosition GetNavigatorPosition() const { return FNavigatorPosition; }
  void SetNavigatorPosition(TcxPCNavigatorPosition value) {
    SetAndLayOut(FNavigatorPosition, value);
  }
  bool GetMultiLine() const { return FMultiLine; }
  void SetMultiLine(bool value) { SetAndLayOut(FMultiLine, value); }
  // Leaves rows as long as their tabs make them.
  bool GetRaggedRight() const { return FRaggedRight; }
  void SetRaggedRight(bool value) { SetAndLayOut(FRaggedRight, value); }
  // Sends the rows after the main tab's to the other side of the page.
  bool GetScrollOpposite() const { return FScrollOpposite; }
  void SetScrollOpposite(bool value) { SetAndLayOut(FScrollOpposite, value); }
  // Lays the captions across the row. Raises EdxException in a style that cannot.
  bool GetRotate() const { return FRotate; }
  void SetRotate(bool value);
  // For these three, 0 leaves the size to the content.
  int GetMaxRotatedTabWidth() const;
  void SetMaxRotatedTabWidth(int value);
  int16_t GetTabWidth() const { return FTabWidth; }
  void SetTabWidth(int16_t value) { SetAndLayOut(FTabWidth, value); }
  int16_t GetTabHeight() const { return FTabHeight; }
  void SetTabHeight(int16_t value) { SetAndLayOut(FTabHeight, value); }
  // Of rotated tabs.
  TAlignment GetTabCaptionAlignment() const { return FTabCaptionAlignment; }
  void SetTabCaptionAlignment(TAlignment value) { SetAndLayOut(FTabCaptionAlignment, value); }
  // The control is only a strip of tabs, for content that lies elsewhere.
  bool IsTabsOnlyContainer() const { return FTabsOnlyContainer; }
  void SetTabsOnlyContainer(bool value) { SetAndLayOut(FTabsOnlyContainer, value); }

  // Scrolling a single row, in visible indexes.
  int GetFirstVisibleTab() const { return FFirstVisibleTab; }
  void SetFirstVisibleTab(int value) { SetAndLayOut(FFirstVisibleTab, std::max(value, -1)); }
  void ScrollTabs(TcxPCNavigatorButton arrow);
  void ScrollTabsBy(int steps);

  // What the last layout gave. The near side is the top or left one.
  bool HasVerticalRows() const { return IsVerticalSide(FTabPosition); }
  bool IsTabsOrderReversed() const;
  TcxTabTextDirection GetTextDirection() const;
  int GetRowCount() const { return FRowCount; }
  int GetNearRowCount() const { return FNearRowCount; }
  int GetRowHeight() const { return FRowHeight; }
  int GetWidestCaptionWidth() const { return FWidestCaptionWidth; }
  bool HasRoomForTabs() const { return FTabsArea.RowWidth > 0; }
  TRect GetNearTabArea() const { return FNearTabArea; }
  TRect GetFarTabArea() const { return FFarTabArea; }
  TRect GetPageFrameRect() const;
  TcxPCIndexRange GetShownTabRange() const;
  // The shown tabs of each row, by visible row.
  TcxPCLineIndexBoundsArray GetRowBounds() const;
  // A visible index, or -1.
  int GetTabIndexAtPoint(int x, int y) const;
  bool IsPointOverTabRow(TPoint onScreen) const;
  // How long the control must be to show all visible tabs in one row.
  int GetTabsFullExtent();
  TcxPCNavigatorButtons GetNavigatorButtons() const { return FNavigatorButtons; }
  TcxPCButtonState GetNavigatorButtonState(TcxPCNavigatorButton button) const {
    return FButtonStates[Ord(button)];
  }
  bool IsNavigatorButtonEnabled(TcxPCNavigatorButton button) const;

  // What painters ask and tell.
  virtual int GetTabImageIndex(int tabIndex);
  virtual TWinControl* GetColorSourcePage() const { return nullptr; }
  virtual TWinControl* GetPageOfTab(int tabIndex) const { return nullptr; }
  virtual void PrepareTabCanvasFont(TcxTab* tab, TcxCanvas& canvas);
  virtual void AfterPaintTab(TcxCanvas& canvas, TcxTab* tab, const TcxPCTabContent& content) {}
  // Without a font, in the tab's own.
  TSize GetTabCaptionSize(TcxTab* tab, std::wstring_view text, const TFont* font = nullptr);

  virtual void LayoutChanged();
  virtual bool CanSelectTab(int tabIndex) const;
  virtual bool HandleAccelKey(wchar_t character);
  virtual bool HandleNavigationKey(WORD& key, TShiftState shift);

  // TcxControl
  bool UsesScrollBars() const override { return false; }
  void FocusChanged() override;
  void MouseLeave(TControl* control) override;

  // TWinControl
  void AdjustClientRect(TRect& rect) override;
  bool CanFocus() const override { return FFocusable && Inherited::CanFocus(); }
  void GetTabOrderList(std::vector<TWinControl*>& list) override;
  void KeyDown(WORD& key, TShiftState shift) override;

  // TControl
  void ChangeScale(int multiplier, int divisor) override;
  void Dispatch(TMessage& message) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  bool DoMouseWheelDown(TShiftState shift, TPoint mousePos) override;
  bool DoMouseWheelUp(TShiftState shift, TPoint mousePos) override;

  // TComponent
  void DefineProperties(TFiler& filer) override;
  void Loaded() override;

  TcxPCCanCloseEvent OnCanClose;
  TNotifyEvent OnChange;
  TcxTabChangingEvent OnChanging;
  // Raised only while OwnerDraw is on.
  TcxDrawTabEvent OnDrawTab;
  TcxDrawTabExEvent OnDrawTabEx;
  TcxGetTabImageEvent OnGetImageIndex;

 protected:
  // Holds a lock on the change events for a scope.
  class [[nodiscard]] ChangeEventsLock {
   public:
    explicit ChangeEventsLock(TcxCustomTabControl& control) : FControl(&control) {
      control.LockChangeEvents(true);
    }
    ChangeEventsLock(const ChangeEventsLock&) = delete;
    ~ChangeEventsLock() {
      if (FControl) FControl->LockChangeEvents(false);
    }

   private:
    Link<TcxCustomTabControl> FControl;
  };

  bool RaisesChangeEvents() const;
  virtual bool CanChange(int newTabIndex);
  virtual void DoChange();
  virtual bool CanCloseTab();
  virtual void CloseMainTab();
  virtual void ImagesChanged() { LayoutChanged(); }
  // Whether a hidden tab is barred from being the chosen one.
  virtual bool IsSelectionLinkedToVisibility() const { return false; }
  // Chooses no tab, without asking or telling anybody.
  void ResetTabIndex();

  // These run after the inherited handling of the mouse, unless that has freed the control.
  virtual void ProcessMouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void ProcessMouseMove(TShiftState shift, int x, int y);
  virtual void ProcessMouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void ShowGoDialog();
  // -1 stands for no choice.
  virtual void SelectFromGoDialog(int tabIndex);

  // TcxControl
  void FontChanged() override;
  bool GetDesignHitTest(int x, int y, TShiftState shift) override;
  void LookAndFeelChanged(TcxLookAndFeel* sender, TcxLookAndFeelValues changed) override;
  void Paint() override;

  // TWinControl
  void CreateHandle() override;
  void CreateParams(TCreateParams& params) override;

  // TControl
  void Resize() override;

 private:
  friend class TcxTab;
  friend class TcxTabs;

  template <class Value>
  void SetAndLayOut(Value& field, Value value) {
    if (std::exchange(field, value) != value) LayoutChanged();
  }
  void UpdateDefaultStyle();
  void UsePainterClass(ClassRef<TcxPCCustomPainter> painterClass);
  void ClearSelection();
  TRect GetAdjustedClientRect() const;

  // Layout.
  TcxTab& VisibleTab(int visibleIndex) const { return FVisibleTabs.GetTab(visibleIndex); }
  TcxPCDistance GetGaps() const;
  TRect Transposed(const TRect& rect) const { return TransposedIf(HasVerticalRows(), rect); }
  void ResetLayout();
  void ArrangeTabs();
  void CalculateTabNormalSizes();
  bool UpdateTabsArea(TcxPCNavigatorButtons buttons);
  TcxPCNavigatorButtons GetWantedNavigatorButtons(bool allFit) const;
  void PlaceTabsAlongRow(int first, int last, bool placeAll);
  void ArrangeRows();
  void ArrangeSingleRow();
  void ScrollBackToFillRow();
  void StretchRow(TcxPCIndexRange row);
  TcxPCLineIndexBoundsArray CollectRows(int TcxTab::*row) const;
  void DistributeTabsToRows(int rowWidth, int gap);
  void BalanceRows(int first, int last);
  void CalculateRowHeight();
  void CalculateVisibleRows();
  void CalculateRowPositions();
  void MakeTabVisible(int visibleIndex);
  TcxPCNavigatorButton GetForwardArrow() const;

  // Input.
  void UpdateHotTrack(TShiftState shift = KeyboardStateToShiftState());
  void UpdateNavigatorButtonStates();
  void SetButtonState(TcxPCNavigatorButton button, TcxPCButtonState state);
  void PressButton(TcxPCNavigatorButton button);
  void ReleaseButton(TcxPCNavigatorButton button);
  void RepeatScroll(TObject* sender);
  void SetPressedTab(int visibleIndex);
  int FindClickableTab(int x, int y) const;
  void ClickTab(int visibleIndex, bool ctrlHeld);
  void CloseMainTabIfAllowed();
  bool ScrollByWheel(int steps, TPoint mousePos);
  int FindEnabledTab(int start, int step, bool wrap) const;
  int FindNeighborTab(int step, bool wrap) const;
  bool HoldsFocus() const;

  // These last as long as the memory, so that code under which a handler frees the control can end.
  Owned<TcxTabs> FTabs;
  TcxVisibleTabList FVisibleTabs{this};
  Owned<TcxPCCustomPainter> FPainter;
  Owned<TcxPCImageList> FImageList;
  Owned<TcxTabSlants> FTabSlants;

  TcxPCStyleID FStyle = kDefaultTabStyle;
  TcxPCOptions FOptions = kDefaultOptions;
  TcxTabPosition FTabPosition = tpTop;
  TcxPCNavigatorPosition FNavigatorPosition = npRightTop;
  TAlignment FTabCaptionAlignment = taCenter;
  int FTabIndex = -1;
  int FChangeLocks = 0;
  int FImageBorder = 0;
  int FMaxRotatedTabWidth = 0;
  int16_t FTabWidth = 0;
  int16_t FTabHeight = 0;
  bool FFocusable = true;
  bool FHideTabs = false;
  bool FHotTrack = false;
  bool FMultiLine = false;
  bool FMultiSelect = false;
  bool FOwnerDraw = false;
  bool FRaggedRight = false;
  bool FRotate = false;
  bool FScrollOpposite = false;
  bool FShowFrame = false;
  bool FTabsOnlyContainer = false;
  TRect FStoredClientRect;
  bool FClientRectLoaded = false;

  TcxPCTabsArea FTabsArea;
  TRect FNearTabArea;
  TRect FFarTabArea;
  int FFirstVisibleTab = -1;
  int FLastVisibleTab = -1;
  int FRowCount = 0;
  int FNearRowCount = 0;
  int FRowHeight = 0;
  int FWidestCaptionWidth = 0;
  bool FLastTabFullyVisible = false;
  bool FInLayout = false;

  int FMainTab = -1;
  int FHotTab = -1;
  int FPressedTab = -1;
  int FKeyboardFocusTab = -1;
  TcxPCNavigatorButtons FNavigatorButtons;
  std::array<TcxPCButtonState, kEnumCount<TcxPCNavigatorButton>> FButtonStates{};
  std::optional<TcxPCNavigatorButton> FHotButton;
  std::optional<TcxPCNavigatorButton> FPressedButton;
  Owned<TcxTimer> FRepeatTimer;
  TcxPCGoDialog* FGoDialog = nullptr;
  bool FGoDialogShown = false;
  bool FIgnoreNextGoButtonPress = false;
};

// Tabs without pages: the program shows whatever belongs to the chosen one.
class TcxTabControl : public TcxCustomTabControl {
  TROVANA_CLASS(TcxTabControl, TcxCustomTabControl)

 public:
  static void Publish(PropertyTable<Self>& table);
};

bool TabTextIsVertical(const TcxCustomTabControl& control);

// What the tabs and the frame leave for the page.
TRect GetTabControlDisplayRect(const TcxCustomTabControl& control);

}  // namespace trovana::ui
