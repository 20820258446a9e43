#include "trovana/ui/editors-extra/text/hyperlink_edit.h"

#include <shellapi.h>

#include "trovana/platform/controls/screen.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/streaming/filer.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/ui/editors/edit/startup.h"
#include "trovana/ui/editors/support/editor_strings.h"

namespace trovana::ui {
namespace {

constexpr std::wstring_view kSecurePrefix = L"https://";

bool StartsWithIgnoringCase(std::wstring_view text, std::wstring_view prefix) {
  return text.size() >= prefix.size() &&
         LocaleUpperCase(text.substr(0, prefix.size())) == LocaleUpperCase(prefix);
}

void OpenWithShell(const std::wstring& link) {
  ::ShellExecuteW(nullptr, L"OPEN", link.c_str(), nullptr, nullptr, SW_SHOWMAXIMIZED);
}

}  // namespace

// TcxCustomHyperLinkEditProperties

TROVANA_DEFINE_CLASS(TcxCustomHyperLinkEditProperties)

void TcxCustomHyperLinkEditProperties::Publish(PropertyTable<Self>& table) {
  table.Offer("SingleClick", &Self::GetSingleClick, &Self::SetSingleClick).Default(false);
  table.Offer("LinkColor", &Self::GetLinkColor, &Self::SetLinkColor).Default(kDefaultLinkColor);
  table.Offer("OnStartClick", &Self::OnStartClick);
  table.Offer("Prefix", &Self::GetPrefix, &Self::SetPrefix).Stored(false);
  table.Offer("StartKey", &Self::GetStartKey, &Self::SetStartKey).Default(kDefaultStartKey);
  table.Offer("UsePrefix", &Self::GetUsePrefix, &Self::SetUsePrefix).Default(upAlways);
  table.Offer("AutoComplete", &Self::GetAutoComplete, &Self::SetAutoComplete).Stored(false);
  table.Redefine("AutoSelect").Default(false);
}

void TcxCustomHyperLinkEditProperties::Create(TPersistent* owner) {
  Inherited::Create(owner);
  FPrefix = cxGetLocalizedResString(scxSHyperLinkPrefix);
  SetAutoSelect(false);
}

void TcxCustomHyperLinkEditProperties::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const Self*>(source);
  if (!other) return Inherited::Assign(source);
  const UpdateLock lock(*this);
  Inherited::Assign(source);
  SetLinkColor(other->FLinkColor);
  SetSingleClick(other->FSingleClick);
  FPrefix = other->FPrefix;
  FStartKey = other->FStartKey;
  FUsePrefix = other->FUsePrefix;
  OnStartClick = other->OnStartClick;
}

// The prefix is written only when it is not the localised default.
void TcxCustomHyperLinkEditProperties::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  filer.DefineProperty(
      L"Prefix", [this](TReader& reader) { FPrefix = reader.ReadString(); },
      [this](TWriter& writer) { writer.WriteString(FPrefix); },
      FPrefix != cxGetLocalizedResString(scxSHyperLinkPrefix));
}

std::wstring TcxCustomHyperLinkEditProperties::AddPrefix(std::wstring_view text) const {
  std::wstring result = Trim(text);
  if (FPrefix.empty() || result.empty() || StartsWithIgnoringCase(result, FPrefix)) return result;
  const bool defaultPrefix = FPrefix == cxGetLocalizedResString(scxSHyperLinkPrefix);
  if (defaultPrefix && StartsWithIgnoringCase(result, kSecurePrefix)) return result;
  return Trim(FPrefix + result);
}

void TcxCustomHyperLinkEditProperties::ValidateDisplayValue(Variant& displayValue,
                                                            std::wstring& errorText, bool& error,
                                                            TcxCustomEdit* edit) {
  if (FUsePrefix == upAlways) displayValue = AddPrefix(displayValue.ToString());
  Inherited::ValidateDisplayValue(displayValue, errorText, error, edit);
}

TcxEditOperations TcxCustomHyperLinkEditProperties::GetSupportedOperations() const {
  TcxEditOperations operations = Inherited::GetSupportedOperations();
  if (FSingleClick) operations += eopHotTrack;
  return operations;
}

