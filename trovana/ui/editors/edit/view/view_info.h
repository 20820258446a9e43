#pragma once

#include <optional>
#include <vector>

#include "trovana/platform/core/event.h"
#include "trovana/platform/core/lists.h"
#include "trovana/ui/editors/container/container_view_info.h"
#include "trovana/ui/editors/edit/view/button_view_info.h"

namespace trovana::ui {

struct TcxPainterColors;

// Who paints what lies behind the content.
TROVANA_ENUM(TcxEditBackgroundKind, ebgCustom, ebgLookAndFeel, ebgNone, ebgSolid, ebgParent,
             ebgThemedParent);

// The parts of an editor that are no button; any other part is the index of a button.
inline constexpr int kEditPartContent = -1;
inline constexpr int kEditPartNone = -2;

// A hint, and where its window goes on the canvas.
struct TcxEditHint {
  std::wstring Text;
  TRect Bounds;
  bool IsMultiLine = false;
};

// What a button's border leaves to be painted, and in which colours.
struct TcxEditButtonFace {
  TRect BackgroundRect;
  TRect ContentRect;
  TColor BackgroundColor = clBtnFace;
  TColor TextColor = clBtnText;
};

// A handler is also called with a null canvas, only to ask whether it would paint.
using TcxEditDrawBackgroundEvent = Event<void(TObject* sender, TcxCanvas* canvas, bool& processed)>;
using TcxEditDrawButtonEvent =
    Event<void(TObject* sender, TcxCanvas* canvas, int visibleIndex, bool& processed)>;
using TcxEditDrawButtonBackgroundEvent = Event<void(
    TObject* sender, TcxCanvas* canvas, const TRect& rect, int visibleIndex, bool& processed)>;
using TcxEditDrawButtonBorderEvent =
    Event<void(TObject* sender, TcxCanvas* canvas, int visibleIndex, TRect& backgroundRect,
               TRect& contentRect, bool& processed)>;

// The calculated look of one editor or cell. It paints itself, finds what has changed since an
// earlier look, and answers hit tests and hints.
class TcxCustomEditViewInfo : public TcxContainerViewInfo {
  TROVANA_CLASS(TcxCustomEditViewInfo, TcxContainerViewInfo)

 public:
  // Buttons, by visible index. Those that stay keep their state.
  int GetButtonCount() const { return CountOf(ButtonsInfo); }
  void SetButtonCount(int count);
  TcxEditButtonViewInfo& GetButton(int visibleIndex) const {
    return *ItemAt(ButtonsInfo, visibleIndex);
  }
  // The visible index of the collection's button; -1 when it is not shown.
  int FindButton(int buttonIndex) const;
  virtual bool HasHotButton() const;

  // Hit tests and hints. A button is named by its index in the collection by GetHitPart, but by its
  // visible index to GetPartRect.
  virtual int GetHitPart(TPoint point) const;
  virtual TRect GetPartRect(int part) const;
  virtual bool IsPointOnButton(TPoint point) const;
  virtual std::optional<TcxEditHint> QueryHint(TcxCanvas& canvas, TPoint point);
  virtual std::optional<TcxEditHint> QueryHintInRect(TcxCanvas& canvas, TPoint point,
                                                     const TRect& visibleRect);

  // These invalidate what differs from the previous look, or everything when there is none, and
  // answer whether a difference was found.
  virtual bool Repaint(TWinControl& control, const TcxCustomEditViewInfo* previous);
  virtual bool RepaintChanges(TWinControl& control, const TRect& innerEditRect,
                              const TcxCustomEditViewInfo* previous);
  virtual bool RepaintsOnStateChange() const { return true; }

  // The background.
  virtual TcxPainterColors GetEditColors() const;
  TcxEditBackgroundKind GetBackgroundKind();
  bool HasTransparentBackground();
  bool IsTransparentPainting() const;
  virtual void SetOnDrawBackground(const TcxEditDrawBackgroundEvent& handler);
  bool HasCustomBackground() { return IsInplace && FireDrawBackground(nullptr); }
  bool DrawCustomBackground(TcxCanvas& canvas) { return IsInplace && FireDrawBackground(&canvas); }
  void DrawBackgroundArea(TcxCanvas& canvas, const TRect& rect, bool noClip = true,
                          const TRect& clipRect = {});
  // The themed frame and what lies within it.
  virtual void DrawEditBackground(TcxCanvas& canvas, bool fillContent, TcxEditFrameKind frameKind);

  // The painting of buttons.
  void DrawButtons(TcxCanvas& canvas);
  virtual void DrawButton(TcxCanvas& canvas, int visibleIndex);
  bool HasCustomDrawnButton(int visibleIndex);

  // Lets a descendant change the font that has just been selected for text.
  virtual void PrepareCanvasFont(TcxCanvas& canvas) {}

