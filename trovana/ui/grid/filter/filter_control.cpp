#include "trovana/ui/grid/filter/filter_control.h"

#include <windows.h>

#include <algorithm>

#include "trovana/platform/controls/form.h"
#include "trovana/platform/controls/menus/menu_item.h"
#include "trovana/platform/controls/menus/popup_menu.h"
#include "trovana/platform/controls/property_groups.h"
#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/text/string_list.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/data/filter/filter_strings.h"
#include "trovana/ui/editors/dropdown/combo/combo_box.h"
#include "trovana/ui/editors/dropdown/combo/combo_properties.h"
#include "trovana/ui/editors/edit/custom_edit.h"
#include "trovana/ui/editors/edit/edit_data.h"
#include "trovana/ui/editors/edit/edit_style.h"
#include "trovana/ui/editors/edit/inplace_edit_list.h"
#include "trovana/ui/editors/filter/filter_control_strings.h"
#include "trovana/ui/editors/text/edit_list_box.h"
#include "trovana/ui/editors/text/lookup_data.h"
#include "trovana/ui/editors/text/text_properties.h"
#include "trovana/ui/foundation/base/resource_strings.h"
#include "trovana/ui/foundation/painters/painter.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxFilterControlViewInfo)
TROVANA_DEFINE_CLASS(TcxFilterControlPainter)
TROVANA_DEFINE_CLASS(TcxCustomFilterControl)
TROVANA_DEFINE_CLASS(TcxFilterControl)

namespace {

constexpr int kMaxDropDownRows = 12;

struct DefaultFont {
  TColor Color;
  TFontStyles Style;
};

const DefaultFont kDefaultFonts[4] = {
    {clRed, TFontStyles{fsUnderline}},
    {clGreen, TFontStyles{fsUnderline}},
    {clMaroon, TFontStyles{fsUnderline}},
    {clBlue, TFontStyles{}},
};

// The scratch criteria of a file being read.
class ScratchOwner : public IcxFilterControlCriteriaOwner {
 public:
  explicit ScratchOwner(IcxFilterControl* link) : FLink(link) {}
  IcxFilterControl* GetFilterLink() const override { return FLink; }

 private:
  IcxFilterControl* FLink;
};

}  // namespace

// TcxFilterControlViewInfo

void TcxFilterControlViewInfo::Create(TcxCustomFilterControl* control) {
  Inherited::Create();
  FControl = control;
  FBufferBitmap = New<TBitmap>();
  FBufferCanvas = std::make_unique<TcxCanvas>(FBufferBitmap->GetCanvas());
  FFilterPainter = GetPainterClass().New(control);
  FAddConditionText = cxGetLocalizedResString(cxSFilterFooterAddCondition);
}

void TcxFilterControlViewInfo::Destroy() {
  FFilterPainter.reset();
  FBufferCanvas.reset();
  FBufferBitmap.reset();
  Inherited::Destroy();
}

ClassRef<TcxFilterControlPainter> TcxFilterControlViewInfo::GetPainterClass() const {
  return ClassOf<TcxFilterControlPainter>();
}

void TcxFilterControlViewInfo::Calculate() {
  const TRect client = FControl->GetClientBounds();
  FBufferBitmap->SetSize(std::max(1, FControl->GetWidth()), std::max(1, FControl->GetHeight()));
  FEnabledState = FControl->HasFields() && FControl->GetEnabled();
  FAddConditionText = cxGetLocalizedResString(cxSFilterFooterAddCondition);
  TcxCanvas& canvas = *FBufferCanvas;
  int height = 0;
  for (const TFont* font : {&FControl->GetFont(), &FControl->GetFontBoolOperator(),
                            &FControl->GetFontItem(), &FControl->GetFontCondition()}) {
    canvas.SetFont(*font);
    height = std::max(height, canvas.TextHeight(L"Yy"));
  }
  height = std::max(height, FControl->GetDefaultEditProperties()
                                ->GetEditSize(canvas, &FControl->GetValueStyle(), true, L"Yy")
                                .cy);
  FLineHeight = MulDiv(height, 3, 2);
  canvas.SetFont(FControl->GetFont());
  FMinValueWidth = 12 * canvas.TextWidth(L"0");

  TRect rowBounds(client.Left - FControl->GetLeftOffset(), client.Top, client.Right,
                  client.Top + FLineHeight);
  rowBounds.Offset(0, -FControl->GetTopRowIndex() * FLineHeight);
  FContentWidth = 0;
  const std::vector<TcxCustomRowViewInfo*>& rows = FControl->GetRowList();
  for (TcxCustomRowViewInfo* row : rows) {
    row->CalculateLayout(rowBounds);
    FContentWidth = std::max(FContentWidth, row->GetRowWidth());
    rowBounds.Offset(0, FLineHeight);
  }
  const int indent = rows.empty() ? 0 : rows.back()->GetIndent();
  const int left = rowBounds.Left + indent + 4;
  canvas.SetFont(FControl->GetFont());
  const int width = canvas.TextWidth(FAddConditionText + L"00");
  FAddConditionBounds = TRect(left, 0, left + width, FLineHeight - 4);
  FAddConditionBounds.Offset(0, rowBounds.Top + (FLineHeight - FAddConditionBounds.Height()) / 2);
  FContentWidth = std::max(FContentWidth, width + indent + 4);

  const TcxFilterControlHitInfo& focus = FControl->GetFocus();
  const TcxFilterControlHitInfo& hot = FControl->GetHot();
  if (!FEnabledState) {
    FAddConditionState = cxbsDisabled;
  } else if (focus.Kind == fhkAddCondition) {
    FAddConditionState = cxbsDefault;
  } else if (FControl->CanHotTrack() && hot.Kind == fhkAddCondition) {
    FAddConditionState = cxbsHot;
  } else {
    FAddConditionState = cxbsNormal;
  }
  CalculateFocusBounds();
}

void TcxFilterControlViewInfo::CalculateFocusBounds() {
  FFocusBounds = TRect();
  if (!FControl->HasFields()) {
    FFocusBounds = FControl->GetClientBounds();
    FFocusBounds.Inflate(-2, -2);
    return;
  }
  const TcxFilterControlHitInfo& focus = FControl->GetFocus();
  if (!focus.Row) return;
  switch (focus.Kind) {
    case fhkJoinOperator:
      if (auto* group = dynamic_cast<TcxGroupViewInfo*>(focus.Row))
        FFocusBounds = group->FJoinOperatorBounds;
      break;
    case fhkField:
      if (auto* condition = dynamic_cast<TcxConditionViewInfo*>(focus.Row))
        FFocusBounds = condition->FFieldBounds;
      break;
    case fhkOperator:
      if (auto* condition = dynamic_cast<TcxConditionViewInfo*>(focus.Row))
        FFocusBounds = condition->FOperatorBounds;
      break;
    case fhkValue:
      if (auto* condition = dynamic_cast<TcxConditionViewInfo*>(focus.Row);
          condition && focus.ValueIndex >= 0 &&
          focus.ValueIndex < condition->GetValues().ValueCount()) {
        FFocusBounds = condition->GetValues().GetValue(focus.ValueIndex).Bounds;
      }
      break;
    default:
      return;
  }
  if (!FFocusBounds.IsEmpty()) FFocusBounds.Inflate(1, 1);
}

void TcxFilterControlViewInfo::HitTest(TShiftState shift, const TPoint& p,
                                       TcxFilterControlHitInfo& hitInfo) {
  hitInfo = TcxFilterControlHitInfo();
  hitInfo.Position = p;
  hitInfo.Shift = shift;
  hitInfo.Row = FControl->GetFocus().Row ? FControl->GetFocus().Row : &FControl->GetRootGroup();
  if (!FControl->GetClientBounds().Contains(p)) return;
  if (FAddConditionBounds.Contains(p)) {
    hitInfo.Kind = fhkAddCondition;
    return;
  }
  const std::vector<TcxCustomRowViewInfo*>& rows = FControl->GetRowList();
  for (size_t index = FControl->GetTopRowIndex(); index < rows.size(); ++index) {
    if (rows[index]->FRowBounds.Contains(p)) {
      hitInfo.Row = rows[index];
      rows[index]->HitTestRow(p, hitInfo);
      return;
    }
  }
}

