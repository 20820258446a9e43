// The nine tab styles side by side, with switches for the side, rows, rotation and buttons.
#include <array>

#include "gallery/catalog.h"
#include "trovana/platform/controls/custom_control.h"
#include "trovana/platform/graphics/image_list.h"
#include "trovana/platform/standard/buttons/check_box.h"
#include "trovana/platform/standard/buttons/radio_button.h"
#include "trovana/platform/standard/display/label.h"
#include "trovana/platform/standard/text/edit.h"
#include "trovana/ui/foundation/look/look_and_feel.h"
#include "trovana/ui/pagecontrol/control/tab_control.h"
#include "trovana/ui/pagecontrol/pages/page_control.h"
#include "trovana/ui/pagecontrol/painters/painters_factory.h"

namespace trovana::gallery {
namespace {

using namespace ui;

constexpr int kMargin = 10;
constexpr int kSwitchHeight = 24;
constexpr int kLabelHeight = 16;
constexpr int kColumns = 3;
constexpr int kRows = 3;
constexpr UINT kShowHotTabs = WM_APP + 1;
constexpr int kHotTab = 1;
constexpr int kMainTab = 2;
constexpr int kDisabledTab = 3;
constexpr int kSelectedTab = 4;

constexpr TcxPCStyleID kStyles[] = {kTabsStyle,        kFlatStyle,      kButtonsStyle,
                                    kFlatButtonsStyle, kExtraFlatStyle, kUltraFlatStyle,
                                    kOffice11Style,    kSlantedStyle,   kOneNoteStyle};
constexpr const wchar_t* kCaptions[] = {L"Mail", L"Calendar", L"&Contacts", L"Tasks", L"Notes"};
constexpr const wchar_t* kSideNames[] = {L"Top", L"Bottom", L"Left", L"Right"};

class TPageControlPage : public TCustomControl {
  TROVANA_CLASS(TPageControlPage, TCustomControl)

 public:
  void Create(TComponent* owner) override;

  void SetSide(TcxTabPosition side);
  void SetMultiLine(bool value);
  void SetRotate(bool value);
  void SetNavigator(bool value);

  // TControl
  void Dispatch(TMessage& message) override;

 protected:
  void Resize() override;
  void CreateWnd() override;

 private:
  TcxTabControl& AddTabs(TcxPCStyleID style);
  TCheckBox& AddSwitch(const wchar_t* caption, int left, std::function<void(bool)> change);
  void ShowHotTabs();
  void LayOutStyles();

  TcxTabSheet& AddPage(const wchar_t* caption, int imageIndex);

