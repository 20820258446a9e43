// How an owner-drawn menu item looks when no handler draws it.
#include "trovana/platform/controls/menus/menu.h"
#include "trovana/platform/graphics/bitmap.h"

namespace trovana {
namespace {

constexpr int kGlyphPadding = 3;
constexpr int kTextPadding = 4;
constexpr int kShortCutGap = 20;
constexpr int kSubmenuArrowWidth = 16;
constexpr int kLineHeight = 7;

void DrawCheckMark(TCanvas& canvas, const TRect& column, bool radio) {
  constexpr int kBulletSize = 6;
  const TColor color = canvas.GetFont().GetColor();
  canvas.GetPen().SetColor(color);
  if (radio) {
    canvas.GetBrush().SetColor(color);
    return canvas.Ellipse(column.Centered({kBulletSize, kBulletSize}));
  }
  const TPoint center = column.Center();
  for (const int row : {0, 1}) {
    const TPoint tick[] = {center + TPoint(-4, row - 1), center + TPoint(-1, row + 2),
                           center + TPoint(5, row - 4)};
    canvas.Polyline(tick);
  }
}

}  // namespace

bool TMenuItem::HasImage() const {
  const TCustomImageList* images = GetImageList();
  return HasBitmap() || (images && FImageIndex >= 0 && FImageIndex < images->GetCount());
}

int TMenuItem::GlyphColumnWidth() const {
  if (IsOnBar() && !HasImage()) return 0;
  const TCustomImageList* images = GetImageList();
  return (images ? images->GetWidth() : TCustomImageList::kDefaultSize) + 2 * kGlyphPadding;
}

void TMenuItem::MeasureItem(TCanvas& canvas, int& width, int& height) {
  MeasurePlain(canvas, width, height);
  OnMeasureItem(this, canvas, width, height);
}

void TMenuItem::MeasurePlain(TCanvas& canvas, int& width, int& height) const {
  TRect text;
  canvas.DrawText(FCaption.empty() ? L" " : FCaption, text, DT_SINGLELINE | DT_CALCRECT);
  width = GlyphColumnWidth() + text.Width();
  if (IsOnBar()) {
    height = ::GetSystemMetrics(SM_CYMENU) - 1;
  } else {
    const TCustomImageList* images = GetImageList();
    const int glyphHeight = images ? images->GetHeight() : TCustomImageList::kDefaultSize;
    height = IsLine() ? kLineHeight : std::max(text.Height(), glyphHeight) + 2 * kGlyphPadding;
    width += 2 * kTextPadding;
    if (FShortCut != scNone) width += kShortCutGap + canvas.TextWidth(ShortCutToText(FShortCut));
  }
}

void TMenuItem::DrawItem(TCanvas& canvas, const TRect& rect, TOwnerDrawState state) {
  if (!OnDrawItem && !OnAdvancedDrawItem) return DrawPlain(canvas, rect, state);
  const KeepAlive pin(this);
  OnDrawItem(this, canvas, rect, state.Contains(odSelected));
  if (!pin.IsFreed()) OnAdvancedDrawItem(this, canvas, rect, state);
}

void TMenuItem::DrawGlyph(TCanvas& canvas, const TRect& column) const {
  if (!HasImage()) {
    if (FChecked && !column.IsEmpty()) DrawCheckMark(canvas, column, FRadioItem);
    return;
  }
  if (FChecked) {
    TRect frame = column.Inflated(-1, -1);
    ::DrawEdge(canvas.GetHandle(), frame.Native(), BDR_SUNKENOUTER, BF_RECT);
  }
  TCustomImageList* images = GetImageList();
  if (images && FImageIndex >= 0 && FImageIndex < images->GetCount()) {
    const TRect place = column.Centered({images->GetWidth(), images->GetHeight()});
    return images->Draw(canvas, place.Left, place.Top, FImageIndex, FEnabled);
  }
  const int room = column.Width() - 2 * kGlyphPadding;
  const TSize size(std::min(FBitmap->GetWidth(), room), std::min(FBitmap->GetHeight(), room));
  canvas.StretchDraw(column.Centered(size), FBitmap.get());
}

void TMenuItem::DrawPlain(TCanvas& canvas, const TRect& rect, TOwnerDrawState state) const {
  canvas.FillRect(rect);
  if (IsLine()) {
    TRect line = rect.Inset({kTextPadding, rect.Height() / 2, kTextPadding, 0});
    ::DrawEdge(canvas.GetHandle(), line.Native(), EDGE_ETCHED, BF_TOP);
    return;
  }
  if (!FEnabled) canvas.GetFont().SetColor(clGrayText);
  const int columnWidth = GlyphColumnWidth();
  DrawGlyph(canvas, {rect.Left, rect.Top, rect.Left + columnWidth, rect.Bottom});

  canvas.GetBrush().SetStyle(bsClear);
  const UINT flags = DT_SINGLELINE | DT_VCENTER | (state.Contains(odNoAccel) ? DT_HIDEPREFIX : 0);
  TRect text = rect.Inset({columnWidth, 0, 0, 0});
  if (IsOnBar()) {
    canvas.DrawText(FCaption, text, flags | DT_CENTER);
    return;
  }
  text = text.Inset({kTextPadding, 0, kSubmenuArrowWidth, 0});
  canvas.DrawText(FCaption, text, flags | DT_NOCLIP);
  canvas.DrawText(ShortCutToText(FShortCut), text, flags | DT_RIGHT | DT_NOPREFIX);
}

}  // namespace trovana
