#pragma once

#include "trovana/ui/editors-extra/groups/button_group_properties.h"
#include "trovana/ui/editors-extra/groups/button_group_view.h"
#include "trovana/ui/editors-extra/groups/group_box.h"

namespace trovana::ui {

// A group box with a child button for each item, in columns. The arrow keys move between the
// buttons of a column and across the columns, without wrapping.
class TcxCustomButtonGroup : public TcxCustomGroupBox {
  TROVANA_CLASS(TcxCustomButtonGroup, TcxCustomGroupBox)

 public:
  void Destroy() override;

  TcxCustomButtonGroupProperties* GetProperties() const {
    return static_cast<TcxCustomButtonGroupProperties*>(Inherited::GetProperties());
  }
  TcxCustomButtonGroupProperties* GetActiveProperties() const {
    return static_cast<TcxCustomButtonGroupProperties*>(Inherited::GetActiveProperties());
  }
  int GetButtonCount() const { return static_cast<int>(FButtons.size()); }
  TWinControl* GetButton(int index) const { return FButtons[index]; }
  int IndexOfButton(const TWinControl* button) const;
  // The index of the button that has the focus, or -1.
  int GetFocusedButtonIndex() const;

  virtual void UpdateButtons();

  // TcxCustomEdit
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;
  void PropertiesChanged(TcxCustomEditProperties* properties) override;
  bool PaintsButtonsItself(HDC dc) const override;
  bool IsAutoSizeActive() const override { return !IsInplace() && GetAutoSize(); }
  // The press that opened the editor goes to the button under it.
  void ActivateByMouse(TShiftState shift, int x, int y,
                       Owned<TcxCustomEditData>& editData) override;

  // TcxContainer
  bool Focused() const override;

  // TWinControl
  void GetTabOrderList(std::vector<TWinControl*>& list) override;

  // TControl
  void Dispatch(TMessage& message) override;

 protected:
  virtual TWinControl* CreateButton() = 0;
  virtual void InitializeButton(TWinControl& button);
  virtual void SyncButtonCount(int count);
  virtual void UpdateButtonsStyle();
  virtual void SetButtonsBounds();
  void RemoveButton(TWinControl* button);
  void AddButton(TWinControl* button, int index);

  // TcxCustomEdit
  void Initialize() override;
  void DoEditKeyDown(WORD& key, TShiftState shift) override;
  bool DoRefreshContainer(TPoint point, TcxContainerButton button, TShiftState shift,
                          bool isMouseEvent) override;

  // TcxContainer
  void ContainerStyleChanged(TObject* style) override;
  void EnabledChanged() override;

  // TWinControl
  void CreateHandle() override;

  // TcxControl
  void CursorChanged() override;

 private:
  void RouteButtonEvents(TWinControl& button);
  void MakeButton(int index);
  void FreeButton(TWinControl* button);

  std::vector<TWinControl*> FButtons;
};

}  // namespace trovana::ui
