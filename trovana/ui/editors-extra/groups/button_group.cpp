#include "trovana/ui/editors-extra/groups/button_group.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"
#include "trovana/ui/editors/edit/edit_routines.h"
#include "trovana/ui/editors/support/input_routines.h"
#include "trovana/ui/foundation/base/text.h"
#include "trovana/ui/foundation/drawing/canvas.h"

namespace trovana::ui {
namespace {

constexpr wchar_t kRowSample[] = L"Zg";

int CeilDiv(int a, int b) { return (a + b - 1) / b; }

}  // namespace

TROVANA_DEFINE_CLASS(TcxButtonGroupItem)

void TcxButtonGroupItem::Publish(PropertyTable<Self>& table) {
  table.Add("Caption", &Self::GetCaption, &Self::SetCaption);
  table.Add("Enabled", &Self::GetEnabled, &Self::SetEnabled).Default(true);
  table.Add("Tag", &Self::GetTag, &Self::SetTag).Default(0);
}

void TcxButtonGroupItem::SetCaption(std::wstring_view value) {
  if (value == FCaption) return;
  FCaption = value;
  if (auto* items = dynamic_cast<TcxButtonGroupItems*>(GetCollection())) {
    items->Notify(bgicChanged, GetIndex());
  }
}

void TcxButtonGroupItem::SetEnabled(bool value) {
  if (value == FEnabled) return;
  FEnabled = value;
  if (auto* items = dynamic_cast<TcxButtonGroupItems*>(GetCollection())) {
    items->Notify(bgicChanged, GetIndex());
  }
}

void TcxButtonGroupItem::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other) return Inherited::Assign(source);
  SetCaption(other->FCaption);
  SetEnabled(other->FEnabled);
  SetTag(other->FTag);
}

TROVANA_DEFINE_CLASS(TcxButtonGroupItems)

TcxCustomButtonGroupProperties* TcxButtonGroupItems::GetProperties() const {
  return dynamic_cast<TcxCustomButtonGroupProperties*>(GetOwner());
}

void TcxButtonGroupItems::Notify(TcxButtonGroupItemChange change, int index) {
  TcxCustomButtonGroupProperties* properties = GetProperties();
  if (!properties || properties->IsUpdateLocked() || IsDestroying()) return;
  const ScopedValue notification(FNotification, TcxButtonGroupItemNotification{change, index});
  properties->Changed();
}

// An item that comes or goes is reported once the collection has taken it in or let it go.
void TcxButtonGroupItems::Notify(TCollectionItem* item, TCollectionNotification action) {
  Inherited::Notify(item, action);
  if (GetUpdateCount() > 0) return;
  if (action == cnAdded) {
    FPending = TcxButtonGroupItemNotification{bgicAdded, GetCount() - 1};
  } else {
    FPending = TcxButtonGroupItemNotification{bgicDeleted, IsDestroying() ? -1 : item->GetIndex()};
  }
}

void TcxButtonGroupItems::Update(TCollectionItem* item) {
  Inherited::Update(item);
  if (const auto pending = std::exchange(FPending, std::nullopt)) {
    Notify(pending->Change, pending->Index);
  } else if (TcxCustomButtonGroupProperties* properties = GetProperties()) {
    if (!item) properties->Changed();
  }
}

TROVANA_DEFINE_CLASS(TcxCustomButtonGroupProperties)

void TcxCustomButtonGroupProperties::Publish(PropertyTable<Self>& table) {
  table.Offer("Columns", &Self::GetColumns, &Self::SetColumns).Default(1);
  table.Offer("Items", &Self::GetItems, &Self::SetItems);
  table.Offer("WordWrap", &Self::GetWordWrap, &Self::SetWordWrap).Default(false);
}

void TcxCustomButtonGroupProperties::Create(TPersistent* owner) {
  Inherited::Create(owner);
  FItems = CreateItems();
}

void TcxCustomButtonGroupProperties::Destroy() {
  FItems.reset();
  Inherited::Destroy();
}

Owned<TcxButtonGroupItems> TcxCustomButtonGroupProperties::CreateItems() {
  return New<TcxButtonGroupItems>(this, ClassOf<TcxButtonGroupItem>());
}

