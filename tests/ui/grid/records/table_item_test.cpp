#include <gtest/gtest.h>

#include "tests/ui/grid/records/record_view_fixture.h"
#include "trovana/ui/data/filter/data_filter.h"
#include "trovana/ui/editors-extra/repository/text_items.h"
#include "trovana/ui/editors/dropdown/image_combo/image_combo_properties.h"
#include "trovana/ui/editors/edit/properties/default_values_provider.h"
#include "trovana/ui/editors/edit/properties/properties.h"
#include "trovana/ui/editors/edit/properties/repository.h"
#include "trovana/ui/grid/records/data/filter_value_list.h"
#include "trovana/ui/grid/records/items/item_data_binding.h"

namespace trovana::ui {
namespace {

using TableItemTest = RecordViewTest;

// Keeps the texts that it is given for showing them, but not for editing.
class TDisplayTextController : public TcxGridDataController {
  TROVANA_CLASS(TDisplayTextController, TcxGridDataController)

 public:
  bool GetItemKeepsTextForEditing(int) const override { return false; }
};

TROVANA_DEFINE_CLASS(TDisplayTextController)

class TDisplayTextView : public TTestTableView {
  TROVANA_CLASS(TDisplayTextView, TTestTableView)

 protected:
  ClassRef<TcxCustomDataController> GetDataControllerClass() const override {
    return ClassOf<TDisplayTextController>();
  }
};

TROVANA_DEFINE_CLASS(TDisplayTextView)

TEST_F(TableItemTest, TheDataDefinesTheTextsOnlyForWhatItKeepsThemFor) {
  auto& view = *NewIn<TDisplayTextView>(&Form());
  Grid().AddView(&view);
  TcxCustomGridTableItem& item = *view.CreateItem();
  view.GetDataController()->SetItemKeepsText(0, true);
  const IcxEditDefaultValuesProvider& provider = *item.GetDataBinding()->GetDefaultValuesProvider();
  EXPECT_TRUE(provider.IsDisplayFormatDefined(true)) << "for display";
  EXPECT_FALSE(provider.IsDisplayFormatDefined(false)) << "for editing as well";
}

TEST_F(TableItemTest, WidthKeepsToTheMinimum) {
  auto& item = AddItem();
  EXPECT_EQ(item.GetWidth(), 64);
  EXPECT_EQ(item.GetMinWidth(), 20);
  const struct {
    int minWidth;
    int width;
    int shownMinWidth;
    int shownWidth;
  } cases[] = {
      {20, 10, 20, 20},
      {20, 100, 20, 100},
      {150, 100, 150, 150},
      {-5, 3, 0, 3},
  };
  for (const auto& [minWidth, width, shownMinWidth, shownWidth] : cases) {
    item.SetMinWidth(minWidth);
    item.SetWidth(width);
    EXPECT_EQ(item.GetMinWidth(), shownMinWidth) << minWidth << " " << width;
    EXPECT_EQ(item.GetWidth(), shownWidth) << minWidth << " " << width;
  }
  // A greater minimum widens the item at once.
  item.SetMinWidth(40);
  EXPECT_EQ(item.GetWidth(), 40);
}

TEST_F(TableItemTest, ACaptionIsAssignedOnlyWhenItChanges) {
  auto& item = AddItem();
  View().ForgetChanges();
  item.SetCaption(L"");
  EXPECT_EQ(View().ChangesOf(gcsSize) + View().ChangesOf(gcsProperty), 0);

  item.SetCaption(L" File");
  EXPECT_EQ(item.GetCaption(), L" File");
  EXPECT_EQ(item.GetFilterCaption(), L" File");
  EXPECT_EQ(View().ChangesOf(gcsSize), 1);  // The item is shown.
  item.SetAlternateCaption(L"File name");
  EXPECT_EQ(item.GetFilterCaption(), L"File name");
  EXPECT_EQ(item.GetHeaderCaption(), L" File");
}

TEST_F(TableItemTest, TheValueTypeIsStringUntilAnotherIsNamed) {
  auto& item = AddItem();
  TcxGridItemDataBinding& binding = *item.GetDataBinding();
  EXPECT_EQ(binding.GetValueType(), L"String");
  EXPECT_EQ(binding.GetDefaultWidth(), 64);
  EXPECT_EQ(item.GetCaption(), L"");

  binding.SetValueType(L"Integer");
  EXPECT_EQ(binding.GetValueType(), L"Integer");
  binding.SetValueType(L"NoSuchType");
  EXPECT_EQ(binding.GetValueTypeClass(), nullptr);
  EXPECT_EQ(binding.GetValueType(), L"");
}

TEST_F(TableItemTest, AnItemWithoutPropertiesOfItsOwnUsesTheDefaultEditorOfItsType) {
  auto& item = AddItem();
  EXPECT_EQ(item.GetOwnProperties(), nullptr);
  ASSERT_NE(item.GetProperties(), nullptr);
  item.SetPropertiesClassName(L"TcxNoSuchProperties");
  EXPECT_EQ(item.GetOwnProperties(), nullptr);
  EXPECT_EQ(item.GetPropertiesClassName(), L"");

  item.SetPropertiesClassName(L"TcxTextEditProperties");
  ASSERT_NE(item.GetOwnProperties(), nullptr);
  EXPECT_EQ(item.GetProperties(), item.GetOwnProperties());
  EXPECT_EQ(item.GetPropertiesClassName(), L"TcxTextEditProperties");
}

TEST_F(TableItemTest, SetFilteredCanOnlyRemoveConditions) {
  auto& item = AddItem();
  AppendRecord({L"a"});
  TcxGridItemDataBinding& binding = *item.GetDataBinding();
  binding.SetFiltered(true);
  EXPECT_FALSE(item.IsFiltered());
  binding.SetFiltered(false);
  EXPECT_FALSE(item.IsFiltered());

  binding.AddFilterCondition(nullptr, okEqual, Variant(L"a"));
  EXPECT_TRUE(item.IsFiltered());
  binding.SetFiltered(true);
  EXPECT_TRUE(item.IsFiltered());
  binding.SetFiltered(false);
  EXPECT_FALSE(item.IsFiltered());
}

TEST_F(TableItemTest, SeveralChosenValuesGoIntoOneOrList) {
  auto& item = AddItem();
  for (const wchar_t* text : {L"avi", L"mpg", L"wmv"}) AppendRecord({text});
  TcxGridItemDataBinding& binding = *item.GetDataBinding();
  const Owned<TcxGridFilterValueList> values = View().GetViewData()->CreateFilterValueList();
  binding.GetFilterValues(*values);
  ASSERT_EQ(values->GetCount(), 3);

  binding.ApplyFilterValueIndexes(*values, {0, 2});
  TcxFilterCriteriaItemList* root = Data().GetFilter().GetRootList();
  ASSERT_EQ(root->GetCount(), 1);
  auto* list = dynamic_cast<TcxFilterCriteriaItemList*>(root->GetItem(0));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetBoolOperator(), boOr);
  EXPECT_EQ(list->GetCount(), 2);
  EXPECT_EQ(binding.GetFilterValueIndexes(*values), (std::vector<int>{0, 2}));

