#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "tests/support/window_test.h"
#include "trovana/platform/controls/custom_control.h"
#include "trovana/platform/controls/graphic_control.h"

namespace trovana::test {

// A plain container that takes the focus when clicked and shows its text.
class TProbe : public TCustomControl {
  TROVANA_CLASS(TProbe, TCustomControl)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TComponent* owner) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void Dispatch(TMessage& message) override;

  LRESULT DialogCode = DLGC_WANTCHARS;
  // Sees each message before the control does.
  TWndMethod OnMessage;
  // Raised once the text is drawn.
  TNotifyEvent OnPaint;

 protected:
  void Paint() override;
};

// A windowless control that is filled with its colour.
class TSwatch : public TGraphicControl {
  TROVANA_CLASS(TSwatch, TGraphicControl)

 public:
  // Raised once the colour is filled in.
  TNotifyEvent OnPaint;

 protected:
  void Paint() override;
};

// Collects what reaches the application's exception handler while it lives.
class ErrorLog {
 public:
  ErrorLog();
  ~ErrorLog();

  std::vector<std::wstring> Messages;
};

// A form to work on, and a log of the events raised.
class ProbeTest : public WindowTest {
 protected:
  template <class Control = TProbe>
  Control& AddTo(TWinControl& parent, std::wstring_view name, const TRect& bounds) {
    auto* control = NewIn<Control>(&Form());
    control->SetName(name);
    control->SetBoundsRect(bounds);
    control->SetParent(&parent);
    return *control;
  }

  // A handler for any event; it logs "<sender's name>.<event>".
  auto Logs(const wchar_t* event) {
    return [this, event](TObject* sender, auto&&...) {
      FLog += (FLog.empty() ? L"" : L" ") + As<TComponent>(sender)->GetName() + L"." + event;
    };
  }

  std::wstring TakeLog() { return std::exchange(FLog, {}); }

 private:
  std::wstring FLog;
};

}  // namespace trovana::test
