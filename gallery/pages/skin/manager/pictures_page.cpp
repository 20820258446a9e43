#include <algorithm>
#include <map>
#include <span>
#include <utility>
#include <vector>

#include "gallery/catalog.h"
#include "trovana/platform/controls/custom_control.h"
#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/platform/standard/display/image.h"
#include "trovana/skin/manager/png/png_graphic.h"

namespace trovana::gallery {
namespace {

constexpr int kMargin = 24;
constexpr int kPadding = 16;
constexpr int kLineHeight = 24;
constexpr int kSquareSide = 8;
constexpr TColor kSquareColor = RGBColor(0xE2, 0xE6, 0xEB);

struct Exhibit {
  // A PNG file among the resources, or the name of an image of the page's form, which draws itself.
  const wchar_t* Resource;
  const wchar_t* Caption;
  int Side = 80;
  // Whether it is an image of the form. The image may be gone, freed by a handler of the program,
  // and its ground is then left empty.
  bool OfForm = false;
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

// The images of the page's form, each holding one 80 x 80 picture with alpha.
constexpr Exhibit kFromForm[] = {
    {.Resource = L"FormPictureNatural", .Caption = L"At its size", .OfForm = true},
    {.Resource = L"FormPictureHalf", .Caption = L"Half size", .Side = 40, .OfForm = true},
    {.Resource = L"FormPictureLarger", .Caption = L"Larger", .Side = 100, .OfForm = true},
};

constexpr Shelf kShelves[] = {{L"Soft alpha, at any size", kStretched},
                              {L"Colour types and depths", kKinds},
                              {L"Stored in a form, as 32 bits with alpha", kFromForm}};

// Where an exhibit and its ground lie.
struct Place {
  const Exhibit& Shown;
  TRect Frame;
};

// Shows PNG pictures, and pictures that its form holds, over a chequered ground, through which
// their transparency can be seen.
class TPicturesPage : public TCustomControl {
  TROVANA_CLASS(TPicturesPage, TCustomControl)

 public:
  void Create(TComponent* owner) override {
    Inherited::Create(owner);
    LoadComponentResources(*this);
    for (const Place& place : Places()) {
      if (auto* image = dynamic_cast<TImage*>(FindComponent(place.Shown.Resource))) {
        image->SetBoundsRect(place.Frame.Inflated(-kPadding, -kPadding));
      }
    }
  }

 protected:
  void Paint() override {
    TCanvas& canvas = GetCanvas();
    FillSolidRect(canvas.GetBareHandle(), GetClientRect(), clWindow);
    canvas.SetFont(GetFont());
    canvas.GetFont().SetColor(clWindowText);
    canvas.GetBrush().SetStyle(bsClear);
    canvas.GetFont().SetStyle(fsBold);
    for (const auto& [shelf, top] : TitlePlaces()) canvas.TextOut(kMargin, top, shelf.Title);
    canvas.GetFont().SetStyle({});
    for (const Place& place : Places()) PaintExhibit(place.Shown, place.Frame);
  }

 private:
  // Each shelf's title line, from the top down.
  static std::vector<std::pair<const Shelf&, int>> TitlePlaces() {
    std::vector<std::pair<const Shelf&, int>> places;
    int top = kMargin;
    for (const Shelf& shelf : kShelves) {
      places.emplace_back(shelf, top);
      top += kLineHeight + HighestGround(shelf) + kLineHeight + kMargin;
    }
    return places;
  }

  // The exhibits of each shelf stand side by side on the bottom of its highest ground.
  static std::vector<Place> Places() {
    std::vector<Place> places;
    for (const auto& [shelf, top] : TitlePlaces()) {
      const int bottom = top + kLineHeight + HighestGround(shelf);
      int left = kMargin;
      for (const Exhibit& exhibit : shelf.Exhibits) {
        const int side = exhibit.Side + 2 * kPadding;
        places.push_back({exhibit, TRect::FromBounds(left, bottom - side, side, side)});
        left += side + kPadding;
      }
    }
    return places;
  }

  static int HighestGround(const Shelf& shelf) {
    return std::ranges::max(shelf.Exhibits, {}, &Exhibit::Side).Side + 2 * kPadding;
  }

  void PaintExhibit(const Exhibit& exhibit, const TRect& frame) {
    TCanvas& canvas = GetCanvas();
    PaintGround(frame);
    if (!exhibit.OfForm)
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
