#pragma once

#include <climits>

#include "trovana/ui/editors/container/container.h"
#include "trovana/ui/editors/edit/change_events_catcher.h"
#include "trovana/ui/editors/edit/data_binding.h"
#include "trovana/ui/editors/edit/edit_data.h"
#include "trovana/ui/editors/edit/edit_style.h"
#include "trovana/ui/editors/edit/inner_edit.h"
#include "trovana/ui/editors/edit/properties/properties.h"
#include "trovana/ui/editors/edit/properties/repository.h"
#include "trovana/ui/editors/edit/view/view_data.h"
#include "trovana/ui/editors/support/edit_error.h"

namespace trovana::ui {

class TcxTimer;

// Raised for a value that an editor does not accept.
class EcxEditValidationError : public EcxEditError {
 public:
  using EcxEditError::EcxEditError;
};

using TcxEditEditingEvent = Event<void(TObject* sender, bool& canEdit)>;

// The base of every editor: it holds a value, and settles how that is changed, validated and
// posted. An editor stands alone on a form or, made by CreateInplace, edits the cells of a grid.
//
// A descendant sets itself up in Initialize. RepositoryItem, PropertiesEvents and OnFocusChanged
// are published; AutoSize, EditValue, Properties, Transparent, the styles and OnEditing are
// offered. The guards of edit_locks.h pair its locks.
class TcxCustomEdit : public TcxContainer, public IcxEditRepositoryItemListener {
  TROVANA_CLASS(TcxCustomEdit, TcxContainer)

 public:
  void Create(TComponent* owner) override;
  virtual void CreateInplace(TComponent* owner, bool isInplace);
  void Destroy() override;

  // Properties. The active ones are the repository item's when there is one.
  virtual TcxCustomEditPropertiesClass GetPropertiesClass() const;
  TcxCustomEditProperties* GetProperties() const { return FProperties.get(); }
  void SetProperties(const TcxCustomEditProperties* value) { FProperties->Assign(value); }
  TcxCustomEditProperties* GetActiveProperties() const;
  TcxEditRepositoryItem* GetRepositoryItem() const { return FRepositoryItem; }
  void SetRepositoryItem(TcxEditRepositoryItem* item);
  virtual bool CanAcceptRepositoryItem(const TcxEditRepositoryItem* item) const;
  virtual void PropertiesChanged(TcxCustomEditProperties* properties);

  // Look.
  TcxEditStyle* GetStyle() const { return AsEditStyle(Inherited::GetStyle()); }
  TcxEditStyle* GetStyleDisabled() const { return AsEditStyle(Inherited::GetStyleDisabled()); }
  TcxEditStyle* GetStyleFocused() const { return AsEditStyle(Inherited::GetStyleFocused()); }
  TcxEditStyle* GetStyleHot() const { return AsEditStyle(Inherited::GetStyleHot()); }
  TcxEditStyle* GetActiveEditStyle() const { return AsEditStyle(GetActiveStyle()); }
  TcxCustomEditViewInfo* GetViewInfo() const {
    return static_cast<TcxCustomEditViewInfo*>(Inherited::GetViewInfo());
  }
  bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool value);
  virtual bool IsPaintCopyActive() const;
  virtual bool IsTransparentStandalone() const { return !FIsInplace && FTransparent; }
  virtual bool PaintsButtonsItself(HDC dc) const { return false; }
  virtual bool PaintsParentThemedBackground() const { return false; }
  virtual Owned<TcxCustomEditViewData> CreateViewData();
  void RefreshViewInfoAtCursor();

  // Size. The height is the one that the editor will have once it has a window.
  int GetHeight() const;
  virtual bool IsAutoSizeActive() const { return GetAutoSize() && !FIsInplace; }
  virtual bool IsAutoWidthActive() const;
  // How far the text's baseline is from the top, for an editor that has one.
  virtual std::optional<int> GetBaseline() const { return std::nullopt; }
  const TcxEditContentParams& GetContentParams() const { return FContentParams; }
  void SetContentParams(const TcxEditContentParams& params) { FContentParams = params; }

