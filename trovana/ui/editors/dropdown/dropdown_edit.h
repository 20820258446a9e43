#pragma once

#include "trovana/ui/editors/dropdown/dropdown_properties.h"
#include "trovana/ui/editors/dropdown/popup/edit_popup_window.h"
#include "trovana/ui/editors/dropdown/popup/popup_look_and_feel.h"
#include "trovana/ui/editors/masks/mask_edit.h"
#include "trovana/ui/editors/text/inner_text_edit.h"

namespace trovana::ui {

// The size that the user has given the popup of a column's editor.
class TcxCustomDropDownEditData : public TcxCustomEditData {
  TROVANA_CLASS(TcxCustomDropDownEditData, TcxCustomEditData)

 public:
  bool PopupSizeStored = false;
  int PopupWidth = 0;
  int PopupHeight = 0;
};

// The inner edit of a drop-down editor, which takes the popup with it when it loses the focus.
class TcxCustomDropDownInnerEdit : public TcxCustomInnerTextEdit {
  TROVANA_CLASS(TcxCustomDropDownInnerEdit, TcxCustomInnerTextEdit)

 public:
  // TControl
  void Dispatch(TMessage& message) override;
};

// The base of the editors that open a popup next to their text. It settles when the popup opens
// and closes and whether its value is taken; a descendant supplies the content.
class TcxCustomDropDownEdit : public TcxCustomMaskEdit {
  TROVANA_CLASS(TcxCustomDropDownEdit, TcxCustomMaskEdit)

 public:
  void Destroy() override;

  TcxCustomDropDownEditProperties* GetProperties() const {
    return static_cast<TcxCustomDropDownEditProperties*>(Inherited::GetProperties());
  }
  TcxCustomDropDownEditProperties* GetActiveProperties() const {
    return static_cast<TcxCustomDropDownEditProperties*>(Inherited::GetActiveProperties());
  }

  // The popup shows once the messages now waiting have been handled, but closes at once.
  bool GetDroppedDown() const { return HasPopupWindow(); }
  void SetDroppedDown(bool value);
  virtual bool CanDropDown() const { return false; }
  virtual void DropDown();
  // ecrTab, ecrToggle and ecrAccept take the popup's value.
  virtual void CloseUp(TcxEditCloseReason reason);
  // For a Tab pressed in the popup: closes it for Tab, then handles the key as the editor's own,
  // unless the closing freed the editor or left the popup open.
  void TabFromPopup(WORD& key, TShiftState shift);
  // Why the popup is closing, or last closed.
  TcxEditCloseReason GetCloseReason() const { return FCloseReason; }
  bool IsShowRequestWaiting() const;

  // Null in a form designer.
  TcxCustomEditPopupWindow* GetPopupWindow() const { return FPopupWindow.get(); }
  TcxLookAndFeel* GetPopupControlsLookAndFeel() const { return FPopupLookAndFeel.get(); }

  // For the popup window. The owner bounds are in the coordinates of the editor's parent.
  TRect GetPopupOwnerBounds() const;
  virtual TSize GetPopupWindowClientPreferredSize() { return {}; }
  virtual void PositionPopupWindowChilds(const TRect& clientRect);
  // The lookup data, if it is shown in the popup.
  IcxTextEditLookupData* GetPopupLookupData() const;
  // Releases what DoInitPopup has prepared, whether or not the popup was shown.
  virtual void DoFinalizePopup();
  bool IsPopupSizeStored() const { return FPopupSizeStored; }
  void PopupSizedByUser() { FPopupSizeStored = FPopupSizeChangedNow = true; }

  // TcxCustomEdit
  TcxCustomEditPropertiesClass GetPropertiesClass() const override;
  void PropertiesChanged(TcxCustomEditProperties* properties) override;
  Owned<TcxCustomEditViewData> CreateViewData() override;
  void PasteFromClipboard() override;
  bool WantsTabKey() const override;
  void Activate(Owned<TcxCustomEditData>& editData) override;
  void ActivateByKey(wchar_t key, Owned<TcxCustomEditData>& editData) override;
  void ActivateByMouse(TShiftState shift, int x, int y,
                       Owned<TcxCustomEditData>& editData) override;
  bool Deactivate() override;