  // TcxContainerViewInfo
  void Assign(const TcxContainerViewInfo* source) override;
  TcxRegion BuildUpdateRegion(const TcxContainerViewInfo* previous) const override;
  void Offset(int dx, int dy) override;
  TcxContainerBorderStyle GetEditBorderStyle() const override {
    return static_cast<TcxContainerBorderStyle>(EditBorderStyle);
  }
  void Paint(TcxCanvas& canvas) override;
  void PaintContent(TcxCanvas& canvas) override;

  // Null, and no window, for a cell.
  TcxCustomEdit* Edit = nullptr;
  HWND EditWindow = nullptr;
  // Both are borrowed, and good until the properties or the style change.
  TcxCustomEditProperties* EditProperties = nullptr;
  TFont* Font = nullptr;

  // The origin on the canvas, for invalidating and for hit tests.
  int Left = 0;
  int Top = 0;
  TRect InnerEditRect;
  TRect OuterBorderRect;

  std::vector<Owned<TcxEditButtonViewInfo>> ButtonsInfo;
  int HotButtonIndex = -1;
  int PressedButtonIndex = -1;
  bool ButtonCaptured = false;

  TColor TextColor = clWindowText;
  TcxEditBorderStyle EditBorderStyle = ebsNone;
  TcxEditPopupBorderStyle PopupBorderStyle = epbsDefault;
  TcxContainerHotTrackState HotBorderState = chtsOff;
  TcxEditPaintFlags PaintFlags;
  bool Enabled = true;
  bool EraseOnInvalidate = false;
  bool Focused = false;
  bool HasInplaceBorder = false;
  bool InnerEditVisible = false;
  bool IsDesigning = false;
  bool IsInnerControlAware = false;
  bool IsInplace = false;
  bool IsPaintCopy = false;
  bool IsSelected = false;
  bool Transparent = false;

  Event<void(TObject* sender, TcxCanvas& canvas)> OnBeforePaint;
  TcxEditDrawBackgroundEvent OnCustomDrawBackground;
  TcxEditDrawButtonEvent OnCustomDrawButton;
  TcxEditDrawButtonBackgroundEvent OnCustomDrawButtonBackground;
  TcxEditDrawButtonBorderEvent OnCustomDrawButtonBorder;
  Event<void(TObject* sender, int visibleIndex, TcxEditButtonState& state)> OnQueryButtonState;

 protected:
  virtual ClassRef<TcxEditButtonViewInfo> GetButtonViewInfoClass() const;

  // The steps of DrawButton.
  virtual void DrawButtonContent(TcxCanvas& canvas, int visibleIndex);
  virtual TcxEditButtonFace DrawButtonBorder(TcxCanvas& canvas, int visibleIndex);
  virtual void DrawButtonBackground(TcxCanvas& canvas, const TcxEditButtonViewInfo& button,
                                    TColor color, const TRect& rect);
  virtual void DrawNativeButtonBackground(TcxCanvas& canvas, const TcxEditButtonViewInfo& button,
                                          const TRect& rect);
  virtual void DrawButtonKindContent(TcxCanvas& canvas, int visibleIndex, bool shifted,
                                     const TcxEditButtonFace& face);

  // A border for each style.
  virtual TcxEditButtonFace DrawButtonBorder3D(TcxCanvas& canvas,
                                               const TcxEditButtonViewInfo& button);
  virtual TcxEditButtonFace DrawButtonBorderFlat(TcxCanvas& canvas,
                                                 const TcxEditButtonViewInfo& button);
  virtual TcxEditButtonFace DrawButtonBorderHotFlat(TcxCanvas& canvas,
                                                    const TcxEditButtonViewInfo& button);
  virtual TcxEditButtonFace DrawButtonBorderNative(TcxCanvas& canvas,
                                                   const TcxEditButtonViewInfo& button);
  virtual TcxEditButtonFace DrawButtonBorderSimple(TcxCanvas& canvas,
                                                   const TcxEditButtonViewInfo& button);
  virtual TcxEditButtonFace DrawButtonBorderUltraFlat(TcxCanvas& canvas,
                                                      const TcxEditButtonViewInfo& button,
                                                      bool office11);

  // Each answers whether its handler has painted.
  bool FireDrawBackground(TcxCanvas* canvas);
  bool FireDrawButton(TcxCanvas* canvas, int visibleIndex);
  bool FireDrawButtonBackground(TcxCanvas* canvas, const TRect& rect, int visibleIndex);
  bool FireDrawButtonBorder(TcxCanvas* canvas, int visibleIndex, TcxEditButtonFace& face);

 private:
  bool HasSameBorder(const TcxCustomEditViewInfo& other) const;
  TcxEditButtonFace GetSkinnedButtonFace(const TcxEditButtonViewInfo& button) const;
  void DrawButtonLayers(TcxCanvas& canvas, int visibleIndex);
  void DrawButtonCaption(TcxCanvas& canvas, const TcxEditButtonViewInfo& button, bool shifted,
                         const TcxEditButtonFace& face);
  TRect DrawNativeFrame(TcxCanvas& canvas, TcxEditFrameKind frameKind);

  bool FDrawingButtons = false;
};

}  // namespace trovana::ui
