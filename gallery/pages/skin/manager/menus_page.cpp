// Menus and dialogs as the skin manager paints them when its skin is the program's: the window's
// menu bar, popup menus with glyphs, checks, a caption item, shortcuts and a second column, and a
// message box and a file dialog of the system with the skin's frame.
#include "gallery/catalog.h"
#include "gallery/pages/skin/manager/program_skin.h"
#include "gallery/pages/skin/manager/small_glyphs.h"
#include "trovana/platform/controls/custom_control.h"
#include "trovana/platform/controls/menus/main_menu.h"
#include "trovana/platform/controls/menus/popup_menu.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/image_list.h"
#include "trovana/platform/standard/buttons/button.h"
#include "trovana/platform/standard/dialogs/file_dialog.h"
#include "trovana/skin/manager/common/skin_commands.h"

namespace trovana::gallery {
namespace {

constexpr int kMargin = 24;
constexpr TPoint kPopupPoint{kMargin + 40, kMargin + 90};
constexpr const wchar_t* kIntroduction =
    L"With a skin of the skin manager the menu bar, the popup menus and the message box are "
    L"painted from the skin.";

// Three small glyphs: a page, a disk and a printer's tray.
TImageList* MakeGlyphs(TComponent* owner) {
  const SmallGlyph glyphs[] = {
      {RGBColor(64, 120, 200),
       [](TCanvas& canvas) {
         canvas.FillRect({4, 2, 12, 14});
       }},
      {RGBColor(60, 150, 90),
       [](TCanvas& canvas) {
         canvas.FillRect({2, 2, 14, 14});
         canvas.GetBrush().SetColor(clWhite);
         canvas.FillRect({5, 3, 11, 7});
       }},
      {RGBColor(200, 120, 40),
       [](TCanvas& canvas) {
         canvas.FillRect({2, 6, 14, 12});
         canvas.FillRect({5, 2, 11, 6});
       }},
  };
  return MakeSmallGlyphs(owner, glyphs);
}

class TMenusPage : public TCustomControl {
  TROVANA_CLASS(TMenusPage, TCustomControl)

 public:
  void OpenPopup() {
    const TPoint at = ClientToScreen(kPopupPoint);
    FPopup->Popup(at.X, at.Y);
  }

  // The same popup with the skin's icon column and a vertical extra line at its left.
  void OpenPopupWithExtraLine() {
    if (skin::TsSkinManager* manager = ProgramSkinManager(*this)) {
      skin::TacMenuSupport& support = manager->GetMenuSupport();
      support.SetIcoLineSkin(L"ICOLINE");
      support.SetUseExtraLine(true);
      support.GetExtraLineFont().SetSize(12);
      support.GetExtraLineFont().SetStyle({fsBold});
      manager->OnGetMenuExtraLineData = [](TMenuItem*, std::wstring&, std::wstring& caption,
                                           Owned<TBitmap>&, bool&) { caption = L"Trovana"; };
      skin::TsSkinableMenus::ClearMenuInfos();
    }
    OpenPopup();
  }

  void OpenMenuBar() {
    if (TCustomForm* form = GetParentForm(this)) {
      ::SendMessageW(form->GetHandle(), WM_SYSCOMMAND, SC_KEYMENU, L'f');
    }
  }

  void ShowFileDialog() {
    auto dialog = New<TOpenDialog>(nullptr);
    dialog->SetFilter(L"Videos|*.avi;*.mp4;*.wmv|All files|*.*");
    dialog->Execute();
  }

  void ShowMessageBox() {
    TCustomForm* form = GetParentForm(this);
    ::MessageBoxW(form ? form->GetHandle() : nullptr, L"All three files have been converted.",
                  L"Trovana", MB_OK | MB_ICONINFORMATION);
  }

 protected:
  void Create(TComponent* owner) override {
    Inherited::Create(owner);
    FGlyphs = MakeGlyphs(this);
    MakeMainMenu();
    MakePopup();
    const struct {
      const wchar_t* Caption;
      void (TMenusPage::*Action)();
      int Left;
    } buttons[] = {{L"Popup menu", &TMenusPage::OpenPopup, kMargin},
                   {L"Message box", &TMenusPage::ShowMessageBox, kMargin + 130},
                   {L"File dialog", &TMenusPage::ShowFileDialog, kMargin + 260}};
    for (const auto& [caption, action, left] : buttons) {
      auto* button = NewIn<TButton>(this);
      button->SetCaption(caption);
      button->SetBounds(left, kMargin + 40, 120, 28);
      button->OnClick = [this, action](TObject*) { (this->*action)(); };
      button->SetParent(this);
    }
  }

