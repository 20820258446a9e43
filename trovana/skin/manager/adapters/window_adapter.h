// Window adapters: objects that skin one existing window the library did not create. An adapter
// takes over the window's messages (through the control's WindowProc, or by replacing the window
// procedure of a raw window), paints the window through a skin state, answers SM_SKINCMD, and
// puts everything back when it is released.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "trovana/platform/controls/messages.h"
#include "trovana/platform/controls/windows/window_proc.h"
#include "trovana/platform/controls/windows/window_proc_hook.h"
#include "trovana/platform/core/object.h"
#include "trovana/skin/manager/state/common_data.h"

namespace trovana {
class TCanvas;
class TComponent;
class TControl;
class TWinControl;
}  // namespace trovana

namespace trovana::skin {

class TsSkinManager;

// The window property under which every hooked window carries its adapter.
inline constexpr wchar_t kAdapterProperty[] = L"ACSBSC";

// Set around the making of adapters for children of standard dialogs; such adapters use system
// colours where others use their section.
inline bool DialogAdapterMode = false;

// The base of all window adapters.
class TacMainWnd : public TObject {
  TROVANA_CLASS(TacMainWnd, TObject)

 public:
  // Hooks `handle`. Without `commonData` the adapter makes a skin state of its own, with a cache;
  // without `skinManager` it uses the state's. `skinSection` is given to a state that has none.
  // `repaint` matters to adapters that set up scroll bars.
  virtual void Create(HWND handle, TsCommonData* commonData, TsSkinManager* skinManager,
                      std::wstring_view skinSection, bool repaint);

  // Descendants keep and give back the control's own colours, and take the section's.
  virtual void SaveOwnColors() {}
  virtual void RestoreOwnColors() {}
  virtual void SetSkinColors() { FParamsSet = true; }
  virtual void AdapterWndProc(TMessage& message);

  // What the window's handling before the hook answers; it may change `lParam`.
  LRESULT CallPreviousProc(HWND handle, UINT msg, WPARAM wParam, LPARAM& lParam);
  void HookWindow(HWND handle);

  HWND GetHandle() const { return FHandle; }
  TsCommonData* GetCommonData() const { return FCommonData; }
  TsSkinManager* GetSkinManager() const { return FSkinManager; }
  const std::wstring& GetCaption() const { return FCaption; }
  bool GetDialogChild() const { return FDialogChild; }
  bool GetHookRemoved() const { return FHookRemoved; }
  bool GetOwnsCommonData() const { return FOwnsCommonData; }
  TSize GetWindowSize() const { return FWindowSize; }
  TPoint GetParentOffset() const { return FParentOffset; }
  // Reads the window's geometry into the fields that painting uses.
  void ReadGeometry();
  // Makes the window the default manager's hot window, as the mouse moving over it does.
  void BecomeHotWindow();

 protected:
  friend void ReleaseAdapter(HWND handle, bool freeIt, bool repaint, TacMainWnd*& adapter);

  // Hooks the window; scroll adapters set up their bars here and hook it themselves.
  virtual void Attach(HWND handle, bool repaint);
  // Whether making the adapter takes the window's visual style away (never for "DIALOG").
  virtual bool TakesVisualStyle(bool /*repaint*/) const { return true; }
  // Whether the window text is copied when the adapter is made.
  virtual bool ReadsCaption() const { return true; }
  void Destroy() override;
  // The control or form whose WindowProc the hook took, or null for a raw window.
  TControl* HookTarget() const;
  // Gives the window its old handling and its visual style back and drops the property.
  void Unhook();
  void ReadCaption();

  bool FDialogChild = false;
  std::wstring FCaption;
  TRect FWindowRect;
  TSize FWindowSize;
  TPoint FParentOffset;
  TRect FParentRect;
  HWND FParentHandle = nullptr;
  TWndMethod FSavedWindowProc;
  TWindowProcHook FControlHook;
  WNDPROC FSavedWndProc = nullptr;
  HWND FHandle = nullptr;
  TsSkinManager* FSkinManager = nullptr;
  TsCommonData* FCommonData = nullptr;
  bool FScrollSending = false;
  bool FParamsSet = false;
  TColor FSavedColor = clNone;
  TColor FSavedFontColor = clNone;
  // The hook has been removed; the adapter does nothing more for the window.
  bool FHookRemoved = false;
  bool FOwnsCommonData = false;
  TWindowProcThunk FWndProcInstance;
  Owned<TsCommonData> FOwnCommonData;
};

// Unhooks the adapter from `handle` unless that is done; with `freeIt` frees it and clears
// `adapter`. Nothing happens for a null adapter.
void ReleaseAdapter(HWND handle, bool freeIt, bool repaint, TacMainWnd*& adapter);
// With `repaint` the frame is recalculated and drawn, else only drawn.
void RefreshWindowFrame(HWND handle, bool repaint);
// The adapter hooked to the window, or null.
TacMainWnd* GetAdapterOf(HWND handle);
// Geometry in screen coordinates; `parentOffset` is where the window lies in its parent's client
// area.
void ReadWindowGeometry(HWND handle, HWND& parentHandle, TRect& windowRect, TRect& parentRect,
                        TSize& size, TPoint& parentOffset);
// Among the components that `root` owns, depth first; only controls whose window exists count.
TWinControl* FindControlByHandle(HWND handle, const TComponent* root);
// Sends the top-level window above `handle` SKC_ADAPT_CONTROL.
void NotifyTopWindow(HWND handle);
// Builds the cache of a window that has no control of its own to build it, when its background
// is marked changed. `dialogLook` paints the window colour inside the skin's border colour.
void PrepareAdapterCache(TsCommonData* commonData, HWND handle, bool dialogLook);
// The key-colour corners of the adapter's border image show the parent's background.
void PaintBorderCorners(TsCommonData* commonData, int state, const TacMainWnd& adapter);
// The canvas's font takes the look of the font that the window draws with (WM_GETFONT); false,
// and the font left alone, when the window has none.
bool TakeWindowFont(TCanvas& canvas, HWND window);

}  // namespace trovana::skin