  // The value. GetEditingValue includes what has been typed but not yet validated.
  const Variant& GetEditValue() const { return FEditValue; }
  virtual void SetEditValue(const Variant& value);
  virtual void SetEditValueByUser(const Variant& value);
  // Sets it whatever is locked, and without the editing query.
  virtual void SetEditValueDirect(const Variant& value) { SetEditValueInternal(value, false); }
  virtual Variant GetEditingValue();
  virtual void Clear() { SetEditValue(GetEmptyValue()); }
  virtual void RequestRevert() { FDataBinding->Reset(); }
  virtual void RevertEditValue();
  bool ValidateEditValue(bool raiseOnError);
  void PostEditValueToData(bool validate);
  bool HasValidateHandler() const;
  // Raises the OnValidate of the own properties, and then that of the repository item's.
  void DoOnValidate(Variant& displayValue, std::wstring& errorText, bool& error);

  // The value as it is shown.
  virtual std::wstring GetDisplayValue() const { return {}; }
  virtual void SetInnerEditDisplayValue(const Variant& value) {}
  virtual void SynchronizeDisplayValue() {}
  virtual Variant PrepareDisplayValue(const Variant& editValue, bool focused) const;
  // The way back: the edit value for a display value.
  virtual Variant PrepareEditValueHook(const Variant& displayValue, bool focused) { return {}; }
  bool UsesFocusedConversion() const;

  // Whether the value may change, and whether it has.
  virtual bool CanModify() const;
  virtual bool IsValueReadOnly() const;
  // The editing query: asks OnEditing and the binding whether a change may begin.
  bool DoEditing();
  bool IsEnteringEditMode() const { return FEditingEventLockCount > 0; }
  bool GetEditModified() const { return FModified.EditModified; }
  void SetEditModified(bool value);
  bool GetModifiedAfterEnter() const { return FModified.AfterEnter; }
  void SetModifiedAfterEnter(bool value);
  void MarkModifiedAndClick();
  void SaveModifiedFlags() { FSavedModified.push_back(FModified); }
  void RestoreModifiedFlags();
  bool IsValueModified() const;
  bool IsEditValidated() const { return FIsEditValidated; }
  bool IsValidating() const { return FValidating; }
  bool IsPosting() const { return FPosting; }
  // Whether the change under way comes from the user.
  bool IsUserAction() const { return FUserAction; }
  void SetUserAction(bool value) { FUserAction = value; }
  TcxEditDataBinding* GetDataBinding() const { return FDataBinding.get(); }
  bool IsBoundToDataStore() const;

  // Events, and their locks, which nest.
  virtual void ChangeHandler(TObject* sender);
  void NotifyEditValueChanged();
  void DoClosePopup(TcxEditCloseReason reason);
  void LockChangeEvents(bool lock, bool invokeChanged = true);
  bool ChangeEventsLocked() const { return FChangeEvents.IsLocked(); }
  void LockClick(bool lock);
  void LockEditingEvent(bool lock);
  void LockValidation(bool lock);

  // The clipboard and the selection.
  virtual void CopyToClipboard() {}
  virtual void CutToClipboard() {}
  virtual void PasteFromClipboard() {}
  virtual void SelectAll() {}

  // The inner edit, if the class has one.
  IcxCustomInnerEdit* GetInnerEdit() const { return FInnerEdit; }
  bool InnerEditNotReady() const;
  // Whether the inner edit, and not the view info, shows the value.
  virtual bool UsesInnerEditBounds() const { return false; }
  virtual bool IsChildWindow(HWND window) const;
  virtual bool IsFocusedOrActive() const;

  // Keys and mouse. Buttons are named by their visible indexes.
  virtual bool IsValidChar(wchar_t ch) const;
  virtual bool WantsTabKey() const { return FIsInplace; }
  virtual bool ProcessKeyPress(wchar_t& key);
  void DoAfterKeyDown(WORD& key, TShiftState shift);
  bool CanProcessMouseWheel(TShiftState shift) const;
  int GetButtonIndexAt(TPoint point) const;
  int GetCaptureButtonIndex() const { return FCaptureButtonIndex; }

