#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <tuple>

#include "gallery/catalog.h"
#include "gallery/pages/skin/manager/program_skin.h"
#include "trovana/platform/controls/custom_control.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/menus/main_menu.h"
#include "trovana/platform/controls/menus/menu_item.h"
#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/standard/buttons/button.h"
#include "trovana/platform/standard/display/label.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/painting/gradients.h"
#include "trovana/skin/manager/painting/image_painting.h"
#include "trovana/skin/manager/painting/section_painting.h"
#include "trovana/skin/manager/painting/skinned_text.h"
#include "trovana/skin/manager/pixels/bitmaps.h"
#include "trovana/skin/manager/provider/skin_provider.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::gallery {
namespace {

using namespace skin;

constexpr int kMargin = 24;
constexpr int kTitleHeight = 28;
constexpr int kLineHeight = 22;
constexpr TSize kWindowSize{440, 250};
constexpr TSize kSmallWindowSize{290, 160};
constexpr int kCommandsTop = 624;
constexpr int kCommandWidth = 82;
constexpr int kCommandHeight = 25;

// A packed skin of the library, perhaps recoloured.
struct Variant {
  const wchar_t* Skin;
  const wchar_t* Caption;
  int HueOffset;
  int Saturation;
};

constexpr Variant kVariants[] = {{L"DUSK", L"Dusk, the dark skin", 0, 0},
                                 {L"HARBOUR", L"Harbour, hue +150", 150, 0},
                                 {L"HARBOUR", L"Harbour, saturation -100", 0, -100}};

// Paints the packed skins as the skinned controls of the library will show them: a window with
// its frame, title and buttons, and below it the dark skin and recoloured windows.
class TSkinPage : public TCustomControl {
  TROVANA_CLASS(TSkinPage, TCustomControl)

 public:
  void Create(TComponent* owner) override {
    Inherited::Create(owner);
    // What the program's own skin manager, when it has one, is told by these buttons.
    const struct {
      const wchar_t* Caption;
      void (*Act)(TsSkinManager& manager);
    } commands[] = {
        {L"Harbour", [](TsSkinManager& manager) { manager.SetSkinName(L"Harbour"); }},
        {L"Dusk", [](TsSkinManager& manager) { manager.SetSkinName(L"Dusk"); }},
        {L"Hue +60",
         [](TsSkinManager& manager) { manager.SetHueOffset((manager.GetHueOffset() + 60) % 360); }},
        {L"Greyer",
         [](TsSkinManager& manager) {
           manager.SetSaturation(std::max(manager.GetSaturation() - 50, -100));
         }},
        {L"Remove skin", [](TsSkinManager& manager) { manager.SetActive(false); }},
        {L"Skin again", [](TsSkinManager& manager) { manager.SetActive(true); }},
    };
    int left = kMargin + 380;
    for (const auto& command : commands) {
      auto* button = NewIn<TButton>(this);
      button->SetCaption(command.Caption);
      button->SetBounds(left, kCommandsTop, kCommandWidth, kCommandHeight);
      button->SetParent(this);
      button->OnClick = [this, act = command.Act](TObject*) {
        if (TsSkinManager* manager = ProgramManager()) act(*manager);
      };
      left += kCommandWidth + 6;
    }
  }

  // A real form whose frame a skin provider paints in the dark skin, shown modally.
  // With `systemMenu` the form opens its skinned system menu, which lists the skins.
  void ShowSkinnedForm(bool systemMenu = false) {
    const Owned<TForm> form = New<TForm>(nullptr);
    form->SetCaption(L"Options - skinned by its provider");
    form->SetBounds(GetClientOrigin().X + 140, GetClientOrigin().Y + 120, 460, 260);
    auto* provider = NewIn<TsSkinProvider>(form.get());
    provider->GetSkinData().SetSkinManager(&ManagerFor(L"DUSK", 0, 0));
    provider->SetGripMode(gmRightBottom);
    provider->SetUpFrame();
    auto* label = NewIn<TLabel>(form.get());
    label->SetTransparent(true);
    label->SetCaption(L"The frame, its title and its buttons come from the skin.");
    label->GetFont().SetColor(ManagerFor(L"DUSK", 0, 0).GlobalFontColor());
    label->SetBounds(20, 20, 400, 20);
    label->SetParent(form.get());
    if (systemMenu) {
      provider->SetMakeSkinMenu(true);
      // Alt+Space, once the form is up.
      form->OnShow = [&](TObject*) {
        ::PostMessageW(form->GetHandle(), WM_SYSCOMMAND, SC_KEYMENU, L' ');
      };
    }
    form->ShowModal();
  }