  // TcxContainer
  TcxContainerStyleValues GetHiddenStyleValues() const override;
  bool HasPopupWindow() const override { return IsPopupWindowShown(FPopupWindow.get()); }

  // TWinControl
  void DoExit() override;

  // TControl
  void Dispatch(TMessage& message) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  bool DoMouseWheel(TShiftState shift, int wheelDelta, TPoint mousePos) override;
  void DoStartDock(Owned<TDragDockObject>& dragObject) override;

 protected:
  virtual void CreatePopupWindow();
  virtual void PopupControlsLookAndFeelChanged(TcxLookAndFeel* sender,
                                               TcxLookAndFeelValues changed) {}

  // The steps of opening, in order. SetupPopupWindow runs the two after it.
  virtual void DoInitPopup();
  virtual void SetupPopupWindow();
  virtual void InitializeLookupData();
  virtual void InitializePopupWindow();
  virtual TWinControl* GetPopupFocusedControl() const;
  virtual void PopupWindowShowing(TObject* sender) {}
  virtual void PopupWindowShowed(TObject* sender);
  virtual void DoPopup();

  // The steps of closing. PopupWindowClosed runs DoFinalizePopup and DoCloseUp.
  virtual void PopupWindowCloseQuery(TObject* sender, bool& canClose);
  virtual void PopupWindowClosing(TObject* sender) {}
  virtual void PopupWindowClosed(TObject* sender);
  virtual void DoCloseUp();
  void SetCloseReason(TcxEditCloseReason reason) { FCloseReason = reason; }

  // Has the lookup data follow the text; true when that makes another item the current one.
  bool SynchronizeLookup();

  // TcxCustomTextEdit
  bool IsLookupNavigationAllowed(TcxLookupNavigation kind) const override;

  // TcxCustomEdit
  void Initialize() override;
  ClassRef<TcxCustomEditData> GetEditDataClass() const override;
  ClassRef<TWinControl> GetInnerEditClass() const override;
  void EditDataCleared() override;
  void DoEditKeyDown(WORD& key, TShiftState shift) override;
  void DoEditKeyPress(wchar_t& key) override;
  void BeforeTabNavigation(TShiftState shift) override;
  bool IsClickKey(WORD key, TShiftState shift) const override;
  bool SendsActivationKey(wchar_t key) const override;
  void ButtonClickHook(int visibleIndex) override;

  // TcxContainer
  bool DoRefreshContainer(TPoint point, TcxContainerButton button, TShiftState shift,
                          bool isMouseEvent) override;
  void ContainerStyleChanged(TObject* style) override;

  // TWinControl
  void CreateHandle() override;
  void DestroyWnd() override;

  // TObject
  void BeforeDestruction() override;

 private:
  TcxCustomDropDownEditData* GetDropDownData() const;
  bool CancelShowRequest();
  void CopyFormTransparency();
  void TakeListSelection();
  void PostIfImmediate();
  void StorePopupSize();
  void CloseByKey(WORD& key);
  bool PostCharToPopup(wchar_t ch);
  void SynchronizeLookupAfterPaste();

  Owned<TcxCustomEditPopupWindow> FPopupWindow;
  Owned<TcxEditPopupControlLookAndFeel> FPopupLookAndFeel;
  TcxEditCloseReason FCloseReason = ecrPlain;
  bool FActivatingByMouse = false;
  // The mouse is over the editor and the popup is open, so the next click is to close it.
  bool FHotWhileOpen = false;
  bool FPopupInitialized = false;
  bool FPopupSizeStored = false;
  bool FPopupSizeChangedNow = false;
};

}  // namespace trovana::ui
