#include <vector>

#include "gallery/catalog.h"
#include "gallery/pages/ui/foundation/page_drawing.h"
#include "gallery/pages/ui/foundation/specimens.h"
#include "trovana/ui/foundation/drawing/bitmap.h"
#include "trovana/ui/foundation/drawing/colors.h"
#include "trovana/ui/foundation/look/look_and_feel.h"
#include "trovana/ui/foundation/painters/drag_arrow.h"
#include "trovana/ui/foundation/painters/office11_painter.h"
#include "trovana/ui/foundation/painters/themed_painter.h"
#include "trovana/ui/foundation/text/text_rows.h"
#include "trovana/ui/foundation/themes/office11_scheme.h"

namespace trovana::gallery {

using namespace ui;

namespace {

constexpr int kMargin = 12;
constexpr int kTitleWidth = 84;
constexpr int kHeadingHeight = 20;
constexpr int kRowGap = 6;
constexpr int kColumnGap = 12;
constexpr int kColumnCount = 5;
constexpr int kLineHeight = 21;
constexpr int kSampleHeight = 2 * kLineHeight + 3;

struct Scheme {
  const wchar_t* Name;
  TdxOffice11Scheme Value;
};

constexpr Scheme kSchemes[] = {{L"Gradient, olive", oscOlive},
                               {L"Gradient, silver", oscSilver},
                               {L"Gradient, from the system", oscNone}};

TRect ContentColumn(TRect row, int index) {
  TakeLeft(row, kTitleWidth);
  return ColumnOf(row, index, kColumnCount, kColumnGap);
}

TColor QuietTextColor() {
  constexpr int kInkPercent = 62;
  return dxMixColors(clBtnText, clBtnFace, kInkPercent);
}

void DrawHeading(TcxCanvas& canvas, TRect rect, std::wstring_view text) {
  const ScopedState saved(canvas);
  canvas.GetFont().SetStyle(fsBold);
  canvas.FillRectByColor(TakeBottom(rect, 1), clBtnShadow);
  DrawLabel(canvas, rect, text, clBtnText);
}

void DrawSchemeSample(TcxCanvas& canvas, TRect rect) {
  const Painter& painter = TcxOffice11LookAndFeelPainter::Instance();
  canvas.FillRectByColor(rect, clBtnFace);
  DrawHeaders(canvas, TakeTop(rect, kLineHeight), painter);
  TRect panel = TakeBottom(rect, kLineHeight);
  painter.DrawButton(canvas, TakeRight(panel, panel.Width() / 3), L"Button", cxbsNormal);
  TakeRight(panel, kSampleHeight - 2 * kLineHeight);
  painter.DrawGroupByBox(canvas, panel, clDefault);
  DrawLabel(canvas, panel, L"Group-by box", painter.DefaultGroupByBoxTextColor(), taCenter);
}

void DrawTextSample(TcxCanvas& canvas, const TRect& rect) {
  constexpr std::wstring_view kText =
      L"Rows break at words, show a highlight, and end in an ellipsis when the room runs out "
      L"before the text does.";
  constexpr std::wstring_view kHighlighted = L"highlight";
  canvas.FillRectByColor(rect, clWindow);
  canvas.FrameRect(rect, clBtnShadow);
  cxDrawFormattedText(canvas.GetHandle(), kText, rect.Inflated(-2, 0),
                      {cxtoWordBreak, cxtoEndEllipsis, cxtoAutoIndents, cxtoCenterVert},
                      {.TextColor = clWindowText,
                       .Highlight = {static_cast<int>(kText.find(kHighlighted)),
                                     static_cast<int>(kHighlighted.size())}});
}

void DrawDragSample(TcxCanvas& canvas, const TRect& rect) {
  constexpr int kArrowRoom = 11;
  const Painter& painter = cxPainterOfKind(TcxLookAndFeel::kDefaultKind);
  const TRect row = rect.Inflated(-kArrowRoom, -kArrowRoom);
  for (int i : {0, 1}) {
    const TRect cell = ColumnOf(row, i, 2);
    painter.DrawHeader(
        canvas,
        {.Bounds = cell, .TextBounds = cell, .Borders = i ? cxBordersAll - bLeft : cxBordersAll},
        {.Text = i ? L"After" : L"Before", .AlignmentHorz = taCenter});
  }
  const TRect seam = ColumnOf(row, 1, 2).Moved(-1, 0);
  for (TcxArrowPlace place : {apTop, apBottom}) {
    cxPaintDragArrow(canvas, cxCalcDragArrowBounds(seam, {}, place), place);
  }
  for (TcxArrowPlace place : {apLeft, apRight}) {
    cxPaintDragArrow(canvas, cxCalcDragArrowBounds(row.Moved(0, row.Height() / 2), {}, place),
                     place);
  }
}

}  // namespace

// Shows what the five painters draw, side by side.
class TLooksPage : public TPaintedPage {
  TROVANA_CLASS(TLooksPage, TPaintedPage)

