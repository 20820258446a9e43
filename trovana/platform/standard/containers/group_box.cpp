#include "trovana/platform/standard/containers/group_box.h"

#include <commctrl.h>

#include "trovana/platform/controls/menus/shortcut.h"
#include "trovana/platform/controls/property_groups.h"
#include "trovana/platform/core/property_table.h"

namespace trovana {
namespace {

constexpr TSize kDefaultSize(185, 105);
constexpr int kFrameWidth = 2;

}  // namespace

TROVANA_DEFINE_CLASS(TCustomGroupBox)

void TCustomGroupBox::PublishGroupProperties(PropertyTable<Self>& table) {
  table.Include(PublishStockProperties);
  table.Expose({"Caption", "Ctl3D", "ParentCtl3D"});
}

void TCustomGroupBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks});
  SetBounds(0, 0, kDefaultSize.cx, kDefaultSize.cy);
}

void TCustomGroupBox::AdjustClientRect(TRect& rect) {
  Inherited::AdjustClientRect(rect);
  rect.Inflate(-kFrameWidth, -kFrameWidth);
  rect.Top += LineHeightOf(GetFont());
}

void TCustomGroupBox::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_DIALOGCHAR:
      if (!IsAccel(message.WParamLo(), GetCaption()) || !CanFocus()) break;
      SelectFirst();
      message.Result = 1;
      return;
    case CM_FONTCHANGED:
    case CM_TEXTCHANGED:
    case WM_SIZE:
      Inherited::Dispatch(message);
      Invalidate();
      if (message.Msg == CM_FONTCHANGED) Realign();
      return;
    default:
      break;
  }
  Inherited::Dispatch(message);
}

// The system's group box is a button that lets the mouse through; this one is a container.
void TCustomGroupBox::DefaultHandler(TMessage& message) {
  if (HandleAllocated() && (message.Msg == WM_NCHITTEST || IsMouseMessage(message.Msg))) {
    return CallWindowProcedure(::DefWindowProcW, GetHandle(), message);
  }
  Inherited::DefaultHandler(message);
}

void TCustomGroupBox::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  CreateSubClass(params, WC_BUTTONW);
  params.Style |= BS_GROUPBOX;
}

TROVANA_DEFINE_CLASS(TGroupBox)

void TGroupBox::Publish(PropertyTable<Self>& table) {
  table.Include(PublishGroupProperties);
  table.Expose(kDockSiteProperties);
  table.Expose("OnDblClick");
}

}  // namespace trovana
