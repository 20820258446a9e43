#include "trovana/ui/editors-extra/check_box/check_drawing.h"

#include <vssym32.h>

#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/editors/support/drawing_utils.h"
#include "trovana/ui/editors/support/frames.h"
#include "trovana/ui/editors/support/solid_brushes.h"
#include "trovana/ui/foundation/painters/standard_painter.h"
#include "trovana/ui/foundation/painters/themed_painter.h"
#include "trovana/ui/foundation/themes/themes.h"

namespace trovana::ui {
namespace {

// Where the mask is black the brush colour is set; where it is white the canvas stays.
constexpr DWORD kMaskedBrushCopy = 0xB8074A;
// The frame and the ring that the content leaves on each side.
constexpr int kCheckContentInset = 2;
// The strip's normal columns: unchecked, checked and grayed.
constexpr int kGlyphColumns = 3;

Owned<TBitmap> gCheckMarkMask;

TSize StandardCheckSize() { return TcxStandardLookAndFeelPainter::Instance().CheckButtonSize(); }

bool IsFlatStyle(TcxContainerBorderStyle style) {
  return style == cbsUltraFlat || style == cbsOffice11;
}

// A grayed check that shows the mark.
bool ShowsMark(const TcxEditCheckParams& params) {
  return params.State == cbsChecked ||
         (params.State == cbsGrayed && params.NullStyle == nssGrayedChecked);
}

void PaintCheckGlyph(TcxCanvas& canvas, const TcxEditCheckParams& params) {
  const TBitmap& glyph = *params.Glyph;
  const TRect& rect = params.Bounds;
  const int cellWidth = glyph.GetWidth() / params.GlyphCount;
  const int cell = CheckGlyphCellIndex(params.State, params.VisualState, params.GrayedAllowed,
                                       params.GlyphCount);
  auto piece = New<TBitmap>(rect.Width(), rect.Height(), glyph.GetPixelFormat());
  piece->SetTransparentColor(glyph.GetTransparentColor());
  const TPoint source(cellWidth * cell, (glyph.GetHeight() - rect.Height()) / 2);
  ::BitBlt(piece->GetCanvas().GetBareHandle(), 0, 0, rect.Width(), rect.Height(),
           glyph.GetCanvas().GetBareHandle(), source.X, source.Y, SRCCOPY);
  const TColor background =
      params.BackgroundColor == clNone ? clNone : ResolveColor(params.BackgroundColor);
  DrawCanvasGlyph(canvas, rect.Left, rect.Top, *piece, background,
                  params.VisualState != cvsDisabled);
}

TColor FlatFrameColor(const TcxEditCheckParams& params) {
  const bool office11 = params.BorderStyle == cbsOffice11;
  const TcxCheckVisualState visual = params.VisualState;
  if (office11 && visual == cvsNormal && !params.IsDesigning && !params.Focused) return clBtnText;
  if (visual == cvsHot || visual == cvsPressed || (params.IsDesigning && visual != cvsDisabled) ||
      (visual == cvsNormal && params.Focused)) {
    return GetEditHotBorderColor(office11);
  }
  return clBtnShadow;
}

void PaintCheckFrame(TcxCanvas& canvas, const TcxEditCheckParams& params) {
  TRect rect = params.Bounds;
  if (params.NativeStyle) {
    dxDrawThemeBackground(dxOpenThemeForObjectType(totButton), canvas.GetHandle(), BP_CHECKBOX,
                          CheckThemeStateId(params.State, params.VisualState), rect);
    return;
  }
  const int offset = CheckBorderOffset(params.BorderStyle, false, false, params.SkinPainter);
  if (params.DrawBackground && offset > 0) canvas.FrameRect(rect, params.BackgroundColor, offset);
  rect.Inflate(-offset, -offset);
  switch (params.BorderStyle) {
    case cbsNone:
      break;
    case cbsSingle:
      canvas.FrameRect(rect, params.BorderColor);
      break;
    case cbsThick:
      canvas.FrameRect(rect, params.BorderColor, 2);
      break;
    case cbsFlat:
      canvas.DrawEdge(rect, true, true);
      canvas.FrameRect(rect.Inflated(-1, -1), clBtnFace);
      break;
    case cbs3D:
      canvas.DrawEdge(rect, true, true);
      canvas.DrawComplexFrame(rect.Inflated(-1, -1), cl3DDkShadow, cl3DLight);
      break;
    case cbsUltraFlat:
    case cbsOffice11:
      canvas.FrameRect(rect, FlatFrameColor(params));
      break;
  }
}

TColor FlatCheckContentColor(const TcxEditCheckParams& params) {
  switch (params.VisualState) {
    case cvsNormal:
      return params.State == cbsGrayed && params.NullStyle == nssInactive ? clBtnFace : clWindow;
    case cvsHot:
    case cvsPressed:
      return GetEditButtonHighlightColor(params.VisualState == cvsPressed,
                                         params.BorderStyle == cbsOffice11);
    case cvsDisabled:
      break;
  }
  return clBtnFace;
}

void PaintCheckMark(TcxCanvas& canvas, const TRect& content, TColor color) {
  if (!gCheckMarkMask) return;
  const ScopedClipRegion clip(canvas, content);
  const TRect rect = content.Inflated(kCheckContentInset, kCheckContentInset);
  canvas.SetBrushColor(color);
  ::BitBlt(canvas.GetHandle(), rect.Left, rect.Top, gCheckMarkMask->GetWidth(),
           gCheckMarkMask->GetHeight(), gCheckMarkMask->GetCanvas().GetBareHandle(), 0, 0,
           kMaskedBrushCopy);
}

void PaintFlatCheckContent(TcxCanvas& canvas, const TcxEditCheckParams& params,
                           const TRect& content) {
  ::FillRect(canvas.GetBareHandle(), content.Native(),
             GetCachedSolidBrush(FlatCheckContentColor(params)));
  if (!ShowsMark(params)) return;
  const bool dim = params.VisualState == cvsDisabled || params.State == cbsGrayed;
  PaintCheckMark(canvas, content, dim ? clBtnShadow : clBtnText);
}

UINT ClassicCheckFlags(const TcxEditCheckParams& params) {
  UINT flags = DFCS_BUTTONCHECK;
  if (params.VisualState == cvsDisabled) {
    flags |= DFCS_BUTTON3STATE | DFCS_PUSHED;
    const bool inactive = params.State == cbsUnchecked ||
                          (params.State == cbsGrayed && params.NullStyle != nssGrayedChecked);
    flags |= inactive ? DFCS_INACTIVE : DFCS_CHECKED;
  } else {
    if (params.State == cbsChecked) flags |= DFCS_CHECKED;
    if (params.State == cbsGrayed) {
      flags |= DFCS_BUTTON3STATE;
      if (params.NullStyle == nssInactive) flags |= DFCS_INACTIVE;
      if (params.NullStyle == nssGrayedChecked) flags |= DFCS_CHECKED;
    }
    if (params.VisualState == cvsPressed) flags |= DFCS_PUSHED;
  }
  if (params.BorderStyle != cbs3D) flags |= DFCS_FLAT;
  return flags;
}

void PaintClassicCheckContent(TcxCanvas& canvas, const TcxEditCheckParams& params,
                              const TRect& content) {
  const ScopedClipRegion clip(canvas, content);
  TRect box = content.Inflated(kCheckContentInset, kCheckContentInset);
  ::DrawFrameControl(canvas.GetHandle(), box.Native(), DFC_BUTTON, ClassicCheckFlags(params));
}

void PaintCheckContent(TcxCanvas& canvas, const TcxEditCheckParams& params) {
  const TRect content = params.Bounds.Inflated(-kCheckContentInset, -kCheckContentInset);
  if (content.IsEmpty()) return;
  if (IsFlatStyle(params.BorderStyle)) {
    PaintFlatCheckContent(canvas, params, content);
  } else {
    PaintClassicCheckContent(canvas, params, content);
  }
}

// Pixels that differ between the system's unchecked and checked box are the mark. The boxes are
// drawn by the system rather than taken from its picture of check boxes, whose cells do not lie
// at the same pitch everywhere.
Owned<TBitmap> BuildCheckMarkMask() {
  const TSize size = StandardCheckSize();
  const auto drawBox = [&](UINT state) {
    auto box = New<TBitmap>(size.cx, size.cy, pf24bit);
    TRect rect(0, 0, size.cx, size.cy);
    ::DrawFrameControl(box->GetCanvas().GetHandle(), rect.Native(), DFC_BUTTON,
                       DFCS_BUTTONCHECK | DFCS_FLAT | state);
    return box;
  };
  const auto unchecked = drawBox(0);
  const auto checked = drawBox(DFCS_CHECKED);
  auto mask = New<TBitmap>(size.cx, size.cy, pf24bit);
  TCanvas& target = mask->GetCanvas();
  for (int y = 0; y < size.cy; ++y) {
    for (int x = 0; x < size.cx; ++x) {
      const bool same =
          unchecked->GetCanvas().GetPixel(x, y) == checked->GetCanvas().GetPixel(x, y);
      target.SetPixel(x, y, same ? clWhite : clBlack);
    }
  }
  return mask;
}

}  // namespace

TcxButtonState CheckButtonState(TcxCheckVisualState visualState) {
  constexpr TcxButtonState kStates[] = {cxbsNormal, cxbsHot, cxbsPressed, cxbsDisabled};
  return kStates[Ord(visualState)];
}

void PaintEditCheck(TcxCanvas& canvas, const TcxEditCheckParams& given) {
  TcxEditCheckParams params = given;
  if (!params.DrawBackground) params.BackgroundColor = clNone;
  if (params.State == cbsGrayed && params.NullStyle == nssUnchecked) params.State = cbsUnchecked;
  if (HasCheckGlyph(params.Glyph, params.GlyphCount)) return PaintCheckGlyph(canvas, params);
  if (params.SkinPainter) {
    if (params.DrawBackground) canvas.FillRectByColor(params.Bounds, params.BackgroundColor);
    params.SkinPainter->DrawCheck(canvas, params.Bounds, CheckButtonState(params.VisualState),
                                  params.State);
    return;
  }
  PaintCheckFrame(canvas, params);
  if (!params.NativeStyle) PaintCheckContent(canvas, params);
}

TSize MeasureEditCheck(bool nativeStyle, const TBitmap* glyph, int glyphCount,
                       const TcxCustomLookAndFeelPainter* skinPainter) {
  if (HasCheckGlyph(glyph, glyphCount)) return {glyph->GetWidth() / glyphCount, glyph->GetHeight()};
  if (skinPainter) return skinPainter->CheckButtonSize();
  if (CanUseNativeTheme(nativeStyle, totButton)) {
    return TcxWinXPLookAndFeelPainter::Instance().CheckButtonSize();
  }
  return StandardCheckSize();
}

int CheckBorderOffset(TcxContainerBorderStyle borderStyle, bool nativeStyle, bool glyphUsable,
                      const TcxCustomLookAndFeelPainter* skinPainter) {
  if (nativeStyle || glyphUsable || skinPainter) return 0;
  return kContainerMaxBorderWidth - GetContainerBorderWidth(borderStyle);
}

int CheckBorderOffsetForKind(TcxLookAndFeelKind kind, bool nativeStyle, bool glyphUsable,
                             const TcxCustomLookAndFeelPainter* skinPainter) {
  if (nativeStyle || glyphUsable || skinPainter) return 0;
  return kContainerMaxBorderWidth - GetLookAndFeelKindBorderWidth(kind);
}

int CheckGlyphCellIndex(TcxCheckBoxState state, TcxCheckVisualState visualState, bool grayedAllowed,
                        int glyphCount) {
  const bool twoColumns = !grayedAllowed && glyphCount % 2 == 0 && glyphCount % 3 != 0;
  const int columns = twoColumns ? 2 : kGlyphColumns;
  int index = Ord(state);
  if (visualState == cvsPressed) index += columns;
  if (glyphCount <= index && index > columns - 1) index %= columns;
  return index;
}

bool HasCheckGlyph(const TBitmap* glyph, int glyphCount) {
  return glyphCount > 0 && IsGlyphAssigned(glyph);
}

int CheckThemeStateId(TcxCheckBoxState state, TcxCheckVisualState visualState) {
  return 1 + 4 * Ord(state) + Ord(visualState);
}

const TBitmap* GetCheckMarkMask() { return gCheckMarkMask.get(); }

void LoadCheckMarkMask(Startup& startup) {
  gCheckMarkMask = BuildCheckMarkMask();
  startup.OnShutdown([] { gCheckMarkMask.reset(); });
}

}  // namespace trovana::ui
