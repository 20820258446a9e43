#include "trovana/ui/editors-extra/calc/calculator.h"

#include <cmath>

#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/number_format.h"
#include "trovana/platform/graphics/clipboard.h"
#include "trovana/ui/editors/support/editor_strings.h"
#include "trovana/ui/editors/text/thousand_separators.h"
#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/foundation/look/look_and_feel.h"
#include "trovana/ui/foundation/painters/painter.h"

namespace trovana::ui {
namespace {

constexpr TColor kMaroon = TColor(0x000080);
constexpr TColor kRed = TColor(0x0000FF);
constexpr TColor kBlue = TColor(0xFF0000);
constexpr TColor kNavy = TColor(0x800000);

constexpr int kBaseButtonHeight = 22;
constexpr int kBaseButtonWidth = 28;
constexpr int kBaseGap = 3;
constexpr int kBaseFontSize = 8;
constexpr int kBoldFontSizeAbove = 9;
constexpr int kFocusRectInset = 3;
constexpr wchar_t kCtrlC = 3;
constexpr wchar_t kCtrlV = 22;

struct ButtonSpec {
  const wchar_t* Caption;
  TColor Color;
  // Row 0 is the top row; column -1 is the memory column, and row 0 counts wide buttons from the
  // right.
  int Row;
  int Column;
};

constexpr ButtonSpec kButtonSpecs[] = {
    {L"Back", kMaroon, 0, 2}, {L"CE", kMaroon, 0, 1}, {L"C", kMaroon, 0, 0}, {L"MC", kRed, 1, -1},
    {L"MR", kRed, 2, -1},     {L"MS", kRed, 3, -1},   {L"M+", kRed, 4, -1},  {L"0", kBlue, 4, 0},
    {L"1", kBlue, 3, 0},      {L"2", kBlue, 3, 1},    {L"3", kBlue, 3, 2},   {L"4", kBlue, 2, 0},
    {L"5", kBlue, 2, 1},      {L"6", kBlue, 2, 2},    {L"7", kBlue, 1, 0},   {L"8", kBlue, 1, 1},
    {L"9", kBlue, 1, 2},      {L"+/-", kBlue, 4, 1},  {L",", kBlue, 4, 2},   {L"/", kRed, 1, 3},
    {L"*", kRed, 2, 3},       {L"-", kRed, 3, 3},     {L"+", kRed, 4, 3},    {L"sqrt", kNavy, 1, 4},
    {L"%", kNavy, 2, 4},      {L"1/x", kNavy, 3, 4},  {L"=", kRed, 4, 4},
};

bool IsDigitButton(TcxCalcButton button) { return button >= cbNum0 && button <= cbNum9; }

bool IsArithmetic(TcxCalcButton button) {
  return button == cbDivide || button == cbMultiply || button == cbSubtract || button == cbAdd;
}

TcxCalcButton ButtonOfChar(wchar_t ch) {
  if (ch >= L'0' && ch <= L'9') return static_cast<TcxCalcButton>(Ord(cbNum0) + (ch - L'0'));
  switch (ch) {
    case L'\b':
      return cbBack;
    case L'%':
      return cbPercent;
    case L'*':
      return cbMultiply;
    case L'+':
      return cbAdd;
    case L',':
    case L'.':
      return cbDecimal;
    case L'-':
      return cbSubtract;
    case L'/':
      return cbDivide;
    case L'=':
      return cbEqual;
    case L'@':
      return cbSqrt;
    default:
      return ch == FormatSettings().DecimalSeparator ? cbDecimal : cbNone;
  }
}

TcxCalcButton ButtonOfKey(WORD key, TShiftState shift) {
  const bool ctrl = shift.Contains(ssCtrl);
  switch (key) {
    case VK_RETURN:
      return cbEqual;
    case VK_ESCAPE:
      return cbClear;
    case VK_DELETE:
      return cbCancelEntry;
    case VK_F9:
      return cbSign;
    case 'C':
      return ctrl ? cbNone : cbClear;
    case 'R':
      return ctrl ? cbMemoryRead : cbReciprocal;
    case 'L':
      return ctrl ? cbMemoryClear : cbNone;
    case 'M':
      return ctrl ? cbMemoryStore : cbNone;
    case 'P':
      return ctrl ? cbMemoryAdd : cbNone;
    default:
      return cbNone;
  }
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomCalculator)

void TcxCustomCalculator::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetBounds(GetLeft(), GetTop(), kDefaultWidth, kDefaultHeight);
  SetControlStyle(GetControlStyle() + csCaptureMouse + csOpaque);
  SetColor(clBtnFace);
  SetParentColor(false);
  SetTabStop(true);
  SetWantedKeys({wkAll, wkArrows, wkChars, wkTab});
  BuildLayout();
}

const TcxCustomLookAndFeelPainter& TcxCustomCalculator::GetPainter() const {
  return cxPainterOfKind(lfStandard);
}

void TcxCustomCalculator::HidePopup(TObject* sender, TcxEditCloseReason reason) {
  OnHidePopup(sender, reason);
}

void TcxCustomCalculator::SetAutoFontSize(bool value) {
  if (value == FAutoFontSize) return;
  FAutoFontSize = value;
  CalculateMetrics(GetClientWidth(), GetClientHeight());
}

void TcxCustomCalculator::SetShowFocusRect(bool value) {
  if (value == FShowFocusRect) return;
  FShowFocusRect = value;
  InvalidateButton(cbEqual);
}

void TcxCustomCalculator::SetBorderStyle(int value) {
  if (value == FBorderStyle) return;
  FBorderStyle = value;
  RecreateWnd();
}

// The state machine

void TcxCustomCalculator::Beep() const {
  if (FBeepOnError) ::MessageBeep(0);
}

// Only the memory buttons change the memory, so that a new size does not lose it.
void TcxCustomCalculator::Reset() {
  FLastOperator = cbEqual;
  FStatus = TcxCalcStatus::kResult;
  UpdateMemoryButtons();
}

Extended TcxCustomCalculator::GetDisplayNumber() const {
  if (FStatus == TcxCalcStatus::kError) return 0;
  std::wstring text = Trim(GetEditorValue());
  if (text.empty()) text = L"0";
  return StrToFloat(RemoveThousandSeparators(text));
}

void TcxCustomCalculator::SetDisplayNumber(Extended value) {
  const std::wstring text = FloatToStrF(value, ffGeneral, std::max(FPrecision, 2), 0);
  if (text == GetEditorValue()) return;
  SetEditorValue(text);
  OnDisplayChange(this);
}

void TcxCustomCalculator::StartNumber() {
  if (FStatus != TcxCalcStatus::kResult) return;
  FStatus = TcxCalcStatus::kEntering;
  SetEditorValue(L"0");
}

void TcxCustomCalculator::ShowError() {
  FStatus = TcxCalcStatus::kError;
  SetEditorValue(cxGetLocalizedResString(scxSCalcError));
  Beep();
}

void TcxCustomCalculator::ClearAll() {
  FStatus = TcxCalcStatus::kResult;
  SetDisplayNumber(0);
  FLastOperator = cbEqual;
}

void TcxCustomCalculator::UpdateMemoryButtons() {
  for (const TcxCalcButton button : {cbMemoryClear, cbMemoryRead}) {
    FButtons[Ord(button)].Grayed = FMemory == 0;
    InvalidateButton(button);
  }
}

void TcxCustomCalculator::ExecuteButton(TcxCalcButton button) {
  const KeepAlive pin(this);
  OnButtonClick(this, button);
  if (pin.IsFreed() || button == cbNone) return;
  if (FStatus == TcxCalcStatus::kError && button != cbCancelEntry && button != cbClear) {
    return ShowError();
  }
  const std::wstring before = GetEditorValue();
  LockChange(true, false);
  try {
    switch (button) {
      case cbBack: {
        StartNumber();
        const std::wstring text = GetEditorValue();
        if (text.size() == 1 || (text.size() == 2 && text[0] == L'-')) {
          SetEditorValue(L"0");
        } else {
          SetEditorValue(text.substr(0, text.size() - 1));
        }
        break;
      }
      case cbCancelEntry:
      case cbClear:
        ClearAll();
        break;
      case cbMemoryClear:
        FMemory = 0;
        UpdateMemoryButtons();
        break;
      case cbMemoryRead:
        FStatus = TcxCalcStatus::kResult;
        StartNumber();
        SetDisplayNumber(FMemory);
        break;
      case cbMemoryStore:
        FStatus = TcxCalcStatus::kResult;
        FMemory = GetDisplayNumber();
        UpdateMemoryButtons();
        break;
      case cbMemoryAdd:
        FStatus = TcxCalcStatus::kResult;
        FMemory += GetDisplayNumber();
        UpdateMemoryButtons();
        break;
      case cbSign:
        SetDisplayNumber(-GetDisplayNumber());
        break;
      case cbDecimal: {
        StartNumber();
        const std::wstring text = GetEditorValue();
        const wchar_t separator = FormatSettings().DecimalSeparator;
        if (text.find(separator) == std::wstring::npos) SetEditorValue(text + separator);
        break;
      }
      case cbSqrt:
      case cbReciprocal:
        ApplyFunction(button);
        break;
      default:
        if (IsDigitButton(button)) {
          TypeDigit(button);
        } else {
          ApplyOperator(button);
        }
        break;
    }
  } catch (...) {
    if (!pin.IsFreed()) LockChange(false, GetEditorValue() != before);
    throw;
  }
  if (!pin.IsFreed()) LockChange(false, GetEditorValue() != before);
}

void TcxCustomCalculator::TypeDigit(TcxCalcButton button) {
  StartNumber();
  std::wstring text = GetEditorValue();
  if (text == L"0") text.clear();
  const size_t limit = std::max(FPrecision, 2) + (text.find(L'-') != std::wstring::npos ? 1 : 0);
  if (text.size() >= limit) return Beep();
  SetEditorValue(text + static_cast<wchar_t>(L'0' + (Ord(button) - Ord(cbNum0))));
}

void TcxCustomCalculator::ApplyFunction(TcxCalcButton button) {
  FStatus = IsArithmetic(FLastOperator) ? TcxCalcStatus::kEntering : TcxCalcStatus::kResult;
  const Extended x = GetDisplayNumber();
  if (button == cbSqrt) {
    if (x < 0) return ShowError();
    SetDisplayNumber(std::sqrt(x));
  } else {
    if (x == 0) return ShowError();
    SetDisplayNumber(1 / x);
  }
}

void TcxCustomCalculator::ApplyOperator(TcxCalcButton button) {
  if (FStatus == TcxCalcStatus::kEntering) {
    FStatus = TcxCalcStatus::kResult;
    Extended x = GetDisplayNumber();
    if (button == cbPercent) {
      if (FLastOperator == cbDivide || FLastOperator == cbMultiply) x = x / 100;
      if (FLastOperator == cbSubtract || FLastOperator == cbAdd) x = FOperand * x / 100;
    }
    switch (FLastOperator) {
      case cbDivide:
        if (x == 0) {
          ShowError();
          break;
        }
        SetDisplayNumber(FOperand / x);
        break;
      case cbMultiply:
        SetDisplayNumber(FOperand * x);
        break;
      case cbSubtract:
        SetDisplayNumber(FOperand - x);
        break;
      case cbAdd:
        SetDisplayNumber(FOperand + x);
        break;
      default:
        break;
    }
  }
  FLastOperator = button;
  FOperand = GetDisplayNumber();
  if (button == cbPercent || button == cbEqual) OnResult(this);
}

// The keyboard and the clipboard

void TcxCustomCalculator::PressKeyButton(TcxCalcButton button) {
  FKeyPressedButton = button;
  FButtons[Ord(button)].Down = true;
  InvalidateButton(button);
  Update();
  if (button != cbBack) ExecuteButton(button);
}

void TcxCustomCalculator::ReleaseKeyButton(TcxCalcButton button) {
  if (button == cbNone) return;
  FButtons[Ord(button)].Down = false;
  InvalidateButton(button);
  if (FKeyPressedButton == button) FKeyPressedButton = cbNone;
}

void TcxCustomCalculator::PressMappedButton(TcxCalcButton button) {
  if (button == FKeyPressedButton) return;
  ReleaseKeyButton(FKeyPressedButton);
  PressKeyButton(button);
}

void TcxCustomCalculator::KeyDown(WORD& key, TShiftState shift) {
  const KeepAlive pin(this);
  Inherited::KeyDown(key, shift);
  if (pin.IsFreed()) return;
  const TcxCalcButton button = ButtonOfKey(key, shift);
  if (button == cbNone) return;
  PressMappedButton(button);
}

void TcxCustomCalculator::KeyPress(wchar_t& key) {
  const KeepAlive pin(this);
  Inherited::KeyPress(key);
  if (pin.IsFreed()) return;
  if (key == kCtrlV) return PasteFromClipboard();
  if (key == kCtrlC) return CopyToClipboard();
  const TcxCalcButton button = ButtonOfChar(key);
  if (button == cbNone) return;
  PressMappedButton(button);
  if (button == cbBack) ExecuteButton(cbBack);
}

void TcxCustomCalculator::KeyUp(WORD& key, TShiftState shift) {
  Inherited::KeyUp(key, shift);
  ReleaseKeyButton(FKeyPressedButton);
}

void TcxCustomCalculator::CopyToClipboard() { Clipboard::SetAsText(GetEditorValue()); }

void TcxCustomCalculator::PasteFromClipboard() {
  if (!Clipboard::HasText()) return;
  std::wstring text = Clipboard::GetAsText();
  const std::wstring& currency = FormatSettings().CurrencyString;
  if (!currency.empty()) {
    for (size_t at = text.find(currency); at != std::wstring::npos; at = text.find(currency)) {
      text.erase(at, currency.size());
    }
  }
  const std::optional<Extended> number = TryStrToExtended(Trim(text));
  SetDisplayNumber(number.value_or(0));
  FStatus = TcxCalcStatus::kEntering;
}

// The mouse

TcxCalcButton TcxCustomCalculator::ButtonAtPoint(int x, int y) const {
  for (int index = 0; index < CountOf(FButtons); ++index) {
    if (FButtons[index].Bounds.Contains({x, y})) return static_cast<TcxCalcButton>(index);
  }
  return cbNone;
}

void TcxCustomCalculator::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  const KeepAlive pin(this);
  if (!IsDesigning() && !FPopup && CanFocus()) SetFocus();
  Inherited::MouseDown(button, shift, x, y);
  if (pin.IsFreed() || button != mbLeft) return;
  const TcxCalcButton pressed = ButtonAtPoint(x, y);
  if (pressed == cbNone || FButtons[Ord(pressed)].Grayed || !GetEnabled()) return;
  SetMouseCapture(true);
  FTracking = true;
  FMousePressedButton = pressed;
  FButtons[Ord(pressed)].Down = true;
  InvalidateButton(pressed);
}

