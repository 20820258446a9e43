#include "trovana/ui/editors-extra/image/image_view.h"

#include <cmath>

#include "trovana/platform/core/scope.h"
#include "trovana/platform/graphics/gdi.h"
#include "trovana/ui/editors-extra/image/image.h"
#include "trovana/ui/editors-extra/image/picture_value.h"
#include "trovana/ui/editors/edit/edit_style.h"
#include "trovana/ui/editors/support/edit_drawing.h"
#include "trovana/ui/foundation/base/streams.h"
#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/foundation/drawing/parent_background.h"

namespace trovana::ui {
namespace {

bool IsEmptyPictureValue(const Variant& value) {
  return !(value.IsString() || value.IsArray()) || dxVariantToRawAnsiString(value).empty();
}

// A limit of -1 leaves that side free.
int LimitOrUnbounded(int limit) { return limit < 0 ? INT_MAX : limit; }

}  // namespace

// TcxImageViewInfo

TROVANA_DEFINE_CLASS(TcxImageViewInfo)

void TcxImageViewInfo::SetPicture(TPicture* picture) {
  if (picture != FOwnPicture.get()) FOwnPicture.reset();
  FPicture = picture;
}

TPicture& TcxImageViewInfo::EnsurePicture() {
  if (!FPicture) {
    FOwnPicture = New<TPicture>();
    FPicture = FOwnPicture.get();
  }
  return *FPicture;
}

TRect TcxImageViewInfo::GetPictureRect() const {
  const TRect& client = ClientRect;
  const TSize size{FPicture->GetWidth(), FPicture->GetHeight()};
  TRect result;
  if (NeedsPictureScaling(Stretch, Proportional, size, {client.Width(), client.Height()})) {
    result = Proportional ? FitRectProportionally(client, size.cx, size.cy) : client;
  } else {
    result = {client.Left, client.Top, client.Left + size.cx, client.Top + size.cy};
  }
  if (Center) {
    result.Offset((client.Width() - result.Width()) / 2, (client.Height() - result.Height()) / 2);
  } else {
    result.Offset(-ScrollOffset.X, -ScrollOffset.Y);
  }
  return result;
}

void TcxImageViewInfo::PaintContent(TcxCanvas& canvas) {
  if (IsTransparentPainting() && !IsInplace && Edit) {
    canvas.SaveClipRegion();
    canvas.IntersectClipRect(Bounds);
    cxDrawTransparentControlBackground(*Edit, canvas, Bounds);
    canvas.RestoreClipRegion();
  }

  TRect client = ClientRect;
  if (!HasPicture()) {
    Inherited::PaintContent(canvas);
    if (!Caption.empty()) {
      if (Font) canvas.SetFont(*Font);
      canvas.GetFont().SetColor(TextColor);
      canvas.GetBrush().SetStyle(bsClear);
      canvas.DrawText(Caption, client, {cxAlignHCenter, cxAlignVCenter, cxSingleLine});
      canvas.GetBrush().SetStyle(bsSolid);
    }
    if (ShowFocusRect) canvas.FrameRect(client, canvas.GetPen().GetColor());
    return;
  }

  const TRect pictureRect = GetPictureRect();
  canvas.SaveClipRegion();
  const auto restore = ScopeExit([&canvas] { canvas.RestoreClipRegion(); });
  canvas.ExcludeClipRect(client);
  DrawEditBackgroundAndButtons(canvas, *this, false, efkPlain);
  canvas.RestoreClipRegion();
  canvas.SaveClipRegion();

  if (ShowFocusRect) {
    canvas.FrameRect(client, canvas.GetPen().GetColor());
    client.Inflate(-1, -1);
  }
  canvas.IntersectClipRect(client);
  PaintPicture(canvas, pictureRect, client);
}

void TcxImageViewInfo::PaintPicture(TcxCanvas& canvas, const TRect& pictureRect,
                                    const TRect& client) {
  const TGraphic* graphic = FPicture->GetGraphic();
  if (IsTransparentPainting() || !graphic->GetTransparent()) {
    canvas.GetCanvas().StretchDraw(pictureRect, graphic);
  } else {
    // A transparent graphic goes over the background colour off screen, so that it does not
    // flicker.
    try {
      if (!FTempBitmap) FTempBitmap = New<TBitmap>();
      FTempBitmap->Create(pictureRect.Width(), pictureRect.Height());
      TCanvas& offscreen = FTempBitmap->GetCanvas();
      offscreen.GetBrush().SetColor(BackgroundColor);
      offscreen.FillRect({0, 0, pictureRect.Width(), pictureRect.Height()});
      offscreen.StretchDraw({0, 0, pictureRect.Width(), pictureRect.Height()}, graphic);
      canvas.Draw(pictureRect.Left, pictureRect.Top, FTempBitmap.get());
    } catch (const EOutOfResources&) {
      canvas.FillRectByColor(client, BackgroundColor);
      canvas.GetCanvas().StretchDraw(pictureRect, graphic);
    }
  }
  if (!IsTransparentPainting() && !pictureRect.Contains(client)) {
    canvas.ExcludeClipRect(pictureRect);
    canvas.FillRectByColor(client, BackgroundColor);
  }
}

// TcxImageViewData

TROVANA_DEFINE_CLASS(TcxImageViewData)

void TcxImageViewData::Calculate(TcxCanvas& canvas, const TRect& bounds, TPoint point,
                                 TcxContainerButton button, TShiftState shift,
                                 TcxCustomEditViewInfo& viewInfo, bool isMouseEvent) {
  Inherited::Calculate(canvas, bounds, point, button, shift, viewInfo, isMouseEvent);
  if (bounds.IsEmpty()) return;
  auto& info = static_cast<TcxImageViewInfo&>(viewInfo);
  const TcxCustomImageProperties& properties = *GetProperties();
  info.Caption = properties.GetCaption();
  info.Center = properties.GetCenter();
  info.Stretch = properties.GetStretch();
  info.Proportional = properties.GetProportional();
  info.ShowFocusRect = properties.GetShowFocusRect() && Focused && !IsInplace;
  if (info.Center || info.Stretch) info.ScrollOffset = {};
}

void TcxImageViewData::EditValueToDrawValue(TcxCanvas&, const Variant& editValue,
                                            TcxCustomEditViewInfo& viewInfo) {
  auto& info = static_cast<TcxImageViewInfo&>(viewInfo);
  if (IsEmptyPictureValue(editValue)) {
    if (TPicture* picture = info.GetPicture()) picture->SetGraphic(nullptr);
    return;
  }
  TPicture& picture = info.EnsurePicture();
  const TcxCustomImageProperties& properties = *GetProperties();
  LoadPicture(picture,
              properties.GetGraphicClass(InplacePosition.Item, InplacePosition.RecordIndex, false),
              editValue);
  if (properties.GetGraphicTransparency() != gtDefault && picture.GetGraphic())
    picture.GetGraphic()->SetTransparent(properties.GetGraphicTransparency() == gtTransparent);
}

TSize TcxImageViewData::GetEditContentSize(TcxCanvas& canvas, const Variant& editValue,
                                           const TcxEditSizeProperties& limits) {
  const TcxCustomImageProperties& properties = *GetProperties();
  if (!IsInplace) {
    const auto* image = dynamic_cast<const TcxCustomImage*>(Edit);
    return image ? TSize{image->GetPicture()->GetWidth(), image->GetPicture()->GetHeight()}
                 : TSize{};
  }
  if (Edit) {
    const TRect margins = GetEditContentDefaultOffsets();
    return {Edit->GetWidth() - margins.Left - margins.Right,
            Edit->GetHeight() - margins.Top - margins.Bottom};
  }
  TSize size{0, TcxCustomImageProperties::kDefaultHeight};
  if (!editValue.IsString() && !editValue.IsArray()) {
    if (properties.GetCaption().empty()) return size;
    canvas.SetFont(Style->GetDisplayFont());
    const TRect textExtent = canvas.TextExtent(properties.GetCaption(),
                                               {0, 0, INT_MAX / 2, INT_MAX / 2}, {cxSingleLine});
    return {textExtent.Width(), textExtent.Height()};
  }
  const auto picture = New<TPicture>();
  LoadPicture(*picture,
              properties.GetGraphicClass(InplacePosition.Item, InplacePosition.RecordIndex, false),
              editValue);
  size = {picture->GetWidth(), picture->GetHeight()};
  if (NeedsPictureScaling(properties.GetStretch(), properties.GetProportional(), size,
                          {LimitOrUnbounded(limits.Width), LimitOrUnbounded(limits.Height)})) {
    if (limits.Width > 0 && size.cx > 0) {
      size = {limits.Width, static_cast<int>(std::nearbyint(static_cast<double>(limits.Width) *
                                                            size.cy / size.cx))};
    } else if (limits.Height > 0 && size.cy >= 1) {
      size = {
          static_cast<int>(std::nearbyint(static_cast<double>(limits.Height) * size.cx / size.cy)),
          limits.Height};
    }
  }
  return size;
}

}  // namespace trovana::ui
