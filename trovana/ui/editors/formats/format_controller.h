#pragma once

#include <optional>
#include <vector>

#include "trovana/platform/controls/windows/window_proc.h"
#include "trovana/ui/editors/formats/date_arithmetic.h"
#include "trovana/ui/editors/formats/date_time_format_info.h"
#include "trovana/ui/foundation/base/resource_strings.h"

namespace trovana::ui {

// Hears that the regional settings or the language have changed.
class IcxFormatObserver {
 public:
  virtual void FormatSettingsChanged() = 0;

 protected:
  ~IcxFormatObserver() = default;
};

// A format observer that also implements this hears when the system's clock is set.
class IcxSystemTimeObserver {
 public:
  virtual void SystemTimeChanged() = 0;

 protected:
  ~IcxSystemTimeObserver() = default;
};

// Turns the regional settings into the formats and masks that the editors need, and keeps them up
// to date.
class TcxFormatController final : private IdxLocalizerListener {
 public:
  TcxFormatController();
  TcxFormatController(const TcxFormatController&) = delete;
  TcxFormatController& operator=(const TcxFormatController&) = delete;
  ~TcxFormatController();

  // The system's changes are followed only while somebody listens.
  void AddListener(IcxFormatObserver* listener);
  void RemoveListener(IcxFormatObserver* listener);

  // A program that changes FormatSettings itself calls these two afterwards.
  void ReadLocaleFormats();
  void NotifyFormatListeners();

  std::wstring CurrencyPattern;
  int WeekStartDay = 0;  // 0 is Sunday.
  TcxFirstWeekOfYear YearFirstWeekRule = fwySystem;

  // The short date format, the long time format, and the two together.
  TcxDateTimeFormatInfo DateFormatItems;
  TcxDateTimeFormatInfo TimeFormatItems;
  TcxDateTimeFormatInfo DateTimeFormatItems;

  std::wstring StandardDateMask;
  std::wstring StandardDateTimeMask;
  // These accept the date words too.
  std::wstring RegExprDateMask;
  std::wstring RegExprDateTimeMask;
  // The pictures that give the text which the standard masks expect.
  std::wstring MaskedDateDisplayFormat;
  std::wstring MaskedDateTimeDisplayFormat;

 private:
  // IdxLocalizerListener
  void TranslationChanged() override;

  void BuildDateTimeMasks();
  void HandleWindowMessage(TMessage& message);
  void NotifyTimeListeners();

  std::vector<IcxFormatObserver*> FListeners;
  std::optional<THiddenWindow> FWindow;
};

// The one controller, made at first use. The library's shut-down releases it.
TcxFormatController& GetFormatController();
void ReleaseFormatController();

}  // namespace trovana::ui