  // An MDI form and its children, each skinned in the packed skin `skin` by its provider; with
  // `maximized` the active child is maximized and the form's menu line shows its buttons.
  void ShowMDIForm(const wchar_t* skin, bool maximized) {
    TsSkinManager& manager = ManagerFor(skin, 0, 0);
    const Owned<TForm> frame = New<TForm>(nullptr);
    frame->SetFormStyle(fsMDIForm);
    frame->SetCaption(L"Documents - an MDI form");
    frame->SetBounds(GetClientOrigin().X + 60, GetClientOrigin().Y + 40, 620, 440);
    frame->SetMenu(NewIn<TMainMenu>(frame.get()));
    for (const wchar_t* caption : {L"&File", L"&Window", L"&Help"}) {
      frame->GetMenu()->GetItems().AddItem(caption)->AddItem(L"Item");
    }
    auto* provider = NewIn<TsSkinProvider>(frame.get());
    provider->GetSkinData().SetSkinManager(&manager);
    // The skin's section for such frames, through which the multiple-document area's picture shows.
    provider->GetSkinData().SetSkinSection(L"MDIFORM");
    TsTitleButton* pin = provider->GetTitleButtons().Add();
    pin->SetName(L"Pin");
    // A small drawn pin: a head and its point, on the key colour that stays out.
    Owned<TBitmap> glyph = CreateBitmap24(11, 11);
    TCanvas& canvas = glyph->GetCanvas();
    FillSolidRect(canvas.GetBareHandle(), {0, 0, 11, 11}, ToColor(0xFF00FF));
    FillSolidRect(canvas.GetBareHandle(), {3, 1, 8, 6}, manager.GlobalFontColor());
    FillSolidRect(canvas.GetBareHandle(), {5, 6, 6, 10}, manager.GlobalFontColor());
    pin->SetGlyph(glyph.get());
    provider->SetUpFrame();
    frame->OnShow = [&, maximized](TObject*) {
      const wchar_t* captions[] = {L"Report.txt", L"Notes.txt", L"Budget.txt"};
      TForm* last = nullptr;
      for (const wchar_t* caption : captions) {
        auto* child = NewIn<TForm>(frame.get());
        child->SetFormStyle(fsMDIChild);
        child->SetCaption(caption);
        child->SetBounds(0, 0, 300, 200);
        NewIn<TsSkinProvider>(child)->GetSkinData().SetSkinManager(&manager);
        child->Show();
        last = child;
      }
      if (maximized && last) last->SetWindowState(wsMaximized);
    };
    frame->ShowModal();
  }

