// Containers, fixed elements, tabs and bars that the skin manager's adapters skin: group boxes and
// panels, static texts, a link, an icon, a size grip and up-down arrows as a dialog has them, tab
// and page controls with their tabs on every side, tool bars and a status bar.
#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "gallery/catalog.h"
#include "gallery/pages/skin/manager/program_skin.h"
#include "gallery/pages/skin/manager/small_glyphs.h"
#include "trovana/platform/controls/custom_control.h"
#include "trovana/platform/controls/menus/menu_item.h"
#include "trovana/platform/controls/menus/popup_menu.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/image_list.h"
#include "trovana/platform/standard/bars/status_bar.h"
#include "trovana/platform/standard/bars/tool_bar.h"
#include "trovana/platform/standard/containers/group_box.h"
#include "trovana/platform/standard/containers/page_control.h"
#include "trovana/platform/standard/containers/panel.h"
#include "trovana/platform/standard/containers/tab_control.h"
#include "trovana/skin/manager/adapters/adapter_choice.h"
#include "trovana/skin/manager/adapters/spin_adapter.h"
#include "trovana/skin/manager/adapters/static_adapters.h"
#include "trovana/skin/manager/adapters/tool_bar_adapters.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/controls/control_utilities.h"
#include "trovana/skin/manager/skins/skin_manager.h"
#include "trovana/skin/manager/state/common_data.h"

namespace trovana::gallery {
namespace {

using namespace skin;

constexpr int kMargin = 24;
constexpr int kCaptionHeight = 20;

// Four small glyphs of their own colours: a square, a ring, a bar and a dot; the bright ones are
// the hot images.
TImageList* MakeGlyphs(TComponent* owner, bool bright) {
  const auto tone = [bright](TColor light, TColor dark) { return bright ? light : dark; };
  const SmallGlyph glyphs[] = {
      {tone(RGBColor(64, 140, 230), RGBColor(40, 100, 180)),
       [](TCanvas& canvas) {
         canvas.FillRect({3, 3, 13, 13});
       }},
      {tone(RGBColor(60, 180, 100), RGBColor(40, 140, 70)),
       [](TCanvas& canvas) {
         canvas.Ellipse({2, 2, 14, 14});
         canvas.GetBrush().SetColor(kGlyphGround);
         canvas.Ellipse({6, 6, 10, 10});
       }},
      {tone(RGBColor(230, 150, 40), RGBColor(190, 110, 20)),
       [](TCanvas& canvas) {
         canvas.FillRect({2, 6, 14, 10});
       }},
      {tone(RGBColor(210, 70, 80), RGBColor(170, 40, 50)),
       [](TCanvas& canvas) {
         canvas.Ellipse({4, 4, 12, 12});
       }},
  };
  return MakeSmallGlyphs(owner, glyphs);
}

class TContainersPage : public TCustomControl {
  TROVANA_CLASS(TContainersPage, TCustomControl)

 public:
  void Create(TComponent* owner) override {
    Inherited::Create(owner);
    FOwnManager = StoredSkinManager(L"HARBOUR");
    FData = New<TsCommonData>(this, true);
    FData->SetSkinSection(L"CHECKBOX");
  }

  // Presses the drop-down button's arrow: its menu opens, and the arrow stays down meanwhile.
  void OpenMenu() {
    if (!FDropDown || !FDropDown->GetToolBar()) return;
    const TRect bounds = FDropDown->GetBoundsRect();
    const TPoint arrow{bounds.Right - 6, bounds.Top + bounds.Height() / 2};
    ::SendMessageW(FDropDown->GetToolBar()->GetHandle(), WM_LBUTTONDOWN, MK_LBUTTON,
                   PointToLParam(arrow));
  }

 protected:
  void Destroy() override {
    // The windows get their own handling back before they go.
    FAdapters.clear();
    FAttachers.clear();
    FStates.clear();
    FData.reset();
    Inherited::Destroy();
  }

  void WndProc(TMessage& message) override {
    if (message.Msg == WM_PAINT) FollowSkin();
    // As a skinned container does, the page hands the manager's news on to its controls.
    if (message.Msg == SkinCommandMessage && IsAnnouncement(SkinCommandOf(message.WParam))) {
      if (FData) FData->CommonWndProc(message);
      BroadcastToControls(*this, message);
      // The raw windows are no controls of the class library, so they are told one by one.
      for (const HWND window : FRawWindows) {
        message.Result = ::SendMessageW(window, message.Msg, message.WParam, message.LParam);
      }
      return;
    }
    if (FData && FData->CommonWndProc(message)) return;
    Inherited::WndProc(message);
  }

