// The stock controls, laid out as a settings window by standard_page.form.
#include "gallery/catalog.h"
#include "gallery/pages/platform/standard/documents_form.h"
#include "trovana/platform/controls/actions/action.h"
#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/drag/drag_object.h"
#include "trovana/platform/controls/menus/menu_item.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/standard/bars/status_bar.h"
#include "trovana/platform/standard/buttons/bit_button.h"
#include "trovana/platform/standard/buttons/check_box.h"
#include "trovana/platform/standard/buttons/speed_button.h"
#include "trovana/platform/standard/containers/frame.h"
#include "trovana/platform/standard/containers/page_control.h"
#include "trovana/platform/standard/dialogs/file_dialog.h"
#include "trovana/platform/standard/dialogs/message_dialog.h"
#include "trovana/platform/standard/display/image.h"
#include "trovana/platform/standard/ranges/track_bar.h"
#include "trovana/platform/standard/text/rich_edit.h"
#include "trovana/platform/standard/views/tree_view.h"

namespace trovana::gallery {
namespace {

enum Icon { kOpenIcon, kSaveIcon, kUndoIcon, kPinIcon, kWindowsIcon, kPageIcon };
enum StatusPanel { kMessagePanel, kVolumePanel, kPresencePanel };

constexpr char kLetterStart[] =
    R"({\rtf1{\fonttbl{\f0 Tahoma;}}{\colortbl;\red47\green98\blue160;}\f0\fs18{\fs28\cf1 )";
constexpr const char* kLetters[] = {
    R"(Welcome}\par\par Your desk is ready on the {\b second floor}, next to the {\i map room}.})",
    R"(Reminder}\par\par Time sheets are due on {\b Friday}.})",
    R"(Farewell}\par\par Thank you for {\i everything}, and do keep in touch.})"};

class TStandardPage : public TFrame {
  TROVANA_CLASS(TStandardPage, TFrame)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TComponent* owner) override;
  void Destroy() override;
  void SetParent(TWinControl* parent) override;
  void Dispatch(TMessage& message) override;

  template <class T>
  T& Find(std::wstring_view name) const {
    return *As<T>(FindComponent(name));
  }

 private:
  void LoadIcons();
  void Say(std::wstring_view text, StatusPanel panel = kMessagePanel);
  void ChooseFile(TOpenDialog& dialog);

