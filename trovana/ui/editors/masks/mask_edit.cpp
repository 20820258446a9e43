#include "trovana/ui/editors/masks/mask_edit.h"

#include <algorithm>
#include <array>

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/graphics/clipboard.h"
#include "trovana/ui/editors/edit/edit_locks.h"
#include "trovana/ui/foundation/base/text.h"

namespace trovana::ui {
namespace {

bool IsClipboardChar(wchar_t ch) {
  const wchar_t letter = ch + L'@';
  return letter == L'C' || letter == L'V' || letter == L'X';
}

bool IsCtrlHeld() { return ::GetKeyState(VK_CONTROL) < 0; }

// The inner edit reads Ctrl from the keyboard, and while the user holds it would take a key sent
// to it as a command on words or lines: Delete to the end, Backspace as nothing.
class CtrlReleased {
 public:
  CtrlReleased() : FHeld(IsCtrlHeld()) {
    if (!FHeld) return;
    ::GetKeyboardState(FSaved.data());
    std::array<BYTE, kKeyCount> released = FSaved;
    for (const int key : {VK_CONTROL, VK_LCONTROL, VK_RCONTROL}) released[key] = 0;
    ::SetKeyboardState(released.data());
  }
  CtrlReleased(const CtrlReleased&) = delete;
  CtrlReleased& operator=(const CtrlReleased&) = delete;
  ~CtrlReleased() {
    if (FHeld) ::SetKeyboardState(FSaved.data());
  }

 private:
  static constexpr size_t kKeyCount = 256;

