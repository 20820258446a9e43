#include "trovana/platform/standard/ranges/progress_bar.h"

#include <commctrl.h>

#include "trovana/platform/core/property_table.h"

namespace trovana {
namespace {

constexpr TSize kDefaultSize(150, 17);

}  // namespace

TROVANA_DEFINE_CLASS(TProgressBar)

void TProgressBar::Publish(PropertyTable<Self>& table) {
  table.Add("Orientation", &Self::GetOrientation, &Self::SetOrientation).Default(pbHorizontal);
  table.Add("Smooth", &Self::GetSmooth, &Self::SetSmooth).Default(false);
}

void TProgressBar::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle({});
  SetBounds(0, 0, kDefaultSize.cx, kDefaultSize.cy);
}

void TProgressBar::ApplyRange() { Send(PBM_SETRANGE32, GetMin(), GetMax()); }

void TProgressBar::ApplyPosition() { Send(PBM_SETPOS, GetPosition()); }

void TProgressBar::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  CreateCommonSubClass(params, PROGRESS_CLASSW, ICC_PROGRESS_CLASS);
  if (FOrientation == pbVertical) params.Style |= PBS_VERTICAL;
  if (FSmooth) params.Style |= PBS_SMOOTH;
}

}  // namespace trovana
