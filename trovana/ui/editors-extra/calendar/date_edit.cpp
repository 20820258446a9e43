#include "trovana/ui/editors-extra/calendar/date_edit.h"

#include <cmath>

#include "trovana/platform/controls/input/mouse.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/format_settings.h"
#include "trovana/ui/data/storage/value_types.h"
#include "trovana/ui/data/support/data_utils.h"
#include "trovana/ui/editors-extra/calendar/month_list.h"
#include "trovana/ui/editors-extra/repository/default_items.h"
#include "trovana/ui/editors-extra/time/time_edit.h"
#include "trovana/ui/editors/dropdown/popup/edit_popup_window.h"
#include "trovana/ui/editors/edit/edit_locks.h"
#include "trovana/ui/editors/edit/startup.h"
#include "trovana/ui/editors/filter/filter_edit_helper.h"
#include "trovana/ui/editors/formats/date_texts.h"
#include "trovana/ui/editors/support/editor_strings.h"
#include "trovana/ui/editors/support/input_routines.h"
#include "trovana/ui/foundation/base/geometry.h"

namespace trovana::ui {
namespace {

bool IsNull(TDateTime date) { return date == NullDate; }

TDateTime WithTimeOf(TDateTime date, TDateTime time) {
  return ExtractDatePart(date) + cxSignOf(date) * ExtractTimePart(time);
}

}  // namespace

// TcxPopupCalendar

TROVANA_DEFINE_CLASS(TcxPopupCalendar)

void TcxPopupCalendar::FinishInput(TObject* sender, int reason) {
  Inherited::FinishInput(sender, reason);
  OnFinishInput(this, static_cast<TcxEditCloseReason>(reason));
}

void TcxPopupCalendar::UpdateHotArea() {
  if (FEdit && FEdit->GetDroppedDown())
    Inherited::UpdateHotArea();
  else
    SetHotPart(chpNone);
}

// In the date kind Tab leaves the popup; in the date-time kind it moves between the calendar's
// controls, which the window does.
void TcxPopupCalendar::Dispatch(TMessage& message) {
  Inherited::Dispatch(message);
  if (message.Msg == WM_GETDLGCODE && GetKind() != ckDateTime) message.Result |= DLGC_WANTTAB;
}

// A chosen date reaches the editor's change handlers, which may free the editor and with it the
// calendar.
void TcxPopupCalendar::KeyDown(WORD& key, TShiftState shift) {
  const KeepAlive pin(this);
  Inherited::KeyDown(key, shift);
  if (pin.IsFreed()) return;
  switch (key) {
    case VK_TAB:
      if (GetKind() == ckDateTime || !FEdit) break;
      if (FEdit->GetActiveProperties()->GetPostPopupValueOnTab()) DoDateChosen();
      if (!pin.IsFreed()) FEdit->TabFromPopup(key, shift);
      break;
    case VK_RETURN:
      if (IsMonthListShown()) break;
      DoDateChosen();
      if (!pin.IsFreed()) FinishInput(this, Ord(ecrAccept));
      break;
    case VK_ESCAPE:
      if (!IsMonthListShown() || GetMonthList()->IsScrollingMode())
        FinishInput(this, Ord(ecrCancel));
      else
        GetMonthList()->ClosePopup();
      break;
    case VK_UP:
    case VK_DOWN:
      if (shift.Contains(ssAlt)) FinishInput(this, Ord(ecrToggle));
      break;
    case VK_F4:
      if (!shift.Contains(ssAlt)) FinishInput(this, Ord(ecrToggle));
      break;
  }
}

void TcxPopupCalendar::MouseMove(TShiftState shift, int x, int y) {
  Inherited::MouseMove(shift, x, y);
  if (IsArrowTimerRunning() || !shift.Contains(ssLeft) || GetClientRect().Contains({x, y})) return;
  // Dragged out of the calendar: the editor's own date shows again.
  if (FEdit) SetSelectedDate(ExtractDatePart(FEdit->GetDate()));
  InvalidateDayRows();
}

// TcxDateEditPopupWindow

TROVANA_DEFINE_CLASS(TcxDateEditPopupWindow)

bool TcxDateEditPopupWindow::IsCalendarKey(WORD key, TShiftState shift) const {
  if (key == VK_ESCAPE) {
    TWinControl* active = GetActiveControl();
    if (dynamic_cast<TcxButton*>(active)) return true;
    for (TWinControl* control = active; control; control = control->GetParent()) {
      if (auto* time = dynamic_cast<TcxTimeEdit*>(control)) return !time->GetEditModified();
    }
    return false;
  }
  if (key == VK_UP || key == VK_DOWN) return shift.Contains(ssAlt);
  return key == VK_F4 && !shift.Contains(ssAlt);
}

void TcxDateEditPopupWindow::KeyDown(WORD& key, TShiftState shift) {
  Inherited::KeyDown(key, shift);
  auto* edit = dynamic_cast<TcxCustomDateEdit*>(GetEdit());
  TcxPopupCalendar* calendar = edit ? edit->GetCalendar() : nullptr;
  // The calendar hears its own keys itself.
  if (key == 0 || !calendar || GetActiveControl() == calendar || !IsCalendarKey(key, shift)) return;
  calendar->HandlePopupKey(key, shift);
}

// TcxCustomDateEdit

TROVANA_DEFINE_CLASS(TcxCustomDateEdit)

void TcxCustomDateEdit::Initialize() {
  Inherited::Initialize();
  SetControlStyle(GetControlStyle() - csSetCaption);
  FPopupStartDate = NullDate;
}

void TcxCustomDateEdit::Destroy() {
  if (FCalendar) {
    GetProperties()->SetPopupControl(nullptr);
    FCalendar.reset();
  }
  Inherited::Destroy();
}

TcxCustomEditPropertiesClass TcxCustomDateEdit::GetPropertiesClass() const {
  return ClassOf<TcxCustomDateEditProperties>();
}

ClassRef<TcxPopupCalendar> TcxCustomDateEdit::GetCalendarClass() const {
  return ClassOf<TcxPopupCalendar>();
}

TDateTime TcxCustomDateEdit::GetDate() const {
  const Variant& value = GetEditValue();
  if (value.IsNullOrEmpty()) return NullDate;
  if (value.IsDate() || value.IsNumeric()) return value.ToDateTime();
  if (value.IsString()) return const_cast<Self*>(this)->TextToDate(value.ToString());
  return NullDate;
}

TDateTime TcxCustomDateEdit::TextToDate(std::wstring_view text) {
  const Variant value = PrepareEditValueHook(Variant(text), Focused());
  return value.IsNullOrEmpty() ? NullDate : value.ToDateTime();
}

void TcxCustomDateEdit::SetDate(TDateTime value) {
  if (IsNull(value)) return SetEditValueByUser(Variant::Null());
  TDateTime date = value;
  const TcxCustomDateEditProperties& properties = *GetActiveProperties();
  if (properties.GetKind() == ckDate && ExtractTimePart(date) == 0) {
    date = properties.GetSaveTime() ? std::trunc(date) + cxSignOf(date) * FSavedTime
                                    : std::trunc(date);
  }
  SetEditValueByUser(Variant::Date(date));
}

TDateTime TcxCustomDateEdit::GetCurrentDate() {
  if (Focused() && GetEditModified()) return TextToDate(GetDisplayValue());
  return GetDate();
}

Variant TcxCustomDateEdit::PrepareEditValueHook(const Variant& displayValue, bool focused) {
  const TcxCustomDateEditProperties& properties = *GetActiveProperties();
  Variant value = properties.TextToEditValue(displayValue.ToString());
  if (value.IsNullOrEmpty() || TcxCustomDateEditProperties::IsNullDateValue(value)) return value;
  if (properties.GetKind() == ckDate && properties.GetSaveTime()) {
    const TDateTime date = value.ToDateTime();
    value = Variant::Date(std::trunc(date) + cxSignOf(date) * FSavedTime);
  }
  return value;
}

Variant TcxCustomDateEdit::GetEditingValue() {
  return PrepareEditValueHook(Variant(GetDisplayValue()), true);
}

void TcxCustomDateEdit::SetEditValueInternal(const Variant& value, bool useEditingQuery) {
  if (IsDestroying()) return;
  const TcxCustomDateEditProperties& properties = *GetActiveProperties();
  if (properties.GetKind() == ckDate) {
    FSavedTime = 0;
    if (properties.GetSaveTime()) {
      if (value.IsString()) {
        if (const auto date = TryConvertStrToDateTime(value.ToString(), true))
          FSavedTime = ExtractTimePart(*date);
      } else if ((value.IsDate() || value.IsNumeric()) &&
                 !TcxCustomDateEditProperties::IsNullDateValue(value)) {
        FSavedTime = ExtractTimePart(value.ToDateTime());
      }
    }
  }
  Inherited::SetEditValueInternal(value, useEditingQuery);
}

void TcxCustomDateEdit::DoValueRangeCheck() {
  const TDateTime date = GetCurrentDate();
  if (IsNull(date)) return;
  const auto userAction = ScopedUserAction(*this, GetEditModified());
  const TcxCustomDateEditProperties& properties = *GetActiveProperties();
  if (properties.IsValueBoundDefined(TcxValueBound::kMin) && properties.GetMinDate() > date) {
    SetDate(properties.GetMinDate());
  } else if (properties.IsValueBoundDefined(TcxValueBound::kMax) &&
             properties.GetMaxDate() < date) {
    SetDate(properties.GetMaxDate());
  }
}

// Typing

bool TcxCustomDateEdit::IsCharAllowed(wchar_t& character, int position) {
  const auto part = GetActiveProperties()->GetTimePartAt(position);
  if (!part) return true;
  TcxTimePartInfo info;
  switch (part->Kind) {
    case dtikHour:
      info.Kind = TcxTimePartKind::kHour;
      break;
    case dtikMin:
      info.Kind = TcxTimePartKind::kMinute;
      break;
    case dtikSec:
      info.Kind = TcxTimePartKind::kSecond;
      break;
    default:
      info.Kind = TcxTimePartKind::kDesignator;
      break;
  }
  info.Start = part->Start;
  info.Length = part->Length;
  info.AMString = FormatSettings().TimeAMString;
  info.PMString = FormatSettings().TimePMString;
  if (part->OneLetter) {
    info.AMString = info.AMString.substr(0, 1);
    info.PMString = info.PMString.substr(0, 1);
  }
  info.Use24HourFormat = !part->TwelveHour;
  return CheckTimePartChar(*this, character, position, info);
}

// The popup

void TcxCustomDateEdit::CreateCalendar() {
  // Freed by the editor, before the popup that may hold it.
  FCalendar = GetCalendarClass().New(nullptr);
  FCalendar->SetEdit(this);
  FCalendar->SetVisible(false);
  // The popup gives the focus to its control only when that is a tab stop.
  FCalendar->SetTabStop(true);
  FCalendar->OnFinishInput = [this](TObject*, TcxEditCloseReason reason) { ClosePopup(reason); };
  FCalendar->FollowLookAndFeel(GetPopupControlsLookAndFeel());
}

void TcxCustomDateEdit::CreatePopupWindow() {
  Inherited::CreatePopupWindow();
  if (GetPopupWindow()) GetPopupWindow()->SetModal(false);
}

void TcxCustomDateEdit::DropDown() {
  if (!FCalendar) CreateCalendar();
  GetProperties()->SetPopupControl(FCalendar.get());
  Inherited::DropDown();
}

void TcxCustomDateEdit::InitializePopupWindow() {
  TcxPopupCalendar& calendar = *FCalendar;
  const TcxCustomDateEditProperties& properties = *GetActiveProperties();
  calendar.HandleNeeded();
  calendar.SetColor(GetActiveStyle()->GetColor());
  calendar.SetFlat(GetPopupControlsLookAndFeel()->GetKind() != lfStandard);
  calendar.SetDateButtons(properties.GetDateButtons());
  calendar.OnDateChosen = nullptr;

  TDateTime date = GetCurrentDate();
  FPopupStartDate = date;
  if (IsNull(date)) date = Today();
  if (properties.GetKind() == ckDateTime) calendar.SetTime(ExtractTimePart(date));
  calendar.SetShownMonth(ExtractDatePart(date));
  calendar.SetSelectedDate(ExtractDatePart(date));

  calendar.SetFont(GetActiveStyle()->GetDisplayFont());
  calendar.GetFont().SetColor(clBtnText);
  calendar.SetArrowsForYear(properties.GetArrowsForYear());
  calendar.SetKind(properties.GetKind());
  const TcxDateTimeFormatInfo& items = GetFormatController().DateTimeFormatItems;
  const auto has = [&](TcxDateTimeFormatItemKind kind) { return items.Defined.Contains(kind); };
  calendar.SetTimeFormat(has(dtikSec)    ? tfHourMinSec
                         : has(dtikMin)  ? tfHourMin
                         : has(dtikHour) ? tfHour
                                         : tfHourMinSec);
  bool use24 = false;
  for (const TcxDateTimeFormatItem& item : items.Items) {
    if (item.Kind == dtikHour) use24 = item.Text.starts_with(L"24");
  }
  calendar.SetUse24HourFormat(use24);
  calendar.SetWeekNumbers(properties.GetWeekNumbers());
  calendar.SetYearsInMonthList(properties.GetYearsInMonthList());
  calendar.AdjustSize();
  calendar.OnDateChosen = {this, &Self::CalendarDateChosen};
  Inherited::InitializePopupWindow();
}

// The popup and close-up handlers may free the editor, and with it the calendar.
void TcxCustomDateEdit::PopupWindowShowed(TObject* sender) {
  const KeepAlive pin(this);
  Inherited::PopupWindowShowed(sender);
  if (pin.IsFreed() || !FCalendar) return;
  FCalendar->RecalculateMetrics();
  FCalendar->UpdateHotArea();
}

void TcxCustomDateEdit::PopupWindowClosed(TObject* sender) {
  const KeepAlive pin(this);
  Inherited::PopupWindowClosed(sender);
  if (!pin.IsFreed() && FCalendar) FCalendar->UpdateHotArea();
}

std::wstring TcxCustomDateEdit::DateToEditText(TDateTime date) {
  const TcxCustomDateEditProperties& properties = *GetActiveProperties();
  const Variant value = IsNull(date) ? Variant::Null() : Variant::Date(date);
  const std::wstring text = properties.PrepareDisplayValue(value, true).ToString();
  if (properties.GetInputKind() != ikStandard || IsNull(date)) return text;
  const Variant back = PrepareEditValueHook(Variant(text), true);
  if (!back.IsNullOrEmpty() && std::trunc(back.ToDateTime()) == std::trunc(date)) return text;
  // A text that does not read back as the same day, such as one with a two-digit year.
  const TDateTime shown = properties.ShowsTime(true, date) ? date : ExtractDatePart(date);
  return TrimRight(FormatDateForEditor(shown, false, properties.GetKind() == ckDateTime, true));
}

void TcxCustomDateEdit::CalendarDateChosen(TObject*) {
  SetCloseReason(ecrAccept);
  const TcxCustomDateEditProperties& properties = *GetActiveProperties();
  TDateTime date = FCalendar->GetSelectedDate();
  if (!IsNull(date)) {
    if (properties.GetKind() == ckDateTime) {
      date = WithTimeOf(date, FCalendar->GetTime());
    } else if (properties.GetSaveTime() && !IsNull(FPopupStartDate)) {
      // The date part first, so that a time is never added twice.
      date = WithTimeOf(date, FPopupStartDate);
    }
  }
  const std::wstring text = DateToEditText(date);
  if (GetDate() == date && StringsEqual(GetDisplayValue(), text, true)) return;
  if (!DoEditing()) return;
  const auto changeLock = ScopedChangeEventsLock(*this);
  SetDate(date);
  SetModifiedAfterEnter(true);
  SetInnerEditDisplayValue(Variant(text));
  SelectAll();
}

// TcxDateEdit

TROVANA_DEFINE_CLASS(TcxDateEdit)

void TcxDateEdit::Publish(PropertyTable<Self>& table) {
  table.Include(ExposeTextEditBasics);
  table.Add("Date", &Self::GetDate, &Self::SetDate).Stored(false);
}

TcxCustomEditPropertiesClass TcxDateEdit::GetPropertiesClass() const {
  return ClassOf<TcxDateEditProperties>();
}

// TcxFilterDateEditHelper

ClassRef<TcxCustomEdit> TcxFilterDateEditHelper::GetEditorClass() const {
  return ClassOf<TcxDateEdit>();
}

TcxFilterControlOperatorKinds TcxFilterDateEditHelper::GetAllowedOperators(
    const TcxCustomEditProperties*, TcxValueTypeClass, bool extended) const {
  TcxFilterControlOperatorKinds result{fokEqual,   fokNotEqual,     fokLess,  fokLessEqual,
                                       fokGreater, fokGreaterEqual, fokBlank, fokNotBlank};
  if (!extended) return result;
  for (int kind = Ord(fokBetween); kind <= Ord(fokInFuture); ++kind)
    result += static_cast<TcxFilterControlOperatorKind>(kind);
  return result;
}

void TcxFilterDateEditHelper::SetupFilterEditProperties(TcxCustomEditProperties* properties,
                                                        const TcxCustomEditProperties* source,
                                                        bool keepButtons) const {
  TcxFilterDropDownEditHelper::SetupFilterEditProperties(properties, source, keepButtons);
  auto& date = *As<TcxCustomDateEditProperties>(properties);
  date.SetDateButtons({btnClear, btnToday});
  date.SetDateOnError(deNull);
  date.SetInputKind(ikRegExpr);
  date.SetSaveTime(true);
}

TROVANA_DEFINE_CLASS(TcxEditRepositoryDateItem)

void RegisterDateEdit(Startup& startup) {
  startup.RegisterClasses<TcxDateEdit, TcxEditRepositoryDateItem>();
  RegisterEditProperties(startup, ClassOf<TcxDateEditProperties>(),
                         cxGetLocalizedResString(scxSEditRepositoryDateItem));
  RegisterFilterEditHelper(startup, ClassOf<TcxDateEditProperties>(),
                           FilterEditHelperOf<TcxFilterDateEditHelper>());
  // Each value type has an item of its own.
  RegisterDefaultEditor(startup, ValueTypeOf<TcxDateTimeValueType>(),
                        ClassOf<TcxEditRepositoryDateItem>());
  RegisterDefaultEditor(startup, ValueTypeOf<TcxSQLTimeStampValueType>(),
                        ClassOf<TcxEditRepositoryDateItem>());
}

}  // namespace trovana::ui
