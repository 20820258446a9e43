#include "gallery/pages/platform/standard/documents_form.h"

#include "trovana/platform/controls/menus/main_menu.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/standard/text/memo.h"

namespace trovana::gallery {
namespace {

constexpr TSize kFrameSize(600, 380);
constexpr TSize kDocumentSize(340, 220);
constexpr int kDocumentStep = 40;

// Where the menus stand on the merged bar.
enum MenuGroup : uint8_t { kFileGroup, kEditGroup, kWindowGroup };

TMenuItem& AddMenu(TMainMenu& bar, std::wstring_view caption, MenuGroup group) {
  TMenuItem* item = bar.GetItems().AddItem(caption);
  item->SetGroupIndex(group);
  return *item;
}

}  // namespace

TROVANA_DEFINE_CLASS(TDocumentsForm)

void TDocumentsForm::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetCaption(L"Documents");
  SetFormStyle(fsMDIForm);
  SetPosition(poMainFormCenter);
  BuildMenu();
  SetClientSize(kFrameSize);
  OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
}

void TDocumentsForm::BuildMenu() {
  auto* bar = NewIn<TMainMenu>(this);
  TMenuItem& file = AddMenu(*bar, L"&File", kFileGroup);
  file.AddItem(L"&New", [this](TObject*) { AddDocument({}); })->SetShortCut(ShortCut('N', ssCtrl));
  file.AddItem(L"&Close", [this](TObject*) { Close(); });
  TMenuItem& window = AddMenu(*bar, L"&Window", kWindowGroup);
  window.AddItem(L"&Cascade", [this](TObject*) { Cascade(); });
  window.AddItem(L"&Tile", [this](TObject*) { Tile(); });
  SetMenu(bar);
}

void TDocumentsForm::AddDocument(std::wstring_view text) {
  const int offset = kDocumentStep * (GetMDIChildCount() + 1);
  // The document's and the memo's handlers may free either of them, or this form, as they are
  // built; what is gone is built no further.
  const Link<TForm> document(NewIn<TForm>(this));
  document->SetCaption(Format(L"Document %d", ++FLastNumber));
  document->SetBoundsRect(TRect::FromBounds({offset, offset}, kDocumentSize));
  if (!document) return;
  document->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };

  const Link<TMemo> memo(NewIn<TMemo>(document));
  memo->SetText(text);
  if (memo) memo->SetAlign(alClient);
  if (memo) memo->SetParent(document);
  if (!document) return;

  auto* bar = NewIn<TMainMenu>(document.get());
  TMenuItem& edit = AddMenu(*bar, L"&Edit", kEditGroup);
  edit.AddItem(L"&Undo", [memo](TObject*) {
    if (memo) memo->Undo();
  });
  edit.AddItem(L"Select &all", [memo](TObject*) {
    if (memo) memo->SelectAll();
  });
  document->SetMenu(bar);
  document->SetFormStyle(fsMDIChild);
  if (document) document->Show();
}

}  // namespace trovana::gallery
