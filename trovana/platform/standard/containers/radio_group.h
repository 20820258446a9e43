#pragma once

#include "trovana/platform/core/text/string_list.h"
#include "trovana/platform/standard/buttons/radio_button.h"
#include "trovana/platform/standard/containers/group_box.h"

namespace trovana {

// A radio button of a radio group.
class TGroupButton : public TRadioButton {
  TROVANA_CLASS(TGroupButton, TRadioButton)
};

// A group box that shows a radio button for each of its items. Choosing one raises OnClick.
class TCustomRadioGroup : public TCustomGroupBox {
  TROVANA_CLASS(TCustomRadioGroup, TCustomGroupBox)

 public:
  void Create(TComponent* owner) override;

  TStrings& GetItems() const { return *FItems; }
  void SetItems(const TStrings& value) { FItems->Assign(&value); }
  // -1 is no item; so is any other index that does not exist.
  int GetItemIndex() const;
  void SetItemIndex(int value);
  int GetColumns() const { return FColumns; }
  void SetColumns(int value);
  TRadioButton* GetButton(int index) const;

  // TControl
  void Dispatch(TMessage& message) override;

 protected:
  // TWinControl
  void AlignControls(TControl* control, TRect& rect) override;

  // TComponent
  std::vector<TComponent*> GetChildren(TComponent* root) override { return {}; }

 private:
  void ItemsChanged(TObject* sender);
  void ButtonClicked(TObject* sender);
  void UpdateTabStops();

  Owned<TStringList> FItems;
  std::vector<TGroupButton*> FButtons;
  int FColumns = 1;
};

// A radio group with its properties published.
class TRadioGroup : public TCustomRadioGroup {
  TROVANA_CLASS(TRadioGroup, TCustomRadioGroup)

 public:
  static void Publish(PropertyTable<Self>& table);
};

}  // namespace trovana
