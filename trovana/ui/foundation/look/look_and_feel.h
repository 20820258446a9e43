#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "trovana/ui/foundation/base/persistent.h"
#include "trovana/ui/foundation/themes/themed_object_type.h"

namespace trovana::ui {

class TcxCustomLookAndFeelPainter;

TROVANA_ENUM(TcxLookAndFeelKind, lfFlat, lfStandard, lfUltraFlat, lfOffice11);

TROVANA_ENUM(TcxLookAndFeelValue, lfvKind, lfvNativeStyle, lfvSkinName);
using TcxLookAndFeelValues = Set<TcxLookAndFeelValue>;

// Marks a control whose look and feel governs everything inside it.
class IcxLookAndFeelContainer {
 protected:
  virtual ~IcxLookAndFeelContainer() = default;
};

// Chooses the painter of a control. What is not assigned here follows the master, and in the end
// RootLookAndFeel(), whose settings are thus those of the whole program.
class TcxLookAndFeel : public TcxInterfacedPersistent {
  TROVANA_CLASS(TcxLookAndFeel, TcxInterfacedPersistent)

 public:
  static constexpr TcxLookAndFeelKind kDefaultKind = lfUltraFlat;

  // The getters give the values in effect; the setters also mark theirs as assigned.
  TcxLookAndFeelKind GetKind() const { return Source(lfvKind).FKind; }
  void SetKind(TcxLookAndFeelKind value);
  bool GetNativeStyle() const { return Source(lfvNativeStyle).FNativeStyle; }
  void SetNativeStyle(bool value);
  const std::wstring& GetSkinName() const { return Source(lfvSkinName).FSkinName; }
  void SetSkinName(std::wstring_view value);

  TcxLookAndFeelValues GetAssignedValues() const { return FAssignedValues; }
  void SetAssignedValues(TcxLookAndFeelValues value);
  void ResetAssignedValues() { SetAssignedValues({}); }

  // The root unless another was set; null for the root itself.
  TcxLookAndFeel* GetMasterLookAndFeel() const { return FMaster; }
  // Null goes back to the root. Ignored by the root, and where it would close a circle.
  void SetMasterLookAndFeel(TcxLookAndFeel* master);
  // Reports those of the master's changed values that are not assigned here.
  void HandleMasterChange(TcxLookAndFeel* master, TcxLookAndFeelValues changed);
  // Reports every value as changed, here and to all followers: the painters have changed.
  void Refresh();

  // The themed painter when NativeStyle is on and the themes open, else the skin's, else the
  // kind's. GetPainter goes by the button theme.
  const TcxCustomLookAndFeelPainter& GetPainter() const;
  const TcxCustomLookAndFeelPainter& SelectPainterForObjectType(TdxThemedObjectType type) const;
  const TcxCustomLookAndFeelPainter& SelectPainterForObjectTypes(TdxThemedObjectTypes types) const;
  // Null unless GetPainter gives a skin's painter.
  const TcxCustomLookAndFeelPainter* GetSkinPainter() const;

  // Copies the assigned values, but not the master.
  void Assign(const TPersistent* source) override;

  Event<void(TcxLookAndFeel* sender, TcxLookAndFeelValues changed)> OnChanged;

 protected:
  void Create(TPersistent* owner) override;
  void Destroy() override;

 private:
  friend TcxLookAndFeel& RootLookAndFeel();

  static void Publish(PropertyTable<Self>& table);

  void CreateRoot() {}
  template <TcxLookAndFeelValue kValue>
  bool IsAssigned() const {
    return FAssignedValues.Contains(kValue);
  }
  const TcxLookAndFeel& Source(TcxLookAndFeelValue value) const;
  bool UsesThemes(TdxThemedObjectTypes types) const;
  void Follow(TcxLookAndFeel* master);
  template <class Change>
  void Modify(Change change);
  template <class Tell>
  void Announce(TcxLookAndFeelValues changed, Tell tellFollower);
  void Changed(TcxLookAndFeelValues changed);

  TcxLookAndFeelKind FKind = kDefaultKind;
  bool FNativeStyle = false;
  std::wstring FSkinName;
  TcxLookAndFeelValues FAssignedValues;
  TcxLookAndFeel* FMaster = nullptr;
  std::vector<TcxLookAndFeel*> FFollowers;
};

TcxLookAndFeel& RootLookAndFeel();

const TcxCustomLookAndFeelPainter& cxPainterOfKind(TcxLookAndFeelKind kind);

}  // namespace trovana::ui
