#pragma once

#include <windows.h>

namespace trovana::test {

// Ends the program, showing where the calling thread is stuck, unless it is destroyed in time.
// The environment variable TIMEOUT gives the seconds allowed.
class Watchdog {
 public:
  Watchdog();
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  // Allows the full time again, from now.
  void Restart();

 private:
  HANDLE FThread;
  HANDLE FTimer = nullptr;
};

}  // namespace trovana::test
