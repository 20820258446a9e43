#include "trovana/platform/standard/ranges/up_down.h"

#include <commctrl.h>

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/text/text.h"

namespace trovana {
namespace {

constexpr TSize kDefaultSize(17, 21);

}  // namespace

TROVANA_DEFINE_CLASS(TUpDown)

void TUpDown::Publish(PropertyTable<Self>& table) {
  table.Add("Associate", &Self::GetAssociate, &Self::SetAssociate);
  table.Add("Increment", &Self::GetIncrement, &Self::SetIncrement).Default(1);
  table.Add("Orientation", &Self::GetOrientation, &Self::SetOrientation).Default(udVertical);
  table.Add("Wrap", &Self::GetWrap, &Self::SetWrap).Default(false);
}

void TUpDown::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle({});
  SetBounds(0, 0, kDefaultSize.cx, kDefaultSize.cy);
}

void TUpDown::Destroy() {
  SetAssociate(nullptr);
  Inherited::Destroy();
}

// The hook is never taken out, since others may have been put over it; it only falls silent.
void TUpDown::SetAssociate(TWinControl* value) {
  FAssociate = value;
  FAssociation.reset();
  if (!value) return;
  FAssociation = std::make_shared<TUpDown*>(this);
  value->WindowProc = [association = std::weak_ptr(FAssociation),
                       next = value->WindowProc](TMessage& message) {
    const auto upDown = association.lock();
    if (!upDown || !(*upDown)->TakesAssociateMessage(message)) next(message);
  };
  value->SetText(IntToStr(GetPosition()));
}

bool TUpDown::TakesAssociateMessage(const TMessage& message) {
  if (message.Msg == CM_EXIT) ReadAssociate();
  const bool isArrow = message.WParam == VK_UP || message.WParam == VK_DOWN;
  if (message.Msg != WM_KEYDOWN || !isArrow || !GetEnabled()) return false;
  Step(message.WParam == VK_UP ? 1 : -1);
  return true;
}

void TUpDown::ReadAssociate() {
  if (!FAssociate) return;
  const int typed =
      std::clamp(StrToIntDef(FAssociate->GetText(), GetPosition()), GetMin(), GetMax());
  if (ShowInAssociate(typed)) SetPosition(typed);
}

void TUpDown::Step(int direction) {
  const int from = FAssociate ? StrToIntDef(FAssociate->GetText(), GetPosition()) : GetPosition();
  int64_t target = from + int64_t{direction} * FIncrement;
  if (FWrap && target > GetMax()) target = GetMin();
  if (FWrap && target < GetMin()) target = GetMax();
  const auto position = static_cast<int>(std::clamp<int64_t>(target, GetMin(), GetMax()));
  if (ShowInAssociate(position)) SetPosition(position);
}

// The associate's OnChange may free this up-down, or the form that holds it; false then.
bool TUpDown::ShowInAssociate(int position) {
  if (!FAssociate) return true;
  const Link alive(this);
  FAssociate->SetText(IntToStr(position));
  return alive != nullptr;
}

void TUpDown::Dispatch(TMessage& message) {
  if (message.Msg != CN_NOTIFY || message.LParamAs<NMHDR*>()->code != UDN_DELTAPOS) {
    return Inherited::Dispatch(message);
  }
  message.Result = TRUE;  // The step is made here, not by the window.
  Step(message.LParamAs<NMUPDOWN*>()->iDelta > 0 ? 1 : -1);
}

void TUpDown::ApplyRange() { Send(UDM_SETRANGE32, GetMin(), GetMax()); }

void TUpDown::ApplyPosition() {
  Send(UDM_SETPOS32, 0, GetPosition());
  if (FAssociate) FAssociate->SetText(IntToStr(GetPosition()));
}

void TUpDown::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  CreateCommonSubClass(params, UPDOWN_CLASSW, ICC_UPDOWN_CLASS);
  params.Style |= UDS_WRAP | (FOrientation == udHorizontal ? UDS_HORZ : 0);
}

}  // namespace trovana
