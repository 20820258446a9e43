#include "trovana/ui/editors-extra/groups/group_box_properties.h"

#include <vssym32.h>

#include "trovana/platform/core/property_table.h"
#include "trovana/ui/editors-extra/groups/group_box.h"

namespace trovana::ui {

TcxGroupBoxCaptionSide GroupBoxAlignmentToCaptionSide(TcxCaptionAlignment alignment) {
  constexpr TcxGroupBoxCaptionSide kSides[] = {gcsTop,    gcsTop,   gcsTop,  gcsBottom, gcsBottom,
                                               gcsBottom, gcsLeft,  gcsLeft, gcsLeft,   gcsRight,
                                               gcsRight,  gcsRight, gcsNone};
  return kSides[Ord(alignment)];
}

TROVANA_DEFINE_CLASS(TcxPanelStyle)

void TcxPanelStyle::Publish(PropertyTable<Self>& table) {
  table.Add("Active", &Self::GetActive, &Self::SetActive).Default(false);
  table.Add("BorderWidth", &Self::GetBorderWidth, &Self::SetBorderWidth).Default(0);
  table.Add("CaptionIndent", &Self::GetCaptionIndent, &Self::SetCaptionIndent)
      .Default(kMinCaptionIndent);
  table.Add("OfficeBackgroundKind", &Self::GetOfficeBackgroundKind, &Self::SetOfficeBackgroundKind)
      .Default(pobkOffice11Color);
  table.Add("WordWrap", &Self::GetWordWrap, &Self::SetWordWrap).Default(false);
}

void TcxPanelStyle::Create(TcxCustomGroupBox* owner) { FOwner = owner; }

TPersistent* TcxPanelStyle::GetOwner() const { return FOwner; }

void TcxPanelStyle::ChangedWhileActive() {
  if (FActive && FOwner) FOwner->PanelStyleChanged();
}

void TcxPanelStyle::SetActive(bool value) {
  FActive = value;
  if (FOwner) FOwner->PanelStyleChanged();
}

void TcxPanelStyle::SetBorderWidth(int value) {
  if (value == FBorderWidth) return;
  FBorderWidth = std::max(value, 0);
  ChangedWhileActive();
}

void TcxPanelStyle::SetCaptionIndent(int value) {
  value = std::max(value, kMinCaptionIndent);
  if (value == FCaptionIndent) return;
  FCaptionIndent = value;
  ChangedWhileActive();
}

void TcxPanelStyle::SetOfficeBackgroundKind(TcxPanelOffice11BackgroundKind value) {
  if (value == FOfficeBackgroundKind) return;
  FOfficeBackgroundKind = value;
  if (FOwner && FOwner->GetStyle()->GetLookAndFeel()->GetKind() == lfOffice11) {
    ChangedWhileActive();
  }
}

void TcxPanelStyle::SetWordWrap(bool value) {
  if (value == FWordWrap) return;
  FWordWrap = value;
  ChangedWhileActive();
}

void TcxPanelStyle::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other) return Inherited::Assign(source);
  SetActive(other->FActive);
  SetCaptionIndent(other->FCaptionIndent);
  SetWordWrap(other->FWordWrap);
  SetOfficeBackgroundKind(other->FOfficeBackgroundKind);
}

TROVANA_DEFINE_CLASS(TcxCustomGroupBoxProperties)

ClassRef<TcxCustomEdit> TcxCustomGroupBoxProperties::GetEditControlClass() const {
  return ClassOf<TcxCustomGroupBox>();
}

ClassRef<TcxCustomEditViewData> TcxCustomGroupBoxProperties::GetViewDataClass() const {
  return ClassOf<TcxGroupBoxViewData>();
}

ClassRef<TcxCustomEditViewInfo> TcxCustomGroupBoxProperties::GetViewInfoClass() const {
  return ClassOf<TcxGroupBoxViewInfo>();
}

}  // namespace trovana::ui
