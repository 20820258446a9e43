#include "trovana/platform/controls/windows/timer.h"

#include "trovana/platform/controls/application.h"
#include "trovana/platform/core/property_table.h"

namespace trovana {
namespace {

// A tick that was already on its way when its timer stopped finds no timer in this chain.
TTimer* gFirstRunning = nullptr;

}  // namespace

TROVANA_DEFINE_CLASS(TTimer)

void TTimer::Publish(PropertyTable<Self>& table) {
  table.Add("Enabled", &Self::GetEnabled, &Self::SetEnabled).Default(true);
  table.Add("Interval", &Self::GetInterval, &Self::SetInterval).Default(kDefaultInterval);
  table.Add("OnTimer", &Self::OnTimer);
}

void TTimer::Create(TComponent* owner) {
  Inherited::Create(owner);
  Restart();
}

void TTimer::Destroy() {
  Stop();
  Inherited::Destroy();
}

void TTimer::SetEnabled(bool value) {
  if (std::exchange(FEnabled, value) != value) Restart();
}

void TTimer::SetInterval(int milliseconds) {
  if (std::exchange(FInterval, milliseconds) != milliseconds) Restart();
}

void TTimer::Timer() { OnTimer(this); }

void TTimer::Restart() {
  Stop();
  if (!FEnabled || FInterval <= 0 || IsDestroying()) return;
  FTimerId = ::SetTimer(nullptr, 0, FInterval, &Tick);
  if (!FTimerId) throw EOSError();
  FNextRunning = std::exchange(gFirstRunning, this);
}

void TTimer::Stop() {
  if (!FTimerId) return;
  ::KillTimer(nullptr, std::exchange(FTimerId, 0));
  TTimer** link = &gFirstRunning;
  while (*link != this) link = &(*link)->FNextRunning;
  *link = FNextRunning;
}

void CALLBACK TTimer::Tick(HWND, UINT, UINT_PTR id, DWORD) {
  TTimer* timer = gFirstRunning;
  while (timer && timer->FTimerId != id) timer = timer->FNextRunning;
  if (!timer || timer->IsLoading() || timer->IsDestroying()) return;
  const KeepAlive pin(timer);
  CallGuarded(timer, [timer] { timer->Timer(); });
}

}  // namespace trovana
