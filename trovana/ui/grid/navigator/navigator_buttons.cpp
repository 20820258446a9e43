#include "trovana/ui/grid/navigator/navigator_buttons.h"

#include "trovana/platform/controls/control.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/ui/editors/support/editor_strings.h"
#include "trovana/ui/foundation/base/resource_strings.h"
#include "trovana/ui/foundation/controls/message_dialog.h"
#include "trovana/ui/foundation/drawing/image_list.h"
#include "trovana/ui/foundation/look/look_and_feel.h"
#include "trovana/ui/foundation/painters/painter.h"
#include "trovana/ui/grid/control/grid_strings.h"
#include "trovana/ui/grid/navigator/navigator_owner.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxNavigatorButton)
TROVANA_DEFINE_CLASS(TcxCustomNavigatorButtons)
TROVANA_DEFINE_CLASS(TcxNavigatorControlButtons)

namespace {

constexpr TSize kDefaultGlyphSize{12, 11};
constexpr const wchar_t* kDefaultGlyphsResource = L"CXNAVIGATORBUTTONS";

constexpr const TResourceString* kDefaultHints[kNavigatorButtonCount] = {
    &cxNavigatorHint_First,   &cxNavigatorHint_PriorPage,    &cxNavigatorHint_Prior,
    &cxNavigatorHint_Next,    &cxNavigatorHint_NextPage,     &cxNavigatorHint_Last,
    &cxNavigatorHint_Insert,  &cxNavigatorHint_Append,       &cxNavigatorHint_Delete,
    &cxNavigatorHint_Edit,    &cxNavigatorHint_Post,         &cxNavigatorHint_Cancel,
    &cxNavigatorHint_Refresh, &cxNavigatorHint_SaveBookmark, &cxNavigatorHint_GotoBookmark,
    &cxNavigatorHint_Filter,
};

Owned<TcxImageList>& DefaultGlyphs() {
  static Owned<TcxImageList> glyphs;
  return glyphs;
}

}  // namespace

TCustomImageList* cxNavigatorDefaultGlyphs() {
  Owned<TcxImageList>& glyphs = DefaultGlyphs();
  if (!glyphs) {
    glyphs = New<TcxImageList>(nullptr);
    glyphs->SetSize(kDefaultGlyphSize.cx, kDefaultGlyphSize.cy);
    glyphs->AddFromResource(::GetModuleHandleW(nullptr), kDefaultGlyphsResource, clOlive);
  }
  return glyphs.get();
}

void cxFreeNavigatorDefaultGlyphs() { DefaultGlyphs().reset(); }

// TcxNavigatorButton

void TcxNavigatorButton::Publish(PropertyTable<Self>& table) {
  table.Add("Enabled", &Self::GetEnabled, &Self::SetEnabled).Default(true);
  table.Add("Hint", &Self::GetHint, &Self::SetHint).Default(std::wstring());
  table.Add("ImageIndex", &Self::GetImageIndex, &Self::SetImageIndex).Default(-1);
  table.Add("Visible", &Self::GetVisible, &Self::SetVisible).Stored(&Self::IsVisibleStored);
}

void TcxNavigatorButton::Create(TcxCustomNavigatorButtons* buttons, int kind, bool defaultVisible) {
  Inherited::Create();
  FButtons = buttons;
  FKind = kind;
  FDefaultVisible = defaultVisible;
  FVisible = defaultVisible;
}

IcxNavigatorOwner* TcxNavigatorButton::Host() const { return FButtons->GetHost(); }

TPersistent* TcxNavigatorButton::GetOwner() const { return FButtons; }

void TcxNavigatorButton::SetEnabled(bool value) {
  if (value == FEnabled) return;
  FEnabled = value;
  if (FVisible) Host()->NavigatorButtonsStateChanged();
  Host()->NavigatorChanged(nckAppearance);
}

void TcxNavigatorButton::SetHint(const std::wstring& value) {
  if (LocaleCompareStr(value, FHint) == 0) return;
  FHint = value;
  Host()->NavigatorChanged(nckProperty);
}

void TcxNavigatorButton::SetImageIndex(int value) {
  if (value == FImageIndex) return;
  FImageIndex = value;
  if (FVisible) Host()->NavigatorButtonsStateChanged();
  Host()->NavigatorChanged(nckAppearance);
}

void TcxNavigatorButton::SetVisible(bool value) {
  FVisibleSet = true;
  if (value == FVisible) return;
  FVisible = value;
  Host()->NavigatorButtonsStateChanged();
  Host()->NavigatorChanged(nckLayout);
}

bool TcxNavigatorButton::IsEffectivelyEnabled() const {
  return FEnabled && FButtons->IsButtonEnabled(FKind);
}

