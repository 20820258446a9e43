#pragma once

#include <array>

#include "trovana/platform/core/values/extended.h"
#include "trovana/ui/editors/edit/edit_types.h"
#include "trovana/ui/foundation/controls/control.h"
#include "trovana/ui/foundation/painters/painter_types.h"

namespace trovana::ui {

class TcxCustomLookAndFeelPainter;

// The calculator's buttons, in the order of their indexes. cbNone is no button.
TROVANA_ENUM(TcxCalcButton, cbBack, cbCancelEntry, cbClear, cbMemoryClear, cbMemoryRead,
             cbMemoryStore, cbMemoryAdd, cbNum0, cbNum1, cbNum2, cbNum3, cbNum4, cbNum5, cbNum6,
             cbNum7, cbNum8, cbNum9, cbSign, cbDecimal, cbDivide, cbMultiply, cbSubtract, cbAdd,
             cbSqrt, cbPercent, cbReciprocal, cbEqual, cbNone);

// Whether the display shows a result, a number being typed, or an error.
enum class TcxCalcStatus { kResult, kEntering, kError };

using TcxCalcButtonClickEvent = Event<void(TObject* sender, TcxCalcButton& button)>;
using TcxCalcHidePopupEvent = Event<void(TObject* sender, TcxEditCloseReason reason)>;

// A pocket calculator of 27 painted buttons. It keeps no number for its display, which is a text
// that a descendant holds: every button reads that text, computes in extended precision and writes
// the result back.
class TcxCustomCalculator : public TcxControl {
  TROVANA_CLASS(TcxCustomCalculator, TcxControl)

 public:
  static constexpr int kDefaultWidth = 198;
  static constexpr int kDefaultHeight = 131;
  static constexpr int kDefaultPrecision = 15;

  // One painted button.
  struct Button {
    std::wstring Caption;
    TColor Color = clBlack;
    TRect Bounds;
    bool Down = false;
    bool Grayed = false;
  };

  void Create(TComponent* owner) override;

  // What a descendant supplies.
  virtual const TcxCustomLookAndFeelPainter& GetPainter() const;
  virtual std::wstring GetEditorValue() const { return {}; }
  virtual void SetEditorValue(std::wstring_view text) {}
  virtual void HidePopup(TObject* sender, TcxEditCloseReason reason);
  // Brackets each button's action; `changed` says whether the display has changed.
  virtual void LockChange(bool lock, bool changed) {}

  // Settings.
  bool GetAutoFontSize() const { return FAutoFontSize; }
  void SetAutoFontSize(bool value);
  bool GetBeepOnError() const { return FBeepOnError; }
  void SetBeepOnError(bool value) { FBeepOnError = value; }
  bool GetShowFocusRect() const { return FShowFocusRect; }
  void SetShowFocusRect(bool value);
  // The most digits the display takes; at least 2 count.
  int GetPrecision() const { return FPrecision; }
  void SetPrecision(int value) { FPrecision = value; }
  // 1 draws a border.
  int GetBorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(int value);

  // The state.
  TcxCalcStatus GetStatus() const { return FStatus; }
  Extended GetMemory() const { return FMemory; }
  const Button& GetButton(TcxCalcButton button) const { return FButtons[Ord(button)]; }
  TcxCalcButton GetHotButton() const { return FHotButton; }
  TSize GetCalculatorSize() const { return {FCalcWidth, FCalcHeight}; }
  int GetFontSize() const { return FFontSize; }

  // Operations.
  TcxCalcButton ButtonAtPoint(int x, int y) const;
  void ExecuteButton(TcxCalcButton button);
  void PressKeyButton(TcxCalcButton button);
  void ReleaseKeyButton(TcxCalcButton button);
  Extended GetDisplayNumber() const;
  void SetDisplayNumber(Extended value);
  void CopyToClipboard();
  void PasteFromClipboard();
  // Drops the pending operation and shows the display as a result; the memory stays.
  void Reset();
  // Sizes the buttons and the font for the room, and the control for them.
  void CalculateMetrics(int width, int height);

  TNotifyEvent OnDisplayChange;
  // Raised before every button acts; the handler may change the button.
  TcxCalcButtonClickEvent OnButtonClick;
  TcxCalcHidePopupEvent OnHidePopup;
  // Raised after "%" and "=".
  TNotifyEvent OnResult;

 protected:
  bool IsPopup() const { return FPopup; }
  void SetPopup(bool value) { FPopup = value; }
  TcxCalcButton GetKeyPressedButton() const { return FKeyPressedButton; }
  void SetKeyPressedButton(TcxCalcButton button) { FKeyPressedButton = button; }

  // TcxControl
  void BoundsChanged() override;
  void FontChanged() override;
  void FocusChanged() override;
  void MouseLeave(TControl* control) override;

  // TWinControl
  void CreateParams(TCreateParams& params) override;
  void KeyDown(WORD& key, TShiftState shift) override;
  void KeyPress(wchar_t& key) override;
  void KeyUp(WORD& key, TShiftState shift) override;

  // TControl
  void Paint() override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

 private:
  void BuildLayout();
  void StartNumber();
  void ShowError();
  void ClearAll();
  void UpdateMemoryButtons();
  void Beep() const;
  void ApplyOperator(TcxCalcButton button);
  void ApplyFunction(TcxCalcButton button);
  void TypeDigit(TcxCalcButton button);
  void PressMappedButton(TcxCalcButton button);
  void InvalidateButton(TcxCalcButton button);
  TcxButtonState GetPaintState(TcxCalcButton button) const;

  std::array<Button, kEnumCount<TcxCalcButton> - 1> FButtons;
  Extended FMemory = 0;
  Extended FOperand = 0;
  TcxCalcButton FLastOperator = cbEqual;
  TcxCalcButton FHotButton = cbNone;
  TcxCalcButton FMousePressedButton = cbNone;
  TcxCalcButton FKeyPressedButton = cbNone;
  TcxCalcStatus FStatus = TcxCalcStatus::kResult;
  int FBorderStyle = 0;
  int FFontSize = 8;
  int FButtonWidth = 28;
  int FButtonHeight = 22;
  int FWideButtonWidth = 47;
  int FMargin = 3;
  int FGap = 3;
  int FCalcWidth = kDefaultWidth;
  int FCalcHeight = kDefaultHeight;
  int FPrecision = kDefaultPrecision;
  bool FAutoFontSize = true;
  bool FBeepOnError = true;
  bool FShowFocusRect = true;
  bool FTracking = false;
  bool FPopup = false;
  bool FSizing = false;
};

}  // namespace trovana::ui
