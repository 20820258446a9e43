#include "trovana/ui/pagecontrol/painters/custom_painter.h"

#include "trovana/ui/foundation/drawing/bitmap.h"
#include "trovana/ui/foundation/text/text_routines.h"
#include "trovana/ui/foundation/themes/themes.h"
#include "trovana/ui/pagecontrol/support/tab_image_list.h"

#include <vssym32.h>

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxPCCustomPainter)

namespace {

constexpr wchar_t kCaptionSample[] = L"Zg";
constexpr wchar_t kEllipsis[] = L"...";
constexpr UINT kCaptionFormat = DT_SINGLELINE | DT_END_ELLIPSIS;

int MeasureText(TcxCanvas& canvas, std::wstring_view text) {
  TRect rect;
  cxDrawText(canvas.GetHandle(), text, rect, DT_CALCRECT | DT_SINGLELINE);
  return rect.Width();
}

// The width that the caption takes when cut to `room` with an ellipsis; 0 when no letter is left.
int CutTextWidth(TcxCanvas& canvas, std::wstring_view text, int room) {
  if (room <= 0) return 0;
  const int whole = MeasureText(canvas, text);
  if (whole <= room) return whole;
  for (size_t length = text.size() - 1; length > 0; --length) {
    const int width = MeasureText(canvas, std::wstring(text.substr(0, length)) + kEllipsis);
    if (width <= room) return width;
  }
  return 0;
}

TcxRotationAngle InverseOf(TcxRotationAngle angle) {
  if (angle == raPlus90) return raMinus90;
  if (angle == raMinus90) return raPlus90;
  return angle;
}

}  // namespace

void TcxPCCustomPainter::Create(TcxCustomTabControl* control) {
  Inherited::Create();
  FControl = control;
  FInfo = TcxPCPainterParentInfo(control);
}

// Geometry.

TPoint TcxPCCustomPainter::MapPointToTabPosition(const TRect& rect, TPoint point,
                                                 TcxTabPosition side) {
  const auto [x, y] = point;
  switch (side) {
    case tpBottom:
      return {x, rect.Bottom + rect.Top - y - 1};
    case tpLeft:
      return {y + rect.Right - rect.Bottom, rect.Bottom + rect.Left - x - 1};
    case tpRight:
      return {rect.Bottom + rect.Left - y - 1, rect.Bottom + rect.Left - x - 1};
    default:
      return point;
  }
}

std::vector<TPoint> TcxPCCustomPainter::MapPolylineToTabPosition(const TRect& rect,
                                                                 std::vector<TPoint> points,
                                                                 TcxTabPosition side) {
  for (TPoint& point : points) point = MapPointToTabPosition(rect, point, side);
  return points;
}

TRect TcxPCCustomPainter::GetFrameRectOffset() const {
  TRect margins;
  const TcxCustomTabControl& control = *FControl;
  if (!FInfo.ShowsRows()) return margins;
  const TRect nearArea = control.GetNearTabArea();
  const TRect farArea = control.GetFarTabArea();
  const bool allNear = control.GetNearRowCount() == control.GetRowCount();
  const bool someNear = control.GetNearRowCount() > 0;
  switch (Side()) {
    case tpTop:
      margins.Top = nearArea.Bottom;
      if (!allNear) margins.Bottom = control.GetHeight() - farArea.Top;
      break;
    case tpBottom:
      margins.Top = control.HasRoomForTabs() ? control.GetHeight() - farArea.Top : nearArea.Top;
      if (someNear) margins.Bottom = nearArea.Bottom;
      break;
    case tpLeft:
      margins.Top = nearArea.Right;
      if (!allNear) margins.Bottom = control.GetWidth() - farArea.Left;
      break;
    case tpRight:
      margins.Top = control.HasRoomForTabs() ? control.GetWidth() - farArea.Left : nearArea.Left;
      if (someNear) margins.Bottom = nearArea.Right;
      break;
  }
  return margins;
}

TRect TcxPCCustomPainter::GetClientRectOffset() const {
  TRect margins = GetFrameRectOffset();
  if (!IsFrameVisible()) return margins;
  const int width = GetFrameWidth();
  return {margins.Left + width, margins.Top + width, margins.Right + width, margins.Bottom + width};
}