std::wstring TcxNavigatorButton::GetEffectiveHint() const {
  return FHint.empty() ? FButtons->GetButtonHint(FKind) : FHint;
}

bool TcxNavigatorButton::UsesOwnImage() const { return FButtons->GetImages() && FImageIndex >= 0; }

int TcxNavigatorButton::GetEffectiveImageIndex() const {
  return UsesOwnImage() ? FImageIndex : FKind;
}

TCustomImageList* TcxNavigatorButton::GetEffectiveImages() const {
  return UsesOwnImage() ? FButtons->GetImages() : cxNavigatorDefaultGlyphs();
}

TSize TcxNavigatorButton::GetGlyphSize() const {
  TcxLookAndFeel* lookAndFeel = Host()->GetNavigatorLookAndFeel();
  if (lookAndFeel && lookAndFeel->GetSkinPainter() && !UsesOwnImage()) {
    return lookAndFeel->GetSkinPainter()->NavigatorGlyphSize();
  }
  const TCustomImageList* images = GetEffectiveImages();
  return {images->GetWidth(), images->GetHeight()};
}

void TcxNavigatorButton::Click() {
  if (OnClick) {
    OnClick(this);
    return;
  }
  // The handler may free the view, and the buttons with it.
  const Link<TcxCustomNavigatorButtons> buttons(FButtons);
  const int kind = FKind;
  bool done = false;
  buttons->OnButtonClick(buttons.get(), kind, done);
  if (buttons && !done) buttons->DoButtonClick(kind);
}

void TcxNavigatorButton::Assign(const TPersistent* source) {
  const auto* button = dynamic_cast<const TcxNavigatorButton*>(source);
  if (!button) return Inherited::Assign(source);
  SetEnabled(button->FEnabled);
  SetHint(button->FHint);
  SetImageIndex(button->FImageIndex);
  SetVisible(button->FVisible);
  FVisibleSet = button->FVisibleSet;
  OnClick = button->OnClick;
}

// TcxCustomNavigatorButtons

void TcxCustomNavigatorButtons::Create(IcxNavigatorOwner* host) {
  Inherited::Create();
  FHost = host;
  FImageChangeLink.OnChange = [this](TObject* sender) { ImagesChanged(sender); };
  CreateButtons();
}

void TcxCustomNavigatorButtons::Destroy() {
  DestroyButtons();
  if (FImages) FImages->UnRegisterChanges(&FImageChangeLink);
  FImages = nullptr;
  Inherited::Destroy();
}

void TcxCustomNavigatorButtons::CreateButtons() {
  for (int kind = 0; kind < kNavigatorButtonCount; ++kind) {
    FButtons[kind] = New<TcxNavigatorButton>(this, kind, kind != nbiAppend);
  }
}

void TcxCustomNavigatorButtons::DestroyButtons() {
  for (Owned<TcxNavigatorButton>& button : FButtons) button.reset();
}

TPersistent* TcxCustomNavigatorButtons::GetOwner() const { return FHost->GetNavigatorOwner(); }

void TcxCustomNavigatorButtons::SetImages(TCustomImageList* value) {
  if (value == FImages) return;
  cxAssignImageList(value, FImages, FImageChangeLink, FHost->GetNavigatorOwner());
  FHost->NavigatorChanged(nckAppearance);
}

void TcxCustomNavigatorButtons::ImagesChanged(TObject*) { FHost->NavigatorButtonsStateChanged(); }

void TcxCustomNavigatorButtons::Notification(TComponent* component, TOperation operation) {
  if (operation == opRemove && component == FImages) SetImages(nullptr);
}

void TcxCustomNavigatorButtons::SetConfirmDelete(bool value) {
  if (value == FConfirmDelete) return;
  FConfirmDelete = value;
  FHost->NavigatorChanged(nckProperty);
}

bool TcxCustomNavigatorButtons::IsButtonEnabled(int) const {
  TWinControl* control = FHost->GetNavigatorControl();
  return control && control->GetEnabled();
}

std::wstring TcxCustomNavigatorButtons::GetButtonHint(int buttonIndex) const {
  if (buttonIndex < 0 || buttonIndex >= kNavigatorButtonCount) return {};
  return cxGetLocalizedResString(*kDefaultHints[buttonIndex]);
}

void TcxCustomNavigatorButtons::Assign(const TPersistent* source) {
  const auto* buttons = dynamic_cast<const TcxCustomNavigatorButtons*>(source);
  if (!buttons) return Inherited::Assign(source);
  for (int kind = 0; kind < kNavigatorButtonCount; ++kind) {
    FButtons[kind]->Assign(buttons->GetButton(kind));
  }
  SetConfirmDelete(buttons->FConfirmDelete);
  SetImages(buttons->FImages);
  OnButtonClick = buttons->OnButtonClick;
}

// TcxNavigatorControlButtons

