#pragma once

#include "trovana/platform/core/component.h"

namespace trovana {

// Raises OnTimer at an interval, from the message loop. It runs from its creation, and may be freed
// in its own tick.
class TTimer : public TComponent {
  TROVANA_CLASS(TTimer, TComponent)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TComponent* owner) override;
  void Destroy() override;

  // Both setters restart the interval, but only when the value changes. An interval of 0 stops it.
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool value);
  int GetInterval() const { return FInterval; }
  virtual void SetInterval(int milliseconds);

  TNotifyEvent OnTimer;

 protected:
  virtual void Timer();

 private:
  static constexpr int kDefaultInterval = 1000;

  static void CALLBACK Tick(HWND window, UINT msg, UINT_PTR id, DWORD time);
  void Restart();
  void Stop();

  TTimer* FNextRunning = nullptr;
  UINT_PTR FTimerId = 0;
  int FInterval = kDefaultInterval;
  bool FEnabled = true;
};

}  // namespace trovana
