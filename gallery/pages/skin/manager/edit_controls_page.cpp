// The stock controls that show text and items, skinned by the skin manager's edit-family adapters:
// edits and memos, a list box, a list view with its column header, a tree and combo boxes of every
// style, each with its border ring, scroll bars and colours from the skin.
#include <commctrl.h>

#include <string>
#include <vector>

#include "gallery/catalog.h"
#include "gallery/pages/skin/manager/program_skin.h"
#include "trovana/platform/controls/custom_control.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/standard/lists/combo_box.h"
#include "trovana/platform/standard/lists/list_box.h"
#include "trovana/platform/standard/text/edit.h"
#include "trovana/platform/standard/text/memo.h"
#include "trovana/platform/standard/views/list_view.h"
#include "trovana/platform/standard/views/tree_view.h"
#include "trovana/skin/manager/adapters/adapter_choice.h"
#include "trovana/skin/manager/adapters/window_adapter.h"
#include "trovana/skin/manager/skins/skin_manager.h"
#include "trovana/skin/manager/state/common_data.h"

namespace trovana::gallery {
namespace {

using namespace skin;

constexpr int kMargin = 24;
constexpr int kCaptionHeight = 22;
constexpr int kColumn = 320;

const wchar_t* const kCities[] = {L"Amsterdam", L"Bergen",    L"Cork",    L"Dundee",    L"Esbjerg",
                                  L"Faro",      L"Gdansk",    L"Hamburg", L"Inverness", L"Kiel",
                                  L"Lisbon",    L"Malmo",     L"Nantes",  L"Oslo",      L"Porto",
                                  L"Riga",      L"Stavanger", L"Tallinn", L"Vigo",      L"Wismar"};

class TEditControlsPage : public TCustomControl {
  TROVANA_CLASS(TEditControlsPage, TCustomControl)

 public:
  void Create(TComponent* owner) override {
    Inherited::Create(owner);
    FOwnManager = StoredSkinManager(L"HARBOUR");
    MakeControls();
  }

  // Opens the drop-down combo box's list.
  void DropDown() {
    if (FDropDown && FDropDown->HandleAllocated()) {
      ::SendMessageW(FDropDown->GetHandle(), CB_SHOWDROPDOWN, TRUE, 0);
      ::UpdateWindow(FDropDown->GetHandle());
    }
  }

 protected:
  void CreateWnd() override {
    Inherited::CreateWnd();
    if (!FAdapters.empty()) return;
    TsSkinManager* manager = ProgramSkinManager(*this);
    if (!manager) manager = FOwnManager.get();
    for (TWinControl* control : FControls) {
      control->HandleNeeded();
      auto data = New<TsCommonData>(control, true);
      data->SetSkinManager(manager);
      if (Owned<TacMainWnd> adapter = AdaptListedControl(*control, *data, *manager)) {
        FAdapters.push_back(std::move(adapter));
      }
      FData.push_back(std::move(data));
    }
    ShowSortArrow();
  }
  void Destroy() override {
    FAdapters.clear();
    FData.clear();
    Inherited::Destroy();
  }
  void Paint() override {
    TCanvas& canvas = GetCanvas();
    TsSkinManager* manager = ProgramSkinManager(*this);
    if (!manager) manager = FOwnManager.get();
    const bool shown = manager && manager->GetActive();
    FillSolidRect(canvas.GetBareHandle(), GetClientRect(),
                  shown ? manager->GlobalColor() : clBtnFace);
    canvas.GetBrush().SetStyle(bsClear);
    canvas.GetFont().SetColor(shown ? manager->GlobalFontColor() : clWindowText);
    for (const auto& [caption, at] : FCaptions) canvas.TextOut(at.X, at.Y, caption);
  }

 private:
  template <class Control>
  Control& Place(const wchar_t* caption, const TRect& bounds) {
    auto* control = NewIn<Control>(this);
    control->SetBoundsRect(bounds);
    control->SetParent(this);
    FControls.push_back(control);
    if (caption) FCaptions.push_back({caption, bounds.TopLeft() - TPoint(0, kCaptionHeight)});
    return *control;
  }
  static TRect Box(int left, int top, int width, int height) {
    return TRect::FromBounds({left, top + kCaptionHeight}, {width, height});
  }

