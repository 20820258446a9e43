#include <algorithm>
#include <map>
#include <span>

#include "gallery/catalog.h"
#include "trovana/platform/controls/custom_control.h"
#include "trovana/platform/core/io/stream.h"
#include "trovana/skin/manager/png/png_graphic.h"

namespace trovana::gallery {
namespace {

constexpr int kMargin = 24;
constexpr int kPadding = 16;
constexpr int kLineHeight = 24;
constexpr int kSquareSide = 8;
constexpr TColor kSquareColor = RGBColor(0xE2, 0xE6, 0xEB);

struct Exhibit {
  const wchar_t* Resource;
  const wchar_t* Caption;
  int Side = 80;
};

struct Shelf {
  const wchar_t* Title;
  std::span<const Exhibit> Exhibits;
};

constexpr Exhibit kStretched[] = {
    {L"picture_sphere", L"Half size", 40}, {L"picture_sphere", L"8-bit RGBA"},
    {L"picture_sphere", L"Doubled", 160},  {L"picture_discs", L"Half size", 40},
    {L"picture_discs", L"16-bit RGBA"},    {L"picture_discs", L"Doubled", 160},
};

constexpr Exhibit kKinds[] = {
    {L"picture_rgb", L"RGB"},
    {L"picture_gamma", L"With gamma"},
    {L"picture_key", L"Key colour"},
    {L"picture_palette", L"4-bit palette"},
    {L"picture_grey16", L"16-bit grey"},
    {L"picture_grey2", L"2-bit grey"},
};

constexpr Shelf kShelves[] = {{L"Soft alpha, at any size", kStretched},
                              {L"Colour types and depths", kKinds}};

// Shows PNG pictures over a chequered ground, through which their transparency can be seen.
class TPicturesPage : public TCustomControl {
  TROVANA_CLASS(TPicturesPage, TCustomControl)

 protected:
  void Paint() override {
    TCanvas& canvas = GetCanvas();
    FillSolidRect(canvas.GetBareHandle(), GetClientRect(), clWindow);
    canvas.SetFont(GetFont());
    canvas.GetFont().SetColor(clWindowText);
    canvas.GetBrush().SetStyle(bsClear);
    int top = kMargin;
    for (const Shelf& shelf : kShelves) top = PaintShelf(shelf, top) + kMargin;
  }

 private:
  // Answers the bottom of what it has painted.
  int PaintShelf(const Shelf& shelf, int top) {
    TCanvas& canvas = GetCanvas();
    canvas.GetFont().SetStyle(fsBold);
    canvas.TextOut(kMargin, top, shelf.Title);
    canvas.GetFont().SetStyle({});

    const int height = std::ranges::max(shelf.Exhibits, {}, &Exhibit::Side).Side + 2 * kPadding;
    const int bottom = top + kLineHeight + height;
    int left = kMargin;
    for (const Exhibit& exhibit : shelf.Exhibits) {
      const int side = exhibit.Side + 2 * kPadding;
      PaintExhibit(exhibit, TRect::FromBounds(left, bottom - side, side, side));
      left += side + kPadding;
    }
    return bottom + kLineHeight;
  }

  void PaintExhibit(const Exhibit& exhibit, const TRect& frame) {
    TCanvas& canvas = GetCanvas();
    PaintGround(frame);
    canvas.StretchDraw(frame.Inflated(-kPadding, -kPadding), &PictureOf(exhibit));
    TRect caption(frame.Left, frame.Bottom, frame.Right, frame.Bottom + kLineHeight);
    canvas.DrawText(exhibit.Caption, caption, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }

  void PaintGround(const TRect& frame) {
    for (int row = 0; row < frame.Height() / kSquareSide; ++row) {
      for (int column = 0; column < frame.Width() / kSquareSide; ++column) {
        const TPoint corner = frame.TopLeft() + TPoint(column * kSquareSide, row * kSquareSide);
        FillSolidRect(GetCanvas().GetBareHandle(),
                      TRect::FromBounds(corner, {kSquareSide, kSquareSide}),
                      (row + column) % 2 == 0 ? kSquareColor : clWhite);
      }
    }
  }

  const skin::TPNGGraphic& PictureOf(const Exhibit& exhibit) {
    Owned<skin::TPNGGraphic>& picture = FPictures[exhibit.Resource];
    if (!picture) {
      picture = New<skin::TPNGGraphic>();
      TResourceStream file(exhibit.Resource);
      picture->LoadFromStream(file);
    }
    return *picture;
  }

  std::map<std::wstring_view, Owned<skin::TPNGGraphic>> FPictures;
};

TROVANA_DEFINE_CLASS(TPicturesPage)

const Registration kPage(Page{
    .Title = L"Pictures", .Order = 90, .Create = MakePage<TPicturesPage>});

}  // namespace
}  // namespace trovana::gallery