namespace {

TRect BoundsLessMargins(const TcxCustomTabControl& control, const TRect& margins) {
  TRect rect = ReduceTabRect({0, 0, control.GetWidth(), control.GetHeight()}, margins,
                             control.GetTabPosition());
  rect.Right = std::max(rect.Right, rect.Left);
  rect.Bottom = std::max(rect.Bottom, rect.Top);
  return rect;
}

}  // namespace

TRect TcxPCCustomPainter::GetPageFrameRect() const {
  return BoundsLessMargins(*FControl, GetFrameRectOffset());
}

TRect TcxPCCustomPainter::GetPageClientRect() const {
  return BoundsLessMargins(*FControl, GetClientRectOffset());
}

// Content of a tab.

TSize TcxPCCustomPainter::GetImageSize() const { return FControl->GetImageList().GetImageSize(); }

bool TcxPCCustomPainter::TabHasImage(int index) const {
  return HasImages() && FControl->GetTabImageIndex(Tab(index).GetIndex()) >= 0;
}

bool TcxPCCustomPainter::HasImageRoom(int index) const {
  if (!HasImages()) return false;
  return index == -1 || TabHasImage(index) || FControl->GetRotate();
}

int TcxPCCustomPainter::GetCaptionWidth(TcxTab& tab) const {
  return FControl->GetTabCaptionSize(&tab, tab.GetCaption()).cx;
}

int TcxPCCustomPainter::GetMaxCaptionHeight() const {
  int height = 0;
  for (int i = 0; i < FControl->GetVisibleTabs().GetCount(); ++i) {
    height = std::max(height, FControl->GetTabCaptionSize(&Tab(i), kCaptionSample).cy);
  }
  return height;
}

TcxTabTextDirection TcxPCCustomPainter::GetContentDirection() const {
  return IsNativePainting() ? TcxTabTextDirection::kHorizontal : FControl->GetTextDirection();
}

TRect TcxPCCustomPainter::GetContentRect(int index) const {
  const TRect full = Tab(index).GetFullRect();
  if (!IsNativePainting()) return full;
  const TSize size = full.Size();
  return FInfo.IsTextVertical() ? TRect(0, 0, size.cy, size.cx) : TRect(0, 0, size.cx, size.cy);
}

namespace {

TRect AdjustMargins(TRect margins, bool allowPress, bool pressed, bool rotate) {
  if (allowPress) {
    if (pressed) {
      ++margins.Top;
      --margins.Bottom;
    }
  } else if (rotate) {
    margins.Top = margins.Bottom = 0;
  }
  return margins;
}

}  // namespace

TcxPCDistance TcxPCCustomPainter::AdjustDistances(int index, TcxPCDistance distances) const {
  using enum TcxTabOrientation;
  const TcxTabOrientation orientation = Tab(index).GetOrientation();
  if (IsNativePainting() &&
      (orientation == kTopUpwards || orientation == kRight || orientation == kBottomDownwards)) {
    distances = distances.SwappedIf(true);
  }
  if (AllowPressTabs() && IsTabPressed(index)) {
    const int shift = GetContentDirection() == TcxTabTextDirection::kBottomToTop ? -1 : 1;
    distances.First += shift;
    distances.Second -= shift;
  }
  return distances;
}

// Places something of `size` across the row, between the margins' top and bottom.
TcxPCCustomPainter::Span TcxPCCustomPainter::PlaceAcross(int index, TRect margins, int size) const {
  const TcxTabTextDirection direction = GetContentDirection();
  const bool pressed = IsTabPressed(index) != (direction == TcxTabTextDirection::kTopToBottom);
  margins = AdjustMargins(margins, AllowPressTabs(), pressed, FControl->GetRotate());
  if (AreTabOffsetsSideDependent() && CaptionTopFacesPage(Tab(index).GetOrientation())) {
    std::swap(margins.Top, margins.Bottom);
  }
  const TRect content = GetContentRect(index);
  const bool across = direction == TcxTabTextDirection::kHorizontal;
  const int start = across ? content.Top : content.Left;
  const int end = across ? content.Bottom : content.Right;
  if (direction == TcxTabTextDirection::kTopToBottom) {
    const int left = start + margins.Bottom;
    const int right = end - margins.Top;
    const int last = right - (right - left - size) / 2;
    return {last - size, size};
  }
  const int top = start + margins.Top;
  const int bottom = end - margins.Bottom;
  return {top + (bottom - top - size) / 2, size};
}

