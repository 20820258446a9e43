// The dialogs that filter data: the one for a single column, opened on a column of file names that
// is already filtered, and the filter builder with its filter control, which edit the whole filter.
#include <algorithm>
#include <vector>

#include "gallery/catalog.h"
#include "trovana/platform/controls/custom_control.h"
#include "trovana/platform/standard/display/label.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/filter/criteria_items.h"
#include "trovana/ui/data/filter/data_filter.h"
#include "trovana/ui/data/storage/value_types.h"
#include "trovana/ui/editors-extra/spin/spin_properties.h"
#include "trovana/ui/editors/button/button.h"
#include "trovana/ui/editors/dropdown/combo/combo_properties.h"
#include "trovana/ui/editors/text/text_properties.h"
#include "trovana/ui/grid/filter/custom_filter_dialog.h"
#include "trovana/ui/grid/filter/filter_control.h"
#include "trovana/ui/grid/filter/filter_control_dialog.h"
#include "trovana/ui/grid/filter/filter_source.h"

namespace trovana::gallery {
namespace {

using namespace ui;

constexpr int kMargin = 10;

// Data whose columns are plain components named for them.
class TSampleData : public TcxDataController {
  TROVANA_CLASS(TSampleData, TcxDataController)

 public:
  void AddColumn(std::wstring_view name, TcxValueTypeClass valueType) {
    TComponent* item = FColumns.emplace_back(New<TComponent>(nullptr)).get();
    item->SetName(name);
    ChangeValueTypeClass(AddItem(item)->GetIndex(), valueType);
  }
  TObject* GetItem(int itemIndex) const override { return FColumns.at(itemIndex).get(); }
  int GetColumnCount() const { return static_cast<int>(FColumns.size()); }
  std::wstring GetItemFilterCaption(const TObject* item) const override {
    return As<TComponent>(item)->GetName();
  }

 protected:
  void Destroy() override {
    Inherited::Destroy();
    FColumns.clear();
  }

 private:
  std::vector<Owned<TComponent>> FColumns;
};

// What the filter control sees of the data: its columns and its filter. A column edits its values
// in a text editor unless it is given other editor properties.
class TSampleFilterSource : public TComponent, public IcxFilterControl {
  TROVANA_CLASS(TSampleFilterSource, TComponent)

 public:
  void Create(TComponent* owner) override {
    Inherited::Create(owner);
    FProperties = New<TcxTextEditProperties>(nullptr);
  }
  void Destroy() override {
    FColumnProperties.clear();
    FProperties.reset();
    Inherited::Destroy();
  }
  void SetData(TSampleData* data) { FData = data; }
  void SetColumnProperties(int index, Owned<TcxCustomEditProperties> properties) {
    FColumnProperties.resize(std::max<size_t>(FColumnProperties.size(), index + 1));
    FColumnProperties[index] = std::move(properties);
  }

  TcxFilterCriteria* GetCriteria() const override { return &FData->GetFilter(); }
  int GetCount() const override { return FData->GetColumnCount(); }
  std::wstring GetCaption(int index) const override { return GetFieldName(index); }
  std::wstring GetFieldName(int index) const override {
    return As<TComponent>(FData->GetItem(index))->GetName();
  }
  TObject* GetItemLink(int index) const override { return FData->GetItem(index); }
  int GetItemLinkID(int index) const override { return index; }
  std::wstring GetItemLinkName(int index) const override { return GetFieldName(index); }
  TcxCustomEditProperties* GetProperties(int index) const override {
    const bool own = index < static_cast<int>(FColumnProperties.size()) && FColumnProperties[index];
    return own ? FColumnProperties[index].get() : FProperties.get();
  }
  TcxValueTypeClass GetValueType(int index) const override {
    return FData->GetItemValueTypeClass(index);
  }

 private:
  TSampleData* FData = nullptr;
  Owned<TcxTextEditProperties> FProperties;
  std::vector<Owned<TcxCustomEditProperties>> FColumnProperties;
};

class TFilterDialogsPage : public TCustomControl {
  TROVANA_CLASS(TFilterDialogsPage, TCustomControl)

 public:
  void Create(TComponent* owner) override;
  void Destroy() override;

  void ShowCustomDialog();
  void ShowFilterBuilder();
  // Focuses a value of the filter control, which then shows it in its editor's look.
  void FocusFilterValue();
  // Drops down the list of the fields for the first condition.
  void OpenFieldList();

 private:
  void UpdateText();

