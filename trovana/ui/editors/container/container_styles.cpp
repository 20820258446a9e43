#include "trovana/ui/editors/container/container_styles.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxContainerStyles)

void TcxContainerStyles::Create(TPersistent* owner, ClassRef<TcxContainerStyle> styleClass) {
  for (TcxContainerState state : TcxContainerStateFlags::All()) {
    FStyles[Ord(state)] = styleClass.New(owner, false, GetNormalStyle(), state);
  }
}

// The normal style goes last, as the others refer to it.
void TcxContainerStyles::Destroy() {
  for (auto style = FStyles.rbegin(); style != FStyles.rend(); ++style) style->reset();
  Inherited::Destroy();
}

void TcxContainerStyles::SetChangeHandler(const TNotifyEvent& handler) {
  for (const auto& style : FStyles) style->OnChanged = handler;
}

}  // namespace trovana::ui
