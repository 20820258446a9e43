#include "trovana/ui/editors/text/text_view_data.h"

#include <vsstyle.h>

#include "trovana/ui/editors/edit/custom_edit.h"
#include "trovana/ui/editors/edit/edit_routines.h"
#include "trovana/ui/editors/support/drawing_utils.h"
#include "trovana/ui/editors/support/frames.h"
#include "trovana/ui/foundation/themes/composition.h"

namespace trovana::ui {
namespace {

constexpr wchar_t kSampleText[] = L"Zg";
constexpr TcxTextOutFlags kVertAlignments{cxtoCenterVert, cxtoBottom};
// What the margins of a cell take from the width that it is measured for.
constexpr int kInplaceMarginsWidth = 2;

TcxCustomTextEditViewInfo& AsTextViewInfo(TcxCustomEditViewInfo& viewInfo) {
  return static_cast<TcxCustomTextEditViewInfo&>(viewInfo);
}

TcxTextOutFlags Wrapping(TcxTextOutFlags flags) {
  if (!flags.Contains(cxtoSingleLine)) return flags;
  return flags - cxtoSingleLine + TcxTextOutFlags{cxtoWordBreak, cxtoEditControl};
}

TcxTextRows MakeRows(TcxCanvas& canvas, std::wstring_view text, TcxTextOutFlags flags, int width,
                     int maxRowCount) {
  TcxTextRows rows;
  const TcxTextParams params = cxCalcCanvasTextParams(canvas, flags);
  cxMakeTextRows(canvas.GetHandle(), text, {0, 0, width, INT_MAX}, params, rows, maxRowCount);
  return rows;
}

TColor Inverse(TColor color) {
  constexpr COLORREF kAllBits = 0xFFFFFF;
  return static_cast<TColor>(ColorToRGB(color) ^ kAllBits);
}

bool AllowsSeveralRows(const TcxCustomEditViewData& viewData) {
  return viewData.PaintFlags.Contains(epfMultiLine) &&
         viewData.Properties->GetSupportedOperations().Contains(eopAutoHeight);
}

// Such an editor keeps its text clear of its focus rectangle.
const TcxCustomTextEditViewData* AsStandaloneList(const TcxCustomEditViewData& viewData) {
  if (viewData.IsInplace) return nullptr;
  const auto* text = dynamic_cast<const TcxCustomTextEditViewData*>(&viewData);
  return text && IsListLike(text->GetProperties()->GetInputMode()) ? text : nullptr;
}

bool HasThemedComboFrame(const TcxCustomTextEditViewData& viewData) {
  return viewData.UsesComboFrame() &&
         CanUseNativeTheme(viewData.Style->GetLookAndFeel()->GetNativeStyle(), totEdit);
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomTextEditViewData)

void TcxCustomTextEditViewData::InitializeFromProperties() {
  Inherited::InitializeFromProperties();
  FProviderFormatsValue = Properties->IsDataDisplayFormatUsedForEditing();
}

std::wstring TcxCustomTextEditViewData::GetRawDisplayText(const Variant& editValue) {
  const TcxCustomTextEditProperties& properties = *GetProperties();
  std::wstring text =
      FProviderFormatsValue
          ? editValue.ToString()
          : TextEditValueToDisplayValue(properties, editValue, UsesFocusedConversion()).ToString();
  properties.ApplyEchoAndCharCase(text);
  return text;
}

// The display text handler may free the view data, and the view info with it, as a grid frees its
// cells'.
void TcxCustomTextEditViewData::EditValueToDrawValue(TcxCanvas&, const Variant& editValue,
                                                     TcxCustomEditViewInfo& viewInfo) {
  const KeepAlive pin(this);
  const KeepAlive infoPin(&viewInfo);
  std::wstring text = PreviewMode ? std::wstring() : ValueToDisplayText(editValue);
  if (pin.IsFreed() || infoPin.IsFreed()) return;
  TcxCustomTextEditViewInfo& info = AsTextViewInfo(viewInfo);
  info.DisplayText = std::move(text);
  info.TextOut.Prepared = false;
  CalculateHighlight(info);
}

void TcxCustomTextEditViewData::DisplayValueToDrawValue(const Variant& displayValue,
                                                        TcxCustomEditViewInfo& viewInfo) {
  TcxCustomTextEditViewInfo& info = AsTextViewInfo(viewInfo);
  info.DisplayText = displayValue.ToString();
  info.TextOut.Prepared = false;
  GetProperties()->ApplyEchoAndCharCase(info.DisplayText);
}

void TcxCustomTextEditViewData::CalculateHighlight(TcxCustomTextEditViewInfo& viewInfo) const {
  viewInfo.HighlightStart = SelStart;
  viewInfo.HighlightLength = SelLength;
  if (SelLength == 0) return;
  TColor back = SelectionBackColor;
  TColor text = SelectionTextColor;
  if (back == clDefault && text == clDefault) {
    const bool onHighlight = Style->GetColor() == clHighlight;
    back = onHighlight ? clBlack : clHighlight;
    text = onHighlight ? clWhite : clHighlightText;
  }
  viewInfo.HighlightBackColor = back == clDefault ? Inverse(text) : back;
  viewInfo.HighlightTextColor = text == clDefault ? Inverse(back) : text;
}

void TcxCustomTextEditViewData::Calculate(TcxCanvas& canvas, const TRect& bounds, TPoint point,
                                          TcxContainerButton button, TShiftState shift,
                                          TcxCustomEditViewInfo& viewInfo, bool isMouseEvent) {
  Inherited::Calculate(canvas, bounds, point, button, shift, viewInfo, isMouseEvent);
  TcxCustomTextEditViewInfo& info = AsTextViewInfo(viewInfo);
  info.SelectedLook = false;
  info.InputMode = GetProperties()->GetInputMode();
  info.TextInInnerEdit = IsTextInInnerEdit();
  info.PopupShown = Edit && Edit->HasPopupWindow();

  info.TextBounds = info.ClientRect.Inset(GetTextMargins());
  if (!IsInplace) {
    canvas.SetFont(Style->GetDisplayFont());
    const int lineBottom = info.TextBounds.Top + canvas.TextHeight(kSampleText);
    if (info.TextBounds.Bottom < lineBottom) {
      info.TextBounds.Bottom = std::min(lineBottom, info.ClientRect.Bottom);
    }
  }
  info.LineLimit = GetMaxLineCount();
  info.TextOut.Prepared = false;
  CalculateTextFlags(canvas, info);
}

void TcxCustomTextEditViewData::CalculateTextFlags(TcxCanvas& canvas,
                                                   TcxCustomTextEditViewInfo& viewInfo) {
  viewInfo.TextFlags = GetTextLayoutFlags();
  if (AllowsSeveralRows(*this) && !GetProperties()->IsMultiLineText()) {
    WrapIfNeeded(canvas, viewInfo);
  }
  if (viewInfo.PaintFlags.Contains(epfEndEllipsis)) viewInfo.TextFlags.Include(cxtoEndEllipsis);
  viewInfo.ComboFrame = UsesComboFrame();
}

// The width is the one that measuring has used, so that both arrive at the same rows.
void TcxCustomTextEditViewData::WrapIfNeeded(TcxCanvas& canvas,
                                             TcxCustomTextEditViewInfo& viewInfo) const {
  canvas.SetFont(Style->GetDisplayFont());
  const TRect margins = GetTextMargins();
  const int width = viewInfo.TextBounds.Width() - GetEditContentSizeCorrection().cx + margins.Left +
                    margins.Right - InplaceBorderExtent.Left - InplaceBorderExtent.Right +
                    (HorzAlignment == taRightJustify ? 1 : 0);
  const TcxTextOutFlags wrapping = Wrapping(viewInfo.TextFlags + cxtoSingleLine);
  const int rowHeight = std::max(cxCalcCanvasTextParams(canvas, wrapping).RowHeight, 1);
  const int fittingRows = std::max(viewInfo.TextBounds.Height(), 0) / rowHeight;
  const int rowCount = MakeRows(canvas, viewInfo.DisplayText, wrapping + cxtoCalcRowCount, width,
                                std::max(fittingRows, 1) + 1)
                           .GetCount();
  if (rowCount > 1) {
    viewInfo.TextFlags = rowCount > fittingRows ? wrapping - kVertAlignments : wrapping;
  }
}

TcxTextOutFlags TcxCustomTextEditViewData::GetTextLayoutFlags() const {
  static constexpr TcxTextOutFlags kHorz[] = {{}, cxtoRight, cxtoCenterHorz};
  static constexpr TcxTextOutFlags kVert[] = {{}, cxtoBottom, cxtoCenterVert};
  return kHorz[Ord(HorzAlignment)] + kVert[Ord(VertAlignment)] +
         TcxTextOutFlags{cxtoSingleLine, cxtoPreventLeftExceed, cxtoPreventTopExceed};
}

TRect TcxCustomTextEditViewData::GetTextMargins() const {
  return GetTextEditDrawTextOffsets(*this);
}

bool TcxCustomTextEditViewData::IsTextInInnerEdit() const {
  return Edit && Edit->UsesInnerEditBounds();
}

TRect TcxCustomTextEditViewData::GetEditClientExtent(TcxCanvas& canvas,
                                                     const TcxCustomEditViewInfo& viewInfo) const {
  TRect extent = Inherited::GetEditClientExtent(canvas, viewInfo);
  if (!IsInplace && HasThemedComboFrame(*this)) ++extent.Right;
  return extent;
}

TSize TcxCustomTextEditViewData::GetEditContentSize(TcxCanvas& canvas, const Variant& editValue,
                                                    const TcxEditSizeProperties& limits) {
  return MaxSize(GetTextEditContentSize(canvas, *this, ValueToDisplayText(editValue),
                                        GetTextLayoutFlags(), limits),
                 Inherited::GetEditContentSize(canvas, editValue, limits));
}

// Under composition the whole of such an editor lights up, and not its button.
void TcxCustomTextEditViewData::CalculateButtonNativeInfo(TcxEditButtonViewInfo& button) {
  Inherited::CalculateButtonNativeInfo(button);
  if (NativeStyle && !IsInplace && button.ComboBoxStyle && button.ThemeState != CBXS_DISABLED &&
      GetProperties()->GetInputMode() == timListOnly && IsCompositionEnabled()) {
    button.ThemeState = CBXS_NORMAL;
  }
}

TSize GetTextEditContentSize(TcxCanvas& canvas, const TcxCustomEditViewData& viewData,
                             std::wstring_view text, TcxTextOutFlags flags,
                             const TcxEditSizeProperties& limits, int lineCount,
                             bool includeCorrection) {
  const auto* list = AsStandaloneList(viewData);
  const int focusMargin = list && !HasThemedComboFrame(*list) ? 1 : 0;
  const TSize correction = viewData.GetEditContentSizeCorrection();
  canvas.SetFont(viewData.Style->GetDisplayFont());

  int width = limits.Width;
  int rowCount = 1;
  if (limits.Width < 0) {
    if (flags.Contains(cxtoSingleLine) && !AllowsSeveralRows(viewData)) {
      width = text.empty()
                  ? 0
                  : canvas.TextExtent(text, {}, ConvertTextOutToDrawTextFlags(flags)).Width();
    } else {
      width = cxMaxTextRowWidth(MakeRows(canvas, text, Wrapping(flags) + cxtoCalcRect, INT_MAX,
                                         lineCount > 0 ? lineCount : limits.MaxLineCount));
      rowCount = std::max(lineCount, 1);
    }
    width += focusMargin + (includeCorrection ? correction.cx : 0);
  } else if (lineCount > 0) {
    rowCount = lineCount;
  } else {
    const int available = width - (viewData.IsInplace ? kInplaceMarginsWidth : 0) - focusMargin;
    if (available <= 0) width = 0;
    if (text.empty()) {
      rowCount = viewData.PaintFlags.Contains(epfAutoHeight) ? 0 : 1;
    } else if (available > 0) {
      const TcxTextOutFlags counting = Wrapping(flags) - kVertAlignments + cxtoCalcRowCount;
      rowCount = MakeRows(canvas, text, counting, available, limits.MaxLineCount).GetCount();
    }
  }
  return {width, rowCount > 0 ? rowCount * canvas.TextHeight(kSampleText) + correction.cy : 0};
}

TRect GetTextEditDrawTextOffsets(const TcxCustomEditViewData& viewData) {
  TRect offsets = viewData.EditContentParams.Offsets;
  if (!AsStandaloneList(viewData)) return offsets;
  if (viewData.VertAlignment == taTopJustify) {
    ++offsets.Top;
    --offsets.Bottom;
  }
  ++(viewData.HorzAlignment == taRightJustify ? offsets.Right : offsets.Left);
  return offsets;
}

}  // namespace trovana::ui
