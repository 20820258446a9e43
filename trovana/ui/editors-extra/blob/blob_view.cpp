#include "trovana/ui/editors-extra/blob/blob_view.h"

#include "trovana/platform/core/scope.h"
#include "trovana/ui/data/support/variant_compare.h"
#include "trovana/ui/editors/edit/custom_edit.h"
#include "trovana/ui/editors/support/drawing_utils.h"
#include "trovana/ui/editors/support/edit_drawing.h"

namespace trovana::ui {

// TcxBlobEditViewInfo

TROVANA_DEFINE_CLASS(TcxBlobEditViewInfo)

void TcxBlobEditViewInfo::Offset(int dx, int dy) {
  Inherited::Offset(dx, dy);
  IconRect.Offset(dx, dy);
}

void TcxBlobEditViewInfo::PaintContent(TcxCanvas& canvas) {
  if (!canvas.RectVisible(Bounds)) return;
  if (ImageIndex == -1) {
    DrawEditBackgroundAndButtons(canvas, *this, !Transparent, efkPlain);
    if (!DisplayText.empty()) PaintText(canvas);
  } else {
    TCustomImageList* images = GetBlobImages();
    const TRect glyphArea = IconRect.Intersection(ClientRect);
    {
      canvas.SaveClipRegion();
      const auto restore = ScopeExit([&canvas] { canvas.RestoreClipRegion(); });
      canvas.IntersectClipRect(glyphArea);
      if (images && Transparent) {
        images->Draw(canvas.GetCanvas(), IconRect.Left, IconRect.Top, ImageIndex, Enabled);
      } else if (images) {
        DrawImageListImage(canvas, *images, ImageIndex, nullptr, Enabled, BackgroundColor,
                           IconRect);
      }
    }
    if (!Transparent) canvas.ExcludeClipRect(glyphArea);
    DrawEditBackgroundAndButtons(canvas, *this, !Transparent, efkPlain);
  }
  if (Focused && !IsInplace && !PopupShown) {
    TRect focus = ClientRect;
    focus.Inflate(-1, -1);
    canvas.GetFont().SetColor(clWhite);
    canvas.GetBrush().SetColor(clBlack);
    canvas.DrawFocusRect(focus);
  }
}

// TcxBlobEditViewData

TROVANA_DEFINE_CLASS(TcxBlobEditViewData)

void TcxBlobEditViewData::Calculate(TcxCanvas& canvas, const TRect& bounds, TPoint point,
                                    TcxContainerButton button, TShiftState shift,
                                    TcxCustomEditViewInfo& viewInfo, bool isMouseEvent) {
  Inherited::Calculate(canvas, bounds, point, button, shift, viewInfo, isMouseEvent);
  auto& blob = static_cast<TcxBlobEditViewInfo&>(viewInfo);
  const TRect& client = blob.ClientRect;
  const TCustomImageList* images = GetBlobImages();
  const int width = images ? images->GetWidth() : 0;
  const int height = images ? images->GetHeight() : 0;
  const int left = client.Left + (client.Width() - width) / 2;
  const int top = client.Top + (client.Height() - height) / 2;
  blob.IconRect = TRect(left, top, left + width, top + height);
  if (Edit) EditValueToDrawValue(canvas, Edit->GetEditValue(), viewInfo);
  CalculateTextFlags(canvas, blob);
}

void TcxBlobEditViewData::EditValueToDrawValue(TcxCanvas& canvas, const Variant& editValue,
                                               TcxCustomEditViewInfo& viewInfo) {
  TcxCustomBlobEditProperties& properties = *GetProperties();
  properties.CheckBlobEditKind();
  auto& blob = static_cast<TcxBlobEditViewInfo&>(viewInfo);
  if (properties.GetBlobPaintStyle() != bpsIcon) {
    Inherited::EditValueToDrawValue(canvas, editValue, viewInfo);
    blob.ImageIndex = -1;
    return;
  }
  blob.DisplayText.clear();
  int index = -1;
  switch (properties.GetBlobEditKind()) {
    case bekMemo:
      index = TcxCustomBlobEditProperties::kMemoImage;
      break;
    case bekPict:
      index = TcxCustomBlobEditProperties::kPictImage;
      break;
    case bekOle:
      index = TcxCustomBlobEditProperties::kOleImage;
      break;
    case bekBlob:
      index = TcxCustomBlobEditProperties::kBlobImage;
      break;
    default:
      // A kind that is not known yet shows no glyph.
      break;
  }
  if (index >= 0 && !VarIsNullOrEmptyText(editValue)) ++index;
  blob.ImageIndex = index;
}

std::wstring TcxBlobEditViewData::GetRawDisplayText(const Variant& editValue) {
  return GetBlobDisplayText(editValue, *GetProperties(), false);
}

void TcxBlobEditViewData::CalculateTextFlags(TcxCanvas&, TcxCustomTextEditViewInfo& viewInfo) {
  viewInfo.TextFlags = {cxtoCenterVert, cxtoSingleLine};
  if (!IsInplace || PaintFlags.Contains(epfEndEllipsis)) viewInfo.TextFlags += cxtoEndEllipsis;
}

TcxEditFixedSize TcxBlobEditViewData::CalculateButtonsHeightCorrection(
    TcxCanvas& canvas, TcxCustomEditViewInfo& viewInfo, const TcxEditSizeProperties& limits) {
  TcxEditFixedSize size = Inherited::CalculateButtonsHeightCorrection(canvas, viewInfo, limits);
  if (GetProperties()->GetBlobPaintStyle() == bpsIcon) {
    if (const TCustomImageList* images = GetBlobImages())
      size.NonClientSize.cx += images->GetWidth();
  }
  return size;
}

}  // namespace trovana::ui
