#include "trovana/ui/editors-extra/memo/memo.h"

#include "trovana/platform/controls/property_groups.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/ui/editors/edit/edit_style.h"
#include "trovana/ui/editors/edit/startup.h"
#include "trovana/ui/editors/support/editor_strings.h"
#include "trovana/ui/foundation/drawing/canvas.h"

namespace trovana::ui {
namespace {

constexpr TRect kStandaloneTextMargins{1, 1, 1, 3};
constexpr TRect kInplaceTextMargins{1, 1, 1, 1};

}  // namespace

// TcxCustomMemoProperties

TROVANA_DEFINE_CLASS(TcxCustomMemoProperties)

void TcxCustomMemoProperties::Publish(PropertyTable<Self>& table) {
  table.Offer("Alignment", &Self::GetHorzAlignment, &Self::SetHorzAlignment)
      .Stored(&Self::IsHorzAlignmentStored);
  table.Offer("ScrollBars", &Self::GetScrollBars, &Self::SetScrollBars).Default(ssNone);
  table.Offer("VisibleLineCount", &Self::GetVisibleLineCount, &Self::SetVisibleLineCount)
      .Default(0);
  table.Offer("WantReturns", &Self::GetWantReturns, &Self::SetWantReturns).Default(true);
  table.Offer("WantTabs", &Self::GetWantTabs, &Self::SetWantTabs).Default(false);
  table.Offer("WordWrap", &Self::GetWordWrap, &Self::SetWordWrap).Default(true);
  table.Redefine("AutoSelect").Default(false);
}

void TcxCustomMemoProperties::Create(TPersistent* owner) {
  Inherited::Create(owner);
  GetAlignment()->SetVert(taTopJustify);
  SetAutoSelect(false);
}

void TcxCustomMemoProperties::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other) return Inherited::Assign(source);
  const UpdateLock lock(*this);
  Inherited::Assign(source);
  SetScrollBars(other->FScrollBars);
  SetVisibleLineCount(other->FVisibleLineCount);
  SetWantReturns(other->FWantReturns);
  SetWantTabs(other->FWantTabs);
  SetWordWrap(other->FWordWrap);
}

// A cell or a hint shows the first line only.
std::wstring TcxCustomMemoProperties::GetDisplayText(const Variant& editValue,
                                                     bool fullText) const {
  const std::wstring text = Inherited::GetDisplayText(editValue, fullText);
  return fullText ? text : TruncateToFirstLine(text, kDisplayTextLimit);
}

bool TcxCustomMemoProperties::IsDisplayFormatDefault(bool editFocused) const {
  const auto* provider = GetDefaultValuesProvider();
  return !(provider && provider->IsBlob());
}

ClassRef<TcxCustomEdit> TcxCustomMemoProperties::GetEditControlClass() const {
  return ClassOf<TcxMemo>();
}

ClassRef<TcxCustomEditViewData> TcxCustomMemoProperties::GetViewDataClass() const {
  return ClassOf<TcxCustomMemoViewData>();
}

ClassRef<TcxCustomEditViewInfo> TcxCustomMemoProperties::GetViewInfoClass() const {
  return ClassOf<TcxCustomMemoViewInfo>();
}

TROVANA_DEFINE_CLASS(TcxMemoProperties)

void TcxMemoProperties::Publish(PropertyTable<Self>& table) {
  table.Expose({"Alignment", "AssignedValues", "AutoSelect", "CharCase", "ClearKey",
                "HideSelection", "ImeMode", "ImeName", "MaxLength", "OEMConvert", "ReadOnly",
                "ScrollBars", "VisibleLineCount", "WantReturns", "WantTabs", "WordWrap", "OnChange",
                "OnEditValueChanged", "OnValidate"});
}

// TcxCustomMemoViewData

TROVANA_DEFINE_CLASS(TcxCustomMemoViewData)

TcxTextOutFlags TcxCustomMemoViewData::GetTextLayoutFlags() const {
  static constexpr TcxTextOutFlags kHorz[] = {{}, cxtoRight, cxtoCenterHorz};
  TcxTextOutFlags flags = kHorz[Ord(HorzAlignment)] + cxtoPreventLeftExceed + cxtoPreventTopExceed;
  const TcxCustomMemoProperties& properties = *GetProperties();
  if (properties.GetWordWrap() && !properties.HasHorizontalScrollBar()) flags += cxtoWordBreak;
  return flags;
}

