#include "trovana/ui/editors-extra/lists/check_list_box.h"

#include "trovana/platform/controls/property_groups.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/number_format.h"
#include "trovana/ui/editors-extra/lists/integral_height.h"
#include "trovana/ui/editors-extra/lists/list_container.h"
#include "trovana/ui/editors-extra/support/extra_strings.h"
#include "trovana/ui/editors-extra/support/number_text.h"
#include "trovana/ui/editors/support/drawing_utils.h"
#include "trovana/ui/editors/support/frames.h"
#include "trovana/ui/editors/support/input_routines.h"
#include "trovana/ui/foundation/base/exceptions.h"
#include "trovana/ui/foundation/base/system.h"
#include "trovana/ui/foundation/base/text.h"
#include "trovana/ui/foundation/controls/scroll_bar.h"
#include "trovana/ui/foundation/drawing/image_list.h"

namespace trovana::ui {
namespace {

constexpr wchar_t kSampleText[] = L"Zg";

constexpr bool IsNavigationKey(WORD key) { return key >= VK_PRIOR && key <= VK_DOWN; }

bool HasMouseButtonOrShift(TShiftState shift) {
  return shift.ContainsAny({ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle});
}

TcxContainerBorderStyle CheckBorderStyleOfKind(TcxLookAndFeelKind kind) {
  constexpr TcxContainerBorderStyle kStyles[] = {cbsFlat, cbs3D, cbsUltraFlat, cbsOffice11};
  return kStyles[Ord(kind)];
}

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomInnerCheckListBox)

void TcxCustomInnerCheckListBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  FItems = New<TcxCheckListBoxItems>(this, ClassOf<TcxCheckListBoxItem>());
}

void TcxCustomInnerCheckListBox::Destroy() {
  FGlyph.reset();
  FItems.reset();
  Inherited::Destroy();
}

TcxCustomCheckListBox* TcxCustomInnerCheckListBox::GetCheckListBox() const {
  return dynamic_cast<TcxCustomCheckListBox*>(GetContainer());
}

bool TcxCustomInnerCheckListBox::CanEdit() const {
  const TcxCustomCheckListBox* control = GetCheckListBox();
  return !control || control->GetDataBinding()->CanEditData();
}

bool TcxCustomInnerCheckListBox::ShowsChecks() const {
  const TcxCustomCheckListBox* control = GetCheckListBox();
  return !control || control->GetShowChecks();
}

bool TcxCustomInnerCheckListBox::IsItemEnabled(int index) const {
  return index >= 0 && index < FItems->GetCount() && FItems->GetItem(index)->GetEnabled();
}

TBitmap* TcxCustomInnerCheckListBox::GetGlyph() const {
  if (!FGlyph) {
    FGlyph = New<TBitmap>();
    FGlyph->OnChange = [self = const_cast<Self*>(this)](TObject*) { self->Remeasure(); };
  }
  return FGlyph.get();
}

void TcxCustomInnerCheckListBox::SetGlyph(const TBitmap* value) {
  if (value) {
    GetGlyph()->Assign(value);
  } else {
    FGlyph.reset();
  }
  Remeasure();
}

void TcxCustomInnerCheckListBox::SetGlyphCount(int value) {
  if (value == FGlyphCount) return;
  FGlyphCount = value;
  Remeasure();
}

TSize TcxCustomInnerCheckListBox::GetCheckSize() const {
  const TcxLookAndFeel& look = *GetLookAndFeel();
  const TcxCustomCheckListBox* control = GetCheckListBox();
  const bool native = control && control->IsCheckNativeStyle();
  const TcxCustomLookAndFeelPainter* skin = look.GetSkinPainter();
  const TSize size = MeasureEditCheck(native, FGlyph.get(), FGlyphCount, skin);
  const int offset = CheckBorderOffsetForKind(look.GetKind(), native,
                                              HasCheckGlyph(FGlyph.get(), FGlyphCount), skin);
  return {size.cx - 2 * offset, size.cy - 2 * offset};
}

TRect TcxCustomInnerCheckListBox::GetCheckRect(const TRect& itemRect) const {
  if (!ShowsChecks()) return {};
  const TcxCustomCheckListBox* control = GetCheckListBox();
  const TCustomImageList* images = control ? control->GetImages() : nullptr;
  const TSize size = GetCheckSize();
  int left = FMetrics.LeftIndent + FMetrics.CheckMargin;
  if (images && control->GetImageLayout() == ilBeforeChecks) {
    left += images->GetWidth() + 2 * FMetrics.ImageMargin;
  }
  const int top = itemRect.Top + (itemRect.Height() - size.cy) / 2;
  TRect rect = TRect::FromBounds(itemRect.Left + left, top, size.cx, size.cy);
  if (UseRightToLeftAlignment())
    rect.Offset(itemRect.Right + itemRect.Left - 2 * rect.Left - size.cx, 0);
  return rect;
}

