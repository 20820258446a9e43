#pragma once

#include "trovana/platform/core/collection.h"
#include "trovana/ui/editors-extra/lists/check_states.h"
#include "trovana/ui/foundation/base/persistent.h"

namespace trovana::ui {

class TcxCustomInnerCheckListBox;

// One line of a check list box: a check, an image and a text.
class TcxCheckListBoxItem : public TCollectionItem {
  TROVANA_CLASS(TcxCheckListBoxItem, TCollectionItem)

 public:
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool value);
  int GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(int value);
  // While the list's values are integers, grayed stands for unchecked.
  TcxCheckBoxState GetState() const { return FState; }
  void SetState(TcxCheckBoxState value);
  bool GetChecked() const { return FState == cbsChecked; }
  void SetChecked(bool value) { SetState(value ? cbsChecked : cbsUnchecked); }
  int GetTag() const { return FTag; }
  void SetTag(int value) { FTag = value; }
  const std::wstring& GetText() const { return FText; }
  void SetText(std::wstring_view value);
  // At the user's disposal.
  void* GetItemObject() const { return FItemObject; }
  void SetItemObject(void* value) { FItemObject = value; }

  // TCollectionItem
  std::wstring GetDisplayName() const override;

  // TPersistent
  void Assign(const TPersistent* source) override;

 private:
  static void Publish(PropertyTable<Self>& table);

  TcxCustomInnerCheckListBox* GetListBox() const;

  std::wstring FText;
  void* FItemObject = nullptr;
  int FImageIndex = -1;
  int FTag = 0;
  TcxCheckBoxState FState = cbsUnchecked;
  bool FEnabled = true;
};

// The lines of a check list box. Their owner is the inner list box, whose lines follow them.
class TcxCheckListBoxItems : public TcxOwnedInterfacedCollection, public IcxCheckItems {
  TROVANA_CLASS(TcxCheckListBoxItems, TcxOwnedInterfacedCollection)

 public:
  TcxCheckListBoxItem* Add() { return static_cast<TcxCheckListBoxItem*>(Inherited::Add()); }
  TcxCheckListBoxItem* GetItem(int index) const {
    return static_cast<TcxCheckListBoxItem*>(Inherited::GetItem(index));
  }
  // The first item with the text, in any case; -1 when there is none.
  int IndexOf(std::wstring_view text) const;
  int IndexOfItemObject(const void* object) const;
  TcxCustomInnerCheckListBox* GetListBox() const;

  // While the states are locked, a change of one leaves the edit value alone.
  void LockStates() { ++FStateLockCount; }
  void UnlockStates(bool notify);
  bool AreStatesLocked() const { return FStateLockCount > 0; }
  // Gives the list box a line for each item.
  void UpdateLines();

  // IcxCheckItems
  int GetCheckItemCount() const override { return GetCount(); }
  std::wstring GetCheckItemCaption(int index) const override { return GetItem(index)->GetText(); }

 protected:
  // TCollection
  void Update(TCollectionItem* item) override;

 private:
  int FStateLockCount = 0;
};

}  // namespace trovana::ui