  // In-place life. The edit data is made when the class has some and the caller has none yet.
  virtual void Activate(Owned<TcxCustomEditData>& editData);
  virtual void ActivateByKey(wchar_t key, Owned<TcxCustomEditData>& editData);
  // The point is in the parent's coordinates.
  virtual void ActivateByMouse(TShiftState shift, int x, int y, Owned<TcxCustomEditData>& editData);
  virtual bool Deactivate();
  bool IsActivated() const { return FIsActivated; }
  TcxCustomEditData* GetEditData() const { return FEditData; }

  // IcxEditRepositoryItemListener
  void RepositoryItemRemoved(TcxEditRepositoryItem* item) override;
  void RepositoryItemChanged(TcxEditRepositoryItem* item) override;

  // TcxContainer
  ClassRef<TcxContainerStyle> GetStyleClass() const override;
  ClassRef<TcxContainerViewInfo> GetViewInfoClass() const override;
  TcxContainerStyleValues GetHiddenStyleValues() const override { return kEditStyleValues; }
  bool IsInplace() const override { return FIsInplace; }
  bool IsNativeStyle() const override;
  bool IsReadOnly() const override;
  bool IsTransparentBackground() const override;
  TRect GetBorderExtent() const override;
  TcxEditStateColorKind GetPainterColorKind() const override;
  bool HandlesTabKey() const override { return false; }

  // TcxControl
  void FocusChanged() override;
  bool HasBackground() const override { return false; }

  // TWinControl
  void DoEnter() override;
  void DoExit() override;
  void GetTabOrderList(std::vector<TWinControl*>& list) override;
  void KeyDown(WORD& key, TShiftState shift) override;
  void KeyPress(wchar_t& key) override;
  void KeyUp(WORD& key, TShiftState shift) override;

  // TControl
  void SetAutoSize(bool value) override;
  void SetParent(TWinControl* parent) override;
  void WndProc(TMessage& message) override;
  void Dispatch(TMessage& message) override;
  void DefaultHandler(TMessage& message) override;
  void Click() override;
  void DblClick() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;

  // TComponent
  void ReadState(TReader& reader) override;
  void Loaded() override;
  bool ExecuteAction(TBasicAction* action) override;
  bool UpdateAction(TBasicAction* action) override;

  // TPersistent
  void DefineProperties(TFiler& filer) override;

  // Set by whoever puts the editor over a cell; empty bounds stand for the editor's own.
  TcxInplaceEditPosition InplacePosition;
  TRect InplaceBounds;

  TcxEditEditingEvent OnEditing;
  // The next two are for the host of an in-place editor.
  TKeyEvent OnAfterKeyDown;
  TNotifyEvent OnPostEditValue;
  // Where a form designer would show the events of the properties.
  TNotifyEvent PropertiesEvents;

 protected:
  // Setting up.
  virtual void Initialize();
  virtual ClassRef<TcxEditDataBinding> GetDataBindingClass() const;
  virtual ClassRef<TcxCustomEditData> GetEditDataClass() const { return nullptr; }
  virtual ClassRef<TWinControl> GetInnerEditClass() const { return nullptr; }
  virtual IcxCustomInnerEdit* CreateInnerEdit();
  virtual void InitializeInnerEdit();
  virtual void InitializeViewData(TcxCustomEditViewData& viewData);
  virtual void RepositoryItemAssigning() {}
  virtual void RepositoryItemAssigned() {}
  virtual void EditDataCleared() {}

  // The flow of the value. StoreEditValue only stores.
  void StoreEditValue(const Variant& value) { FEditValue = value; }
  const Variant& GetPrevEditValue() const { return FPrevEditValue; }
  void SetEditValidated(bool value) { FIsEditValidated = value; }
  virtual Variant GetEmptyValue() const { return Variant::Null(); }
  virtual Variant GetValueForValidation() { return FEditValue; }
  virtual bool IsEditValueStored() const { return !FEditValue.IsNull(); }
  virtual void SetEditValueInternal(const Variant& value, bool useEditingQuery);
  virtual void InternalSetDisplayValue(const Variant& value) {}
  // InternalSetDisplayValue, leaving the modified flags as they are.
  virtual void SetInternalDisplayValue(const Variant& value);
  virtual void SynchronizeEditValue() {}
  virtual void RefreshAfterValidation() {}
  virtual void ReportValidationError(std::wstring_view errorText, bool abort);
  virtual bool CanStartEditing() const { return true; }
  virtual void BeginPostEditValue() { FPosting = true; }
  virtual void EndPostEditValue() { FPosting = false; }