TRect TcxCustomInnerCheckListBox::GetImageRect(const TRect& itemRect) const {
  const TcxCustomCheckListBox* control = GetCheckListBox();
  const TCustomImageList* images = control ? control->GetImages() : nullptr;
  if (!images) return {};
  int left = FMetrics.LeftIndent + FMetrics.ImageMargin;
  if (ShowsChecks() && control->GetImageLayout() == ilAfterChecks) {
    left += GetCheckSize().cx + 2 * FMetrics.CheckMargin;
  }
  const int top = itemRect.Top + (itemRect.Height() - images->GetHeight()) / 2;
  TRect rect =
      TRect::FromBounds(itemRect.Left + left, top, images->GetWidth(), images->GetHeight());
  if (UseRightToLeftAlignment()) {
    rect.Offset(itemRect.Right + itemRect.Left - 2 * rect.Left - rect.Width(), 0);
  }
  return rect;
}

int TcxCustomInnerCheckListBox::GetTextOffset() const {
  const TcxCustomCheckListBox* control = GetCheckListBox();
  const TCustomImageList* images = control ? control->GetImages() : nullptr;
  int offset = FMetrics.LeftIndent;
  if (ShowsChecks() || images) offset += FMetrics.AreaGap;
  if (ShowsChecks()) offset += GetCheckSize().cx + 2 * FMetrics.CheckMargin;
  if (images) offset += images->GetWidth() + 2 * FMetrics.ImageMargin;
  return offset;
}

int TcxCustomInnerCheckListBox::CalculateItemHeight() const {
  TcxCanvas& canvas = cxScreenCanvas();
  canvas.SetFont(GetFont());
  int height = canvas.TextHeight(kSampleText);
  if (ShowsChecks()) height = std::max(height, GetCheckSize().cy + 2 * FMetrics.CheckMargin);
  const TcxCustomCheckListBox* control = GetCheckListBox();
  if (const TCustomImageList* images = control ? control->GetImages() : nullptr) {
    height = std::max(height, images->GetHeight() + 2 * FMetrics.ImageMargin);
  }
  return height;
}

int TcxCustomInnerCheckListBox::CheckAtPos(int x, int y) const {
  if (!HandleAllocated()) return -1;
  const int index = ItemAtPos({x, y}, true);
  if (index < 0 || index >= FItems->GetCount()) return -1;
  return GetCheckRect(ItemRect(index)).Contains({x, y}) ? index : -1;
}

void TcxCustomInnerCheckListBox::ToggleItem(int index) {
  if (!IsItemEnabled(index)) return;
  const TcxCustomCheckListBox* control = GetCheckListBox();
  if (control && control->Focused() && !CanEdit()) return;
  TcxCheckListBoxItem& item = *FItems->GetItem(index);
  const TcxCheckBoxState previous = item.GetState();
  TcxCheckBoxState next = cbsChecked;
  if (previous == cbsChecked) {
    next = cbsUnchecked;
  } else if (previous == cbsUnchecked && FAllowGrayed && control &&
             control->GetEditValueFormat() != cvfInteger) {
    next = cbsGrayed;
  }
  const KeepAlive pin(this);
  item.SetState(next);
  if (!pin.IsFreed() && !IsDestroying()) DoClickCheck(index, previous, next);
}

void TcxCustomInnerCheckListBox::DoClickCheck(int index, TcxCheckBoxState previous,
                                              TcxCheckBoxState state) {
  if (TcxCustomCheckListBox* control = GetCheckListBox()) {
    control->OnClickCheck(control, index, previous, state);
  }
}

void TcxCustomInnerCheckListBox::Remeasure() {
  if (IsDestroying()) return;
  const int height = CalculateItemHeight();
  SetItemHeight(height);
  if (!HandleAllocated()) return;
  SendForInt(LB_SETITEMHEIGHT, 0, height);
  UpdateScrollBars();
  Invalidate();
}

void TcxCustomInnerCheckListBox::InvalidateAll() {
  if (HandleAllocated()) Invalidate();
}

void TcxCustomInnerCheckListBox::InvalidateItem(int index) {
  if (!HandleAllocated() || index < 0 || index >= GetCount()) return;
  const TRect rect = ItemRect(index);
  ::InvalidateRect(GetHandle(), rect.Native(), false);
}

void TcxCustomInnerCheckListBox::InvalidateCheck(int index) {
  if (!HandleAllocated() || index < 0 || index >= GetCount()) return;
  const int offset = CheckBorderOffsetForKind(GetLookAndFeel()->GetKind(), false, false, nullptr);
  const TRect rect = GetCheckRect(ItemRect(index)).Inflated(offset, offset);
  ::InvalidateRect(GetHandle(), rect.Native(), false);
}

