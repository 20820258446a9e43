#include "trovana/skin/manager/provider/mdi_form.h"

#include "trovana/platform/controls/form.h"
#include "trovana/skin/manager/adapters/mdi_client_adapter.h"
#include "trovana/skin/manager/provider/skin_provider.h"

namespace trovana::skin {

TROVANA_DEFINE_CLASS(TsMDIForm)

void TsMDIForm::Create(TsSkinProvider* provider) {
  Inherited::Create();
  FSkinProvider = provider;
  if (provider && provider->GetForm()) {
    FForm = provider->GetForm();
    FForm->HandleNeeded();
  }
}

void TsMDIForm::Destroy() {
  FreeClientAdapter();
  Inherited::Destroy();
}

void TsMDIForm::Connect() {
  if (!FForm || FForm->IsDesigning() || FClientAdapter) return;
  UpdateClientAdapter();
}

void TsMDIForm::UpdateClientAdapter() {
  FreeClientAdapter();
  if (!FSkinProvider || !FForm || !FSkinProvider->GetSkinData().Skinned(false)) return;
  const HWND client = FForm->GetClientHandle();
  if (!client) return;
  FClientAdapter =
      New<TacMDIWnd>(client, nullptr, FSkinProvider->GetProviderManager(), L"CHECKBOX", true);
  FClientAdapter->SetForm(FForm);
  FClientAdapter->SetProviderData(&FSkinProvider->GetSkinData());
  FClientAdapter->SetProvider(FSkinProvider);
}

// The adapter frees the skin state it made for itself, and gives the client window its own
// window procedure back.
void TsMDIForm::FreeClientAdapter() { FClientAdapter.reset(); }

void TsMDIForm::RepaintFrame() {
  if (FSkinProvider) FSkinProvider->RequestFullRepaint();
}

}  // namespace trovana::skin
