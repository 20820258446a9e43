#include "trovana/skin/window/controls/check_skins.h"

#include "trovana/platform/controls/control.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/skin/window/data/skin_data.h"
#include "trovana/skin/window/data/system_calls.h"
#include "trovana/skin/window/manager/skin_manager.h"

namespace trovana::winskin {
namespace {

constexpr UINT CM_EXIT = 0xB01B;
// The class library's notice that a check box has changed its state.
constexpr UINT CM_CHECKCHANGED = 0xB0D0;
constexpr intptr_t kParentBackgroundTag = 5555;
constexpr int kTextGap = 2;

constexpr int kUnchecked = 1;
constexpr int kChecked = 2;
constexpr int kGrayed = 4;
constexpr int kDisabledShift = 2;
constexpr int kWideCheckFrames = 12;
constexpr int kWideRadioFrames = 8;

// The pictures with hot and pressed frames keep four frames for each state.
int WidenedFrame(int frame, int count, int wideCount) {
  if (count != wideCount) return frame;
  switch (frame) {
    case kChecked:
      return 5;
    case 3:
      return 4;
    case kGrayed:
      return 8;
    default:
      return frame;
  }
}

bool RepaintsAfter(UINT message) {
  return message == WM_LBUTTONDOWN || message == WM_LBUTTONUP || message == WM_LBUTTONDBLCLK ||
         message == CM_EXIT || message == CM_CHECKCHANGED;
}

}  // namespace

TROVANA_DEFINE_CLASS(TSkinCheckBox)
TROVANA_DEFINE_CLASS(TSkinRadioButton)

void TSkinCheckBox::AttachControl(TWinSkinForm& formSkin, TSkinData& skinData, bool recolour) {
  Inherited::AttachControl(formSkin, skinData, recolour);
  FLastCheck = 0;
  FVariant = !MarkBitmap().IsEmpty() && FControl ? 1 : 0;
  FTransparent = (FControl && FControl->GetTag() == kParentBackgroundTag) ||
                 skinData.GetOptions().Contains(xoTransparent);
}

const TBitmap& TSkinCheckBox::MarkBitmap() const {
  return *FSkinData->GetSkin().Buttons.CheckBitmap;
}
int TSkinCheckBox::MarkFrames() const { return FSkinData->GetSkin().Buttons.CheckButtonFrame; }
const TBitmap& TSkinRadioButton::MarkBitmap() const {
  return *FSkinData->GetSkin().Buttons.RadioBitmap;
}
int TSkinRadioButton::MarkFrames() const { return FSkinData->GetSkin().Buttons.RadioButtonFrame; }

bool TSkinCheckBox::BeforeMessage(TMessage& message) {
  if (!Inherited::BeforeMessage(message)) return false;
  switch (message.Msg) {
    case WM_PAINT:
    case WM_PRINT:
      if (!FullPaint()) return true;
      PaintClient(message);
      return false;
    case WM_ERASEBKGND:
      if (!FTransparent) return true;
      EraseParentBackground(message);
      return false;
  }
  return true;
}

void TSkinCheckBox::AfterMessage(TMessage& message) {
  if (message.Msg == BM_SETCHECK) {
    FLastCheck = message.WParam + 1;
    return Repaint();
  }
  if (RepaintsAfter(message.Msg)) return Repaint();
  Inherited::AfterMessage(message);
}

void TSkinRadioButton::AfterMessage(TMessage& message) {
  if (message.Msg == BM_SETCHECK || RepaintsAfter(message.Msg)) return Repaint();
  TSkinControl::AfterMessage(message);
}

int TSkinCheckBox::MarkFrame() const {
  const auto state = static_cast<UINT>(::SendMessageW(FHandle, BM_GETSTATE, 0, 0));
  int frame = (state & BST_CHECKED) ? kChecked : kUnchecked;
  if (HasPropByName(FControl, L"State")) {
    const std::wstring value = LowerCase(GetEnumPropText(FControl, L"State"));
    if (value.find(L"uncheck") != value.npos) {
      frame = kUnchecked;
    } else if (value.find(L"check") != value.npos) {
      frame = kChecked;
    } else if (value.find(L"gray") != value.npos) {
      frame = kGrayed;
    }
  } else if (HasPropByName(FControl, L"Checked")) {
    frame = LowerCase(GetEnumPropText(FControl, L"Checked")) == L"true" ? kChecked : kUnchecked;
  }
  if (HasPropByName(FControl, L"DataField") && FLastCheck != 0) {
    frame = static_cast<int>(FLastCheck) == BST_INDETERMINATE + 1 ? kGrayed
                                                                  : static_cast<int>(FLastCheck);
  }
  if (HasPropByName(FControl, L"DataBinding")) frame = kUnchecked;
  const bool disabled = ::GetWindowLongPtrW(FHandle, GWL_STYLE) & WS_DISABLED;
  if (disabled) frame += kDisabledShift;
  if (state & BST_INDETERMINATE) frame = kGrayed;
  const int count = MarkFrames();
  frame = WidenedFrame(frame, count, kWideCheckFrames);
  if (count == kWideCheckFrames && (state & BST_INDETERMINATE)) frame = disabled ? 12 : 9;
  return std::clamp(frame, 1, std::max(count, 1));
}

int TSkinRadioButton::MarkFrame() const {
  int frame = (::SendMessageW(FHandle, BM_GETCHECK, 0, 0) & BST_CHECKED) ? kChecked : kUnchecked;
  if (HasPropByName(FControl, L"Checked"))
    frame = LowerCase(GetEnumPropText(FControl, L"Checked")) == L"true" ? kChecked : kUnchecked;
  if (::GetWindowLongPtrW(FHandle, GWL_STYLE) & WS_DISABLED) frame += kDisabledShift;
  const int count = MarkFrames();
  return std::clamp(WidenedFrame(frame, count, kWideRadioFrames), 1, std::max(count, 1));
}

void TSkinCheckBox::PaintSkin(HDC dc, const TRect& rect) {
  const TBitmap& marks = MarkBitmap();
  if (marks.IsEmpty()) {
    FVariant = 0;
    return;
  }
  const int count = std::max(MarkFrames(), 1);
  const TSize cell(marks.GetWidth() / count, marks.GetHeight());
  const int top = (rect.Height() - cell.cy) / 2;
  const auto style = ::GetWindowLongPtrW(FHandle, GWL_STYLE);
  const bool rightToLeft = FControl && FControl->UseRightToLeftReading();
  TRect glyph, text;
  UINT flags = rightToLeft ? DT_RTLREADING : 0;
  if (style & BS_LEFTTEXT) {
    const int inset = dynamic_cast<const TSkinRadioButton*>(this) ? 1 : 0;
    glyph = TRect::FromBounds({rect.Right - cell.cx - inset, top}, cell);
    text = {rect.Left, rect.Top, glyph.Left - kTextGap, rect.Bottom};
    if (rightToLeft) flags |= DT_RIGHT;
  } else {
    glyph = TRect::FromBounds({rect.Left, top}, cell);
    text = {glyph.Right + kTextGap, rect.Top, rect.Right, rect.Bottom};
  }
  if (FullPaint() && !FTransparent) FillBackground(dc, rect);
  DrawStretchedFrame(dc, glyph, marks, count, MarkFrame());
  if (!FullPaint()) return;

  FCaption = ReadCaption();
  const int saved = ::SaveDC(dc);
  ::SelectObject(dc, FControl->GetFont().GetHandle());
  const bool enabled = !(style & WS_DISABLED);
  ::SetTextColor(dc, ColorToRGB(enabled ? FControl->GetFont().GetColor() : clBtnShadow));
  ::SetBkColor(dc, ColorToRGB(FaceColor()));
  ::SetBkMode(dc, TRANSPARENT);
  flags |= DT_EXPANDTABS | DT_WORDBREAK;
  TRect measured = text;
  DrawTextWide(dc, FCaption, measured, flags | DT_CALCRECT | DT_NOCLIP);
  text = text.Moved(0, (text.Height() - measured.Height()) / 2);
  if (::GetFocus() == FHandle && !FCaption.empty() && !IsWindowsVersion6()) {
    DrawTextFocusRect(dc, flags, text);
  }
  DrawTextWide(dc, FCaption, text, flags);
  ::RestoreDC(dc, saved);
}

}  // namespace trovana::winskin
