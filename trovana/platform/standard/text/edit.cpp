#include "trovana/platform/standard/text/edit.h"

#include <commctrl.h>

#include <limits>

#include "trovana/platform/controls/property_groups.h"
#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"

namespace trovana {
namespace {

constexpr TSize kDefaultSize(121, 21);
// What the border and the margins add to the height of the text.
constexpr int kVerticalPadding = 8;

}  // namespace

TROVANA_DEFINE_CLASS(TCustomEdit)

void TCustomEdit::PublishEditProperties(PropertyTable<Self>& table) {
  table.Include(PublishStockProperties);
  table.Expose({"BorderStyle", "Ctl3D", "ParentCtl3D", "OnDblClick"});
  table.Expose(kImeProperties);
  table.Add("Alignment", &Self::GetAlignment, &Self::SetAlignment).Default(taLeftJustify);
  table.Add("CharCase", &Self::GetCharCase, &Self::SetCharCase).Default(ecNormal);
  table.Add("HideSelection", &Self::GetHideSelection, &Self::SetHideSelection).Default(true);
  table.Add("MaxLength", &Self::GetMaxLength, &Self::SetMaxLength).Default(0);
  table.Add("OEMConvert", &Self::GetOEMConvert, &Self::SetOEMConvert).Default(false);
  table.Add("ReadOnly", &Self::GetReadOnly, &Self::SetReadOnly).Default(false);
  table.Add("TextHint", &Self::GetTextHint, &Self::SetTextHint);
  table.Add("OnChange", &Self::OnChange);
}

void TCustomEdit::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle({csClickEvents, csDoubleClicks});
  Inherited::SetAutoSize(true);
  SetBounds(0, 0, kDefaultSize.cx, kDefaultSize.cy);
}

TCustomEdit::TSelection TCustomEdit::GetSelection() const {
  if (!HandleAllocated()) {
    const int length = CountOf(GetText());
    return {std::min(FSavedSelection.Start, length), std::min(FSavedSelection.End, length)};
  }
  TSelection selection;
  Send(EM_GETSEL, ToWParam(&selection.Start), ToLParam(&selection.End));
  return selection;
}

void TCustomEdit::Select(int start, int end) {
  start = std::max(start, 0);
  end = std::max(end, 0);
  FSavedSelection = {std::min(start, end), std::max(start, end)};
  Tell(EM_SETSEL, start, end);
}

void TCustomEdit::SelectAll() {
  FSavedSelection = {0, CountOf(GetText())};
  Tell(EM_SETSEL, 0, -1);
}

int TCustomEdit::GetSelLength() const {
  const TSelection selection = GetSelection();
  return selection.End - selection.Start;
}

void TCustomEdit::SetSelLength(int value) {
  const int start = GetSelStart();
  Select(start, start + std::min(value, std::numeric_limits<int>::max() - start));
  Tell(EM_SCROLLCARET);
}

std::wstring TCustomEdit::GetSelText() const {
  const std::wstring text = GetText();
  return text.substr(std::min(GetSelStart(), CountOf(text)), GetSelLength());
}

void TCustomEdit::SetSelText(std::wstring_view value) {
  if (HandleAllocated()) {
    Send(EM_REPLACESEL, FALSE, ToLParam(std::wstring(value).c_str()));
    return;
  }
  const int start = GetSelStart();
  const std::wstring text = GetText().replace(start, GetSelLength(), value);
  SetSelStart(start + CountOf(value));
  SetText(text);
}

bool TCustomEdit::GetModified() const {
  return HandleAllocated() ? Send(EM_GETMODIFY) != 0 : FSavedModified;
}

void TCustomEdit::SetModified(bool value) {
  FSavedModified = value;
  Tell(EM_SETMODIFY, value);
}

void TCustomEdit::SetMaxLength(int value) {
  FMaxLength = std::max(value, 0);
  ApplyMaxLength();
}

