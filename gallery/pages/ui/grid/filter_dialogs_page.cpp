// The dialog that filters one column, opened on a column of file names that is already filtered.
#include <vector>

#include "gallery/catalog.h"
#include "trovana/platform/controls/custom_control.h"
#include "trovana/platform/standard/display/label.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/data/filter/criteria_items.h"
#include "trovana/ui/data/filter/data_filter.h"
#include "trovana/ui/data/storage/value_types.h"
#include "trovana/ui/editors/button/button.h"
#include "trovana/ui/editors/text/text_properties.h"
#include "trovana/ui/grid/filter/custom_filter_dialog.h"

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

class TFilterDialogsPage : public TCustomControl {
  TROVANA_CLASS(TFilterDialogsPage, TCustomControl)

 public:
  void Create(TComponent* owner) override;
  void Destroy() override;

  void ShowCustomDialog();

 private:
  void UpdateText();

  Owned<TSampleData> FData;
  Owned<TcxTextEditProperties> FProperties;
  TLabel* FText = nullptr;
};

TROVANA_DEFINE_CLASS(TSampleData)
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
  UpdateText();
}

void TFilterDialogsPage::Destroy() {
  FProperties.reset();
  FData.reset();
  Inherited::Destroy();
}

void TFilterDialogsPage::ShowCustomDialog() {
  ShowCustomFilterDialog(FData->GetFilter(), FData->GetItem(0), FProperties.get(), nullptr, nullptr,
                         ValueTypeOf<TcxStringValueType>(), L"File");
  UpdateText();
}

void TFilterDialogsPage::UpdateText() {
  FText->SetCaption(L"Filter: " + FData->GetFilter().FilterCaption());
}

const Registration kPage(Page{.Title = L"Grid filter dialogs",
                              .Order = 84,
                              .Create = MakePage<TFilterDialogsPage>,
                              .Scenes = {{.Name = L"custom filter", .Open = [](TWinControl& page) {
                                            As<TFilterDialogsPage>(&page)->ShowCustomDialog();
                                          }}}});

}  // namespace
}  // namespace trovana::gallery
