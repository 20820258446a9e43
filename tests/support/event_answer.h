#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

#include "tests/support/object_pages.h"
#include "trovana/platform/controls/win_control.h"
#include "trovana/platform/core/event.h"
#include "trovana/platform/core/property.h"

namespace trovana::test {

// Whether a program's handler can be on the event: a published one of the object that holds it,
// or one that every control holds, which is no window procedure.
inline bool IsProgramsEvent(const TObject& holder, const EventBase& event) {
  for (const PropertyInfo& property : holder.ClassType().Properties()) {
    if (property.EventIn(holder) == &event) return true;
  }
  const auto* control = dynamic_cast<const TWinControl*>(&holder);
  if (!control) return false;
  const EventBase* const controlEvents[] = {
      &control->OnResize,  &control->OnClick,     &control->OnEnter,      &control->OnExit,
      &control->OnKeyDown, &control->OnKeyPress,  &control->OnKeyUp,      &control->OnMouseDown,
      &control->OnMouseUp, &control->OnMouseMove, &control->OnMouseEnter, &control->OnMouseLeave};
  return std::ranges::find(controlEvents, &event) != std::end(controlEvents);
}

// Answers the events raised while it lives, as a handler of the program's own would.
class EventAnswer {
 public:
  explicit EventAnswer(std::function<void(const EventBase&)> answer) {
    Answer() = std::move(answer);
    SetEventProbe([](const EventBase& event, TObject*) {
      if (Answer()) Answer()(event);
    });
  }
  ~EventAnswer() {
    SetEventProbe(nullptr);
    Answer() = nullptr;
  }
  EventAnswer(const EventAnswer&) = delete;
  EventAnswer& operator=(const EventAnswer&) = delete;

  // Whether a program could handle the event, of the control or of a part of it.
  static bool IsOf(const EventBase& event, const TObject* control) {
    const TObject* holder = ObjectPages::ObjectAt(&event);
    if (!control || !holder || !IsProgramsEvent(*holder, event)) return false;
    const auto* part = dynamic_cast<const TControl*>(holder);
    return holder == control || (part && part->GetParent() == control);
  }

 private:
  static std::function<void(const EventBase&)>& Answer() {
    static std::function<void(const EventBase&)> answer;
    return answer;
  }
};

}  // namespace trovana::test
