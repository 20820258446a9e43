#include "trovana/platform/standard/bars/tool_bar.h"

#include <commctrl.h>

#include "trovana/platform/controls/hints/hint_window.h"
#include "trovana/platform/controls/menus/main_menu.h"
#include "trovana/platform/controls/menus/popup_menu.h"
#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/property_table.h"

namespace trovana {
namespace {

constexpr TSize kDefaultSize(150, 26);
constexpr int kSeparatorWidth = 8;
// The command of a button is its index plus this.
constexpr int kFirstCommand = 1;

constexpr TBevelCut kEdgeCuts[] = {bvNone, bvRaised, bvLowered};

TEdgeStyle EdgeStyleOf(TBevelCut cut) {
  return static_cast<TEdgeStyle>(std::max(IndexOfItem(kEdgeCuts, cut), 0));
}

BYTE StateOf(const TToolButton& button) {
  BYTE state = 0;
  if (button.GetEnabled()) state |= TBSTATE_ENABLED;
  if (!button.GetVisible()) state |= TBSTATE_HIDDEN;
  if (button.GetDown()) state |= TBSTATE_CHECKED;
  if (button.GetMarked()) state |= TBSTATE_MARKED;
  if (button.GetIndeterminate()) state |= TBSTATE_INDETERMINATE;
  return state;
}

int ImageOf(const TToolButton& button) {
  if (button.IsSeparator()) return kSeparatorWidth;
  return button.GetImageIndex() >= 0 ? button.GetImageIndex() : I_IMAGENONE;
}

}  // namespace

TROVANA_DEFINE_CLASS(TToolBar)

void TToolBar::Publish(PropertyTable<Self>& table) {
  table.Include(PublishStockProperties);
  table.Redefine("Align").Default(alTop);
  table.Expose({"AutoSize", "BorderWidth", "OnResize"});
  table.Add("EdgeBorders", &Self::GetEdgeBorders, &Self::SetEdgeBorders).Default(TEdgeBorders());
  table.Add("EdgeInner", &Self::GetEdgeInner, &Self::SetEdgeInner).Default(esRaised);
  table.Add("EdgeOuter", &Self::GetEdgeOuter, &Self::SetEdgeOuter).Default(esLowered);
  table.Add("Flat", &Self::GetFlat, &Self::SetFlat).Default(true);
  table.Add("HotImages", &Self::GetHotImages, &Self::SetHotImages);
  table.Add("Images", &Self::GetImages, &Self::SetImages);
  table.Add("List", &Self::GetList, &Self::SetList).Default(false);
  table.Add("Menu", &Self::GetMenu, &Self::SetMenu);
  table.Add("ShowCaptions", &Self::GetShowCaptions, &Self::SetShowCaptions).Default(false);
  table.Add("OnAdvancedCustomDraw", &Self::OnAdvancedCustomDraw);
  table.Add("OnAdvancedCustomDrawButton", &Self::OnAdvancedCustomDrawButton);
  table.Add("OnCustomDraw", &Self::OnCustomDraw);
  table.Add("OnCustomDrawButton", &Self::OnCustomDrawButton);
}

void TToolBar::Create(TComponent* owner) {
  FCanvas = New<TControlCanvas>();
  FCanvas->SetControl(this);
  Inherited::Create(owner);
  SetControlStyle({csAcceptsControls, csDoubleClicks});
  SetBevelEdges({});
  SetBevelKind(bkTile);
  SetBounds(0, 0, kDefaultSize.cx, kDefaultSize.cy);
  SetAlign(alTop);
}

void TToolBar::Destroy() {
  FMenuButtons.clear();
  Inherited::Destroy();
}

TToolButton* TToolBar::GetButton(int index) const { return ItemAt(FButtons, index); }

TToolButton* TToolBar::AddButton(TToolButtonStyle style) {
  auto* button = NewIn<TToolButton>(GetOwner() ? GetOwner() : this);
  button->SetStyle(style);
  button->SetParent(this);
  return button;
}

void TToolBar::SetMenu(TMainMenu* value) {
  FMenu = value;
  FMenuButtons.clear();
  if (!value) return;
  SetShowCaptions(true);
  for (TMenuItem* item : value->GetTopItems()) {
    TToolButton& button = *FMenuButtons.emplace_back(New<TToolButton>(nullptr));
    button.SetMenuItem(item);
    button.SetParent(this);
  }
}

int TToolBar::GetButtonHeight() const { return HIWORD(Send(TB_GETBUTTONSIZE)); }

TEdgeStyle TToolBar::GetEdgeInner() const { return EdgeStyleOf(GetBevelInner()); }

void TToolBar::SetEdgeInner(TEdgeStyle value) { SetBevelInner(kEdgeCuts[Ord(value)]); }

TEdgeStyle TToolBar::GetEdgeOuter() const { return EdgeStyleOf(GetBevelOuter()); }

void TToolBar::SetEdgeOuter(TEdgeStyle value) { SetBevelOuter(kEdgeCuts[Ord(value)]); }

void TToolBar::FillWindow() {
  static constexpr BYTE kStyles[] = {BTNS_BUTTON, BTNS_BUTTON, BTNS_DROPDOWN, BTNS_SEP, BTNS_SEP};
  if (!HandleAllocated()) return;
  while (Send(TB_BUTTONCOUNT) > 0) Send(TB_DELETEBUTTON, 0);
  if (IsDestroying()) return;
  for (int index = 0; index < CountOf(FButtons); ++index) {
    const TToolButton& button = *FButtons[index];
    const std::wstring caption = button.GetCaption();
    const bool captioned = FShowCaptions && !button.IsSeparator() && !caption.empty();
    TBBUTTON record{.iBitmap = ImageOf(button),
                    .idCommand = kFirstCommand + index,
                    .fsState = StateOf(button),
                    .fsStyle = static_cast<BYTE>(kStyles[Ord(button.GetStyle())] | BTNS_AUTOSIZE),
                    .dwData = reinterpret_cast<DWORD_PTR>(&button),
                    .iString = captioned ? ToLParam(caption.c_str()) : -1};
    Send(TB_ADDBUTTONSW, 1, ToLParam(&record));
  }
  PlaceButtons();
  if (GetAutoSize()) AdjustSize();
}

void TToolBar::PlaceButtons() {
  for (int index = 0; index < CountOf(FButtons); ++index) {
    TRect rect;
    Send(TB_GETITEMRECT, index, ToLParam(rect.Native()));
    FButtons[index]->UpdateBoundsRect(rect);
  }
}

void TToolBar::UpdateButtonState(const TToolButton& button) {
  Tell(TB_SETSTATE, kFirstCommand + button.GetIndex(), StateOf(button));
}

void TToolBar::ControlChanged(TControl* control, bool inserted) {
  auto* button = dynamic_cast<TToolButton*>(control);
  if (!button) return;
  if (inserted) {
    FButtons.push_back(button);
  } else {
    RemoveItemFrom(FButtons, button);
  }
  FillWindow();
}

TToolButton* TToolBar::FindButton(int command) const {
  const int index = command - kFirstCommand;
  return HasIndex(FButtons, index) ? FButtons[index] : nullptr;
}

void TToolBar::Press(TToolButton& button) {
  if (button.GetStyle() != tbsDropDown && DropMenu(button)) return;
  if (button.GetStyle() == tbsCheck && !button.GetAction()) button.SetDown(!button.GetDown());
  const KeepAlive pin(&button);
  button.Click();
}

bool TToolBar::DropMenu(TToolButton& button) {
  const TPoint below = button.ClientToScreen({0, button.GetHeight()});
  TMenuItem* item = button.GetMenuItem();
  if (TPopupMenu* menu = button.GetDropdownMenu()) {
    menu->SetPopupComponent(&button);
    menu->Popup(below.X, below.Y);
  } else if (item && item->GetCount() > 0) {
    if (!FMenuOpener) FMenuOpener = New<TPopupMenu>(nullptr);
    FMenuOpener->PopupItemsOf(*item, below.X, below.Y);
  } else {
    return false;
  }
  if (!IsDestroying()) Perform(CN_DROPDOWNCLOSED);
  return true;
}

bool TToolBar::TakeAccelerator(WORD character) {
  if (!FShowCaptions || !CanFocus()) return false;
  for (TToolButton* button : FButtons) {
    if (button->GetEnabled() && button->GetVisible() && IsAccel(character, button->GetCaption())) {
      Press(*button);
      return true;
    }
  }
  return false;
}

void TToolBar::AnswerHint(TMessage& message) const {
  auto& info = *message.LParamAs<THintInfo*>();
  for (const TToolButton* button : FButtons) {
    if (!button->GetVisible() || !button->GetBoundsRect().Contains(info.CursorPos)) continue;
    info.HintStr = GetShortHint(button->GetHint());
    info.CursorRect = button->GetBoundsRect();
  }
}

void TToolBar::HandleNotify(TMessage& message) {
  const UINT code = message.LParamAs<NMHDR*>()->code;
  if (code == static_cast<UINT>(NM_CUSTOMDRAW)) {
    message.Result = CustomDraw(message);
  } else if (code == TBN_DROPDOWN) {
    TToolButton* button = FindButton(message.LParamAs<NMTOOLBARW*>()->iItem);
    message.Result = button && DropMenu(*button) ? TBDDRET_DEFAULT : TBDDRET_TREATPRESSED;
  }
}

void TToolBar::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CN_COMMAND:
      if (TToolButton* button = FindButton(message.WParamLo())) Press(*button);
      break;
    case CN_NOTIFY:
      HandleNotify(message);
      break;
    case CM_CONTROLCHANGE:
      Inherited::Dispatch(message);
      ControlChanged(message.WParamAs<TControl*>(), message.LParam != 0);
      break;
    case CM_DIALOGCHAR:
      message.Result = TakeAccelerator(message.WParamLo());
      if (!message.Result) Inherited::Dispatch(message);
      break;
    case CM_HINTSHOW:
      AnswerHint(message);
      break;
    case CM_FONTCHANGED:
      Inherited::Dispatch(message);
      FillWindow();
      break;
    default:
      Inherited::Dispatch(message);
  }
}

void TToolBar::ApplyImages() {
  Send(TB_SETIMAGELIST, 0, ImagesParam(FImages));
  Send(TB_SETHOTIMAGELIST, 0, ImagesParam(FHotImages));
  if (!GetImages()) Send(TB_SETBITMAPSIZE, 0, MAKELPARAM(0, 0));
  FillWindow();
}

void TToolBar::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  CreateCommonSubClass(params, TOOLBARCLASSNAMEW, ICC_BAR_CLASSES);
  params.Style |= CCS_NODIVIDER | CCS_NOPARENTALIGN | CCS_NORESIZE;
  if (FFlat) params.Style |= TBSTYLE_FLAT;
  if (FList) params.Style |= TBSTYLE_LIST;
}

void TToolBar::CreateWnd() {
  Inherited::CreateWnd();
  Send(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
  Send(TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS);
  ApplyImages();
}

bool TToolBar::CanAutoSize(int& newWidth, int& newHeight) {
  if (!HandleAllocated() || FButtons.empty()) return true;
  int bottom = 0;
  for (const TToolButton* button : FButtons)
    bottom = std::max(bottom, button->GetBoundsRect().Bottom);
  newHeight = bottom + GetHeight() - GetClientHeight();
  return true;
}

}  // namespace trovana
