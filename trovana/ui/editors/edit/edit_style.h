#pragma once

#include "trovana/ui/editors/container/style_controller.h"
#include "trovana/ui/editors/edit/edit_types.h"
#include "trovana/ui/foundation/base/geometry.h"

namespace trovana::ui {

using TcxEditGradientDirection = TcxDirection;

inline constexpr TcxContainerStyleValue esvButtonStyle{10};
inline constexpr TcxContainerStyleValue esvButtonTransparency{11};
inline constexpr TcxContainerStyleValue esvPopupBorderStyle{12};
inline constexpr TcxContainerStyleValue esvGradientButtons{13};
inline constexpr TcxContainerStyleValue esvGradient{14};
inline constexpr TcxContainerStyleValue esvGradientDirection{15};
inline constexpr TcxContainerStyleValues kEditStyleValues =
    TcxContainerStyleValues::Range(esvButtonStyle, esvGradientDirection);

// A container's style with the look of an editor's buttons and popup. Of what it adds, only
// ButtonStyle may differ from state to state; the rest lives on the normal style.
class TcxCustomEditStyle : public TcxContainerStyle {
  TROVANA_CLASS(TcxCustomEditStyle, TcxContainerStyle)

 public:
  void Create(TPersistent* owner, bool directAccess, TcxContainerStyle* parentStyle,
              TcxContainerState state) override;

  // Null unless the style is an editor's.
  TcxCustomEdit* GetEdit() const { return FEdit; }
  TcxCustomEditStyle* GetBaseStyle() const {
    return static_cast<TcxCustomEditStyle*>(GetRootStyle());
  }

  TcxEditBorderStyle GetBorderStyle() const {
    return static_cast<TcxEditBorderStyle>(Inherited::GetBorderStyle());
  }
  void SetBorderStyle(TcxEditBorderStyle value) {
    Inherited::SetBorderStyle(static_cast<TcxContainerBorderStyle>(value));
  }
  TcxEditButtonStyle GetButtonStyle() const;
  void SetButtonStyle(TcxEditButtonStyle value);
  TcxEditButtonTransparency GetButtonTransparency() const;
  void SetButtonTransparency(TcxEditButtonTransparency value);
  bool GetGradient() const;
  void SetGradient(bool value);
  bool GetGradientButtons() const;
  void SetGradientButtons(bool value);
  TcxEditGradientDirection GetGradientDirection() const;
  void SetGradientDirection(TcxEditGradientDirection value);
  TcxEditPopupBorderStyle GetPopupBorderStyle() const;
  void SetPopupBorderStyle(TcxEditPopupBorderStyle value);
  bool GetPopupCloseButton() const { return GetBaseStyle()->FValues.PopupCloseButton; }
  void SetPopupCloseButton(bool value);

  // TcxContainerStyle
  bool HasFrame() const override;
  int GetValueCount() const override;
  std::wstring_view GetValueName(TcxContainerStyleValue value) const override;
  TcxContainerStyleValues GetHiddenExtendedStyleValues() const override;

  // TPersistent
  void Assign(const TPersistent* source) override;

 protected:
  // TcxContainerStyle
  TcxStyleController* GetDefaultStyleController() const override;

 private:
  // Starts with the defaults.
  struct Values {
    TcxEditButtonStyle ButtonStyle = btsDefault;
    TcxEditButtonTransparency ButtonTransparency = ebtNone;
    TcxEditPopupBorderStyle PopupBorderStyle = epbsDefault;
    TcxEditGradientDirection GradientDirection = dirDown;
    bool Gradient = false;
    bool GradientButtons = false;
    bool PopupCloseButton = true;
  };

  static void Publish(PropertyTable<Self>& table);

  template <class T>
  T LookUp(TcxContainerStyleValue value, T Values::*field) const;
  template <class T>
  void SetOnBaseStyle(TcxContainerStyleValue value, T Values::*field, T newValue);

  TcxCustomEdit* FEdit = nullptr;
  Values FValues;
};

// An editor's style with its values published.
class TcxEditStyle : public TcxCustomEditStyle {
  TROVANA_CLASS(TcxEditStyle, TcxCustomEditStyle)

 private:
  static void Publish(PropertyTable<Self>& table);
};

// Four styles from which any number of editors take the values that they do not assign.
class TcxEditStyleController : public TcxStyleController {
  TROVANA_CLASS(TcxEditStyleController, TcxStyleController)

 public:
  TcxEditStyle* GetStyleByState(TcxContainerState state) const {
    return static_cast<TcxEditStyle*>(GetStateStyle(state));
  }
  TcxEditStyle* GetStyle() const { return GetStyleByState(cstNormal); }
  TcxEditStyle* GetStyleDisabled() const { return GetStyleByState(cstDisabled); }
  TcxEditStyle* GetStyleFocused() const { return GetStyleByState(cstFocused); }
  TcxEditStyle* GetStyleHot() const { return GetStyleByState(cstHot); }

 protected:
  // TcxStyleController
  ClassRef<TcxContainerStyle> StyleClass() const override { return ClassOf<TcxEditStyle>(); }

 private:
  static void Publish(PropertyTable<Self>& table);
};

// The controller of every standalone editor that has chosen none. Null before the start-up.
TcxEditStyleController* GetDefaultEditStyleController();

}  // namespace trovana::ui
