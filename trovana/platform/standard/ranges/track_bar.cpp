#include "trovana/platform/standard/ranges/track_bar.h"

#include <commctrl.h>

#include "trovana/platform/controls/property_groups.h"
#include "trovana/platform/core/property_table.h"

namespace trovana {
namespace {

constexpr TSize kDefaultSize(150, 32);
constexpr int kDefaultTrackMax = 10;

}  // namespace

TROVANA_DEFINE_CLASS(TTrackBar)

void TTrackBar::Publish(PropertyTable<Self>& table) {
  table.Expose(kColorProperties);
  table.Redefine("Max").Default(kDefaultTrackMax);
  table.Redefine("TabStop").Default(true);
  table.Add("Frequency", &Self::GetFrequency, &Self::SetFrequency).Default(1);
  table.Add("Orientation", &Self::GetOrientation, &Self::SetOrientation).Default(trHorizontal);
  table.Add("TickMarks", &Self::GetTickMarks, &Self::SetTickMarks).Default(tmBottomRight);
}

void TTrackBar::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle({});
  SetTabStop(true);
  SetMax(kDefaultTrackMax);
  SetBounds(0, 0, kDefaultSize.cx, kDefaultSize.cy);
}

void TTrackBar::SetFrequency(int value) {
  FFrequency = std::max(value, 1);
  if (HandleAllocated()) ApplyRange();
}

void TTrackBar::Dispatch(TMessage& message) {
  if (message.Msg == CN_HSCROLL || message.Msg == CN_VSCROLL) {
    return SetPosition(SendForInt(TBM_GETPOS));
  }
  Inherited::Dispatch(message);
}

void TTrackBar::ApplyRange() {
  Send(TBM_SETTICFREQ, FFrequency);
  Send(TBM_SETRANGEMIN, FALSE, GetMin());
  Send(TBM_SETRANGEMAX, TRUE, GetMax());
  Send(TBM_SETPAGESIZE, 0, FFrequency);
}

void TTrackBar::ApplyPosition() { Send(TBM_SETPOS, TRUE, GetPosition()); }

void TTrackBar::CreateParams(TCreateParams& params) {
  static constexpr DWORD kTickMarks[] = {TBS_BOTTOM, TBS_TOP, TBS_BOTH};
  Inherited::CreateParams(params);
  CreateCommonSubClass(params, TRACKBAR_CLASSW, ICC_BAR_CLASSES);
  params.Style |= TBS_AUTOTICKS | kTickMarks[Ord(FTickMarks)];
  if (FOrientation == trVertical) params.Style |= TBS_VERT;
}

}  // namespace trovana
