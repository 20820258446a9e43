#include "trovana/ui/editors-extra/blob/blob_edit.h"

#include "trovana/platform/controls/property_groups.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"
#include "trovana/ui/editors-extra/image/picture_value.h"
#include "trovana/ui/editors-extra/memo/inner_memo.h"
#include "trovana/ui/editors-extra/support/value_edit_publishing.h"
#include "trovana/ui/editors/edit/edit_locks.h"
#include "trovana/ui/editors/edit/properties/repository.h"
#include "trovana/ui/editors/support/editor_strings.h"
#include "trovana/ui/editors/support/input_routines.h"
#include "trovana/ui/foundation/base/registered_classes.h"
#include "trovana/ui/foundation/base/text.h"
#include "trovana/ui/foundation/text/text_routines.h"

namespace trovana::ui {
namespace {

// An array of bytes has no text.
std::wstring TextOf(const Variant& value) {
  return value.IsArray() ? std::wstring() : value.ToString();
}

}  // namespace

TModalResult IsBlobPopupCloseKey(WORD& key, TShiftState shift, bool enterCloses, bool alwaysSave) {
  TModalResult result = mrNone;
  const bool alt = shift.Contains(ssAlt);
  if ((key == VK_F4 && !alt) || key == VK_ESCAPE || (alt && (key == VK_UP || key == VK_DOWN))) {
    result = alwaysSave && key != VK_ESCAPE ? mrOk : mrCancel;
  } else if (key == VK_RETURN && (enterCloses || shift.Contains(ssCtrl))) {
    result = mrOk;
  }
  if (result != mrNone) key = 0;
  return result;
}

// TcxPopupMemo

TROVANA_DEFINE_CLASS(TcxPopupMemo)

void TcxPopupMemo::SetEditValueDirect(const Variant& value) {
  if (FBlobEdit) {
    FBlobEdit->SetEditValueDirect(value);
  } else {
    Inherited::SetEditValueDirect(value);
  }
}

void TcxPopupMemo::KeyDown(WORD& key, TShiftState shift) {
  if (!FBlobEdit) return Inherited::KeyDown(key, shift);
  const TModalResult result =
      IsBlobPopupCloseKey(key, shift, !GetActiveProperties()->GetWantReturns(),
                          FBlobEdit->GetActiveProperties()->GetAlwaysSaveData());
  if (TcxCustomEditPopupWindow* window = FBlobEdit->GetPopupWindow())
    window->SetModalResult(result);
  if (key != 0) return Inherited::KeyDown(key, shift);
  // The closing key types nothing.
  if (TcxCustomInnerMemo* inner = GetInnerMemo())
    DiscardPendingMessages(inner->GetHandle(), WM_CHAR, WM_CHAR, false);
}

// TcxPopupImage

TROVANA_DEFINE_CLASS(TcxPopupImage)

void TcxPopupImage::KeyDown(WORD& key, TShiftState shift) {
  if (FBlobEdit) {
    const TModalResult result = IsBlobPopupCloseKey(
        key, shift, true, FBlobEdit->GetActiveProperties()->GetAlwaysSaveData());
    if (TcxCustomEditPopupWindow* window = FBlobEdit->GetPopupWindow())
      window->SetModalResult(result);
  }
  Inherited::KeyDown(key, shift);
}

// TcxBlobEditPopupWindow

TROVANA_DEFINE_CLASS(TcxBlobEditPopupWindow)

void TcxBlobEditPopupWindow::SendCharToFocused(wchar_t ch) {
  auto* blob = dynamic_cast<TcxCustomBlobEdit*>(GetEdit());
  auto* memo = blob ? dynamic_cast<TcxPopupMemo*>(blob->GetPopupControl()) : nullptr;
  if (memo && !memo->GetActiveProperties()->GetReadOnly() &&
      blob->GetActiveProperties()->GetMemoAutoReplace()) {
    memo->SetEditingText(std::wstring(1, ch));
    memo->SetSelStart(1);
    memo->SetModifiedAfterEnter(true);
    return;
  }
  Inherited::SendCharToFocused(ch);
}

// TcxCustomBlobEdit

TROVANA_DEFINE_CLASS(TcxCustomBlobEdit)

// A blob takes no caption from its name.
void TcxCustomBlobEdit::Initialize() {
  Inherited::Initialize();
  SetControlStyle(GetControlStyle() - csSetCaption);
  SetTabStop(true);
}

void TcxCustomBlobEdit::Destroy() {
  DestroyPopupControls();
  Inherited::Destroy();
}

TcxCustomEditPropertiesClass TcxCustomBlobEdit::GetPropertiesClass() const {
  return ClassOf<TcxCustomBlobEditProperties>();
}

bool TcxCustomBlobEdit::CanDropDown() const {
  const TcxBlobEditKind kind = GetActiveProperties()->GetBlobEditKind();
  return kind == bekMemo || kind == bekPict;
}

bool TcxCustomBlobEdit::IsPopupShown() const { return HasPopupWindow(); }

TcxPopupMemo* TcxCustomBlobEdit::GetPopupMemo() const {
  return dynamic_cast<TcxPopupMemo*>(FPopupControl.get());
}

TcxPopupImage* TcxCustomBlobEdit::GetPopupImage() const {
  return dynamic_cast<TcxPopupImage*>(FPopupControl.get());
}

// Text and value

std::wstring TcxCustomBlobEdit::GetText() const {
  if (IsDesigning()) return TextOf(GetEditValue());
  if (GetKind() != bekMemo) return {};
  if (TcxPopupMemo* memo = GetPopupMemo(); memo && IsPopupShown()) return memo->GetText();
  const Variant& value = GetEditValue();
  return value.IsString() ? value.ToString() : std::wstring();
}

// Answers whether the text was taken.
bool TcxCustomBlobEdit::SetDisplayTextByMessage(std::wstring_view text) {
  if (IsDesigning()) {
    SetEditValue(Variant(std::wstring(text)));
    return true;
  }
  if (GetKind() != bekMemo) return false;
  if (TcxPopupMemo* memo = GetPopupMemo(); memo && IsPopupShown()) {
    memo->SetEditingText(text);
  } else {
    SetEditValue(Variant(std::wstring(text)));
  }
  return true;
}

void TcxCustomBlobEdit::SetEditingText(std::wstring_view text) {
  if (GetKind() != bekMemo) return;
  if (IsPopupShown()) return SetText(text);
  Inherited::SetEditingText(text);
}

std::wstring TcxCustomBlobEdit::GetDisplayValue() const {
  if (TcxPopupMemo* memo = GetPopupMemo(); memo && GetKind() == bekMemo) return memo->GetText();
  return Inherited::GetDisplayValue();
}

void TcxCustomBlobEdit::SetInternalDisplayValue(const Variant& value) {
  if (TcxPopupMemo* memo = GetPopupMemo(); memo && GetKind() == bekMemo) {
    memo->SetText(TextOf(value));
  }
  Inherited::SetInternalDisplayValue(value);
}

Variant TcxCustomBlobEdit::GetEditingValue() {
  if (IsPopupShown()) {
    if (TcxPopupMemo* memo = GetPopupMemo(); memo && GetKind() == bekMemo) {
      return Variant(memo->GetText());
    }
    if (TcxPopupImage* image = GetPopupImage(); image && GetKind() == bekPict) {
      return image->GetEditValue();
    }
  }
  return GetEditValue();
}

void TcxCustomBlobEdit::SynchronizeDisplayValue() { RefreshContainerAtCursor(false); }

// Only a memo's popup text can become the edit value; a picture never comes from a text.
void TcxCustomBlobEdit::SynchronizeEditValue() {
  if (GetKind() == bekMemo && GetPopupMemo()) Inherited::SynchronizeEditValue();
}

bool TcxCustomBlobEdit::OpensPopupWith(wchar_t ch) const {
  return cxIsPrintableChar(ch) && GetActiveProperties()->GetImmediateDropDown() &&
         !GetDroppedDown() && CanDropDown();
}

// A character may open the popup and go to it; the line itself is never typed into.
void TcxCustomBlobEdit::DoEditKeyPress(wchar_t& key) {
  if (IsValueChangingChar(key) && !OpensPopupWith(key)) key = 0;
  if (key == 0) return;
  Inherited::DoEditKeyPress(key);
  if (IsValueChangingChar(key)) key = 0;
}

void TcxCustomBlobEdit::ColorChanged() {
  Inherited::ColorChanged();
  TcxPopupMemo* memo = GetPopupMemo();
  if (memo && IsPopupShown()) memo->GetStyle()->SetColor(GetActiveEditStyle()->GetColor());
}

void TcxCustomBlobEdit::FontChanged() {
  Inherited::FontChanged();
  if (!IsPopupShown()) return;
  TFont& font = GetActiveEditStyle()->GetDisplayFont();
  if (TcxPopupMemo* memo = GetPopupMemo()) memo->GetStyle()->SetFont(font);
  if (FCancelButton) FCancelButton->GetFont().Assign(&font);
  if (FOKButton) FOKButton->GetFont().Assign(&font);
}

void TcxCustomBlobEdit::DestroyPopupControls() {
  if (TcxCustomBlobEditProperties* properties = GetActiveProperties())
    properties->SetPopupControl(nullptr);
  FOKButton.reset();
  FCancelButton.reset();
  FPopupControl.reset();
}

TGraphicClass TcxCustomBlobEdit::GetGraphicClass(bool pasting) const {
  const TcxCustomBlobEditProperties& properties = *GetActiveProperties();
  if (IsInplace())
    return properties.GetGraphicClass(InplacePosition.Item, InplacePosition.RecordIndex, pasting);
  if (const TGraphicClass set = properties.GetPictureGraphicClassRef()) return set;
  TGraphicClass result = pasting ? TGraphicClass(ClassOf<TBitmap>()) : TGraphicClass();
  OnGetGraphicClass(const_cast<Self*>(this), pasting, result);
  return result;
}

// The popup's handler may free the editor, or its form; the drop-down that asked holds its memory.
void TcxCustomBlobEdit::DoInitPopup() {
  Inherited::DoInitPopup();
  if (!IsDestroying()) CreatePopupControls();
}

template <class Control>
Control& TcxCustomBlobEdit::ReadyPopupControl() {
  if (FPopupControl && !dynamic_cast<Control*>(FPopupControl.get())) DestroyPopupControls();
  if (!FPopupControl) {
    auto control = New<Control>(nullptr);
    control->SetBlobEdit(this);
    control->OnEditing = {this, &Self::PopupControlEditing};
    control->GetStyle()->SetBorderStyle(ebsNone);
    control->GetProperties()->OnChange = [this](TObject*) { PopupControlChanged(); };
    FPopupControl = std::move(control);
  }
  auto& control = static_cast<Control&>(*FPopupControl);
  control.GetProperties()->SetReadOnly(!CanModify());
  GetActiveProperties()->SetPopupControl(&control);
  GetActiveProperties()->SetPopupSysPanelStyle(true);
  control.SetParent(GetPopupWindow());
  return control;
}

void TcxCustomBlobEdit::CreatePopupControls() {
  TcxCustomBlobEditProperties& properties = *GetActiveProperties();
  TcxEditStyle& style = *GetActiveEditStyle();
  switch (properties.GetBlobEditKind()) {
    case bekMemo: {
      auto& memo = ReadyPopupControl<TcxPopupMemo>();
      TcxMemoProperties& memoProperties = *memo.GetProperties();
      memoProperties.SetCharCase(properties.GetMemoCharCase());
      memoProperties.SetImeMode(properties.GetImeMode());
      memoProperties.SetImeName(properties.GetImeName());
      memoProperties.SetMaxLength(properties.GetMemoMaxLength());
      memoProperties.SetOEMConvert(properties.GetMemoOEMConvert());
      memoProperties.SetScrollBars(properties.GetMemoScrollBars());
      memoProperties.SetWantReturns(properties.GetMemoWantReturns());
      memoProperties.SetWantTabs(properties.GetMemoWantTabs());
      memoProperties.SetWordWrap(properties.GetMemoWordWrap());
      properties.SetPopupAutoSize(false);
      memo.SetEditValue(GetEditValue());
      memo.GetStyle()->GetLookAndFeel()->SetMasterLookAndFeel(GetPopupControlsLookAndFeel());
      memo.GetStyle()->SetFont(style.GetDisplayFont());
      memo.GetStyle()->SetColor(style.GetColor());
      break;
    }
    case bekPict: {
      auto& image = ReadyPopupControl<TcxPopupImage>();
      TcxImageProperties& imageProperties = *image.GetProperties();
      imageProperties.SetShowFocusRect(false);
      imageProperties.SetStretch(true);
      imageProperties.SetCustomFilter(properties.GetPictureFilter());
      imageProperties.SetGraphicTransparency(properties.GetPictureTransparency());
      imageProperties.SetGraphicClass(properties.GetPictureGraphicClassRef());
      imageProperties.OnClosePopup = [this](TObject*, TcxEditCloseReason reason) {
        PopupImageClosePopup(reason);
      };
      TcxPopupMenuLayout& menu = *imageProperties.GetPopupMenuLayout();
      if (!properties.GetShowPicturePopup()) {
        menu.SetMenuItems({});
      } else if (!properties.GetShowExPopupItems()) {
        menu.SetMenuItems(menu.GetMenuItems() - TcxPopupMenuItems{pmiLoad, pmiSave});
      }
      image.OnGetGraphicClass = [this](TObject*, bool pasting, TGraphicClass& graphicClass) {
        graphicClass = GetGraphicClass(pasting);
      };
      imageProperties.OnGetGraphicClass = [this](TObject*, int, bool pasting,
                                                 TGraphicClass& graphicClass) {
        graphicClass = GetGraphicClass(pasting);
      };
      LoadPicture(*image.GetPicture(), GetGraphicClass(false), GetEditValue());
      image.SetEditModified(false);
      image.GetStyle()->GetLookAndFeel()->SetMasterLookAndFeel(GetPopupControlsLookAndFeel());
      properties.SetPopupAutoSize(properties.GetPictureAutoSize());
      break;
    }
    default:
      // A memo or picture left from another kind must never be stored over this value.
      return DestroyPopupControls();
  }
  CreateButtons();
}

void TcxCustomBlobEdit::CreateButtons() {
  const TcxCustomBlobEditProperties& properties = *GetActiveProperties();
  const bool readOnly = properties.GetReadOnly() || !GetDataBinding()->IsDataAccessible();
  const std::wstring cancelCaption =
      cxGetLocalizedResString(readOnly ? cxSBlobButtonClose : cxSBlobButtonCancel);
  const std::wstring okCaption = cxGetLocalizedResString(cxSBlobButtonOK);
  TFont& font = GetActiveEditStyle()->GetDisplayFont();
  FButtonWidth = std::max(cxFontTextWidth(font, cancelCaption + L"00"),
                          cxFontTextWidth(font, okCaption + L"00"));
  FButtonHeight = ::MulDiv(cxFontTextHeight(font, L"Wg"), 20, 13);
  const auto setUp = [this, &font](Owned<TcxButton>& button, const std::wstring& caption) {
    if (!button) {
      button = New<TcxButton>(nullptr);
      button->SetUseSystemPaint(false);
    }
    button->SetCaption(caption);
    button->GetFont().Assign(&font);
    button->GetLookAndFeel()->SetMasterLookAndFeel(GetPopupControlsLookAndFeel());
    button->SetHeight(FButtonHeight);
    button->SetWidth(FButtonWidth);
    button->SetParent(GetPopupWindow());
  };
  setUp(FCancelButton, cancelCaption);
  FCancelButton->SetCancel(true);
  FCancelButton->SetModalResult(mrCancel);
  if (readOnly) {
    FOKButton.reset();
  } else {
    setUp(FOKButton, okCaption);
    FOKButton->SetEnabled(FPopupControl->GetEditModified());
    FOKButton->SetModalResult(mrOk);
  }
  const int h = FButtonHeight;
  GetPopupWindow()->SetMinSysPanelHeight(h + h / 3);
  const int buttons = FOKButton ? (h / 3 + FButtonWidth) * 2 : h / 3 + FButtonWidth;
  GetActiveProperties()->SetPopupMinWidth(buttons + ::GetSystemMetrics(SM_CXVSCROLL) + h / 2);
}

void TcxCustomBlobEdit::PopupControlEditing(TObject*, bool& canEdit) { canEdit = CanModify(); }

void TcxCustomBlobEdit::PopupControlChanged() {
  if (!FOKButton) return;
  FOKButton->SetEnabled(true);
  FOKButton->SetDefault(FOKButton->GetEnabled());
}

void TcxCustomBlobEdit::SetupPopupWindow() {
  if (!FCancelButton) return Inherited::SetupPopupWindow();
  GetActiveEditStyle()->SetPopupCloseButton(false);
  Inherited::SetupPopupWindow();
  TcxCustomEditPopupWindow& window = *GetPopupWindow();
  const int h = FButtonHeight;
  const int w = FButtonWidth;
  const int p = window.GetWidth();
  const TcxCustomEditPopupWindowViewInfo& viewInfo = *window.GetViewInfo();
  const TRect& grip = viewInfo.SizeGripRect;
  const TcxSizeGripCorner corner = viewInfo.SizeGripCorner;
  const int s = window.GetMinSysPanelHeight();
  int x = 0;
  if (corner == sgcTopRight || corner == sgcBottomRight) {
    x = w + h / 6 + (p - grip.Left);
  } else {
    x = w + 2 * (h / 6);
    if (2 * (h / 6) < grip.Left) x = grip.Left + w;
  }
  const bool top = corner == sgcTopLeft || corner == sgcTopRight;
  const int buttonTop = top ? grip.Top + (s - h) / 2 - 2 : grip.Bottom - h - (s - h) / 2 + 2;
  const TAnchors anchors = top ? TAnchors{akTop, akRight} : TAnchors{akRight, akBottom};
  FCancelButton->SetBounds(p - x, buttonTop, w, h);
  FCancelButton->SetAnchors(anchors);
  if (FOKButton) {
    FOKButton->SetBounds(FCancelButton->GetLeft() - h / 3 - w, buttonTop, w, h);
    FOKButton->SetAnchors(anchors);
  }
}

TWinControl* TcxCustomBlobEdit::GetPopupFocusedControl() const {
  if (FPopupControl) return FPopupControl.get();
  return Inherited::GetPopupFocusedControl();
}

TSize TcxCustomBlobEdit::GetPopupWindowClientPreferredSize() {
  const TcxCustomBlobEditProperties& properties = *GetActiveProperties();
  if (properties.GetBlobEditKind() == bekPict && properties.GetPictureAutoSize()) {
    if (auto* image = dynamic_cast<TcxPopupImage*>(FPopupControl.get())) {
      const TPicture& picture = *image->GetPicture();
      return {picture.GetWidth() + 4, picture.GetHeight() + 4};
    }
  }
  return Inherited::GetPopupWindowClientPreferredSize();
}

// The refresh may place the inner edit anew, and its resize handler may free the editor.
void TcxCustomBlobEdit::PropertiesChanged(TcxCustomEditProperties* properties) {
  if (IsDestroying()) return;
  const KeepAlive pin(this);
  Inherited::PropertiesChanged(properties);
  if (pin.IsFreed()) return;
  if (!CanDropDown() && !IsPopupShown()) DestroyPopupControls();
  if (auto* image = dynamic_cast<TcxPopupImage*>(FPopupControl.get())) {
    image->GetProperties()->SetGraphicClass(GetActiveProperties()->GetPictureGraphicClassRef());
  } else if (auto* memo = dynamic_cast<TcxPopupMemo*>(FPopupControl.get())) {
    memo->GetProperties()->SetImeMode(GetActiveProperties()->GetImeMode());
    memo->GetProperties()->SetImeName(GetActiveProperties()->GetImeName());
  }
}

void TcxCustomBlobEdit::SavePopupValue() {
  if (!FPopupControl || !FPopupControl->GetEditModified()) return;
  const TModalResult result = GetPopupWindow() ? GetPopupWindow()->GetModalResult() : mrNone;
  const bool alwaysSave = GetActiveProperties()->GetAlwaysSaveData();
  if (!(result == mrOk || (result != mrCancel && alwaysSave))) return;
  if (!DoEditing()) return;
  TcxPopupImage* image = GetPopupImage();
  if (TcxPopupMemo* memo = GetPopupMemo()) {
    SetEditValueInternal(Variant(memo->GetText()), false);
  } else if (image) {
    SetEditValueInternal(image->GetEditValue(), false);
  }
  SetModifiedAfterEnter(true);
  if (image) {
    const auto editingLock = ScopedEditingEventLock(*this);
    GetProperties()->OnAssignPicture(this, image->GetPicture());
    if (TcxEditRepositoryItem* item = GetRepositoryItem()) {
      if (auto* blob = dynamic_cast<TcxCustomBlobEditProperties*>(item->GetProperties()))
        blob->OnAssignPicture(this, image->GetPicture());
    }
    const auto flags = ScopedModifiedFlags(*this);
    SetEditModified(false);
    DoEditing();
  }
  if (GetActiveProperties()->GetImmediatePost() && IsValueModified() && ValidateEditValue(true))
    PostEditValueToData(false);
}

// The change and close-up handlers may free the editor.
void TcxCustomBlobEdit::PopupWindowClosed(TObject* sender) {
  const KeepAlive pin(this);
  {
    const auto lock = ScopedChangeEventsLock(*this);
    SavePopupValue();
    Inherited::PopupWindowClosed(sender);
  }
  if (!pin.IsFreed()) RefreshContainerAtCursor(false);
}

void TcxCustomBlobEdit::PopupImageClosePopup(TcxEditCloseReason reason) {
  if (IsPopupShown()) return;
  if (reason == ecrAccept) SavePopupValue();
  DoClosePopup(reason);
}

// TcxBlobEdit

TROVANA_DEFINE_CLASS(TcxBlobEdit)

void TcxBlobEdit::Publish(PropertyTable<Self>& table) {
  ExposeValueEditBasics(table);
  table.Expose("Text");
  table.Expose(kBiDiProperties);
}

TcxCustomEditPropertiesClass TcxBlobEdit::GetPropertiesClass() const {
  return ClassOf<TcxBlobEditProperties>();
}

TROVANA_DEFINE_CLASS(TcxEditRepositoryBlobItem)

void RegisterBlobEdit(Startup& startup) {
  StartBlobImages(startup);
  startup.RegisterClasses<TcxBlobEdit, TcxEditRepositoryBlobItem>();
  GetEditPropertiesRegistry().AddClass(ClassOf<TcxBlobEditProperties>(),
                                       cxGetLocalizedResString(scxSEditRepositoryBlobItem));
  startup.OnShutdown(
      [] { GetEditPropertiesRegistry().RemoveClass(ClassOf<TcxBlobEditProperties>()); });
}

}  // namespace trovana::ui