void TcxCustomButtonGroupProperties::SetColumns(int value) { Change(FColumns, std::max(value, 1)); }

int TcxCustomButtonGroupProperties::GetColumnCount() const {
  const int count = FItems->GetCount();
  const int columns = std::min(FColumns, count);
  if (count == 0) return columns;
  const int rows = CeilDiv(count, std::max(columns, 1));
  return CeilDiv(count, rows);
}

int TcxCustomButtonGroupProperties::GetRowCount() const {
  const int columns = GetColumnCount();
  return columns > 0 ? CeilDiv(FItems->GetCount(), columns) : 0;
}

ClassRef<TcxCustomEdit> TcxCustomButtonGroupProperties::GetEditControlClass() const {
  return ClassOf<TcxCustomButtonGroup>();
}

ClassRef<TcxCustomEditViewData> TcxCustomButtonGroupProperties::GetViewDataClass() const {
  return ClassOf<TcxButtonGroupViewData>();
}

ClassRef<TcxCustomEditViewInfo> TcxCustomButtonGroupProperties::GetViewInfoClass() const {
  return ClassOf<TcxButtonGroupViewInfo>();
}

TcxEditSpecialFeatures TcxCustomButtonGroupProperties::GetSpecialFeatures() const {
  return Inherited::GetSpecialFeatures() + esfItemGroup;
}

TcxEditOperations TcxCustomButtonGroupProperties::GetSupportedOperations() const {
  TcxEditOperations operations{eopHotTrack, eopAutoHeight, eopEditing,     eopFiltering,
                               eopCaption,  eopSorting,    eopTransparency};
  if (FItems->GetCount() > 0) operations.Include(eopButtons);
  return operations;
}

Owned<TcxCustomEditProperties> TcxCustomButtonGroupProperties::CreateSameClassInstance() const {
  Owned<TcxCustomEditProperties> copy = Inherited::CreateSameClassInstance();
  auto& group = static_cast<Self&>(*copy);
  for (const wchar_t* caption : {L"A", L"B", L"C"}) {
    static_cast<TcxButtonGroupItem*>(group.FItems->Add())->SetCaption(caption);
  }
  group.SetColumns(3);
  return copy;
}

void TcxCustomButtonGroupProperties::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other) return Inherited::Assign(source);
  const UpdateLock lock(*this);
  Inherited::Assign(source);
  SetColumns(other->FColumns);
  SetItems(other->FItems.get());
  SetWordWrap(other->FWordWrap);
}

void TcxButtonGroupViewInfo::Offset(int dx, int dy) {
  Inherited::Offset(dx, dy);
  for (TcxButtonGroupButton& button : Buttons) button.Bounds.Offset(dx, dy);
}

void TcxButtonGroupViewInfo::DrawGroupButton(TcxCanvas& canvas,
                                             const TcxButtonGroupButton& button) {
  const TRect glyphRect = TcxGroupBoxButtonViewInfo::CalculateGlyphBounds(
      button.Bounds, GetGlyphSize(), CaptionAlignment);
  if (!IsPaintCopy && !IsButtonTransparent(button)) {
    const ScopedClipRegion clip(canvas);
    canvas.ExcludeClipRect(glyphRect);
    canvas.FillRectByColor(button.Bounds, button.BackgroundColor);
  }
  DrawButtonGlyph(canvas, button, glyphRect);
  DrawButtonCaption(canvas, button, glyphRect);
}

void TcxButtonGroupViewInfo::PaintContent(TcxCanvas& canvas) {
  Inherited::PaintContent(canvas);
  // A control has a window for each button; a cell paints them.
  if (Edit && !IsInplace) return;
  for (const TcxButtonGroupButton& button : Buttons) DrawGroupButton(canvas, button);
}

TcxDrawTextFlags TcxButtonGroupViewData::GetDrawTextFlags() const {
  if (GetProperties()->GetWordWrap() && PaintFlags.Contains(epfMultiLine)) {
    return {cxAlignLeft, cxAlignVCenter, cxDontClip, cxShowPrefix, cxWordBreak};
  }
  return {cxAlignLeft, cxAlignVCenter, cxSingleLine, cxShowPrefix};
}

