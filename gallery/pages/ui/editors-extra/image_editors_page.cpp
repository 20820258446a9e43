// The image editor in the settings that change how it fits a picture, and as the cells of a grid
// would paint it.
#include <string>

#include "gallery/catalog.h"
#include "gallery/pages/ui/editors/columns_page.h"
#include "gallery/pages/ui/editors/editor_cells.h"
#include "trovana/platform/controls/custom_control.h"
#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/editors-extra/blob/blob_edit.h"
#include "trovana/ui/editors-extra/image/image.h"
#include "trovana/ui/editors/edit/edit_style.h"
#include "trovana/ui/foundation/drawing/canvas.h"

namespace trovana::gallery {

using namespace ui;

namespace {

constexpr TColumnsPage::Columns kColumns{
    .Margin = 12, .Width = 150, .Gap = 12, .HeadingHeight = 22};
constexpr int kEditorHeight = 110;
constexpr int kCellWidth = 72;
constexpr int kCellHeight = 40;
constexpr int kBlobHeight = 21;

// A landscape of bands with a sun, so that its shape and its scaling can be seen.
Owned<TBitmap> MakeLandscape(int width, int height) {
  auto bitmap = New<TBitmap>(width, height, pf24bit);
  TcxCanvas canvas(bitmap->GetCanvas());
  canvas.FillRectByColor({0, 0, width, height * 2 / 3}, TColor(0xE8B070));
  canvas.FillRectByColor({0, height * 2 / 3, width, height}, TColor(0x3C9E5A));
  canvas.FillRectByColor({0, height * 2 / 3, width, height * 2 / 3 + height / 12},
                         TColor(0x2C7040));
  TCanvas& plain = bitmap->GetCanvas();
  plain.GetBrush().SetColor(TColor(0x30D0F8));
  plain.GetPen().SetColor(TColor(0x2090D0));
  const int sun = height / 4;
  plain.Ellipse({width * 3 / 4 - sun / 2, height / 6, width * 3 / 4 + sun / 2, height / 6 + sun});
  canvas.FrameRect({0, 0, width, height}, TColor(0x404040));
  return bitmap;
}

Variant PictureValue(int width, int height) {
  TMemoryStream stream;
  MakeLandscape(width, height)->SaveToStream(stream);
  const auto bytes = stream.GetBytes();
  return Variant::AnsiString({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

// Paints image cells the way a grid does: through the view data, with no control.
class TImageCells : public TEditorCells {
  TROVANA_CLASS(TImageCells, TEditorCells)

 public:
  static constexpr int kColumns = 4;

  void Create(TComponent* owner) override {
    Inherited::Create(owner);
    FProperties = New<TcxImageProperties>(nullptr);
    FProperties->SetCaption(L"(none)");
  }

 protected:
  void Paint() override {
    TcxCanvas canvas(GetCanvas());
    canvas.SetFont(GetFont());
    const Variant values[] = {PictureValue(24, 18), PictureValue(160, 60), PictureValue(40, 120),
                              Variant::Null()};
    for (int column = 0; column < kColumns; ++column) {
      const TRect cell = TRect::FromBounds(column * kCellWidth, 0, kCellWidth, kCellHeight);
      PaintCell(canvas, *FProperties, values[column], cell);
      canvas.FrameRect(cell, clBtnFace, 1, TcxBorders{bRight, bBottom});
    }
  }

 private:
  Owned<TcxImageProperties> FProperties;
};

TROVANA_DEFINE_CLASS(TImageCells)

// Blob cells of each kind, without data and with it, painted as a grid paints them.
class TBlobCells : public TEditorCells {
  TROVANA_CLASS(TBlobCells, TEditorCells)

 public:
  static constexpr int kColumns = 8;
  static constexpr int kWidth = 36;

 protected:
  void Paint() override {
    TcxCanvas canvas(GetCanvas());
    canvas.SetFont(GetFont());
    const TcxBlobEditKind kinds[] = {bekBlob, bekMemo, bekPict, bekOle};
    for (int column = 0; column < kColumns; ++column) {
      const auto properties = New<TcxBlobEditProperties>(nullptr);
      properties->SetBlobEditKind(kinds[column / 2]);
      const Variant value = column % 2 ? Variant(std::wstring(L"data")) : Variant::Null();
      const TRect cell = TRect::FromBounds(column * kWidth, 0, kWidth, kCellHeight / 2);
      PaintCell(canvas, *properties, value, cell);
      canvas.FrameRect(cell, clBtnFace, 1, TcxBorders{bRight, bBottom});
    }
  }
};

TROVANA_DEFINE_CLASS(TBlobCells)

class TImageEditorsPage : public TColumnsPage {
  TROVANA_CLASS(TImageEditorsPage, TColumnsPage)

 public:
  void Create(TComponent* owner) override {
    Inherited::Create(owner);
    SetColumns(kColumns);
    int top = kColumns.Margin;
    AddHeading(0, top, L"Small, centred");
    AddHeading(1, top, L"Large, fitted");
    AddHeading(2, top, L"Stretched");
    AddHeading(3, top, L"Scrolled");
    top += kColumns.HeadingHeight;
    AddImage(0, top, PictureValue(60, 40));
    AddImage(1, top, PictureValue(400, 160));
    auto& stretched = AddImage(2, top, PictureValue(60, 40));
    stretched.GetProperties()->SetStretch(true);
    stretched.GetProperties()->SetProportional(false);
    auto& scrolled = AddImage(3, top, PictureValue(300, 200));
    scrolled.GetProperties()->SetCenter(false);

    top += kEditorHeight + kColumns.Margin;
    AddHeading(0, top, L"No picture");
    AddHeading(1, top, L"Disabled");
    AddHeading(2, top, L"Cells");
    top += kColumns.HeadingHeight;
    auto& empty = AddImage(0, top, Variant::Null());
    empty.GetProperties()->SetCaption(L"Right-click to load");
    AddImage(1, top, PictureValue(120, 90)).SetEnabled(false);

    auto* cells = NewIn<TImageCells>(this);
    cells->SetBounds(ColumnLeft(2), top, TImageCells::kColumns * kCellWidth, kCellHeight);
    cells->SetParent(this);

    top += kEditorHeight + kColumns.Margin;
    AddHeading(0, top, L"Blob, memo");
    AddHeading(1, top, L"Blob, memo as text");
    AddHeading(2, top, L"Blob, picture");
    AddHeading(3, top, L"Blob, read-only");
    top += kColumns.HeadingHeight;
    const Variant memo(std::wstring(L"First line\r\nSecond line"));
    FMemoBlob = &AddBlob(0, top, bekMemo, bpsIcon, memo);
    AddBlob(1, top, bekMemo, bpsText, memo);
    FPictureBlob = &AddBlob(2, top, bekPict, bpsIcon, PictureValue(200, 120));
    FReadOnlyBlob = &AddBlob(3, top, bekMemo, bpsDefault, memo);
    FReadOnlyBlob->GetProperties()->SetReadOnly(true);

    top += kBlobHeight + kColumns.Margin;
    AddHeading(0, top, L"Blob cells");
    top += kColumns.HeadingHeight;
    auto* blobCells = NewIn<TBlobCells>(this);
    blobCells->SetBounds(ColumnLeft(0), top, TBlobCells::kColumns * TBlobCells::kWidth,
                         kCellHeight / 2);
    blobCells->SetParent(this);
  }

  TcxBlobEdit& MemoBlob() const { return *FMemoBlob; }
  TcxBlobEdit& PictureBlob() const { return *FPictureBlob; }
  TcxBlobEdit& ReadOnlyBlob() const { return *FReadOnlyBlob; }

 private:
  TcxBlobEdit& AddBlob(int column, int top, TcxBlobEditKind kind, TcxBlobPaintStyle style,
                       const Variant& value) {
    auto* blob = NewIn<TcxBlobEdit>(this);
    blob->GetProperties()->SetBlobEditKind(kind);
    blob->GetProperties()->SetBlobPaintStyle(style);
    blob->SetBounds(ColumnLeft(column), top, kColumns.Width, kBlobHeight);
    blob->SetParent(this);
    blob->SetEditValue(value);
    return *blob;
  }

  TcxImage& AddImage(int column, int top, const Variant& value) {
    auto* image = NewIn<TcxImage>(this);
    image->SetBounds(ColumnLeft(column), top, kColumns.Width, kEditorHeight);
    image->SetParent(this);
    image->SetEditValue(value);
    return *image;
  }

  TcxBlobEdit* FMemoBlob = nullptr;
  TcxBlobEdit* FPictureBlob = nullptr;
  TcxBlobEdit* FReadOnlyBlob = nullptr;
};

TROVANA_DEFINE_CLASS(TImageEditorsPage)

void OpenBlob(TcxBlobEdit& blob) {
  blob.SetFocus();
  blob.DropDown();
}

const Registration kPage(Page{
    .Title = L"Image editors",
    .Order = 45,
    .Create = MakePage<TImageEditorsPage>,
    .FollowsLook = true,
    .Scenes = {
        {L"blob memo open",
         [](TWinControl& page) { OpenBlob(static_cast<TImageEditorsPage&>(page).MemoBlob()); }},
        {L"blob picture open",
         [](TWinControl& page) { OpenBlob(static_cast<TImageEditorsPage&>(page).PictureBlob()); }},
        {L"blob read-only open",
         [](TWinControl& page) { OpenBlob(static_cast<TImageEditorsPage&>(page).ReadOnlyBlob()); }},
    }});

}  // namespace
}  // namespace trovana::gallery
