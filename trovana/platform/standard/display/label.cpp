#include "trovana/platform/standard/display/label.h"

#include "trovana/platform/controls/menus/shortcut.h"
#include "trovana/platform/controls/property_groups.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/standard/base/native_control.h"

namespace trovana {

TROVANA_DEFINE_CLASS(TCustomLabel)

void TCustomLabel::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(GetControlStyle() + csReplicatable);
  SetAutoSize(true);
}

void TCustomLabel::SetTransparent(bool value) {
  SetControlStyle(value ? GetControlStyle() - csOpaque : GetControlStyle() + csOpaque);
  Invalidate();
}

void TCustomLabel::ContentChanged() {
  Invalidate();
  if (GetAutoSize()) AdjustSize();
}

UINT TCustomLabel::TextFlags() const {
  UINT flags = DT_EXPANDTABS | TextFlagOf(FAlignment);
  if (FWordWrap) flags |= DT_WORDBREAK;
  if (!FShowAccelChar) flags |= DT_NOPREFIX;
  return DrawTextBiDiModeFlags(flags);
}

TSize TCustomLabel::MeasureText(int width) const {
  const std::wstring caption = GetCaption();
  const ScreenDC dc;
  const ScopedSelection font(dc, GetFont().GetHandle());
  TRect rect(0, 0, width, 0);
  ::DrawTextW(dc, caption.empty() ? L" " : caption.c_str(), -1, rect.Native(),
              TextFlags() | DT_CALCRECT);
  return rect.Size();
}

bool TCustomLabel::CanAutoSize(int& newWidth, int& newHeight) {
  if (IsReading()) return true;
  const TSize size = MeasureText(newWidth);
  newWidth = FWordWrap ? std::max(newWidth, size.cx) : size.cx;
  newHeight = size.cy;
  return true;
}

void TCustomLabel::Paint() {
  TCanvas& canvas = GetCanvas();
  TRect rect = GetClientRect();
  if (!GetTransparent()) FillSolidRect(canvas.GetHandle(), rect, GetColor());
  if (FLayout != tlTop) {
    const int room = rect.Height() - MeasureText(rect.Width()).cy;
    rect.Top += FLayout == tlCenter ? room / 2 : room;
  }
  canvas.SetFont(GetFont());
  if (!GetEnabled()) canvas.GetFont().SetColor(clGrayText);
  canvas.GetBrush().SetStyle(bsClear);
  canvas.DrawText(GetCaption(), rect, TextFlags());
}

bool TCustomLabel::TakeAccelerator(WORD character) {
  if (!FFocusControl || !GetEnabled() || !FShowAccelChar) return false;
  if (!IsAccel(character, GetCaption()) || !FFocusControl->CanFocus()) return false;
  FFocusControl->SetFocus();
  return true;
}

void TCustomLabel::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CM_TEXTCHANGED:
    case CM_FONTCHANGED:
      Inherited::Dispatch(message);
      ContentChanged();
      break;
    case CM_DIALOGCHAR:
      message.Result = TakeAccelerator(message.WParamLo());
      break;
    default:
      Inherited::Dispatch(message);
  }
}

TROVANA_DEFINE_CLASS(TLabel)

void TLabel::Publish(PropertyTable<Self>& table) {
  table.Expose("AutoSize").Default(true);
  table.Expose({"Align", "Caption", "OnDblClick"});
  table.Expose(kBiDiProperties);
  table.Expose(kColorProperties);
  table.Expose(kFontProperties);
  ExposeControlBasics(table);
  table.Add("Alignment", &Self::GetAlignment, &Self::SetAlignment).Default(taLeftJustify);
  table.Add("FocusControl", &Self::GetFocusControl, &Self::SetFocusControl);
  table.Add("Layout", &Self::GetLayout, &Self::SetLayout).Default(tlTop);
  table.Add("ShowAccelChar", &Self::GetShowAccelChar, &Self::SetShowAccelChar).Default(true);
  table.Add("Transparent", &Self::GetTransparent, &Self::SetTransparent).Default(true);
  table.Add("WordWrap", &Self::GetWordWrap, &Self::SetWordWrap).Default(false);
}

}  // namespace trovana
