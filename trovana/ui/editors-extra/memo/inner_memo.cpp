#include "trovana/ui/editors-extra/memo/inner_memo.h"

#include "trovana/ui/editors-extra/memo/memo.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCustomInnerMemo)

void TcxCustomInnerMemo::SetScrollBars(TScrollStyle value) {
  if (value == FScrollBars) return;
  FScrollBars = value;
  if (HandleAllocated()) RecreateWnd();
}

void TcxCustomInnerMemo::SetWordWrap(bool value) {
  if (value == FWordWrap) return;
  FWordWrap = value;
  if (HandleAllocated()) RecreateWnd();
}

void TcxCustomInnerMemo::CreateParams(TCreateParams& params) {
  static constexpr DWORD kScrollBars[] = {0, WS_HSCROLL, WS_VSCROLL, WS_HSCROLL | WS_VSCROLL};
  Inherited::CreateParams(params);
  params.Style |= ES_MULTILINE | ES_AUTOVSCROLL | kScrollBars[Ord(FScrollBars)];
  if (FWantReturns) params.Style |= ES_WANTRETURN;
  if (FWordWrap) params.Style &= ~ES_AUTOHSCROLL;
  params.WindowClass.style &= ~CS_VREDRAW;
  if (FScrollBars == ssHorizontal || FScrollBars == ssBoth || !FWordWrap) {
    params.WindowClass.style &= ~CS_HREDRAW;
  }
}

TPoint TcxCustomInnerMemo::GetCaretPos() const {
  if (!HandleAllocated()) return {};
  DWORD start = 0;
  ::SendMessageW(GetHandle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
  const int line = static_cast<int>(::SendMessageW(GetHandle(), EM_LINEFROMCHAR, start, 0));
  const int lineStart = static_cast<int>(::SendMessageW(GetHandle(), EM_LINEINDEX, line, 0));
  return {static_cast<int>(start) - lineStart, line};
}

void TcxCustomInnerMemo::SetCaretPos(TPoint value) {
  if (!HandleAllocated()) return;
  const LRESULT position = ::SendMessageW(GetHandle(), EM_LINEINDEX, value.Y, 0) + value.X;
  ::SendMessageW(GetHandle(), EM_SETSEL, position, position);
}

// The single-line edit drops the Tab character, and in place the Enter; a memo that wants them
// types them.
void TcxCustomInnerMemo::KeyPress(wchar_t& key) {
  const bool wanted = (key == L'\t' && FWantTabs) || (key == L'\r' && FWantReturns);
  if (!wanted || !GetEditor()) {
    Inherited::KeyPress(key);
    // Without WantReturns only Ctrl+Enter, which types a line feed, breaks the line.
    if (key == L'\r' && !FWantReturns) key = 0;
    return;
  }
  GetEditor()->KeyPress(key);
  if (key) TCustomEdit::KeyPress(key);
}

void TcxCustomInnerMemo::KeyUp(WORD& key, TShiftState shift) {
  if (key == VK_TAB && !FWantTabs) key = 0;
  Inherited::KeyUp(key, shift);
}

void TcxCustomInnerMemo::Dispatch(TMessage& message) {
  if (message.Msg == WM_GETDLGCODE) return HandleGetDlgCode(message);
  // The single-line edit paints no frame; the memo's frame holds its scroll bars.
  if (message.Msg == WM_NCPAINT && FScrollBars != ssNone) {
    message.Result = ::DefWindowProcW(GetHandle(), message.Msg, message.WParam, message.LParam);
    return;
  }
  if (message.Msg != EM_REPLACESEL || !message.LParam) return Inherited::Dispatch(message);
  // A pasted or inserted text keeps its line breaks as the system's.
  const std::wstring repaired = RepairLineBreaks(reinterpret_cast<const wchar_t*>(message.LParam));
  const LPARAM original = message.LParam;
  message.LParam = ToLParam(repaired.c_str());
  Inherited::Dispatch(message);
  message.LParam = original;
  if (auto* memo = dynamic_cast<TcxCustomMemo*>(GetEditor())) memo->SyncAfterProgramChange();
}

// A multi-line window asks for every key. Standing alone, a memo leaves Esc, and Enter when it
// wants no returns, to the form: its cancel and default buttons.
void TcxCustomInnerMemo::HandleGetDlgCode(TMessage& message) {
  Inherited::Dispatch(message);
  if (GetEditor() && GetEditor()->IsInplace()) return;
  if (!FWantReturns || message.WParam == VK_ESCAPE) message.Result &= ~DLGC_WANTALLKEYS;
}

std::wstring RepairLineBreaks(std::wstring_view text) {
  std::wstring result;
  result.reserve(text.size());
  for (size_t at = 0; at < text.size(); ++at) {
    const bool lineFeedFirst = text[at] == L'\n' && at + 1 < text.size() && text[at + 1] == L'\r';
    if (lineFeedFirst) {
      result += L"\r\n\r\n";
      ++at;
      continue;
    }
    const bool pair = text[at] == L'\r' && at + 1 < text.size() && text[at + 1] == L'\n';
    result += text[at];
    if (pair) result += text[++at];
  }
  return result;
}

std::wstring TruncateToFirstLine(std::wstring_view text, int limit) {
  const bool limited = limit > 0 && limit < CountOf(text);
  const std::wstring_view searched = limited ? text.substr(0, limit) : text;
  const size_t lineBreak = searched.find_first_of(L"\r\n");
  if (lineBreak != std::wstring_view::npos) return std::wstring(text.substr(0, lineBreak));
  return std::wstring(limited ? text.substr(0, limit) : text);
}

}  // namespace trovana::ui