  binding.ApplyFilterValueIndexes(*values, {1});
  EXPECT_EQ(binding.GetFilterValueIndexes(*values), std::vector<int>{1});
  binding.ApplyFilterValueIndexes(*values, {});
  EXPECT_FALSE(item.IsFiltered());
}

TEST_F(TableItemTest, OptionsCopyEveryValueAndReportOnlyChanges) {
  auto& source = AddItem();
  auto& target = AddItem();
  TcxCustomGridTableItemOptions& options = *source.GetOptions();
  options.SetEditing(false);
  options.SetMoving(false);
  options.SetShowEditButtons(isebAlways);
  options.SetSortByDisplayText(isbtOn);

  View().ForgetChanges();
  target.GetOptions()->SetEditing(true);
  EXPECT_EQ(View().ChangesOf(gcsLayout), 0);

  target.SetOptions(&options);
  const TcxCustomGridTableItemOptions& copied = *target.GetOptions();
  EXPECT_FALSE(copied.GetEditing());
  EXPECT_FALSE(copied.GetMoving());
  EXPECT_EQ(copied.GetShowEditButtons(), isebAlways);
  EXPECT_EQ(copied.GetSortByDisplayText(), isbtOn);
  EXPECT_TRUE(copied.GetFiltering());
  EXPECT_EQ(View().ChangesOf(gcsLayout), 1);  // Editing
  EXPECT_EQ(View().ChangesOf(gcsSize), 1);    // ShowEditButtons
}

TEST_F(TableItemTest, TurningFilteringOffTakesTheItemOutOfTheFilterableList) {
  auto& item = AddItem();
  AddItem();
  const int filterable = View().GetFilterableItemCount();
  item.GetOptions()->SetFiltering(false);
  EXPECT_EQ(View().GetFilterableItemCount(), filterable - 1);
  for (int i = 0; i < View().GetFilterableItemCount(); ++i) {
    EXPECT_NE(View().GetFilterableItem(i), &item);
  }
}

TEST_F(TableItemTest, SortingAnItemOrdersTheRecords) {
  auto& item = AddItem();
  AppendRecord({L"b"});
  AppendRecord({L"a"});
  item.SetSortOrder(soAscending);
  item.SetSortIndex(0);
  EXPECT_EQ(item.GetSortIndex(), 0);
  EXPECT_EQ(item.GetSortOrder(), soAscending);
  EXPECT_EQ(View().GetSortedItemCount(), 1);
  EXPECT_EQ(View().GetSortedItem(0), &item);
  EXPECT_EQ(View().GetViewData()->RecordAt(0)->GetDisplayText(0), L"a");
}

TEST_F(TableItemTest, StoredSettingsNameTheItemsLayout) {
  auto& item = AddItem(L"ColFile");
  AddItem(L"ColSize");
  std::vector<std::wstring> names;
  EXPECT_TRUE(item.GetStoredProperties(names));
  EXPECT_EQ(names, (std::vector<std::wstring>{L"AlignmentHorz", L"Index", L"Visible", L"SortOrder",
                                              L"SortIndex", L"WasVisibleBeforeGrouping"}));
  EXPECT_EQ(item.GetStoredObjectName(), L"ColFile");
  View().SetStoringName(L"Jobs");
  EXPECT_EQ(item.GetStoredObjectName(), std::to_wstring(item.GetID()));

  item.SetStoredPropertyValue(L"Visible", false);
  item.SetStoredPropertyValue(L"Index", 1);
  Variant value;
  item.GetStoredPropertyValue(L"Visible", value);
  EXPECT_FALSE(value.ToBoolean());
  item.GetStoredPropertyValue(L"Index", value);
  EXPECT_EQ(value.ToInteger(), 1);

  // A value that names no alignment or sort order leaves the item as it was.
  item.SetStoredPropertyValue(L"AlignmentHorz", 7);
  item.SetStoredPropertyValue(L"SortOrder", 9);
  EXPECT_EQ(item.GetSortOrder(), soNone);
  item.GetStoredPropertyValue(L"AlignmentHorz", value);
  EXPECT_EQ(value.ToInteger(), Ord(taLeftJustify));
}

TEST_F(TableItemTest, BestFitMeasuresTheRecordsFromTheTopUpToTheLimit) {
  auto& item = AddItem();
  AppendRecord({L"i"});
  AppendRecord({L"a much longer text than the first"});
  item.ApplyBestFit();
  const int allRecords = item.GetWidth();
  EXPECT_GT(allRecords, 100);

  View().GetOptionsBehavior()->SetBestFitMaxRecordCount(1);
  item.ApplyBestFit();
  const int topRecord = item.GetWidth();
  EXPECT_LT(topRecord, allRecords);
  EXPECT_GE(topRecord, item.GetMinWidth());

  item.SetBestFitMaxWidth(50);
  View().GetOptionsBehavior()->SetBestFitMaxRecordCount(0);
  item.ApplyBestFit();
  EXPECT_EQ(item.GetWidth(), 50);
}

TEST_F(TableItemTest, AssignCopiesTheSettingsAndTheHandlers) {
  auto& source = AddItem();
  auto& target = AddItem();
  source.SetCaption(L"Size");
  source.SetAlternateCaption(L"File size");
  source.SetWidth(120);
  source.SetMinWidth(30);
  source.SetVisibleForCustomization(false);
  source.GetOptions()->SetSorting(false);
  int calls = 0;
  source.OnGetDataText = [&calls](TcxCustomGridTableItem*, int, std::wstring&) { ++calls; };
  target.SetCaption(L"Old");
  target.SetWidth(90);

  target.Assign(&source);
  EXPECT_EQ(target.GetCaption(), L"Size");
  EXPECT_EQ(target.GetFilterCaption(), L"File size");
  EXPECT_EQ(target.GetWidth(), 120);
  EXPECT_EQ(target.GetMinWidth(), 30);
  EXPECT_FALSE(target.GetVisibleForCustomization());
  EXPECT_FALSE(target.GetOptions()->GetSorting());
  AppendRecord({L"a", L"b"});
  Data().GetDisplayText(0, target.GetIndex());
  EXPECT_EQ(calls, 1);

  // What the source never set returns to its default.
  auto& plain = AddItem();
  target.Assign(&plain);
  EXPECT_EQ(target.GetCaption(), L"");
  EXPECT_EQ(target.GetWidth(), 64);
}

TEST_F(TableItemTest, ARepositoryItemLendsItsPropertiesUntilItGoes) {
  auto& item = AddItem();
  AppendRecord({L"2"});
  TcxCustomEditProperties* defaults = item.GetProperties();
  auto* repository = NewIn<TcxEditRepository>(&Form());
  auto* status = As<TcxEditRepositoryImageComboBoxItem>(
      repository->CreateItem(ClassOf<TcxEditRepositoryImageComboBoxItem>()));
  TcxImageComboBoxItem* finished = status->GetProperties()->GetItems()->Add();
  finished->SetValue(L"2");
  finished->SetDescription(L"Finished");

  item.SetRepositoryItem(status);
  EXPECT_EQ(item.GetProperties(), status->GetProperties());
  EXPECT_EQ(Data().GetDisplayText(0, 0), L"Finished");
  // A change of the shared properties reaches the item.
  finished->SetDescription(L"Done");
  EXPECT_EQ(Data().GetDisplayText(0, 0), L"Done");

  status->Free();
  EXPECT_EQ(item.GetRepositoryItem(), nullptr);
  EXPECT_EQ(item.GetProperties(), defaults);
  EXPECT_EQ(Data().GetDisplayText(0, 0), L"2");
}

}  // namespace
}  // namespace trovana::ui