TcxLookAndFeelKind TcxButtonGroupViewData::GetLookKind(
    const TcxButtonGroupViewInfo& viewInfo) const {
  if (IsInplace) return Style->GetLookAndFeel()->GetKind();
  const TcxEditBorderStyle border = Style->GetBorderStyle();
  if (border == ebsUltraFlat) return lfUltraFlat;
  if (border == ebsOffice11) return lfOffice11;
  // By the border that the view info shows, in the order of TcxEditBorderStyle.
  constexpr TcxLookAndFeelKind kBorderKinds[] = {lfStandard, lfFlat,      lfFlat,    lfFlat,
                                                 lfStandard, lfUltraFlat, lfOffice11};
  return kBorderKinds[Ord(viewInfo.BorderStyle)];
}

void TcxButtonGroupViewData::CalculateGroupButtons(TcxCanvas& canvas, TcxButtonGroupViewInfo& info,
                                                   TPoint point, TcxContainerButton mouseButton,
                                                   TShiftState shift) {
  const TcxCustomButtonGroupProperties& properties = *GetProperties();
  const TcxButtonGroupItems& items = *properties.GetItems();
  const int count = items.GetCount();
  std::vector<TcxButtonGroupButton> previous = std::move(info.Buttons);
  info.Buttons.assign(count, {});
  info.HotButton = info.PressedButton = -1;
  info.IsButtonHotOrPressed = false;
  if (count == 0) return;

  const int columns = properties.GetColumnCount();
  const int rows = properties.GetRowCount();
  const TcxButtonGroupMetrics metrics = GetButtonMetrics(&canvas);
  const TRect extent = GetEditClientExtent(canvas, info);
  const TRect& bounds = info.Bounds;
  const int columnWidth = (bounds.Width() - extent.Left - extent.Right +
                           metrics.ColumnWidthCorrection - (columns - 1) * metrics.ColumnSpacing) /
                          std::max(columns, 1);
  const int height = bounds.Height() - extent.Top - extent.Bottom;
  const int rowHeight = height / std::max(rows, 1);
  const int firstTop = bounds.Top + extent.Top + (height % std::max(rows, 1)) / 2;
  const TcxLookAndFeelKind lookKind = GetLookKind(info);

  for (int index = 0; index < count; ++index) {
    TcxButtonGroupButton& button = info.Buttons[index];
    button.Index = index;
    button.Column = index / rows;
    button.Row = index % rows;
    button.Caption = items.GetItem(index)->GetCaption();
    button.LookKind = lookKind;
    button.BackgroundColor = info.BackgroundColor;
    button.Bounds = TRect::FromBounds(bounds.Left + extent.Left +
                                          (columnWidth + metrics.ColumnSpacing) * button.Column +
                                          metrics.ButtonLeft,
                                      firstTop + rowHeight * button.Row, columnWidth, rowHeight);
    const bool wasPressed = index < std::ssize(previous) && previous[index].State == bgbsPressed;
    if (!Enabled) {
      button.State = bgbsDisabled;
    } else if (!IsDesigning && button.Bounds.Contains(point)) {
      const TShiftState buttons = shift * TShiftState{ssLeft, ssRight, ssMiddle};
      if (buttons.IsEmpty()) {
        button.State = bgbsHot;
        info.HotButton = index;
      } else if (buttons == TShiftState{ssLeft} && (mouseButton == cmbLeft || wasPressed)) {
        button.State = bgbsPressed;
        info.PressedButton = index;
        info.IsButtonHotOrPressed = true;
      }
    }
    CalculateButtonViewInfo(info, button);
  }
}

void TcxButtonGroupViewData::Calculate(TcxCanvas& canvas, const TRect& bounds, TPoint point,
                                       TcxContainerButton button, TShiftState shift,
                                       TcxCustomEditViewInfo& viewInfo, bool isMouseEvent) {
  Inherited::Calculate(canvas, bounds, point, button, shift, viewInfo, isMouseEvent);
  auto& info = static_cast<TcxButtonGroupViewInfo&>(viewInfo);
  info.CaptionFlags = GetDrawTextFlags();
  if (bounds.Right == INT_MAX || bounds.Bottom == INT_MAX) return;
  CalculateGroupButtons(canvas, info, point, button, shift);
}

