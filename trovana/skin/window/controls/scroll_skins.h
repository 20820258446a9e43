#pragma once

#include "trovana/platform/controls/custom_control.h"
#include "trovana/skin/window/controls/control_skin.h"

namespace trovana::winskin {

class TSkinData;

// A small window laid over one of another window's scroll bars, which it paints from the skin.
// Presses go on to the real scroll bar, which scrolls as ever.
class TWScrollbar : public TCustomControl {
  TROVANA_CLASS(TWScrollbar, TCustomControl)

 public:
  // The target's own bars, or a scroll-bar control that the overlay covers whole.
  enum class TKind { Horizontal, Vertical, Control };

  void Serve(const TSkinData& skinData, HWND target, TKind kind, bool vertical = false);
  // Follows the scroll bar: its place, and whether it shows.
  void UpdatePosition();
  int HotPart = -1;
  bool IsPressed() const { return FPressed; }
  TKind GetKind() const { return FKind; }

  // TControl
  void Dispatch(TMessage& message) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void Paint() override;

 private:
  bool ReadInfo(SCROLLBARINFO& info) const;
  int PartAt(TPoint point) const;
  // How thick arrows and thumb are drawn: the skin's arrows, unless they are far from the
  // system's size.
  int BarThickness(int pictureHeight) const;
  bool IsHorizontal() const {
    return FKind == TKind::Horizontal || (FKind == TKind::Control && !FVertical);
  }
  int Along(TPoint point) const { return IsHorizontal() ? point.X : point.Y; }

  const TSkinData* FSkinData = nullptr;
  HWND FTarget = nullptr;
  TKind FKind = TKind::Horizontal;
  bool FVertical = false;
  int FArrowSize = 0;
  int FLength = 0;
  int FThumbStart = 0;
  int FThumbEnd = 0;
  bool FPressed = false;
  int FPressAt = 0;
  int FPressThumbStart = 0;
};

// The scroll bars of a control of the class library, covered by two overlays.
class TSkinScrollbar : public TSkinControl {
  TROVANA_CLASS(TSkinScrollbar, TSkinControl)

 public:
  // Instead of AttachControl. Variant 1 is a control whose border stays its own.
  virtual void AttachScroll(TWinSkinForm& formSkin, TSkinData& skinData);
  void Restore() override;
  void SkinChanged() override;
  TWScrollbar* GetOverlay(TWScrollbar::TKind kind) const;

 protected:
  bool BeforeMessage(TMessage& message) override;
  void AfterMessage(TMessage& message) override;
  void PaintSkin(HDC dc, const TRect& rect) override;

 private:
  void PlaceOverlays();
  void PaintBorder(HDC dc) const;

  TWScrollbar* FHorizontal = nullptr;
  TWScrollbar* FVertical = nullptr;
  bool FBorder = false;
};

// The scroll bars of a window that has no control object, such as the list of a simple combo box.
class TSkinScrollbarH : public TSkinControl {
  TROVANA_CLASS(TSkinScrollbarH, TSkinControl)

 public:
  void AttachWindow(HWND handle, TSkinData& skinData, TWinSkinForm& formSkin) override;
  void Restore() override;

 protected:
  void AfterMessage(TMessage& message) override;
  void PaintSkin(HDC dc, const TRect& rect) override;

 private:
  void PlaceOverlays();

  TWScrollbar* FHorizontal = nullptr;
  TWScrollbar* FVertical = nullptr;
};

class TSkinHeader;

// A list view: its scroll bars, and its header drawn by a header skin.
class TSkinListView : public TSkinScrollbar {
  TROVANA_CLASS(TSkinListView, TSkinScrollbar)

 public:
  void AttachScroll(TWinSkinForm& formSkin, TSkinData& skinData) override;
  TSkinHeader* GetHeader() const { return FHeader; }

 private:
  TSkinHeader* FHeader = nullptr;
};

// A scroll-bar control, covered by one overlay. The control mapping chooses it for no control; a
// program hands it out from OnSkinControl.
class TSkinScControl : public TSkinControl {
  TROVANA_CLASS(TSkinScControl, TSkinControl)

 public:
  void AttachControl(TWinSkinForm& formSkin, TSkinData& skinData, bool recolour) override;
  void Restore() override;
  TWScrollbar* GetOverlay() const { return FOverlay; }

 protected:
  void AfterMessage(TMessage& message) override;
  void PaintSkin(HDC dc, const TRect& rect) override;

 private:
  TWScrollbar* FOverlay = nullptr;
};

}  // namespace trovana::winskin