TcxCheckStates TcxCustomInnerCheckListBox::GetStates() const {
  TcxCheckStates states;
  for (int index = 0; index < FItems->GetCount(); ++index) {
    states.push_back(FItems->GetItem(index)->GetState());
  }
  return states;
}

void TcxCustomInnerCheckListBox::StatesToEditValue() {
  TcxCustomCheckListBox* control = GetCheckListBox();
  if (!control) return;
  const TcxCheckStates states = GetStates();
  Variant value;
  if (control->OnCheckStatesToEditValue) {
    control->OnCheckStatesToEditValue(control, states, value);
  } else {
    value = CheckStatesToValue(states, control->GetEditValueFormat(), *FItems);
  }
  const bool changed = control->OnEditValueChanged && !value.IsIdenticalTo(control->FEditValue);
  control->StoreDerivedEditValue(value);
  if (changed) control->DoEditValueChanged();
}

void TcxCustomInnerCheckListBox::EditValueToStates() {
  const TcxCustomCheckListBox* control = GetCheckListBox();
  if (!control) return;
  TcxCheckStates states;
  if (control->OnEditValueToCheckStates) {
    states.assign(FItems->GetCount(), cbsUnchecked);
    control->OnEditValueToCheckStates(const_cast<TcxCustomCheckListBox*>(control),
                                      control->GetEditValue(), states);
    states.resize(FItems->GetCount(), cbsUnchecked);
  } else {
    CheckStatesFromValue(control->GetEditValue(), control->GetEditValueFormat(), *FItems, states);
  }
  FItems->LockStates();
  const ScopeExit unlock([this] { FItems->UnlockStates(false); });
  for (int index = 0; index < FItems->GetCount(); ++index) {
    FItems->GetItem(index)->SetState(states[index]);
  }
}

void TcxCustomInnerCheckListBox::SetHotAndPressed(int hot, int pressed) {
  if (hot != FHotCheck) {
    InvalidateCheck(FHotCheck);
    InvalidateCheck(hot);
  }
  if (pressed != FPressedCheck) {
    InvalidateCheck(FPressedCheck);
    InvalidateCheck(pressed);
  }
  FHotCheck = hot;
  FPressedCheck = pressed;
}

void TcxCustomInnerCheckListBox::UpdateHotCheckAtCursor() {
  if (!HandleAllocated()) return;
  const TPoint point = ScreenToClient(GetCursorPosition());
  const TShiftState shift = GetCurrentShiftState();
  SetHotAndPressed(HasMouseButtonOrShift(shift) ? -1 : CheckAtPos(point.X, point.Y), FPressedCheck);
}

void TcxCustomInnerCheckListBox::MouseLeave(TControl* control) {
  SetHotAndPressed(-1, FPressedCheck);
  Inherited::MouseLeave(control);
}

void TcxCustomInnerCheckListBox::KeyPress(wchar_t& key) {
  if (key == L' ') ToggleItem(GetItemIndex());
  Inherited::KeyPress(key);
}

void TcxCustomInnerCheckListBox::DrawItem(int index, const TRect& rect, TOwnerDrawState state) {
  TcxCustomCheckListBox* control = GetCheckListBox();
  if (IsDestroying() || FItems->GetCount() == 0 || !control) return;
  TRect textRect = rect;
  if (UseRightToLeftAlignment()) {
    textRect.Right -= GetTextOffset();
  } else {
    textRect.Left += GetTextOffset();
  }
  control->DrawItemHandler(GetCanvas(), index, textRect, state);
}