TcxEditFixedSize TcxButtonGroupViewData::CalculateNonClientSize(TcxCanvas& canvas,
                                                                const TcxEditSizeProperties& limits,
                                                                TcxCustomEditViewInfo*) {
  const TcxCustomButtonGroupProperties& properties = *GetProperties();
  const TcxButtonGroupItems& items = *properties.GetItems();
  canvas.SetFont(Style->GetDisplayFont());
  const int rowHeight = canvas.TextHeight(kRowSample) + GetTextSpacing();
  if (items.GetCount() == 0) return {{0, rowHeight}, {}};
  const TcxButtonGroupMetrics metrics = GetButtonMetrics(&canvas);
  const int columns = properties.GetColumnCount();
  const int rows = properties.GetRowCount();
  const int buttonHeight = std::max(metrics.GlyphHeight, rowHeight);
  const auto unbounded = Properties->GetViewInfoClass().New();
  const TRect extent = GetEditClientExtent(canvas, *unbounded);
  if (limits.Width < 0) {
    int widest = 0;
    for (int index = 0; index < items.GetCount(); ++index) {
      widest = std::max(
          widest, canvas.TextWidth(cxStripHotkeyPrefixes(items.GetItem(index)->GetCaption())));
    }
    const int width = (widest + metrics.CaptionExtra + metrics.GlyphWidth) * columns +
                      (columns - 1) * metrics.ColumnSpacing + metrics.GroupWidthCorrection;
    return {{width + extent.Left + extent.Right, rows * buttonHeight + extent.Top + extent.Bottom},
            {}};
  }
  const TRect inplace = InplaceBorderExtent;
  const int captionWidth = std::max((limits.Width + metrics.WidthCorrection - inplace.Left -
                                     inplace.Right - (columns - 1) * metrics.ColumnSpacing) /
                                            columns -
                                        metrics.GlyphWidth - metrics.CaptionOffset,
                                    1);
  int height = rowHeight;
  if (properties.GetWordWrap()) {
    TcxDrawTextFlags flags{cxAlignLeft, cxAlignTop, cxDontClip, cxShowPrefix, cxWordBreak};
    for (int index = 0; index < items.GetCount(); ++index) {
      const TRect measured = canvas.TextExtent(items.GetItem(index)->GetCaption(),
                                               {0, 0, captionWidth, INT_MAX / 2}, flags);
      height = std::max(height, measured.Height() + GetTextSpacing());
    }
  }
  height = rows * std::max(height, metrics.GlyphHeight);
  if (!IsInplace) height += extent.Top + extent.Bottom;
  return {{limits.Width, height}, {}};
}

TROVANA_DEFINE_CLASS(TcxButtonGroupViewInfo)
TROVANA_DEFINE_CLASS(TcxButtonGroupViewData)
TROVANA_DEFINE_CLASS(TcxCustomButtonGroup)

void TcxCustomButtonGroup::Initialize() {
  Inherited::Initialize();
  SetAutoSize(false);
  SetTabStop(true);
}

void TcxCustomButtonGroup::Destroy() {
  SyncButtonCount(0);
  Inherited::Destroy();
}

TcxCustomEditPropertiesClass TcxCustomButtonGroup::GetPropertiesClass() const {
  return ClassOf<TcxCustomButtonGroupProperties>();
}

int TcxCustomButtonGroup::IndexOfButton(const TWinControl* button) const {
  const auto found = std::ranges::find(FButtons, button);
  return found == FButtons.end() ? -1 : static_cast<int>(found - FButtons.begin());
}

int TcxCustomButtonGroup::GetFocusedButtonIndex() const {
  for (int index = 0; index < GetButtonCount(); ++index) {
    if (FButtons[index]->Focused()) return index;
  }
  return -1;
}

void TcxCustomButtonGroup::AddButton(TWinControl* button, int index) {
  FButtons.insert(FButtons.begin() + std::clamp(index, 0, GetButtonCount()), button);
}

void TcxCustomButtonGroup::RemoveButton(TWinControl* button) { std::erase(FButtons, button); }