  TImageList* FImages = nullptr;
  TcxPageControl* FPages = nullptr;
  // A handler may free any of them.
  Link<TcxTabSheet> FStylesPage;
  std::vector<Link<TcxTabControl>> FControls;
  std::vector<Link<TLabel>> FLabels;
  std::array<TRadioButton*, 4> FSides{};
  TCheckBox* FMultiLine = nullptr;
  TCheckBox* FRotate = nullptr;
  TCheckBox* FNavigator = nullptr;
};

TROVANA_DEFINE_CLASS(TPageControlPage)

void TPageControlPage::Create(TComponent* owner) {
  Inherited::Create(owner);
  FImages = NewIn<TImageList>(this);
  FImages->SetSize(16, 16);
  FImages->AddFromResource(::GetModuleHandleW(nullptr), L"TAB_ICONS", clFuchsia);

  // The page control itself takes the style of the look.
  FPages = NewIn<TcxPageControl>(this);
  FPages->SetImages(FImages);
  FPages->SetHotTrack(true);
  FPages->SetAlign(alClient);
  FPages->SetParent(this);
  FStylesPage = &AddPage(L"&Styles", 0);
  TcxTabSheet& settings = AddPage(L"S&ettings", 4);
  AddPage(L"Archive", 3).SetEnabled(false);
  auto* edit = NewIn<TEdit>(this);
  edit->SetText(L"A page holds the controls of its tab.");
  edit->SetBounds(kMargin, kMargin, 320, 24);
  edit->SetParent(&settings);
  FPages->SetActivePage(FStylesPage);
  FStylesPage->OnResize = [this](TObject*) { LayOutStyles(); };

  int left = kMargin;
  for (int side = 0; side < 4; ++side) {
    auto* button = NewIn<TRadioButton>(this);
    button->SetCaption(kSideNames[side]);
    button->SetBounds(left, kMargin, 64, kSwitchHeight);
    button->SetParent(FStylesPage);
    button->SetChecked(side == 0);
    button->OnClick = [this, side](TObject*) { SetSide(static_cast<TcxTabPosition>(side)); };
    FSides[side] = button;
    left += 68;
  }
  FMultiLine = &AddSwitch(L"Multi-line", left + 20, [this](bool on) { SetMultiLine(on); });
  FRotate = &AddSwitch(L"Rotate", left + 130, [this](bool on) { SetRotate(on); });
  FNavigator =
      &AddSwitch(L"Go and close buttons", left + 220, [this](bool on) { SetNavigator(on); });
  for (TcxPCStyleID style : kStyles) AddTabs(style);
}

TcxTabSheet& TPageControlPage::AddPage(const wchar_t* caption, int imageIndex) {
  auto* page = NewIn<TcxTabSheet>(this);
  page->SetCaption(caption);
  page->SetImageIndex(imageIndex);
  page->SetPageControl(FPages);
  return *page;
}

TCheckBox& TPageControlPage::AddSwitch(const wchar_t* caption, int left,
                                       std::function<void(bool)> change) {
  auto* box = NewIn<TCheckBox>(this);
  box->SetCaption(caption);
  box->SetBounds(left, kMargin, 150, kSwitchHeight);
  box->SetParent(FStylesPage);
  box->OnClick = [box, change](TObject*) { change(box->GetChecked()); };
  return *box;
}

TcxTabControl& TPageControlPage::AddTabs(TcxPCStyleID style) {
  auto* label = NewIn<TLabel>(this);
  label->SetCaption(std::wstring(TcxPCPaintersFactory::FindPainterClass(style)->GetStyleName()));
  label->SetTransparent(true);
  label->SetParent(FStylesPage);
  FLabels.push_back(label);

  auto* control = NewIn<TcxTabControl>(this);
  control->SetStyle(style);
  control->SetImages(FImages);
  control->SetHotTrack(true);
  control->SetMultiSelect(true);
  for (const wchar_t* caption : kCaptions) control->GetTabs()->Add(caption);
  control->GetTabs()->GetTab(kDisabledTab)->SetEnabled(false);
  control->SetTabIndex(kMainTab);
  control->GetTabs()->GetTab(kSelectedTab)->SetSelected(true);
  control->SetParent(FStylesPage);
  FControls.push_back(control);
  return *control;
}

void TPageControlPage::Resize() {
  Inherited::Resize();
  LayOutStyles();
}

// A tab control measures its tabs as it is sized, through handlers that may free the page.
void TPageControlPage::LayOutStyles() {
  if (!FStylesPage) return;
  const KeepAlive pin(this);
  const TRect client = FStylesPage->GetClientRect();
  const int top = kMargin + kSwitchHeight + kMargin / 2;
  const int width = (client.Width() - kMargin * (kColumns + 1)) / kColumns;
  const int height = (client.Height() - top - kMargin * kRows) / kRows;
  for (size_t i = 0; i < FControls.size(); ++i) {
    const int left = kMargin + static_cast<int>(i % kColumns) * (width + kMargin);
    const int cellTop = top + static_cast<int>(i / kColumns) * (height + kMargin);
    if (FLabels[i]) FLabels[i]->SetBounds(left, cellTop, width, kLabelHeight);
    if (FControls[i]) {
      FControls[i]->SetBounds(left, cellTop + kLabelHeight, width, height - kLabelHeight);
    }
    if (pin.IsFreed()) return;
  }
}

void TPageControlPage::CreateWnd() {
  Inherited::CreateWnd();
  // The mouse rests outside the window, so the hot look is shown by hand once all is laid out.
  PostMessageW(GetHandle(), kShowHotTabs, 0, 0);
}

void TPageControlPage::ShowHotTabs() {
  for (TcxTabControl* control : FControls) {
    if (control) control->GetTabs()->SetHotTab(kHotTab);
  }
}

void TPageControlPage::Dispatch(TMessage& message) {
  if (message.Msg == kShowHotTabs) return ShowHotTabs();
  Inherited::Dispatch(message);
}

void TPageControlPage::SetSide(TcxTabPosition side) {
  FSides[Ord(side)]->SetChecked(true);
  for (TcxTabControl* control : FControls) {
    if (control) control->SetTabPosition(side);
  }
  ShowHotTabs();
}

void TPageControlPage::SetMultiLine(bool value) {
  FMultiLine->SetCheckedWithoutClick(value);
  for (TcxTabControl* control : FControls) {
    if (control) control->SetMultiLine(value);
  }
  ShowHotTabs();
}

void TPageControlPage::SetRotate(bool value) {
  FRotate->SetCheckedWithoutClick(value);
  for (TcxTabControl* control : FControls) {
    if (control && control->GetPainter().AllowRotate()) control->SetRotate(value);
  }
  ShowHotTabs();
}

void TPageControlPage::SetNavigator(bool value) {
  FNavigator->SetCheckedWithoutClick(value);
  for (TcxTabControl* control : FControls) {
    if (!control) continue;
    TcxPCOptions options = control->GetOptions();
    if (value) {
      options += TcxPCOptions{pcoGoDialog, pcoCloseButton};
    } else {
      options -= TcxPCOptions{pcoGoDialog, pcoCloseButton};
    }
    control->SetOptions(options);
  }
  ShowHotTabs();
}

// The themed tabs of style 1, which turn the theme's pictures for each side.
void ShowThemed(TPageControlPage& page, TcxTabPosition side, bool rotate) {
  RootLookAndFeel().SetNativeStyle(true);
  page.SetSide(side);
  page.SetRotate(rotate);
}

template <class Step>
Scene MakeScene(const wchar_t* name, Step step) {
  return {name, [step](TWinControl& page) { step(*As<TPageControlPage>(&page)); }};
}

const Registration kPage(Page{
    .Title = L"Tabs",
    .Order = 70,
    .Create = MakePage<TPageControlPage>,
    .FollowsLook = true,
    .Scenes = {
        MakeScene(L"Bottom", [](TPageControlPage& page) { page.SetSide(tpBottom); }),
        MakeScene(L"Left", [](TPageControlPage& page) { page.SetSide(tpLeft); }),
        MakeScene(L"Right", [](TPageControlPage& page) { page.SetSide(tpRight); }),
        MakeScene(L"Multi-line", [](TPageControlPage& page) { page.SetMultiLine(true); }),
        MakeScene(L"Rotated",
                  [](TPageControlPage& page) {
                    page.SetSide(tpLeft);
                    page.SetRotate(true);
                  }),
        MakeScene(L"Navigator", [](TPageControlPage& page) { page.SetNavigator(true); }),
        MakeScene(L"Themed bottom",
                  [](TPageControlPage& page) { ShowThemed(page, tpBottom, false); }),
        MakeScene(L"Themed left", [](TPageControlPage& page) { ShowThemed(page, tpLeft, false); }),
        MakeScene(L"Themed right rotated",
                  [](TPageControlPage& page) { ShowThemed(page, tpRight, true); }),
        MakeScene(L"Themed top rotated",
                  [](TPageControlPage& page) { ShowThemed(page, tpTop, true); })}});

}  // namespace
}  // namespace trovana::gallery
