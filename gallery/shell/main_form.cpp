#include "gallery/shell/main_form.h"

#include "gallery/catalog.h"
#include "gallery/shell/choice_list.h"
#include "trovana/platform/controls/menus/main_menu.h"

namespace trovana::gallery {
namespace {

constexpr int kSidebarWidth = 160;

template <class Item>
std::vector<std::wstring> NamesOf(const std::vector<Item>& items, std::wstring Item::*name) {
  std::vector<std::wstring> names;
  for (const Item& item : items) names.push_back(item.*name);
  return names;
}

TMainMenu* MenuOf(const TComponent& page) {
  for (TComponent* component : page.GetComponents()) {
    if (auto* menu = dynamic_cast<TMainMenu*>(component)) return menu;
  }
  return nullptr;
}

}  // namespace

TROVANA_DEFINE_CLASS(TGalleryForm)

void TGalleryForm::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetPosition(poScreenCenter);

  auto* sidebar = NewIn<TCustomControl>(this);
  sidebar->SetWidth(kSidebarWidth);
  sidebar->SetAlign(alLeft);
  sidebar->SetParent(this);
  sidebar->SetColor(clWindow);

  const Catalog& catalog = GetCatalog();
  FPages.resize(catalog.Pages.size());
  FLookList = AddList(sidebar, L"Look", NamesOf(catalog.Looks, &Look::Name), alBottom);
  FLookList->OnChange = {this, &Self::LookChosen};
  FPageList = AddList(sidebar, L"Pages", NamesOf(catalog.Pages, &Page::Title), alClient);
  FPageList->OnChange = {this, &Self::PageChosen};
  if (!catalog.Hosts.empty()) {
    FHost = catalog.Hosts.back().Create(this);
    FHost->SetAlign(alClient);
    FHost->SetParent(this);
  }
}

void TGalleryForm::ShowPage(int index) { FPageList->SetChoice(index); }

void TGalleryForm::ApplyLook(int index) { FLookList->SetChoice(index); }

void TGalleryForm::FitToPage() { SetClientSize({kSidebarWidth + kPageSize.cx, kPageSize.cy}); }

TChoiceList* TGalleryForm::AddList(TWinControl* sidebar, std::wstring_view heading,
                                   std::vector<std::wstring> names, TAlign align) {
  auto* list = NewIn<TChoiceList>(this);
  list->SetCaption(heading);
  list->SetVisible(!names.empty());
  list->SetNames(std::move(names));
  list->SetTabStop(true);
  list->SetAlign(align);
  list->SetParent(sidebar);
  return list;
}

void TGalleryForm::PageChosen(TObject* sender) {
  const Page& page = GetCatalog().Pages[FPageList->GetChoice()];
  TWinControl*& control = FPages[FPageList->GetChoice()];
  if (!control) control = MakePlace(page);
  if (FCurrentPage) FCurrentPage->Hide();
  FCurrentPage = control;
  control->Show();
  if (FHost) GetCatalog().Hosts.back().Show(*FHost, *control->GetParent());
  SetMenu(MenuOf(*control));
  SetCaption(page.Title + L" - Trovana gallery");
}

TWinControl* TGalleryForm::MakePlace(const Page& page) {
  TWinControl* control = page.Create(this);
  control->SetAlign(alClient);
  control->SetParent(FHost ? GetCatalog().Hosts.back().AddPlace(*FHost, this) : this);
  return control;
}

void TGalleryForm::LookChosen(TObject* sender) {
  GetCatalog().Looks[FLookList->GetChoice()].Apply();
}

}  // namespace trovana::gallery