TcxPCCustomPainter::Span TcxPCCustomPainter::PlaceLoneImage(int index) const {
  const TcxPCDistance p = AdjustDistances(index, GetImageOnlyTabOffsets(index));
  const int width = GetImageSize().cx;
  const TRect content = GetContentRect(index);
  switch (GetContentDirection()) {
    case TcxTabTextDirection::kHorizontal:
      return {
          content.Left + p.First + (content.Right - p.Second - content.Left - p.First - width) / 2,
          width};
    case TcxTabTextDirection::kTopToBottom:
      return {
          content.Top + p.First + (content.Bottom - p.Second - content.Top - p.First - width) / 2,
          width};
    case TcxTabTextDirection::kBottomToTop: {
      const int bottom = content.Bottom - p.First;
      const int top = content.Top + p.Second;
      const int spare = bottom - top - width;
      if (AllowPressTabs()) return {top + spare / 2, width};
      return {bottom - spare / 2 - width, width};
    }
  }
  return {};
}

int TcxPCCustomPainter::GetAlignmentOffset(int room, int content) const {
  const TcxCustomTabControl& control = *FControl;
  const bool aligned =
      control.GetRotate() && control.GetTabWidth() <= 0 && control.GetMaxRotatedTabWidth() <= 0;
  const TAlignment mode = aligned ? control.GetTabCaptionAlignment() : taCenter;
  const int widest = control.GetWidestCaptionWidth();
  if (mode == taLeftJustify) return (room - widest) / 2;
  if (mode == taRightJustify) return widest + (room - widest) / 2 - content;
  return (room - content) / 2;
}

TcxPCCustomPainter::ContentSpans TcxPCCustomPainter::PlaceImageAndCaption(int index,
                                                                          int room) const {
  const TcxCustomTabControl& control = *FControl;
  TcxTab& tab = Tab(index);
  const TcxTabTextDirection direction = GetContentDirection();
  const TRect content = GetContentRect(index);
  const bool vertical = direction != TcxTabTextDirection::kHorizontal;
  const int start = vertical ? content.Top : content.Left;
  const int end = vertical ? content.Bottom : content.Right;

  TcxPCDistance distances = AdjustDistances(index, GetTextDistances(index));
  const bool pressShift = AllowPressTabs() && HasImages() &&
                          control.GetTextDirection() == TcxTabTextDirection::kBottomToTop;
  if (pressShift) {
    ++distances.First;
    --distances.Second;
  }
  const bool rotatedImages = HasImages() && control.GetRotate();
  const int imageWidth = GetImageSize().cx;
  const int imagePart =
      rotatedImages || TabHasImage(index)
          ? GetImageTextDistance(index) + 2 * control.GetImageBorder() + imageWidth
          : 0;
  const int captionWidth = GetCaptionWidth(tab);
  const bool fits = captionWidth <= room - distances.Sum() - imagePart;
  if (!fits) {
    distances = AdjustDistances(index, GetCutTextDistances(index));
    if (pressShift) {
      ++distances.First;
      --distances.Second;
    }
  }
  const int length = room - distances.Sum();
  TcxCanvas& canvas = Canvas();
  const int textWidth =
      fits ? captionWidth : CutTextWidth(canvas, tab.GetCaption(), length - imagePart);
  const int contentLength = imagePart + textWidth;

  ContentSpans spans;
  const int border = control.GetImageBorder();
  if (direction != TcxTabTextDirection::kBottomToTop) {
    int pos = start + distances.First;
    if (fits && !rotatedImages) pos += GetAlignmentOffset(length, contentLength);
    if (TabHasImage(index)) spans.Image = {pos + border, imageWidth};
    if (rotatedImages || TabHasImage(index)) pos += imagePart;
    if (fits && rotatedImages) pos += GetAlignmentOffset(end - pos - distances.Second, textWidth);
    spans.Text = {pos, textWidth};
  } else {
    int pos = end - distances.First;
    if (fits && !rotatedImages) pos -= GetAlignmentOffset(length, contentLength);
    if (TabHasImage(index)) spans.Image = {pos - border - imageWidth, imageWidth};
    if (rotatedImages || TabHasImage(index)) pos -= imagePart;
    if (fits && rotatedImages) pos -= GetAlignmentOffset(pos - start - distances.Second, textWidth);
    spans.Text = {pos - textWidth, textWidth};
  }
  return spans;
}