ClassRef<TcxCustomEdit> TcxCustomHyperLinkEditProperties::GetEditControlClass() const {
  return ClassOf<TcxHyperLinkEdit>();
}

ClassRef<TcxCustomEditStyle> TcxCustomHyperLinkEditProperties::GetStyleClass() const {
  return ClassOf<TcxHyperLinkStyle>();
}

ClassRef<TcxCustomEditViewInfo> TcxCustomHyperLinkEditProperties::GetViewInfoClass() const {
  return ClassOf<TcxHyperLinkEditViewInfo>();
}

TROVANA_DEFINE_CLASS(TcxHyperLinkEditProperties)

void TcxHyperLinkEditProperties::Publish(PropertyTable<Self>& table) {
  table.Expose({"Alignment",    "AssignedValues",  "AutoComplete",      "AutoSelect",
                "ClearKey",     "ImeMode",         "ImeName",           "IncrementalSearch",
                "LinkColor",    "LookupItems",     "LookupItemsSorted", "Prefix",
                "ReadOnly",     "SingleClick",     "StartKey",          "UseLeftAlignmentOnEditing",
                "UsePrefix",    "ValidateOnEnter", "OnChange",          "OnEditValueChanged",
                "OnStartClick", "OnValidate"});
}

// TcxHyperLinkStyle

TROVANA_DEFINE_CLASS(TcxHyperLinkStyle)

TColor TcxHyperLinkStyle::GetTextColor() const {
  if (IsDirectAccess()) return Inherited::GetTextColor();
  if (const TcxCustomEdit* edit = GetEdit()) {
    if (const auto* properties =
            dynamic_cast<const TcxCustomHyperLinkEditProperties*>(edit->GetActiveProperties())) {
      return properties->GetLinkColor();
    }
  }
  return TcxCustomHyperLinkEditProperties::kDefaultLinkColor;
}

TFontStyles TcxHyperLinkStyle::GetTextStyle() const {
  return Inherited::GetTextStyle() + fsUnderline;
}

// TcxHyperLinkEditViewInfo

TROVANA_DEFINE_CLASS(TcxHyperLinkEditViewInfo)

TcxPainterColors TcxHyperLinkEditViewInfo::GetEditColors() const {
  TcxPainterColors colors = Inherited::GetEditColors();
  colors.Text = clDefault;
  return colors;
}

bool TcxHyperLinkEditViewInfo::HasHotButton() const {
  const auto* properties = dynamic_cast<const TcxCustomHyperLinkEditProperties*>(EditProperties);
  return Inherited::HasHotButton() || (properties && properties->GetSingleClick());
}

void TcxHyperLinkEditViewInfo::PrepareCanvasFont(TcxCanvas& canvas) {
  Inherited::PrepareCanvasFont(canvas);
  if (Edit) return;
  const auto* properties = dynamic_cast<const TcxCustomHyperLinkEditProperties*>(EditProperties);
  if (!properties) return;
  canvas.GetFont().SetStyle(canvas.GetFont().GetStyle() + fsUnderline);
  canvas.GetFont().SetColor(IsSelected ? TextColor : properties->GetLinkColor());
}

// TcxCustomHyperLinkEdit

TROVANA_DEFINE_CLASS(TcxCustomHyperLinkEdit)

TcxCustomEditPropertiesClass TcxCustomHyperLinkEdit::GetPropertiesClass() const {
  return ClassOf<TcxCustomHyperLinkEditProperties>();
}

void TcxCustomHyperLinkEdit::ActivateLink() {
  const KeepAlive pin(this);
  const auto* own = GetProperties();
  bool handled = false;
  if (own && own->OnStartClick) {
    handled = true;
    own->OnStartClick(this);
    if (pin.IsFreed()) return;
  }
  if (GetRepositoryItem() && GetActiveProperties()->OnStartClick) {
    handled = true;
    GetActiveProperties()->OnStartClick(this);
  }
  if (handled || pin.IsFreed()) return;
  std::wstring link = Trim(GetDisplayValue());
  if (GetActiveProperties()->GetUsePrefix() != upNever) {
    link = GetActiveProperties()->AddPrefix(link);
  }
  if (link.empty()) return;
  (OpenLink ? OpenLink : OpenWithShell)(link);
}

