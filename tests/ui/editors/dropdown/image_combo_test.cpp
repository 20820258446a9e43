#include <gtest/gtest.h>

#include "tests/support/object_pages.h"
#include "tests/support/pixels.h"
#include "tests/ui/editors/edit/edit_cell_fixture.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/image_list.h"
#include "trovana/ui/data/storage/value_types.h"
#include "trovana/ui/editors/dropdown/filter_helpers.h"
#include "trovana/ui/editors/dropdown/image_combo/image_combo_box.h"
#include "trovana/ui/editors/dropdown/image_combo/image_combo_properties.h"
#include "trovana/ui/editors/dropdown/image_combo/image_combo_view.h"

namespace trovana::ui {
namespace {

using test::Pixels;

constexpr int kImageSize = 16;

// Images of a coloured block on a transparent ground, one for each colour.
Owned<TImageList> BlockImages(std::initializer_list<TColor> colors) {
  auto strip = New<TBitmap>(kImageSize * static_cast<int>(colors.size()), kImageSize, pf24bit);
  TcxCanvas canvas(strip->GetCanvas());
  canvas.FillRectByColor(strip->GetBounds(), clFuchsia);
  TRect block(3, 3, 13, 13);
  for (TColor color : colors)
    canvas.FillRectByColor(std::exchange(block, block.Moved(kImageSize, 0)), color);
  auto images = New<TImageList>(nullptr);
  images->AddMasked(strip.get(), clFuchsia);
  return images;
}

// An image combo's cell, painted on a bitmap without any window.
class ImageComboCellTest
    : public EditCellTest<TcxImageComboBoxProperties, TcxImageComboBoxViewInfo> {
 protected:
  ImageComboCellTest() : EditCellTest({200, 40}) {
    FProperties->SetImages(FImages.get());
    for (const wchar_t* value : {L"0", L"1", L"2"}) {
      TcxImageComboBoxItem& item = *FProperties->GetItems()->Add();
      item.SetValue(value);
      item.SetDescription(std::wstring(L"state ") + value);
    }
    MakeViewData();
  }

  Pixels Paint(const Variant& value, const TRect& bounds = kCell) {
    return EditCellTest::Paint(value, bounds);
  }

  static constexpr TRect kCell{0, 0, 120, 24};
  Owned<TImageList> FImages = BlockImages({clRed, clBlue});
};

// A grid frees its cells' view data and view infos with it, and a display text handler may free
// the grid.
TEST_F(ImageComboCellTest, ADisplayTextHandlerMayFreeTheViewDataAndInfo) {
  const test::ObjectPages pages;
  MakeViewData();
  FInfo = New<TcxImageComboBoxViewInfo>();
  Link<TcxCustomEditViewData> data = FData.get();
  TcxCustomEditViewInfo& info = *FInfo;
  FData->OnPrepareDisplayText = [this](TObject*, std::wstring&) {
    FData.reset();
    FInfo.reset();
  };
  data->EditValueToDrawValue(FCanvas, L"1", info);
  EXPECT_FALSE(data);
}

TEST_F(ImageComboCellTest, ItemsTakeTheNextImageWhileThereIsOne) {
  const TcxImageComboBoxItems& items = *FProperties->GetItems();
  EXPECT_EQ(items.GetItem(0)->GetImageIndex(), 0);
  EXPECT_EQ(items.GetItem(1)->GetImageIndex(), 1);
  EXPECT_EQ(items.GetItem(2)->GetImageIndex(), -1);
}

TEST_F(ImageComboCellTest, FindsTheFirstItemOfAValueByTheVariantRules) {
  FProperties->GetItems()->GetItem(2)->SetValue(L"1");
  const struct {
    Variant value;
    int item;
  } cases[] = {{0, 0}, {L"1", 1}, {1, 1}, {true, -1}, {Variant::Null(), -1}, {7, -1}};
  for (const auto& [value, item] : cases) {
    const TcxImageComboBoxItem* found = FProperties->FindItemByValue(value);
    EXPECT_EQ(found ? found->GetIndex() : -1, item) << value.ToString();
  }
  EXPECT_EQ(FProperties->FindItemByText(L"STATE 2")->GetIndex(), 2);
  FProperties->SetShowDescriptions(false);
  EXPECT_EQ(FProperties->FindItemByText(L"state 2"), nullptr);
}

TEST_F(ImageComboCellTest, AnUnknownValueShowsTheDefaults) {
  EXPECT_EQ(Paint(7).Count(clRed), 0);
  EXPECT_TRUE(FInfo->DisplayText.empty());
  FProperties->SetDefaultDescription(L"unknown");
  FProperties->SetDefaultImageIndex(0);
  EXPECT_EQ(Paint(7).Count(clRed), 100);
  EXPECT_EQ(FInfo->DisplayText, L"unknown");
  FProperties->SetShowDescriptions(false);
  EXPECT_EQ(Paint(7).Count(clRed), 100);
  EXPECT_TRUE(FInfo->DisplayText.empty());
}

TEST_F(ImageComboCellTest, PlacesTheImageBesideOrAloneInTheMiddle) {
  Paint(L"0");
  const TRect client = FInfo->ClientRect;
  EXPECT_EQ(FInfo->ImageBounds.Left, client.Left + 2);
  EXPECT_EQ(FInfo->TextBounds.Left, FInfo->ImageBounds.Right + 2 + 2);
  EXPECT_EQ(FInfo->ImageBounds.Height(), kImageSize);
  EXPECT_EQ(FInfo->ImageBounds.Top - client.Top, (client.Height() - kImageSize) / 2);

  FProperties->SetImageAlign(iaRight);
  Paint(L"0");
  EXPECT_EQ(FInfo->ImageBounds.Right, client.Right - 2);
  EXPECT_EQ(FInfo->TextBounds.Right, FInfo->ImageBounds.Left - 2 - 2);

  FProperties->SetShowDescriptions(false);
  Paint(L"1");
  EXPECT_EQ(FInfo->ImageBounds.Left - client.Left - 2, (client.Width() - 4 - kImageSize) / 2);
  EXPECT_EQ(FInfo->ImageBounds.Width(), kImageSize);
}

TEST_F(ImageComboCellTest, AnImageWiderThanItsRoomLeavesNoneForTextAndIsCut) {
  Paint(L"0");
  const int buttons = kCell.Right - FInfo->ClientRect.Right;
  const Pixels pixels = Paint(L"0", {0, 0, buttons + 14, 24});
  EXPECT_TRUE(FInfo->TextBounds.IsEmpty());
  EXPECT_EQ(FInfo->ImageBounds.Width(), 10);
  // The block starts 3 pixels into the image, which is cut at the right of its room.
  EXPECT_EQ(pixels.Count(clRed), (10 - 3) * 10);
  EXPECT_EQ(pixels.Count(clRed, {FInfo->ImageBounds.Right, 0, 200, 40}), 0);
}

TEST_F(ImageComboCellTest, AFreedImageListIsForgotten) {
  EXPECT_EQ(Paint(L"1").Count(clBlue), 100);
  FImages.reset();
  EXPECT_EQ(FProperties->GetImages(), nullptr);
  EXPECT_EQ(Paint(L"1").Count(clBlue), 0);
}

TEST_F(ImageComboCellTest, TheFilterRowShowsTheItemsAsAFixedListWithDescriptions) {
  FProperties->SetShowDescriptions(false);
  FProperties->SetDropDownListStyle(lsEditList);
  FProperties->SetImmediateDropDown(false);
  const auto helper = FilterEditsController().LookupHelper(ClassOf<TcxImageComboBoxProperties>());
  ASSERT_EQ(helper, FilterEditHelperOf<TcxFilterImageComboBoxHelper>());
  const TcxFilterControlOperatorKinds plain{fokEqual, fokNotEqual, fokBlank, fokNotBlank};
  const TcxFilterControlOperatorKinds extended =
      plain + TcxFilterControlOperatorKinds{fokInList, fokNotInList};
  for (const TcxValueTypeClass type :
       {ValueTypeOf<TcxStringValueType>(), ValueTypeOf<TcxIntegerValueType>()}) {
    EXPECT_EQ(helper->GetAllowedOperators(FProperties.get(), type, false), plain);
    EXPECT_EQ(helper->GetAllowedOperators(FProperties.get(), type, true), extended);
  }

  const Owned<TcxCustomEdit> edit = CreateFilterEditor(helper, FProperties.get());
  const auto& properties = *As<TcxImageComboBox>(edit.get())->GetActiveProperties();
  EXPECT_EQ(properties.GetItems()->GetCount(), 3);
  EXPECT_EQ(properties.GetImages(), FImages.get());
  EXPECT_TRUE(properties.GetShowDescriptions());
  EXPECT_EQ(properties.GetDropDownListStyle(), lsFixedList);
  EXPECT_TRUE(properties.GetImmediateDropDown());
  EXPECT_GT(properties.GetButtons()->GetCount(), 0);
}

}  // namespace
}  // namespace trovana::ui
