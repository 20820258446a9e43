#include <string>

#include "gallery/catalog.h"
#include "gallery/pages/ui/foundation/page_drawing.h"
#include "trovana/platform/controls/screen.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/ui/foundation/controls/cursors.h"
#include "trovana/ui/foundation/drawing/colors.h"
#include "trovana/ui/foundation/text/text_rows.h"

namespace trovana::gallery {

using namespace ui;

namespace {

constexpr int kMargin = 12;
constexpr int kGap = 12;
constexpr int kHeadingHeight = 20;
constexpr int kLineHeight = 18;
constexpr int kColumns = 2;
constexpr int kRows = 3;
constexpr int kCursorSize = 32;
// Large enough to count the pixels of a cursor, and a whole multiple of its size.
constexpr int kMagnification = 4;
constexpr int kMagnifiedSize = kCursorSize * kMagnification;
constexpr int kSwatchSize = kCursorSize + 8;
constexpr TColor kDarkGround = static_cast<TColor>(0x404040);

struct Sample {
  TCursor Cursor;
  const wchar_t* Name;
  const wchar_t* Resource;
  const wchar_t* Use;
};

constexpr Sample kSamples[kColumns * kRows] = {
    {crcxDrag, L"crcxDrag", L"CX_DRAGCURSOR", L"Dragging a record or an item to another place."},
    {crcxMultiDrag, L"crcxMultiDrag", L"CX_MULTIDRAGCURSOR",
     L"Dragging two or more selected records at once."},
    {crcxNoDrop, L"crcxNoDrop", L"CX_NODROPCURSOR",
     L"Something dragged is over a place that does not take it."},
    {crcxRemove, L"crcxRemove", L"CX_REMOVECURSOR",
     L"Dropping here removes what is dragged, such as a column pulled off the header."},
    {crcxHorzSize, L"crcxHorzSize", L"CX_HORZSIZECURSOR",
     L"Sizing a column by the edge of its header."},
    {crcxVertSize, L"crcxVertSize", L"CX_VERTSIZECURSOR", L"Sizing a row by its lower edge."},
};

TColor QuietTextColor() {
  constexpr int kInkPercent = 62;
  return dxMixColors(clBtnText, clBtnFace, kInkPercent);
}

TRect PageArea() { return TRect::FromBounds({}, kPageSize).Inflated(-kMargin, -kMargin); }

TRect TileBounds(int index) {
  TRect area = PageArea();
  TakeTop(area, kHeadingHeight + kGap);
  const int rowHeight = (area.Height() + kGap) / kRows;
  const TRect row = TRect(area.Left, area.Top, area.Right, area.Top + rowHeight - kGap)
                        .Moved(0, rowHeight * (index / kColumns));
  return ColumnOf(row, index % kColumns, kColumns, kGap);
}

void DrawCursor(TcxCanvas& canvas, const TRect& rect, TCursor cursor) {
  ::DrawIconEx(canvas.GetHandle(), rect.Left, rect.Top, Screen().GetCursorHandle(cursor),
               rect.Width(), rect.Height(), 0, nullptr, DI_NORMAL);
}

void DrawSwatch(TcxCanvas& canvas, const TRect& rect, TColor ground, TCursor cursor) {
  canvas.FillRectByColor(rect, ground);
  canvas.FrameRect(rect, clBtnShadow);
  DrawCursor(canvas, rect.Centered({kCursorSize, kCursorSize}), cursor);
}

void DrawTile(TcxCanvas& canvas, TRect rect, const Sample& sample) {
  canvas.FillRectByColor(rect, clWindow);
  canvas.FrameRect(rect, clBtnShadow);
  rect.Inflate(-kGap, -kGap);

  // The magnified picture, on a grid of its own pixels.
  const TRect picture = TakeLeft(rect, kMagnifiedSize).Centered({kMagnifiedSize, kMagnifiedSize});
  canvas.FillRectByColor(picture, clBtnFace);
  const TColor gridColor = dxMixColors(clBtnShadow, clBtnFace, 30);
  for (int i = kMagnification; i < kMagnifiedSize; i += kMagnification) {
    canvas.FillRectByColor({picture.Left + i, picture.Top, picture.Left + i + 1, picture.Bottom},
                           gridColor);
    canvas.FillRectByColor({picture.Left, picture.Top + i, picture.Right, picture.Top + i + 1},
                           gridColor);
  }
  const int old = ::SetStretchBltMode(canvas.GetHandle(), COLORONCOLOR);
  DrawCursor(canvas, picture, sample.Cursor);
  ::SetStretchBltMode(canvas.GetHandle(), old);
  canvas.FrameRect(picture.Inflated(1, 1), clBtnShadow);
  TakeLeft(rect, 2 * kGap);

  {
    const ScopedState saved(canvas);
    canvas.GetFont().SetStyle(fsBold);
    DrawLabel(canvas, TakeTop(rect, kLineHeight), sample.Name, clWindowText);
  }
  DrawLabel(canvas, TakeTop(rect, kLineHeight),
            Format(L"Cursor %d, resource %s", Ord(sample.Cursor), sample.Resource),
            QuietTextColor());
  TakeTop(rect, kGap / 2);
  const TRect swatches = TakeBottom(rect, kSwatchSize);
  cxDrawFormattedText(canvas.GetHandle(), sample.Use, rect, {cxtoWordBreak, cxtoEndEllipsis},
                      {.TextColor = clWindowText});
  DrawSwatch(canvas, TRect::FromBounds(swatches.TopLeft(), {kSwatchSize, kSwatchSize}), clWindow,
             sample.Cursor);
  DrawSwatch(canvas,
             TRect::FromBounds(swatches.TopLeft() + TPoint(kSwatchSize + kGap / 2, 0),
                               {kSwatchSize, kSwatchSize}),
             kDarkGround, sample.Cursor);
}

}  // namespace

// Shows the library's own cursors, each with its name and what it is for. Pointing at one shows
// it as the mouse cursor.
class TCursorsPage : public TPaintedPage {
  TROVANA_CLASS(TCursorsPage, TPaintedPage)

 protected:
  void PaintPage(TcxCanvas& canvas) override {
    TRect heading = PageArea();
    heading.Bottom = heading.Top + kHeadingHeight;
    {
      const ScopedState saved(canvas);
      canvas.GetFont().SetStyle(fsBold);
      DrawLabel(canvas, heading, L"Cursors", clBtnText);
    }
    TakeLeft(heading, 70);
    DrawLabel(canvas, heading,
              L"The same in every look. Point at a picture to see the cursor at work.",
              QuietTextColor());
    for (int i = 0; i < std::ssize(kSamples); ++i) DrawTile(canvas, TileBounds(i), kSamples[i]);
  }

  void MouseMove(TShiftState shift, int x, int y) override {
    TCursor cursor = crDefault;
    for (int i = 0; i < std::ssize(kSamples); ++i) {
      if (TileBounds(i).Contains({x, y})) cursor = kSamples[i].Cursor;
    }
    SetCursor(cursor);
    Inherited::MouseMove(shift, x, y);
  }
};

TROVANA_DEFINE_CLASS(TCursorsPage)

namespace {

const Registration kPage(Page{.Title = L"Cursors", .Order = 21, .Create = MakePage<TCursorsPage>});

}  // namespace
}  // namespace trovana::gallery
