#pragma once

#include <string_view>
#include <vector>

#include "trovana/platform/controls/form.h"

namespace trovana::gallery {

class TChoiceList;
struct Page;

// The gallery's window: the lists of pages and looks beside the current page.
class TGalleryForm : public TForm {
  TROVANA_CLASS(TGalleryForm, TForm)

 public:
  void Create(TComponent* owner) override;

  // By their places in the catalog.
  void ShowPage(int index);
  void ApplyLook(int index);

  // Gives the page its intended size, whatever frame and menu the window has.
  void FitToPage();

  TWinControl& GetCurrentPage() const { return *FCurrentPage; }

 private:
  TChoiceList* AddList(TWinControl* sidebar, std::wstring_view heading,
                       std::vector<std::wstring> names, TAlign align);
  // Makes the page's control, in a place of its own in the host when there is one.
  TWinControl* MakePlace(const Page& page);
  void PageChosen(TObject* sender);
  void LookChosen(TObject* sender);

  TChoiceList* FPageList = nullptr;
  TChoiceList* FLookList = nullptr;
  // Holds the pages when the catalog has a host; otherwise they lie on the form.
  TWinControl* FHost = nullptr;
  // Each is null until it is first shown.
  std::vector<TWinControl*> FPages;
  TWinControl* FCurrentPage = nullptr;
};

}  // namespace trovana::gallery
