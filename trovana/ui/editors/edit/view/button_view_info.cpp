#include "trovana/ui/editors/edit/view/button_view_info.h"

#include "trovana/ui/editors/support/frames.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxEditButtonViewInfo)

void TcxEditButtonViewInfo::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TcxEditButtonViewInfo*>(source);
  if (!other) return Inherited::Assign(source);
  Bounds = other->Bounds;
  BackgroundColor = other->BackgroundColor;
  State = other->State;
  Style = other->Style;
  ThemeState = other->ThemeState;
}

bool TcxEditButtonViewInfo::LooksLike(const TcxEditButtonViewInfo& other) const {
  return Style == other.Style && State == other.State && BackgroundColor == other.BackgroundColor &&
         ThemeState == other.ThemeState;
}

TcxRegion TcxEditButtonViewInfo::GetUpdateRegionAgainst(
    const TcxEditButtonViewInfo& previous) const {
  return LooksLike(previous) ? TcxRegion::CreateEmpty() : TcxRegion::CreateFromRect(Bounds);
}

bool TcxEditButtonViewInfo::RepaintIfChanged(TWinControl& control,
                                             const TcxEditButtonViewInfo& previous,
                                             TPoint offset) const {
  if (LooksLike(previous)) return false;
  InvalidateControlRect(&control, Bounds.Moved(offset), EraseOnInvalidate);
  return true;
}

void TcxEditButtonViewInfo::Offset(int dx, int dy) {
  Bounds.Offset(dx, dy);
  VisibleBounds.Offset(dx, dy);
}

}  // namespace trovana::ui