void TCustomEdit::SetPasswordChar(wchar_t value) {
  if (std::exchange(FPasswordChar, value) == value) return;
  Tell(EM_SETPASSWORDCHAR, value);
  Invalidate();
}

void TCustomEdit::SetReadOnly(bool value) {
  if (std::exchange(FReadOnly, value) != value) Tell(EM_SETREADONLY, value);
}

void TCustomEdit::SetTextHint(std::wstring_view value) {
  FTextHint = value;
  Tell(EM_SETCUEBANNER, FALSE, ToLParam(FTextHint.c_str()));
}

void TCustomEdit::SetAutoSize(bool value) {
  Inherited::SetAutoSize(value);
  FitHeightToFont();
}

void TCustomEdit::FitHeightToFont() {
  if (!GetAutoSize() || GetBorderStyle() != bsSingle || IsLoading()) return;
  SetHeight(LineHeightOf(GetFont()) + kVerticalPadding);
}

void TCustomEdit::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CN_COMMAND:
      if (message.WParamHi() == EN_CHANGE && !FCreatingWindow) Change();
      break;
    case CM_TEXTCHANGED:
      Inherited::Dispatch(message);
      // Only a single-line window reports by itself a text that the program sets.
      if ((!HandleAllocated() || IsMultiLine()) && !FCreatingWindow && !IsLoading()) Change();
      break;
    case CM_ENTER:
      if (FAutoSelect && !IsMultiLine() && !GetControlState().Contains(csLButtonDown)) SelectAll();
      Inherited::Dispatch(message);
      break;
    case CM_FONTCHANGED:
      Inherited::Dispatch(message);
      FitHeightToFont();
      break;
    default:
      Inherited::Dispatch(message);
  }
}

const wchar_t* TCustomEdit::GetSystemClassName() const { return WC_EDITW; }

void TCustomEdit::CreateParams(TCreateParams& params) {
  static constexpr DWORD kAlignments[] = {ES_LEFT, ES_RIGHT, ES_CENTER};
  static constexpr DWORD kCharCases[] = {0, ES_UPPERCASE, ES_LOWERCASE};
  Inherited::CreateParams(params);
  CreateSubClass(params, GetSystemClassName());
  params.Style |= ES_AUTOHSCROLL | ES_AUTOVSCROLL;
  params.Style |= kAlignments[Ord(FAlignment)] | kCharCases[Ord(FCharCase)];
  if (FPasswordChar) params.Style |= ES_PASSWORD;
  if (FReadOnly) params.Style |= ES_READONLY;
  if (FOEMConvert) params.Style |= ES_OEMCONVERT;
  if (!FHideSelection) params.Style |= ES_NOHIDESEL;
}

void TCustomEdit::CreateWnd() {
  const ScopedValue creating(FCreatingWindow, true, this);
  const TSelection selection = FSavedSelection;
  Inherited::CreateWnd();
  ApplyMaxLength();
  if (FPasswordChar) Send(EM_SETPASSWORDCHAR, FPasswordChar);
  if (!FTextHint.empty()) Send(EM_SETCUEBANNER, FALSE, ToLParam(FTextHint.c_str()));
  Send(EM_SETSEL, selection.Start, selection.End);
  Send(EM_SETMODIFY, FSavedModified);
}

void TCustomEdit::DestroyWnd() {
  FSavedSelection = GetSelection();
  FSavedModified = GetModified();
  Inherited::DestroyWnd();
}

TROVANA_DEFINE_CLASS(TEdit)

void TEdit::Publish(PropertyTable<Self>& table) {
  table.Include(PublishEditProperties);
  table.Expose("AutoSize").Default(true);
  table.Add("AutoSelect", &Self::GetAutoSelect, &Self::SetAutoSelect).Default(true);
  table.Add("PasswordChar", &Self::GetPasswordChar, &Self::SetPasswordChar).Default(L'\0');
  table.Add("Text", &Self::GetText, &Self::SetText);
}

}  // namespace trovana
