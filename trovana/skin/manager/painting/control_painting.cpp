#include "trovana/skin/manager/painting/control_painting.h"

#include <algorithm>

#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/graphic_control.h"
#include "trovana/platform/controls/win_control.h"
#include "trovana/platform/graphics/gdi.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/controls/control_utilities.h"
#include "trovana/skin/manager/painting/image_painting.h"
#include "trovana/skin/manager/painting/section_painting.h"
#include "trovana/skin/manager/pixels/pixel_view.h"
#include "trovana/skin/manager/skins/skin_manager.h"
#include "trovana/skin/manager/state/common_data.h"

namespace trovana::skin {
namespace {

const TsMaskData* UsableImage(const TsSkinManager* manager, int index) {
  if (!manager || !manager->ImageIndexValid(index)) return nullptr;
  const TsMaskData& image = manager->GetImages()[index];
  return image.ImageCount > 0 && image.MaskType >= 0 ? &image : nullptr;
}

TColor CustomColorOf(const TsCommonData& data) {
  if (!data.GetCustomColor()) return KeyColor;
  if (const auto* provider = dynamic_cast<const IacFormProvider*>(data.GetOwnerObject());
      provider && provider->GetProviderForm()) {
    return ResolveColor(provider->GetProviderForm()->GetColor());
  }
  if (data.GetOwnerControl()) return ResolveColor(data.GetOwnerControl()->GetColor());
  return KeyColor;
}

void ExcludeRect(HDC dc, const TRect& rect) {
  ::ExcludeClipRect(dc, rect.Left, rect.Top, rect.Right, rect.Bottom);
}

void CopyCache(const TsCommonData& data, const TRect& source, const TRect& destination, HDC dc) {
  ::BitBlt(dc, destination.Left, destination.Top, destination.Width(), destination.Height(),
           data.GetCacheBmp()->GetCanvas().GetBareHandle(), source.Left, source.Top, SRCCOPY);
}

}  // namespace

void PaintControlBackground(const TsCommonData& data, const TacParentCache& cache, int state,
                            TBitmap& target, TPoint offset, const TRect& rect) {
  PaintSectionBackground(data.SkinIndex, data.GetSkinSection(), cache, state, rect, offset, target,
                         data.GetSkinManager(), data.Texture, data.HotTexture, CustomColorOf(data));
}

void PaintControlSection(const TsCommonData& data, const TacParentCache& cache,
                         TacNineGridOptions options, TBitmap& target, TPoint offset,
                         const TRect& rect, int state) {
  TsSkinManager* manager = data.GetSkinManager();
  if (!manager || !manager->SectionIndexValid(data.SkinIndex) || rect.IsEmpty() ||
      target.IsEmpty() || rect.Left < 0 || rect.Top < 0 || rect.Right > target.GetWidth() ||
      rect.Bottom > target.GetHeight()) {
    return;
  }
  PaintControlBackground(data, cache, state, target, offset, rect);
  if (const TsMaskData* border = UsableImage(manager, data.BorderIndex);
      border && (state != 0 || !(border->DrawMode & kDrawNothingNormal))) {
    PaintNineGrid(target, rect, options, state, *border, cache.Moved(offset));
  }
  PaintCornerImages(data.SkinIndex, data.GetSkinSection(), *manager, target, rect, state);
}

void PaintControlBorder(HDC dc, const TRect& rect, int extraBorder, TRect& client, int state,
                        TsCommonData& data) {
  const TColor color = ResolveColor(data.GetBGColor(state));
  TacBackgroundInfo info;
  TControl* owner = data.GetOwnerControl();
  if (owner && owner->GetParent()) {
    GetParentBackground(info, *owner->GetParent(), false);
    info.Offset += TPoint{owner->GetLeft(), owner->GetTop()};
  }
  const TsMaskData* border = UsableImage(data.GetSkinManager(), data.BorderIndex);
  if (!border) {
    if (extraBorder > 0) {
      FillBorderBand(dc, rect, extraBorder, extraBorder, extraBorder, extraBorder, color);
    }
    return;
  }
  data.InitCacheBmp();
  TBitmap& cache = *data.GetCacheBmp();
  const HDC cacheDC = cache.GetCanvas().GetBareHandle();
  if (border->MaskType == 1) {
    if (info.Kind == TacBackgroundKind::kPicture && info.Bitmap) {
      ::BitBlt(cacheDC, rect.Left, rect.Top, rect.Width(), rect.Height(),
               info.Bitmap->GetCanvas().GetBareHandle(), rect.Left + info.Offset.X,
               rect.Top + info.Offset.Y, SRCCOPY);
    } else {
      FillBorderBand(cacheDC, rect, border->WL, border->WT, border->WR, border->WB, color);
    }
  }
  TacParentCache parent;
  BackgroundToParentCache(info, parent);
  PaintNineGrid(cache, rect, {.UseCache = true}, state, *border, parent);
  client = {rect.Left + border->WL, rect.Top + border->WT, rect.Right - border->WR,
            rect.Bottom - border->WB};
  if (extraBorder <= 0) return;
  const int width = rect.Width();
  const int height = rect.Height();
  const auto band = [](int total, int room, int own) { return MaxOf(MinOf(total, room) - own, 0); };
  FillBorderBand(cacheDC, client, band(extraBorder, width - border->WR, border->WL),
                 band(extraBorder, height - border->WB, border->WT),
                 band(extraBorder, width - border->WL, border->WR),
                 band(extraBorder, height - border->WT, border->WB), color);
  client = {rect.Left + extraBorder, rect.Top + extraBorder, rect.Right - extraBorder,
            rect.Bottom - extraBorder};
  client.Right = MaxOf(client.Right, client.Left);
  client.Bottom = MaxOf(client.Bottom, client.Top);
  if (cacheDC != dc) {
    CopyBorderRing(dc, rect.Left, rect.Top, width, height, cacheDC, rect.Left, rect.Top,
                   extraBorder);
  }
}

void MergeKeyedCorners(const TsSkinManager& manager, int borderIndex, TBitmap& target, TSize size,
                       const TBitmap* behind, TPoint behindOffset, TColor fill, int state,
                       uint8_t corners) {
  if (!manager.ImageIndexValid(borderIndex) || size.cx <= 1 || size.cy <= 1) return;
  const TsMaskData& mask = manager.GetImages()[borderIndex];
  int count = mask.ImageCount;
  int maskType = mask.MaskType;
  TRect area = mask.MR;
  if (count == 0 && mask.Bitmap) {
    count = 3;
    maskType = 1;
    area = mask.Bitmap->GetBounds();
  }
  // A skin can leave these at 0 or below; such an image has no corners to merge.
  if (count <= 0 || maskType < 0) return;
  if (!behind && fill == KeyColor) return;

  const ConstPixelView source(mask.Source());
  const ConstPixelView picture(behind);
  PixelView cache(&target);
  const int width = size.cx;
  const int height = size.cy;
  const int ox = std::clamp(state, 0, count - 1) * area.Width() / count;
  const int bandHeight = area.Height() / (maskType + 1);
  const int middle = area.Width() / count - mask.WL - mask.WR;
  const int top = area.Top;
  const int bottom = area.Top + bandHeight;
  const int left = area.Left + ox;
  const int right = left + mask.WL + middle;
  const struct {
    uint8_t Bit;
    TRect Source;
    TPoint Target;
  } pieces[] = {
      {kCornerTopLeft, {left, top, left + mask.WL, top + mask.WT}, {0, 0}},
      {kCornerBottomLeft, {left, bottom - mask.WB, left + mask.WL, bottom}, {0, height - mask.WB}},
      {kCornerBottomRight,
       {right, bottom - mask.WB, right + mask.WR, bottom},
       {width - mask.WR, height - mask.WB}},
      {kCornerTopRight, {right, top, right + mask.WR, top + mask.WT}, {width - mask.WR, 0}},
  };
  for (const auto& piece : pieces) {
    if (!(corners & piece.Bit)) continue;
    const TRect& from = piece.Source;
    const TPoint to = piece.Target;
    source.ForEach(from, [&](const uint8_t* pixel, int x, int y) {
      if (!HasColor(pixel, KeyColor)) return;
      const int targetX = to.X + x - from.Left;
      const int targetY = to.Y + y - from.Top;
      if (!cache.Contains(targetX, targetY)) return;
      if (!behind) return PutColor(cache.At(targetX, targetY), fill);
      const int behindX = targetX + behindOffset.X;
      const int behindY = targetY + behindOffset.Y;
      if (picture.Contains(behindX, behindY)) {
        PutColor(cache.At(targetX, targetY), ColorAt(picture.At(behindX, behindY)));
      }
    });
  }
}

void MergeCornersWithParent(TsCommonData& data, int state, uint8_t corners) {
  const TsSkinManager* manager = data.GetSkinManager();
  TControl* owner = data.GetOwnerControl();
  if (!manager || !data.GetCacheBmp() || !owner) return;
  TacBackgroundInfo info;
  if (owner->GetParent()) GetParentBackground(info, *owner->GetParent(), false);
  const bool picture = info.Kind == TacBackgroundKind::kPicture && info.Bitmap;
  // A picture that is announced and missing leaves the corners as they are.
  if (!picture && info.Kind == TacBackgroundKind::kPicture) return;
  MergeKeyedCorners(*manager, data.BorderIndex, *data.GetCacheBmp(),
                    {owner->GetWidth(), owner->GetHeight()}, picture ? info.Bitmap : nullptr,
                    info.Offset + TPoint{owner->GetLeft(), owner->GetTop()},
                    ResolveColor(info.Color), state, corners);
}

void PaintCacheExcludingControls(TControl& control, TsCommonData& data, const TRect& source,
                                 const TRect& destination, HDC dc, bool updateCorners, int xOffset,
                                 int yOffset) {
  if (!data.GetCacheBmp()) return;
  if (updateCorners) MergeAllCorners(data, 0);
  ScopedDCState saved(dc);
  ::IntersectClipRect(dc, destination.Left, destination.Top, destination.Right, destination.Bottom);
  if (auto* container = dynamic_cast<TWinControl*>(&control)) {
    for (const TControl* child : container->GetControls()) {
      if (!child->GetVisible() || !child->GetBoundsRect().Intersects(destination)) continue;
      if (IsDesigning(*child) || child->GetControlStyle().Contains(csOpaque) ||
          Is<TGraphicControl>(child)) {
        ExcludeRect(dc, child->GetBoundsRect().Moved(xOffset, yOffset));
      }
    }
  }
  CopyCache(data, source, destination, dc);
}

void PaintCacheExcludingWindows(HWND window, TsCommonData& data, const TRect& source,
                                const TRect& destination, HDC dc, bool updateCorners, int xOffset,
                                int yOffset) {
  // As for controls, nothing is painted without a cache.
  if (!data.GetCacheBmp()) return;
  if (updateCorners) MergeAllCorners(data, 0);
  ScopedDCState saved(dc);
  ::IntersectClipRect(dc, destination.Left, destination.Top, destination.Right, destination.Bottom);
  RECT own{};
  ::GetWindowRect(window, &own);
  for (HWND child = ::GetWindow(window, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    if (!::IsWindowVisible(child)) continue;
    RECT bounds{};
    ::GetWindowRect(child, &bounds);
    const TRect rect = TRect(bounds).Moved(-own.left, -own.top).Moved(-xOffset, -yOffset);
    const LONG style = ::GetWindowLongW(child, GWL_STYLE);
    const bool groupBox = (style & BS_TYPEMASK) == BS_GROUPBOX;
    if (!groupBox || (::GetWindowLongW(child, GWL_EXSTYLE) & WS_EX_CLIENTEDGE)) {
      ExcludeRect(dc, rect);
      continue;
    }
    if (!DefaultManager) continue;
    const int caption = static_cast<int>(SendSkinCommand(child, SKC_GET_CONTAINER_INFO));
    const int section = DefaultManager->FindSection(L"GROUPBOX");
    const int border = DefaultManager->FindImage(section, L"GROUPBOX", L"BORDERSMASK");
    const int leftWidth = DefaultManager->BorderWidthLeft(border);
    const int rightWidth = DefaultManager->BorderWidthRight(border);
    const int bottomWidth = DefaultManager->BorderWidthBottom(border);
    ExcludeRect(dc, {rect.Left, rect.Top, rect.Right, rect.Top + caption});
    ExcludeRect(dc, {rect.Left, rect.Top, rect.Left + leftWidth, rect.Bottom});
    ExcludeRect(dc, {rect.Right - rightWidth, rect.Top, rect.Right, rect.Bottom});
    ExcludeRect(dc, {rect.Left, rect.Bottom - bottomWidth, rect.Right, rect.Bottom});
  }
  CopyCache(data, source, destination, dc);
}

}  // namespace trovana::skin