TRect TcxCustomMemoViewData::GetTextMargins() const {
  return IsInplace ? kInplaceTextMargins : kStandaloneTextMargins;
}

int TcxCustomMemoViewData::GetMaxLineCount() const {
  const int lines = GetProperties()->GetVisibleLineCount();
  return lines > 0 ? lines : Inherited::GetMaxLineCount();
}

TcxEditFixedSize TcxCustomMemoViewData::CalculateButtonsHeightCorrection(
    TcxCanvas& canvas, TcxCustomEditViewInfo& viewInfo, const TcxEditSizeProperties& limits) {
  TcxEditFixedSize size = Inherited::CalculateButtonsHeightCorrection(canvas, viewInfo, limits);
  const TcxCustomMemoProperties& properties = *GetProperties();
  if (Edit && properties.HasHorizontalScrollBar()) {
    size.NonClientSize.cy += ::GetSystemMetrics(SM_CYHSCROLL);
  }
  if (const int lines = properties.GetVisibleLineCount(); lines > 0) {
    canvas.SetFont(Style->GetDisplayFont());
    const TRect margins = GetTextMargins();
    const int height = margins.Top + margins.Bottom + lines * canvas.TextHeight(L"Zg");
    size.MinContentSize.cy = std::max(size.MinContentSize.cy, height);
  }
  return size;
}

TSize TcxCustomMemoViewData::GetEditContentSize(TcxCanvas& canvas, const Variant& editValue,
                                                const TcxEditSizeProperties& limits) {
  return GetTextEditContentSize(canvas, *this, ValueToDisplayText(editValue), GetTextLayoutFlags(),
                                limits, GetProperties()->GetVisibleLineCount());
}

TROVANA_DEFINE_CLASS(TcxCustomMemoViewInfo)

// TcxCustomMemo

TROVANA_DEFINE_CLASS(TcxCustomMemo)

void TcxCustomMemo::Initialize() {
  Inherited::Initialize();
  SetBounds(GetLeft(), GetTop(), kDefaultWidth, kDefaultHeight);
  FLines = New<TStringList>();
  FLines->OnChange = [this](TObject* sender) { LinesChanged(sender); };
}

TcxCustomEditPropertiesClass TcxCustomMemo::GetPropertiesClass() const {
  return ClassOf<TcxCustomMemoProperties>();
}

ClassRef<TWinControl> TcxCustomMemo::GetInnerEditClass() const {
  return ClassOf<TcxCustomInnerMemo>();
}

TcxCustomInnerMemo* TcxCustomMemo::GetInnerMemo() const {
  return GetInnerEdit() ? dynamic_cast<TcxCustomInnerMemo*>(GetInnerEdit()->GetHostedControl())
                        : nullptr;
}

TStrings& TcxCustomMemo::GetLines() const {
  auto* self = const_cast<Self*>(this);
  const ScopedValue syncing(self->FSyncingLines, true);
  FLines->SetText(GetText());
  return *FLines;
}

void TcxCustomMemo::LinesChanged(TObject*) {
  if (FSyncingLines) return;
  std::wstring text = FLines->GetText();
  if (text.ends_with(L"\r\n")) text.resize(text.size() - 2);
  SetEditValue(text);
}

void TcxCustomMemo::PropertiesChanged(TcxCustomEditProperties* properties) {
  if (TcxCustomInnerMemo* inner = GetInnerMemo(); inner && !InnerEditNotReady()) {
    const TcxCustomMemoProperties& active = *GetActiveProperties();
    inner->SetScrollBars(active.GetScrollBars());
    inner->SetWordWrap(active.GetWordWrap());
    inner->SetWantReturns(active.GetWantReturns());
    inner->SetWantTabs(active.GetWantTabs());
  }
  Inherited::PropertiesChanged(properties);
}

void TcxCustomMemo::SyncAfterProgramChange() {
  if (IsUserAction() || IsDestroying()) return;
  SynchronizeEditValue();
  SetEditModified(false);
}