 protected:
  void Paint() override {
    TCanvas& canvas = GetCanvas();
    const TRect client = GetClientRect();
    const Owned<TBitmap> picture = CreateBitmap24(client.Width(), client.Height());
    TsSkinManager& main = ManagerFor(L"HARBOUR", 0, 0);
    FillSolidRect(picture->GetCanvas().GetBareHandle(), picture->GetBounds(), main.GlobalColor());
    picture->GetCanvas().SetFont(GetFont());

    Heading(*picture, main, {kMargin, kMargin - 8},
            L"Harbour, a packed skin, as its sections paint");
    const TRect window = TRect::FromBounds({kMargin, kMargin + kLineHeight}, kWindowSize);
    PaintWindow(*picture, main, window, L"Options", true);
    PaintControls(*picture, main, window);
    PaintScrollBar(*picture, main,
                   {window.Right + kMargin, window.Top, client.Width() - kMargin, window.Top + 17});
    PaintTabs(*picture, main, {window.Right + kMargin, window.Top + 40});
    PaintGlyphs(*picture, main, {window.Right + kMargin, window.Top + 110});
    PaintGradients(*picture, main, {window.Right + kMargin, window.Top + 190});

    const int top = window.Bottom + kMargin + kLineHeight;
    int left = kMargin;
    for (const Variant& variant : kVariants) {
      TsSkinManager& manager = ManagerFor(variant.Skin, variant.HueOffset, variant.Saturation);
      Heading(*picture, main, {left, top - kLineHeight}, variant.Caption);
      const TRect small = TRect::FromBounds({left, top}, kSmallWindowSize);
      PaintWindow(*picture, manager, small, L"Options", false);
      PaintButtons(*picture, manager, {small.Left + 16, small.Top + kTitleHeight + 16});
      const TPoint at(small.Left + 130, small.Top + kTitleHeight + 16);
      Control(*picture, manager, L"EDIT", TRect::FromBounds(at, {130, 24}), 0, L"Text", DT_LEFT);
      Glyph(*picture, manager, L"GLOBALINFO", L"BOXCHECKED", {at.X, at.Y + 40}, 0);
      DrawSectionText(picture->GetCanvas(), L"Checked", true, &manager, false,
                      Section(manager, L"CHECKBOX"), DT_SINGLELINE | DT_VCENTER,
                      TRect::FromBounds({at.X + 20, at.Y + 36}, {100, 22}));
      Glyph(*picture, manager, L"GLOBALINFO", L"RADIOCHECKED", {at.X, at.Y + 68}, 0);
      DrawSectionText(picture->GetCanvas(), L"Chosen", true, &manager, false,
                      Section(manager, L"CHECKBOX"), DT_SINGLELINE | DT_VCENTER,
                      TRect::FromBounds({at.X + 20, at.Y + 64}, {100, 22}));
      left = small.Right + kMargin;
    }
    const int bottomRow = top + kSmallWindowSize.cy + kMargin;
    PaintMenu(*picture, main, {kMargin, bottomRow});
    PaintBars(*picture, main, {kMargin + 230, bottomRow});
    canvas.Draw(0, 0, picture.get());
  }

 private:
  TsSkinManager& ManagerFor(const wchar_t* skin, int hue, int saturation) {
    Owned<TsSkinManager>& manager = FManagers[{skin, hue, saturation}];
    if (!manager) {
      manager = New<TsSkinManager>(nullptr);
      manager->SetActive(false);
      TResourceStream data(skin);
      TsStoredSkin* stored = manager->GetInternalSkins().Add();
      stored->Name = skin;
      stored->GetPackedData().WriteBytes(data.ReadRest());
      manager->SetHueOffset(hue);
      manager->SetSaturation(saturation);
      manager->SetSkinName(skin);
      manager->SetActive(true);
    }
    return *manager;
  }

  TsSkinManager* ProgramManager() const { return ProgramSkinManager(*this); }

  static int Section(TsSkinManager& manager, std::wstring_view name) {
    return manager.FindSection(name);
  }

  static void Heading(TBitmap& picture, TsSkinManager& manager, TPoint at, std::wstring_view text) {
    TCanvas& canvas = picture.GetCanvas();
    canvas.GetFont().SetStyle(fsBold);
    DrawSectionText(canvas, text, true, &manager, false, Section(manager, L"GLOBALINFO"),
                    DT_SINGLELINE | DT_NOPREFIX, TRect::FromBounds(at, {600, kLineHeight}));
    canvas.GetFont().SetStyle({});
  }

  static void Glyph(TBitmap& picture, TsSkinManager& manager, std::wstring_view section,
                    std::wstring_view name, TPoint at, int state) {
    const int index = manager.FindImage(Section(manager, section), section, name);
    if (!manager.ImageIndexValid(index)) return;
    PaintStateGlyph(picture, at, state, MakeParentCache(&picture, 0, 0), manager.GetImages()[index],
                    TacGlyphMode::kNormal);
  }