  Owned<TSampleData> FData;
  Owned<TSampleFilterSource> FSource;
  Owned<TSampleData> FShown;
  Owned<TSampleFilterSource> FShownSource;
  // A handler of the program may free the control or the text before the page.
  Link<TcxFilterControl> FFilterControl;
  Owned<TcxTextEditProperties> FProperties;
  Link<TLabel> FText;
};

TROVANA_DEFINE_CLASS(TSampleData)
TROVANA_DEFINE_CLASS(TSampleFilterSource)
TROVANA_DEFINE_CLASS(TFilterDialogsPage)

void TFilterDialogsPage::Create(TComponent* owner) {
  Inherited::Create(owner);
  FData = New<TSampleData>(nullptr);
  FData->AddColumn(L"File", ValueTypeOf<TcxStringValueType>());
  FProperties = New<TcxTextEditProperties>(nullptr);
  TcxFilterCriteria& filter = FData->GetFilter();
  TcxFilterCriteriaItemList* pair = filter.GetRootList()->AddSubList(boOr);
  filter.AddCondition(pair, FData->GetItem(0), okLike, Variant(L"holiday%"), L"holiday%");
  filter.AddCondition(pair, FData->GetItem(0), okNotLike, Variant(L"%.tmp"), L"%.tmp");

  auto* button = NewIn<TcxButton>(this);
  button->SetCaption(L"Filter the File column...");
  button->SetBounds(kMargin, kMargin, 200, 25);
  button->OnClick = [this](TObject*) { ShowCustomDialog(); };
  button->SetParent(this);
  FText = NewIn<TLabel>(this);
  FText->SetBounds(kMargin, 2 * kMargin + 25, 600, 18);
  FText->SetParent(this);

  FData->AddColumn(L"Size", ValueTypeOf<TcxIntegerValueType>());
  FData->AddColumn(L"Album", ValueTypeOf<TcxStringValueType>());
  FSource = New<TSampleFilterSource>(nullptr);
  FSource->SetData(FData.get());
  auto* builder = NewIn<TcxButton>(this);
  builder->SetCaption(L"Filter builder...");
  builder->SetBounds(2 * kMargin + 200, kMargin, 150, 25);
  builder->OnClick = [this](TObject*) { ShowFilterBuilder(); };
  builder->SetParent(this);
  auto* label = NewIn<TLabel>(this);
  label->SetBounds(kMargin, 4 * kMargin + 43, 600, 18);
  label->SetCaption(L"A filter control on a copy of the filter, with a group and several values:");
  label->SetParent(this);
  // The control edits a filter of its own, with a group and conditions of several values.
  FShown = New<TSampleData>(nullptr);
  for (int index = 0; index < FData->GetColumnCount(); ++index) {
    FShown->AddColumn(As<TComponent>(FData->GetItem(index))->GetName(),
                      FData->GetItemValueTypeClass(index));
  }
  TcxFilterCriteria& shown = FShown->GetFilter();
  shown.GetRootList()->SetBoolOperator(boOr);
  shown.AddCondition(nullptr, FShown->GetItem(0), okLike, Variant(L"holiday%"), L"holiday%");
  TcxFilterCriteriaItemList* group = shown.GetRootList()->AddSubList(boAnd);
  shown.AddCondition(group, FShown->GetItem(1), okBetween,
                     Variant::Array({Variant(100), Variant(5000)}), L"100;5000");
  shown.AddCondition(group, FShown->GetItem(2), okInList,
                     Variant::Array({Variant(L"Coast"), Variant(L"Hills")}), L"Coast;Hills");
  shown.AddCondition(nullptr, FShown->GetItem(2), okNotEqual, Variant::Null(), L"");
  FShownSource = New<TSampleFilterSource>(nullptr);
  FShownSource->SetData(FShown.get());
  // Sizes are spun, albums chosen from a list.
  FShownSource->SetColumnProperties(1, New<TcxSpinEditProperties>(nullptr));
  auto albums = New<TcxComboBoxProperties>(nullptr);
  for (const wchar_t* album : {L"Coast", L"Hills", L"Valley"}) albums->GetItems().Add(album);
  FShownSource->SetColumnProperties(2, std::move(albums));
  FFilterControl = NewIn<TcxFilterControl>(this);
  FFilterControl->SetBounds(kMargin, 5 * kMargin + 61, 560, 210);
  FFilterControl->SetParent(this);
  FFilterControl->SetLinkComponent(FShownSource.get());
  UpdateText();
}

void TFilterDialogsPage::Destroy() {
  if (FFilterControl) FFilterControl->SetLinkComponent(nullptr);
  FShownSource.reset();
  FShown.reset();
  FSource.reset();
  FProperties.reset();
  FData.reset();
  Inherited::Destroy();
}

// A handler that runs while the dialogs are shown may free the page or its form.
void TFilterDialogsPage::ShowCustomDialog() {
  const KeepAlive pin(this);
  ShowCustomFilterDialog(FData->GetFilter(), FData->GetItem(0), FProperties.get(), nullptr, nullptr,
                         ValueTypeOf<TcxStringValueType>(), L"File");
  if (!pin.IsFreed()) UpdateText();
}

void TFilterDialogsPage::ShowFilterBuilder() {
  const KeepAlive pin(this);
  ShowFilterControlDialog(FSource.get(), nullptr, clDefault, nullptr, L"");
  if (!pin.IsFreed()) UpdateText();
}

void TFilterDialogsPage::FocusFilterValue() {
  FFilterControl->SetFocus();
  const std::vector<TcxCustomRowViewInfo*>& rows = FFilterControl->GetRowList();
  FFilterControl->FocusElement(rows.at(4), fhkValue, 1);
}

void TFilterDialogsPage::OpenFieldList() {
  FFilterControl->SetFocus();
  FFilterControl->FocusElement(FFilterControl->GetRowList().at(1), fhkField);
  FFilterControl->EditField();
}

void TFilterDialogsPage::UpdateText() {
  if (FText) FText->SetCaption(L"Filter: " + FData->GetFilter().FilterCaption());
}

const Registration kPage(Page{
    .Title = L"Grid filter dialogs",
    .Order = 84,
    .Create = MakePage<TFilterDialogsPage>,
    .Scenes = {
        {.Name = L"custom filter",
         .Open = [](TWinControl& page) { As<TFilterDialogsPage>(&page)->ShowCustomDialog(); }},
        {.Name = L"filter builder",
         .Open = [](TWinControl& page) { As<TFilterDialogsPage>(&page)->ShowFilterBuilder(); }},
        {.Name = L"focused value",
         .Open = [](TWinControl& page) { As<TFilterDialogsPage>(&page)->FocusFilterValue(); }},
        {.Name = L"field list",
         .Open = [](TWinControl& page) { As<TFilterDialogsPage>(&page)->OpenFieldList(); }}}});

}  // namespace
}  // namespace trovana::gallery
