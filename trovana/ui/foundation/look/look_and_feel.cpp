#include "trovana/ui/foundation/look/look_and_feel.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/ui/foundation/look/skin_painters.h"
#include "trovana/ui/foundation/painters/flat_painter.h"
#include "trovana/ui/foundation/painters/office11_painter.h"
#include "trovana/ui/foundation/painters/themed_painter.h"
#include "trovana/ui/foundation/themes/themes.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxLookAndFeel)

void TcxLookAndFeel::Publish(PropertyTable<Self>& table) {
  table.Add("AssignedValues", &Self::GetAssignedValues, &Self::SetAssignedValues).Stored(false);
  table.Add("Kind", &Self::GetKind, &Self::SetKind).Stored(&Self::IsAssigned<lfvKind>);
  table.Add("NativeStyle", &Self::GetNativeStyle, &Self::SetNativeStyle)
      .Stored(&Self::IsAssigned<lfvNativeStyle>);
  table.Add("SkinName", &Self::GetSkinName, &Self::SetSkinName)
      .Stored(&Self::IsAssigned<lfvSkinName>);
}

void TcxLookAndFeel::Create(TPersistent* owner) {
  Inherited::Create(owner);
  Follow(&RootLookAndFeel());
}

void TcxLookAndFeel::Destroy() {
  OnChanged = nullptr;
  while (!FFollowers.empty()) FFollowers.back()->SetMasterLookAndFeel(nullptr);
  Follow(nullptr);
  Inherited::Destroy();
}

template <class Change>
void TcxLookAndFeel::Modify(Change change) {
  const TcxLookAndFeelKind kind = GetKind();
  const bool nativeStyle = GetNativeStyle();
  const std::wstring skinName = GetSkinName();
  change();
  TcxLookAndFeelValues changed;
  changed.Put(lfvKind, kind != GetKind());
  changed.Put(lfvNativeStyle, nativeStyle != GetNativeStyle());
  changed.Put(lfvSkinName, skinName != GetSkinName());
  Changed(changed);
}

// A handler may free any look and feel, this one included.
template <class Tell>
void TcxLookAndFeel::Announce(TcxLookAndFeelValues changed, Tell tellFollower) {
  const std::vector<Link<TcxLookAndFeel>> followers(FFollowers.begin(), FFollowers.end());
  OnChanged(this, changed);
  for (TcxLookAndFeel* follower : followers) {
    if (follower) tellFollower(*follower);
  }
}

void TcxLookAndFeel::Changed(TcxLookAndFeelValues changed) {
  if (changed.IsEmpty()) return;
  const KeepAlive pin(this);
  Announce(changed, [&](TcxLookAndFeel& follower) { follower.HandleMasterChange(this, changed); });
}

void TcxLookAndFeel::Refresh() {
  Announce(TcxLookAndFeelValues::All(), [](TcxLookAndFeel& follower) { follower.Refresh(); });
}

void TcxLookAndFeel::HandleMasterChange(TcxLookAndFeel*, TcxLookAndFeelValues changed) {
  Changed(changed - FAssignedValues);
}

void TcxLookAndFeel::SetKind(TcxLookAndFeelKind value) {
  Modify([&] {
    FKind = value;
    FAssignedValues.Include(lfvKind);
  });
}

void TcxLookAndFeel::SetNativeStyle(bool value) {
  Modify([&] {
    FNativeStyle = value;
    FAssignedValues.Include(lfvNativeStyle);
  });
}

void TcxLookAndFeel::SetSkinName(std::wstring_view value) {
  Modify([&] {
    FSkinName = value;
    FAssignedValues.Include(lfvSkinName);
  });
}

void TcxLookAndFeel::SetAssignedValues(TcxLookAndFeelValues value) {
  Modify([&] {
    FAssignedValues = value;
    // The root has no master to fall back on, and answers with these.
    if (!value.Contains(lfvKind)) FKind = kDefaultKind;
    if (!value.Contains(lfvNativeStyle)) FNativeStyle = false;
    if (!value.Contains(lfvSkinName)) FSkinName.clear();
  });
}

void TcxLookAndFeel::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TcxLookAndFeel*>(source);
  if (!other) return Inherited::Assign(source);
  Modify([&] {
    FKind = other->FKind;
    FNativeStyle = other->FNativeStyle;
    FSkinName = other->FSkinName;
    FAssignedValues = other->FAssignedValues;
  });
}

void TcxLookAndFeel::SetMasterLookAndFeel(TcxLookAndFeel* master) {
  if (!master) master = &RootLookAndFeel();
  if (master == FMaster) return;
  for (const TcxLookAndFeel* above = master; above; above = above->FMaster) {
    if (above == this) return;
  }
  Modify([&] { Follow(master); });
}

void TcxLookAndFeel::Follow(TcxLookAndFeel* master) {
  if (FMaster) std::erase(FMaster->FFollowers, this);
  FMaster = master;
  if (master) master->FFollowers.push_back(this);
}

const TcxLookAndFeel& TcxLookAndFeel::Source(TcxLookAndFeelValue value) const {
  const TcxLookAndFeel* source = this;
  while (source->FMaster && !source->FAssignedValues.Contains(value)) source = source->FMaster;
  return *source;
}

bool TcxLookAndFeel::UsesThemes(TdxThemedObjectTypes types) const {
  if (!GetNativeStyle()) return false;
  for (TdxThemedObjectType type : types) {
    if (!dxThemeAvailableFor(type)) return false;
  }
  return true;
}

const TcxCustomLookAndFeelPainter& TcxLookAndFeel::GetPainter() const {
  return SelectPainterForObjectType(totButton);
}

const TcxCustomLookAndFeelPainter& TcxLookAndFeel::SelectPainterForObjectType(
    TdxThemedObjectType type) const {
  return SelectPainterForObjectTypes(type);
}

const TcxCustomLookAndFeelPainter& TcxLookAndFeel::SelectPainterForObjectTypes(
    TdxThemedObjectTypes types) const {
  if (UsesThemes(types)) return TcxWinXPLookAndFeelPainter::Instance();
  const TcxCustomLookAndFeelPainter* skin = cxFindSkinPainter(GetSkinName());
  return skin ? *skin : cxPainterOfKind(GetKind());
}

const TcxCustomLookAndFeelPainter* TcxLookAndFeel::GetSkinPainter() const {
  return UsesThemes(totButton) ? nullptr : cxFindSkinPainter(GetSkinName());
}

TcxLookAndFeel& RootLookAndFeel() {
  // Never freed: followers may be destroyed at any point of the shut-down.
  static TcxLookAndFeel* const root =
      NewWith<TcxLookAndFeel>(&TcxLookAndFeel::CreateRoot).release();
  return *root;
}

const TcxCustomLookAndFeelPainter& cxPainterOfKind(TcxLookAndFeelKind kind) {
  switch (kind) {
    case lfFlat:
      return TcxFlatLookAndFeelPainter::Instance();
    case lfStandard:
      return TcxStandardLookAndFeelPainter::Instance();
    case lfOffice11:
      return TcxOffice11LookAndFeelPainter::Instance();
    case lfUltraFlat:
      break;
  }
  return TcxUltraFlatLookAndFeelPainter::Instance();
}

}  // namespace trovana::ui