void TcxCustomCalculator::MouseMove(TShiftState shift, int x, int y) {
  Inherited::MouseMove(shift, x, y);
  const TcxCalcButton under = ButtonAtPoint(x, y);
  if (FTracking) {
    Button& pressed = FButtons[Ord(FMousePressedButton)];
    if (pressed.Down != (under == FMousePressedButton)) {
      pressed.Down = under == FMousePressedButton;
      InvalidateButton(FMousePressedButton);
    }
    return;
  }
  if (!GetPainter().IsButtonHotTrack() || !GetEnabled() || Dragging()) return;
  const TcxCalcButton hot = under != cbNone && !FButtons[Ord(under)].Grayed ? under : cbNone;
  if (hot == FHotButton) return;
  InvalidateButton(FHotButton);
  FHotButton = hot;
  InvalidateButton(FHotButton);
}

void TcxCustomCalculator::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  const KeepAlive pin(this);
  Inherited::MouseUp(button, shift, x, y);
  if (pin.IsFreed() || !FTracking) return;
  FTracking = false;
  SetMouseCapture(false);
  const TcxCalcButton pressed = FMousePressedButton;
  FMousePressedButton = cbNone;
  const bool wasDown = FButtons[Ord(pressed)].Down;
  FButtons[Ord(pressed)].Down = false;
  InvalidateButton(pressed);
  if (wasDown && button == mbLeft) ExecuteButton(pressed);
}

