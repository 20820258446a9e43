#pragma once

#include "trovana/platform/core/startup.h"
#include "trovana/ui/editors-extra/groups/radio_button.h"
#include "trovana/ui/editors-extra/groups/radio_group_properties.h"
#include "trovana/ui/editors-extra/groups/radio_group_view.h"
#include "trovana/ui/editors-extra/repository/typed_item.h"
#include "trovana/ui/editors/dropdown/filter_helpers.h"

namespace trovana::ui {

class TcxCustomRadioGroup;

// The radio button of one item of a group. The group owns it and hears of all it does.
class TcxCustomRadioGroupButton : public TcxRadioButton, public IcxContainerInnerControl {
  TROVANA_CLASS(TcxCustomRadioGroupButton, TcxRadioButton)

 public:
  void Create(TComponent* owner) override;
  void Destroy() override;

  TcxCustomRadioGroup* GetRadioGroup() const { return FGroup; }
  // Set by the group, which hears of no change that it makes itself.
  void SetCheckedByGroup(bool value);

  // IcxContainerInnerControl
  TWinControl* GetHostedControl() override { return this; }
  TcxContainer* GetContainer() const override;

  // TcxRadioButton
  void DrawBackground() override;
  bool IsInplace() const override;
  bool IsNativeStyle() const override;
  bool IsNativeBackground() const override;
  bool IsTransparent() const override;

  // TButtonControl
  void SetChecked(bool value) override;

  // TWinControl
  bool CanFocus() const override;
  void DoEnter() override;
  void DoExit() override;
  void KeyPress(wchar_t& key) override;

  // TControl
  void WndProc(TMessage& message) override;
  void Dispatch(TMessage& message) override;
  void Click() override;

 private:
  TcxCustomRadioGroup* FGroup = nullptr;
  bool FCheckedByGroup = false;
  bool FMousePressing = false;
  bool FInClickCommand = false;
};

// A group of radio buttons whose edit value is the value of the checked item. ItemIndex is offered.
class TcxCustomRadioGroup : public TcxCustomButtonGroup {
  TROVANA_CLASS(TcxCustomRadioGroup, TcxCustomButtonGroup)

 public:
  TcxCustomRadioGroupProperties* GetProperties() const {
    return static_cast<TcxCustomRadioGroupProperties*>(Inherited::GetProperties());
  }
  TcxCustomRadioGroupProperties* GetActiveProperties() const {
    return static_cast<TcxCustomRadioGroupProperties*>(Inherited::GetActiveProperties());
  }
  TcxCustomRadioGroupButton* GetRadioButton(int index) const {
    return static_cast<TcxCustomRadioGroupButton*>(GetButton(index));
  }

  // Kept out of range: an index above the last is the last, one below -1 is -1.
  int GetItemIndex() const;
  void SetItemIndex(int value);

  // A button has been checked by the user.
  void ButtonChecked(TcxCustomRadioGroupButton* button);
  void AddGroupButton(TWinControl* button) { AddButton(button, GetButtonCount()); }
  void RemoveGroupButton(TWinControl* button) { RemoveButton(button); }

  // TcxCustomButtonGroup
  void UpdateButtons() override;

  // TcxCustomEdit
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;
  Variant PrepareEditValueHook(const Variant& displayValue, bool focused) override;
  void Clear() override { SetItemIndex(-1); }
  void Activate(Owned<TcxCustomEditData>& editData) override;

  // TcxContainer
  bool IsContainerFocused() const override;
  void SetDragKind(TDragKind value) override;

  // TWinControl. The group lays out its buttons itself, for either reading order.
  void FlipChildren(bool allLevels) override {}
  void SetFocus() override;
  void GetTabOrderList(std::vector<TWinControl*>& list) override;
  void SetParentBackground(bool value) override;

  // TControl
  void Dispatch(TMessage& message) override;
  void SetDragMode(TDragMode value) override;

  // TComponent
  void Loaded() override;
  std::vector<TComponent*> GetChildren(TComponent* root) override;

 protected:
  void InternalSetEditValue(const Variant& value, bool useEditingQuery, bool fromButton);

  // TcxCustomButtonGroup
  TWinControl* CreateButton() override;
  void UpdateButtonsStyle() override;

  // TcxCustomEdit
  void Initialize() override;
  void SetEditValueInternal(const Variant& value, bool useEditingQuery) override;

 private:
  static void Publish(PropertyTable<Self>& table);

  bool KeepsStoredIndex() const;
  int GetCheckedButtonIndex() const;
  void FocusButton(int index);
  void SyncAfterLoad();

  int FItemIndex = -1;
  bool FButtonCheckedRunning = false;
  bool FFocusedWhenChecked = false;
};

// The same, published.
class TcxRadioGroup : public TcxCustomRadioGroup {
  TROVANA_CLASS(TcxRadioGroup, TcxCustomRadioGroup)

 public:
  // TcxCustomEdit
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;

 private:
  static void Publish(PropertyTable<Self>& table);
};

// Has a filter on a radio group column choose one of its items.
class TcxFilterRadioGroupHelper : public TcxFilterComboBoxHelper {
 public:
  TcxFilterControlOperatorKinds GetAllowedOperators(const TcxCustomEditProperties* properties,
                                                    TcxValueTypeClass valueType,
                                                    bool extended) const override;
  void SetupFilterEditProperties(TcxCustomEditProperties* properties,
                                 const TcxCustomEditProperties* source,
                                 bool keepButtons) const override;
  TcxFilterEditValue ReadFilterValue(TcxCustomEdit* edit,
                                     const TcxCustomEditProperties* properties) const override;
  void AssignFilterValue(TcxCustomEdit* edit, const TcxCustomEditProperties* properties,
                         const Variant& value) const override;
  bool PrefersDisplayText() const override { return true; }
};

// Settings that radio groups share.
class TcxEditRepositoryRadioGroupItem : public RepositoryItemOf<TcxRadioGroupProperties> {
  TROVANA_CLASS(TcxEditRepositoryRadioGroupItem, TcxEditRepositoryItem)
};

void RegisterRadioGroup(Startup& startup);

}  // namespace trovana::ui
