#include "trovana/platform/standard/lists/combo_box.h"

#include <commctrl.h>

#include "trovana/platform/controls/form.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/standard/lists/window_items.h"

namespace trovana {
namespace {

constexpr TSize kDefaultSize(145, 21);

constexpr TListMessages kMessages{CB_GETCOUNT,     CB_GETLBTEXT, CB_GETLBTEXTLEN, CB_GETITEMDATA,
                                  CB_SETITEMDATA,  CB_ADDSTRING, CB_INSERTSTRING, CB_DELETESTRING,
                                  CB_RESETCONTENT, CB_GETCURSEL, CB_SETCURSEL};

}  // namespace

TROVANA_DEFINE_CLASS(TCustomComboBox)

void TCustomComboBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetBorderStyle(bsNone);
  SetBounds(0, 0, kDefaultSize.cx, kDefaultSize.cy);
}

Owned<TWindowItems> TCustomComboBox::CreateItems() { return New<TWindowItems>(this, &kMessages); }

void TCustomComboBox::SetMaxLength(int value) {
  FMaxLength = std::max(value, 0);
  Tell(CB_LIMITTEXT, FMaxLength);
}

void TCustomComboBox::SetItemIndex(int value) {
  Inherited::SetItemIndex(value);
  if (!HandleAllocated()) ShowCurrentLine();
}

void TCustomComboBox::ShowCurrentLine() {
  const int index = GetItemIndex();
  SetText(index >= 0 ? GetItems().Get(index) : std::wstring());
}

bool TCustomComboBox::Focused() const {
  return Inherited::Focused() || (HandleAllocated() && ::IsChild(GetHandle(), ::GetFocus()));
}

void TCustomComboBox::HandleCommand(WORD code) {
  switch (code) {
    case CBN_SELCHANGE:
      // The window updates its text only after this notice.
      if (HasEditBox()) SetItemIndex(GetItemIndex());
      Click();
      if (!IsDestroying()) Change();
      return;
    case CBN_EDITCHANGE:
      return Change();
    case CBN_DBLCLK:
      return DblClick();
    case CBN_DROPDOWN:
      return OnDropDown(this);
    case CBN_CLOSEUP:
      return OnCloseUp(this);
    default:
      return;
  }
}

void TCustomComboBox::Dispatch(TMessage& message) {
  if (message.Msg == CN_COMMAND) return HandleCommand(message.WParamHi());
  // The list asks the combo box for its colours. A dropped-down list lies outside the form, so
  // the question, passed on to the parent, would find no control to hand it back to.
  if (message.Msg == WM_CTLCOLORLISTBOX && HandleAllocated()) {
    message.Result = Perform(CN_BASE + message.Msg, message.WParam, message.LParam);
    return;
  }
  // The edit box gets its own procedure back as the window goes: a window let go of while the
  // system's procedure runs keeps its edit box, working, until that procedure returns.
  if (message.Msg == WM_DESTROY) FEditThunk.Uninstall(FEditBox, FDefEditProc);
  Inherited::Dispatch(message);
  if (message.Msg == WM_GETDLGCODE && FStyle != csSimple && GetDroppedDown()) {
    message.Result |= DLGC_WANTALLKEYS;
  }
}

void TCustomComboBox::CreateParams(TCreateParams& params) {
  static constexpr DWORD kStyles[] = {CBS_DROPDOWN, CBS_SIMPLE, CBS_DROPDOWNLIST,
                                      CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED,
                                      CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE};
  Inherited::CreateParams(params);
  CreateSubClass(params, WC_COMBOBOXW);
  params.Style |= WS_VSCROLL | CBS_HASSTRINGS | CBS_AUTOHSCROLL | kStyles[Ord(FStyle)];
  if (GetSorted()) params.Style |= CBS_SORT;
  // The system takes the height as that of the dropped list, and sizes the box by the font.
  if (FStyle != csSimple) params.Height += (FDropDownCount + 1) * GetItemHeight();
}

void TCustomComboBox::CreateWnd() {
  const std::wstring text = GetText();
  Inherited::CreateWnd();
  Send(CB_LIMITTEXT, FMaxLength);
  Send(CB_SETMINVISIBLE, FDropDownCount);
  if (FStyle == csOwnerDrawFixed) Send(CB_SETITEMHEIGHT, 0, GetItemHeight());
  if (IsOwnerDrawn()) Send(CB_SETITEMHEIGHT, -1, GetItemHeight());
  GetWindowItems().MoveIntoWindow();
  if (HasEditBox()) {
    SetText(text);
    Send(CB_SETEDITSEL, 0, FSavedSelection);
    HookEditBox();
  }
  TRect actual;
  ::GetWindowRect(GetHandle(), actual.Native());
  SetHeight(actual.Height());
}

void TCustomComboBox::DestroyWnd() {
  FSavedSelection = HasEditBox() ? static_cast<DWORD>(Send(CB_GETEDITSEL)) : 0;
  Inherited::DestroyWnd();
}

void TCustomComboBox::HookEditBox() {
  COMBOBOXINFO info{.cbSize = sizeof info};
  if (!::GetComboBoxInfo(GetHandle(), &info) || !info.hwndItem) return;
  FEditBox = info.hwndItem;
  if (!FEditThunk) FEditThunk.Bind({this, &Self::EditWndProc});
  FDefEditProc = FEditThunk.Install(FEditBox);
}

// The focus and the keys go to the system's edit box inside the window, and count as this
// control's.
bool TCustomComboBox::TakesEditMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_SETFOCUS: {
      TCustomForm* form = GetParentForm(this);
      return form && !form->SetFocusedControl(this);
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      return DoKeyDown(message);
    case WM_CHAR:
      return DoKeyPress(message);
    case WM_KEYUP:
    case WM_SYSKEYUP:
      return DoKeyUp(message);
    default:
      return false;
  }
}

void TCustomComboBox::EditWndProc(TMessage& message) {
  const KeepAlive pin(this);
  if (!TakesEditMessage(message) && !pin.IsFreed()) {
    CallWindowProcedure(FDefEditProc, FEditBox, message);
  }
}

TROVANA_DEFINE_CLASS(TComboBox)

void TComboBox::Publish(PropertyTable<Self>& table) {
  table.Add("Style", &Self::GetStyle, &Self::SetStyle).Default(csDropDown);
  table.Add("DropDownCount", &Self::GetDropDownCount, &Self::SetDropDownCount)
      .Default(kDefaultDropDownCount);
  table.Add("MaxLength", &Self::GetMaxLength, &Self::SetMaxLength).Default(0);
  table.Include(PublishListProperties);
  table.Add("Text", &Self::GetText, &Self::SetText).Stored(&Self::HasEditBox);
  table.Add("OnChange", &Self::OnChange);
  table.Add("OnCloseUp", &Self::OnCloseUp);
  table.Add("OnDropDown", &Self::OnDropDown);
}

}  // namespace trovana