  static void Control(TBitmap& picture, TsSkinManager& manager, std::wstring_view section,
                      const TRect& rect, int state, std::wstring_view caption = {},
                      UINT format = DT_CENTER) {
    PaintSection(Section(manager, section), section, MakeParentCache(&picture, 0, 0), -1, -1,
                 &manager, picture, {}, rect, state, true);
    if (caption.empty()) return;
    DrawSectionText(picture.GetCanvas(), caption, true, &manager, state != 0,
                    Section(manager, section), format | DT_VCENTER | DT_SINGLELINE,
                    rect.Inflated(-6, 0));
  }

  static void PaintWindow(TBitmap& picture, TsSkinManager& manager, const TRect& window,
                          std::wstring_view caption, bool large) {
    Control(picture, manager, L"FORM", window, 0);
    const TRect title(window.Left + 4, window.Top + 4, window.Right - 4, window.Top + kTitleHeight);
    Control(picture, manager, L"FORMTITLE", title, 0, caption, DT_LEFT);
    const std::wstring_view icons[] = {large ? L"BICONCLOSE" : L"SICONCLOSE",
                                       large ? L"BICONMAX" : L"SICONMAX",
                                       large ? L"BICONMIN" : L"SICONMIN"};
    const TPoint frame = manager.ImageFrameSize(
        manager.FindImage(Section(manager, L"GLOBALINFO"), L"GLOBALINFO", icons[0]));
    int right = title.Right - 2;
    for (size_t i = 0; i < std::size(icons); ++i) {
      right -= frame.X + 2;
      Glyph(picture, manager, L"GLOBALINFO", icons[i],
            {right, title.Top + (title.Height() - frame.Y) / 2}, i == 0 ? 1 : 0);
    }
  }

  static void PaintButtons(TBitmap& picture, TsSkinManager& manager, TPoint at) {
    const wchar_t* captions[] = {L"Normal", L"Hot", L"Pressed"};
    for (int state = 0; state < 3; ++state) {
      Control(picture, manager, L"BUTTON", TRect::FromBounds({at.X, at.Y + state * 32}, {96, 26}),
              state, captions[state]);
    }
  }

  static void PaintControls(TBitmap& picture, TsSkinManager& manager, const TRect& window) {
    const TPoint at(window.Left + 20, window.Top + kTitleHeight + 20);
    PaintButtons(picture, manager, at);
    Control(picture, manager, L"EDIT", TRect::FromBounds({at.X + 120, at.Y}, {170, 24}), 0,
            L"Harbour", DT_LEFT);
    const TRect combo = TRect::FromBounds({at.X + 120, at.Y + 34}, {170, 24});
    Control(picture, manager, L"COMBOBOX", combo, 1, L"Packed skin", DT_LEFT);
    const TRect button(combo.Right - 20, combo.Top + 3, combo.Right - 3, combo.Bottom - 3);
    Control(picture, manager, L"COMBOBTN", button, 0);
    Glyph(picture, manager, L"COMBOBOX", L"GLYPHMASK", {button.Left + 4, button.Top + 4}, 0);

    const std::pair<std::wstring_view, std::wstring_view> boxes[] = {
        {L"BOXCHECKED", L"Checked"},
        {L"BOXUNCHECKED", L"Not checked"},
        {L"RADIOCHECKED", L"Chosen"},
        {L"RADIOUNCHECKED", L"Not chosen"}};
    const int section = Section(manager, L"CHECKBOX");
    for (size_t i = 0; i < std::size(boxes); ++i) {
      const TPoint box(at.X + 120 + static_cast<int>(i % 2) * 100,
                       at.Y + 74 + static_cast<int>(i / 2) * 24);
      Glyph(picture, manager, L"GLOBALINFO", boxes[i].first, box, 0);
      DrawSectionText(picture.GetCanvas(), boxes[i].second, true, &manager, false, section,
                      DT_SINGLELINE | DT_VCENTER,
                      TRect::FromBounds({box.X + 20, box.Y - 4}, {80, 22}));
    }
    const TRect panel(window.Left + 20, window.Bottom - 56, window.Right - 20, window.Bottom - 16);
    Control(picture, manager, L"PANEL", panel, 0, L"A panel, and a disabled caption:", DT_LEFT);
    DrawSectionText(picture.GetCanvas(), L"Disabled", false, &manager, false,
                    Section(manager, L"PANEL"), DT_SINGLELINE | DT_VCENTER | DT_RIGHT,
                    panel.Inflated(-10, 0));
  }