void TcxNavigatorControlButtons::Publish(PropertyTable<Self>& table) {
  table.Add("First", &Self::GetButtonOf<nbiFirst>, &Self::SetButtonOf<nbiFirst>);
  table.Add("PriorPage", &Self::GetButtonOf<nbiPriorPage>, &Self::SetButtonOf<nbiPriorPage>);
  table.Add("Prior", &Self::GetButtonOf<nbiPrior>, &Self::SetButtonOf<nbiPrior>);
  table.Add("Next", &Self::GetButtonOf<nbiNext>, &Self::SetButtonOf<nbiNext>);
  table.Add("NextPage", &Self::GetButtonOf<nbiNextPage>, &Self::SetButtonOf<nbiNextPage>);
  table.Add("Last", &Self::GetButtonOf<nbiLast>, &Self::SetButtonOf<nbiLast>);
  table.Add("Insert", &Self::GetButtonOf<nbiInsert>, &Self::SetButtonOf<nbiInsert>);
  table.Add("Append", &Self::GetButtonOf<nbiAppend>, &Self::SetButtonOf<nbiAppend>);
  table.Add("Delete", &Self::GetButtonOf<nbiDelete>, &Self::SetButtonOf<nbiDelete>);
  table.Add("Edit", &Self::GetButtonOf<nbiEdit>, &Self::SetButtonOf<nbiEdit>);
  table.Add("Post", &Self::GetButtonOf<nbiPost>, &Self::SetButtonOf<nbiPost>);
  table.Add("Cancel", &Self::GetButtonOf<nbiCancel>, &Self::SetButtonOf<nbiCancel>);
  table.Add("Refresh", &Self::GetButtonOf<nbiRefresh>, &Self::SetButtonOf<nbiRefresh>);
  table.Add("SaveBookmark", &Self::GetButtonOf<nbiSaveBookmark>,
            &Self::SetButtonOf<nbiSaveBookmark>);
  table.Add("GotoBookmark", &Self::GetButtonOf<nbiGotoBookmark>,
            &Self::SetButtonOf<nbiGotoBookmark>);
  table.Add("Filter", &Self::GetButtonOf<nbiFilter>, &Self::SetButtonOf<nbiFilter>);
  table.Add("ConfirmDelete", &Self::GetConfirmDelete, &Self::SetConfirmDelete)
      .Default(kDefaultConfirmDelete);
  table.Add("Images", &Self::GetImages, &Self::SetImages);
  table.Add("OnButtonClick", &Self::OnButtonClick);
}

IcxNavigator* TcxNavigatorControlButtons::GetNavigator() const {
  IcxNavigator* navigator = nullptr;
  OnGetNavigator(navigator);
  return navigator;
}

void TcxNavigatorControlButtons::DoButtonClick(int buttonIndex) {
  if (buttonIndex == nbiDelete && GetConfirmDelete() &&
      cxMessageDlgCentered(cxGetLocalizedResString(cxNavigator_DeleteRecordQuestion),
                           cxGetLocalizedResString(scxGridDeletingConfirmationCaption),
                           mtConfirmation, {mbOK, mbCancel}) != mrOk) {
    return;
  }
  const Link<TcxNavigatorControlButtons> alive(this);
  if (IcxNavigator* navigator = GetNavigator()) navigator->ExecuteButtonAction(buttonIndex);
  if (alive) GetHost()->RefreshNavigator();
}

bool TcxNavigatorControlButtons::IsButtonEnabled(int buttonIndex) const {
  IcxNavigator* navigator = GetNavigator();
  if (!navigator || !TcxCustomNavigatorButtons::IsButtonEnabled(buttonIndex)) return false;
  if (buttonIndex == nbiFilter) return true;
  if (!navigator->IsDataActive()) return false;
  switch (buttonIndex) {
    case nbiFirst:
    case nbiPriorPage:
    case nbiPrior:
      return !navigator->IsAtFirstRecord();
    case nbiNext:
    case nbiNextPage:
    case nbiLast:
      return !navigator->IsAtLastRecord();
    case nbiInsert:
      return navigator->CanInsertRecord();
    case nbiAppend:
      return navigator->CanAppendRecord();
    case nbiDelete:
      return navigator->CanDeleteRecord();
    case nbiEdit:
      return navigator->CanEditRecord() && !navigator->IsEditingRecord();
    case nbiPost:
    case nbiCancel:
      return navigator->IsEditingRecord();
    case nbiGotoBookmark:
      return navigator->HasBookmark();
    default:
      return true;
  }
}

void TcxNavigatorControlButtons::ClearBookmark() {
  IcxNavigator* navigator = GetNavigator();
  if (navigator && navigator->HasBookmark()) navigator->DropBookmark();
}

}  // namespace trovana::ui
