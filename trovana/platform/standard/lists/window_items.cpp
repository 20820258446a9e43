#include "trovana/platform/standard/lists/window_items.h"

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/standard/base/native_control.h"

namespace trovana {
namespace {

bool ComesBefore(std::wstring_view a, std::wstring_view b) { return LocaleCompareText(a, b) < 0; }

int CheckInserted(int index) {
  if (index < 0) throw EListError(L"Unable to insert a line");
  return index;
}

}  // namespace

TROVANA_DEFINE_CLASS(TWindowItems)

void TWindowItems::Create(TNativeControl* control, const TListMessages* messages) {
  Inherited::Create();
  FControl = control;
  FMessages = messages;
}

bool TWindowItems::IsInWindow() const { return FInWindow && FControl->HandleAllocated(); }

int TWindowItems::Ask(UINT msg, WPARAM wParam, LPARAM lParam) const {
  return FControl->SendForInt(msg, wParam, lParam);
}

TWindowItems::TLine TWindowItems::ReadLine(int index) const {
  return {Get(index), GetObject(index), index == GetItemIndex()};
}

void TWindowItems::InsertLine(int index, const TLine& line) {
  CheckInserted(Ask(FMessages->Insert, index, ToLParam(line.Text.c_str())));
  if (line.Object) PutObject(index, line.Object);
}

void TWindowItems::FillWindow(const std::vector<TLine>& lines) {
  for (int index = 0; index < CountOf(lines); ++index) InsertLine(index, lines[index]);
}

void TWindowItems::RestoreSelection(int index, const TLine& line) {
  if (line.Current) SetItemIndex(index);
}

void TWindowItems::MoveIntoWindow() {
  const std::vector<TLine> lines = std::exchange(FLines, {});
  FInWindow = true;
  FillWindow(lines);
  for (int index = 0; index < CountOf(lines); ++index) RestoreSelection(index, lines[index]);
}

void TWindowItems::TakeFromWindow() {
  if (!IsInWindow()) return;
  FLines.clear();
  for (int index = 0, count = GetCount(); index < count; ++index) FLines.push_back(ReadLine(index));
  FInWindow = false;
  FRedrawHeld = false;
}

int TWindowItems::GetItemIndex() const {
  if (IsInWindow()) return Ask(FMessages->GetIndex);
  const auto current = std::ranges::find_if(FLines, &TLine::Current);
  return current != FLines.end() ? static_cast<int>(current - FLines.begin()) : -1;
}

void TWindowItems::SetItemIndex(int index) {
  if (index < 0 || index >= GetCount()) index = -1;
  if (IsInWindow()) {
    Ask(FMessages->SetIndex, index);
    return;
  }
  for (int i = 0; i < CountOf(FLines); ++i) FLines[i].Current = i == index;
}

void TWindowItems::SetSorted(bool value) {
  if (std::exchange(FSorted, value) == value) return;
  TakeFromWindow();
  if (FSorted) std::ranges::stable_sort(FLines, ComesBefore, &TLine::Text);
  FControl->RecreateWnd();
}

int TWindowItems::GetCount() const {
  return IsInWindow() ? Ask(FMessages->GetCount) : CountOf(FLines);
}

std::wstring TWindowItems::Get(int index) const {
  CheckIndex(index);
  if (!IsInWindow()) return FLines[index].Text;
  std::wstring text(std::max(Ask(FMessages->GetTextLength, index), 0), L'\0');
  text.resize(std::max(Ask(FMessages->GetText, index, ToLParam(text.data())), 0));
  return text;
}

void TWindowItems::Put(int index, std::wstring_view text) {
  CheckIndex(index);
  if (!IsInWindow()) {
    FLines[index].Text = text;
    return;
  }
  TLine line = ReadLine(index);
  line.Text = text;
  Delete(index);
  InsertLine(index, line);
  RestoreSelection(index, line);
}

TObject* TWindowItems::GetObject(int index) const {
  CheckIndex(index);
  if (!IsInWindow()) return FLines[index].Object;
  return reinterpret_cast<TObject*>(FControl->Send(FMessages->GetData, index));
}

void TWindowItems::PutObject(int index, TObject* object) {
  CheckIndex(index);
  if (IsInWindow()) {
    Ask(FMessages->SetData, index, ToLParam(object));
  } else {
    FLines[index].Object = object;
  }
}

int TWindowItems::Add(std::wstring_view text) {
  if (IsInWindow()) {
    return CheckInserted(Ask(FMessages->Add, 0, ToLParam(std::wstring(text).c_str())));
  }
  const auto place =
      FSorted ? std::ranges::upper_bound(FLines, text, ComesBefore, &TLine::Text) : FLines.end();
  const auto index = static_cast<int>(place - FLines.begin());
  Insert(index, text);
  return index;
}

void TWindowItems::Insert(int index, std::wstring_view text) {
  trovana::CheckIndex(index, GetCount() + 1);
  const TLine line{std::wstring(text)};
  if (!IsInWindow()) return InsertItem(FLines, index, line);
  InsertLine(index, line);
}

void TWindowItems::Delete(int index) {
  CheckIndex(index);
  if (IsInWindow()) {
    Ask(FMessages->Delete, index);
  } else {
    TakeItem(FLines, index);
  }
}

void TWindowItems::Clear() {
  FLines.clear();
  if (IsInWindow()) Ask(FMessages->Clear);
}

// Turning redrawing on makes a window visible, so a hidden one is left alone.
void TWindowItems::SetUpdateState(bool updating) {
  if (!IsInWindow()) return;
  const bool hold = updating && ::IsWindowVisible(FControl->GetHandle());
  if (std::exchange(FRedrawHeld, hold) == hold) return;
  Ask(WM_SETREDRAW, !hold);
  if (!hold) FControl->Invalidate();
}

}  // namespace trovana