  static void PaintScrollBar(TBitmap& picture, TsSkinManager& manager, const TRect& bar) {
    Control(picture, manager, L"SCROLLBAR1H", bar, 0);
    const TRect left(bar.Left, bar.Top, bar.Left + bar.Height(), bar.Bottom);
    const TRect right(bar.Right - bar.Height(), bar.Top, bar.Right, bar.Bottom);
    Control(picture, manager, L"SCROLLBTNLEFT", left, 0);
    Control(picture, manager, L"SCROLLBTNRIGHT", right, 1);
    Glyph(picture, manager, L"SCROLLBTNLEFT", L"GLYPHMASK", {left.Left + 4, left.Top + 4}, 0);
    Glyph(picture, manager, L"SCROLLBTNRIGHT", L"GLYPHMASK", {right.Left + 4, right.Top + 4}, 1);
    Control(picture, manager, L"SCROLLSLIDERH",
            {left.Right + 40, bar.Top + 1, left.Right + 120, bar.Bottom - 1}, 0);
  }

  static void PaintTabs(TBitmap& picture, TsSkinManager& manager, TPoint at) {
    const TRect page(at.X, at.Y + 24, at.X + 300, at.Y + 60);
    Control(picture, manager, L"PAGECONTROL", page, 0);
    const wchar_t* captions[] = {L"General", L"Colours", L"Files"};
    for (int i = 0; i < 3; ++i) {
      const int state = i == 0 ? 2 : i == 1 ? 1 : 0;
      const TRect tab = TRect::FromBounds({at.X + 2 + i * 82, at.Y + (state == 2 ? 0 : 3)},
                                          {80, state == 2 ? 26 : 22});
      Control(picture, manager, L"TABTOP", tab, state, captions[i]);
    }
  }

  static void PaintGlyphs(TBitmap& picture, TsSkinManager& manager, TPoint at) {
    const std::wstring_view names[] = {L"BICONMIN", L"BICONMAX", L"BICONNORM", L"BICONCLOSE",
                                       L"BICONHELP"};
    for (int state = 0; state < 3; ++state) {
      for (size_t i = 0; i < std::size(names); ++i) {
        Glyph(picture, manager, L"GLOBALINFO", names[i],
              {at.X + static_cast<int>(i) * 26, at.Y + state * 24}, state);
      }
    }
    Glyph(picture, manager, L"GLOBALINFO", L"GRIPIMAGE", {at.X + 140, at.Y + 50}, 0);
  }

  static void PaintGradients(TBitmap& picture, TsSkinManager& manager, TPoint at) {
    const wchar_t* texts[] = {
        L"14931401;16052718;100;0;0", L"12886079;14931401;50;1;0;14931401;16777215;50;1;0",
        L"12886079;16777215;20;2;0;16777215;0;20;2;0;14931401;0;20;2;0;12886079;0;20;2;0;"
        L"16052718;0;20;2;0"};
    for (int i = 0; i < 3; ++i) {
      const TRect rect = TRect::FromBounds({at.X + i * 110, at.Y}, {100, 40});
      PaintGradient(picture, rect, ParseGradient(texts[i]));
    }
    const TRect line = TRect::FromBounds({at.X, at.Y + 50}, {320, 24});
    Control(picture, manager, L"EXTRALINE", line, 0, L"A caption with a contour", DT_LEFT);
  }

