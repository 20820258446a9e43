#pragma once

#include "trovana/platform/core/startup.h"
#include "trovana/ui/editors-extra/blob/blob_properties.h"
#include "trovana/ui/editors-extra/blob/blob_view.h"
#include "trovana/ui/editors-extra/image/image.h"
#include "trovana/ui/editors-extra/memo/memo.h"
#include "trovana/ui/editors-extra/repository/typed_item.h"
#include "trovana/ui/editors/button/button.h"

namespace trovana::ui {

class TcxCustomBlobEdit;

// The modal result that a key gives in a blob editor's popup: OK for the closing keys when the
// value is always saved, Cancel for Esc and otherwise, OK for Enter when it closes or with Ctrl;
// 0 for other keys. A closing key is cleared.
TModalResult IsBlobPopupCloseKey(WORD& key, TShiftState shift, bool enterCloses, bool alwaysSave);

// The memo in a blob editor's popup.
class TcxPopupMemo : public TcxMemo {
  TROVANA_CLASS(TcxPopupMemo, TcxMemo)

 public:
  TcxCustomBlobEdit* GetBlobEdit() const { return FBlobEdit; }
  void SetBlobEdit(TcxCustomBlobEdit* edit) { FBlobEdit = edit; }

  // TcxCustomEdit. Goes to the blob editor.
  void SetEditValueDirect(const Variant& value) override;

  // TWinControl
  void KeyDown(WORD& key, TShiftState shift) override;

 private:
  Link<TcxCustomBlobEdit> FBlobEdit;
};

// The picture editor in a blob editor's popup.
class TcxPopupImage : public TcxImage {
  TROVANA_CLASS(TcxPopupImage, TcxImage)

 public:
  TcxCustomBlobEdit* GetBlobEdit() const { return FBlobEdit; }
  void SetBlobEdit(TcxCustomBlobEdit* edit) { FBlobEdit = edit; }

  // TWinControl
  void KeyDown(WORD& key, TShiftState shift) override;

 private:
  Link<TcxCustomBlobEdit> FBlobEdit;
};

// The popup of a blob editor.
class TcxBlobEditPopupWindow : public TcxPopupEditPopupWindow {
  TROVANA_CLASS(TcxBlobEditPopupWindow, TcxPopupEditPopupWindow)

 public:
  // A memo that replaces its text takes the typed character as its whole text.
  void SendCharToFocused(wchar_t ch) override;
};

// Shows a large value in one line, and opens a memo or a picture editor to change it. The popup's
// strip holds OK and Cancel, or Close alone for a read-only editor.
class TcxCustomBlobEdit : public TcxCustomPopupEdit {
  TROVANA_CLASS(TcxCustomBlobEdit, TcxCustomPopupEdit)

 public:
  void Destroy() override;

  TcxCustomBlobEditProperties* GetProperties() const {
    return static_cast<TcxCustomBlobEditProperties*>(Inherited::GetProperties());
  }
  TcxCustomBlobEditProperties* GetActiveProperties() const {
    return static_cast<TcxCustomBlobEditProperties*>(Inherited::GetActiveProperties());
  }

  // The controls of the popup; null until it is first opened, and for kinds without one.
  TcxCustomEdit* GetPopupControl() const { return FPopupControl.get(); }
  TcxButton* GetCancelButton() const { return FCancelButton.get(); }
  TcxButton* GetOKButton() const { return FOKButton.get(); }

  // The class in which pictures are read and pastes are kept.
  TGraphicClass GetGraphicClass(bool pasting) const;

  // TcxCustomDropDownEdit. A memo or a picture makes its popup control as it opens.
  bool CanDropDown() const override;
  TSize GetPopupWindowClientPreferredSize() override;

  // TcxCustomTextEdit. Only a memo has a text: the edit value, or while the popup is open the text
  // in it. Any other kind answers an empty text and takes none.
  std::wstring GetText() const override;
  void SetEditingText(std::wstring_view text) override;

  // TcxCustomEdit
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;
  void PropertiesChanged(TcxCustomEditProperties* properties) override;
  // While the popup is open, what it holds.
  Variant GetEditingValue() override;
  // A memo's popup text once there is a popup; the line itself shows no text to edit.
  std::wstring GetDisplayValue() const override;
  // The view follows the edit value; no text stands for it.
  void SynchronizeDisplayValue() override;

  TcxImageEditGraphicClassEvent OnGetGraphicClass;

 protected:
  virtual void CreatePopupControls();
  virtual void DestroyPopupControls();
  // The popup control may be edited while the editor may be.
  virtual void PopupControlEditing(TObject* sender, bool& canEdit);
  // Stores the memo's text or the picture when the popup was closed in a way that keeps it.
  void SavePopupValue();

  // TcxCustomPopupEdit
  void DoInitPopup() override;
  void SetupPopupWindow() override;
  TWinControl* GetPopupFocusedControl() const override;
  void PopupWindowClosed(TObject* sender) override;

  // TcxCustomTextEdit
  bool SetDisplayTextByMessage(std::wstring_view text) override;
  // The line has no text for Delete to delete.
  bool IsEditorKey(WORD key, TShiftState shift) const override {
    return key != VK_DELETE && Inherited::IsEditorKey(key, shift);
  }

  // TcxCustomEdit. The value changes through the popup and the clear key, never by typing.
  void Initialize() override;
  bool CanStartEditing() const override { return true; }
  void SetInternalDisplayValue(const Variant& value) override;
  void SynchronizeEditValue() override;
  void DoEditKeyPress(wchar_t& key) override;

  // TcxContainer
  void ColorChanged() override;

  // TcxControl
  void FontChanged() override;

 private:
  friend class TcxPopupMemo;
  friend class TcxPopupImage;
  friend class TcxBlobEditPopupWindow;

  bool IsPopupShown() const;
  TcxBlobEditKind GetKind() const { return GetActiveProperties()->GetBlobEditKind(); }
  // Null unless the popup control is of that kind.
  TcxPopupMemo* GetPopupMemo() const;
  TcxPopupImage* GetPopupImage() const;
  bool OpensPopupWith(wchar_t ch) const;
  template <class Control>
  Control& ReadyPopupControl();
  void CreateButtons();
  void PopupControlChanged();
  void PopupImageClosePopup(TcxEditCloseReason reason);

  Owned<TcxCustomEdit> FPopupControl;
  Owned<TcxButton> FCancelButton;
  Owned<TcxButton> FOKButton;
  int FButtonWidth = 0;
  int FButtonHeight = 0;
};

// A blob editor, published.
class TcxBlobEdit : public TcxCustomBlobEdit {
  TROVANA_CLASS(TcxBlobEdit, TcxCustomBlobEdit)

 public:
  TcxBlobEditProperties* GetProperties() const {
    return static_cast<TcxBlobEditProperties*>(Inherited::GetProperties());
  }
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;

 private:
  static void Publish(PropertyTable<Self>& table);
};

// Settings that blob editors share.
class TcxEditRepositoryBlobItem : public RepositoryItemOf<TcxBlobEditProperties> {
  TROVANA_CLASS(TcxEditRepositoryBlobItem, TcxEditRepositoryItem)
};

void RegisterBlobEdit(Startup& startup);

}  // namespace trovana::ui
