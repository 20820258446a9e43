#include "trovana/platform/standard/text/memo.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/standard/text/memo_strings.h"

namespace trovana {
namespace {

constexpr TSize kDefaultSize(185, 89);

}  // namespace

TROVANA_DEFINE_CLASS(TCustomMemo)

void TCustomMemo::PublishMemoProperties(PropertyTable<Self>& table) {
  table.Include(PublishEditProperties);
  table.Add("Lines", &Self::GetLines, &Self::SetLines);
  table.Add("ScrollBars", &Self::GetScrollBars, &Self::SetScrollBars).Default(ssNone);
  table.Add("WantReturns", &Self::GetWantReturns, &Self::SetWantReturns).Default(true);
  table.Add("WantTabs", &Self::GetWantTabs, &Self::SetWantTabs).Default(false);
  table.Add("WordWrap", &Self::GetWordWrap, &Self::SetWordWrap).Default(true);
}

void TCustomMemo::Create(TComponent* owner) {
  FLines = New<TMemoStrings>(this);
  Inherited::Create(owner);
  SetAutoSize(false);
  SetBounds(0, 0, kDefaultSize.cx, kDefaultSize.cy);
}

TPoint TCustomMemo::GetCaretPos() const {
  const int line = SendForInt(EM_LINEFROMCHAR, GetSelStart() + GetSelLength());
  return {GetSelStart() + GetSelLength() - SendForInt(EM_LINEINDEX, line), line};
}

void TCustomMemo::SetCaretPos(TPoint value) {
  const int line = std::clamp(value.Y, 0, SendForInt(EM_GETLINECOUNT) - 1);
  const int start = SendForInt(EM_LINEINDEX, line);
  SetSelStart(start + std::clamp(value.X, 0, SendForInt(EM_LINELENGTH, start)));
}

void TCustomMemo::KeyPress(wchar_t& key) {
  Inherited::KeyPress(key);
  if (key == VK_RETURN && !FWantReturns) key = 0;
}

void TCustomMemo::Dispatch(TMessage& message) {
  Inherited::Dispatch(message);
  if (message.Msg != WM_GETDLGCODE) return;
  message.Result = FWantTabs ? message.Result | DLGC_WANTTAB : message.Result & ~DLGC_WANTTAB;
  if (!FWantReturns || message.WParam == VK_ESCAPE) message.Result &= ~DLGC_WANTALLKEYS;
}

void TCustomMemo::CreateParams(TCreateParams& params) {
  static constexpr DWORD kScrollBars[] = {0, WS_HSCROLL, WS_VSCROLL, WS_HSCROLL | WS_VSCROLL};
  Inherited::CreateParams(params);
  // Without ES_WANTRETURN the window would look for a dialog's default button by itself.
  params.Style |= ES_MULTILINE | ES_WANTRETURN | kScrollBars[Ord(FScrollBars)];
  if (FWordWrap) params.Style &= ~ES_AUTOHSCROLL;
}

// A text given at creation is subject to the system's initial limit.
void TCustomMemo::CreateWindowHandle(const TCreateParams& params) {
  TCreateParams empty = params;
  empty.Caption.clear();
  Inherited::CreateWindowHandle(empty);
  if (!HandleAllocated()) return;
  TMessage message{WM_SETTEXT, 0, ToLParam(params.Caption.c_str())};
  CallWindowProcedure(GetDefWndProc(), GetHandle(), message);
}

TROVANA_DEFINE_CLASS(TMemo)

void TMemo::Publish(PropertyTable<Self>& table) { table.Include(PublishMemoProperties); }

}  // namespace trovana
