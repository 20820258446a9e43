#pragma once

#include "trovana/platform/core/values/date_time.h"
#include "trovana/platform/standard/base/native_control.h"

namespace trovana {

TROVANA_ENUM(TDateTimeKind, dtkDate, dtkTime);

// A box in which a date is chosen from a calendar, or a time is set field by field.
class TDateTimePicker : public TNativeControl {
  TROVANA_CLASS(TDateTimePicker, TNativeControl)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TComponent* owner) override;

  // Starts as the present moment. One outside the years that the system shows raises ERangeError.
  TDateTime GetDateTime() const { return FDateTime; }
  void SetDateTime(TDateTime value);
  TDateTimeKind GetKind() const { return FKind; }
  void SetKind(TDateTimeKind value) { SetAndRecreate(FKind, value); }
  // In the system's picture letters ("yyyy-MM-dd"); empty is the user's own format.
  const std::wstring& GetFormat() const { return FFormat; }
  void SetFormat(std::wstring_view value) { SetAndRecreate(FFormat, std::wstring(value)); }

  // TControl
  void Dispatch(TMessage& message) override;

  // The user has changed the value.
  TNotifyEvent OnChange;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;

 private:
  void ShowDateTime();
  void ReadDateTime();

  std::wstring FFormat;
  TDateTime FDateTime = 0;
  TDateTimeKind FKind = dtkDate;
};

}  // namespace trovana