void TcxFilterControlViewInfo::Paint(TcxCanvas& target) {
  TcxCanvas& canvas = *FBufferCanvas;
  const TRect client = FControl->GetClientBounds();
  canvas.FillRectByColor(FControl->GetBounds(), FFilterPainter->GetBackgroundColor());
  const std::vector<TcxCustomRowViewInfo*>& rows = FControl->GetRowList();
  for (size_t index = FControl->GetTopRowIndex(); index < rows.size(); ++index) {
    if (rows[index]->FRowBounds.Top >= client.Bottom) break;
    if (canvas.RectVisible(rows[index]->FRowBounds)) FFilterPainter->DrawRow(*rows[index]);
  }
  canvas.SetFont(FControl->GetFont());
  FControl->LookAndFeelPainter().DrawButton(canvas, FAddConditionBounds, FAddConditionText,
                                            FAddConditionState);
  const bool focused = FControl->Focused() ||
                       (FControl->GetValueEditor() && FControl->GetValueEditor()->Focused()) ||
                       FControl->GetListCombo().Focused();
  if (!FFocusBounds.IsEmpty() && focused) {
    canvas.GetFont().SetColor(clBlack);
    canvas.SetBrushColor(FFilterPainter->GetBackgroundColor());
    canvas.DrawFocusRect(FFocusBounds);
  }
  if (FControl->GetBorderSize() > 0)
    FControl->LookAndFeelPainter().DrawBorder(canvas, FControl->GetBounds());
  const TRect all = FControl->GetBounds();
  target.GetCanvas().CopyRect(all, FBufferBitmap->GetCanvas(), all);
}

// TcxFilterControlPainter

void TcxFilterControlPainter::Create(TcxCustomFilterControl* control) {
  Inherited::Create();
  FControl = control;
}

TColor TcxFilterControlPainter::GetBackgroundColor() const {
  if (const TcxCustomLookAndFeelPainter* skin = FControl->GetLookAndFeel()->GetSkinPainter()) {
    const TColor color = skin->DefaultPanelColor();
    if (color != clDefault) return color;
  }
  return FControl->GetColor();
}

void TcxFilterControlPainter::DrawText(const std::wstring& text, int x, int y, const TFont& font) {
  TcxCanvas& canvas = FControl->GetViewInfo().GetCanvas();
  canvas.SetFont(font);
  canvas.GetBrush().SetStyle(bsClear);
  if (!FControl->GetEnabled()) {
    canvas.GetFont().SetColor(clBtnHighlight);
    canvas.GetCanvas().TextOut(x + 1, y + 1, text);
    canvas.GetFont().SetColor(clBtnShadow);
  }
  canvas.GetCanvas().TextOut(x, y, text);
  canvas.GetBrush().SetStyle(bsSolid);
}

void TcxFilterControlPainter::DrawDottedLine(int left, int top, int right, int bottom) {
  TcxCanvas& canvas = FControl->GetViewInfo().GetCanvas();
  const TColor background = GetBackgroundColor();
  const TColor dots = cl3DDkShadow;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) canvas.SetPixel(x, y, (x + y) % 2 == 0 ? dots : background);
  }
}

void TcxFilterControlPainter::DrawLevelLines(TcxCustomRowViewInfo& row) {
  const TcxGroupViewInfo* parent = row.GetParentGroup();
  if (!FControl->GetShowLevelLines() || !parent) return;
  const TRect& bounds = row.FRowBounds;
  const int halfButton = row.FButtonBounds.Width() / 2;
  const int x = parent->FButtonBounds.Left + halfButton;
  const int h = bounds.Height() / 2;
  const int middle = bounds.Top + h;
  DrawDottedLine(x, bounds.Top, x + 1, bounds.Top + h);
  if (!row.IsLastInGroup()) DrawDottedLine(x, middle, x + 1, middle + h + 1);
  DrawDottedLine(x, middle, row.FButtonBounds.Left - 3, middle + 1);
  for (const TcxCustomRowViewInfo* ancestor = parent; ancestor->GetParentGroup();
       ancestor = ancestor->GetParentGroup()) {
    if (ancestor->IsLastInGroup()) continue;
    const int ax = ancestor->GetParentGroup()->FButtonBounds.Left + halfButton;
    DrawDottedLine(ax, bounds.Top, ax + 1, bounds.Bottom);
  }
}

void TcxFilterControlPainter::DrawRow(TcxCustomRowViewInfo& row) {
  TcxCanvas& canvas = FControl->GetViewInfo().GetCanvas();
  const TColor background = GetBackgroundColor();
  canvas.FillRectByColor(row.FRowBounds, background);
  canvas.SetFont(FControl->GetFont());
  FControl->LookAndFeelPainter().DrawButton(canvas, row.FButtonBounds, row.FButtonCaption,
                                            row.FButtonDrawState);
  if (auto* group = dynamic_cast<TcxGroupViewInfo*>(&row)) {
    DrawText(group->FGroupCaption, group->FGroupCaptionBounds.Left + 1,
             group->FGroupCaptionBounds.Top + 1, FControl->GetFont());
    DrawText(group->FJoinOperatorCaption, group->FJoinOperatorBounds.Left + 1,
             group->FJoinOperatorBounds.Top + 1, FControl->GetFontBoolOperator());
  } else if (auto* condition = dynamic_cast<TcxConditionViewInfo*>(&row)) {
    DrawText(condition->FFieldCaption, condition->FFieldBounds.Left + 1,
             condition->FFieldBounds.Top + 1, FControl->GetFontItem());
    DrawText(condition->FOperatorCaption, condition->FOperatorBounds.Left + 1,
             condition->FOperatorBounds.Top + 1, FControl->GetFontCondition());
    if (condition->ShowsDisplayValues()) {
      TcxValuesViewInfo& values = condition->GetValues();
      const TcxFilterControlHitInfo& focus = FControl->GetFocus();
      for (int index = 0; index < values.ValueCount(); ++index) {
        const TcxValueInfo& value = values.GetValue(index);
        const bool editing =
            FControl->GetValueEditor() && focus.Row == &row && focus.ValueIndex == index;
        if (!editing && value.EditViewInfo) value.EditViewInfo->Paint(canvas);
        const bool last = index == values.ValueCount() - 1;
        if (condition->IsBetweenKind() && !last) {
          DrawText(values.FSeparatorText, value.Bounds.Right + 4, value.Bounds.Top + 1,
                   FControl->GetFontCondition());
        } else if (condition->IsInListKind() && !last) {
          DrawText(values.FSeparatorText, value.Bounds.Right + 2, value.Bounds.Top + 1,
                   FControl->GetFontValue());
        }
      }
      if (condition->IsInListKind() && values.ValueCount() > 0) {
        DrawText(L"(", condition->FOperatorBounds.Right + 4, condition->FOperatorBounds.Top,
                 FControl->GetFontValue());
        const TcxValueInfo& last = values.GetValue(values.ValueCount() - 1);
        DrawText(L")", last.Bounds.Right + 3, last.Bounds.Top + 1, FControl->GetFontValue());
        canvas.SetFont(FControl->GetFont());
        FControl->LookAndFeelPainter().DrawButton(canvas, values.FAddValueBounds, L"+",
                                                  values.FAddValueDrawState);
      }
    }
  }
  DrawLevelLines(row);
}

// TcxCustomFilterControl

void TcxCustomFilterControl::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetWantTabs(false);
  FNullString = cxGetLocalizedResString(cxSFilterControlNullString);
  FCriteria = GetCriteriaClass().New(this);
  FRootGroup = New<TcxGroupViewInfo>(this, FCriteria->GetRootList(), nullptr);
  FRowList = {FRootGroup.get()};
  FViewInfo = GetViewInfoClass().New(this);
  for (int index = 0; index < 4; ++index) {
    FFontList[index] = New<TFont>();
    FFontList[index]->Assign(&GetFont());
    FFontList[index]->SetColor(kDefaultFonts[index].Color);
    FFontList[index]->SetStyle(kDefaultFonts[index].Style);
    FFontList[index]->OnChange = {this, &Self::FontListChanged};
  }
  CreateInternalControls();
  UpdateListComboColor();
  SetBounds(GetLeft(), GetTop(), 300, 200);
  FFocus.Row = FRootGroup.get();
  FFocus.Kind = fhkJoinOperator;
  SetParentColor(false);
  SetColor(clBtnFace);
  SetTabStop(true);
  GetFormatController().AddListener(this);
}

void TcxCustomFilterControl::Destroy() {
  GetFormatController().RemoveListener(this);
  FLockCount = 1000;
  DestroyInternalControls();
  FRowList.clear();
  if (FRootGroup) FRootGroup->ClearChildren();
  FRootGroup.reset();
  FViewInfo.reset();
  FCriteria.reset();
  for (Owned<TFont>& font : FFontList) font.reset();
  Inherited::Destroy();
}

