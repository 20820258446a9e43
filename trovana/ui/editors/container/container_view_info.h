#pragma once

#include "trovana/ui/editors/container/container_types.h"
#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/foundation/themes/themed_object_type.h"

namespace trovana::ui {

class TcxCustomLookAndFeelPainter;

// The calculated look of a container or a popup window, and the painting of its frame and ground.
class TcxContainerViewInfo : public TObject {
  TROVANA_CLASS(TcxContainerViewInfo, TObject)

 public:
  void Create() override {}

  // Copies what BuildUpdateRegion compares.
  virtual void Assign(const TcxContainerViewInfo* source);
  // What must be repainted to get from the previous view info to this one.
  virtual TcxRegion BuildUpdateRegion(const TcxContainerViewInfo* previous) const;
  virtual void Offset(int dx, int dy);

  virtual TcxContainerBorderStyle GetEditBorderStyle() const { return BorderStyle; }
  virtual void StoreBackgroundColor(TColor color) { BackgroundColor = color; }

  virtual void Paint(TcxCanvas& canvas) { PaintContent(canvas); }
  virtual void PaintContent(TcxCanvas& canvas);
  // The rectangle is the one that the border occupies.
  virtual void DrawBorder(TcxCanvas& canvas, const TRect& rect);

  TRect Bounds;
  // Inside the border.
  TRect BorderArea;
  // Where the inner control goes.
  TRect ClientRect;

  TColor BackgroundColor = clWindow;
  TColor BorderColor = clWindowFrame;
  // Unless the style is native, cbsUltraFlat and cbsOffice11 are stored as cbsSingle.
  TcxContainerBorderStyle BorderStyle = cbsNone;
  int BorderWidth = 0;
  TcxBorders Edges;
  bool Shadow = false;

  TcxContainerStateFlags StateFlags = cstNormal;
  TcxContainerHotTrackState HotTrackState = chtsOff;

  // Null unless a skin is in use.
  const TcxCustomLookAndFeelPainter* SkinPainter = nullptr;
  bool NativeStyle = false;
  TdxThemedObjectType ThemedObjectType = totEdit;
  int NativePart = 0;
  int ThemeState = 0;
};

void DrawContainerClassicBackground(TcxCanvas& canvas, TcxContainerViewInfo& viewInfo);
void DrawContainerNativeBackground(TcxCanvas& canvas, const TcxContainerViewInfo& viewInfo);

// A classic border. Only cbsSingle and cbsThick use the colour and the width.
void DrawContainerBorder(TcxCanvas& canvas, const TRect& rect, TcxContainerBorderStyle style,
                         TColor color, int width, TcxBorders edges);
// Paints the view info's shadow, if it has one, behind a border of that width round BorderArea, and
// gives the rectangle that the border occupies.
TRect DrawShadowBehindBorder(TcxCanvas& canvas, const TcxContainerViewInfo& viewInfo,
                             int borderWidth);
// The colour of the frame of an editor in the system's theme.
TColor GetNativeBorderColor();

}  // namespace trovana::ui
