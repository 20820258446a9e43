#include <gtest/gtest.h>

#include <algorithm>

#include "trovana/platform/core/class_registry.h"
#include "trovana/platform/core/values/format_settings.h"
#include "trovana/platform/graphics/image_list.h"
#include "trovana/ui/data/storage/value_types.h"
#include "trovana/ui/editors-extra/progress/progress_properties.h"
#include "trovana/ui/editors-extra/repository/default_items.h"
#include "trovana/ui/editors-extra/repository/text_items.h"
#include "trovana/ui/editors-extra/support/extra_strings.h"
#include "trovana/ui/editors-extra/support/number_text.h"
#include "trovana/ui/editors-extra/text/currency_edit.h"
#include "trovana/ui/editors/edit/properties/properties.h"
#include "trovana/ui/foundation/base/resource_strings.h"

namespace trovana::ui {
namespace {

class RegisteredItemsTest : public testing::Test {
 protected:
  TcxEditRepositoryItem* NewItem() {
    return FRepository->CreateItem(ClassOf<TcxEditRepositoryTextItem>());
  }

  const Owned<TcxEditRepository> FRepository = New<TcxEditRepository>(nullptr);
  const Owned<TcxEditRegisteredRepositoryItems> FItems =
      New<TcxEditRegisteredRepositoryItems>(nullptr);
};

TEST_F(RegisteredItemsTest, TheHighestVersionOfATypeAnswersAndTheLowestDefault) {
  constexpr TcxEditRegisteredRepositoryItems::DataType kType = 7;
  TcxEditRepositoryItem* first = NewItem();
  TcxEditRepositoryItem* second = NewItem();
  TcxEditRepositoryItem* newer = NewItem();
  TcxEditRepositoryItem* fallback = NewItem();
  TcxEditRepositoryItem* lower = NewItem();
  EXPECT_EQ(FItems->RepositoryItemForType(kType), nullptr);
  FItems->RegisterDefault(0, fallback);
  FItems->RegisterDefault(-3, lower);
  EXPECT_EQ(FItems->DefaultRepositoryItem(), lower);
  EXPECT_EQ(FItems->RepositoryItemForType(kType), lower);

  FItems->RegisterForType(kType, 1, first);
  FItems->RegisterForType(kType, 1, second);
  EXPECT_EQ(FItems->RepositoryItemForType(kType), first) << "the first registration stays";
  FItems->RegisterForType(kType, 5, newer);
  FItems->RegisterForType(kType + 1, 9, second);
  FItems->RegisterForType(kType - 1, 9, second);
  EXPECT_EQ(FItems->RepositoryItemForType(kType), newer);
  FItems->UnregisterForType(kType, 5);
  EXPECT_EQ(FItems->RepositoryItemForType(kType), first);
  FItems->UnregisterForType(kType, 4);
  EXPECT_EQ(FItems->GetTypedEntryCount(), 3);

  // A key is a pointer: far apart types do not overflow into each other.
  constexpr auto kHigh = std::numeric_limits<TcxEditRegisteredRepositoryItems::DataType>::max();
  constexpr auto kLow = std::numeric_limits<TcxEditRegisteredRepositoryItems::DataType>::min();
  FItems->RegisterForType(kHigh, 0, newer);
  FItems->RegisterForType(kLow, 0, fallback);
  EXPECT_EQ(FItems->RepositoryItemForType(kHigh), newer);
  EXPECT_EQ(FItems->RepositoryItemForType(kLow), fallback);
  EXPECT_EQ(FItems->RepositoryItemForType(kType), first);
}

TEST_F(RegisteredItemsTest, AFreedItemLeavesNoEntryEvenWhenItStoodInSeveral) {
  constexpr TcxEditRegisteredRepositoryItems::DataType kType = 3;
  TcxEditRepositoryItem* shared = NewItem();
  TcxEditRepositoryItem* fallback = NewItem();
  FItems->RegisterDefault(0, fallback);
  FItems->RegisterForType(kType, 0, shared);
  FItems->RegisterForType(kType + 1, 0, shared);
  FItems->UnregisterForType(kType, 0);
  EXPECT_EQ(FItems->RepositoryItemForType(kType + 1), shared);
  shared->Free();
  EXPECT_EQ(FItems->GetTypedEntryCount(), 0) << "the item still had an entry when it went";
  EXPECT_EQ(FItems->RepositoryItemForType(kType + 1), fallback);
  fallback->Free();
  EXPECT_EQ(FItems->DefaultRepositoryItem(), nullptr);
}

TEST(DefaultEditorsTest, EachValueTypeFindsItsEditor) {
  const auto& items = DefaultEditDataRepositoryItems();
  const auto propertiesOf = [&](TcxValueTypeClass type) {
    return items.GetItemForValueType(type)->GetProperties();
  };
  EXPECT_TRUE(Is<TcxTextEditProperties>(propertiesOf(ValueTypeOf<TcxStringValueType>())));
  EXPECT_TRUE(Is<TcxTextEditProperties>(propertiesOf(ValueTypeOf<TcxIntegerValueType>())));
  TcxEditRepositoryItem* currency = items.GetItemForValueType(ValueTypeOf<TcxCurrencyValueType>());
  TcxEditRepositoryItem* bcd = items.GetItemForValueType(ValueTypeOf<TcxFMTBcdValueType>());
  EXPECT_TRUE(Is<TcxCurrencyEditProperties>(currency->GetProperties()));
  EXPECT_TRUE(Is<TcxCurrencyEditProperties>(bcd->GetProperties()));
  EXPECT_NE(currency, bcd) << "an item of its own";
  EXPECT_EQ(currency->GetRepository(), GetDefaultEditRepository());

  for (const wchar_t* name :
       {L"TcxEditRepositoryItem", L"TcxEditRepositoryTextItem", L"TcxEditRepositoryButtonItem",
        L"TcxEditRepositoryImageItem", L"TcxEditRepositoryComboBoxItem",
        L"TcxEditRepositoryMaskItem", L"TcxEditRepositoryPopupItem", L"TcxEditRepositoryCalcItem",
        L"TcxEditRepositoryDateItem", L"TcxEditRepositoryCurrencyItem",
        L"TcxEditRepositorySpinItem", L"TcxEditRepositoryMemoItem",
        L"TcxEditRepositoryImageComboBoxItem", L"TcxEditRepositoryBlobItem",
        L"TcxEditRepositoryCheckBoxItem", L"TcxEditRepositoryTimeItem", L"TcxEditRepositoryMRUItem",
        L"TcxEditRepositoryHyperLinkItem", L"TcxEditRepositoryRadioGroupItem"}) {
    EXPECT_TRUE(ClassRegistry::Find(name)) << name;
  }
}

TEST(DefaultEditorsTest, AFreedImageListLeavesTheImageComboItem) {
  const auto repository = New<TcxEditRepository>(nullptr);
  auto* item = As<TcxEditRepositoryImageComboBoxItem>(
      repository->CreateItem(ClassOf<TcxEditRepositoryImageComboBoxItem>()));
  auto images = New<TImageList>(nullptr);
  auto large = New<TImageList>(nullptr);
  item->GetProperties()->SetImages(images.get());
  item->GetProperties()->SetLargeImages(large.get());
  images.reset();
  EXPECT_EQ(item->GetProperties()->GetImages(), nullptr);
  EXPECT_EQ(item->GetProperties()->GetLargeImages(), large.get());
  large.reset();
  EXPECT_EQ(item->GetProperties()->GetLargeImages(), nullptr);
}

TEST(ExtendedEditorTextsTest, TheProgressBarAndTheLibrarysTextsAreRegistered) {
  TcxRegisteredClasses& registry = GetEditPropertiesRegistry();
  int index = 0;
  while (index < registry.GetCount() &&
         registry.GetItem(index) != ClassOf<TcxProgressBarProperties>()) {
    ++index;
  }
  ASSERT_LT(index, registry.GetCount());
  EXPECT_EQ(registry.GetDisplayName(index), L"ProgressBar");
  EXPECT_EQ(registry.GetDescription(index), L"Represents a ProgressBar");

  const TdxProductResourceStrings* product =
      dxGetResourceStringsRepository().FindProduct(L"Trovana Extended Editors");
  ASSERT_NE(product, nullptr);
  EXPECT_NE(std::ranges::find(product->GetStrings(), &scxSEditRepositoryProgressBarItem),
            product->GetStrings().end());
}

TEST(ExtendedEditorTextsTest, NumberTextsAreDigitsWithAtMostASeparatorAndALeadingMinus) {
  FormatSettings() = {};
  FormatSettings().DecimalSeparator = L',';
  const struct {
    const wchar_t* text;
    bool isFloat;
    bool isInteger;
  } cases[] = {
      {L"-1,5", true, false},   {L" 42 ", true, true},  {L"-42", true, true},
      {L"1,2,3", false, false}, {L"1-2", false, false}, {L"+5", false, true},
      {L"1e5", false, false},   {L"1.5", false, false}, {L"", false, false},
      {L"   ", false, false},   {L"-", false, false},   {L",", false, false},
  };
  for (const auto& [text, isFloat, isInteger] : cases) {
    EXPECT_EQ(IsFloatText(text), isFloat) << text;
    EXPECT_EQ(IsIntegerText(text), isInteger) << text;
  }
  FormatSettings() = {};
}

}  // namespace
}  // namespace trovana::ui
