// Which objects are still being made, for checked builds' tests.
#pragma once

#ifdef TROVANA_CHECKED

#include <span>

namespace trovana {

class TObject;

// The objects whose Create has begun and not yet returned, the outermost first. No program holds
// one of them yet: the only handlers of its own that can run meanwhile are those that a form or
// frame read from its stored form for the parts it made.
std::span<const TObject* const> ObjectsBeingCreated();

}  // namespace trovana

#endif
