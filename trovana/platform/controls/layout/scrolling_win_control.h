#pragma once

#include "trovana/platform/controls/win_control.h"

namespace trovana {

class TScrollingWinControl;

// One of the two window scroll bars of a scrolling container.
class TControlScrollBar : public TPersistent {
  TROVANA_CLASS(TControlScrollBar, TPersistent)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TScrollingWinControl* control, TScrollBarKind kind);

  TScrollBarKind GetKind() const { return FKind; }
  // The extent of the content; setting it turns the container's AutoScroll off.
  int GetRange() const { return FRange; }
  void SetRange(int value);
  int GetPosition() const { return FPosition; }
  void SetPosition(int value);
  int GetIncrement() const { return FIncrement; }
  void SetIncrement(int value) { FIncrement = value; }
  // Whether the content follows while the thumb is dragged.
  bool GetTracking() const { return FTracking; }
  void SetTracking(bool value) { FTracking = value; }
  // Whether the bar may show; `IsScrollBarVisible` tells whether it does.
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool value);
  bool IsScrollBarVisible() const;

  void Assign(const TPersistent* source) override;

 private:
  friend class TScrollingWinControl;

  static constexpr int kDefaultIncrement = 8;

  int SystemBar() const { return FKind == sbHorizontal ? SB_HORZ : SB_VERT; }
  int ContentExtent() const;
  bool IsNeededFor(int page) const { return FVisible && FRange > page; }
  void Apply(int page);
  void HandleScroll(const TMessage& message);
  bool IsRangeStored() const;

  TScrollingWinControl* FControl = nullptr;
  TScrollBarKind FKind = sbHorizontal;
  int FRange = 0;
  int FPage = 0;
  int FPosition = 0;
  int FIncrement = kDefaultIncrement;
  bool FTracking = false;
  bool FVisible = true;
  bool FShown = false;
};

// A container that scrolls its children when they do not fit. It offers AutoScroll and publishes
// the two bars.
class TScrollingWinControl : public TWinControl {
  TROVANA_CLASS(TScrollingWinControl, TWinControl)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TComponent* owner) override;

  // Whether the ranges of the bars follow the children.
  bool GetAutoScroll() const { return FAutoScroll; }
  void SetAutoScroll(bool value);
  TControlScrollBar& GetHorzScrollBar() const { return *FHorzScrollBar; }
  void SetHorzScrollBar(const TControlScrollBar& value) { FHorzScrollBar->Assign(&value); }
  TControlScrollBar& GetVertScrollBar() const { return *FVertScrollBar; }
  void SetVertScrollBar(const TControlScrollBar& value) { FVertScrollBar->Assign(&value); }

  // Scrolls as little as it takes to show a descendant.
  void ScrollInView(TControl* control);

  // TWinControl
  void AdjustClientRect(TRect& rect) override;
  void Dispatch(TMessage& message) override;
  void DefaultHandler(TMessage& message) override;

 protected:
  // TWinControl
  void AlignControls(TControl* control, TRect& rect) override;
  void CreateWnd() override;

 private:
  friend class TControlScrollBar;

  void UpdateScrollBars();

  Owned<TControlScrollBar> FHorzScrollBar;
  Owned<TControlScrollBar> FVertScrollBar;
  bool FAutoScroll = false;
};

}  // namespace trovana