  // Events.
  virtual void FireChangeEvents();
  virtual void DoOnChange();
  virtual void DoOnEditValueChanged();
  // Raises an event of the own properties and then, with a repository item, that of the item's.
  template <class Properties, class Handler, class... Args>
  void RaisePropertiesEvent(Handler Properties::*event, Args&&... args) {
    const KeepAlive pin(this);
    if (auto* own = dynamic_cast<Properties*>(GetProperties())) (own->*event)(this, args...);
    if (pin.IsFreed() || !FRepositoryItem) return;
    if (auto* shared = dynamic_cast<Properties*>(GetActiveProperties())) {
      (shared->*event)(this, args...);
    }
  }

  // Focus.
  virtual void EnterEdit();
  virtual void FocusChangedHook();
  virtual bool UpdatesDisplayOnExit() const { return true; }
  bool IsFocusingForError() const { return FFocusingForError; }

  // Keys.
  virtual void DoEditKeyDown(WORD& key, TShiftState shift);
  virtual void DoEditKeyPress(wchar_t& key) { ProcessKeyPress(key); }
  virtual void DoEditKeyUp(WORD& key, TShiftState shift) {}
  virtual void BeforeTabNavigation(TShiftState shift) {}
  virtual bool CanKeyChangeValue(WORD key, TShiftState shift);
  virtual bool IsClickKey(WORD key, TShiftState shift) const;
  virtual bool IsEditorKey(WORD key, TShiftState shift) const { return false; }
  virtual bool IsValueChangingChar(wchar_t ch) const { return false; }
  // False passes the page, Home, End and arrow keys on to the host.
  virtual bool HandlesNavigationKeys() const { return false; }
  virtual bool WantsAfterKeyDown(WORD key, TShiftState shift) const { return false; }
  virtual bool SendsActivationKey(wchar_t key) const { return true; }
  bool IsEscapePressed() const { return FEscapePressed; }

  // The inner edit's window procedure while ActivateByKey runs.
  virtual void HookInnerEditWindowProc();
  virtual void UnhookInnerEditWindowProc();
  virtual void InnerEditWindowProc(TMessage& message) { FSavedInnerWindowProc(message); }

  // Buttons, by visible index. ButtonClickHook runs when one goes down.
  virtual void ButtonClickHook(int visibleIndex) {}
  virtual void DoButtonUp(int visibleIndex) {}
  virtual void DoButtonClick(int visibleIndex);
  virtual void ClickDefaultButton();
  virtual void ProcessButtonStateChanges(const TcxCustomEditViewInfo& previous);
  virtual bool AllowsClickWhileLoading() const { return false; }

  // Layout. An anchor is the point that stays where it is while the editor sizes itself.
  virtual void AdjustInnerEditPosition();
  virtual void AutoSizeChanged() {}
  virtual TcxEditSizeProperties GetEditSizeProperties() const;
  TSize CalculateAutoSize(TSize size);
  virtual void UpdateAnchors();
  virtual bool HasAnchors() const { return UsesAnchorX() || UsesAnchorY(); }
  virtual bool UsesAnchorX() const { return false; }
  virtual bool UsesAnchorY() const { return false; }
  virtual void CalculateEditViewInfo(TPoint point, TcxContainerButton button, TShiftState shift,
                                     bool isMouseEvent);
  virtual void PaintCopy();

  // TcxContainer
  bool DoRefreshContainer(TPoint point, TcxContainerButton button, TShiftState shift,
                          bool isMouseEvent) override;
  void CalculateViewInfo(TPoint point, bool hotTrackAllowed) override;
  void AdjustInnerControlBounds() override;
  void FocusInnerControl() override;
  void Paint() override;