void TcxCustomInnerCheckListBox::WndProc(TMessage& message) {
  switch (message.Msg) {
    case WM_LBUTTONDOWN: {
      TcxCustomCheckListBox* control = GetCheckListBox();
      const TPoint point = message.Pos();
      if (control && !ShowsChecks() && !CanEdit()) {
        if (CanFocus()) SetFocus();
        MouseDown(mbLeft, KeysToShiftState(message.WParam) + ssLeft, point.X, point.Y);
        return;
      }
      FDownCheck = CheckAtPos(point.X, point.Y);
      FDownItemFullyVisible = FDownCheck >= 0 && ItemRect(FDownCheck).Bottom <= GetClientHeight();
      if (FDownCheck < 0 || !control) break;
      const TDragMode dragMode = control->GetDragMode();
      SetDragMode(dmManual);
      const ScopeExit restore([this, dragMode] {
        FDownCheck = -1;
        if (!IsDestroying()) SetDragMode(dragMode);
      });
      Inherited::WndProc(message);
      return;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_MOUSEWHEEL:
      Inherited::WndProc(message);
      UpdateHotCheckAtCursor();
      return;
  }
  Inherited::WndProc(message);
}

void TcxCustomInnerCheckListBox::Click() {
  if (!ShowsChecks() && !CanEdit()) return;
  Inherited::Click();
}

void TcxCustomInnerCheckListBox::DblClick() {
  const KeepAlive pin(this);
  Inherited::DblClick();
  if (pin.IsFreed() || IsDestroying()) return;
  const int index = GetItemIndex();
  if (!IsItemEnabled(index)) return;
  const TPoint point = ScreenToClient(GetCursorPosition());
  if (CheckAtPos(point.X, point.Y) == index || FAllowDblClickToggle) ToggleItem(index);
}

void TcxCustomInnerCheckListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  const KeepAlive pin(this);
  Inherited::MouseDown(button, shift, x, y);
  if (pin.IsFreed() || IsDestroying()) return;
  FCapturedCheck = -1;
  int pressed = -1;
  if (button == mbLeft && FDownCheck >= 0) {
    const TcxCustomCheckListBox* control = GetCheckListBox();
    const bool automatic = control && control->GetDragMode() == dmAutomatic;
    if ((automatic || !FDownItemFullyVisible) && IsItemEnabled(FDownCheck)) {
      ToggleItem(FDownCheck);
    } else {
      pressed = FCapturedCheck = FDownCheck;
    }
  }
  SetHotAndPressed(-1, pressed);
}

void TcxCustomInnerCheckListBox::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  const KeepAlive pin(this);
  Inherited::MouseUp(button, shift, x, y);
  if (pin.IsFreed() || IsDestroying()) return;
  const TcxCustomCheckListBox* control = GetCheckListBox();
  const int check = CheckAtPos(x, y);
  if (button == mbLeft && control && control->GetDragMode() != dmAutomatic && check >= 0 &&
      check == FPressedCheck && IsItemEnabled(check)) {
    ToggleItem(check);
    if (pin.IsFreed() || IsDestroying()) return;
  }
  FCapturedCheck = -1;
  SetHotAndPressed(HasMouseButtonOrShift(shift) ? -1 : check, -1);
}

void TcxCustomInnerCheckListBox::MouseMove(TShiftState shift, int x, int y) {
  const KeepAlive pin(this);
  Inherited::MouseMove(shift, x, y);
  if (pin.IsFreed() || IsDestroying()) return;
  const TcxCustomCheckListBox* control = GetCheckListBox();
  if (control && control->GetDragMode() == dmAutomatic && ::GetCapture() != GetHandle()) {
    FCapturedCheck = -1;
    FPressedCheck = -1;
  }
  const int check = CheckAtPos(x, y);
  if (FCapturedCheck < 0) {
    SetHotAndPressed(HasMouseButtonOrShift(shift) ? FHotCheck : check, FPressedCheck);
  } else {
    SetHotAndPressed(-1, check == FCapturedCheck ? FCapturedCheck : -1);
  }
}

void TcxCustomInnerCheckListBox::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  if (!(params.Style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE))) {
    params.Style |= LBS_OWNERDRAWFIXED;
  }
}

TROVANA_DEFINE_CLASS(TcxCustomCheckListBox)

void TcxCustomCheckListBox::Publish(PropertyTable<Self>& table) {
  table.Offer("AllowDblClickToggle", &Self::GetAllowDblClickToggle, &Self::SetAllowDblClickToggle)
      .Default(true);
  table.Offer("AllowGrayed", &Self::GetAllowGrayed, &Self::SetAllowGrayed).Default(false);
  table.Offer("AutoComplete", &Self::GetAutoComplete, &Self::SetAutoComplete).Default(true);
  table.Offer("AutoCompleteDelay", &Self::GetAutoCompleteDelay, &Self::SetAutoCompleteDelay)
      .Default(TCustomListBox::kDefaultAutoCompleteDelay);
  table.Offer("Columns", &Self::GetColumns, &Self::SetColumns).Default(0);
  table.Offer("EditValueFormat", &Self::GetEditValueFormat, &Self::SetEditValueFormat)
      .Default(cvfInteger);
  table.Offer("Glyph", &Self::GetGlyph, &Self::SetGlyph);
  table.Offer("GlyphCount", &Self::GetGlyphCount, &Self::SetGlyphCount).Default(6);
  table.Offer("Images", &Self::GetImages, &Self::SetImages);
  table.Offer("ImageLayout", &Self::GetImageLayout, &Self::SetImageLayout).Default(ilBeforeChecks);
  table.Offer("IntegralHeight", &Self::GetIntegralHeight, &Self::SetIntegralHeight).Default(false);
  table.Offer("ReadOnly", &Self::GetReadOnly, &Self::SetReadOnly).Default(false);
  table.Offer("ScrollWidth", &Self::GetScrollWidth, &Self::SetScrollWidth).Default(0);
  table.Offer("ShowChecks", &Self::GetShowChecks, &Self::SetShowChecks).Default(true);
  table.Offer("Sorted", &Self::GetSorted, &Self::SetSorted).Default(false);
  table.Offer("TabWidth", &Self::GetTabWidth, &Self::SetTabWidth).Default(0);
  table.Offer("Items", &Self::GetItemList, &Self::SetItems);
  // Read after the items, so that they take their states from it.
  table.Offer("EditValue", &Self::GetEditValue, &Self::SetEditValue).Stored(false);
  table.Offer("OnCheckStatesToEditValue", &Self::OnCheckStatesToEditValue);
  table.Offer("OnClickCheck", &Self::OnClickCheck);
  table.Offer("OnDrawItem", &Self::OnDrawItem);
  table.Offer("OnEditValueChanged", &Self::OnEditValueChanged);
  table.Offer("OnEditValueToCheckStates", &Self::OnEditValueToCheckStates);
  table.Offer("OnMeasureItem", &Self::OnMeasureItem);
}

void TcxCustomCheckListBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  FDataBinding = CreateListBinding(*this, GetDataBindingClass());
  FInnerCheckListBox = NewIn(this, GetInnerCheckListBoxClass());
  FInnerCheckListBox->SetAutoSize(false);
  HostInnerListBox(*this, *FInnerCheckListBox);
  GetItems().OnChange = [this](TObject*, TCollectionItem*) { CheckItemLimit(); };
  FDataBinding->SetDisplayControl(FInnerCheckListBox);
  SetBounds(GetLeft(), GetTop(), kDefaultSize.cx, kDefaultSize.cy);
  FInnerCheckListBox->SetStyle(lbOwnerDrawFixed);
  UpdateCheckLook();
  FImagesLink.OnChange = [this](TObject*) { FInnerCheckListBox->Remeasure(); };
  FSortList = New<TStringList>();
  FInnerCheckListBox->Remeasure();
}

void TcxCustomCheckListBox::Destroy() {
  FSortList.reset();
  if (FImages) SetImages(nullptr);
  if (FInnerCheckListBox) {
    SetInnerControl(nullptr);
    std::exchange(FInnerCheckListBox, nullptr)->Free();
  }
  FDataBinding.reset();
  Inherited::Destroy();
}

ClassRef<TcxCustomDataBinding> TcxCustomCheckListBox::GetDataBindingClass() const {
  return ClassOf<TcxCustomDataBinding>();
}

ClassRef<TcxCustomInnerCheckListBox> TcxCustomCheckListBox::GetInnerCheckListBoxClass() const {
  return ClassOf<TcxCustomInnerCheckListBox>();
}

void TcxCustomCheckListBox::SetItems(const TcxCheckListBoxItems* value) {
  GetItems().Assign(value);
  DataValueChanged();
}

int TcxCustomCheckListBox::ItemAtPos(TPoint point, bool existing) const {
  return FInnerCheckListBox->ItemAtPos(point - GetInnerOffset(), existing);
}

TRect TcxCustomCheckListBox::ItemRect(int index) const {
  return FInnerCheckListBox->ItemRect(index).Moved(GetInnerOffset());
}

void TcxCustomCheckListBox::StoreDerivedEditValue(const Variant& value) {
  FEditValue = value;
  FEditValueDerived = true;
}

void TcxCustomCheckListBox::SetEditValue(const Variant& value) {
  FEditValueDerived = false;
  const bool changed = OnEditValueChanged && !value.IsIdenticalTo(FEditValue);
  FEditValue = value;
  FInnerCheckListBox->EditValueToStates();
  if (changed) DoEditValueChanged();
}

void TcxCustomCheckListBox::DoEditValueChanged() { OnEditValueChanged(this); }

void TcxCustomCheckListBox::SetEditValueFormat(TcxCheckStatesValueFormat value) {
  if (value == FEditValueFormat) return;
  FEditValueFormat = value;
  if (FEditValueDerived) {
    if (value == cvfInteger) {
      TcxCheckListBoxItems& items = GetItems();
      items.LockStates();
      const ScopeExit unlock([&items] { items.UnlockStates(false); });
      for (int index = 0; index < items.GetCount(); ++index) {
        if (items.GetItem(index)->GetState() == cbsGrayed) {
          items.GetItem(index)->SetState(cbsUnchecked);
        }
      }
    }
    FInnerCheckListBox->StatesToEditValue();
  } else {
    FInnerCheckListBox->EditValueToStates();
  }
  CheckItemLimit();
}

