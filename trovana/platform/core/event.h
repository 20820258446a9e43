#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

namespace trovana {

// What all events share, whatever their signature; form streaming handles events through it.
class EventBase {
 public:
  // Moving copies: a moved-from event would still be set, but no longer keep its lambda alive.
  EventBase() = default;
  EventBase(const EventBase&) = default;
  EventBase& operator=(const EventBase&) = default;

  explicit operator bool() const { return FThunk != nullptr; }

  // Equal events call the same method of the same object, or are copies of one lambda event.
  bool operator==(const EventBase& other) const {
    return FTarget == other.FTarget && HasSameCode(other);
  }

  // True when both call the same method, of whichever objects.
  bool HasSameCode(const EventBase& other) const {
    return FThunk == other.FThunk && FMethod == other.FMethod;
  }

 protected:
  friend class PublishedMethod;

  using AnyThunk = void (*)();

  AnyThunk FThunk = nullptr;
  void* FTarget = nullptr;
  std::array<std::byte, 2 * sizeof(void*)> FMethod{};
  std::shared_ptr<void> FClosure;
};

class TObject;

#ifdef TROVANA_CHECKED
// Checked builds let a test answer every event that is raised as a handler of its own would: the
// probe runs after the event's handler, or in its place when it has none. The sender is the
// event's first argument when that is an object, or null. The probe is not called when the
// handler freed the sender; the event itself may be gone by then, so it is only an address.
using EventProbe = void (*)(const EventBase& event, TObject* sender);
void SetEventProbe(EventProbe probe);

namespace detail {

extern EventProbe gEventProbe;

// Runs raise(context), the handler, and then the probe.
void ProbeEvent(const EventBase& event, TObject* sender, void (*raise)(void*), void* context);

template <class Raise>
void CallRaise(void* raise) {
  (*static_cast<Raise*>(raise))();
}

inline TObject* SenderOf() { return nullptr; }

// A pointer to a class that is not complete here cannot be an object's, as far as this can tell.
template <class First, class... Rest>
TObject* SenderOf(const First& first, const Rest&...) {
  if constexpr (std::is_pointer_v<First> && requires { static_cast<const TObject*>(first); }) {
    return const_cast<TObject*>(static_cast<const TObject*>(first));
  } else {
    return nullptr;
  }
}

}  // namespace detail
#endif

template <class Signature>
class Event;

// A slot for one handler: a method with its object, or a lambda.
//
//   button->OnClick = {this, &Self::ButtonClick};
//   button->OnClick = [old = button->OnClick](TObject* sender) { old(sender); Beep(); };
//
// Raising an empty event does nothing. A handler may replace the event or free its sender.
template <class Result, class... Args>
class Event<Result(Args...)> : public EventBase {
 public:
  using Signature = Result(Args...);

  Event() = default;
  Event(std::nullptr_t) {}

  template <class Object, class Method, class Class>
  requires std::is_invocable_r_v<Result, Method Class::*, Class*, Args...> Event(
      Object* object, Method Class::*method) {
    static_assert(sizeof method == sizeof FMethod);
    FThunk = reinterpret_cast<AnyThunk>(&CallMethod<Class, Method>);
    FTarget = const_cast<Class*>(static_cast<const Class*>(object));
    std::memcpy(FMethod.data(), &method, sizeof method);
  }

  template <class Lambda>
  requires(!std::is_base_of_v<EventBase, Lambda> && std::is_invocable_r_v<Result, Lambda&, Args...>)
      Event(Lambda lambda) {
    FThunk = reinterpret_cast<AnyThunk>(&CallLambda<Lambda>);
    FClosure = std::shared_ptr<void>(new Lambda(std::move(lambda)));
    FTarget = FClosure.get();
  }

  Result operator()(Args... args) const {
#ifdef TROVANA_CHECKED
    if (detail::gEventProbe) return RaiseProbed(std::forward<Args>(args)...);
#endif
    return Raise(std::forward<Args>(args)...);
  }

 private:
  using Thunk = Result (*)(const Event&, Args...);

  Result Raise(Args... args) const {
    if (!FThunk) return Result();
    const std::shared_ptr<void> keepAlive = FClosure;
    return reinterpret_cast<Thunk>(FThunk)(*this, std::forward<Args>(args)...);
  }

#ifdef TROVANA_CHECKED
  Result RaiseProbed(Args... args) const {
    TObject* sender = detail::SenderOf(args...);
    if constexpr (std::is_void_v<Result>) {
      auto raise = [&] { Raise(std::forward<Args>(args)...); };
      detail::ProbeEvent(*this, sender, &detail::CallRaise<decltype(raise)>, &raise);
    } else {
      Result result{};
      auto raise = [&] { result = Raise(std::forward<Args>(args)...); };
      detail::ProbeEvent(*this, sender, &detail::CallRaise<decltype(raise)>, &raise);
      return result;
    }
  }
#endif

  template <class Class, class Method>
  static Result CallMethod(const Event& event, Args... args) {
    Method Class::*method;
    std::memcpy(&method, event.FMethod.data(), sizeof method);
    return static_cast<Result>(
        (static_cast<Class*>(event.FTarget)->*method)(std::forward<Args>(args)...));
  }

  template <class Lambda>
  static Result CallLambda(const Event& event, Args... args) {
    return static_cast<Result>((*static_cast<Lambda*>(event.FTarget))(std::forward<Args>(args)...));
  }
};

using TNotifyEvent = Event<void(TObject* sender)>;

}  // namespace trovana