void TcxPCCustomPainter::CalculateTabImageAndTextRects(int index) {
  TcxTab& tab = Tab(index);
  const TcxTabTextDirection direction = GetContentDirection();
  const bool vertical = direction != TcxTabTextDirection::kHorizontal;
  const auto rectOf = [vertical](Span along, Span across) {
    if (vertical)
      return TRect(across.Start, along.Start, across.Start + across.Length,
                   along.Start + along.Length);
    return TRect(along.Start, across.Start, along.Start + along.Length,
                 across.Start + across.Length);
  };
  const TRect content = GetContentRect(index);
  const bool lengthIsHeight = FInfo.IsTextVertical() && !IsNativePainting();
  const int room = lengthIsHeight ? content.Height() : content.Width();

  Span imageAcross;
  Span textAcross;
  if (TabHasImage(index)) {
    const TSize rotated = FControl->GetImageList().GetRotatedImageSize();
    imageAcross = PlaceAcross(index, GetTabImageOffsets(index), vertical ? rotated.cx : rotated.cy);
  }
  const bool hasCaption = !tab.GetCaption().empty();
  if (hasCaption) {
    textAcross = PlaceAcross(index, GetTabTextOffsets(index), Canvas().TextHeight(kCaptionSample));
  }

  TRect image;
  TRect text;
  if (!hasCaption) {
    if (TabHasImage(index)) image = rectOf(PlaceLoneImage(index), imageAcross);
  } else {
    const ContentSpans along = PlaceImageAndCaption(index, room);
    if (TabHasImage(index)) image = rectOf(along.Image, imageAcross);
    text = rectOf(along.Text, textAcross);
  }
  SetTabImageAndTextRects(index, image, text);
}

// Drawing a tab's content.

TColor TcxPCCustomPainter::GetTabColor(int index) const {
  TcxTab& tab = Tab(index);
  if (tab.GetColor() != clDefault) return tab.GetColor();
  TWinControl* page = FInfo.GetPage(index);
  if (!page) return clDefault;
  if (!FControl->HasOption(pcoUsePageColorForTab) && !IsTabColorFromPage()) return clDefault;
  return page->GetParentColor() ? clDefault : page->GetColor();
}

TColor TcxPCCustomPainter::GetPageClientColor() const {
  const TWinControl* page = FControl->GetColorSourcePage();
  if (!page || page->GetParentColor()) return GetDefaultClientColor();
  return page->GetColor();
}

TColor TcxPCCustomPainter::GetHighlightedTextColor(int index, TColor fallback) const {
  if (!IsNativePainting()) return clHighlightText;
  const std::optional<TColor> color = dxGetThemeColor(
      dxOpenThemeForObjectType(totTab), TABP_TABITEM, GetNativeTabState(index), TMT_TEXTCOLOR);
  return color.value_or(fallback);
}

TColor TcxPCCustomPainter::GetTabTextColor(int index) const {
  TcxTab& tab = Tab(index);
  if (tab.GetHighlighted()) return GetHighlightedTextColor(index, FControl->GetFont().GetColor());
  if (tab.IsHot()) return GetHotTextColor();
  return clBtnText;
}

int TcxPCCustomPainter::GetNativeTabState(int index) const {
  if (IsMain(index)) return TIS_SELECTED;
  if (Tab(index).IsHot()) return TIS_HOT;
  return TIS_NORMAL;
}

