#include "trovana/ui/editors/dropdown/image_combo/image_combo_list.h"

#include "trovana/ui/editors/dropdown/combo/combo_box.h"
#include "trovana/ui/foundation/base/system.h"
#include "trovana/ui/foundation/drawing/image_list.h"
#include "trovana/ui/foundation/text/text_routines.h"

namespace trovana::ui {
namespace {

constexpr int kTextIndent = 2;
// What an image's area has beyond the image, and where in it the image starts.
constexpr int kImageMargins = 4;
constexpr int kImageIndent = 1;
// Above and below an item together.
constexpr int kRowMargins = 2;

constexpr UINT kSingleLineFormat = DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER;
constexpr UINT kMultiLineFormat = DT_NOPREFIX | DT_EXPANDTABS | DT_WORDBREAK;

const TcxCustomImageComboBoxProperties& PropertiesOf(const TcxCustomComboBox& edit) {
  return *static_cast<const TcxCustomImageComboBoxProperties*>(edit.GetActiveProperties());
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxImageComboBoxListBox)
TROVANA_DEFINE_CLASS(TcxImageComboBoxLookupData)

const TcxCustomImageComboBoxProperties& TcxImageComboBoxListBox::GetProperties() const {
  return PropertiesOf(*GetEdit());
}

TCustomImageList* TcxImageComboBoxListBox::GetImages() const {
  TCustomImageList* large = GetProperties().GetLargeImages();
  return large ? large : GetProperties().GetImages();
}

int TcxImageComboBoxListBox::GetImageAreaWidth() const {
  return GetImages() ? GetImages()->GetWidth() + kImageMargins : 0;
}

bool TcxImageComboBoxListBox::HasVariableHeights() const {
  return GetProperties().GetMultiLineText() || Inherited::HasVariableHeights();
}

int TcxImageComboBoxListBox::MeasureDefaultHeight(int index) const {
  int height = cxFontTextHeight(GetFont(), L"Wg");
  const int available = FWrapWidth - kTextIndent - GetImageAreaWidth();
  if (GetProperties().GetMultiLineText() && available > 0) {
    TcxCanvas& canvas = cxScreenCanvas();
    canvas.SetFont(GetFont());
    TRect rect(0, 0, available, 0);
    cxDrawText(canvas.GetHandle(), GetItemText(index), rect, kMultiLineFormat | DT_CALCRECT);
    height = std::max(height, rect.Height());
  }
  return std::max(height, GetImages() ? GetImages()->GetHeight() : 0) + kRowMargins;
}

int TcxImageComboBoxListBox::GetRowsHeight(int rowCount, int maxHeight) {
  if (!GetProperties().GetMultiLineText()) return GetHeight(rowCount);
  FWrapWidth =
      GetEdit()->GetPopupOwnerBounds().Width() - GetEdit()->GetPopupWindow()->GetNonClientSize().cx;
  const bool needsScrollBar = rowCount < GetCount() || GetHeight(rowCount) > maxHeight;
  if (needsScrollBar) FWrapWidth -= cxGetSystemScrollBarSize().cx;
  return GetHeight(rowCount);
}

int TcxImageComboBoxListBox::GetItemWidth(int index) const {
  return GetProperties().GetMultiLineText() ? 0 : Inherited::GetItemWidth(index);
}

int TcxImageComboBoxListBox::GetMaxItemWidth() const {
  int widest = 0;
  for (int index = 0; index < GetCount(); ++index) {
    widest = std::max(widest, Inherited::GetItemWidth(index));
  }
  const bool scrolls = GetProperties().GetDropDownRows() < GetCount();
  return GetImageAreaWidth() + widest + 2 * kTextIndent +
         (scrolls ? cxGetSystemScrollBarSize().cx : 0);
}

void TcxImageComboBoxListBox::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
  if (DoDrawItem(index, rect, state)) return;
  GetCanvas().FillRect(rect);
  const TcxImageComboBoxItems& items = *GetProperties().GetItems();
  if (index < 0 || index >= items.GetCount()) return;
  TRect textRect = rect.Inset(UseRightToLeftAlignment() ? TRect(0, 0, kTextIndent, 0)
                                                        : TRect(kTextIndent, 0, 0, 0));
  if (GetImages()) DrawImage(items.GetItem(index)->GetImageIndex(), textRect);
  if (textRect.IsEmpty()) return;
  const HDC dc = GetCanvas().GetHandle();
  const int previousMode = ::SetBkMode(dc, TRANSPARENT);
  cxDrawText(dc, items.GetItem(index)->GetDescription(), textRect,
             DrawTextBiDiModeFlags(GetProperties().GetMultiLineText() ? kMultiLineFormat
                                                                      : kSingleLineFormat));
  ::SetBkMode(dc, previousMode);
}

// Takes the image's area out of the rectangle, whether or not the item has an image.
void TcxImageComboBoxListBox::DrawImage(int imageIndex, TRect& textRect) {
  int left = textRect.Left;
  if (GetProperties().GetImageAlign() == iaRight) {
    left = textRect.Right -= GetImageAreaWidth();
  } else {
    textRect.Left += GetImageAreaWidth();
  }
  TCustomImageList& images = *GetImages();
  if (!cxIsImageIndexValid(&images, imageIndex)) return;
  images.Draw(GetCanvas().GetCanvas(), left + kImageIndent,
              (textRect.Top + textRect.Bottom - images.GetHeight()) / 2, imageIndex, GetEnabled());
}

const TcxCustomImageComboBoxProperties& TcxImageComboBoxLookupData::GetProperties() const {
  return PropertiesOf(*GetEdit());
}

ClassRef<TcxCustomEditListBox> TcxImageComboBoxLookupData::GetListBoxClass() const {
  return ClassOf<TcxImageComboBoxListBox>();
}

int TcxImageComboBoxLookupData::GetItemCount() const {
  return GetProperties().GetItems()->GetCount();
}

std::wstring TcxImageComboBoxLookupData::GetItemText(int index) const {
  if (index < 0 || index >= GetItemCount()) return {};
  return GetProperties().GetItems()->GetItem(index)->GetDescription();
}

void TcxImageComboBoxLookupData::TextChanged() {
  if (GetEdit()->IsEnteringEditMode()) return;
  const TcxImageComboBoxItem* item = GetProperties().FindItemByValue(GetEdit()->GetEditValue());
  SetCurrentIndex(item ? item->GetIndex() : -1);
}

}  // namespace trovana::ui
