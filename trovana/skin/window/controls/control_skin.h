#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "trovana/platform/controls/messages.h"
#include "trovana/platform/controls/windows/window_proc.h"
#include "trovana/platform/controls/windows/window_proc_hook.h"
#include "trovana/platform/core/component.h"
#include "trovana/platform/graphics/bitmap.h"

namespace trovana {
class TCanvas;
class TControl;
}  // namespace trovana

namespace trovana::winskin {

class TSkinData;
class TWinSkinForm;
struct TDataSkinObject;

// The skin of one control of a skinned form. It sees every message of its control first, lets the
// control do its work, and paints the control, or its frame, from the skin. A program switches
// one control's skin off and on with WM_SKINENABLE.
class TSkinControl : public TComponent {
  TROVANA_CLASS(TSkinControl, TComponent)

 public:
  static constexpr int kAttached = 1;
  static constexpr int kWindowDestroyed = 6;

  void Destroy() override;

  // Hooks a control of the class library, its owner; Recolour gives it the skin's face colour.
  virtual void AttachControl(TWinSkinForm& formSkin, TSkinData& skinData, bool recolour);
  // Hooks a window that has no control object.
  virtual void AttachWindow(HWND handle, TSkinData& skinData, TWinSkinForm& formSkin);
  // Undoes what the skin changed of the control's look.
  virtual void Restore();
  // The skin or its colours have changed.
  virtual void SkinChanged();

  TControl* GetControl() const { return FControl; }
  HWND GetHandle() const { return FHandle; }
  int GetState() const { return FState; }
  bool IsEnabled() const { return FEnabled; }
  void SetVariant(int value) { FVariant = value; }
  // Whether attaching gives the control the skin's face colour. A program that supplies a skin
  // sets it before handing the skin over.
  bool GetRecolour() const { return FRecolour; }
  void SetRecolour(bool value) { FRecolour = value; }
  void Repaint() const;
  void SendMouseLeave() const;

 protected:
  // True lets the message go on to the control and then to AfterMessage.
  virtual bool BeforeMessage(TMessage& message);
  virtual void AfterMessage(TMessage& message);
  // Paints the whole window area into the device context, or into the window's own.
  virtual void PaintFrame(HDC dc);
  // Draws the skin into the rectangle, which is in window coordinates from 0.
  virtual void PaintSkin(HDC dc, const TRect& rect) {}

  void CallDefault(TMessage& message);
  // Passes the message on to the control, whose handlers may free it and this skin with it; false
  // when they did, and then nothing of the skin may be touched.
  [[nodiscard]] bool SurvivesDefault(TMessage& message);
  // Puts the skin's procedure in front of the control's.
  void HookControl();
  // A WM_PAINT that the skin does alone.
  void PaintClient(TMessage& message);
  // A WM_ERASEBKGND that shows what lies behind the control.
  void EraseParentBackground(TMessage& message);

  // Frame `index` (from 1) of `count` side by side, as a nine-grid picture of the object.
  void DrawSkinObject(HDC dc, const TRect& rect, int count, int index,
                      const TDataSkinObject& object) const;
  // A frame stretched to the rectangle, with magenta transparent.
  static void DrawStretchedFrame(HDC dc, const TRect& rect, const TBitmap& bitmap, int count,
                                 int index);
  void FillBackground(HDC dc, const TRect& rect) const;
  TColor FaceColor() const;
  TColor TextColor() const;
  // DT_RTLREADING for a right-to-left control.
  UINT TextFlags(UINT flags) const;
  void DrawTextFocusRect(HDC dc, UINT flags, const TRect& rect) const;
  // Raises the control's own left-button press, for a skin that keeps WM_LBUTTONDOWN from it.
  void SimulateMouseDown(const TMessage& message) const;
  std::wstring ReadCaption() const;

  TControl* FControl = nullptr;
  HWND FHandle = nullptr;
  TSkinData* FSkinData = nullptr;
  TWinSkinForm* FFormSkin = nullptr;
  bool FEnabled = true;
  bool FHot = false;
  bool FPressed = false;
  std::wstring FCaption;
  bool FRecolour = false;
  int FState = 0;
  // Each skin gives it a meaning of its own.
  int FVariant = 0;
  TColor FSavedColor = clNone;

 private:
  void WndProc(TMessage& message);

  TWndMethod FOldWindowProc;
  TWindowProcHook FControlHook;
  TWindowProcThunk FThunk;
  WNDPROC FOldWndProc = nullptr;
  bool FAttached = false;
};

// Published properties of a control of any class, by name; what a control lacks reads as -1 or
// as empty. Boolean and enumeration values read as their identifiers.
int64_t GetOrdPropByName(const TObject* instance, std::wstring_view name);
std::wstring GetEnumPropText(const TObject* instance, std::wstring_view name);
std::wstring GetStrPropByName(const TObject* instance, std::wstring_view name);
void SetPropByText(TObject* instance, std::wstring_view name, std::wstring_view text);
// An object-valued property, such as a bitmap that the control copies when it is set.
TObject* GetObjectPropByName(const TObject* instance, std::wstring_view name);
void SetObjectPropByName(TObject* instance, std::wstring_view name, TObject* value);
bool HasPropByName(const TObject* instance, std::wstring_view name);

std::wstring GetWindowTextWide(HWND handle);

// A tab's or a section's image, when it fits, and its text after it, both centred across the
// rectangle; along it the pair sits at the left, centred or at the right (DT_LEFT, DT_CENTER,
// DT_RIGHT).
void DrawImageAndText(HDC dc, const TRect& rect, std::wstring_view text, int imageIndex,
                      HIMAGELIST images, UINT alignment, UINT flags);

}  // namespace trovana::winskin