  bool FHeld;
  std::array<BYTE, kKeyCount> FSaved{};
};

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomMaskEdit)

void TcxCustomMaskEdit::Initialize() {
  Inherited::Initialize();
  FMode = GetProperties()->GetModeClass().New(this, nullptr);
}

void TcxCustomMaskEdit::Destroy() {
  FMode.reset();
  Inherited::Destroy();
}

void TcxCustomMaskEdit::Loaded() {
  Inherited::Loaded();
  if (!IsMasked() || GetEditValue().IsNull()) return;
  const auto lock = ScopedChangeEventsLock(*this, false);
  ReapplyDisplayValue();
}

TcxCustomEditPropertiesClass TcxCustomMaskEdit::GetPropertiesClass() const {
  return ClassOf<TcxCustomMaskEditProperties>();
}

bool TcxCustomMaskEdit::IsMasked() const { return FMode && !IsMaskBlank(FMode->GetCompiledMask()); }

std::wstring TcxCustomMaskEdit::GetEmptyString() const {
  return IsMasked() ? FMode->GetEmptyString() : std::wstring();
}

void TcxCustomMaskEdit::PropertiesChanged(TcxCustomEditProperties* properties) {
  if (!FMode) return Inherited::PropertiesChanged(properties);
  const auto lock = ScopedChangeEventsLock(*this);
  {
    TcxCustomMaskEditProperties& active = *GetActiveProperties();
    active.BeginUpdate();
    const ScopeExit unlock([&active] { active.EndUpdate(false); });
    const auto flags = ScopedModifiedFlags(*this);
    UpdateMode();
    UpdateModeCharCase();
    if (IsMasked() && (!GetEditValue().IsNull() || InnerEditNotReady())) {
      FMode->ApplyPendingEditValue();
    }
  }
  const TcxEditEchoMode echoMode = GetActiveProperties()->GetEchoMode();
  const bool echoChanged = std::exchange(FMode->ModeEchoMode, echoMode) != echoMode;
  const auto [start, end] = GetSelection();
  Inherited::PropertiesChanged(properties);
  if (echoChanged) SelectSilently(start, end - start);
}

void TcxCustomMaskEdit::UpdateMode() {
  TcxCustomMaskEditProperties& properties = *GetActiveProperties();
  const bool wasStandard = FMode->GetModeKind() == emkStandard;
  const bool kindChanged = FMode->GetModeKind() != properties.GetMaskKind();
  const bool maskChanged = FMode->GetCompiledMask() != properties.GetEditMask() ||
                           (IsMasked() && properties.IsFormatChanging());
  if (!kindChanged && !maskChanged) return;

  const bool syntaxChanged = wasStandard != (properties.GetMaskKind() == emkStandard);
  if (syntaxChanged && !maskChanged) properties.FEditMask.clear();
  Owned<TcxMaskEditCustomMode> mode = properties.GetModeClass().New(this, nullptr);
  mode->Compile(properties.GetEditMask());
  mode->ModeCharCase = FMode->ModeCharCase;
  mode->ModeEchoMode = FMode->ModeEchoMode;
  FMode = std::move(mode);
  properties.FEmptyMaskText = GetEmptyString();

  if (IsMasked()) {
    if (properties.GetMaxLength() != 0) properties.SetMaxLength(0);
    FMode->RefreshEditValue();
  } else if (wasStandard && GetSelLength() == 1) {
    SetSelLength(0);
  }
}

// The inner edit has converted its text, so the original must come from the value.
void TcxCustomMaskEdit::UpdateModeCharCase() {
  const TEditCharCase charCase = GetActiveProperties()->GetCharCase();
  if (std::exchange(FMode->ModeCharCase, charCase) == charCase || charCase != ecNormal) return;
  if (GetInnerEdit()) GetInnerTextEdit()->SetCharCase(ecNormal);
  if (IsMasked()) FMode->RefreshEditValue();
}

std::wstring TcxCustomMaskEdit::GetText() const {
  return IsMasked() ? FMode->GetDisplayText(GetDisplayValue(), true) : Inherited::GetText();
}

bool TcxCustomMaskEdit::SetDisplayTextByMessage(std::wstring_view text) {
  if (!IsMasked()) return Inherited::SetDisplayTextByMessage(text);
  const auto lock = ScopedChangeEventsLock(*this);
  SetEditValue(text);
  if (!IsDestroying()) StoreEditValue(GetText());
  return true;
}

void TcxCustomMaskEdit::InternalSetDisplayValue(const Variant& value) {
  if (!IsMasked() || IsLoading()) return Inherited::InternalSetDisplayValue(value);
  const auto lock = ScopedChangeEventsLock(*this);
  Inherited::InternalSetDisplayValue(
      GetActiveProperties()->ApplyMask(*FMode, value.ToString(), true, UsesFocusedConversion()));
  SyncModeText();
}

void TcxCustomMaskEdit::ReapplyDisplayValue() { InternalSetDisplayValue(GetDisplayValue()); }

Variant TcxCustomMaskEdit::PrepareEditValueHook(const Variant& displayValue, bool focused) {
  const bool showsBlanks = focused || GetActiveProperties()->GetAlwaysShowBlanksAndLiterals();
  if (!IsMasked() || !showsBlanks) return Inherited::PrepareEditValueHook(displayValue, focused);
  return FMode->GetDisplayText(displayValue.ToString(), true);
}

void TcxCustomMaskEdit::SynchronizeDisplayValue() {
  const KeepAlive pin(this);
  Inherited::SynchronizeDisplayValue();
  SyncModeText();
}

// The inner edit undoes only its own last step of what a key did, which may leave a text that the
// mask would not have let be typed. That is shown through the mask, as a pasted text is.
void TcxCustomMaskEdit::UndoPerformed() {
  if (!IsMasked()) return;
  const std::wstring text = GetDisplayValue();
  const std::wstring masked = FMode->FormatMaskText(text, true);
  if (masked != text) ShowTypedText(masked, std::min(GetSelStart(), CountOf(masked)));
  SyncModeText();
}

void TcxCustomMaskEdit::SyncModeText() {
  if (IsMasked() && CanSyncModeText()) FMode->SetModeText(GetDisplayValue());
}

void TcxCustomMaskEdit::InnerSelectionChanged(TObject*) {
  if (IsMasked() && !FSelectingSilently) FMode->CaretMoved();
}

void TcxCustomMaskEdit::SelectSilently(int start, int length) {
  const ScopedValue silent(FSelectingSilently, true, this);
  SetSelection(start, length);
}

void TcxCustomMaskEdit::SendInnerKey(WORD key) {
  const CtrlReleased plain;
  GetInnerEdit()->CallDefWndProc(WM_KEYDOWN, key, 1);
}

void TcxCustomMaskEdit::SendInnerChar(wchar_t character) {
  const CtrlReleased plain;
  GetInnerEdit()->CallDefWndProc(WM_CHAR, character, 1);
}

// Only the part that differs is replaced, so the text neither flickers nor scrolls.
void TcxCustomMaskEdit::ShowTypedText(std::wstring_view text, int caret) {
  const auto lock = ScopedChangeEventsLock(*this);
  const std::wstring shown = GetDisplayValue();
  if (text != shown) {
    const auto start = static_cast<int>(std::ranges::mismatch(shown, text).in1 - shown.begin());
    const auto [oldEnd, newEnd] =
        std::mismatch(shown.rbegin(), shown.rend() - start, text.rbegin(), text.rend() - start);
    SelectSilently(start, static_cast<int>(shown.rend() - oldEnd) - start);
    const std::wstring inserted(text.begin() + start, newEnd.base());
    GetInnerEdit()->CallDefWndProc(EM_REPLACESEL, FALSE, ToLParam(inserted.c_str()));
  }
  SetSelStart(caret);
}

void TcxCustomMaskEdit::SetTextAsTyped(std::wstring_view text) {
  if (!IsMasked()) return Inherited::SetTextAsTyped(text);
  const auto lock = ScopedChangeEventsLock(*this);
  FMode->PasteLength = CountOf(text);
  FMode->BeforePaste();
  Inherited::SetTextAsTyped(text);
  if (IsMasked()) FMode->AfterPaste();
}

void TcxCustomMaskEdit::PasteFromClipboard() {
  if (!IsMasked()) return Inherited::PasteFromClipboard();
  if (Clipboard::HasText()) SetTextAsTyped(Clipboard::GetAsText());
}

void TcxCustomMaskEdit::CutToClipboard() {
  if (!IsMasked()) return Inherited::CutToClipboard();
  DeleteSelection(true);
}

void TcxCustomMaskEdit::ClearSelection() {
  if (!IsMasked()) return Inherited::ClearSelection();
  DeleteSelection(false);
}

// As the Delete key does: the mask decides what is left.
void TcxCustomMaskEdit::DeleteSelection(bool copy) {
  const auto lock = ScopedChangeEventsLock(*this);
  const auto userAction = ScopedUserAction(*this, Focused());
  if (GetSelLength() == 0 || (Focused() && !DoEditing()) || IsDestroying()) return;
  if (copy) CopyToClipboard();
  if (FMode->PressDelete()) SendInnerChar(VK_BACK);
  if (!Focused()) SynchronizeEditValue();
}

void TcxCustomMaskEdit::DoEditKeyDown(WORD& key, TShiftState shift) {
  const KeepAlive pin(this);
  if (IsMasked() && !IsEditorShortCut(key, shift)) {
    const bool allowed = CanKeyChangeValue(key, shift);
    if (IsDestroying()) return;
    if (!allowed) return PassKeyToHost(key, shift);
    FShiftHeld = shift.Contains(ssShift);
    if (IsMasked()) HandleMaskKey(key, shift);
  }
  if (key && !IsDestroying()) Inherited::DoEditKeyDown(key, shift);
}

void TcxCustomMaskEdit::HandleMaskKey(WORD& key, TShiftState shift) {
  // No handler may replace the mode while it is at work.
  const auto lock = ScopedChangeEventsLock(*this);
  bool goesOn = true;
  switch (key) {
    case VK_UP:
    case VK_DOWN:
      if (!HasPopupWindow()) PassKeyToHost(key, shift);
      break;
    case VK_LEFT:
    case VK_RIGHT:
      return HandleArrowKey(key, shift);
    // The inner edit would cut and paste by itself for Shift+Delete and Shift+Insert, past the
    // mask; as commands they come back to the edit.
    case VK_DELETE:
      if (!FShiftHeld) {
        goesOn = FMode->PressDelete();
        if (goesOn && shift.Contains(ssCtrl)) {
          SendInnerKey(VK_DELETE);
          goesOn = false;
        }
      } else if (GetSelLength() == 0) {
        goesOn = FMode->PressBackspace();
      } else {
        GetInnerEdit()->GetHostedControl()->Perform(WM_CUT);
        goesOn = false;
      }
      break;
    case VK_INSERT:
      if (FShiftHeld) {
        GetInnerEdit()->GetHostedControl()->Perform(WM_PASTE);
        goesOn = false;
      }
      break;
    case VK_HOME:
      goesOn = FMode->PressHome();
      break;
    case VK_END:
      goesOn = FMode->PressEnd();
      break;
  }
  if (!goesOn) key = 0;
}

// A mask has no words, so Ctrl goes all the way.
void TcxCustomMaskEdit::HandleArrowKey(WORD& key, TShiftState shift) {
  const bool left = key == VK_LEFT;
  if (shift.Contains(ssCtrl)) {
    SendInnerKey(left ? VK_HOME : VK_END);
    if (!(left ? FMode->PressHome() : FMode->PressEnd())) key = 0;
    return;
  }
  const bool atEdge = left ? FMode->IsCaretAtStart() : FMode->IsCaretAtEnd();
  if (left ? FMode->PressLeft() : FMode->PressRight()) return;
  if (atEdge) DoAfterKeyDown(key, shift);
  key = 0;
}

void TcxCustomMaskEdit::DoEditKeyPress(wchar_t& key) {
  if (!IsMasked() || IsClipboardChar(key)) return Inherited::DoEditKeyPress(key);
  if (key == VK_RETURN) return;
  const auto lock = ScopedChangeEventsLock(*this);
  if (key != VK_BACK && !cxIsPrintableChar(key)) key = 0;
  if (!key || !ProcessKeyPress(key) || !IsMasked()) return;
  FShiftHeld = false;
  if (!(key == VK_BACK ? FMode->PressBackspace() : FMode->PressChar(key))) {
    key = 0;
  } else if (key == VK_BACK && IsCtrlHeld()) {
    SendInnerChar(VK_BACK);
    key = 0;
  }
}

void TcxCustomMaskEdit::DoEnter() {
  if (IsMasked() && GetActiveProperties()->GetAutoSelect()) FMode->PrepareSelectAll();
  Inherited::DoEnter();
}

void TcxCustomMaskEdit::DblClick() {
  if (IsMasked()) FMode->PrepareSelectAll();
  Inherited::DblClick();
}

void TcxCustomMaskEdit::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == mbLeft && IsMasked()) FMode->CaretMoved();
  Inherited::MouseDown(button, shift, x, y);
}

void TcxCustomMaskEdit::MouseMove(TShiftState shift, int x, int y) {
  if (shift.Contains(ssLeft) && IsMasked()) FMode->CaretMoved();
  Inherited::MouseMove(shift, x, y);
}

TROVANA_DEFINE_CLASS(TcxMaskEdit)

void TcxMaskEdit::Publish(PropertyTable<Self>& table) { table.Include(ExposeTextEditBasics); }

TcxCustomEditPropertiesClass TcxMaskEdit::GetPropertiesClass() const {
  return ClassOf<TcxMaskEditProperties>();
}

}  // namespace trovana::ui
