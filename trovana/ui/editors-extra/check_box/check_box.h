#pragma once

#include "trovana/platform/controls/actions/control_action_link.h"
#include "trovana/platform/core/startup.h"
#include "trovana/ui/editors-extra/check_box/check_box_properties.h"
#include "trovana/ui/editors-extra/check_box/check_box_view.h"
#include "trovana/ui/editors-extra/repository/typed_item.h"
#include "trovana/ui/editors/edit/custom_edit.h"

namespace trovana::ui {

// The style of a check box, whose border style is that of the check alone.
class TcxCheckBoxStyle : public TcxEditStyle {
  TROVANA_CLASS(TcxCheckBoxStyle, TcxEditStyle)

 public:
  // TcxContainerStyle
  bool HasFrame() const override { return false; }
};

// Shows its edit value as one of three states, with a caption beside the check. A click, the space
// key or the caption's accelerator moves it on to the next state. State and Checked are offered.
class TcxCustomCheckBox : public TcxCustomEdit {
  TROVANA_CLASS(TcxCustomCheckBox, TcxCustomEdit)

 public:
  TcxCustomCheckBoxProperties* GetProperties() const {
    return static_cast<TcxCustomCheckBoxProperties*>(Inherited::GetProperties());
  }
  TcxCustomCheckBoxProperties* GetActiveProperties() const {
    return static_cast<TcxCustomCheckBoxProperties*>(Inherited::GetActiveProperties());
  }
  TcxCustomCheckBoxViewInfo* GetViewInfo() const {
    return static_cast<TcxCustomCheckBoxViewInfo*>(Inherited::GetViewInfo());
  }

  // While the form is read, the state waits for Loaded.
  TcxCheckBoxState GetState() const;
  void SetState(TcxCheckBoxState value);
  bool GetChecked() const { return GetState() == cbsChecked; }
  void SetChecked(bool value) { SetState(value ? cbsChecked : cbsUnchecked); }
  // Unchecked becomes checked, or grayed when that is allowed; grayed becomes checked; checked
  // becomes unchecked.
  void Toggle();
  void InvalidateCheckRect();
  // The space key is down, and the check shows it pressed.
  bool IsSpaceKeyPressed() const { return FSpaceKeyPressed; }

  // TcxCustomEdit
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;
  void PropertiesChanged(TcxCustomEditProperties* properties) override;
  // The number of a state gives that state's value.
  Variant PrepareEditValueHook(const Variant& displayValue, bool focused) override;
  void Clear() override { SetChecked(false); }
  TcxContainerStyleValues GetHiddenStyleValues() const override;
  TcxEditStateColorKind GetPainterColorKind() const override;
  bool PaintsParentThemedBackground() const override;

  // TcxContainer
  bool DefaultParentColor() const override { return true; }

  // TWinControl
  void DoExit() override;

  // TControl
  void Dispatch(TMessage& message) override;

  // TComponent
  void Loaded() override;

 protected:
  // TcxCustomEdit
  void Initialize() override;
  void SetEditValueInternal(const Variant& value, bool useEditingQuery) override;
  void DoEditKeyDown(WORD& key, TShiftState shift) override;
  void DoEditKeyPress(wchar_t& key) override;
  void DoEditKeyUp(WORD& key, TShiftState shift) override;
  void ProcessButtonStateChanges(const TcxCustomEditViewInfo& previous) override;
  TcxEditSizeProperties GetEditSizeProperties() const override;
  bool AllowsClickWhileLoading() const override { return IsBoundToDataStore(); }

  // TcxContainer
  TRect GetOuterBounds() const override;
  bool HasNonNativeBorder() const override;

  // TcxControl
  void TextChanged() override;

  // TControl
  ClassRef<TControlActionLink> GetActionLinkClass() const override;
  void ActionChange(TObject* sender, bool checkDefaults) override;

 private:
  friend class TcxCheckBoxActionLink;

  static void Publish(PropertyTable<Self>& table);

  bool IsStateStored() const;
  void SetCheckedQuietly(bool value);
  void PressSpace();
  void FireStateChange();

  TcxCheckBoxState FPendingState = cbsUnchecked;
  bool FHasPendingState = false;
  bool FInLoaded = false;
  bool FSpaceKeyPressed = false;
};

// The same, published.
class TcxCheckBox : public TcxCustomCheckBox {
  TROVANA_CLASS(TcxCheckBox, TcxCustomCheckBox)

 public:
  // TcxCustomEdit
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;

 private:
  static void Publish(PropertyTable<Self>& table);
};

// Keeps a check box's Checked like its action's, without a click.
class TcxCheckBoxActionLink : public TWinControlActionLink {
  TROVANA_CLASS(TcxCheckBoxActionLink, TWinControlActionLink)

 public:
  // TActionLink
  bool IsCheckedLinked() const override;
  void SetChecked(bool value) override;

 protected:
  void AssignClient(TObject* client) override;

 private:
  TcxCustomCheckBox* FCheckBox = nullptr;
};

// Settings that check boxes share.
class TcxEditRepositoryCheckBoxItem : public RepositoryItemOf<TcxCheckBoxProperties> {
  TROVANA_CLASS(TcxEditRepositoryCheckBoxItem, TcxEditRepositoryItem)
};

// Also makes the check box the editor of Boolean values.
void RegisterCheckBox(Startup& startup);

}  // namespace trovana::ui
