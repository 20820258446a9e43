// Progress bars in every bar style, upright and lying, with their texts, peaks and overloads, and
// as the cells of a grid would paint them.
#include "gallery/catalog.h"
#include "gallery/pages/ui/editors/editor_cells.h"
#include "trovana/platform/controls/custom_control.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/standard/containers/frame.h"
#include "trovana/platform/standard/display/label.h"
#include "trovana/ui/editors-extra/progress/progress_bar.h"
#include "trovana/ui/editors-extra/progress/progress_properties.h"
#include "trovana/ui/editors/edit/edit_style.h"

namespace trovana::gallery {

using namespace ui;

namespace {

constexpr int kMargin = 12;
constexpr int kLabelWidth = 150;
constexpr int kBarWidth = 260;
constexpr int kBarHeight = 20;
constexpr int kRowHeight = 28;
constexpr int kHeadingHeight = 22;
constexpr int kCellHeight = 20;
constexpr int kSecondColumn = kMargin + kLabelWidth + kBarWidth + 30;
constexpr TColor kLightBar{0xF9A577};

constexpr const wchar_t* kStyleNames[] = {L"Solid",         L"LEDs",          L"Gradient",
                                          L"Gradient LEDs", L"Bitmap",        L"Bitmap LEDs",
                                          L"Animation",     L"Animation LEDs"};

// A picture for the bitmap styles: narrow stripes of two greens.
Owned<TBitmap> MakeStripes() {
  constexpr int kSize = 8;
  auto bitmap = New<TBitmap>(kSize, kSize, pf24bit);
  TcxCanvas canvas(bitmap->GetCanvas());
  canvas.FillRectByColor({0, 0, kSize, kSize}, TColor(0x4FA85A));
  canvas.FillRectByColor({0, 0, kSize / 2, kSize}, TColor(0x2E7D3B));
  return bitmap;
}

// Progress cells painted the way a grid does: through the view data, with no control.
class TProgressCells : public TEditorCells {
  TROVANA_CLASS(TProgressCells, TEditorCells)

 public:
  static constexpr int kRows = 4;

  void Create(TComponent* owner) override {
    Inherited::Create(owner);
    FProperties = New<TcxProgressBarProperties>(nullptr);
    FProperties->SetBarStyle(cxbsGradient);
    FProperties->SetBeginColor(TColor(0xD77800));
    FProperties->SetEndColor(TColor(0xF5C48C));
    // As the job list's progress column: inverted over these blues the text would turn orange.
    FProperties->SetSolidTextColor(true);
  }

 protected:
  void Paint() override {
    TcxCanvas canvas(GetCanvas());
    canvas.SetFont(GetFont());
    const double values[kRows] = {0, 35, 80, 100};
    for (int row = 0; row < kRows; ++row) {
      const TRect cell = TRect::FromBounds(0, row * kCellHeight, GetWidth(), kCellHeight);
      PaintCell(canvas, *FProperties, values[row], cell, row == 1);
      canvas.FrameRect(cell, clBtnFace, 1, TcxBorders{bBottom});
    }
  }

 private:
  Owned<TcxProgressBarProperties> FProperties;
};

TROVANA_DEFINE_CLASS(TProgressCells)

class TProgressBarsPage : public TFrame {
  TROVANA_CLASS(TProgressBarsPage, TFrame)

 public:
  void Create(TComponent* owner) override {
    Inherited::Create(owner);
    FStripes = MakeStripes();
    AddStyles();
    AddSettings();
    AddUpright();
    AddCells();
  }

 private:
  void AddLabel(int left, int top, int width, std::wstring_view text, bool bold = false) {
    auto* label = NewIn<TLabel>(this);
    label->SetCaption(text);
    if (bold) label->GetFont().SetStyle(fsBold);
    label->SetBounds(left, top, width, kHeadingHeight);
    label->SetParent(this);
  }

  TcxProgressBar& AddBar(const TRect& bounds, double position) {
    auto* bar = NewIn<TcxProgressBar>(this);
    bar->SetBoundsRect(bounds);
    bar->SetParent(this);
    bar->SetPosition(position);
    return *bar;
  }

