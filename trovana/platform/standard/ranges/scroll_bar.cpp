#include "trovana/platform/standard/ranges/scroll_bar.h"

#include <commctrl.h>

#include "trovana/platform/core/property_table.h"

namespace trovana {
namespace {

constexpr int kDefaultLength = 121;

}  // namespace

TROVANA_DEFINE_CLASS(TScrollBar)

void TScrollBar::Publish(PropertyTable<Self>& table) {
  table.Redefine("TabStop").Default(true);
  table.Add("Kind", &Self::GetKind, &Self::SetKind).Default(sbHorizontal);
  table.Add("LargeChange", &Self::GetLargeChange, &Self::SetLargeChange).Default(1);
  table.Add("PageSize", &Self::GetPageSize, &Self::SetPageSize).Default(0);
  table.Add("SmallChange", &Self::GetSmallChange, &Self::SetSmallChange).Default(1);
  table.Add("OnScroll", &Self::OnScroll);
}

void TScrollBar::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle({csDoubleClicks, csOpaque});
  SetTabStop(true);
  SetBounds(0, 0, kDefaultLength, ::GetSystemMetrics(SM_CYHSCROLL));
}

void TScrollBar::SetPageSize(int value) {
  FPageSize = std::max(value, 0);
  if (HandleAllocated()) ApplyRange();
}

int64_t TScrollBar::TargetOf(TScrollCode code) const {
  const int64_t position = GetPosition();
  switch (code) {
    case scLineUp:
      return position - FSmallChange;
    case scLineDown:
      return position + FSmallChange;
    case scPageUp:
      return position - FLargeChange;
    case scPageDown:
      return position + FLargeChange;
    case scPosition:
    case scTrack: {
      SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_TRACKPOS};
      ::GetScrollInfo(GetHandle(), SB_CTL, &info);
      return info.nTrackPos;
    }
    case scTop:
      return GetMin();
    case scBottom:
      return GetMax();
    default:
      return position;
  }
}

void TScrollBar::Scroll(TScrollCode code) {
  const int64_t last = int64_t{GetMax()} - std::max(FPageSize - 1, 0);
  auto position = static_cast<int>(std::max<int64_t>(std::min(TargetOf(code), last), GetMin()));
  OnScroll(this, code, position);
  if (!IsDestroying()) SetPosition(position);
}

void TScrollBar::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CN_HSCROLL:
    case CN_VSCROLL:
      Scroll(static_cast<TScrollCode>(message.WParamLo()));
      break;
    case CN_CTLCOLORSCROLLBAR:
      // The track keeps the system's colour.
      message.Result =
          ::DefWindowProcW(GetHandle(), WM_CTLCOLORSCROLLBAR, message.WParam, message.LParam);
      break;
    default:
      Inherited::Dispatch(message);
  }
}

void TScrollBar::ApplyRange() {
  const SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE, GetMin(), GetMax(),
                        static_cast<UINT>(FPageSize)};
  ::SetScrollInfo(GetHandle(), SB_CTL, &info, TRUE);
}

void TScrollBar::ApplyPosition() { ::SetScrollPos(GetHandle(), SB_CTL, GetPosition(), TRUE); }

void TScrollBar::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  CreateSubClass(params, WC_SCROLLBARW);
  params.Style |= FKind == sbVertical ? SBS_VERT : SBS_HORZ;
}

}  // namespace trovana