// The refresh may place the inner edit anew, and its resize handler may free the editor.
void TcxCustomHyperLinkEdit::PropertiesChanged(TcxCustomEditProperties* properties) {
  const KeepAlive pin(this);
  Inherited::PropertiesChanged(properties);
  if (!pin.IsFreed() && !IsDestroying()) ContainerStyleChanged(GetStyle());
}

void TcxCustomHyperLinkEdit::SelectAll() {
  if (IsInplace() && GetActiveProperties()->GetSingleClick()) return;
  Inherited::SelectAll();
}

void TcxCustomHyperLinkEdit::KeyDown(WORD& key, TShiftState shift) {
  if (ShortCut(key, shift) == GetActiveProperties()->GetStartKey()) {
    key = 0;
    return ActivateLink();
  }
  Inherited::KeyDown(key, shift);
}

void TcxCustomHyperLinkEdit::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  const KeepAlive pin(this);
  Inherited::MouseDown(button, shift, x, y);
  if (pin.IsFreed() || button != mbLeft || !shift.Contains(ssDouble)) return;
  if (!GetActiveProperties()->GetSingleClick() && GetViewInfo()->ClientRect.Contains({x, y})) {
    ActivateLink();
  }
}

void TcxCustomHyperLinkEdit::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  const KeepAlive pin(this);
  Inherited::MouseUp(button, shift, x, y);
  if (pin.IsFreed() || button != mbLeft || !GetActiveProperties()->GetSingleClick()) return;
  if (GetViewInfo()->ClientRect.Contains({x, y}) && GetSelLength() == 0) ActivateLink();
}

// The system's hand stands for the pointer over a link.
void TcxCustomHyperLinkEdit::ShowHandCursor() {
  if (FHandShown || !GetActiveProperties()->GetSingleClick() || GetCursor() != crDefault) return;
  FSavedCursor = GetCursor();
  FHandShown = true;
  SetCursor(crHandPoint);
  if (GetInnerEdit()) GetInnerEdit()->GetHostedControl()->SetCursor(crHandPoint);
  ::SetCursor(Screen().GetCursorHandle(crHandPoint));
}

void TcxCustomHyperLinkEdit::RestoreCursor() {
  if (!FHandShown) return;
  FHandShown = false;
  SetCursor(FSavedCursor);
  if (GetInnerEdit()) GetInnerEdit()->GetHostedControl()->SetCursor(FSavedCursor);
}

void TcxCustomHyperLinkEdit::MouseEnter(TControl* control) {
  Inherited::MouseEnter(control);
  ShowHandCursor();
}

void TcxCustomHyperLinkEdit::MouseLeave(TControl* control) {
  Inherited::MouseLeave(control);
  RestoreCursor();
}

void TcxCustomHyperLinkEdit::ActivateByMouse(TShiftState shift, int x, int y,
                                             Owned<TcxCustomEditData>& editData) {
  ShowHandCursor();
  Inherited::ActivateByMouse(shift, x, y, editData);
}

// TcxHyperLinkEdit

TROVANA_DEFINE_CLASS(TcxHyperLinkEdit)

void TcxHyperLinkEdit::Publish(PropertyTable<Self>& table) { table.Include(ExposeTextEditBasics); }

TcxCustomEditPropertiesClass TcxHyperLinkEdit::GetPropertiesClass() const {
  return ClassOf<TcxHyperLinkEditProperties>();
}

ClassRef<TcxCustomEdit> TcxFilterHyperLinkEditHelper::GetEditorClass() const {
  return ClassOf<TcxHyperLinkEdit>();
}

TROVANA_DEFINE_CLASS(TcxEditRepositoryHyperLinkItem)

void RegisterHyperLinkEdit(Startup& startup) {
  startup.RegisterClasses<TcxHyperLinkEdit, TcxEditRepositoryHyperLinkItem>();
  RegisterEditProperties(startup, ClassOf<TcxHyperLinkEditProperties>(),
                         cxGetLocalizedResString(scxSEditRepositoryHyperLinkItem));
  RegisterFilterEditHelper(startup, ClassOf<TcxHyperLinkEditProperties>(),
                           FilterEditHelperOf<TcxFilterHyperLinkEditHelper>());
}

}  // namespace trovana::ui
