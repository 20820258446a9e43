#include "trovana/platform/standard/lists/list_box_items.h"

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/lists.h"
#include "trovana/platform/standard/lists/list_box.h"

namespace trovana {
namespace {

constexpr TListMessages kMessages{LB_GETCOUNT,     LB_GETTEXT,   LB_GETTEXTLEN,   LB_GETITEMDATA,
                                  LB_SETITEMDATA,  LB_ADDSTRING, LB_INSERTSTRING, LB_DELETESTRING,
                                  LB_RESETCONTENT, LB_GETCURSEL, LB_SETCURSEL};

}  // namespace

TROVANA_DEFINE_CLASS(TListBoxItems)

void TListBoxItems::Create(TCustomListBox* listBox) {
  Inherited::Create(listBox, &kMessages);
  FListBox = listBox;
}

// Asks the window, which is still the old one while a change of MultiSelect replaces it.
bool TListBoxItems::IsMultiSelectWindow() const {
  return IsInWindow() &&
         (::GetWindowLongW(FListBox->GetHandle(), GWL_STYLE) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL));
}

int TListBoxItems::GetItemIndex() const {
  if (!IsMultiSelectWindow()) return Inherited::GetItemIndex();
  return GetCount() > 0 ? Ask(LB_GETCARETINDEX) : -1;
}

void TListBoxItems::SetItemIndex(int index) {
  if (!IsMultiSelectWindow()) return Inherited::SetItemIndex(index);
  Ask(LB_SETCARETINDEX, index);
}

bool TListBoxItems::GetSelected(int index) const {
  CheckIndex(index);
  if (IsInWindow()) return Ask(LB_GETSEL, index) > 0;
  return FListBox->GetMultiSelect() ? FLines[index].Selected : FLines[index].Current;
}

void TListBoxItems::SetSelected(int index, bool value) {
  CheckIndex(index);
  if (!FListBox->GetMultiSelect()) {
    if (value || index == GetItemIndex()) SetItemIndex(value ? index : -1);
  } else if (IsInWindow()) {
    Ask(LB_SETSEL, value, index);
  } else {
    FLines[index].Selected = value;
  }
}

void TListBoxItems::SetVirtualCount(int count) {
  if (count < 0) RaiseListIndexError(count);
  if (IsInWindow()) {
    Ask(LB_SETCOUNT, count);
  } else {
    FLines.resize(count);
  }
}

TWindowItems::TLine TListBoxItems::ReadLine(int index) const {
  TLine line = FListBox->IsVirtual() ? TLine{.Current = index == GetItemIndex()}
                                     : Inherited::ReadLine(index);
  line.Selected = GetSelected(index);
  return line;
}

void TListBoxItems::FillWindow(const std::vector<TLine>& lines) {
  if (FListBox->IsVirtual()) return SetVirtualCount(CountOf(lines));
  Inherited::FillWindow(lines);
}

void TListBoxItems::RestoreSelection(int index, const TLine& line) {
  if (line.Selected && IsMultiSelectWindow()) {
    // Selecting a line moves the caret to it.
    const int caret = GetItemIndex();
    SetSelected(index, true);
    SetItemIndex(caret);
  }
  Inherited::RestoreSelection(index, line);
}

void TListBoxItems::CheckNotVirtual() const {
  if (FListBox->IsVirtual()) throw EListError(L"The lines of a virtual list box cannot be changed");
}

std::wstring TListBoxItems::Get(int index) const {
  if (!FListBox->IsVirtual()) return Inherited::Get(index);
  CheckIndex(index);
  std::wstring text;
  FListBox->OnData(FListBox, index, text);
  return text;
}

TObject* TListBoxItems::GetObject(int index) const {
  if (!FListBox->IsVirtual()) return Inherited::GetObject(index);
  CheckIndex(index);
  TObject* object = nullptr;
  FListBox->OnDataObject(FListBox, index, object);
  return object;
}

int TListBoxItems::IndexOf(std::wstring_view text) const {
  if (FListBox->IsVirtual() && FListBox->OnDataFind) return FListBox->OnDataFind(FListBox, text);
  return Inherited::IndexOf(text);
}

void TListBoxItems::Put(int index, std::wstring_view text) {
  CheckNotVirtual();
  Inherited::Put(index, text);
}

void TListBoxItems::PutObject(int index, TObject* object) {
  CheckNotVirtual();
  Inherited::PutObject(index, object);
}

int TListBoxItems::Add(std::wstring_view text) {
  CheckNotVirtual();
  return Inherited::Add(text);
}

void TListBoxItems::Insert(int index, std::wstring_view text) {
  CheckNotVirtual();
  Inherited::Insert(index, text);
}

void TListBoxItems::Delete(int index) {
  CheckNotVirtual();
  Inherited::Delete(index);
}

void TListBoxItems::DefineProperties(TFiler& filer) {
  if (!FListBox->IsVirtual()) Inherited::DefineProperties(filer);
}

}  // namespace trovana
