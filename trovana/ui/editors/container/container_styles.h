#pragma once

#include <array>

#include "trovana/ui/editors/container/container_style.h"

namespace trovana::ui {

// The four styles of a container or a style controller, one for each state.
class TcxContainerStyles : public TObject {
  TROVANA_CLASS(TcxContainerStyles, TObject)

 public:
  virtual void Create(TPersistent* owner, ClassRef<TcxContainerStyle> styleClass);
  void Destroy() override;

  TcxContainerStyle* GetStateStyle(TcxContainerState state) const {
    return FStyles[Ord(state)].get();
  }
  TcxContainerStyle* GetNormalStyle() const { return GetStateStyle(cstNormal); }
  TcxContainerStyle* GetFocusedStyle() const { return GetStateStyle(cstFocused); }
  TcxContainerStyle* GetDisabledStyle() const { return GetStateStyle(cstDisabled); }
  TcxContainerStyle* GetHotStyle() const { return GetStateStyle(cstHot); }

  // These copy the given style into the owned one.
  void AssignStateStyle(TcxContainerState state, const TcxContainerStyle* style) {
    GetStateStyle(state)->Assign(style);
  }
  void SetNormalStyle(const TcxContainerStyle* style) { AssignStateStyle(cstNormal, style); }
  void SetFocusedStyle(const TcxContainerStyle* style) { AssignStateStyle(cstFocused, style); }
  void SetDisabledStyle(const TcxContainerStyle* style) { AssignStateStyle(cstDisabled, style); }
  void SetHotStyle(const TcxContainerStyle* style) { AssignStateStyle(cstHot, style); }

  void SetChangeHandler(const TNotifyEvent& handler);

 private:
  std::array<Owned<TcxContainerStyle>, kEnumCount<TcxContainerState>> FStyles;
};

}  // namespace trovana::ui