void TcxCustomButtonGroup::RouteButtonEvents(TWinControl& button) {
  TWinControl* control = &button;
  button.OnMouseDown = [this, control](TObject*, TMouseButton mouse, TShiftState shift, int x,
                                       int y) {
    InnerControlMouseDown(mouse, shift, x + control->GetLeft(), y + control->GetTop());
  };
  button.OnMouseMove = [this, control](TObject*, TShiftState shift, int x, int y) {
    MouseMove(shift, x + control->GetLeft(), y + control->GetTop());
  };
  button.OnMouseUp = [this, control](TObject*, TMouseButton mouse, TShiftState shift, int x,
                                     int y) {
    MouseUp(mouse, shift, x + control->GetLeft(), y + control->GetTop());
  };
  button.OnDragOver = [this, control](TObject*, TObject* source, int x, int y, TDragState state,
                                      bool& accept) {
    DragOver(source, x + control->GetLeft(), y + control->GetTop(), state, accept);
  };
  button.OnDragDrop = [this, control](TObject*, TObject* source, int x, int y) {
    DragDrop(source, x + control->GetLeft(), y + control->GetTop());
  };
  button.OnKeyDown = [this](TObject*, WORD& key, TShiftState shift) { KeyDown(key, shift); };
  button.OnKeyPress = [this](TObject*, wchar_t& key) { KeyPress(key); };
  button.OnKeyUp = [this](TObject*, WORD& key, TShiftState shift) { KeyUp(key, shift); };
}

void TcxCustomButtonGroup::InitializeButton(TWinControl& button) {
  button.SetParentShowHint(false);
  button.SetParent(this);
  RouteButtonEvents(button);
}

void TcxCustomButtonGroup::SyncButtonCount(int count) {
  const TcxButtonGroupItems* items =
      GetActiveProperties() ? GetActiveProperties()->GetItems() : nullptr;
  if (items && items->GetNotification() && count > 0) {
    const TcxButtonGroupItemNotification change = *items->GetNotification();
    if (change.Change == bgicAdded && GetButtonCount() < count) {
      MakeButton(change.Index);
    } else if (change.Change == bgicDeleted && change.Index >= 0 &&
               change.Index < GetButtonCount() && GetButtonCount() > count) {
      FreeButton(FButtons[change.Index]);
    }
  }
  if (GetButtonCount() == count) return;
  DisableAlign();
  const ScopeExit enable([this] { EnableAlign(); });
  while (GetButtonCount() > count) FreeButton(FButtons.back());
  while (GetButtonCount() < count) MakeButton(GetButtonCount());
}

void TcxCustomButtonGroup::MakeButton(int index) {
  TWinControl* button = CreateButton();
  RemoveButton(button);
  AddButton(button, index);
  InitializeButton(*button);
}

void TcxCustomButtonGroup::FreeButton(TWinControl* button) {
  RemoveButton(button);
  button->Free();
}

void TcxCustomButtonGroup::UpdateButtonsStyle() {
  const TcxContainerStyle& style = *GetActiveStyle();
  for (TWinControl* button : FButtons) {
    button->SetColor(style.GetColor());
    button->GetFont().Assign(&style.GetDisplayFont());
    button->GetFont().SetColor(style.GetTextColor());
  }
}

void TcxCustomButtonGroup::UpdateButtons() {
  if (IsDestroying()) return;
  const TcxButtonGroupItems& items = *GetActiveProperties()->GetItems();
  SyncButtonCount(items.GetCount());
  RefreshContainerAtCursor(false);
  for (int index = 0; index < GetButtonCount(); ++index) {
    FButtons[index]->SetEnabled(GetEnabled() && items.GetItem(index)->GetEnabled());
    FButtons[index]->SetCursor(GetCursor());
  }
  UpdateButtonsStyle();
}

void TcxCustomButtonGroup::SetButtonsBounds() {
  const auto& info = static_cast<const TcxButtonGroupViewInfo&>(*GetViewInfo());
  const int count = std::min<int>(GetButtonCount(), std::ssize(info.Buttons));
  for (int index = 0; index < count; ++index)
    FButtons[index]->SetBoundsRect(info.Buttons[index].Bounds);
}

bool TcxCustomButtonGroup::DoRefreshContainer(TPoint point, TcxContainerButton button,
                                              TShiftState shift, bool isMouseEvent) {
  const bool result = Inherited::DoRefreshContainer(point, button, shift, isMouseEvent);
  if (!IsDestroying()) SetButtonsBounds();
  return result;
}

