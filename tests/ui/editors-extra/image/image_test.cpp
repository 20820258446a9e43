#include "trovana/ui/editors-extra/image/image.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/platform/graphics/samples.h"
#include "tests/support/object_pages.h"
#include "tests/support/pixels.h"
#include "tests/support/window_test.h"
#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/clipboard.h"
#include "trovana/platform/graphics/icon.h"
#include "trovana/platform/graphics/jpeg.h"
#include "trovana/ui/editors-extra/image/picture_value.h"
#include "trovana/ui/editors/edit/edit_style.h"
#include "trovana/ui/foundation/controls/control_parts.h"
#include "trovana/ui/foundation/drawing/canvas.h"

namespace trovana::ui {
namespace {

using namespace test;

std::string BitmapBytes(int width, int height, TColor color) {
  const TBytes file = FileOf(*SolidBitmap(width, height, color));
  return {reinterpret_cast<const char*>(file.data()), file.size()};
}

Variant BitmapValue(int width, int height, TColor color = clRed) {
  return Variant::AnsiString(BitmapBytes(width, height, color));
}

class ImageTest : public WindowTest {
 protected:
  TcxImage& AddImage(const TRect& bounds = {10, 10, 150, 110}) {
    auto& image = Add<TcxImage>(bounds);
    image.GetProperties()->OnChange = [this](TObject*) { ++FChanges; };
    Pump();
    return image;
  }