void TcxCustomCalculator::MouseLeave(TControl* control) {
  Inherited::MouseLeave(control);
  InvalidateButton(FHotButton);
  FHotButton = cbNone;
}

void TcxCustomCalculator::FocusChanged() {
  Inherited::FocusChanged();
  InvalidateButton(cbEqual);
}

// Size and layout

void TcxCustomCalculator::BoundsChanged() {
  Inherited::BoundsChanged();
  CalculateMetrics(GetClientWidth(), GetClientHeight());
}

void TcxCustomCalculator::FontChanged() {
  Inherited::FontChanged();
  CalculateMetrics(GetClientWidth(), GetClientHeight());
}

void TcxCustomCalculator::CalculateMetrics(int width, int height) {
  if (FSizing) return;
  const ScopedValue sizing(FSizing, true);
  if (FAutoFontSize) {
    const int target = std::min(MulDiv(width, kDefaultHeight, kDefaultWidth), height);
    const auto total = [](int buttonHeight) {
      return 5 * buttonHeight + 6 * MulDiv(buttonHeight, kBaseGap, kBaseButtonHeight);
    };
    int buttonHeight = kBaseButtonHeight;
    while (std::abs(total(buttonHeight + 1) - target) <= std::abs(total(buttonHeight) - target)) {
      ++buttonHeight;
    }
    FButtonHeight = buttonHeight;
  } else {
    // The font is measured in the window, which a new calculator does not have yet.
    if (!HandleAllocated()) return;
    GetCanvas().SetFont(GetFont());
    FButtonHeight = 2 * GetCanvas().TextHeight(L"0");
  }
  FButtonWidth = MulDiv(FButtonHeight, kBaseButtonWidth, kBaseButtonHeight);
  FMargin = FGap = MulDiv(FButtonHeight, kBaseGap, kBaseButtonHeight);
  FWideButtonWidth = MulDiv(FButtonWidth, 17, 10);
  FFontSize = MulDiv(FButtonHeight, kBaseFontSize, kBaseButtonHeight);
  FCalcHeight = 5 * FButtonHeight + 6 * FGap;
  FCalcWidth = 6 * FButtonWidth + 8 * FMargin + 4;
  BuildLayout();
  if (GetClientWidth() != FCalcWidth || GetClientHeight() != FCalcHeight) {
    SetClientSize({FCalcWidth, FCalcHeight});
  }
  Invalidate();
}