void TcxCustomCheckListBox::CheckItemLimit() const {
  if (FEditValueFormat == cvfInteger && GetItems().GetCount() > kMaxIntegerCheckItems) {
    throw EdxException(cxGetLocalizedResString(cxSCheckControlIncorrectItemCount));
  }
}

bool TcxCustomCheckListBox::IsValueValid(const Variant& value, bool allowEmpty) const {
  if (value.IsEmpty()) return allowEmpty;
  if (value.IsNumeric()) return true;
  if (!value.IsString()) return false;
  const std::wstring text = value.ToString();
  return IsIntegerText(text) || IsFloatText(text);
}

void TcxCustomCheckListBox::SetColumns(int value) {
  FInnerCheckListBox->SetColumns(value);
  FInnerCheckListBox->UpdateScrollBars();
}

void TcxCustomCheckListBox::SetImages(TCustomImageList* value) {
  cxAssignImageList(value, FImages, FImagesLink, this);
}

void TcxCustomCheckListBox::SetImageLayout(TcxCheckListBoxImageLayout value) {
  if (value == FImageLayout) return;
  FImageLayout = value;
  FInnerCheckListBox->InvalidateAll();
}

void TcxCustomCheckListBox::SetIntegralHeight(bool value) {
  if (value == FIntegralHeight) return;
  FIntegralHeight = value;
  AdjustInnerControlBounds();
}

void TcxCustomCheckListBox::SetShowChecks(bool value) {
  if (value == FShowChecks) return;
  FShowChecks = value;
  FInnerCheckListBox->Remeasure();
  FDataBinding->RefreshFromData();
}

void TcxCustomCheckListBox::SetSorted(bool value) {
  if (value == FSorted) return;
  FSorted = value;
  if (value) SortItems();
}

void TcxCustomCheckListBox::SortItems() {
  TcxCheckListBoxItems& items = GetItems();
  const ScopedValue unsorted(FSorted, false);
  FSortList->Clear();
  for (int index = 0; index < items.GetCount(); ++index) {
    FSortList->AddObject(items.GetItem(index)->GetText(), items.GetItem(index));
  }
  FSortList->SetCaseSensitive(false);
  FSortList->Sort();
  items.BeginUpdate();
  for (int index = 0; index < FSortList->GetCount(); ++index) {
    static_cast<TcxCheckListBoxItem*>(FSortList->GetObject(index))->SetIndex(index);
  }
  items.EndUpdate();
  FSortList->Clear();
  FInnerCheckListBox->InvalidateAll();
}

int TcxCustomCheckListBox::GetHeight(int rows) const {
  const TRect borders = GetBorderExtent();
  return rows * FInnerCheckListBox->CalculateItemHeight() + borders.Top + borders.Bottom;
}

int TcxCustomCheckListBox::GetItemWidth(int index) const {
  const TRect borders = GetBorderExtent();
  TcxCanvas& canvas = FInnerCheckListBox->GetCanvas();
  canvas.SetFont(GetFont());
  return borders.Left + borders.Right + FInnerCheckListBox->GetTextOffset() +
         canvas.TextWidth(GetItems().GetItem(index)->GetText()) +
         FInnerCheckListBox->GetMetrics().WidthMargin;
}

int TcxCustomCheckListBox::GetBestFitWidth() const {
  TcxCanvas& canvas = cxScreenCanvas();
  canvas.SetFont(FInnerCheckListBox->GetFont());
  int widest = 0;
  for (int index = 0; index < GetItems().GetCount(); ++index) {
    widest = std::max(widest, canvas.TextWidth(GetItems().GetItem(index)->GetText()));
  }
  const TRect borders = GetBorderExtent();
  return borders.Left + borders.Right + FInnerCheckListBox->GetTextOffset() +
         FInnerCheckListBox->GetMetrics().WidthMargin + widest;
}

void TcxCustomCheckListBox::UpdateCheckLook() {
  const TcxLookAndFeel& look = *GetStyle()->GetLookAndFeel();
  FCheckBorderStyle = CheckBorderStyleOfKind(look.GetKind());
  FCheckNativeStyle = CanUseNativeTheme(look.GetNativeStyle(), totButton);
}