// An inserted LF CR is two line breaks, as the inner memo takes them.
void TcxCustomMemo::SetTextAsTyped(std::wstring_view text) {
  Inherited::SetTextAsTyped(RepairLineBreaks(text));
}

int TcxCustomMemo::GetInnerEditHeight() const { return GetViewInfo()->ClientRect.Height(); }

// The inner memo fills the client area; its window has no border of its own.
void TcxCustomMemo::AdjustInnerEditPosition() {
  TWinControl* inner = GetInnerControl();
  if (!inner) return;
  const TRect bounds = GetViewInfo()->ClientRect;
  if (inner->GetBoundsRect() != bounds) inner->SetBoundsRect(bounds);
}

bool TcxCustomMemo::IsAutoSizeActive() const {
  return !IsInplace() && GetActiveProperties()->GetVisibleLineCount() > 0;
}

bool TcxCustomMemo::WantsTabKey() const {
  return Inherited::WantsTabKey() || GetActiveProperties()->GetWantTabs();
}

bool TcxCustomMemo::IsMemoKey(WORD key, TShiftState shift, bool tabs) const {
  if (key == VK_RETURN) return GetActiveProperties()->GetWantReturns() || shift.Contains(ssCtrl);
  return key == VK_TAB && (tabs || GetActiveProperties()->GetWantTabs());
}

bool TcxCustomMemo::IsEditorKey(WORD key, TShiftState shift) const {
  return Inherited::IsEditorKey(key, shift) || IsMemoKey(key, shift, false);
}

// In place, the Enter that makes a line break is the memo's, not the grid's.
void TcxCustomMemo::KeyDown(WORD& key, TShiftState shift) {
  const bool ctrl = shift.Contains(ssCtrl);
  const bool wantReturns = GetActiveProperties()->GetWantReturns();
  if (IsInplace() && key == VK_RETURN && ctrl != wantReturns) return DoEditKeyDown(key, shift);
  Inherited::KeyDown(key, shift);
}

void TcxCustomMemo::DoEditKeyDown(WORD& key, TShiftState shift) {
  // A Tab that the memo wants is typed, not passed on to the form.
  if (key == VK_TAB && !shift.ContainsAny({ssCtrl, ssAlt}) && IsMemoKey(key, shift, false)) return;
  Inherited::DoEditKeyDown(key, shift);
  if (key != 'A' || shift != TShiftState{ssCtrl} || GetText().empty()) return;
  SelectAll();
  DoAfterKeyDown(key, shift);
  key = 0;
}

// Lines stored in a form become the value.
void TcxCustomMemo::ReadState(TReader& reader) {
  Inherited::ReadState(reader);
  if (FLines->GetCount() > 0) LinesChanged(FLines.get());
}

// TcxMemo

TROVANA_DEFINE_CLASS(TcxMemo)

void TcxMemo::Publish(PropertyTable<Self>& table) {
  ExposeWinControlBasics(table);
  table.Expose(kImeProperties);
  table.Expose({"Align", "ParentColor", "ParentFont", "Properties", "Style", "StyleDisabled",
                "StyleFocused", "StyleHot", "OnDblClick", "OnEditing"});
  table.Add("Lines", &Self::GetLines, &Self::SetLines);
}

TcxCustomEditPropertiesClass TcxMemo::GetPropertiesClass() const {
  return ClassOf<TcxMemoProperties>();
}

TcxFilterControlOperatorKinds TcxFilterMemoHelper::GetAllowedOperators(
    const TcxCustomEditProperties* properties, TcxValueTypeClass valueType, bool extended) const {
  return {fokLike, fokNotLike, fokBlank, fokNotBlank};
}

TROVANA_DEFINE_CLASS(TcxEditRepositoryMemoItem)

void RegisterMemo(Startup& startup) {
  startup.RegisterClasses<TcxMemo, TcxEditRepositoryMemoItem>();
  RegisterEditProperties(startup, ClassOf<TcxMemoProperties>(),
                         cxGetLocalizedResString(scxSEditRepositoryMemoItem));
  RegisterFilterEditHelper(startup, ClassOf<TcxMemoProperties>(),
                           FilterEditHelperOf<TcxFilterMemoHelper>());
}

}  // namespace trovana::ui