  void OpenFile(TObject* sender) { ChooseFile(Find<TOpenDialog>(L"OpenDialog")); }
  void SaveFile(TObject* sender) { ChooseFile(Find<TOpenDialog>(L"SaveDialog")); }
  void Accept(TObject* sender) { Say(L"The settings are accepted"); }
  void Dismiss(TObject* sender) { Say(L"Nothing was changed"); }
  void ShowLongHint(TObject* sender) { Say(Application().GetHint()); }
  void OpenRecent(TObject* sender);
  void ChoosePicture(TObject* sender);
  void ClearSignature(TObject* sender);
  void FillToolDock(TObject* sender, TDragDockObject* source, int x, int y);
  void MoveQuickSettings(TObject* sender, TMouseButton button, TShiftState shift, int x, int y);
  void MuteSounds(TObject* sender);
  void ToggleCategories(TObject* sender);
  void ToggleStatusBar(TObject* sender);
  void ShowCategory(TObject* sender, TTreeNode* node);
  void ShowDocuments(TObject* sender);
  void ShowLetter(TObject* sender);
  void ShowPresence(TObject* sender);
  void ShowVolume(TObject* sender);
};

TROVANA_DEFINE_CLASS(TStandardPage)

void TStandardPage::Publish(PropertyTable<Self>& table) {
  table.AddMethod("Accept", &Self::Accept);
  table.AddMethod("ChoosePicture", &Self::ChoosePicture);
  table.AddMethod("ClearSignature", &Self::ClearSignature);
  table.AddMethod("Dismiss", &Self::Dismiss);
  table.AddMethod("FillToolDock", &Self::FillToolDock);
  table.AddMethod("MoveQuickSettings", &Self::MoveQuickSettings);
  table.AddMethod("MuteSounds", &Self::MuteSounds);
  table.AddMethod("OpenFile", &Self::OpenFile);
  table.AddMethod("OpenRecent", &Self::OpenRecent);
  table.AddMethod("SaveFile", &Self::SaveFile);
  table.AddMethod("ShowCategory", &Self::ShowCategory);
  table.AddMethod("ShowDocuments", &Self::ShowDocuments);
  table.AddMethod("ShowLetter", &Self::ShowLetter);
  table.AddMethod("ShowPresence", &Self::ShowPresence);
  table.AddMethod("ShowVolume", &Self::ShowVolume);
  table.AddMethod("ToggleCategories", &Self::ToggleCategories);
  table.AddMethod("ToggleStatusBar", &Self::ToggleStatusBar);
}

void TStandardPage::Create(TComponent* owner) {
  Inherited::Create(owner);
  LoadIcons();
  ShowLetter(this);
  Application().OnHint = {this, &Self::ShowLongHint};
}

void TStandardPage::Destroy() {
  if (Application().OnHint == TNotifyEvent(this, &Self::ShowLongHint))
    Application().OnHint = nullptr;
  Inherited::Destroy();
}

// Docking places a panel by its position on the screen, which it has only once the page hangs in
// a window.
void TStandardPage::SetParent(TWinControl* parent) {
  Inherited::SetParent(parent);
  if (!parent || IsDestroying()) return;
  auto& panel = Find<TControl>(L"QuickPanel");
  if (!panel.GetHostDockSite() && !panel.GetFloating()) {
    panel.ManualDock(&Find<TWinControl>(L"ToolDock"));
  }
}

void TStandardPage::Dispatch(TMessage& message) {
  Inherited::Dispatch(message);
  if (message.Msg != CM_SHOWINGCHANGED || IsDestroying()) return;
  // A floating panel belongs to the page, and is out of sight while the page is.
  const auto* panel = dynamic_cast<TControl*>(FindComponent(L"QuickPanel"));
  if (panel && panel->GetFloating()) panel->GetParent()->SetVisible(GetShowing());
}

void TStandardPage::LoadIcons() {
  auto& icons = Find<TImageList>(L"Icons");
  icons.AddFromResource(::GetModuleHandleW(nullptr), L"STANDARD_ICONS", clFuchsia);
  const auto copy = [&](Icon icon, TBitmap& bitmap) {
    bitmap.GetCanvas().GetBrush().SetColor(clFuchsia);
    icons.GetBitmap(icon, bitmap);
  };
  copy(kOpenIcon, Find<TSpeedButton>(L"BrowseButton").GetGlyph());
  copy(kUndoIcon, Find<TBitBtn>(L"ResetButton").GetGlyph());
  copy(kPageIcon, Find<TImage>(L"NoticeImage").GetPicture().GetBitmap());
}

// A handler may have freed the status bar.
void TStandardPage::Say(std::wstring_view text, StatusPanel panel) {
  if (auto* status = dynamic_cast<TStatusBar*>(FindComponent(L"Status"))) {
    status->GetPanels().GetItem(panel)->SetText(text);
  }
}

void TStandardPage::ChooseFile(TOpenDialog& dialog) {
  if (dialog.Execute()) Find<TEdit>(L"FileEdit").SetText(dialog.GetFileName());
}

void TStandardPage::OpenRecent(TObject* sender) {
  Find<TEdit>(L"FileEdit").SetText(As<TMenuItem>(sender)->GetCaption());
}

void TStandardPage::ChoosePicture(TObject* sender) {
  auto& dialog = Find<TOpenPictureDialog>(L"PictureDialog");
  if (dialog.Execute())
    Find<TImage>(L"NoticeImage").GetPicture().LoadFromFile(dialog.GetFileName());
}

void TStandardPage::ClearSignature(TObject* sender) {
  if (MessageDlg(L"Clear the signature? Your letters will be sent without one.", mtConfirmation,
                 {mbYes, mbNo}) == mrYes) {
    Find<TMemo>(L"SignatureMemo").Clear();
  }
}

// The quick settings are dragged by their title strip, so that a press anywhere else on the
// panel stays an ordinary click. Dropped on the dock site they fill it; anywhere else they float.
void TStandardPage::MoveQuickSettings(TObject* sender, TMouseButton button, TShiftState shift,
                                      int x, int y) {
  if (button == mbLeft) Find<TControl>(L"QuickPanel").BeginDrag(false);
}

void TStandardPage::FillToolDock(TObject* sender, TDragDockObject* source, int x, int y) {
  source->GetControl()->SetAlign(alClient);
}

void TStandardPage::MuteSounds(TObject* sender) {
  const bool muted = As<TCheckBox>(sender)->GetChecked();
  Find<TControl>(L"VolumeBar").SetEnabled(!muted);
  Say(muted ? L"Sounds are muted" : L"Sounds are on");
}

void TStandardPage::ShowPresence(TObject* sender) {
  Say(As<TCheckBox>(sender)->GetChecked() ? L"Away" : L"Signed in", kPresencePanel);
}

void TStandardPage::ToggleCategories(TObject* sender) {
  const bool shown = As<TAction>(sender)->GetChecked();
  Find<TControl>(L"Gutter").SetVisible(shown);
  Find<TControl>(L"SideBar").SetVisible(shown);
}

void TStandardPage::ToggleStatusBar(TObject* sender) {
  Find<TControl>(L"Status").SetVisible(As<TMenuItem>(sender)->GetChecked());
}

void TStandardPage::ShowCategory(TObject* sender, TTreeNode* node) {
  if (!node) return;
  const TTreeNode* top = node->GetParent() ? node->GetParent() : node;
  Find<TPageControl>(L"Sheets").SetActivePageIndex(top->GetIndex());
}

void TStandardPage::ShowDocuments(TObject* sender) {
  // The form's own handlers may free it as it shows or takes a document.
  const Link<TDocumentsForm> documents(NewIn<TDocumentsForm>(this));
  documents->Show();
  if (documents) documents->AddDocument(L"Order more paper for the map room.");
  if (documents) documents->AddDocument(L"The Edit menu above belongs to this document.");
}

void TStandardPage::ShowLetter(TObject* sender) {
  const int index = Find<TTabControl>(L"LetterTabs").GetTabIndex();
  Find<TRichEdit>(L"LetterEdit").SetRtf(std::string(kLetterStart) + kLetters[index]);
}

void TStandardPage::ShowVolume(TObject* sender) {
  Say(Format(L"Volume %d", As<TTrackBar>(sender)->GetPosition()), kVolumePanel);
}

TStandardPage& PageOf(TWinControl& control) { return *As<TStandardPage>(&control); }

Scene ActionScene(const wchar_t* name, const wchar_t* action) {
  return {name, [action](TWinControl& page) { PageOf(page).Find<TAction>(action).Execute(); }};
}

void OpenFileMenu(TWinControl& page) {
  ::SendMessageW(GetParentForm(&page)->GetHandle(), WM_SYSCOMMAND, SC_KEYMENU, L'f');
}

void ShowLetters(TWinControl& page) { PageOf(page).Find<TControl>(L"LetterEdit").Show(); }

void FloatQuickSettings(TWinControl& page) {
  constexpr TPoint kFloatingAt(560, 380);
  auto& panel = PageOf(page).Find<TControl>(L"QuickPanel");
  panel.ManualFloat(TRect::FromBounds(page.ClientToScreen(kFloatingAt), panel.GetUndockSize()));
}

const Registration kPage(Page{.Title = L"Standard",
                              .Order = 10,
                              .Create = MakePage<TStandardPage>,
                              .ShowsSkins = true,
                              .Scenes = {{L"Letters", ShowLetters},
                                         {L"Menu", OpenFileMenu},
                                         {L"Floating tools", FloatQuickSettings},
                                         ActionScene(L"Message", L"ResetAction"),
                                         ActionScene(L"File dialog", L"OpenAction"),
                                         ActionScene(L"Picture dialog", L"PictureAction"),
                                         ActionScene(L"Documents", L"DocumentsAction")}});

}  // namespace
}  // namespace trovana::gallery