void TcxCustomCheckListBox::DrawItemHandler(TcxCanvas& canvas, int index, const TRect& textRect,
                                            TOwnerDrawState state) {
  UpdateCheckLook();
  const TcxCustomInnerCheckListBox& list = *FInnerCheckListBox;
  const TcxCheckListBoxItem& item = *GetItems().GetItem(index);
  const bool rightToLeft = list.UseRightToLeftAlignment();
  TRect itemRect = textRect;
  if (rightToLeft) {
    itemRect.Right += list.GetTextOffset();
  } else {
    itemRect.Left -= list.GetTextOffset();
  }
  canvas.SetFont(GetActiveStyle()->GetDisplayFont());
  const bool enabled = GetEnabled() && item.GetEnabled();
  const TColor listColor = list.GetColor();

  TRect text = textRect;
  if (rightToLeft) {
    text.Right -= list.GetMetrics().TextIndent;
  } else {
    text.Left += list.GetMetrics().TextIndent;
  }
  {
    const ScopedClipRegion clip(canvas);
    canvas.ExcludeClipRect(textRect);
    canvas.FillRectByColor(itemRect, listColor);
  }
  if (FShowChecks && itemRect.Top >= 0) {
    TcxCheckVisualState visual = cvsNormal;
    if (!enabled) {
      visual = cvsDisabled;
    } else if (index == list.GetHotCheck()) {
      visual = cvsHot;
    } else if (index == list.GetPressedCheck()) {
      visual = cvsPressed;
    }
    TcxContainerBorderStyle border = FCheckBorderStyle;
    if (!FCheckNativeStyle && border == cbsFlat && (visual == cvsHot || visual == cvsPressed)) {
      border = cbs3D;
    }
    const TcxLookAndFeel& look = *list.GetLookAndFeel();
    const TBitmap* glyph = list.GetGlyphCount() > 0 ? GetGlyph() : nullptr;
    const int offset =
        CheckBorderOffsetForKind(look.GetKind(), FCheckNativeStyle,
                                 HasCheckGlyph(glyph, list.GetGlyphCount()), look.GetSkinPainter());
    PaintEditCheck(canvas, {.Bounds = list.GetCheckRect(itemRect).Inflated(offset, offset),
                            .State = item.GetState(),
                            .VisualState = visual,
                            .Glyph = glyph,
                            .GlyphCount = list.GetGlyphCount(),
                            .BorderStyle = border,
                            .NativeStyle = FCheckNativeStyle,
                            .BorderColor = clBtnText,
                            .BackgroundColor = listColor,
                            .DrawBackground = true,
                            .IsDesigning = IsDesigning(),
                            .Focused = false,
                            .GrayedAllowed = true,
                            .SkinPainter = look.GetSkinPainter(),
                            .NullStyle = nssGrayedChecked});
  }
  if (FImages && cxIsImageIndexValid(FImages, item.GetImageIndex())) {
    DrawImageListImage(canvas, *FImages, item.GetImageIndex(), nullptr, enabled, listColor,
                       list.GetImageRect(itemRect));
  }

  TColor background = GetViewInfo()->BackgroundColor;
  TColor textColor = GetActiveStyle()->GetTextColor();
  if (state.Contains(odSelected) && !IsDesigning()) {
    background = clHighlight;
    textColor = clHighlightText;
  } else if (!enabled) {
    textColor = GetStyleDisabled()->GetTextColor();
  }
  canvas.FillRectByColor(textRect, background);
  UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | (rightToLeft ? DT_RIGHT : DT_LEFT);
  DRAWTEXTPARAMS params{.cbSize = sizeof(DRAWTEXTPARAMS)};
  if (list.GetTabWidth() >= 1) {
    format |= DT_EXPANDTABS | DT_TABSTOP;
    params.iTabLength = list.GetTabWidth();
  }
  const HDC dc = canvas.GetHandle();
  const int oldMode = ::SetBkMode(dc, TRANSPARENT);
  const COLORREF oldColor = ::SetTextColor(dc, ColorToRGB(textColor));
  std::wstring line = item.GetText();
  ::DrawTextExW(dc, line.data(), static_cast<int>(line.size()), text.Native(), format, &params);
  ::SetTextColor(dc, oldColor);
  ::SetBkMode(dc, oldMode);
  if (state.Contains(odFocused)) canvas.DrawFocusRect(textRect);
  OnDrawItem(this, index, textRect, state);
}

void TcxCustomCheckListBox::DataValueChanged() {
  if (FShowChecks) return SetEditValue(FDataBinding->GetStoredValue(evsValue, Focused()));
  const Variant value = FDataBinding->GetStoredValue(evsText, Focused());
  SetItemIndex(GetItems().IndexOf(value.IsNull() ? std::wstring() : value.ToString()));
}

void TcxCustomCheckListBox::UpdateDataValue() {
  if (FShowChecks) return FDataBinding->SetStoredValue(evsValue, FEditValue);
  const int index = GetItemIndex();
  FDataBinding->SetStoredValue(evsText,
                               index < 0 ? std::wstring() : GetItems().GetItem(index)->GetText());
}

bool TcxCustomCheckListBox::IsInternalControl(const TControl* control) const {
  return IsInnerListScrollBar(*FInnerCheckListBox, control) ||
         Inherited::IsInternalControl(control);
}