ClassRef<TcxFilterControlCriteria> TcxCustomFilterControl::GetCriteriaClass() const {
  return ClassOf<TcxFilterControlCriteria>();
}

ClassRef<TcxFilterControlViewInfo> TcxCustomFilterControl::GetViewInfoClass() const {
  return ClassOf<TcxFilterControlViewInfo>();
}

TcxTextEditProperties* TcxCustomFilterControl::GetDefaultEditProperties() const {
  return FDefaultEditProperties.get();
}

bool TcxCustomFilterControl::HasFields() const {
  const IcxFilterControl* link = GetFilterLink();
  return link && link->GetCount() > 0;
}

bool TcxCustomFilterControl::CanHotTrack() const {
  return GetEnabled() &&
         (FHotTrackOnUnfocused || Focused() || (FValueEditor && FValueEditor->Focused())) &&
         HasFields();
}

void TcxCustomFilterControl::CreateInternalControls() {
  FListCombo = New<TcxComboBox>(this);
  FListCombo->GetStyle()->GetLookAndFeel()->SetMasterLookAndFeel(GetLookAndFeel());
  FListCombo->SetVisible(false);
  FListCombo->SetParentColor(true);
  FListCombo->GetProperties()->GetButtons()->GetItem(0)->SetVisible(false);
  FListCombo->GetProperties()->SetDropDownListStyle(lsFixedList);
  FListCombo->GetProperties()->OnPopup = {this, &Self::ListComboPopup};
  FListCombo->GetProperties()->OnCloseUp = {this, &Self::ListComboCloseUp};
  FListCombo->OnExit = {this, &Self::ListComboExit};
  FListCombo->OnKeyDown = {this, &Self::ListComboKeyDown};
  FListCombo->OnKeyPress = {this, &Self::ListComboKeyPress};
  FValueStyle = New<TcxEditStyle>(nullptr, false, nullptr, cstNormal);
  FValueStyle->SetFont(GetFontValue());
  FValueStyle->GetLookAndFeel()->SetMasterLookAndFeel(GetLookAndFeel());
  FValueStyle->SetButtonTransparency(ebtHideUnselected);
  FRowMenu = New<TPopupMenu>(this);
  for (int index = 0; index < 4; ++index) {
    TMenuItem* item = FRowMenu->GetItems().AddItem(
        index == 2 ? std::wstring_view(kMenuLineCaption) : std::wstring_view(L"item"),
        {this, &Self::RowMenuClick});
    item->SetTag(index);
    if (index != 2) item->SetImageIndex(index);
  }
  FInplaceEdits = New<TcxInplaceEditList>(this);
  FDefaultEditProperties = New<TcxTextEditProperties>(nullptr);
}

void TcxCustomFilterControl::DestroyInternalControls() {
  FValueEditor = nullptr;
  FValueEditData.reset();
  FInplaceEdits.reset();
  FValueStyle.reset();
  FDefaultEditProperties.reset();
  FRowMenu.reset();
  FListCombo.reset();
}

void TcxCustomFilterControl::DoUpdateInternalControls() {
  const TResourceString* const captions[] = {&cxSFilterAddCondition, &cxSFilterAddGroup,
                                             &cxSFilterAddCondition, &cxSFilterRemoveRow};
  for (int index = 0; index < 4; ++index) {
    if (index != 2)
      FRowMenu->GetItems().GetItem(index)->SetCaption(cxGetLocalizedResString(*captions[index]));
  }
  FRootGroup->FGroupCaption = cxGetLocalizedResString(cxSFilterRootGroupCaption);
  // A null string set by a form or by code is kept.
  if (!FNullStringSet) FNullString = cxGetLocalizedResString(cxSFilterControlNullString);
  Refresh();
}

void TcxCustomFilterControl::InitControl() {
  Inherited::InitControl();
  FListCombo->SetParent(this);
  DoUpdateInternalControls();
}

void TcxCustomFilterControl::Loaded() {
  Inherited::Loaded();
  Refresh();
}

void TcxCustomFilterControl::SetEnabled(bool value) {
  Inherited::SetEnabled(value);
  Refresh();
}

void TcxCustomFilterControl::SetParent(TWinControl* parent) {
  // Making the window on a shown parent may reach a handler that frees the control.
  const KeepAlive pin(this);
  Inherited::SetParent(parent);
  if (!pin.IsFreed()) Refresh();
}

void TcxCustomFilterControl::LookAndFeelChanged(TcxLookAndFeel* sender,
                                                TcxLookAndFeelValues changed) {
  Inherited::LookAndFeelChanged(sender, changed);
  Refresh();
  UpdateListComboColor();
}

void TcxCustomFilterControl::UpdateListComboColor() {
  if (FListCombo && FViewInfo)
    FListCombo->GetStyle()->SetColor(FViewInfo->GetPainter().GetBackgroundColor());
}

void TcxCustomFilterControl::FontChanged() {
  Inherited::FontChanged();
  if (!IsLoading() || IsReading()) {
    for (Owned<TFont>& font : FFontList) {
      if (!font) continue;
      font->SetName(GetFont().GetName());
      font->SetHeight(GetFont().GetHeight());
      font->SetCharset(GetFont().GetCharset());
    }
  }
  Refresh();
}

void TcxCustomFilterControl::BoundsChanged() {
  Inherited::BoundsChanged();
  Refresh();
}

void TcxCustomFilterControl::FocusChanged() {
  Inherited::FocusChanged();
  Refresh();
}

void TcxCustomFilterControl::SetFontByIndex(int index, const TFont* value) {
  if (value) FFontList[index]->Assign(value);
}

void TcxCustomFilterControl::FontListChanged(TObject*) {
  if (FValueStyle) FValueStyle->SetFont(GetFontValue());
  Refresh();
}

void TcxCustomFilterControl::SetHotTrackOnUnfocused(bool value) {
  if (value == FHotTrackOnUnfocused) return;
  FHotTrackOnUnfocused = value;
  Refresh();
}

void TcxCustomFilterControl::SetNullString(const std::wstring& value) {
  FNullStringSet = true;
  if (value == FNullString) return;
  FNullString = value;
  Refresh();
}

void TcxCustomFilterControl::SetShowLevelLines(bool value) {
  if (value == FShowLevelLines) return;
  FShowLevelLines = value;
  Refresh();
}

void TcxCustomFilterControl::SetSortItems(bool value) { FSortItems = value; }

void TcxCustomFilterControl::SetWantTabs(bool value) {
  FWantTabs = value;
  TcxWantedKeys keys{wkArrows, wkChars, wkAll};
  if (value) keys += wkTab;
  SetWantedKeys(keys);
}

void TcxCustomFilterControl::Refresh() {
  if (FLockCount != 0 || IsDestroying() || IsLoading() || !HandleAllocated() || !FViewInfo) return;
  if (FListCombo && FListCombo->GetDroppedDown()) return;
  ++FLockCount;
  try {
    LayoutChanged();
  } catch (...) {
    --FLockCount;
    throw;
  }
  --FLockCount;
}

void TcxCustomFilterControl::LayoutChanged() {
  FViewInfo->Calculate();
  const int clientBottom = GetClientBounds().Bottom;
  while (FTopRowIndex > 0 && clientBottom - FViewInfo->GetAddConditionBounds().Bottom >=
                                 FViewInfo->GetLineHeight() + 2) {
    --FTopRowIndex;
    FViewInfo->Calculate();
  }
  if (FLeftOffset > 0) {
    const int excess = GetClientBounds().Right + FLeftOffset - FViewInfo->GetContentWidth() - 2;
    if (excess > 0) {
      FLeftOffset = std::max(0, FLeftOffset - excess);
      FViewInfo->Calculate();
    }
  }
  UpdateScrollBars();
  Invalidate();
}

void TcxCustomFilterControl::InitScrollBarsParameters() {
  if (!FViewInfo || FViewInfo->GetLineHeight() == 0) return;
  const TRect client = GetClientBounds();
  SetScrollBarInfo(sbVertical, 0, GetRowCount() - 1, 1,
                   client.Height() / FViewInfo->GetLineHeight() - 1, FTopRowIndex, true, true);
  SetScrollBarInfo(sbHorizontal, 0, FViewInfo->GetContentWidth(), 1, client.Width(), FLeftOffset,
                   true, true);
}

