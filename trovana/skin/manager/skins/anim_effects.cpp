#include "trovana/skin/manager/skins/anim_effects.h"

#include "trovana/platform/core/property_table.h"

namespace trovana::skin {

TROVANA_DEFINE_CLASS(TacBtnEffects)
TROVANA_DEFINE_CLASS(TacFormAnimation)
TROVANA_DEFINE_CLASS(TacFormShow)
TROVANA_DEFINE_CLASS(TacPageChange)
TROVANA_DEFINE_CLASS(TacDialogShow)
TROVANA_DEFINE_CLASS(TacSkinChanging)
TROVANA_DEFINE_CLASS(TacAnimEffects)

void TacBtnEffects::Publish(PropertyTable<Self>& table) {
  table.Add("Events", &Self::Events).Default(kAllEvents);
}

void TacFormAnimation::Publish(PropertyTable<Self>& table) {
  table.Add("Active", &Self::Active).Default(true);
  table.Add("Time", &Self::Time).Default(0);
}

void TacSkinChanging::Publish(PropertyTable<Self>& table) {
  table.Redefine("Time").Default(kDefaultTime);
}

void TacAnimEffects::Publish(PropertyTable<Self>& table) {
  table.Add("Buttons", &Self::GetButtons);
  table.Add("DialogShow", &Self::GetDialogShow);
  table.Add("FormShow", &Self::GetFormShow);
  table.Add("PageChange", &Self::GetPageChange);
  table.Add("SkinChanging", &Self::GetSkinChanging);
}

void TacAnimEffects::SetManager(TsSkinManager* manager) {
  FManager = manager;
  FButtons->Manager = manager;
}

}  // namespace trovana::skin
