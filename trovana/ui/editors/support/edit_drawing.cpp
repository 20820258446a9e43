#include "trovana/ui/editors/support/edit_drawing.h"

#include <vssym32.h>

#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/editors/edit/edit_style.h"
#include "trovana/ui/editors/edit/properties/properties.h"
#include "trovana/ui/editors/edit/view/view_data.h"
#include "trovana/ui/editors/edit/view/view_info.h"
#include "trovana/ui/editors/support/drawing_utils.h"
#include "trovana/ui/editors/support/frames.h"
#include "trovana/ui/editors/support/solid_brushes.h"
#include "trovana/ui/foundation/themes/themes.h"

namespace trovana::ui {
namespace {

constexpr int kClassicButtonMargins = 4;
constexpr int kCaptionPadding = 3;

// What the theme's border takes from the width and the height of a button.
TSize GetThemedButtonMargins(TcxCanvas& canvas, TdxThemedObjectType type) {
  constexpr TRect kSample(0, 0, 100, 100);
  const TRect content = dxGetThemeBackgroundContentRect(
      dxOpenThemeForObjectType(type), canvas.GetBareHandle(), BP_PUSHBUTTON, PBS_NORMAL, kSample);
  return {kSample.Width() - content.Width(), kSample.Height() - content.Height()};
}

void DrawClassicEditBorder(TcxCanvas& canvas, const TcxCustomEditViewInfo& viewInfo) {
  const int width = GetEditBorderWidth(viewInfo.EditBorderStyle, viewInfo.SkinPainter);
  TcxContainerBorderStyle style = viewInfo.GetEditBorderStyle();
  if (viewInfo.SkinPainter && style != cbsNone) style = cbsSingle;
  DrawContainerBorder(canvas, DrawShadowBehindBorder(canvas, viewInfo, width), style,
                      viewInfo.BorderColor, width, viewInfo.Edges);
}

void DrawBackground(TcxCanvas& canvas, TcxCustomEditViewInfo& viewInfo, bool fillContent,
                    TcxEditFrameKind frameKind) {
  if (viewInfo.DrawCustomBackground(canvas)) return;
  if (viewInfo.NativeStyle) return viewInfo.DrawEditBackground(canvas, fillContent, frameKind);
  DrawClassicEditBorder(canvas, viewInfo);
  if (viewInfo.Transparent) return;
  if (fillContent) {
    FillRectSolid(canvas, viewInfo.IsInplace ? viewInfo.Bounds : viewInfo.BorderArea,
                  viewInfo.BackgroundColor);
  } else if (viewInfo.IsInplace) {
    FillRectOutside(canvas, viewInfo.Bounds, viewInfo.BorderArea, viewInfo.BackgroundColor);
  }
}

}  // namespace

int GetEditBorderWidth(TcxEditBorderStyle style, const TcxCustomLookAndFeelPainter* skinPainter) {
  if (skinPainter) return style == ebsThick ? kContainerMaxBorderWidth : 1;
  return GetContainerBorderWidth(static_cast<TcxContainerBorderStyle>(style));
}

bool HasEditShadow(const TcxCustomEditViewData& viewData) {
  const TcxCustomEditStyle& style = *viewData.GetEditStyle();
  return style.GetShadow() && !viewData.IsNativeStyleAvailable(style.GetLookAndFeel());
}

int GetEditButtonContentMargins(TcxCanvas& canvas, const TcxEditButtonViewInfoData& data) {
  return data.NativeStyle ? GetThemedButtonMargins(canvas, data.GetThemedObjectType()).cx
                          : kClassicButtonMargins;
}

int CalculateEditButtonWidth(TcxCanvas& canvas, TcxEditButtonViewInfoData& data) {
  data.NativeStyle = CanUseNativeTheme(data.NativeStyle, data.GetThemedObjectType());
  const int margins = GetEditButtonContentMargins(canvas, data);
  if (data.Width > 0) return std::max(data.Width, margins);
  if (data.Kind == bkGlyph && IsGlyphAssigned(data.Glyph)) return data.Glyph->GetWidth() + margins;
  const int standard = ::GetSystemMetrics(SM_CYHSCROLL);
  if (data.Kind != bkText) return standard;
  return std::max(standard, margins + canvas.TextWidth(data.VisibleCaption) + kCaptionPadding);
}

int GetButtonContentTopOffset(TcxCanvas& canvas, TcxEditButtonStyle style, bool native) {
  if (native) return GetThemedButtonMargins(canvas, totButton).cy;
  if (style == btsDefault) return 0;
  return style == bts3D ? kClassicButtonMargins : kClassicButtonMargins / 2;
}

int GetInplaceButtonsHeightCorrection(const TcxCustomEditProperties& properties, bool inplace) {
  return inplace && properties.GetButtons()->GetCount() > 0 ? 1 : 0;
}

void DrawEditBackgroundAndButtons(TcxCanvas& canvas, TcxCustomEditViewInfo& viewInfo,
                                  bool fillContent, TcxEditFrameKind frameKind) {
  if (viewInfo.GetButtonCount() > 0 && !viewInfo.GetButton(0).Transparent) {
    const ScopedClipRegion clip(canvas);
    for (const auto& button : viewInfo.ButtonsInfo) canvas.ExcludeClipRect(button->Bounds);
    DrawBackground(canvas, viewInfo, fillContent, frameKind);
  } else {
    DrawBackground(canvas, viewInfo, fillContent, frameKind);
  }
  viewInfo.DrawButtons(canvas);
}

}  // namespace trovana::ui
