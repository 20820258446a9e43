#pragma once

#include <windows.h>

#include "trovana/skin/manager/adapters/scroll_window.h"

namespace trovana {
class TCustomForm;
}

namespace trovana::skin {

class TsSkinProvider;

// The adapter of an MDI form's client window, the window that holds the MDI children: it paints
// the client area and its border from the form provider's frame picture, where the provider
// paints the skin's "MDIAREA" section, or with the provider's client colour; it paints the
// client window's skinned scroll bars, and tells the provider when the children are tiled or
// cascaded. The MDI support of the provider makes it, with section "CHECKBOX", and then gives it
// the form, the provider and the provider's skin state, which it only borrows.
class TacMDIWnd : public TacBaseWnd {
  TROVANA_CLASS(TacMDIWnd, TacBaseWnd)

 public:
  void AdapterWndProc(TMessage& message) override;

  void SetForm(TCustomForm* value) { FForm = value; }
  TCustomForm* GetForm() const { return FForm; }
  void SetProviderData(TsCommonData* value) { FProviderData = value; }
  TsCommonData* GetProviderData() const { return FProviderData; }
  void SetProvider(TsSkinProvider* value) { FProvider = value; }
  TsSkinProvider* GetProvider() const { return FProvider; }

  // The client area: the provider's picture under it (moved by the client edge and, when
  // `shifted`, by the form's aligned controls and scroll position), or its client colour.
  void PaintMDIArea(HDC dc, bool shifted);
  // The client window's border, from the same picture or in the client colour.
  void PaintMDIFrame(HDC dc);

 protected:
  void Destroy() override;

 private:
  // The client window's rectangle in the coordinates of the form's window.
  TRect ClientInForm() const;
  bool ProviderSkinned() const;
  bool HasMaximizedChild() const;
  // The provider's picture, built when missing or changed; null without one.
  TBitmap* ProviderPicture();
  void TileOrCascade(TMessage& message);

  TCustomForm* FForm = nullptr;
  TsCommonData* FProviderData = nullptr;
  TsSkinProvider* FProvider = nullptr;
};

}  // namespace trovana::skin