void TcxCustomFilterControl::Scroll(TScrollBarKind kind, TScrollCode code, int& pos) {
  const TRect client = GetClientBounds();
  const int lineHeight = std::max(1, FViewInfo->GetLineHeight());
  if (kind == sbVertical) {
    int top = FTopRowIndex;
    const int page = std::max(1, client.Height() / lineHeight - 1);
    switch (code) {
      case scLineUp:
        --top;
        break;
      case scLineDown:
        ++top;
        break;
      case scPageUp:
        top -= page;
        break;
      case scPageDown:
        top += page;
        break;
      case scTrack:
        top = pos;
        break;
      default:
        break;
    }
    top = std::clamp(top, 0, std::max(0, GetRowCount() - client.Height() / lineHeight + 1));
    if (top != FTopRowIndex) {
      FTopRowIndex = top;
      Refresh();
    }
    pos = FTopRowIndex;
  } else {
    int left = FLeftOffset;
    switch (code) {
      case scLineUp:
        left -= 8;
        break;
      case scLineDown:
        left += 8;
        break;
      case scPageUp:
        left -= client.Width();
        break;
      case scPageDown:
        left += client.Width();
        break;
      case scTrack:
        left = pos;
        break;
      default:
        break;
    }
    left = std::clamp(left, 0, std::max(0, FViewInfo->GetContentWidth() - client.Width() + 1));
    if (left != FLeftOffset) {
      FLeftOffset = left;
      Refresh();
    }
    pos = FLeftOffset;
  }
}

void TcxCustomFilterControl::Paint() { FViewInfo->Paint(GetCanvas()); }

// Rows and criteria

void TcxCustomFilterControl::RebuildRowList() {
  FRowList.clear();
  const auto add = [&](auto& self, TcxCustomRowViewInfo* row) -> void {
    FRowList.push_back(row);
    if (auto* group = dynamic_cast<TcxGroupViewInfo*>(row)) {
      for (int index = 0; index < group->ChildRowCount(); ++index)
        self(self, group->ChildRow(index));
    }
  };
  add(add, FRootGroup.get());
}

void TcxCustomFilterControl::RemoveAllRows() {
  CloseValueEditor(false);
  FRootGroup->ClearChildren();
  FRootGroup->FJoinOperator = boAnd;
  RebuildRowList();
  FFocus = TcxFilterControlHitInfo();
  FFocus.Row = FRootGroup.get();
  FFocus.Kind = fhkJoinOperator;
  FHot = TcxFilterControlHitInfo();
  FTopRowIndex = 0;
  FLeftOffset = 0;
}

void TcxCustomFilterControl::AddRowsFrom(TcxGroupViewInfo& group,
                                         const TcxFilterCriteriaItemList& list) {
  group.FJoinOperator = list.GetBoolOperator();
  for (int index = 0; index < list.GetCount(); ++index) {
    TcxCustomFilterCriteriaItem* item = list.GetItem(index);
    if (auto* nested = dynamic_cast<TcxFilterCriteriaItemList*>(item)) {
      Owned<TcxGroupViewInfo> child = New<TcxGroupViewInfo>(this, nested, &group);
      TcxGroupViewInfo& added = *child;
      group.AddChild(std::move(child));
      AddRowsFrom(added, *nested);
    } else {
      group.AddChild(New<TcxConditionViewInfo>(this, item, &group));
    }
  }
}

void TcxCustomFilterControl::RebuildRows() {
  ++FLockCount;
  try {
    RemoveAllRows();
    AddRowsFrom(*FRootGroup, *FCriteria->GetRootList());
    RebuildRowList();
  } catch (...) {
    RemoveAllRows();
    --FLockCount;
    throw;
  }
  --FLockCount;
  Refresh();
}

void TcxCustomFilterControl::AddConditionCriteria(const TcxConditionViewInfo& condition,
                                                  TcxFilterCriteriaItemList& list) {
  const TcxFilterControlOperatorKind kind = condition.GetOperatorKind();
  const TcxValuesViewInfo& values = condition.GetValues();
  const std::wstring blank = cxGetLocalizedResString(cxSFilterBlankCaption);
  const auto textOf = [&](const TcxValueInfo& value) {
    return value.FFilterValue.IsNull() ? blank : value.FDisplayText;
  };
  Variant operand = Variant::Null();
  std::wstring display;
  if (kind == fokBlank || kind == fokNotBlank) {
    display = blank;
  } else if (condition.IsBetweenKind() && values.ValueCount() >= 2) {
    const TcxValueInfo* low = &values.GetValue(0);
    const TcxValueInfo* high = &values.GetValue(1);
    if (!(low->FFilterValue < high->FFilterValue)) std::swap(low, high);
    operand = Variant::Array({low->FFilterValue, high->FFilterValue});
    display = textOf(*low) + L";" + textOf(*high);
  } else if (condition.IsInListKind()) {
    std::vector<Variant> elements;
    for (int index = 0; index < values.ValueCount(); ++index) {
      elements.push_back(values.GetValue(index).FFilterValue);
      if (index > 0) display += L";";
      display += textOf(values.GetValue(index));
    }
    operand = Variant::Array(std::move(elements));
  } else if (values.ValueCount() > 0) {
    const TcxValueInfo& value = values.GetValue(0);
    operand = value.FFilterValue;
    // An empty text is a value that equality can test; the other comparisons show it as blank.
    const bool equality = kind == fokEqual || kind == fokNotEqual;
    const bool empty = value.FFilterValue.IsNull() || (!equality && value.FFilterValue.IsString() &&
                                                       value.FFilterValue.ToString().empty());
    display = empty ? blank : value.FDisplayText;
  } else {
    display = blank;
  }
  list.AddCriteriaItem(condition.FFieldLink, FilterControlOperatorToCriteriaOperator(kind), operand,
                       display);
}

void TcxCustomFilterControl::AddCriteriaFrom(const TcxGroupViewInfo& group,
                                             TcxFilterCriteriaItemList& list) {
  list.SetBoolOperator(group.FJoinOperator);
  for (int index = 0; index < group.ChildRowCount(); ++index) {
    TcxCustomRowViewInfo* row = group.ChildRow(index);
    if (auto* child = dynamic_cast<TcxGroupViewInfo*>(row)) {
      AddCriteriaFrom(*child, *list.AddSubList(boAnd));
    } else {
      AddConditionCriteria(*static_cast<TcxConditionViewInfo*>(row), list);
    }
  }
}

bool TcxCustomFilterControl::IsValid() const {
  return std::all_of(FRowList.begin(), FRowList.end(),
                     [](const TcxCustomRowViewInfo* row) { return row->IsComplete(); });
}

void TcxCustomFilterControl::BuildCriteria() {
  CloseValueEditor(true);
  if (!IsValid()) return;
  FCriteria->BeginUpdate();
  try {
    FCriteria->Clear();
    AddCriteriaFrom(*FRootGroup, *FCriteria->GetRootList());
  } catch (...) {
    FCriteria->EndUpdate();
    throw;
  }
  FCriteria->EndUpdate();
}

// OnApplyFilter and the linked criteria's change handlers may free the linked component, or this
// control.
void TcxCustomFilterControl::ApplyFilter() {
  IcxFilterControl* link = GetFilterLink();
  const Link<TcxFilterCriteria> linked(link ? link->GetCriteria() : nullptr);
  if (!linked) return;
  BuildCriteria();
  const bool other = linked != FCriteria.get();
  const KeepAlive pin(this);
  linked->BeginUpdate();
  try {
    if (other) linked->CopyConditions(FCriteria.get());
    OnApplyFilter(this);
  } catch (...) {
    if (linked) linked->EndUpdate();
    throw;
  }
  if (!linked) return;
  linked->EndUpdate();
  if (pin.IsFreed() || !linked) return;
  if (other) FCriteria->CopyConditions(linked);
  RebuildRows();
}

void TcxCustomFilterControl::LinkChanged() {
  IcxFilterControl* link = GetFilterLink();
  TcxFilterCriteria* linked = link ? link->GetCriteria() : nullptr;
  if (!linked) {
    Clear();
    return;
  }
  if (linked != FCriteria.get()) FCriteria->AssignFrom(linked);
  RebuildRows();
}

void TcxCustomFilterControl::Clear() {
  RemoveAllRows();
  FCriteria->Clear();
  Refresh();
}

std::wstring TcxCustomFilterControl::GetFilterCaption() {
  BuildCriteria();
  return FCriteria->FilterCaption();
}

std::wstring TcxCustomFilterControl::GetFilterText() {
  BuildCriteria();
  return FCriteria->FilterText();
}