void TcxCustomCalculator::BuildLayout() {
  const int step = FMargin + FButtonWidth;
  const int keypad = FButtonWidth + 2 * FMargin + 4;
  const int right = keypad + 5 * step;
  for (int index = 0; index < CountOf(FButtons); ++index) {
    const ButtonSpec& layout = kButtonSpecs[index];
    Button& button = FButtons[index];
    button.Caption = layout.Caption;
    button.Color = layout.Color;
    button.Down = button.Grayed = false;
    if (layout.Row == 0) {
      const int buttonRight = right - layout.Column * (FWideButtonWidth + FGap);
      button.Bounds = {buttonRight - FWideButtonWidth, FGap, buttonRight, FGap + FButtonHeight};
      continue;
    }
    const int top = layout.Row * (FGap + FButtonHeight) + FGap;
    const int bottom = (layout.Row + 1) * (FGap + FButtonHeight);
    if (layout.Column < 0) {
      button.Bounds = {FMargin, top, FMargin + FButtonWidth, bottom};
    } else {
      button.Bounds = {FMargin + keypad + layout.Column * step, top,
                       keypad + (layout.Column + 1) * step, bottom};
    }
  }
  FButtons[Ord(cbDecimal)].Caption = std::wstring(1, FormatSettings().DecimalSeparator);
  Reset();
}