TRect TcxPCCustomPainter::GetNativeContentOffset() const {
  HTHEME theme = dxOpenThemeForObjectType(totTab);
  const TRect bounds(0, 0, 100, 100);
  const TRect content =
      dxGetThemeBackgroundContentRect(theme, cxScreenCanvas().GetHandle(), TABP_PANE, 0, bounds);
  TRect margins(content.Left, content.Top, bounds.Right - content.Right,
                bounds.Bottom - content.Bottom);
  if (dxIsStockXPTheme()) {
    const int v = FControl->IsTabsOnlyContainer() ? 3 : std::max(margins.Left, margins.Top);
    margins = {v, v, 2 * v, 2 * v};
  }
  return margins;
}

void TcxPCCustomPainter::DrawTabText(TCanvas& canvas, std::wstring_view text, int index,
                                     const TRect& rect) {
  TRect bounds = rect;
  if (IsNativePainting() && Tab(index).IsEnabled() && dxThemeAvailableFor(totTab)) {
    const ThemePart part = GetNativeTabPartAndState(index);
    dxDrawThemeText(dxOpenThemeForObjectType(totTab), canvas.GetHandle(), part.Part, part.State,
                    text, kCaptionFormat, bounds);
    return;
  }
  cxDrawText(canvas.GetHandle(), text, bounds, kCaptionFormat);
}

void TcxPCCustomPainter::DrawCaptionText(TCanvas& canvas, int index, const TRect& rect) {
  TcxTab& tab = Tab(index);
  canvas.GetBrush().SetStyle(bsClear);
  if (!tab.IsEnabled()) {
    canvas.GetFont().SetColor(clBtnHighlight);
    if (HasDisabledTextShadow()) {
      DrawTabText(canvas, tab.GetCaption(), index, rect.Moved(1, 1));
      canvas.GetFont().SetColor(clBtnShadow);
    }
  }
  DrawTabText(canvas, tab.GetCaption(), index, rect);
}

// Draws the caption upright into a bitmap of `size`, on the tab's body.
Owned<TBitmap> TcxPCCustomPainter::RenderCaption(int index, TSize size) {
  Owned<TBitmap> bitmap = cxCreateBitmapFromSize(size, pf32bit);
  TCanvas& canvas = bitmap->GetCanvas();
  canvas.SetFont(Canvas().GetFont());
  canvas.SetPen(Canvas().GetPen());
  canvas.SetBrush(Canvas().GetBrush());
  TcxCanvas(canvas).FillRectByColor(bitmap->GetBounds(), GetTabBodyColor(index));
  FillTabBitmapBackground(*bitmap, FContent.TextRect, index);
  DrawCaptionText(canvas, index, bitmap->GetBounds());
  return bitmap;
}

void TcxPCCustomPainter::DrawCaption(TcxTab& tab, int index) {
  const TRect& text = FContent.TextRect;
  if (text.IsEmpty()) return;
  if (IsNativePainting()) {
    TCanvas& canvas = tab.PaintBitmap->GetCanvas();
    canvas.SetFont(Canvas().GetFont());
    DrawCaptionText(canvas, index, text);
    return;
  }
  if (!FInfo.IsTextVertical()) {
    Canvas().Draw(text.Left, text.Top, RenderCaption(index, text.Size()).get());
    return;
  }
  if (!tab.VerticalTextBitmap) {
    tab.VerticalTextBitmap = RenderCaption(index, {text.Height(), text.Width()});
    cxRotateBitmap(*tab.VerticalTextBitmap, RotationOf(FControl->GetTextDirection()));
  }
  Canvas().Draw(text.Left, text.Top, tab.VerticalTextBitmap.get());
}