  // The ground and the text are the skin's, as the skinned pages beside this one have them.
  void Paint() override {
    TCanvas& canvas = GetCanvas();
    skin::TsSkinManager* manager = ActiveManager();
    FillSolidRect(canvas.GetBareHandle(), GetClientRect(),
                  manager ? manager->GlobalColor() : clBtnFace);
    canvas.GetBrush().SetStyle(bsClear);
    canvas.GetFont().SetColor(manager ? manager->GlobalFontColor() : clWindowText);
    canvas.TextOut(kMargin, kMargin, kIntroduction);
  }

  // The buttons' see-through corners show the ground that the page paints.
  void Dispatch(TMessage& message) override {
    skin::TsSkinManager* manager = ActiveManager();
    if (manager && message.Msg == skin::SkinCommandMessage &&
        skin::SkinCommandOf(message.WParam) == skin::SKC_GET_BG_INFO) {
      auto& info = *reinterpret_cast<skin::TacBackgroundInfo*>(message.LParam);
      info.Kind = skin::TacBackgroundKind::kColor;
      info.Color = manager->GlobalColor();
      if (info.PaintNow && info.DC) FillSolidRect(info.DC, info.Rect, info.Color);
      return;
    }
    Inherited::Dispatch(message);
  }

 private:
  skin::TsSkinManager* ActiveManager() const {
    skin::TsSkinManager* manager = ProgramSkinManager(*this);
    return manager && manager->GetActive() ? manager : nullptr;
  }

  TMenuItem* Add(TMenuItem& parent, const wchar_t* caption, int image = -1,
                 TShortCut shortCut = scNone) {
    auto* item = NewIn<TMenuItem>(this);
    item->SetCaption(caption);
    item->SetImageIndex(image);
    item->SetShortCut(shortCut);
    parent.Add(item);
    return item;
  }

  void MakeMainMenu() {
    auto* menu = NewIn<TMainMenu>(this);
    menu->SetImages(FGlyphs);
    TMenuItem& bar = menu->GetItems();
    TMenuItem* file = Add(bar, L"&File");
    Add(*file, L"&New", 0, ShortCut('N', {ssCtrl}));
    Add(*file, L"&Save", 1, ShortCut('S', {ssCtrl}));
    Add(*file, L"&Print...", 2, ShortCut('P', {ssCtrl}));
    Add(*file, kMenuLineCaption);
    Add(*file, L"E&xit");
    TMenuItem* view = Add(bar, L"&View");
    Add(*view, L"-Panels-");
    Add(*view, L"&Log")->SetChecked(true);
    Add(*view, L"&Status bar");
    Add(*view, L"-Size-");
    for (const wchar_t* caption : {L"S&mall", L"L&arge"}) {
      TMenuItem* item = Add(*view, caption);
      item->SetRadioItem(true);
      item->SetGroupIndex(1);
    }
    view->GetItem(5)->SetChecked(true);
    Add(bar, L"&Tools")->SetEnabled(false);
    Add(*Add(bar, L"&Help"), L"&About");
  }

  void MakePopup() {
    FPopup = NewIn<TPopupMenu>(this);
    FPopup->SetImages(FGlyphs);
    TMenuItem& root = FPopup->GetItems();
    Add(root, L"-Files-");
    Add(root, L"&Open", 0, ShortCut('O', {ssCtrl}));
    Add(root, L"&Save", 1, ShortCut('S', {ssCtrl}));
    Add(root, L"Save &all")->SetEnabled(false);
    Add(root, kMenuLineCaption);
    Add(root, L"&Wrap lines")->SetChecked(true);
    Add(root, L"&Print", 2);
    TMenuItem* second = Add(root, L"&Convert");
    second->SetBreak(mbBarBreak);
    Add(root, L"Pa&use");
    Add(root, L"S&top");
  }

  TImageList* FGlyphs = nullptr;
  TPopupMenu* FPopup = nullptr;
};

TROVANA_DEFINE_CLASS(TMenusPage)

const Registration kPage(Page{
    .Title = L"Menus and dialogs",
    .Order = 96,
    .Create = MakePage<TMenusPage>,
    .ShowsSkins = true,
    .Scenes = {
        {L"Popup menu open", [](TWinControl& page) { As<TMenusPage>(&page)->OpenPopup(); }},
        {L"Popup menu with an extra line",
         [](TWinControl& page) { As<TMenusPage>(&page)->OpenPopupWithExtraLine(); }},
        {L"Menu bar open", [](TWinControl& page) { As<TMenusPage>(&page)->OpenMenuBar(); }},
        {L"Message box", [](TWinControl& page) { As<TMenusPage>(&page)->ShowMessageBox(); }},
        {L"File dialog", [](TWinControl& page) { As<TMenusPage>(&page)->ShowFileDialog(); }}}});

}  // namespace
}  // namespace trovana::gallery