// Painting

void TcxCustomCalculator::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  params.Style |= WS_CLIPCHILDREN | WS_TABSTOP;
  params.WindowClass.style &= ~CS_DBLCLKS;
  params.Style &= ~WS_BORDER;
  if (FPopup || FBorderStyle != 1) return;
  if (GetCtl3D()) {
    params.ExStyle |= WS_EX_CLIENTEDGE;
  } else {
    params.Style |= WS_BORDER;
  }
}

void TcxCustomCalculator::InvalidateButton(TcxCalcButton button) {
  if (button == cbNone || !HandleAllocated()) return;
  const RECT rect = FButtons[Ord(button)].Bounds;
  ::InvalidateRect(GetHandle(), &rect, false);
}

TcxButtonState TcxCustomCalculator::GetPaintState(TcxCalcButton button) const {
  const Button& face = FButtons[Ord(button)];
  if (face.Grayed || !GetEnabled()) return cxbsDisabled;
  if (face.Down) return cxbsPressed;
  if (button == FHotButton && button != FMousePressedButton) return cxbsHot;
  if (button == cbEqual && Focused()) return cxbsDefault;
  return cxbsNormal;
}

void TcxCustomCalculator::Paint() {
  TcxCanvas& canvas = GetCanvas();
  const TcxCustomLookAndFeelPainter& painter = GetPainter();
  canvas.FillRectByColor(GetClientRect(), GetColor());
  canvas.SetFont(GetFont());
  if (FAutoFontSize) {
    canvas.GetFont().SetSize(FFontSize);
    if (FFontSize > kBoldFontSizeAbove) canvas.GetFont().SetStyle(fsBold);
  }
  for (int index = 0; index < CountOf(FButtons); ++index) {
    const auto button = static_cast<TcxCalcButton>(index);
    const Button& face = FButtons[index];
    const TcxButtonState state = GetPaintState(button);
    painter.DrawButton(canvas, face.Bounds, L"", state);
    TRect text = face.Bounds;
    if (state == cxbsPressed) text.Offset(painter.ButtonTextShift(), painter.ButtonTextShift());
    canvas.GetBrush().SetStyle(bsClear);
    canvas.GetFont().SetColor(state == cxbsDisabled ? clGrayText : face.Color);
    canvas.DrawText(face.Caption, text, {cxAlignHCenter, cxAlignVCenter, cxSingleLine});
    canvas.GetBrush().SetStyle(bsSolid);
  }
  if (Focused() && FShowFocusRect) {
    canvas.DrawFocusRect(
        FButtons[Ord(cbEqual)].Bounds.Inflated(-kFocusRectInset, -kFocusRectInset));
  }
}

}  // namespace trovana::ui
