// The routines that measure and draw one check mark box, shared by the check box and the check list
// box so that a check looks the same in both.
#pragma once

#include "trovana/platform/core/startup.h"
#include "trovana/ui/editors/container/container_types.h"
#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/foundation/look/look_and_feel.h"
#include "trovana/ui/foundation/painters/painter_types.h"

namespace trovana {
class TBitmap;
}

namespace trovana::ui {

class TcxCustomLookAndFeelPainter;

// How a grayed check is drawn.
TROVANA_ENUM(TcxCheckBoxNullValueShowingStyle, nssUnchecked, nssInactive, nssGrayedChecked);

// The look of a check under the mouse and the keyboard.
TROVANA_ENUM(TcxCheckVisualState, cvsNormal, cvsHot, cvsPressed, cvsDisabled);

// What PaintEditCheck draws.
struct TcxEditCheckParams {
  TRect Bounds;
  TcxCheckBoxState State = cbsUnchecked;
  TcxCheckVisualState VisualState = cvsNormal;
  // A strip of GlyphCount cells that replaces the drawn check.
  const TBitmap* Glyph = nullptr;
  int GlyphCount = 0;
  TcxContainerBorderStyle BorderStyle = cbsNone;
  bool NativeStyle = false;
  TColor BorderColor = clBtnShadow;
  TColor BackgroundColor = clWindow;
  bool DrawBackground = true;
  bool IsDesigning = false;
  bool Focused = false;
  // Chooses only the layout of the glyph strip.
  bool GrayedAllowed = true;
  const TcxCustomLookAndFeelPainter* SkinPainter = nullptr;
  TcxCheckBoxNullValueShowingStyle NullStyle = nssGrayedChecked;
};

void PaintEditCheck(TcxCanvas& canvas, const TcxEditCheckParams& params);
TSize MeasureEditCheck(bool nativeStyle, const TBitmap* glyph, int glyphCount,
                       const TcxCustomLookAndFeelPainter* skinPainter);

// The ring between the check rectangle and the frame that is drawn in it.
int CheckBorderOffset(TcxContainerBorderStyle borderStyle, bool nativeStyle, bool glyphUsable,
                      const TcxCustomLookAndFeelPainter* skinPainter);
int CheckBorderOffsetForKind(TcxLookAndFeelKind kind, bool nativeStyle, bool glyphUsable,
                             const TcxCustomLookAndFeelPainter* skinPainter);

// The cell of a glyph strip that shows a state.
int CheckGlyphCellIndex(TcxCheckBoxState state, TcxCheckVisualState visualState, bool grayedAllowed,
                        int glyphCount);
bool HasCheckGlyph(const TBitmap* glyph, int glyphCount);
// The state of the theme's check box part.
int CheckThemeStateId(TcxCheckBoxState state, TcxCheckVisualState visualState);
TcxButtonState CheckButtonState(TcxCheckVisualState visualState);

// The mask of the check mark: black where the mark is. It is made from the system's check box
// pictures at the start-up.
const TBitmap* GetCheckMarkMask();
void LoadCheckMarkMask(Startup& startup);

}  // namespace trovana::ui