  static bool IsAnnouncement(TSkinCommand code) {
    return code == SKC_APPLY_SKIN || code == SKC_REMOVE_SKIN || code == SKC_REFRESH ||
           code == SKC_SKIN_CHANGING || code == SKC_REPAINT;
  }

  void CreateWnd() override {
    Inherited::CreateWnd();
    if (!FAdapters.empty()) return;
    FManager = ProgramSkinManager(*this);
    if (!FManager) FManager = FOwnManager.get();
    FData->SetSkinManager(FManager);
    FData->BGChanged = false;
    MakeContainers();
    MakeDialogElements();
    MakeTabs();
    MakeBars();
    FollowSkin();
  }

  void Paint() override {
    TCanvas& canvas = GetCanvas();
    TsSkinManager* manager = FManager && FManager->GetActive() ? FManager : nullptr;
    FillSolidRect(canvas.GetBareHandle(), GetClientRect(),
                  manager ? manager->GlobalColor() : clBtnFace);
    canvas.GetBrush().SetStyle(bsClear);
    canvas.GetFont().SetColor(manager ? manager->GlobalFontColor() : clWindowText);
    for (const auto& [caption, at] : FCaptions) canvas.TextOut(at.X, at.Y, caption);
    // Children that waited for their parent's picture paint now.
    if (FData) FData->BGChanged = false;
    RepaintChildControls(*this);
    for (const HWND window : FRawWindows) {
      if (::IsWindowVisible(window)) SendSkinCommand(window, SKC_REPAINT);
    }
  }

