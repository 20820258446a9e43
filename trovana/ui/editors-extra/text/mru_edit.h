#pragma once

#include "trovana/platform/core/startup.h"
#include "trovana/ui/editors-extra/repository/typed_item.h"
#include "trovana/ui/editors/dropdown/combo/combo_box.h"

namespace trovana::ui {

using TcxMRUEditDeleteLookupItemEvent = Event<void(TObject* sender, int index)>;

// The settings of a combo box whose list holds the texts last entered, the latest first.
//
// Its properties and events are offered, for descendants to expose.
class TcxCustomMRUEditProperties : public TcxCustomComboBoxProperties {
  TROVANA_CLASS(TcxCustomMRUEditProperties, TcxCustomComboBoxProperties)

 public:
  static constexpr int kEllipsisButton = 1;

  void Create(TPersistent* owner) override;

  // 0 is no limit.
  int GetMaxItemCount() const { return FMaxItemCount; }
  void SetMaxItemCount(int value);
  bool GetShowEllipsis() const { return FShowEllipsis; }
  void SetShowEllipsis(bool value);

  // Moves a known text to the top, or puts a new one there and cuts the list to its length.
  virtual void AddItem(const std::wstring& text, bool notify);
  // Raises OnNewLookupDisplayText.
  virtual void DoNewItem(const std::wstring& text);
  void TrimItems();

  // TcxCustomEditProperties
  ClassRef<TcxCustomEdit> GetEditControlClass() const override;
  void CopyRuntimeDataTo(TcxCustomEditProperties* properties) const override;

  // TPersistent
  void Assign(const TPersistent* source) override;

  // Raised before the length limit removes an item.
  TcxMRUEditDeleteLookupItemEvent OnDeleteLookupItem;

 private:
  static void Publish(PropertyTable<Self>& table);

  int FMaxItemCount = 0;
  bool FShowEllipsis = true;
};

// The settings of an MRU edit, published.
class TcxMRUEditProperties : public TcxCustomMRUEditProperties {
  TROVANA_CLASS(TcxMRUEditProperties, TcxCustomMRUEditProperties)

 private:
  static void Publish(PropertyTable<Self>& table);
};

// A combo box that remembers the texts entered in it, with an ellipsis button of its own.
class TcxCustomMRUEdit : public TcxCustomComboBox {
  TROVANA_CLASS(TcxCustomMRUEdit, TcxCustomComboBox)

 public:
  TcxCustomMRUEditProperties* GetProperties() const {
    return static_cast<TcxCustomMRUEditProperties*>(Inherited::GetProperties());
  }
  TcxCustomMRUEditProperties* GetActiveProperties() const {
    return static_cast<TcxCustomMRUEditProperties*>(Inherited::GetActiveProperties());
  }

  // Puts the text at the top of the list, announcing it when it is new.
  virtual void AddItem(const std::wstring& text);

  // TcxCustomEdit
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;
  void PropertiesChanged(TcxCustomEditProperties* properties) override;
  void SynchronizeDisplayValue() override;

 protected:
  // TcxCustomTextEdit
  void HandleSelectItem(TObject* sender) override;
  void SetInternalDisplayValue(const Variant& value) override;

  // TcxCustomEdit
  void DoButtonClick(int visibleIndex) override;
  void DoEditKeyDown(WORD& key, TShiftState shift) override;
};

// An MRU edit, published.
class TcxMRUEdit : public TcxCustomMRUEdit {
  TROVANA_CLASS(TcxMRUEdit, TcxCustomMRUEdit)

 public:
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;

 private:
  static void Publish(PropertyTable<Self>& table);
};

// Settings that MRU edits share, with one list.
class TcxEditRepositoryMRUItem : public RepositoryItemOf<TcxMRUEditProperties> {
  TROVANA_CLASS(TcxEditRepositoryMRUItem, TcxEditRepositoryItem)
};

void RegisterMRUEdit(Startup& startup);

}  // namespace trovana::ui
