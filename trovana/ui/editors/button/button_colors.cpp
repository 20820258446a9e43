#include "trovana/ui/editors/button/button_colors.h"

#include "trovana/platform/controls/control.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/ui/foundation/drawing/colors.h"

namespace trovana::ui {
namespace {

struct StateColors {
  TcxButtonAssignedColor Face;
  TcxButtonAssignedColor Text;
};

// By button state.
constexpr StateColors kStateColors[] = {{cxbcDefault, cxbcDefaultText},
                                        {cxbcNormal, cxbcNormalText},
                                        {cxbcHot, cxbcHotText},
                                        {cxbcPressed, cxbcPressedText},
                                        {cxbcDisabled, cxbcDisabledText}};

StateColors FallbackOf(TcxButtonState state) {
  return kStateColors[Ord(state == cxbsNormal ? cxbsDefault : cxbsNormal)];
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxButtonColors)

void TcxButtonColors::Publish(PropertyTable<Self>& table) {
  constexpr std::pair<std::string_view, TcxButtonAssignedColor> kProperties[] = {
      {"Default", cxbcDefault},   {"DefaultText", cxbcDefaultText},
      {"Normal", cxbcNormal},     {"NormalText", cxbcNormalText},
      {"Hot", cxbcHot},           {"HotText", cxbcHotText},
      {"Pressed", cxbcPressed},   {"PressedText", cxbcPressedText},
      {"Disabled", cxbcDisabled}, {"DisabledText", cxbcDisabledText}};
  table.Add("AssignedColors", &Self::GetAssignedColors, &Self::SetAssignedColors).Stored(false);
  for (const auto& [name, index] : kProperties) {
    table.Add(name, &Self::GetColor, &Self::SetColor, index).Default(clDefault);
  }
}

void TcxButtonColors::Create(TPersistent* owner) {
  Inherited::Create(owner);
  FColors.fill(clDefault);
}

TControl& TcxButtonColors::GetButton() const { return *As<TControl>(GetOwner()); }

void TcxButtonColors::SetColor(TcxButtonAssignedColor index, TColor value) {
  if (value == clNone) value = clDefault;
  if (std::exchange(FColors[Ord(index)], value) != value) GetButton().Invalidate();
}

TcxButtonAssignedColors TcxButtonColors::GetAssignedColors() const {
  TcxButtonAssignedColors assigned;
  for (auto index : TcxButtonAssignedColors::All())
    assigned.Put(index, GetColor(index) != clDefault);
  return assigned;
}

void TcxButtonColors::SetAssignedColors(TcxButtonAssignedColors value) {
  if (!GetButton().IsDesigning()) return;
  for (auto index : TcxButtonAssignedColors::All() - value) SetColor(index, clDefault);
}

TColor TcxButtonColors::GetColorByState(TcxButtonState state) const {
  return cxColorOr(GetColor(kStateColors[Ord(state)].Face), GetColor(FallbackOf(state).Face));
}

TColor TcxButtonColors::GetTextColorByState(TcxButtonState state) const {
  return cxColorOr(GetColor(kStateColors[Ord(state)].Text), GetColor(FallbackOf(state).Text));
}

void TcxButtonColors::Assign(const TPersistent* source) {
  const auto* colors = dynamic_cast<const TcxButtonColors*>(source);
  if (!colors) return Inherited::Assign(source);
  FColors = colors->FColors;
  GetButton().Invalidate();
}

}  // namespace trovana::ui