  static void PaintMenu(TBitmap& picture, TsSkinManager& manager, TPoint at) {
    const TRect popup = TRect::FromBounds(at, {200, 92});
    Control(picture, manager, L"MAINMENU", popup, 0);
    const wchar_t* items[] = {L"Open skin...", L"Packed skins", L"", L"Remove skin"};
    int y = popup.Top + 3;
    for (int i = 0; i < 4; ++i) {
      const TRect item(popup.Left + 3, y, popup.Right - 3, y + (items[i][0] ? 22 : 8));
      if (!items[i][0]) {
        Control(picture, manager, L"DIVIDERV",
                {item.Left + 24, item.Top + 3, item.Right - 4, item.Top + 5}, 0);
      } else {
        Control(picture, manager, L"MENUITEM", item, i == 1 ? 1 : 0);
        DrawSectionText(picture.GetCanvas(), items[i], true, &manager, i == 1,
                        Section(manager, L"MENUITEM"), DT_SINGLELINE | DT_VCENTER,
                        {item.Left + 26, item.Top, item.Right, item.Bottom});
      }
      if (i == 1)
        Glyph(picture, manager, L"GLOBALINFO", L"CHECK", {item.Left + 6, item.Top + 5}, 0);
      y = item.Bottom;
    }
  }

  static void PaintBars(TBitmap& picture, TsSkinManager& manager, TPoint at) {
    const TRect gauge = TRect::FromBounds(at, {300, 18});
    Control(picture, manager, L"GAUGE", gauge, 0);
    Control(picture, manager, L"PANEL", {gauge.Left + 180, gauge.Top, gauge.Right, gauge.Bottom},
            0);
    const TRect bar = TRect::FromBounds({at.X, at.Y + 40}, {560, 24});
    Control(picture, manager, L"STATUSBAR", bar, 0);
    const wchar_t* panels[] = {L"Ready", L"Harbour", L"100 %"};
    const int widths[] = {300, 160, 100};
    int left = bar.Left;
    const int status = Section(manager, L"STATUSBAR");
    const int mask = manager.FindImage(status, L"STATUSBAR", L"STATUSPANELMASK");
    for (int i = 0; i < 3; ++i) {
      const TRect panel(left + 1, bar.Top + 2, left + widths[i] - 1, bar.Bottom - 1);
      if (manager.ImageIndexValid(mask)) {
        PaintNineGrid(picture, panel, {.PaintCenter = true, .UseCache = true}, 0,
                      manager.GetImages()[mask], EmptyParentCache);
      }
      DrawSectionText(picture.GetCanvas(), panels[i], true, &manager, false, status,
                      DT_SINGLELINE | DT_VCENTER, panel.Inflated(-6, 0));
      left += widths[i];
    }
  }

  std::map<std::tuple<std::wstring, int, int>, Owned<TsSkinManager>> FManagers;
};

TROVANA_DEFINE_CLASS(TSkinPage)

void OpenSkinnedForm(TWinControl& page) { As<TSkinPage>(&page)->ShowSkinnedForm(); }
void OpenSystemMenu(TWinControl& page) { As<TSkinPage>(&page)->ShowSkinnedForm(true); }
void OpenMDIForm(TWinControl& page) { As<TSkinPage>(&page)->ShowMDIForm(L"HARBOUR", false); }
void OpenDuskMDIForm(TWinControl& page) { As<TSkinPage>(&page)->ShowMDIForm(L"DUSK", false); }
void OpenMaximizedMDIChild(TWinControl& page) {
  As<TSkinPage>(&page)->ShowMDIForm(L"HARBOUR", true);
}

const Registration kPage(Page{.Title = L"Skin",
                              .Order = 91,
                              .Create = MakePage<TSkinPage>,
                              .Scenes = {{L"Skinned form", OpenSkinnedForm},
                                         {L"System menu", OpenSystemMenu},
                                         {L"MDI form", OpenMDIForm},
                                         {L"MDI form in Dusk", OpenDuskMDIForm},
                                         {L"MDI child maximized", OpenMaximizedMDIChild}}});

}  // namespace
}  // namespace trovana::gallery