  void MakeControls() {
    Place<TEdit>(L"Edit", Box(kMargin, kMargin, 260, 24)).SetText(L"Harbour master's log");

    auto& memo = Place<TMemo>(L"Memo with both bars", Box(kMargin, 90, 260, 140));
    memo.SetScrollBars(ssBoth);
    memo.SetWordWrap(false);
    std::wstring lines;
    for (int i = 0; i < 30; ++i) {
      lines += L"Tide " + std::to_wstring(i + 1) + L": high water at the outer pier, calm\r\n";
    }
    memo.SetText(lines);

    auto& list = Place<TListBox>(L"List box", Box(kMargin, 270, 260, 150));
    for (const wchar_t* city : kCities) list.GetItems().Add(city);
    list.SetItemIndex(3);

    auto& view = Place<TListView>(L"List view with a header", Box(kColumn, kMargin, 300, 200));
    view.SetViewStyle(vsReport);
    view.SetRowSelect(true);
    view.GetColumns().Add(L"Port", 110);
    view.GetColumns().Add(L"Berths", 80)->SetAlignment(taRightJustify);
    view.GetColumns().Add(L"Country", 90);
    const wchar_t* const countries[] = {L"NL", L"NO", L"IE", L"UK", L"DK"};
    for (int i = 0; i < 14; ++i) {
      view.GetItems().Add(kCities[i], {std::to_wstring(12 + i * 7), countries[i % 5]});
    }
    view.SetItemIndex(2);
    FListView = &view;

    auto& tree = Place<TTreeView>(L"Tree view", Box(kColumn, 270, 300, 150));
    for (const wchar_t* coast : {L"North Sea", L"Baltic", L"Atlantic"}) {
      TTreeNode* node = tree.GetItems().Add(coast);
      for (int i = 0; i < 4; ++i) node->GetItems().Add(kCities[(i * 5 + node->GetIndex()) % 20]);
      node->SetExpanded(node->GetIndex() == 0);
    }

    const int comboLeft = kColumn + 330;
    const struct {
      const wchar_t* Caption;
      TComboBoxStyle Style;
      int Top;
      int Height;
    } combos[] = {{L"Drop-down combo box", csDropDown, kMargin, 24},
                  {L"Drop-down list", csDropDownList, 90, 24},
                  {L"Simple combo box", csSimple, 156, 160}};
    for (const auto& entry : combos) {
      auto& combo = Place<TComboBox>(entry.Caption, Box(comboLeft, entry.Top, 220, entry.Height));
      combo.SetStyle(entry.Style);
      for (const wchar_t* city : kCities) combo.GetItems().Add(city);
      combo.SetItemIndex(4);
      if (entry.Style == csDropDown) FDropDown = &combo;
    }
  }

  // The first column is sorted upwards.
  void ShowSortArrow() {
    if (!FListView) return;
    const HWND header = ListView_GetHeader(FListView->GetHandle());
    HDITEMW item{.mask = HDI_FORMAT};
    if (!header || !Header_GetItem(header, 0, &item)) return;
    item.fmt |= HDF_SORTUP;
    Header_SetItem(header, 0, &item);
  }

  Owned<TsSkinManager> FOwnManager;
  std::vector<TWinControl*> FControls;
  std::vector<Owned<TsCommonData>> FData;
  std::vector<Owned<TacMainWnd>> FAdapters;
  std::vector<std::pair<std::wstring, TPoint>> FCaptions;
  TListView* FListView = nullptr;
  TComboBox* FDropDown = nullptr;
};

TROVANA_DEFINE_CLASS(TEditControlsPage)

void DropTheList(TWinControl& page) { As<TEditControlsPage>(&page)->DropDown(); }

const Registration kPage(Page{.Title = L"Edits and lists",
                              .Order = 94,
                              .Create = MakePage<TEditControlsPage>,
                              .ShowsSkins = true,
                              .Scenes = {{L"List dropped down", DropTheList}}});

}  // namespace
}  // namespace trovana::gallery