  // TWinControl
  void CreateHandle() override;

  // TControl
  bool CanAutoSize(int& newWidth, int& newHeight) override;

 private:
  friend class TcxCustomEditData;
  friend class TcxEditChangeEventsCatcher;

  static constexpr int kNoAnchor = INT_MAX;

  struct ModifiedFlags {
    bool EditModified = false;
    bool AfterEnter = false;
  };

  static void Publish(PropertyTable<Self>& table);
  static TcxEditStyle* AsEditStyle(TcxContainerStyle* style) {
    return static_cast<TcxEditStyle*>(style);
  }

  void AttachOwnProperties();
  void OwnPropertiesChanged(TObject* sender) { PropertiesChanged(FProperties.get()); }
  template <class Handler>
  bool HasHandler(Handler TcxCustomEditProperties::*event) const {
    return FProperties.get()->*event || GetActiveProperties()->*event;
  }

  bool CanRaiseChangeEvents() const { return !IsLoading() && !IsDestroying(); }
  void RaiseChangeEvent(void (TcxCustomEdit::*raise)(), bool& pending);
  bool IsRefusedUserAction() { return FUserAction && !DoEditing(); }
  bool QueryEditing();
  void RejectDisplayValue(const Variant& displayValue, std::wstring_view errorText, bool raise);
  void ValidateAndPost();

  int GetDefaultButtonIndex() const;
  void HandleTabKey(WORD& key, TShiftState shift);
  void HandleEscapeKey(WORD& key);
  void PassKeyOn(WORD& key, TShiftState shift);
  void HandleClipboardMessage(UINT msg);
  bool ClickButtonByAccelerator(WORD character);
  void HandleHintShow(TMessage& message);
  void ForwardPressToInnerEdit(TMouseButton button, TShiftState shift, TPoint point);

  bool SizesOwnHeight() const;
  bool SizesOwnWidth() const;
  bool IsHeightStored() const { return !SizesOwnHeight(); }
  bool IsWidthStored() const { return !SizesOwnWidth(); }
  TPoint GetAnchorOffset(TSize size) const;
  void DefineAnchor(TFiler& filer, std::wstring_view name, int& anchor, bool used);

  Owned<TcxCustomEditProperties> FProperties;
  Owned<TcxEditDataBinding> FDataBinding;
  Owned<TcxTimer> FClickTimer;
  TcxEditRepositoryItem* FRepositoryItem = nullptr;
  Link<TcxCustomEditData> FEditData;
  Link<IcxCustomInnerEdit> FInnerEdit;
  TWndMethod FSavedInnerWindowProc;
  TcxEditChangeEventsCatcher FChangeEvents{*this};
  TcxEditContentParams FContentParams;

  Variant FEditValue = Variant::Null();
  Variant FPrevEditValue = Variant::Null();
  ModifiedFlags FModified;
  std::vector<ModifiedFlags> FSavedModified;

  int FAnchorX = kNoAnchor;
  int FAnchorY = kNoAnchor;
  int FCaptureButtonIndex = -1;
  int FClickLockCount = 0;
  int FEditingEventLockCount = 0;
  int FValidationLockCount = 0;

  bool FAnchorsRead = false;
  bool FIsInplace = false;
  bool FIsActivated = false;
  bool FIsEditValidated = false;
  bool FTransparent = false;
  bool FInitialized = false;
  bool FHasHadParent = false;
  bool FFocusedAndActive = false;
  bool FFocusingForError = false;
  bool FEscapeHandled = false;
  bool FEscapePressed = false;
  bool FPosting = false;
  bool FQueryingEditing = false;
  bool FRecalculatingFrame = false;
  bool FUserAction = false;
  bool FValidating = false;
};

using TcxCustomEditClass = ClassRef<TcxCustomEdit>;

// A hidden editor of that class for a grid's cells.
Owned<TcxCustomEdit> NewInplaceEdit(TcxCustomEditClass editClass, TComponent* owner);

}  // namespace trovana::ui
