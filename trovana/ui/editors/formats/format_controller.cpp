#include "trovana/ui/editors/formats/format_controller.h"

#include "trovana/platform/controls/application.h"
#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/values/format_settings.h"
#include "trovana/ui/data/support/data_utils.h"
#include "trovana/ui/editors/formats/date_time_masks.h"
#include "trovana/ui/editors/formats/date_words.h"

namespace trovana::ui {
namespace {

TcxFormatController* controller = nullptr;

bool IsRegionalChange(const TMessage& message) {
  const auto* section = message.LParamAs<const wchar_t*>();
  return message.Msg == WM_SETTINGCHANGE && message.WParam == 0 && section &&
         std::wstring_view(section) == L"intl";
}

}  // namespace

TcxFormatController::TcxFormatController() {
  ReadLocaleFormats();
  dxGetResourceStringsRepository().AddListener(this);
}

TcxFormatController::~TcxFormatController() {
  dxGetResourceStringsRepository().RemoveListener(this);
  FWindow.reset();
}

void TcxFormatController::AddListener(IcxFormatObserver* listener) {
  if (HasItem(FListeners, listener)) return;
  if (!FWindow) FWindow.emplace(TWndMethod(this, &TcxFormatController::HandleWindowMessage));
  FListeners.push_back(listener);
}

void TcxFormatController::RemoveListener(IcxFormatObserver* listener) {
  std::erase(FListeners, listener);
  if (FListeners.empty()) FWindow.reset();
}

void TcxFormatController::ReadLocaleFormats() {
  CurrencyPattern = CurrencyDisplayFormat() + L';' + CurrencyDisplayFormat(true);
  WeekStartDay = LocaleFirstDayOfWeek();
  BuildDateTimeMasks();
}

void TcxFormatController::BuildDateTimeMasks() {
  const TFormatSettings& settings = FormatSettings();
  DateFormatItems = ParseDateTimeFormat(settings.ShortDateFormat);
  TimeFormatItems = ParseDateTimeFormat(settings.LongTimeFormat);
  DateTimeFormatItems =
      ParseDateTimeFormat(settings.ShortDateFormat + L' ' + settings.LongTimeFormat);

  StandardDateMask = BuildStandardMask(DateFormatItems);
  StandardDateTimeMask = BuildStandardMask(DateTimeFormatItems);
  MaskedDateDisplayFormat = BuildDisplayFormat(DateFormatItems);
  MaskedDateTimeDisplayFormat = BuildDisplayFormat(DateTimeFormatItems);

  const std::wstring date = BuildRegExprMask(DateFormatItems, TcxDateTimePart::kDate);
  const std::wstring time = BuildRegExprMask(TimeFormatItems, TcxDateTimePart::kTime);
  const bool hasBoth = !date.empty() && !time.empty();
  RegExprDateMask = AddDateWordsToMask(date, false);
  RegExprDateTimeMask = AddDateWordsToMask(hasBoth ? date + L" ' '(" + time + L")?" : date, true);
}

// A listener may remove others, so each is looked for again before its turn.
void TcxFormatController::NotifyFormatListeners() {
  for (IcxFormatObserver* listener : std::vector(FListeners)) {
    if (HasItem(FListeners, listener)) listener->FormatSettingsChanged();
  }
}

void TcxFormatController::NotifyTimeListeners() {
  for (IcxFormatObserver* listener : std::vector(FListeners)) {
    if (!HasItem(FListeners, listener)) continue;
    if (auto* observer = dynamic_cast<IcxSystemTimeObserver*>(listener))
      observer->SystemTimeChanged();
  }
}

void TcxFormatController::TranslationChanged() {
  ReadLocaleFormats();
  NotifyFormatListeners();
}

void TcxFormatController::HandleWindowMessage(TMessage& message) {
  if (IsRegionalChange(message) && Application().UpdateFormatSettings) {
    ReloadFormatSettings();
    ReadLocaleFormats();
    NotifyFormatListeners();
  } else if (message.Msg == WM_TIMECHANGE) {
    NotifyTimeListeners();
  } else if (FWindow) {
    FWindow->DefaultHandler(message);
  }
}

TcxFormatController& GetFormatController() {
  if (!controller) controller = new TcxFormatController;
  return *controller;
}

void ReleaseFormatController() { delete std::exchange(controller, nullptr); }

}  // namespace trovana::ui