// The key handlers may free the list, or its form.
void TcxCustomCheckListBox::KeyDown(WORD& key, TShiftState shift) {
  const KeepAlive pin(this);
  Inherited::KeyDown(key, shift);
  if (IsDestroying()) return;
  if (!FShowChecks && IsNavigationKey(key) && !FDataBinding->CanEditData()) key = 0;
}

void TcxCustomCheckListBox::KeyPress(wchar_t& key) {
  const KeepAlive pin(this);
  Inherited::KeyPress(key);
  if (IsDestroying()) return;
  if (key == VK_ESCAPE) FDataBinding->RefreshFromData();
  if (!FShowChecks && cxIsPrintableChar(key) && !FDataBinding->CanEditData()) key = 0;
}

void TcxCustomCheckListBox::DoExit() {
  ExitCommittingBinding(*this, *FDataBinding, FExiting, [this] { Inherited::DoExit(); });
}

bool TcxCustomCheckListBox::UsesIntegralHeight() const {
  return KeepsIntegralHeight(*this, FIntegralHeight);
}

int TcxCustomCheckListBox::GetIntegralHeightFor(int proposal, int width) const {
  const int line = FInnerCheckListBox->CalculateItemHeight();
  return CalculateIntegralHeight(proposal, {.Borders = GetBorderExtent(),
                                            .ScrollBars = cxGetSystemScrollBarSize(),
                                            .ScrollWidth = GetScrollWidth(),
                                            .Width = width,
                                            .LineCount = GetCount(),
                                            .LineHeight = [line](int) { return line; }});
}

bool TcxCustomCheckListBox::CanResize(int& newWidth, int& newHeight) {
  if (!Inherited::CanResize(newWidth, newHeight)) return false;
  if (UsesIntegralHeight()) newHeight = GetIntegralHeightFor(newHeight, newWidth);
  return true;
}

// The list's resize handler may free the list.
void TcxCustomCheckListBox::AdjustInnerControlBounds() {
  if (IsLoading() || !FInnerCheckListBox) return;
  const KeepAlive pin(this);
  if (UsesIntegralHeight()) SetHeight(GetIntegralHeightFor(GetHeight(), GetWidth()));
  if (pin.IsFreed()) return;
  Inherited::AdjustInnerControlBounds();
}

void TcxCustomCheckListBox::FontChanged() {
  Inherited::FontChanged();
  AdjustInnerControlBounds();
  if (FInnerCheckListBox) FInnerCheckListBox->Remeasure();
}

void TcxCustomCheckListBox::LookAndFeelChanged(TcxLookAndFeel* sender,
                                               TcxLookAndFeelValues changed) {
  UpdateCheckLook();
  Inherited::LookAndFeelChanged(sender, changed);
  if (FInnerCheckListBox) FInnerCheckListBox->Remeasure();
}

void TcxCustomCheckListBox::WndProc(TMessage& message) {
  if (ForwardListBoxMessage(message, FInnerCheckListBox)) return;
  Inherited::WndProc(message);
  UpdateListAfterMessage(message, FInnerCheckListBox);
}

void TcxCustomCheckListBox::Loaded() {
  Inherited::Loaded();
  FDataBinding->RefreshFromData();
  if (FInnerCheckListBox->HandleAllocated()) FInnerCheckListBox->RecreateWnd();
}

void TcxCustomCheckListBox::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation == opRemove && component == FImages) SetImages(nullptr);
}

// The inner list box is the control's own business, even when the control is the root of the form
// data.
std::vector<TComponent*> TcxCustomCheckListBox::GetChildren(TComponent* root) {
  return root == this ? std::vector<TComponent*>() : Inherited::GetChildren(root);
}

TROVANA_DEFINE_CLASS(TcxCheckListBox)

void TcxCheckListBox::Publish(PropertyTable<Self>& table) {
  ExposeWinControlBasics(table);
  table.Expose(kLayoutProperties);
  table.Expose({"DragKind", "ParentColor", "ParentFont", "Style", "StyleDisabled", "StyleFocused",
                "StyleHot", "OnDblClick"});
  table.Expose({"AllowDblClickToggle", "AllowGrayed", "AutoComplete", "AutoCompleteDelay",
                "Columns", "EditValueFormat", "Glyph", "GlyphCount", "Images", "ImageLayout",
                "IntegralHeight", "ReadOnly", "ScrollWidth", "ShowChecks", "Sorted", "TabWidth",
                "Items", "EditValue"});
  table.Expose({"OnCheckStatesToEditValue", "OnClickCheck", "OnDrawItem", "OnEditValueChanged",
                "OnEditValueToCheckStates", "OnMeasureItem"});
}

void RegisterCheckListBox(Startup& startup) { startup.RegisterClasses<TcxCheckListBox>(); }

}  // namespace trovana::ui