  void AddStyles() {
    int top = kMargin;
    AddLabel(kMargin, top, kLabelWidth + kBarWidth, L"Bar styles", true);
    top += kHeadingHeight;
    for (int style = 0; style < kEnumCount<TcxProgressBarBarStyle>; ++style) {
      AddLabel(kMargin, top + 3, kLabelWidth, kStyleNames[style]);
      auto& bar = AddBar(TRect::FromBounds(kMargin + kLabelWidth, top, kBarWidth, kBarHeight),
                         20 + 10 * style);
      auto* properties = bar.GetProperties();
      properties->SetBarStyle(static_cast<TcxProgressBarBarStyle>(style));
      if (style == Ord(cxbsBitmap) || style == Ord(cxbsBitmapLEDs))
        properties->SetForegroundImage(FStripes.get());
      if (style == Ord(cxbsGradient) || style == Ord(cxbsGradientLEDs)) {
        properties->SetBeginColor(TColor(0x3C9E5A));
        properties->SetEndColor(TColor(0xB8E6C4));
      }
      properties->SetShowText(true);
      top += kRowHeight;
    }
  }

  void AddSettings() {
    const int left = kSecondColumn;
    int top = kMargin;
    AddLabel(left, top, kLabelWidth + kBarWidth, L"Texts, peaks and overloads", true);
    top += kHeadingHeight;
    const auto row = [&](std::wstring_view caption, double position) -> TcxProgressBar& {
      AddLabel(left, top + 3, kLabelWidth, caption);
      auto& bar =
          AddBar(TRect::FromBounds(left + kLabelWidth, top, kBarWidth, kBarHeight), position);
      top += kRowHeight;
      return bar;
    };
    auto& inverted = row(L"Text inverts", 55);
    inverted.GetProperties()->SetShowText(true);
    inverted.GetProperties()->SetSolidTextColor(false);
    auto& solid = row(L"Solid text colour", 55);
    solid.GetProperties()->SetShowText(true);
    solid.GetProperties()->SetSolidTextColor(true);
    // Text in one colour needs a bar light enough to read it on, as the job list's.
    solid.GetProperties()->SetBeginColor(kLightBar);
    auto& position = row(L"Position as text", 420);
    position.GetProperties()->SetMax(1000);
    position.GetProperties()->SetShowText(true);
    position.GetProperties()->SetShowTextStyle(cxtsPosition);
    auto& text = row(L"A text of its own", 70);
    text.GetProperties()->SetShowText(true);
    text.GetProperties()->SetShowTextStyle(cxtsText);
    text.GetProperties()->SetText(L"Copying files");
    auto& peak = row(L"Peak", 40);
    peak.GetProperties()->SetShowPeak(true);
    peak.GetProperties()->SetPeakValue(75);
    auto& overload = row(L"Overload", 90);
    overload.GetProperties()->SetShowOverload(true);
    overload.GetProperties()->SetOverloadValue(70);
    auto& raised = row(L"Raised bar, LEDs", 65);
    raised.GetProperties()->SetBarStyle(cxbsLEDs);
    raised.GetProperties()->SetBarBevelOuter(cxbvRaised);
    auto& marquee = row(L"Marquee", 0);
    marquee.GetProperties()->SetMarquee(true);
  }

  void AddUpright() {
    const int top = kMargin + kHeadingHeight + 8 * kRowHeight + 10;
    AddLabel(kMargin, top, kLabelWidth + kBarWidth, L"Upright", true);
    const TcxProgressBarBarStyle styles[] = {cxbsSolid, cxbsLEDs, cxbsGradient, cxbsAnimation};
    int left = kMargin;
    for (const TcxProgressBarBarStyle style : styles) {
      auto& bar = AddBar(TRect::FromBounds(left, top + kHeadingHeight, 28, 150), 65);
      bar.SetAutoSize(false);
      bar.SetBoundsRect(TRect::FromBounds(left, top + kHeadingHeight, 28, 150));
      bar.GetProperties()->SetOrientation(cxorVertical);
      bar.GetProperties()->SetBarStyle(style);
      bar.GetProperties()->SetShowText(style == cxbsSolid);
      bar.GetProperties()->SetTextOrientation(cxorVertical);
      left += 44;
    }
  }

  void AddCells() {
    const int top = kMargin + kHeadingHeight + 8 * kRowHeight + 10;
    AddLabel(kSecondColumn, top, kLabelWidth + kBarWidth, L"In grid cells", true);
    auto* cells = NewIn<TProgressCells>(this);
    cells->SetBounds(kSecondColumn, top + kHeadingHeight, kBarWidth,
                     TProgressCells::kRows * kCellHeight);
    cells->SetParent(this);
  }

  Owned<TBitmap> FStripes;
};

TROVANA_DEFINE_CLASS(TProgressBarsPage)

const Registration kPage(Page{.Title = L"Progress bars",
                              .Order = 41,
                              .Create = MakePage<TProgressBarsPage>,
                              .FollowsLook = true});

}  // namespace
}  // namespace trovana::gallery
