#include "trovana/platform/standard/containers/tab_control.h"

#include <commctrl.h>

#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/menus/shortcut.h"
#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/property_table.h"

namespace trovana {
namespace {

constexpr TSize kDefaultSize(289, 193);

}  // namespace

TROVANA_DEFINE_CLASS(TCustomTabControl)

void TCustomTabControl::PublishTabProperties(PropertyTable<Self>& table) {
  table.Include(PublishStockProperties);
  table.Redefine("TabStop").Default(true);
  table.Expose("OnResize");
  table.Add("Images", &Self::GetImages, &Self::SetImages);
  table.Add("MultiLine", &Self::GetMultiLine, &Self::SetMultiLine).Default(false);
  table.Add("Style", &Self::GetStyle, &Self::SetStyle).Default(tsTabs);
  table.Add("TabPosition", &Self::GetTabPosition, &Self::SetTabPosition).Default(tpTop);
  table.Add("OnChange", &Self::OnChange);
  table.Add("OnChanging", &Self::OnChanging);
}

void TCustomTabControl::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle({csAcceptsControls, csDoubleClicks});
  SetTabStop(true);
  SetBounds(0, 0, kDefaultSize.cx, kDefaultSize.cy);
}

void TCustomTabControl::SetTabIndex(int value) {
  FTabIndex = HasIndex(FTabs, value) ? value : -1;
  Tell(TCM_SETCURSEL, FTabIndex);
}

void TCustomTabControl::ShowTabs(std::vector<TTab> tabs, int tabIndex) {
  FTabs = std::move(tabs);
  FTabIndex = HasIndex(FTabs, tabIndex) ? tabIndex : -1;
  if (HandleAllocated()) FillWindow();
}

void TCustomTabControl::FillWindow() {
  Send(TCM_DELETEALLITEMS);
  for (int index = 0; index < CountOf(FTabs); ++index) {
    TCITEMW item{.mask = TCIF_TEXT | TCIF_IMAGE,
                 .pszText = FTabs[index].Caption.data(),
                 .iImage = FTabs[index].ImageIndex};
    Send(TCM_INSERTITEMW, index, ToLParam(&item));
  }
  Send(TCM_SETCURSEL, FTabIndex);
  Realign();
}

TRect TCustomTabControl::TabRect(int index) const {
  CheckIndex(index, CountOf(FTabs));
  TRect rect;
  Send(TCM_GETITEMRECT, index, ToLParam(rect.Native()));
  return rect;
}

void TCustomTabControl::AdjustClientRect(TRect& rect) {
  Inherited::AdjustClientRect(rect);
  Tell(TCM_ADJUSTRECT, FALSE, ToLParam(rect.Native()));
}

bool TCustomTabControl::CanChange() {
  bool allowed = true;
  OnChanging(this, allowed);
  return allowed && !IsDestroying();
}

void TCustomTabControl::ChangeTo(int index) {
  SetTabIndex(index);
  if (!IsDestroying() && FTabIndex == index) OnChange(this);
}

int TCustomTabControl::TabForKey(const TMessage& message) const {
  const int count = CountOf(FTabs);
  if (count == 0 || !CanFocus()) return -1;
  if (message.Msg == CM_DIALOGCHAR) {
    for (int index = 0; index < count; ++index) {
      if (IsAccel(message.WParamLo(), FTabs[index].Caption)) return index;
    }
    return -1;
  }
  const TShiftState shift = KeyDataToShiftState(message.LParam);
  const TCustomForm* form = GetParentForm(this);
  if (message.WParam != VK_TAB || !shift.Contains(ssCtrl)) return -1;
  if (!form || !ContainsControl(form->GetActiveControl())) return -1;
  return shift.Contains(ssShift) ? (std::max(FTabIndex, 0) + count - 1) % count
                                 : (FTabIndex + 1) % count;
}

void TCustomTabControl::HandleNotify(TMessage& message) {
  const UINT code = message.LParamAs<NMHDR*>()->code;
  if (code == TCN_SELCHANGING) message.Result = !CanChange();
  if (code == TCN_SELCHANGE) ChangeTo(SendForInt(TCM_GETCURSEL));
}

void TCustomTabControl::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CN_NOTIFY:
      HandleNotify(message);
      break;
    case CM_DIALOGKEY:
    case CM_DIALOGCHAR: {
      // The controls on the tab that is shown come first.
      Inherited::Dispatch(message);
      const int index = message.Result == 0 && !IsDestroying() ? TabForKey(message) : -1;
      if (index < 0) break;
      message.Result = 1;
      if (index != FTabIndex && CanChange()) ChangeTo(index);
      break;
    }
    case CM_FONTCHANGED:
      Inherited::Dispatch(message);
      Realign();
      break;
    default:
      Inherited::Dispatch(message);
  }
}

void TCustomTabControl::ApplyImages() {
  Send(TCM_SETIMAGELIST, 0, ImagesParam(FImages));
  FillWindow();
}

void TCustomTabControl::CreateParams(TCreateParams& params) {
  static constexpr DWORD kStyles[] = {TCS_TABS, TCS_BUTTONS, TCS_BUTTONS | TCS_FLATBUTTONS};
  static constexpr DWORD kPositions[] = {0, TCS_BOTTOM, TCS_VERTICAL | TCS_MULTILINE,
                                         TCS_VERTICAL | TCS_MULTILINE | TCS_RIGHT};
  Inherited::CreateParams(params);
  CreateCommonSubClass(params, WC_TABCONTROLW, ICC_TAB_CLASSES);
  params.Style |= kStyles[Ord(FStyle)] | kPositions[Ord(FTabPosition)];
  if (FMultiLine) params.Style |= TCS_MULTILINE;
}

void TCustomTabControl::CreateWnd() {
  Inherited::CreateWnd();
  ApplyImages();
}

TROVANA_DEFINE_CLASS(TTabControl)

void TTabControl::Publish(PropertyTable<Self>& table) {
  table.Include(PublishTabProperties);
  table.Add("Tabs", &Self::GetTabs, &Self::SetTabs);
  table.Add("TabIndex", &Self::GetTabIndex, &Self::SetTabIndex);
}

void TTabControl::Create(TComponent* owner) {
  FCaptions = New<TStringList>();
  FCaptions->OnChange = {this, &Self::CaptionsChanged};
  Inherited::Create(owner);
}

void TTabControl::CaptionsChanged(TObject* sender) {
  std::vector<TTab> tabs;
  for (const std::wstring& caption : FCaptions->GetLines())
    tabs.push_back({caption, CountOf(tabs)});
  const int index = std::min(std::max(GetTabIndex(), 0), CountOf(tabs) - 1);
  ShowTabs(std::move(tabs), index);
}

}  // namespace trovana
