#pragma once

#include "trovana/skin/window/controls/control_skin.h"

namespace trovana::winskin {

class TSkinUpDown;

// The frame of an edit, and the arrows of a spin edit. The control draws its text itself.
class TSkinEdit : public TSkinControl {
  TROVANA_CLASS(TSkinEdit, TSkinControl)

 protected:
  void AfterMessage(TMessage& message) override;
  void PaintSkin(HDC dc, const TRect& rect) override;

 private:
  void PaintPrinted(HDC dc) const;

  TSkinUpDown* FUpDown = nullptr;
};

// The frame and the drop-down button of a combo box.
class TSkinComBox : public TSkinControl {
  TROVANA_CLASS(TSkinComBox, TSkinControl)

 public:
  // Extended combo boxes get the flat look.
  bool Flat = false;

  // The frame of the ComboButton picture that the button shows now.
  int ButtonFrame() const;

  void AttachControl(TWinSkinForm& formSkin, TSkinData& skinData, bool recolour) override;
  void AttachWindow(HWND handle, TSkinData& skinData, TWinSkinForm& formSkin) override;
  void Restore() override;
  void Destroy() override;

 protected:
  void AfterMessage(TMessage& message) override;
  void PaintSkin(HDC dc, const TRect& rect) override;

 private:
  void PaintThinLook(HDC dc, const TRect& rect, bool leftButton, int state);
  void HookParts(bool withListScrollBars);
  void UnhookEditPart();
  void EditPartProc(TMessage& message);
  bool FollowPress(UINT message);

  TRect FButtonRect;
  bool FDroppedDown = false;
  HWND FEditPart = nullptr;
  TWindowProcThunk FEditThunk;
  WNDPROC FOldEditProc = nullptr;
  Link<TSkinControl> FListScrollBars;
};

// The frame of a control that has a border: a shadow line, then white lines inward.
void PaintSunkenFrame(HDC dc, HWND window, const TSkinData& skinData, int whiteLines);

}  // namespace trovana::winskin

#include "trovana/platform/controls/custom_control.h"

namespace trovana::winskin {

class TSkinDateTime;

// The skinned drop-down button over a date-time picker's own; a click on it is a click on the
// picker's button.
class TArrowButton : public TCustomControl {
  TROVANA_CLASS(TArrowButton, TCustomControl)

 public:
  void Create(TComponent* owner) override;
  void Serve(TSkinDateTime& skin, TWinControl& picker);
  int GetButtonWidth() const { return FButtonWidth; }
  bool IsHot() const { return FHot; }

  // TControl
  void Dispatch(TMessage& message) override;

 protected:
  void CreateParams(TCreateParams& params) override;
  void Paint() override;

 private:
  int FButtonWidth = 0;
  TSkinDateTime* FSkin = nullptr;
  TWinControl* FPicker = nullptr;
  bool FHot = false;
};

// A date-time picker framed by the skin, with a skinned drop-down button.
class TSkinDateTime : public TSkinControl {
  TROVANA_CLASS(TSkinDateTime, TSkinControl)

 public:
  void AttachControl(TWinSkinForm& formSkin, TSkinData& skinData, bool recolour) override;
  TArrowButton* GetArrow() const { return FArrow; }
  const TSkinData& GetSkinData() const { return *FSkinData; }

 protected:
  void AfterMessage(TMessage& message) override;
  void PaintSkin(HDC dc, const TRect& rect) override;

 private:
  void PlaceArrow(int width);

  TArrowButton* FArrow = nullptr;
};

}  // namespace trovana::winskin