 private:
  // As a form's own control adapter does: the windows are adapted while the skin is shown, and
  // get their own handling back when it goes.
  void FollowSkin() {
    const bool active = FManager && FManager->GetActive();
    if (active == !FAdapters.empty()) return;
    FAdapters.clear();
    if (active) {
      for (const auto& attach : FAttachers) attach();
    }
    ::RedrawWindow(GetHandle(), nullptr, nullptr,
                   RDW_ALLCHILDREN | RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
  }

  void Caption(const wchar_t* text, TPoint at) { FCaptions.push_back({text, at}); }

  template <class Control>
  Control& Place(const TRect& bounds) {
    auto* control = NewIn<Control>(this);
    control->SetBoundsRect(bounds);
    control->SetParent(this);
    return *control;
  }

  // Gives a control of the class library the adapter that its class is listed for.
  void Skin(TWinControl& control) {
    control.HandleNeeded();
    FStates.push_back(New<TsCommonData>(&control, true));
    TsCommonData& data = *FStates.back();
    data.SetSkinManager(FManager);
    FAttachers.push_back([this, &control, &data] {
      if (Owned<TacMainWnd> adapter = AdaptListedControl(control, data, *FManager)) {
        FAdapters.push_back(std::move(adapter));
      }
    });
  }

  HWND Raw(const wchar_t* windowClass, const wchar_t* text, DWORD style, const TRect& bounds) {
    const HWND window =
        ::CreateWindowExW(0, windowClass, text, WS_CHILD | WS_VISIBLE | style, bounds.Left,
                          bounds.Top, bounds.Width(), bounds.Height(), GetHandle(), nullptr,
                          ::GetModuleHandleW(nullptr), nullptr);
    FRawWindows.push_back(window);
    return window;
  }

  template <class Adapter>
  void SkinRaw(HWND window, const wchar_t* section, int drawOffset = 0) {
    FAttachers.push_back([=, this] {
      DialogAdapterMode = true;
      Owned<Adapter> adapter = New<Adapter>(window, nullptr, FManager, section, true);
      DialogAdapterMode = false;
      if constexpr (std::is_same_v<Adapter, TacSpinWnd>) adapter->SetDrawOffset(drawOffset);
      FAdapters.push_back(std::move(adapter));
    });
  }

  void MakeContainers() {
    Caption(L"Group box and panels", {kMargin, 8});
    auto& group = Place<TGroupBox>(TRect::FromBounds({kMargin, 30}, {210, 150}));
    group.SetCaption(L"Conversion");
    Skin(group);
    const struct {
      const wchar_t* Caption;
      TBevelCut Outer;
      TBevelCut Inner;
      TBorderStyle Border;
    } panels[] = {{L"Raised panel", bvRaised, bvNone, bsNone},
                  {L"Lowered panel", bvLowered, bvNone, bsNone},
                  {L"Lowered in raised", bvRaised, bvLowered, bsNone},
                  {L"No bevel, a border", bvNone, bvNone, bsSingle}};
    int top = 30;
    for (const auto& entry : panels) {
      auto& panel = Place<TPanel>(TRect::FromBounds({250, top}, {190, 32}));
      panel.SetCaption(entry.Caption);
      panel.SetBevelOuter(entry.Outer);
      panel.SetBevelInner(entry.Inner);
      panel.SetBorderStyle(entry.Border);
      Skin(panel);
      top += 39;
    }
  }

  void MakeDialogElements() {
    Caption(L"As in a standard dialog", {470, 8});
    SkinRaw<TacStaticWnd>(Raw(L"STATIC", L"A static text, written in the colours of the skin.",
                              SS_LEFT, TRect::FromBounds({470, 34}, {220, 34})),
                          L"CHECKBOX");
    SkinRaw<TacLinkWnd>(
        Raw(WC_LINK, L"Read <A>the notes</A> first.", 0, TRect::FromBounds({470, 76}, {220, 18})),
        L"CHECKBOX");
    const HWND icon = Raw(L"STATIC", L"", SS_ICON, TRect::FromBounds({470, 104}, {32, 32}));
    ::SendMessageW(icon, STM_SETICON,
                   reinterpret_cast<WPARAM>(::LoadIconW(nullptr, IDI_INFORMATION)), 0);
    SkinRaw<TacIconWnd>(icon, L"CHECKBOX");
    const HWND spin = Raw(UPDOWN_CLASSW, L"", 0, TRect::FromBounds({520, 104}, {20, 34}));
    SkinRaw<TacSpinWnd>(spin, L"SPEEDBUTTON_SMALL", 2);
    const HWND across = Raw(UPDOWN_CLASSW, L"", UDS_HORZ, TRect::FromBounds({556, 110}, {40, 20}));
    SkinRaw<TacSpinWnd>(across, L"SPEEDBUTTON_SMALL");
    const HWND grip = Raw(L"SCROLLBAR", L"", SBS_SIZEGRIP, TRect::FromBounds({670, 150}, {20, 20}));
    SkinRaw<TacSizerWnd>(grip, L"CHECKBOX");
    Caption(L"Size grip", {600, 153});
  }

  void MakeTabs() {
    Caption(L"Page control, tabs at the bottom, left and right", {kMargin, 194});
    auto& pages = Place<TPageControl>(TRect::FromBounds({kMargin, 216}, {290, 150}));
    for (const wchar_t* caption : {L"General", L"Video", L"Audio"}) {
      TTabSheet* page = pages.AddPage(caption);
      page->HandleNeeded();
    }
    pages.SetActivePageIndex(1);
    Skin(pages);

    const struct {
      TTabPosition Position;
      TRect Bounds;
    } sides[] = {{tpBottom, TRect::FromBounds({330, 216}, {290, 150})},
                 {tpLeft, TRect::FromBounds({636, 216}, {300, 150})},
                 {tpRight, TRect::FromBounds({kMargin, 380}, {290, 150})}};
    for (const auto& side : sides) {
      auto& tabs = Place<TTabControl>(side.Bounds);
      tabs.SetTabPosition(side.Position);
      if (side.Position != tpBottom) tabs.SetMultiLine(true);
      for (const wchar_t* caption : {L"Files", L"Output", L"Log"}) tabs.GetTabs().Add(caption);
      tabs.SetTabIndex(side.Position == tpRight ? 2 : 0);
      Skin(tabs);
    }
    auto& buttons = Place<TTabControl>(TRect::FromBounds({330, 380}, {290, 60}));
    buttons.SetStyle(tsButtons);
    for (const wchar_t* caption : {L"Day", L"Week", L"Month"}) buttons.GetTabs().Add(caption);
    buttons.SetTabIndex(1);
    Skin(buttons);
    auto& narrow = Place<TTabControl>(TRect::FromBounds({330, 456}, {200, 74}));
    for (const wchar_t* caption : {L"First", L"Second", L"Third", L"Fourth", L"Fifth"}) {
      narrow.GetTabs().Add(caption);
    }
    narrow.SetTabIndex(0);
    Skin(narrow);
    Caption(L"Button tabs; tabs with arrows", {330, 536});
  }

  void MakeBars() {
    Caption(L"Tool bars, one as in a dialog, and a status bar", {636, 380});
    FGlyphs = MakeGlyphs(this, false);
    FHotGlyphs = MakeGlyphs(this, true);
    FMenu = NewIn<TPopupMenu>(this);
    for (const wchar_t* caption : {L"Recent file", L"Another file"}) {
      auto* item = NewIn<TMenuItem>(FMenu);
      item->SetCaption(caption);
      FMenu->GetItems().Add(item);
    }
    const struct {
      bool List;
      int Top;
    } bars[] = {{false, 402}, {true, 462}};
    for (const auto& entry : bars) {
      auto& bar = Place<TToolBar>(TRect::FromBounds({636, entry.Top}, {300, 50}));
      bar.SetAlign(alNone);
      bar.SetShowCaptions(true);
      bar.SetList(entry.List);
      bar.SetFlat(false);
      bar.SetImages(FGlyphs);
      bar.SetHotImages(FHotGlyphs);
      const wchar_t* captions[] = {L"Open", L"Save", L"Recent", L"Print"};
      const TToolButtonStyle styles[] = {tbsButton, tbsCheck, tbsDropDown, tbsButton};
      for (int i = 0; i < 4; ++i) {
        TToolButton* button = bar.AddButton(styles[i]);
        button->SetCaption(captions[i]);
        button->SetImageIndex(i);
        if (styles[i] == tbsDropDown) {
          button->SetDropdownMenu(FMenu);
          if (!entry.List) FDropDown = button;
        }
      }
      bar.GetButton(1)->SetDown(true);
      bar.GetButton(3)->SetEnabled(false);
      Skin(bar);
    }
    MakeDialogToolBar();
    auto& status = Place<TStatusBar>(TRect::FromBounds({kMargin, 600}, {912, 24}));
    status.SetAlign(alNone);
    status.SetSizeGrip(false);
    status.GetPanels().Add(L"Ready", 300);
    status.GetPanels().Add(L"3 files, 1.2 GB", 200);
    status.GetPanels().Add(L"Harbour", 100);
    Skin(status);
  }

  // A tool bar of a standard dialog, whose narrow buttons write long captions on two lines.
  void MakeDialogToolBar() {
    const HWND bar =
        Raw(TOOLBARCLASSNAMEW, L"", CCS_NORESIZE | CCS_NODIVIDER | TBSTYLE_FLAT | TBSTYLE_WRAPABLE,
            TRect::FromBounds({636, 522}, {300, 50}));
    ::SendMessageW(bar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    ::SendMessageW(bar, TB_SETMAXTEXTROWS, 2, 0);
    ::SendMessageW(bar, TB_SETBUTTONWIDTH, 0, MAKELPARAM(72, 72));
    const wchar_t* captions[] = {L"Open", L"Save all open files", L"Close the window", L"Print"};
    TBBUTTON buttons[4] = {};
    for (int i = 0; i < 4; ++i) {
      buttons[i].iBitmap = I_IMAGENONE;
      buttons[i].idCommand = 200 + i;
      buttons[i].fsState = static_cast<BYTE>(i == 3 ? 0 : TBSTATE_ENABLED);
      buttons[i].fsStyle = BTNS_BUTTON;
      buttons[i].iString = reinterpret_cast<INT_PTR>(captions[i]);
    }
    ::SendMessageW(bar, TB_ADDBUTTONSW, 4, reinterpret_cast<LPARAM>(buttons));
    ::SendMessageW(bar, TB_SETBUTTONSIZE, 0, MAKELPARAM(72, 40));
    SkinRaw<TacToolBarWnd>(bar, L"CHECKBOX");
  }

  Owned<TsSkinManager> FOwnManager;
  TsSkinManager* FManager = nullptr;
  Owned<TsCommonData> FData;
  TImageList* FGlyphs = nullptr;
  TImageList* FHotGlyphs = nullptr;
  TPopupMenu* FMenu = nullptr;
  TToolButton* FDropDown = nullptr;
  std::vector<Owned<TsCommonData>> FStates;
  std::vector<Owned<TacMainWnd>> FAdapters;
  std::vector<std::function<void()>> FAttachers;
  std::vector<HWND> FRawWindows;
  std::vector<std::pair<std::wstring, TPoint>> FCaptions;
};

TROVANA_DEFINE_CLASS(TContainersPage)

void OpenDropDown(TWinControl& page) { As<TContainersPage>(&page)->OpenMenu(); }

const Registration kPage(Page{.Title = L"Containers and bars",
                              .Order = 93,
                              .Create = MakePage<TContainersPage>,
                              .ShowsSkins = true,
                              .Scenes = {{L"Drop-down open", OpenDropDown}}});

}  // namespace
}  // namespace trovana::gallery