void TcxCustomButtonGroup::PropertiesChanged(TcxCustomEditProperties* properties) {
  Inherited::PropertiesChanged(properties);
  if (!IsLoading() && !IsDestroying()) UpdateButtons();
}

void TcxCustomButtonGroup::ContainerStyleChanged(TObject* style) {
  Inherited::ContainerStyleChanged(style);
  if (!IsApplyingStyle()) UpdateButtonsStyle();
}

void TcxCustomButtonGroup::EnabledChanged() {
  Inherited::EnabledChanged();
  UpdateButtons();
}

void TcxCustomButtonGroup::CreateHandle() {
  Inherited::CreateHandle();
  UpdateButtons();
  SetButtonsBounds();
}

void TcxCustomButtonGroup::CursorChanged() {
  Inherited::CursorChanged();
  for (TWinControl* button : FButtons) button->SetCursor(GetCursor());
}

void TcxCustomButtonGroup::ActivateByMouse(TShiftState shift, int x, int y,
                                           Owned<TcxCustomEditData>& editData) {
  const KeepAlive pin(this);
  Activate(editData);
  if (pin.IsFreed() || IsDestroying()) return;
  const TPoint point = TPoint(x, y) - GetBoundsRect().TopLeft();
  for (TWinControl* button : FButtons) {
    if (!button->GetBoundsRect().Contains(point) || !button->HandleAllocated()) continue;
    const TPoint centre = button->GetClientRect().Center();
    SendMouseMessage(*button, WM_MOUSEMOVE, {}, centre);
    if (!shift.Contains(ssLeft)) return SendMouseMessage(*button, WM_LBUTTONUP, shift, centre);
    SendMouseMessage(*button, WM_LBUTTONDOWN, shift, centre);
    // A click that is over already has no release to come; this one completes it.
    if (!pin.IsFreed() && !KeyboardStateToShiftState().Contains(ssLeft)) {
      SendMouseMessage(*button, WM_LBUTTONUP, shift - ssLeft, centre);
    }
    return;
  }
}

bool TcxCustomButtonGroup::PaintsButtonsItself(HDC dc) const {
  for (TWinControl* button : FButtons) {
    if (button->HandleAllocated() && ::WindowFromDC(dc) == button->GetHandle()) return true;
  }
  return false;
}

bool TcxCustomButtonGroup::Focused() const {
  if (Inherited::Focused()) return true;
  return !IsInnerControlPressed() && GetFocusedButtonIndex() >= 0;
}

void TcxCustomButtonGroup::GetTabOrderList(std::vector<TWinControl*>& list) {
  Inherited::GetTabOrderList(list);
  for (TWinControl* button : FButtons) std::erase(list, button);
}

// The buttons fill the columns from the top; the keys move without wrapping.
void TcxCustomButtonGroup::DoEditKeyDown(WORD& key, TShiftState shift) {
  const int focused = GetFocusedButtonIndex();
  if (focused < 0) return;
  const int rows = std::max(GetActiveProperties()->GetRowCount(), 1);
  const int count = GetButtonCount();
  int target = -1;
  switch (key) {
    case VK_LEFT:
      if (focused / rows > 0) target = focused - rows;
      break;
    case VK_UP:
      if (focused % rows > 0) target = focused - 1;
      break;
    case VK_RIGHT:
      if (focused + rows < count) target = focused + rows;
      break;
    case VK_DOWN:
      if (focused + 1 < count && (focused + 1) / rows == focused / rows) target = focused + 1;
      break;
  }
  if (target >= 0) {
    if (FButtons[target]->CanFocus()) FButtons[target]->SetFocus();
    key = 0;
  }
  Inherited::DoEditKeyDown(key, shift);
}

void TcxCustomButtonGroup::Dispatch(TMessage& message) {
  Inherited::Dispatch(message);
  if (message.Msg == WM_WINDOWPOSCHANGED && !IsDestroying() && NeedsRedrawOnResize() &&
      HandleAllocated()) {
    ::RedrawWindow(GetHandle(), nullptr, nullptr, RDW_ALLCHILDREN | RDW_INVALIDATE);
  }
}

}  // namespace trovana::ui
