#include "trovana/skin/manager/dialogs/system_menu.h"

#include "trovana/skin/manager/dialogs/dialog_adapter.h"

namespace trovana::skin {
namespace {

// The system's own captions of its window commands, with their accelerators.
constexpr wchar_t kRestoreCaption[] = L"&Restore";
constexpr wchar_t kMoveCaption[] = L"&Move";
constexpr wchar_t kSizeCaption[] = L"&Size";
constexpr wchar_t kMinimizeCaption[] = L"Mi&nimize";
constexpr wchar_t kMaximizeCaption[] = L"Ma&ximize";
constexpr wchar_t kCloseCaption[] = L"&Close";

}  // namespace

TROVANA_DEFINE_CLASS(TacSystemMenu)

void TacSystemMenu::Create(TComponent* owner) {
  Inherited::Create(owner);
  FItemRestore = AddCommand(L"miRestore", kRestoreCaption, SC_RESTORE, true);
  FItemMove = AddCommand(L"miMove", kMoveCaption, SC_MOVE, false);
  FItemSize = AddCommand(L"miSize", kSizeCaption, SC_SIZE, false);
  FItemMinimize = AddCommand(L"miMinimize", kMinimizeCaption, SC_MINIMIZE, false);
  FItemMaximize = AddCommand(L"miMaximize", kMaximizeCaption, SC_MAXIMIZE, true);
  FItemClose = AddCommand(L"miClose", kCloseCaption, SC_CLOSE, false);
  auto* separator = NewIn<TMenuItem>(this);
  separator->SetCaption(kMenuLineCaption);
  GetItems().Insert(GetItems().IndexOf(FItemMaximize) + 1, separator);
  FItemClose->SetShortCut(kCloseShortCut);
}

TMenuItem* TacSystemMenu::AddCommand(const wchar_t* name, const wchar_t* caption, WPARAM command,
                                     bool thenUpdate) {
  auto* item = NewIn<TMenuItem>(this);
  item->SetName(name);
  item->SetCaption(caption);
  item->OnClick = [this, command, thenUpdate](TObject*) {
    SendCommand(command);
    if (thenUpdate) UpdateItems();
  };
  GetItems().Add(item);
  return item;
}

void TacSystemMenu::SendCommand(WPARAM command) const {
  if (FDialog && FDialog->GetHandle())
    ::SendMessageW(FDialog->GetHandle(), WM_SYSCOMMAND, command, 0);
}

bool TacSystemMenu::EnabledMove() const { return FDialog && !::IsZoomed(FDialog->GetHandle()); }

bool TacSystemMenu::EnabledSize() const {
  return FDialog && FDialog->GetFrameKind() != 1 && !::IsIconic(FDialog->GetHandle());
}

bool TacSystemMenu::VisibleSize() const {
  return FDialog && FDialog->GetFrameKind() != 0 && FDialog->GetFrameKind() != 2;
}

void TacSystemMenu::UpdateItems() {
  if (!FDialog) return;
  try {
    const struct {
      TMenuItem* Item;
      bool Visible;
      bool Enabled;
    } states[] = {
        {FItemRestore, FDialog->VisibleRestore(), FDialog->CanRestore()},
        {FItemMove, true, EnabledMove()},
        {FItemSize, VisibleSize(), EnabledSize()},
        {FItemMinimize, FDialog->HasMinBox(), FDialog->CanMinimize()},
        {FItemMaximize, FDialog->HasMaxBox(), FDialog->CanMaximize()},
        {FItemClose, FDialog->HasSysMenu(), true},
    };
    for (const auto& [item, visible, enabled] : states) {
      if (item) item->SetVisible(visible);
    }
    for (const auto& [item, visible, enabled] : states) {
      if (item) item->SetEnabled(enabled);
    }
  } catch (...) {
    // The menu keeps what it showed.
  }
}

}  // namespace trovana::skin
