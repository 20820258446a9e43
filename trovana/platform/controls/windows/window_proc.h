#pragma once

#include "trovana/platform/controls/messages.h"

namespace trovana {

// A real window procedure that calls a method, for subclassing windows.
//
// An exception from the method goes to the application's handler. The thunk may be reset or
// destroyed while its method runs; a window that still calls it gets the system's default handling.
class TWindowProcThunk {
 public:
  TWindowProcThunk() = default;
  explicit TWindowProcThunk(TWndMethod method) { Bind(std::move(method)); }
  ~TWindowProcThunk() { Reset(); }
  TWindowProcThunk(const TWindowProcThunk&) = delete;
  TWindowProcThunk& operator=(const TWindowProcThunk&) = delete;

  void Bind(TWndMethod method);
  void Reset();

  // Null while no method is bound.
  WNDPROC Get() const;
  explicit operator bool() const { return FSlot != nullptr; }

  // Makes this the window's procedure and returns the one it had.
  WNDPROC Install(HWND window) const;
  // Undoes Install, given what it returned, and resets the thunk. Where another procedure has been
  // put above this one since, the thunk cannot leave the chain: the window's messages then pass
  // through it to `previous` until the window is destroyed.
  void Uninstall(HWND window, WNDPROC previous);

 private:
  struct TSlot;
  friend class TThunkPool;

  TSlot* FSlot = nullptr;
  TWndMethod FMethod;
};

// An invisible top-level window whose messages go to a method.
//
// The method passes what it does not handle to `DefaultHandler`. It may destroy the window.
class THiddenWindow {
 public:
  explicit THiddenWindow(TWndMethod method, const wchar_t* className = L"THiddenWindow");
  ~THiddenWindow();
  THiddenWindow(const THiddenWindow&) = delete;
  THiddenWindow& operator=(const THiddenWindow&) = delete;

  HWND GetHandle() const { return FHandle; }
  void DefaultHandler(TMessage& message) const;

 private:
  TWindowProcThunk FThunk;
  HWND FHandle = nullptr;
};

// Replaces a window's procedure and returns the one it had.
WNDPROC SetWindowProcedure(HWND window, WNDPROC procedure);
// Passes the message to a procedure and stores its answer.
void CallWindowProcedure(WNDPROC procedure, HWND window, TMessage& message);

}  // namespace trovana
