#pragma once

#include "trovana/platform/core/event.h"
#include "trovana/platform/core/object.h"

namespace trovana::ui {

// An event whose owner hears when it is given another handler, so that it can repaint and pass the
// handler on to its clones. It is assigned, raised and published like the event E itself.
//
//   WatchedEvent<TNotifyEvent> OnHeaderClick{this};
template <class E>
class WatchedEvent : public E {
 public:
  WatchedEvent() = default;
  WatchedEvent(const WatchedEvent& other) : E(other) {}

  // The event is a member of the owner, whose HandlerChanged is called.
  template <class Owner>
  explicit WatchedEvent(Owner* owner)
      : FOwner(owner),
        FChanged([](TObject* object) { static_cast<Owner*>(object)->HandlerChanged(); }) {}
  // The same with another reaction.
  WatchedEvent(void (*changed)(TObject* owner), TObject* owner)
      : FOwner(owner), FChanged(changed) {}

  WatchedEvent& operator=(const E& handler) {
    if (*this == handler) return *this;
    E::operator=(handler);
    if (FOwner) FChanged(FOwner);
    return *this;
  }
  WatchedEvent& operator=(const WatchedEvent& other) {
    return *this = static_cast<const E&>(other);
  }

 private:
  TObject* FOwner = nullptr;
  void (*FChanged)(TObject*) = nullptr;
};

}  // namespace trovana::ui
