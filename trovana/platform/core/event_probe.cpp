#include "trovana/platform/core/event.h"

#ifdef TROVANA_CHECKED

#include "trovana/platform/core/object.h"

namespace trovana {
namespace detail {

EventProbe gEventProbe = nullptr;

void ProbeEvent(const EventBase& event, TObject* sender, void (*raise)(void*), void* context) {
  const Link<TObject> alive(sender);
  raise(context);
  if (sender && !alive) return;
  if (const EventProbe probe = gEventProbe) probe(event, sender);
}

}  // namespace detail

void SetEventProbe(EventProbe probe) { detail::gEventProbe = probe; }

}  // namespace trovana

#endif
