#pragma once

#include <vector>

#include "trovana/platform/core/component.h"
#include "trovana/ui/editors/container/container_styles.h"

namespace trovana::ui {

// Four styles from which any number of containers take the values that they do not assign.
class TcxStyleController : public TComponent {
  TROVANA_CLASS(TcxStyleController, TComponent)

 public:
  void Create(TComponent* owner) override;
  void Destroy() override;

  TcxContainerStyles& GetStyles() const { return *FStyles; }
  TcxContainerStyle* GetStyle() const { return FStyles->GetNormalStyle(); }
  TcxContainerStyle* GetStateStyle(TcxContainerState state) const {
    return FStyles->GetStateStyle(state);
  }

  // Called by the normal styles that begin and cease to use the controller.
  virtual void AddStyle(TcxContainerStyle* style);
  virtual void RemoveStyle(TcxContainerStyle* style);
  // Raises OnStyleChanged, and then tells those styles.
  void NotifyStylesChanged();

  // Scales the assigned font once, however many containers ask.
  void ScaleFont(int multiplier, int divisor);

  // TComponent
  void Loaded() override;

  // Offered, for a descendant to expose.
  TNotifyEvent OnStyleChanged;

 protected:
  virtual ClassRef<TcxContainerStyle> StyleClass() const { return ClassOf<TcxContainerStyle>(); }
  virtual ClassRef<TcxContainerStyles> StylesClass() const { return ClassOf<TcxContainerStyles>(); }

 private:
  static void Publish(PropertyTable<Self>& table);

  Owned<TcxContainerStyles> FStyles;
  std::vector<TcxContainerStyle*> FListeners;
  bool FFontScaled = false;
};

// The controller of the styles that have chosen none; it may be null. Whoever sets one owns it.
TcxStyleController* GetDefaultStyleController();
void SetDefaultStyleController(TcxStyleController* controller);

}  // namespace trovana::ui