  int FChanges = 0;
};

TEST_F(ImageTest, ValuesAreReadWithOrWithoutTheHeader) {
  const std::string bytes = BitmapBytes(7, 5, clBlue);
  std::string header = {1, 0, 0, 1};
  const auto rest = static_cast<uint32_t>(bytes.size());
  for (int shift = 0; shift < 32; shift += 8) header.push_back(static_cast<char>(rest >> shift));

  const auto picture = New<TPicture>();
  for (const std::string& value : {bytes, header + bytes}) {
    LoadPicture(*picture, ClassOf<TBitmap>(), Variant::AnsiString(value));
    ASSERT_FALSE(picture->IsEmpty());
    EXPECT_EQ(picture->GetWidth(), 7);
    EXPECT_EQ(picture->GetHeight(), 5);
  }
  // Read without a class, the value becomes a bitmap too.
  LoadPicture(*picture, nullptr, Variant::AnsiString(bytes));
  EXPECT_TRUE(dynamic_cast<TBitmap*>(picture->GetGraphic()));

  // Short, unreadable and non-binary values empty the picture and raise nothing.
  for (const Variant& value :
       {Variant::AnsiString("\x01\x02\x03"), Variant::AnsiString(std::string(40, 'x')), Variant(42),
        Variant::Null()}) {
    LoadPicture(*picture, ClassOf<TBitmap>(), Variant::AnsiString(bytes));
    LoadPicture(*picture, ClassOf<TBitmap>(), value);
    EXPECT_TRUE(picture->IsEmpty());
  }

  // What is saved is what the graphic writes, with no header.
  LoadPicture(*picture, ClassOf<TBitmap>(), Variant::AnsiString(header + bytes));
  EXPECT_EQ(SavePicture(picture.get()), bytes);
  picture->SetGraphic(nullptr);
  EXPECT_EQ(SavePicture(picture.get()), "");
  EXPECT_EQ(SavePicture(nullptr), "");
}

TEST_F(ImageTest, KnowsItsGraphicClassesByName) {
  const auto list = GetGraphicClassList();
  ASSERT_GE(list.size(), 4u);
  EXPECT_TRUE(list.front() == ClassOf<TBitmap>());
  EXPECT_TRUE(list.back() == ClassOf<TJPEGImage>());
  EXPECT_TRUE(GetGraphicClassByName(L"tjpegimage") == ClassOf<TJPEGImage>());
  EXPECT_FALSE(GetGraphicClassByName(L"TNoSuchGraphic"));

  const auto properties = New<TcxImageProperties>(nullptr);
  EXPECT_EQ(properties->GetGraphicClassName(), L"TBitmap");
  properties->SetGraphicClassName(L"TNoSuchGraphic");
  EXPECT_EQ(properties->GetGraphicClassName(), L"TBitmap");
  properties->SetGraphicClassName(L"TIcon");
  EXPECT_EQ(properties->GetGraphicClassName(), L"TIcon");

  // Without a class a paste is a bitmap, and the handler may choose otherwise.
  properties->SetGraphicClassName(L"");
  EXPECT_FALSE(properties->GetGraphicClass(nullptr, -1, false));
  EXPECT_TRUE(properties->GetGraphicClass(nullptr, -1, true) == ClassOf<TBitmap>());
  properties->OnGetGraphicClass = [](TObject*, int, bool, TGraphicClass& graphicClass) {
    graphicClass = ClassOf<TJPEGImage>();
  };
  EXPECT_TRUE(properties->GetGraphicClass(nullptr, -1, false) == ClassOf<TJPEGImage>());
}

TEST_F(ImageTest, AnEmptyGraphicClassSurvivesStreaming) {
  auto& image = AddImage();
  image.GetProperties()->SetGraphicClassName(L"");
  image.GetProperties()->SetCaption(L"None");
  const std::wstring text = ComponentToText(image);
  EXPECT_NE(text.find(L"IsGraphicClassNameEmpty = True"), std::wstring::npos) << text;
  const auto copy = New<TcxImage>(nullptr);
  LoadComponentFromText(text, *copy);
  EXPECT_EQ(copy->GetProperties()->GetGraphicClassName(), L"");
  EXPECT_EQ(copy->GetProperties()->GetCaption(), L"None");

  image.GetProperties()->SetGraphicClassName(L"TJPEGImage");
  const auto jpeg = New<TcxImage>(nullptr);
  LoadComponentFromText(ComponentToText(image), *jpeg);
  EXPECT_EQ(jpeg->GetProperties()->GetGraphicClassName(), L"TJPEGImage");
}

TEST(FitRectProportionallyTest, KeepsTheTopLeftAndTheShape) {
  const struct {
    TRect rect;
    int width, height;
    TRect fitted;
  } cases[] = {
      {{0, 0, 100, 50}, 40, 40, {0, 0, 50, 50}},
      {{10, 10, 60, 110}, 300, 200, {10, 10, 60, 43}},
      {{0, 0, 0, 0}, 30, 30, {0, 0, 0, 0}},
      {{0, 0, 80, 40}, 0, 0, {0, 0, 80, 40}},
  };
  for (const auto& [rect, width, height, fitted] : cases)
    EXPECT_EQ(FitRectProportionally(rect, width, height), fitted);
  EXPECT_FALSE(NeedsPictureScaling(false, true, {10, 10}, {20, 20}));
  EXPECT_TRUE(NeedsPictureScaling(false, true, {30, 10}, {20, 20}));
  EXPECT_FALSE(NeedsPictureScaling(false, false, {30, 10}, {20, 20}));
  EXPECT_TRUE(NeedsPictureScaling(true, false, {1, 1}, {20, 20}));
}

TEST_F(ImageTest, ACellCentresSmallPicturesAndShrinksLargeOnes) {
  auto bitmap = New<TBitmap>(120, 60, pf24bit);
  TcxCanvas canvas(bitmap->GetCanvas());
  const auto style = New<TcxEditStyle>(nullptr, false, nullptr, cstNormal);
  const auto properties = New<TcxImageProperties>(nullptr);
  const auto info = New<TcxImageViewInfo>();
  const auto paint = [&](const Variant& value) {
    const auto data = properties->CreateViewData(style.get(), true);
    data->EditValueToDrawValue(canvas, value, *info);
    data->CalculateAtRest(canvas, {0, 0, 120, 60}, *info);
    canvas.FillRectByColor({0, 0, 120, 60}, clBlack);
    info->Paint(canvas);
    return Pixels::Of(*bitmap);
  };

  Pixels shown = paint(BitmapValue(20, 10));
  EXPECT_EQ(shown.Count(clRed), 200);
  EXPECT_EQ(shown.At({60, 30}), clRed);
  // Around it lies the background, not what was on the canvas before.
  EXPECT_NE(shown.At({40, 30}), clBlack);
  EXPECT_EQ(shown.At({40, 30}), shown.At({60, 5}));

  // Twice as wide as high, and far larger: it fills the width and keeps its shape.
  shown = paint(BitmapValue(400, 100));
  const TRect rect = info->GetPictureRect();
  EXPECT_EQ(rect.Width(), info->ClientRect.Width());
  EXPECT_EQ(rect.Height(), info->ClientRect.Width() / 4);
  EXPECT_EQ(shown.Count(clRed), rect.Width() * rect.Height());

  properties->SetProportional(false);
  properties->SetStretch(true);
  shown = paint(BitmapValue(20, 10));
  EXPECT_EQ(info->GetPictureRect(), info->ClientRect);
  EXPECT_EQ(shown.Count(clRed), info->ClientRect.Width() * info->ClientRect.Height());

  // Without a picture the caption is shown.
  properties->SetCaption(L"No picture");
  shown = paint(Variant::Null());
  EXPECT_TRUE(info->IsCaptionShown());
  EXPECT_EQ(shown.Count(clRed), 0);
  EXPECT_GT(shown.Count(clWindowText), 0);
  EXPECT_EQ(properties->GetDisplayText(Variant::Null()), L"");
  EXPECT_EQ(properties->GetDisplayText(BitmapValue(2, 2)), L"No picture");
}

TEST_F(ImageTest, ACellIsMeasuredByItsPicture) {
  auto bitmap = New<TBitmap>(10, 10, pf24bit);
  TcxCanvas canvas(bitmap->GetCanvas());
  const auto style = New<TcxEditStyle>(nullptr, false, nullptr, cstNormal);
  const auto properties = New<TcxImageProperties>(nullptr);
  const auto data = properties->CreateViewData(style.get(), true);
  const TSize free = data->CalculateContentSize(canvas, BitmapValue(40, 30), {});
  EXPECT_EQ(free, TSize(40, 30));
  const TSize narrow = data->CalculateContentSize(canvas, BitmapValue(40, 30), {.Width = 20});
  EXPECT_EQ(narrow, TSize(20, 15));
  EXPECT_EQ(data->CalculateContentSize(canvas, Variant::Null(), {}), TSize(0, 15));
}

TEST_F(ImageTest, AValueFromOutsideIsNoChangeButTheUsersDeleteIs) {
  auto& image = AddImage();
  image.SetEditValue(BitmapValue(30, 20));
  EXPECT_EQ(image.GetPicture()->GetWidth(), 30);
  EXPECT_FALSE(image.GetEditModified());
  EXPECT_EQ(FChanges, 0);
  EXPECT_EQ(image.GetEditValue().ToAnsiString(), BitmapBytes(30, 20, clRed));

  image.SetFocus();
  Pump();
  image.RunCommand(TcxCustomImage::kCommandDelete);
  EXPECT_TRUE(image.GetPicture()->IsEmpty());
  EXPECT_TRUE(image.GetModifiedAfterEnter());
  EXPECT_EQ(FChanges, 1);
  EXPECT_TRUE(image.GetEditValue().IsNull());

  image.SetEditValue(Variant(5));
  EXPECT_TRUE(image.GetPicture()->IsEmpty());
}

TEST_F(ImageTest, AChangeHandlerMayFreeTheImage) {
  using Properties = TcxCustomEditProperties;
  const auto bitmap = New<TBitmap>();
  bitmap->SetSize(30, 20);
  const struct {
    const char* change;
    std::function<void(TcxImage&)> make;
  } changes[] = {
      {"a new picture", [&](TcxImage& image) { image.GetPicture()->SetGraphic(bitmap.get()); }},
      // A change of the properties goes through the picture's change handling too.
      {"a change of the properties",
       [](TcxImage& image) { image.GetProperties()->SetCenter(false); }},
  };
  for (const auto& [change, make] : changes) {
    for (auto event : {&Properties::OnChange, &Properties::OnEditValueChanged}) {
      Link<TcxImage> image = &AddImage();
      image->GetPicture()->SetGraphic(bitmap.get());
      image->GetProperties()->SetCenter(true);
      image->GetProperties()->*event = [&](TObject*) { image->Free(); };
      make(*image);
      EXPECT_FALSE(image) << change;
      if (image) image->Free();
    }
  }
}

TEST_F(ImageTest, PastesAsTheGraphicClassAsks) {
  auto& image = AddImage();
  const auto red = SolidBitmap(16, 12, clRed);
  Clipboard::SetGraphic(*red);

  image.GetProperties()->SetGraphicClassName(L"TJPEGImage");
  ASSERT_TRUE(image.CanPasteFromClipboard());
  image.RunCommand(TcxCustomImage::kCommandPaste);
  EXPECT_TRUE(dynamic_cast<TJPEGImage*>(image.GetPicture()->GetGraphic()));
  EXPECT_EQ(image.GetPicture()->GetWidth(), 16);

  image.GetProperties()->SetGraphicClassName(L"");
  image.RunCommand(TcxCustomImage::kCommandPaste);
  EXPECT_TRUE(dynamic_cast<TBitmap*>(image.GetPicture()->GetGraphic()));

  // Copy and cut put the picture back on the clipboard.
  image.GetPicture()->SetGraphic(SolidBitmap(9, 9, clBlue).get());
  image.RunCommand(TcxCustomImage::kCommandCut);
  EXPECT_TRUE(image.GetPicture()->IsEmpty());
  const auto pasted = New<TBitmap>();
  Clipboard::GetBitmap(*pasted);
  EXPECT_EQ(pasted->GetWidth(), 9);

  // Keys: Ctrl+V pastes, Shift+Delete cuts.
  image.SetFocus();
  Pump();
  PressKey('V', ssCtrl);
  EXPECT_EQ(image.GetPicture()->GetWidth(), 9);
  PressKey(VK_DELETE, ssShift);
  EXPECT_TRUE(image.GetPicture()->IsEmpty());
}

// Ctrl+C and Ctrl+Insert would put the picture on the clipboard, but the key's handler freed the
// image.
// An auto-sized image takes the size of each new picture; its resize handler may free it or the
// form meanwhile, and a changed picture of the properties' doing goes the same way.
TEST_F(ImageTest, AResizeHandlerMayFreeTheImageOrTheForm) {
  const ObjectPages pages;
  const auto bitmap = New<TBitmap>();
  bitmap->SetSize(60, 40);
  const struct {
    const char* change;
    std::function<void(TcxImage&)> make;
  } changes[] = {
      {"a larger picture", [&](TcxImage& image) { image.GetPicture()->SetGraphic(bitmap.get()); }},
      {"a larger value", [](TcxImage& image) { image.SetEditValue(BitmapValue(50, 45)); }},
  };
  for (const auto& [change, make] : changes) {
    for (const bool freesForm : {false, true}) {
      SCOPED_TRACE(testing::Message() << change << (freesForm ? ", freeing the form" : ""));
      Link<TcxImage> image = &AddImage();
      const Link<TForm> form = &Form();
      image->SetEditValue(BitmapValue(30, 20));
      image->SetAutoSize(true);
      Pump();
      image->OnResize = [&, freesForm](TObject*) { freesForm ? FreeForm() : image->Free(); };
      make(*image);
      Pump();
      EXPECT_FALSE(image);
      EXPECT_EQ(!form, freesForm);
      FreeForm();
    }
  }
}

TEST_F(ImageTest, AKeyHandlerMayFreeTheImage) {
  const struct {
    const char* event;
    void (*arm)(TcxImage& image);
    WORD key;
  } cases[] = {
      {"OnKeyDown",
       [](TcxImage& image) {
         image.OnKeyDown = [](TObject* sender, WORD& key, TShiftState) {
           if (key == VK_INSERT) sender->Free();
         };
       },
       VK_INSERT},
      {"OnKeyPress",
       [](TcxImage& image) {
         image.OnKeyPress = [](TObject* sender, wchar_t&) { sender->Free(); };
       },
       'C'},
  };
  for (const auto& [event, arm, key] : cases) {
    SCOPED_TRACE(event);
    Link<TcxImage> image = &AddImage();
    image->GetPicture()->SetGraphic(SolidBitmap(9, 9, clBlue).get());
    image->SetFocus();
    Pump();
    Clipboard::Clear();
    arm(*image);
    PressKey(key, ssCtrl);
    EXPECT_FALSE(image);
    EXPECT_FALSE(Clipboard::HasFormat(CF_BITMAP)) << "the freed image put its picture there";
  }
}

TEST_F(ImageTest, TheMenuFollowsTheLayoutAndThePicture) {
  auto& image = AddImage();
  TcxCustomImageProperties& properties = *image.GetProperties();
  const auto visible = [](TPopupMenu& menu) {
    std::vector<bool> shown;
    for (TMenuItem* item : menu.GetItems().GetItems()) shown.push_back(item->GetVisible());
    return shown;
  };
  const auto enabled = [](TPopupMenu& menu) {
    std::vector<bool> on;
    for (TMenuItem* item : menu.GetItems().GetItems()) on.push_back(item->GetEnabled());
    return on;
  };
  TPopupMenu& menu = image.PreparePictureMenu();
  ASSERT_EQ(menu.GetItems().GetCount(), 9);
  // Each command but the custom one has its glyph, by its number.
  ASSERT_TRUE(menu.GetImages());
  EXPECT_EQ(menu.GetImages()->GetCount(), 6);
  EXPECT_EQ(menu.GetImages()->GetWidth(), 16);
  EXPECT_EQ(menu.GetItems().GetItem(6)->GetImageIndex(), TcxCustomImage::kCommandSave);
  EXPECT_EQ(menu.GetItems().GetItem(0)->GetCaption(), L"Cu&t");
  EXPECT_EQ(menu.GetItems().GetItem(6)->GetCaption(), L"Save &As...");
  EXPECT_EQ(visible(menu), (std::vector<bool>{1, 1, 1, 1, 1, 1, 1, 0, 0}));
  Clipboard::Clear();
  // An empty picture can only be loaded.
  EXPECT_EQ(enabled(image.PreparePictureMenu()), (std::vector<bool>{0, 0, 0, 0, 1, 1, 0, 1, 1}));

  image.GetPicture()->SetGraphic(SolidBitmap(4, 4, clRed).get());
  properties.GetPopupMenuLayout()->SetMenuItems({pmiCopy, pmiCustom});
  properties.GetPopupMenuLayout()->SetCustomMenuItemCaption(L"Mine");
  image.PreparePictureMenu();
  EXPECT_EQ(visible(menu), (std::vector<bool>{0, 1, 0, 0, 0, 0, 0, 1, 1}));
  EXPECT_EQ(menu.GetItems().GetItem(8)->GetCaption(), L"Mine");
  int custom = 0;
  properties.OnCustomClick = [&](TObject*) { ++custom; };
  menu.GetItems().GetItem(8)->Click();
  EXPECT_EQ(custom, 1);

  // An icon class disables cut and copy, and nothing can be pasted into it.
  properties.GetPopupMenuLayout()->SetMenuItems(TcxPopupMenuLayout::kDefaultMenuItems);
  properties.SetGraphicClassName(L"TIcon");
  Clipboard::SetGraphic(*SolidBitmap(4, 4, clRed));
  EXPECT_FALSE(image.CanPasteFromClipboard());
  const auto on = enabled(image.PreparePictureMenu());
  EXPECT_FALSE(on[0]);
  EXPECT_FALSE(on[1]);
  EXPECT_FALSE(on[2]);
  EXPECT_TRUE(on[3]);
}

TEST_F(ImageTest, ALargePictureScrollsByEightPixels) {
  auto& image = AddImage({10, 10, 110, 110});
  image.GetProperties()->SetCenter(false);
  image.GetProperties()->SetShowFocusRect(false);
  image.SetEditValue(BitmapValue(300, 200));
  Pump();
  TcxControlScrollBar* horizontal = image.GetHScrollBar();
  TcxControlScrollBar* vertical = image.GetVScrollBar();
  ASSERT_TRUE(horizontal && vertical);
  ASSERT_TRUE(image.IsHScrollBarVisible());
  EXPECT_EQ(horizontal->GetMax(), 299);
  EXPECT_EQ(vertical->GetMax(), 199);
  // The page is what the bars leave of the client area.
  const int page = horizontal->GetWidth();
  EXPECT_EQ(page, image.GetClientBounds().Width());
  // They lie within the border.
  EXPECT_LT(vertical->GetBoundsRect().Right, image.GetWidth() - 1);
  EXPECT_LT(horizontal->GetBoundsRect().Bottom, image.GetHeight() - 1);
  EXPECT_EQ(horizontal->GetPageSize(), page);

  image.ScrollContent(dirRight);
  EXPECT_EQ(horizontal->GetPosition(), 8);
  EXPECT_EQ(image.GetViewInfo()->ScrollOffset.X, 8);
  for (int step = 0; step < 40; ++step) image.ScrollContent(dirRight);
  EXPECT_EQ(horizontal->GetPosition(), 300 - page);
  for (int step = 0; step < 40; ++step) image.ScrollContent(dirDown);
  EXPECT_EQ(vertical->GetPosition(), 200 - vertical->GetHeight());

  // Centred, nothing scrolls.
  image.GetProperties()->SetCenter(true);
  Pump();
  EXPECT_EQ(image.GetViewInfo()->ScrollOffset, TPoint(0, 0));
}

}  // namespace
}  // namespace trovana::ui
