#include "trovana/ui/editors/masks/mask_mode.h"

#include "trovana/ui/editors/masks/mask_edit.h"

namespace trovana::ui {

bool IsMaskBlank(std::wstring_view mask) {
  using namespace std::string_view_literals;
  return mask.find_first_not_of(L" \t\n\f\r\0"sv) == mask.npos;
}

TROVANA_DEFINE_CLASS(TcxMaskEditCustomMode)

void TcxMaskEditCustomMode::Create(TcxCustomMaskEdit* edit,
                                   const TcxCustomMaskEditProperties* properties) {
  Inherited::Create();
  FEdit = edit;
  FProperties = properties;
}

const TcxCustomMaskEditProperties* TcxMaskEditCustomMode::GetProperties() const {
  return FEdit ? FEdit->GetActiveProperties() : FProperties;
}

void TcxMaskEditCustomMode::Compile(std::wstring_view mask) { FCompiledMask = mask; }

bool TcxMaskEditCustomMode::IsCaretAtStart() const { return FEdit->GetSelStart() == 0; }

bool TcxMaskEditCustomMode::IsCaretAtEnd() const {
  return FEdit->GetSelStart() == CountOf(FEdit->GetDisplayValue());
}

void TcxMaskEditCustomMode::RefreshEditValue() {
  if (!HasLiveEdit()) return;
  if (FEdit->GetModifiedAfterEnter()) {
    FEdit->SetInnerEditDisplayValue(FormatMaskText(FEdit->GetDisplayValue(), true));
  } else {
    FEdit->SetInnerEditDisplayValue(
        GetProperties()->PrepareDisplayValue(FEdit->GetEditValue(), FEdit->Focused()));
  }
}

void TcxMaskEditCustomMode::ApplyPendingEditValue() {
  if (std::exchange(FEditValueUpdatePending, false)) FEdit->SetEditValue(GetEmptyString());
}

bool TcxMaskEditCustomMode::HasLiveEdit() const { return FEdit && !FEdit->InnerEditNotReady(); }

void TcxMaskEditCustomMode::BeepIfAllowed() const {
  if (GetProperties()->GetBeepOnError()) ::MessageBeep(MB_OK);
}

}  // namespace trovana::ui
