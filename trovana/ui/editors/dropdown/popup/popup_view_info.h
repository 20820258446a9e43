#pragma once

#include <optional>

#include "trovana/platform/core/event.h"
#include "trovana/ui/editors/container/container_view_info.h"
#include "trovana/ui/editors/edit/edit_types.h"
#include "trovana/ui/foundation/look/look_and_feel.h"
#include "trovana/ui/foundation/painters/painter_types.h"

namespace trovana::ui {

TROVANA_ENUM(TcxSizeGripCorner, sgcTopLeft, sgcTopRight, sgcBottomLeft, sgcBottomRight);

// The edges that a drag moves: -1 is the left or top one, 1 the right or bottom one, 0 neither.
struct TcxSizingDirection {
  int Horz = 0;
  int Vert = 0;
};

// The calculated look of an editor's popup: its border, client edge and shadow, and the system
// panel, a strip with a sizing grip and a close button.
class TcxCustomEditPopupWindowViewInfo : public TcxContainerViewInfo {
  TROVANA_CLASS(TcxCustomEditPopupWindowViewInfo, TcxContainerViewInfo)

 public:
  // Lays everything out within Bounds.
  virtual void Calculate();

  // The distance of each side of the client area from that of the window.
  virtual TRect GetClientExtent();
  int GetBorderWidth();
  int GetClientEdgeWidth() const;
  virtual int GetSysPanelHeight() const;
  TSize GetMinSize();

  // The corner of the grip, as a direction.
  TcxSizingDirection GetGripDirection() const;
  // Nothing where the window cannot be sized.
  virtual std::optional<TcxSizingDirection> GetSizingDirection(TPoint point) const;

  // TcxContainerViewInfo
  void PaintContent(TcxCanvas& canvas) override;
  void DrawBorder(TcxCanvas& canvas, const TRect& rect) override;

  TcxEditPopupBorderStyle PopupBorderStyle = epbsDefault;
  TcxLookAndFeelKind LookAndFeelKind = lfUltraFlat;
  bool ClientEdge = false;
  bool CloseButton = false;
  bool Sizeable = false;
  bool SysPanelStyle = false;
  int MinSysPanelHeight = 0;
  // The system panel lies along the grip's side.
  TcxSizeGripCorner SizeGripCorner = sgcBottomRight;
  TcxButtonState CloseButtonState = cxbsNormal;

  // Left by Calculate. InnerRect holds the client area and the system panel.
  TRect InnerRect;
  TRect CloseButtonRect;
  TRect SizeGripRect;
  TRect SizeGripSizingRect;
  // 0 unless the system panel is themed.
  int CloseButtonThemeState = 0;
  int SizingZone = 0;
  int SysPanelHeight = 0;

  // Also raised with a null canvas, only to ask for the width.
  Event<void(TObject* sender, TcxCanvas* canvas, const TRect& rect, bool& handled, int& width)>
      OnCustomDrawBorder;

 protected:
  // The four pixels of epbsFrame3D.
  virtual void DrawFrame3D(TcxCanvas& canvas, const TRect& rect);
  static void DrawWindowFrame(TcxCanvas& canvas, const TRect& rect);

 private:
  bool HasThinBorder() const { return NativeStyle || SkinPainter; }
  bool HasSeparator() const;
  bool IsSysPanelThemed() const;
  std::optional<TSize> GetThemedCloseButtonSize() const;
  TSize GetThemedSizeBoxSize() const;
  int GetNaturalSysPanelHeight() const;
  TSize GetGripSize() const;
  TSize GetCloseButtonSize() const;
  TRect PlaceCloseButton() const;

  static void DrawRaisedEdges(TcxCanvas& canvas, const TRect& rect);
  TColor GetLineColor() const;
  void DrawSeparator(TcxCanvas& canvas) const;
  void DrawClientEdge(TcxCanvas& canvas) const;
  void DrawSizeGrip(TcxCanvas& canvas) const;
  void DrawCloseButton(TcxCanvas& canvas) const;
  void FillBackground(TcxCanvas& canvas, const TRect& rect) const;
};

}  // namespace trovana::ui