 protected:
  void PaintPage(TcxCanvas& canvas) override {
    TRect rest = TRect::FromBounds({}, kPageSize).Inflated(-kMargin, -kMargin / 2);
    PaintLooks(canvas, rest);
    PaintExtras(canvas, rest);
  }

 private:
  static void PaintLooks(TcxCanvas& canvas, TRect& rest) {
    const struct {
      const wchar_t* Name;
      const Painter& Look;
    } looks[kColumnCount] = {{L"Standard", cxPainterOfKind(lfStandard)},
                             {L"Flat", cxPainterOfKind(lfFlat)},
                             {L"Ultra-flat", cxPainterOfKind(lfUltraFlat)},
                             {L"Gradient", cxPainterOfKind(lfOffice11)},
                             {L"Themed", TcxWinXPLookAndFeelPainter::Instance()}};
    const TRect headings = TakeTop(rest, kHeadingHeight);
    for (int i = 0; i < kColumnCount; ++i) {
      DrawHeading(canvas, ContentColumn(headings, i), looks[i].Name);
    }
    for (const Specimen& specimen : Specimens()) {
      TakeTop(rest, kRowGap);
      const TRect row = TakeTop(rest, specimen.Height);
      DrawLabel(
          canvas,
          TRect::FromBounds(row.TopLeft(), {kTitleWidth, std::min(row.Height(), kLineHeight)}),
          specimen.Title, QuietTextColor());
      for (int i = 0; i < kColumnCount; ++i) {
        specimen.Draw(canvas, ContentColumn(row, i), looks[i].Look);
      }
    }
  }

  void PaintExtras(TcxCanvas& canvas, TRect& rest) {
    TakeTop(rest, kRowGap);
    const TRect headings = TakeTop(rest, kHeadingHeight);
    TakeTop(rest, kRowGap);
    const TRect row = TakeTop(rest, kSampleHeight);
    DrawHeading(canvas, ContentColumn(headings, 0), L"Text rows");
    DrawTextSample(canvas, ContentColumn(row, 0));
    DrawHeading(canvas, ContentColumn(headings, 1), L"Drag arrows");
    DrawDragSample(canvas, ContentColumn(row, 1));

    int column = kColumnCount - std::ssize(kSchemes);
    if (FSchemeSamples.empty()) RenderSchemes(ContentColumn(row, column));
    for (size_t i = 0; i < FSchemeSamples.size(); ++i, ++column) {
      DrawHeading(canvas, ContentColumn(headings, column), kSchemes[i].Name);
      canvas.Draw(ContentColumn(row, column).Left, row.Top, FSchemeSamples[i].get());
    }
  }

  // Only one scheme is active at a time, so the others are shown from pictures.
  void RenderSchemes(const TRect& size) {
    for (const Scheme& scheme : kSchemes) {
      dxSetOffice11Scheme(scheme.Value);
      TcxBitmap& sample = *FSchemeSamples.emplace_back(New<TcxBitmap>(size));
      sample.GetcxCanvas().SetFont(GetFont());
      DrawSchemeSample(sample.GetcxCanvas(), sample.GetClientRect());
    }
    dxSetOffice11Scheme(std::nullopt);
  }

  std::vector<Owned<TcxBitmap>> FSchemeSamples;
};

TROVANA_DEFINE_CLASS(TLooksPage)

namespace {

const Registration kPage(Page{.Title = L"Looks", .Order = 20, .Create = MakePage<TLooksPage>});

}  // namespace
}  // namespace trovana::gallery
