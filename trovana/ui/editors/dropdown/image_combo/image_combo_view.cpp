#include "trovana/ui/editors/dropdown/image_combo/image_combo_view.h"

#include "trovana/ui/editors/dropdown/image_combo/image_combo_box.h"
#include "trovana/ui/editors/support/drawing_utils.h"
#include "trovana/ui/foundation/drawing/image_list.h"
#include "trovana/ui/foundation/themes/composition.h"

namespace trovana::ui {
namespace {

// On each side of the image.
constexpr int kImageMargin = 2;
constexpr TSize kTextMargins{2, 1};

// Places the image within the area, and takes its room out of that.
TRect PlaceImage(TRect& area, TSize image, TcxImageAlign align, bool alone) {
  TRect bounds = area.Inflated(-kImageMargin, 0);
  if (image.cx >= bounds.Width()) {
    area.Left = area.Right;
  } else if (alone) {
    bounds = bounds.Centered({image.cx, bounds.Height()});
  } else if (align == iaRight) {
    bounds.Left = bounds.Right - image.cx;
    area.Right = bounds.Left - kImageMargin;
  } else {
    bounds.Right = bounds.Left + image.cx;
    area.Left = bounds.Right + kImageMargin;
  }
  return bounds.Centered({bounds.Width(), std::min(image.cy, bounds.Height())});
}

TcxImageComboBoxViewInfo& AsImageInfo(TcxCustomEditViewInfo& viewInfo) {
  return static_cast<TcxImageComboBoxViewInfo&>(viewInfo);
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxImageComboBoxViewInfo)
TROVANA_DEFINE_CLASS(TcxImageComboBoxViewData)

void TcxImageComboBoxViewInfo::Offset(int dx, int dy) {
  Inherited::Offset(dx, dy);
  ImageBounds.Offset(dx, dy);
}

void TcxImageComboBoxViewInfo::PaintContent(TcxCanvas& canvas) {
  if (!canvas.RectVisible(Bounds)) return;
  Inherited::PaintContent(canvas);
  if (!cxIsImageIndexValid(Images, ImageIndex)) return;
  const ScopedClipRegion clip(canvas, ImageBounds.Intersection(BorderArea));
  if (Transparent || (NativeStyle && IsCompositionEnabled())) {
    Images->Draw(canvas.GetCanvas(), ImageBounds.Left, ImageBounds.Top, ImageIndex, Enabled);
  } else {
    DrawImageListImage(canvas, *Images, ImageIndex, nullptr, Enabled, BackgroundColor, ImageBounds);
  }
}

bool TcxImageComboBoxViewData::UsesComboFrame() const { return IsCompositionEnabled(); }

std::wstring TcxImageComboBoxViewData::GetRawDisplayText(const Variant& editValue) {
  return GetProperties()->GetDisplayValueInfo(editValue).Text;
}

// The display text handler may free the view info, as a grid frees its cells'.
void TcxImageComboBoxViewData::EditValueToDrawValue(TcxCanvas&, const Variant& editValue,
                                                    TcxCustomEditViewInfo& viewInfo) {
  TcxImageComboBoxViewInfo& info = AsImageInfo(viewInfo);
  CalculateHighlight(info);
  TcxImageComboBoxDisplayValue shown = GetProperties()->GetDisplayValueInfo(editValue);
  const KeepAlive infoPin(&viewInfo);
  OnPrepareDisplayText(this, shown.Text);
  if (infoPin.IsFreed()) return;
  info.DisplayText = std::move(shown.Text);
  info.ImageIndex = shown.ImageIndex;
}

void TcxImageComboBoxViewData::DisplayValueToDrawValue(const Variant&,
                                                       TcxCustomEditViewInfo& viewInfo) {
  const auto* combo = dynamic_cast<const TcxCustomImageComboBox*>(Edit);
  const TcxImageComboBoxItem* item = combo ? combo->GetCurrentItem() : nullptr;
  if (combo && !item) item = GetProperties()->FindItemByValue(combo->GetEditValue());
  TcxImageComboBoxDisplayValue shown = GetProperties()->GetImageComboBoxDisplayValue(item);
  AsImageInfo(viewInfo).DisplayText = std::move(shown.Text);
  AsImageInfo(viewInfo).ImageIndex = shown.ImageIndex;
}

void TcxImageComboBoxViewData::Calculate(TcxCanvas& canvas, const TRect& bounds, TPoint point,
                                         TcxContainerButton button, TShiftState shift,
                                         TcxCustomEditViewInfo& viewInfo, bool isMouseEvent) {
  Inherited::Calculate(canvas, bounds, point, button, shift, viewInfo, isMouseEvent);
  const TcxCustomImageComboBoxProperties& properties = *GetProperties();
  TcxImageComboBoxViewInfo& info = AsImageInfo(viewInfo);
  TCustomImageList* images = properties.GetImages();
  if (info.Images != images) info.Images = images;
  info.ImageAlign = properties.GetImageAlign();
  info.ShowDescriptions = properties.GetShowDescriptions();

  TRect textArea = info.ClientRect;
  if (images) {
    info.ImageBounds = PlaceImage(textArea, {images->GetWidth(), images->GetHeight()},
                                  info.ImageAlign, !info.ShowDescriptions);
  }
  info.TextBounds = textArea.Inflated(-kTextMargins.cx, -kTextMargins.cy);
  if (!info.ShowDescriptions) info.DisplayText.clear();
  if (info.IsInplace) return;
  // The inner edit must not cover the image.
  info.ClientRect = textArea;
  info.SelectedLook = false;
}

TcxEditFixedSize TcxImageComboBoxViewData::CalculateButtonsHeightCorrection(
    TcxCanvas& canvas, TcxCustomEditViewInfo& viewInfo, const TcxEditSizeProperties& limits) {
  TcxEditFixedSize size = Inherited::CalculateButtonsHeightCorrection(canvas, viewInfo, limits);
  size.NonClientSize.cx += 1;
  if (const TCustomImageList* images = GetProperties()->GetImages()) {
    size.NonClientSize.cx += images->GetWidth() + 2 * kImageMargin;
    size.MinContentSize.cy = std::max(size.MinContentSize.cy, images->GetHeight());
  }
  return size;
}

}  // namespace trovana::ui
