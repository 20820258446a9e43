// Skins, from the outside, the windows that the program does not make as skinned controls: the
// system's dialogs and message boxes, forms without a skin provider, and popup-menu windows. The
// default skin manager installs the hook on the main thread while its skin shows.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "trovana/platform/core/component.h"

namespace trovana {
class TCustomForm;
}

namespace trovana::skin {

class TacDialogWnd;
class TacMainWnd;
class TsSkinProvider;

// What was made for one activated window: a form skin provider for a form, or a frame adapter
// and adapters for the children of a standard dialog.
class TacProvider : public TComponent {
  TROVANA_CLASS(TacProvider, TComponent)

 public:
  HWND GetDialogHandle() const { return FDialogHandle; }
  TsSkinProvider* GetSkinProvider() const { return FSkinProvider; }
  TacDialogWnd* GetDialogAdapter() const { return FDialogAdapter; }
  const std::vector<TacMainWnd*>& GetAdapters() const { return FAdapters; }

  // Gives the form a skin provider of its own, which the form owns.
  void AttachFormProvider(TCustomForm& form);
  // Makes the frame adapter and the children's adapters; false when the dialog must stay
  // unskinned.
  bool InitDialog(HWND window);
  void CreateDialogAdapter(HWND window, TacDialogWnd*& adapter);
  // Adapts the children that have no adapter yet, depth first; false when one refuses.
  bool AdaptChildren(HWND window);
  // The adapter for one child by its class name and style; false when it refuses.
  bool AdaptWindow(HWND window);

 protected:
  void Destroy() override;

 private:
  HWND FDialogHandle = nullptr;
  TsSkinProvider* FSkinProvider = nullptr;
  TacDialogWnd* FDialogAdapter = nullptr;
  std::vector<TacMainWnd*> FAdapters;
};

// Every provider that the hook made, in order; slots of providers that are gone hold null.
std::vector<TacProvider*>& ProviderList();
inline HHOOK HookHandle = nullptr;

LRESULT CALLBACK DialogHookProc(int code, WPARAM wParam, LPARAM lParam);
void OnActivateWindow(HWND window);
// What activation of a top-level window does, for an MDI child: the system activates MDI children
// without asking the hook, so the MDI client window's adapter tells it which child became active.
void OnActivateMDIChild(HWND child);
TacProvider* FindProvider(HWND window);
TCustomForm* FindForm(HWND window);
int VisibleDialogCount();
// Some descendant window has the lower-case class name.
bool HasDescendantClass(HWND window, std::wstring_view name);
// At most 127 characters.
std::wstring WindowClassName(HWND window);
// Frees every provider of the list and empties it.
void FreeProviders();
// The providers whose window is gone, once none of them is running its window procedure.
void FreeGoneProviders();

void StopDialogHook();

}  // namespace trovana::skin
