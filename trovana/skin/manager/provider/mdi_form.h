#pragma once

#include "trovana/platform/core/object.h"
#include "trovana/platform/core/persistent.h"

namespace trovana {
class TCustomForm;
}  // namespace trovana

namespace trovana::skin {

class TacMDIWnd;
class TsSkinProvider;

// What a form skin provider keeps for an MDI form: the adapter of the form's client window, the
// window that holds the MDI children, so that the client area is painted from the skin while a
// skin is active.
class TsMDIForm : public TPersistent {
  TROVANA_CLASS(TsMDIForm, TPersistent)

 public:
  virtual void Create(TsSkinProvider* provider);

  // Attaches the client adapter unless it is there.
  void Connect();
  // Attaches a new client adapter while the provider is skinned; else only frees the old one.
  void UpdateClientAdapter();
  void FreeClientAdapter();
  // The provider's full repaint of the form's frame.
  void RepaintFrame();

  TacMDIWnd* GetClientAdapter() const { return FClientAdapter.get(); }

 protected:
  void Destroy() override;

 private:
  TCustomForm* FForm = nullptr;
  Owned<TacMDIWnd> FClientAdapter;
  TsSkinProvider* FSkinProvider = nullptr;
};

}  // namespace trovana::skin
