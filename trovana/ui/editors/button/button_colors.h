#pragma once

#include <array>

#include "trovana/ui/foundation/base/persistent.h"
#include "trovana/ui/foundation/painters/painter_types.h"

namespace trovana {
class TControl;
}

namespace trovana::ui {

TROVANA_ENUM(TcxButtonAssignedColor, cxbcDefault, cxbcDefaultText, cxbcDisabled, cxbcDisabledText,
             cxbcHot, cxbcHotText, cxbcNormal, cxbcNormalText, cxbcPressed, cxbcPressedText);
using TcxButtonAssignedColors = Set<TcxButtonAssignedColor>;

// The face and text colours of a button in each state; clDefault leaves one to the look and feel.
class TcxButtonColors : public TcxInterfacedPersistent {
  TROVANA_CLASS(TcxButtonColors, TcxInterfacedPersistent)

 public:
  // The owner is the button.
  void Create(TPersistent* owner) override;

  TColor GetColor(TcxButtonAssignedColor index) const { return FColors[Ord(index)]; }
  // clNone counts as clDefault.
  void SetColor(TcxButtonAssignedColor index, TColor value);
  TcxButtonAssignedColors GetAssignedColors() const;
  // Resets the colours that are not in the set; works only at design time.
  void SetAssignedColors(TcxButtonAssignedColors value);

  // An unassigned normal colour falls back to the default button's, any other to the normal one.
  TColor GetColorByState(TcxButtonState state) const;
  TColor GetTextColorByState(TcxButtonState state) const;

  // TPersistent
  void Assign(const TPersistent* source) override;

 private:
  static void Publish(PropertyTable<Self>& table);

  TControl& GetButton() const;

  std::array<TColor, kEnumCount<TcxButtonAssignedColor>> FColors{};
};

}  // namespace trovana::ui