void TcxCustomFilterControl::RestrictOperators(TcxFilterControlOperatorKinds& operators) const {
  if (!FCriteria->GetLikeAllowed()) {
    operators -= fokLike;
    operators -= fokNotLike;
  }
}

// Files

void TcxCustomFilterControl::LoadFromFile(const std::wstring& fileName) {
  TFileStream stream(fileName, fmOpenRead);
  LoadFromStream(stream);
}

void TcxCustomFilterControl::LoadFromStream(TStream& stream) {
  if (!HasFields()) RaiseFilterControlError(cxGetLocalizedResString(cxSFilterErrorBuilding));
  // A damaged stream must leave the filter being edited as it was.
  const ScratchOwner owner(GetFilterLink());
  const Owned<TcxFilterControlCriteria> scratch = GetCriteriaClass().New(&owner);
  scratch->ReadFromStream(stream);
  CloseValueEditor(false);
  RemoveAllRows();
  FCriteria->CopyConditions(scratch.get());
  RebuildRows();
}

void TcxCustomFilterControl::SaveToStream(TStream& stream) {
  BuildCriteria();
  FCriteria->WriteToStream(stream);
}

void TcxCustomFilterControl::SaveToFile(const std::wstring& fileName) {
  // Everything that can fail comes before the file is touched; the file is then replaced whole.
  TMemoryStream data;
  SaveToStream(data);
  const std::wstring scratch = fileName + L".new";
  {
    TFileStream file(scratch, fmCreate);
    const std::span<const uint8_t> bytes = data.GetBytes();
    if (file.Write(bytes.data(), bytes.size()) != bytes.size()) {
      ::DeleteFileW(scratch.c_str());
      throw EWriteError(L"The filter could not be written to " + fileName);
    }
  }
  if (!::MoveFileExW(scratch.c_str(), fileName.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    const DWORD error = ::GetLastError();
    ::DeleteFileW(scratch.c_str());
    throw EOSError(error);
  }
}

// Focus

void TcxCustomFilterControl::FocusElement(TcxCustomRowViewInfo* row, TcxFilterControlHitKind kind,
                                          int valueIndex) {
  FFocus.Row = row ? row : FRootGroup.get();
  FFocus.Kind = kind;
  FFocus.ValueIndex = valueIndex;
  FocusChangedInternal();
}

void TcxCustomFilterControl::FocusChangedInternal() {
  if (!HandleAllocated()) return;
  FViewInfo->Calculate();
  MakeFocusedVisible();
}

TcxConditionViewInfo* TcxCustomFilterControl::FocusedCondition() const {
  return dynamic_cast<TcxConditionViewInfo*>(FFocus.Row);
}

void TcxCustomFilterControl::FocusRowAsRow(TcxCustomRowViewInfo* row) {
  FFocus.Row = row;
  FFocus.Kind = row->IsGroup() ? fhkJoinOperator : fhkField;
  FFocus.ValueIndex = -1;
}

TRect TcxCustomFilterControl::FocusedElementBounds() const {
  if (FFocus.Kind == fhkRowButton && FFocus.Row) {
    TRect bounds = FFocus.Row->FButtonBounds;
    if (FFocus.Row->IsRoot()) bounds.Left -= 4;
    return bounds;
  }
  if (FFocus.Kind == fhkAddCondition) return FViewInfo->GetAddConditionBounds();
  if (FFocus.Kind == fhkAddValue) {
    if (const TcxConditionViewInfo* condition = FocusedCondition())
      return condition->GetValues().FAddValueBounds;
  }
  return FViewInfo->GetFocusBounds();
}

void TcxCustomFilterControl::MakeFocusedVisible() {
  if (!HandleAllocated()) return;
  FViewInfo->Calculate();
  const TRect client = GetClientBounds();
  const auto index = std::find(FRowList.begin(), FRowList.end(), FFocus.Row) - FRowList.begin();
  if (index < FTopRowIndex) {
    FTopRowIndex = static_cast<int>(index);
    FViewInfo->Calculate();
  } else {
    const auto bottom = [&] {
      return FFocus.Kind == fhkAddCondition || !FFocus.Row
                 ? FViewInfo->GetAddConditionBounds().Bottom
                 : FFocus.Row->FRowBounds.Bottom;
    };
    while (bottom() > client.Bottom && FTopRowIndex < GetRowCount()) {
      ++FTopRowIndex;
      FViewInfo->Calculate();
    }
  }
  const TRect element = FocusedElementBounds();
  int shift = 0;
  if (!element.IsEmpty()) {
    if (element.Right >= client.Right) shift = client.Right - element.Right - 2;
    if (element.Left + shift < client.Left) shift = client.Left - element.Left;
  }
  if (shift != 0) {
    FLeftOffset = std::max(0, FLeftOffset - shift);
    FViewInfo->Calculate();
  }
  UpdateScrollBars();
  Invalidate();
}

void TcxCustomFilterControl::FocusNext(bool wrap) {
  TcxConditionViewInfo* condition = FocusedCondition();
  switch (FFocus.Kind) {
    case fhkRowButton:
      FocusRowAsRow(FFocus.Row);
      break;
    case fhkField:
      FFocus.Kind = fhkOperator;
      break;
    case fhkOperator:
      if (condition && condition->ShowsDisplayValues()) {
        FFocus.Kind = fhkValue;
        FFocus.ValueIndex = 0;
      } else if (wrap) {
        return FocusDown(true);
      }
      break;
    case fhkValue:
      if (condition && FFocus.ValueIndex < condition->GetValues().ValueCount() - 1) {
        ++FFocus.ValueIndex;
      } else if (condition && condition->IsInListKind()) {
        FFocus.Kind = fhkAddValue;
      } else if (wrap) {
        return FocusDown(true);
      }
      break;
    case fhkJoinOperator:
    case fhkAddValue:
      if (wrap) return FocusDown(true);
      break;
    case fhkAddCondition:
      if (!wrap) FocusRowAsRow(FRowList.back());
      break;
    default:
      break;
  }
  FocusChangedInternal();
}

void TcxCustomFilterControl::FocusPrevious(bool wrap) {
  switch (FFocus.Kind) {
    case fhkJoinOperator:
    case fhkField:
      FFocus.Kind = fhkRowButton;
      break;
    case fhkOperator:
      FFocus.Kind = fhkField;
      break;
    case fhkValue:
      if (FFocus.ValueIndex > 0) {
        --FFocus.ValueIndex;
      } else {
        FFocus.Kind = fhkOperator;
      }
      break;
    case fhkAddValue:
      FFocus.Kind = fhkValue;
      break;
    case fhkAddCondition:
      return FocusUp(wrap);
    case fhkRowButton:
      if (wrap) return FocusUp(true);
      break;
    default:
      break;
  }
  FocusChangedInternal();
}

void TcxCustomFilterControl::FocusDown(bool wrap) {
  if (FFocus.Kind == fhkAddCondition) return FocusChangedInternal();
  const auto index = std::find(FRowList.begin(), FRowList.end(), FFocus.Row) - FRowList.begin();
  if (index + 1 >= GetRowCount()) {
    FFocus.Kind = fhkAddCondition;
    FFocus.ValueIndex = -1;
  } else if (wrap) {
    FFocus.Row = FRowList[index + 1];
    FFocus.Kind = fhkRowButton;
    FFocus.ValueIndex = -1;
  } else {
    FocusRowAsRow(FRowList[index + 1]);
  }
  FocusChangedInternal();
}

void TcxCustomFilterControl::FocusUp(bool wrap) {
  TcxCustomRowViewInfo* target = nullptr;
  if (FFocus.Kind == fhkAddCondition) {
    target = FRowList.back();
  } else {
    const auto index = std::find(FRowList.begin(), FRowList.end(), FFocus.Row) - FRowList.begin();
    if (index == 0) return;
    target = FRowList[index - 1];
  }
  if (!wrap) {
    FocusRowAsRow(target);
  } else if (target->IsGroup()) {
    FFocus.Row = target;
    FFocus.Kind = fhkJoinOperator;
  } else {
    auto* condition = static_cast<TcxConditionViewInfo*>(target);
    FFocus.Row = target;
    if (condition->IsInListKind()) {
      FFocus.Kind = fhkAddValue;
      FFocus.ValueIndex = condition->GetValues().ValueCount() - 1;
    } else if (condition->ShowsDisplayValues()) {
      FFocus.Kind = fhkValue;
      FFocus.ValueIndex = condition->GetValues().ValueCount() - 1;
    } else {
      FFocus.Kind = fhkOperator;
    }
  }
  FocusChangedInternal();
}

// Editing the tree

TcxGroupViewInfo* TcxCustomFilterControl::GroupAtOrAbove(TcxCustomRowViewInfo* row) const {
  if (!row) row = FRowList.back();
  if (auto* group = dynamic_cast<TcxGroupViewInfo*>(row)) return group;
  return row->GetParentGroup() ? row->GetParentGroup() : FRootGroup.get();
}

void TcxCustomFilterControl::AddCondition(TcxCustomRowViewInfo* row) {
  if (!HasFields()) return;
  TcxGroupViewInfo* group = GroupAtOrAbove(row);
  Owned<TcxConditionViewInfo> condition = New<TcxConditionViewInfo>(this, nullptr, group);
  TcxConditionViewInfo* added = condition.get();
  group->AddChild(std::move(condition));
  RebuildRowList();
  FFocus.Kind = fhkAddCondition;
  MakeFocusedVisible();
  FFocus.Row = added;
  FFocus.Kind = fhkField;
  FFocus.ValueIndex = -1;
  FocusChangedInternal();
}

void TcxCustomFilterControl::AddGroup() {
  if (!HasFields()) return;
  TcxGroupViewInfo* parent = GroupAtOrAbove(FFocus.Row ? FFocus.Row : FRootGroup.get());
  Owned<TcxGroupViewInfo> group = New<TcxGroupViewInfo>(this, nullptr, parent);
  TcxGroupViewInfo* added = group.get();
  parent->AddChild(std::move(group));
  RebuildRowList();
  AddCondition(added);
}

void TcxCustomFilterControl::AddValue() {
  TcxConditionViewInfo* condition = FocusedCondition();
  if (!condition) return;
  condition->GetValues().AddValue();
  FFocus.Kind = fhkValue;
  FFocus.ValueIndex = condition->GetValues().ValueCount() - 1;
  FViewInfo->Calculate();
  FLeftOffset = std::max(FViewInfo->GetContentWidth() - GetClientBounds().Right + 2, 0);
  FocusChangedInternal();
}

void TcxCustomFilterControl::RemoveRow() {
  TcxCustomRowViewInfo* row = FFocus.Row;
  if (!row || row->IsRoot()) return;
  CloseValueEditor(false);
  // A group never stays empty: its last child takes it along.
  while (row->GetParentGroup() && !row->GetParentGroup()->IsRoot() &&
         row->GetParentGroup()->ChildRowCount() == 1) {
    row = row->GetParentGroup();
  }
  const auto index = std::find(FRowList.begin(), FRowList.end(), row) - FRowList.begin();
  TcxCustomRowViewInfo* previous = FRowList[std::max<ptrdiff_t>(0, index - 1)];
  row->GetParentGroup()->RemoveChild(row);
  RebuildRowList();
  FHot = TcxFilterControlHitInfo();
  FocusRowAsRow(previous);
  Refresh();
  FocusChangedInternal();
}

void TcxCustomFilterControl::RemoveValue() {
  TcxConditionViewInfo* condition = FocusedCondition();
  if (!condition) return;
  CloseValueEditor(false);
  condition->GetValues().DeleteValue(FFocus.ValueIndex);
  if (FFocus.ValueIndex > 0) --FFocus.ValueIndex;
  FocusChangedInternal();
}

void TcxCustomFilterControl::RemoveFocused() {
  const TcxConditionViewInfo* condition = FocusedCondition();
  if (condition && FFocus.Kind == fhkValue && condition->IsInListKind() &&
      condition->GetValues().ValueCount() > 1) {
    RemoveValue();
  } else {
    RemoveRow();
  }
}

void TcxCustomFilterControl::ActivateElement(TcxFilterControlHitKind kind, bool byMouse) {
  switch (kind) {
    case fhkRowButton:
      ShowRowMenu();
      break;
    case fhkJoinOperator:
      EditJoinOperator();
      break;
    case fhkField:
      EditField();
      break;
    case fhkOperator:
      EditOperator();
      break;
    case fhkValue:
      EditValue(byMouse ? 2 : 0, 0);
      break;
    case fhkAddCondition:
      AddCondition(nullptr);
      break;
    case fhkAddValue:
      AddValue();
      break;
    default:
      break;
  }
}

// The row menu and the lists

void TcxCustomFilterControl::ShowRowMenu() {
  if (!HasFields() || !FFocus.Row) return;
  TMenuItem& items = FRowMenu->GetItems();
  const bool root = FFocus.Row->IsRoot();
  const bool visible = !root || FRootGroup->ChildRowCount() > 0;
  items.GetItem(2)->SetVisible(visible);
  items.GetItem(3)->SetVisible(visible);
  items.GetItem(3)->SetCaption(
      cxGetLocalizedResString(root ? cxSFilterClearAll : cxSFilterRemoveRow));
  FPopupMode = fpmRowMenu;
  const TPoint point =
      ClientToScreen(TPoint(FFocus.Row->FButtonBounds.Left, FFocus.Row->FButtonBounds.Bottom));
  FRowMenu->Popup(point.X, point.Y);
  FPopupMode = fpmNone;
}

void TcxCustomFilterControl::RowMenuClick(TObject* sender) {
  switch (static_cast<TMenuItem*>(sender)->GetTag()) {
    case 0:
      AddCondition(FFocus.Row);
      break;
    case 1:
      AddGroup();
      break;
    default:
      if (FFocus.Row && FFocus.Row->IsRoot()) {
        Clear();
      } else {
        RemoveRow();
      }
  }
}

void TcxCustomFilterControl::FillFieldList(TStrings& strings) {
  const IcxFilterControl* link = GetFilterLink();
  if (!link) return;
  for (int index = 0; index < link->GetCount(); ++index) {
    const TcxCustomEditProperties* properties = link->GetProperties(index);
    if (!properties || !properties->GetSupportedOperations().Contains(eopFiltering)) continue;
    strings.AddObject(link->GetCaption(index),
                      reinterpret_cast<TObject*>(static_cast<intptr_t>(index)));
  }
}

void TcxCustomFilterControl::FillOperatorList(TStrings& strings) {
  TcxConditionViewInfo* condition = FocusedCondition();
  if (!condition) return;
  condition->RestrictOperators();
  for (int kind = Ord(fokEqual); kind <= Ord(fokInFuture); ++kind) {
    const auto operatorKind = static_cast<TcxFilterControlOperatorKind>(kind);
    if (!condition->FAllowedOperators.Contains(operatorKind)) continue;
    strings.AddObject(GetFilterControlOperatorText(operatorKind),
                      reinterpret_cast<TObject*>(static_cast<intptr_t>(kind)));
  }
}

void TcxCustomFilterControl::ShowListCombo(TcxFilterControlPopupMode mode, const TRect& bounds,
                                           const TFont& font, const std::wstring& caption) {
  FListIndexes.clear();
  const Owned<TStringList> owned = New<TStringList>();
  TStringList& list = *owned;
  switch (mode) {
    case fpmFieldList:
      FillFieldList(list);
      break;
    case fpmOperatorList:
      FillOperatorList(list);
      break;
    default:
      for (int kind = Ord(boAnd); kind <= Ord(boNotOr); ++kind) {
        list.AddObject(GetFilterBoolOperatorText(static_cast<TcxFilterBoolOperatorKind>(kind)),
                       reinterpret_cast<TObject*>(static_cast<intptr_t>(kind)));
      }
  }
  if (mode == fpmFieldList && FSortItems) list.Sort();
  if (list.GetCount() == 0) return;
  // The list's handlers, raised as it is filled, placed, focused and dropped down, may free this
  // control, and the list with it.
  const KeepAlive pin(this);
  TStrings& items = FListCombo->GetProperties()->GetItems();
  items.Clear();
  if (pin.IsFreed()) return;
  for (int index = 0; index < list.GetCount(); ++index) {
    items.Add(list.Get(index));
    if (pin.IsFreed()) return;
    FListIndexes.push_back(static_cast<int>(reinterpret_cast<intptr_t>(list.GetObject(index))));
  }
  FPopupMode = mode;
  FListCombo->GetStyle()->SetFont(font);
  if (pin.IsFreed()) return;
  FListCombo->GetProperties()->SetDropDownRows(std::min(kMaxDropDownRows, list.GetCount()));
  if (pin.IsFreed()) return;
  FListCombo->SetBounds(bounds.Left, bounds.Top, std::max(bounds.Width() + 24, 80),
                        bounds.Height());
  if (pin.IsFreed()) return;
  FListShownIndex = items.IndexOf(caption);
  FListCombo->SetItemIndex(FListShownIndex);
  if (pin.IsFreed()) return;
  FListCombo->SetVisible(true);
  if (pin.IsFreed()) return;
  FListCombo->SetFocus();
  if (pin.IsFreed()) return;
  FListCombo->SetDroppedDown(true);
}

void TcxCustomFilterControl::EditJoinOperator() {
  auto* group = dynamic_cast<TcxGroupViewInfo*>(FFocus.Row);
  if (!HasFields() || !group) return;
  ShowListCombo(fpmBoolOperatorList, group->FJoinOperatorBounds, GetFontBoolOperator(),
                group->FJoinOperatorCaption);
}

void TcxCustomFilterControl::EditOperator() {
  TcxConditionViewInfo* condition = FocusedCondition();
  if (!HasFields() || !condition) return;
  ShowListCombo(fpmOperatorList, condition->FOperatorBounds, GetFontCondition(),
                condition->FOperatorCaption);
}

void TcxCustomFilterControl::EditField() {
  TcxConditionViewInfo* condition = FocusedCondition();
  if (!HasFields() || !condition) return;
  ShowListCombo(fpmFieldList, condition->FFieldBounds, GetFontItem(), condition->FFieldCaption);
}

void TcxCustomFilterControl::ListChosen(int value) {
  const TcxFilterControlPopupMode mode = FPopupMode;
  TcxConditionViewInfo* condition = FocusedCondition();
  switch (mode) {
    case fpmFieldList:
      if (!condition) break;
      condition->SetField(value);
      FFocus.Kind = fhkOperator;
      if (condition->FAllowedOperators.Contains(fokLike) && condition->GetValueTypeClass() &&
          condition->GetValueTypeClass()->IsTextType()) {
        condition->SetOperator(fokLike);
      }
      break;
    case fpmBoolOperatorList:
      if (auto* group = dynamic_cast<TcxGroupViewInfo*>(FFocus.Row))
        group->FJoinOperator = static_cast<TcxFilterBoolOperatorKind>(value);
      break;
    case fpmOperatorList:
      if (!condition) break;
      condition->SetOperator(static_cast<TcxFilterControlOperatorKind>(value));
      condition->ResetValues(true);
      if (condition->ShowsDisplayValues()) {
        FFocus.Kind = fhkValue;
        FFocus.ValueIndex = 0;
      }
      break;
    default:
      break;
  }
  FPopupMode = fpmNone;
  // Hiding the list takes the focus from its editor, whose exit handler may free the control.
  const KeepAlive pin(this);
  if (FListCombo->GetVisible()) FListCombo->SetVisible(false);
  if (pin.IsFreed()) return;
  FocusChangedInternal();
  if (CanFocus()) TWinControl::SetFocus();
}

void TcxCustomFilterControl::ListComboCloseUp(TObject*) {
  const int index = FListCombo->GetItemIndex();
  const TcxFilterControlPopupMode mode = FPopupMode;
  if (mode == fpmNone) return;
  // Only another entry than the one shown is a choice.
  if (index >= 0 && index < static_cast<int>(FListIndexes.size()) && index != FListShownIndex) {
    ListChosen(FListIndexes[index]);
  } else {
    FPopupMode = fpmNone;
    const KeepAlive pin(this);
    FListCombo->SetVisible(false);
    if (!pin.IsFreed() && CanFocus()) TWinControl::SetFocus();
  }
}

void TcxCustomFilterControl::ListComboPopup(TObject*) {
  // The list shows plain names, whatever the underlined font of the element.
  TWinControl* list = FListCombo->GetLookupData()->GetListControl();
  if (!list) return;
  list->GetFont().SetStyle({});
  if (auto* listBox = dynamic_cast<TcxCustomEditListBox*>(list))
    listBox->GetCanvas().SetFont(listBox->GetFont());
}

void TcxCustomFilterControl::ListComboExit(TObject*) {
  FListCombo->SetVisible(false);
  FPopupMode = fpmNone;
}

void TcxCustomFilterControl::ListComboKeyDown(TObject*, WORD& key, TShiftState) {
  if (key == VK_SPACE) key = VK_RETURN;
}

void TcxCustomFilterControl::ListComboKeyPress(TObject*, wchar_t& key) {
  if (key == L' ') key = 0;
}

// The value editor

void TcxCustomFilterControl::EditValue(int mode, wchar_t key) {
  TcxConditionViewInfo* condition = FocusedCondition();
  if (!HasFields() || !condition || FFocus.Kind != fhkValue || FFocus.ValueIndex < 0 ||
      FFocus.ValueIndex >= condition->GetValues().ValueCount()) {
    return;
  }
  MakeFocusedVisible();
  FPopupMode = fpmValueEditor;
  const TcxCustomEditProperties* source = condition->GetSourceProperties();
  TcxCustomEdit* editor = CreateFilterEditor(condition->GetHelperClass(), source, *FInplaceEdits);
  FValueEditor = editor;
  const TcxValueInfo& value = condition->GetValues().GetValue(FFocus.ValueIndex);
  condition->GetHelperClass()->AssignFilterValue(editor, source, value.FFilterValue);
  // "like" takes the criteria's wildcards, whatever else the editor accepts.
  if (auto* text = dynamic_cast<TcxCustomTextEditProperties*>(editor->GetActiveProperties())) {
    const bool pattern =
        condition->GetOperatorKind() == fokLike || condition->GetOperatorKind() == fokNotLike;
    for (wchar_t wildcard : {FCriteria->GetPercentWildcard(), FCriteria->GetUnderscoreWildcard()}) {
      if (wildcard < text->AllowedChars.size()) text->AllowedChars[wildcard] = pattern;
    }
  }
  editor->SetParent(this);
  editor->GetStyle()->Assign(FValueStyle.get());
  editor->GetStyle()->SetColor(clWindow);
  // The editor takes the row's height, centred on the value.
  TRect bounds = value.Bounds;
  bounds.Right = std::max(bounds.Right, bounds.Left + FViewInfo->GetMinValueWidth());
  const TRect& row = condition->FRowBounds;
  bounds.Top = row.Top + 2;
  bounds.Bottom = row.Bottom - 2;
  editor->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
  editor->OnExit = {this, &Self::ValueEditorExit};
  editor->OnKeyDown = {this, &Self::ValueEditorKeyDown};
  editor->OnAfterKeyDown = {this, &Self::ValueEditorAfterKeyDown};
  editor->SendToBack();
  if (mode == 1) {
    editor->ActivateByKey(key, FValueEditData);
  } else if (mode == 2) {
    editor->ActivateByMouse(FFocus.Shift, FFocus.Position.X - bounds.Left,
                            FFocus.Position.Y - bounds.Top, FValueEditData);
  } else {
    editor->Activate(FValueEditData);
  }
  Invalidate();
}

void TcxCustomFilterControl::CloseValueEditor(bool save) {
  FValueRejected = false;
  if (FPopupMode == fpmValueEditor) FPopupMode = fpmNone;
  TcxCustomEdit* editor = FValueEditor;
  if (!editor) return;
  TcxConditionViewInfo* condition = FocusedCondition();
  if (save && condition && FFocus.ValueIndex >= 0 &&
      FFocus.ValueIndex < condition->GetValues().ValueCount()) {
    if (!editor->ValidateEditValue(false)) return;
    const TcxCustomEditProperties* source = condition->GetSourceProperties();
    TcxFilterEditValue value = condition->GetHelperClass()->ReadFilterValue(editor, source);
    try {
      ValidateFilterValue(value.Value, condition->GetOperatorKind(), condition->GetHelperClass(),
                          condition->GetValueTypeClass());
    } catch (...) {
      FValueRejected = true;
      FPopupMode = fpmValueEditor;
      throw;
    }
    TcxValueInfo& target = condition->GetValues().GetValue(FFocus.ValueIndex);
    target.FFilterValue = value.Value;
    target.FDisplayText = value.DisplayText;
  }
  editor->OnExit = nullptr;
  editor->OnKeyDown = nullptr;
  editor->OnAfterKeyDown = nullptr;
  if (editor->Focused()) editor->SetModifiedAfterEnter(false);
  FValueEditor = nullptr;
  editor->SetParent(nullptr);
  MakeFocusedVisible();
}

void TcxCustomFilterControl::ValueEditorExit(TObject*) {
  try {
    CloseValueEditor(true);
  } catch (...) {
    if (FValueEditor && FValueEditor->CanFocus()) FValueEditor->SetFocus();
    throw;
  }
}

void TcxCustomFilterControl::LeaveValueEditor(WORD& key, bool save) {
  TcxCustomEdit* editor = FValueEditor;
  try {
    CloseValueEditor(save);
  } catch (...) {
    if (editor && editor->CanFocus()) editor->SetFocus();
    key = 0;
    throw;
  }
  if (CanFocus()) TWinControl::SetFocus();
}

void TcxCustomFilterControl::ValueEditorKeyDown(TObject*, WORD& key, TShiftState shift) {
  switch (key) {
    case VK_TAB:
      if (!FWantTabs) return;
      LeaveValueEditor(key, true);
      if (shift.Contains(ssShift)) {
        FocusPrevious(true);
      } else {
        FocusNext(true);
      }
      break;
    case VK_RETURN:
      LeaveValueEditor(key, true);
      break;
    case VK_ESCAPE:
      LeaveValueEditor(key, false);
      break;
    case VK_DELETE:
      if (!shift.Contains(ssCtrl)) return;
      LeaveValueEditor(key, false);
      RemoveFocused();
      break;
    default:
      return;
  }
  key = 0;
}

// Up and Down that the editor has no use for (a spin or combo editor has) move the focus on.
void TcxCustomFilterControl::ValueEditorAfterKeyDown(TObject*, WORD& key, TShiftState) {
  if (key != VK_UP && key != VK_DOWN) return;
  WORD passed = key;
  LeaveValueEditor(key, true);
  KeyDown(passed, {});
  key = 0;
}

// Keyboard and mouse

void TcxCustomFilterControl::KeyDown(WORD& key, TShiftState shift) {
  // The handler of the key may free this control, or its form.
  const KeepAlive pin(this);
  Inherited::KeyDown(key, shift);
  if (pin.IsFreed()) return;
  switch (key) {
    case VK_TAB:
      if (shift.Contains(ssCtrl)) {
        // Ctrl+Tab leaves the control, as Tab does where the control wants no tabs.
        if (TCustomForm* form = GetParentForm(this))
          form->SelectNext(this, !shift.Contains(ssShift), true);
        break;
      }
      if (shift.Contains(ssShift)) {
        FocusPrevious(true);
      } else {
        FocusNext(true);
      }
      break;
    case VK_LEFT:
      FocusPrevious(false);
      break;
    case VK_RIGHT:
      FocusNext(false);
      break;
    case VK_UP:
      FocusUp(false);
      break;
    case VK_DOWN:
      FocusDown(false);
      break;
    case VK_INSERT:
      if (!shift.IsEmpty()) return;
      AddCondition(FFocus.Row);
      break;
    case VK_DELETE:
      if (!shift.Contains(ssCtrl)) return;
      RemoveFocused();
      break;
    default:
      return;
  }
  key = 0;
}

void TcxCustomFilterControl::KeyPress(wchar_t& key) {
  // The handler of the key may free this control, or its form.
  const KeepAlive pin(this);
  Inherited::KeyPress(key);
  if (pin.IsFreed()) return;
  if (key == L'\r' || key == L' ') {
    key = 0;
    ActivateElement(FFocus.Kind, false);
  } else if (key != 0 && key != 27 && key >= L' ' && FFocus.Kind == fhkValue) {
    const wchar_t typed = key;
    key = 0;
    EditValue(1, typed);
  }
}

void TcxCustomFilterControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  // The handler of the press may free this control, or its form.
  const KeepAlive pin(this);
  Inherited::MouseDown(button, shift, x, y);
  if (pin.IsFreed() || button != mbLeft || FValueRejected || !HasFields()) return;
  TcxFilterControlHitInfo hit;
  FViewInfo->HitTest(shift, TPoint(x, y), hit);
  if (hit.Kind == fhkNone || FPopupMode != fpmNone) return;
  FFocus = hit;
  MakeFocusedVisible();
  ActivateElement(hit.Kind, true);
}