void TcxPCCustomPainter::DrawTabImageAndText(TcxTab& tab, int index) {
  FContent.VisibleIndex = index;
  FControl->PrepareTabCanvasFont(&tab, Canvas());
  CalculateTabImageAndTextRects(index);
  const int image = FControl->GetTabImageIndex(tab.GetIndex());
  if (image != -1 && !FContent.ImageRect.IsEmpty()) {
    TCanvas& target = IsNativePainting() ? tab.PaintBitmap->GetCanvas() : Canvas().GetCanvas();
    FControl->GetImageList().Draw(target, FContent.ImageRect.Left, FContent.ImageRect.Top, image,
                                  tab.IsEnabled(), GetTabBodyColor(index));
  }
  if (!tab.GetCaption().empty()) DrawCaption(tab, index);
  ExcludeTabContent(index);
}

void TcxPCCustomPainter::ExcludeTabContent(int index) {
  if (IsNativePainting()) return;
  TcxRegion content = TcxRegion::CreateFromRect(FContent.TextRect);
  content.Combine(FContent.ImageRect, roAdd);
  content.Combine(GetTabClipRegion(index), roIntersect);
  Canvas().SetClipRegion(content, roSubtract);
}

// The steps of painting.

void TcxPCCustomPainter::PaintControl() {
  if (!FControl->GetHideTabs()) {
    PaintNavigatorButtons();
    PaintTabs();
  }
  PaintFrameAndClient();
}

void TcxPCCustomPainter::PaintFrameAndClient() {
  if (IsFrameVisible()) DrawFrame();
  DrawPageClientBackground();
  Canvas().ExcludeClipRect(GetPageFrameRect());
}

void TcxPCCustomPainter::DrawPageClientBackground() {
  Canvas().FillRectByColor(GetPageClientRect(), GetPageClientColor());
}

TcxRegion TcxPCCustomPainter::GetTabClipRegion(int index) const {
  return TcxRegion::CreateFromRect(Tab(index).GetVisibleRect());
}

void TcxPCCustomPainter::DoAfterPaintTab(int index) {
  FControl->AfterPaintTab(Canvas(), &Tab(index), FContent);
}

bool TcxPCCustomPainter::DoDrawTab(int index) {
  bool defaultDraw = true;
  FControl->OnDrawTab(FControl, &Tab(index), defaultDraw);
  return !defaultDraw;
}

void TcxPCCustomPainter::DrawPolyline(const std::vector<TPoint>& points, TColor color) const {
  if (points.empty()) return;
  TcxCanvas& canvas = Canvas();
  canvas.GetPen().SetColor(color);
  canvas.Polyline(points);
  const TPoint last = points.back();
  canvas.Polyline(std::vector<TPoint>{last, last + TPoint(1, 1)});
}

void TcxPCCustomPainter::DrawTabPolyline(const TRect& rect, std::vector<TPoint> points,
                                         TColor color, TcxTabPosition side) const {
  DrawPolyline(MapPolylineToTabPosition(rect, std::move(points), side), color);
}

void TcxPCCustomPainter::FillAndExclude(const TRect& rect, TColor color) const {
  if (rect.IsEmpty()) return;
  Canvas().FillRectByColor(rect, color);
  Canvas().ExcludeClipRect(rect);
}

void TcxPCCustomPainter::PaintUnderContent(TBitmap& bitmap, const TRect& rect,
                                           const std::function<void(TcxCanvas&)>& paint) const {
  if (rect.IsEmpty()) return;
  Owned<TBitmap> under = cxCreateBitmapFromSize(rect.Size(), pf32bit);
  {
    TcxCanvas canvas(under->GetCanvas());
    canvas.SetWindowOrg(rect.TopLeft());
    paint(canvas);
    canvas.SetWindowOrg({0, 0});
  }
  if (!IsNativePainting() && FInfo.IsTextVertical()) {
    cxRotateBitmap(*under, InverseOf(RotationOf(FControl->GetTextDirection())));
  }
  const TRect target(0, 0, std::min(bitmap.GetWidth(), under->GetWidth()),
                     std::min(bitmap.GetHeight(), under->GetHeight()));
  bitmap.GetCanvas().CopyRect(target, under->GetCanvas(), target);
}

void TcxPCCustomPainter::InvalidateTabArea(int index) {
  InvalidateRect(Tab(index).IsInNearRow() ? FControl->GetNearTabArea() : FControl->GetFarTabArea());
}

}  // namespace trovana::ui
