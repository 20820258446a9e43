// Guards that undo something when a scope ends, however it ends.
#pragma once

#include <exception>
#include <type_traits>
#include <utility>

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/object.h"

namespace trovana {

// Runs an action at the end of the scope. The action may raise; if another exception is already on
// its way out, that one travels on and the action's is reported.
template <class Action>
class [[nodiscard]] ScopeExit {
 public:
  explicit ScopeExit(Action action) : FAction(std::move(action)) {}
  ScopeExit(const ScopeExit&) = delete;
  ScopeExit& operator=(const ScopeExit&) = delete;

  ~ScopeExit() noexcept(false) {
    if (std::uncaught_exceptions() == FExceptionsAtEntry) {
      FAction();
      return;
    }
    try {
      FAction();
    } catch (...) {
      ReportCurrentException();
    }
  }

 private:
  Action FAction;
  int FExceptionsAtEntry = std::uncaught_exceptions();
};

// Gives a variable a value for the scope and then puts the old one back. Where a handler may free
// the object that holds the variable, name that object, and a freed one is left alone.
template <class T>
class [[nodiscard]] ScopedValue {
 public:
  ScopedValue(T& variable, std::type_identity_t<T> value, const TObject* holder = nullptr)
      : FVariable(variable),
        FSaved(std::exchange(variable, std::move(value))),
        FHolder(holder),
        FWatchesHolder(holder != nullptr) {}
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

  ~ScopedValue() {
    if (FHolder || !FWatchesHolder) FVariable = std::move(FSaved);
  }

 private:
  T& FVariable;
  T FSaved;
  Link<const TObject> FHolder;
  bool FWatchesHolder;
};

// Brackets a scope with BeginUpdate and EndUpdate. An object freed meanwhile is left alone.
template <class T>
class [[nodiscard]] UpdateLock {
 public:
  explicit UpdateLock(T& target) : FEnd(Begin(target)) {}

 private:
  struct End {
    void operator()() const {
      if (Target) Target->EndUpdate();
    }
    std::conditional_t<std::is_base_of_v<TObject, T>, Link<T>, T*> Target;
  };

  static End Begin(T& target) {
    End end{&target};
    target.BeginUpdate();
    return end;
  }

  ScopeExit<End> FEnd;
};

}  // namespace trovana