void TcxCustomFilterControl::MouseMove(TShiftState shift, int x, int y) {
  // The handler of the move may free this control, or its form.
  const KeepAlive pin(this);
  Inherited::MouseMove(shift, x, y);
  if (pin.IsFreed()) return;
  const TcxFilterControlHitInfo previous = FHot;
  FViewInfo->HitTest(shift, TPoint(x, y), FHot);
  SetCursor(CanHotTrack() && FHot.Kind != fhkNone ? crHandPoint : crDefault);
  const auto hasHotLook = [](TcxFilterControlHitKind kind) {
    return kind == fhkRowButton || kind == fhkValue || kind == fhkAddCondition ||
           kind == fhkAddValue;
  };
  if (previous.Row != FHot.Row || previous.Kind != FHot.Kind ||
      previous.ValueIndex != FHot.ValueIndex) {
    if (hasHotLook(previous.Kind) || hasHotLook(FHot.Kind)) Refresh();
  }
}

void TcxCustomFilterControl::MouseLeave(TControl* control) {
  Inherited::MouseLeave(control);
  FHot.Kind = fhkNone;
  Refresh();
}

// TcxFilterControl

void TcxFilterControl::Create(TComponent* owner) { Inherited::Create(owner); }

void TcxFilterControl::Publish(PropertyTable<Self>& table) {
  table.Expose({"Align", "Anchors"});
  table.Expose("Color").Default(clBtnFace);
  table.Expose({"Enabled", "Font"});
  table.Add("FontBoolOperator", &Self::GetFontBoolOperator, &Self::SetFontBoolOperator)
      .Stored(&Self::IsFont0Stored);
  table.Add("FontCondition", &Self::GetFontCondition, &Self::SetFontCondition)
      .Stored(&Self::IsFont2Stored);
  table.Add("FontItem", &Self::GetFontItem, &Self::SetFontItem).Stored(&Self::IsFont1Stored);
  table.Add("FontValue", &Self::GetFontValue, &Self::SetFontValue).Stored(&Self::IsFont3Stored);
  table.Add("HotTrackOnUnfocused", &Self::GetHotTrackOnUnfocused, &Self::SetHotTrackOnUnfocused)
      .Default(true);
  table.Add("LinkComponent", &Self::GetLinkComponent, &Self::SetLinkComponent);
  table.Expose("LookAndFeel");
  table.Add("NullString", &Self::GetNullString, &Self::SetNullString)
      .Default(std::wstring(cxSFilterControlNullString.Text));
  table.Expose("ParentColor").Default(false);
  table.Expose("ParentFont");
  table.Expose(kHintProperties);
  table.Expose("PopupMenu");
  table.Add("ShowLevelLines", &Self::GetShowLevelLines, &Self::SetShowLevelLines).Default(true);
  table.Add("SortItems", &Self::GetSortItems, &Self::SetSortItems).Default(false);
  table.Expose(kTabProperties);
  table.Expose("Visible");
  table.Add("WantTabs", &Self::GetWantTabs, &Self::SetWantTabs).Default(false);
  table.Expose(kDragProperties);
  table.Add("OnApplyFilter", &Self::OnApplyFilter);
  table.Expose({"OnClick", "OnContextPopup"});
  table.Expose(kDragEvents);
  table.Expose(kFocusEvents);
  table.Expose(kKeyEvents);
  table.Expose({"OnMouseDown", "OnMouseMove", "OnMouseUp"});
}

bool TcxCustomFilterControl::IsFontStored(int index) const {
  const TFont& font = *FFontList[index];
  return font.GetName() != GetFont().GetName() || font.GetHeight() != GetFont().GetHeight() ||
         font.GetCharset() != GetFont().GetCharset() ||
         font.GetColor() != kDefaultFonts[index].Color ||
         font.GetStyle() != kDefaultFonts[index].Style;
}

IcxFilterControl* TcxFilterControl::GetFilterLink() const {
  return dynamic_cast<IcxFilterControl*>(FLinkComponent);
}

void TcxFilterControl::SetLinkComponent(TComponent* value) {
  if (!dynamic_cast<IcxFilterControl*>(value)) value = nullptr;
  if (value == FLinkComponent) return;
  if (FLinkComponent) FLinkComponent->RemoveFreeNotification(this);
  FLinkComponent = value;
  if (value) value->FreeNotification(this);
  LinkChanged();
}

void TcxFilterControl::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation == opRemove && component == FLinkComponent) {
    FLinkComponent = nullptr;
    if (!IsDestroying()) LinkChanged();
  }
}

}  // namespace trovana::ui
