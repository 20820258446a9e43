#include "trovana/platform/core/values/shared_text.h"

#include <limits>
#include <new>
#include <stdexcept>

namespace trovana {

SharedText::SharedText(std::wstring_view text) {
  if (text.size() > std::numeric_limits<int32_t>::max()) throw std::length_error("text too long");
  void* memory = ::operator new(sizeof(Body) + text.size() * sizeof(wchar_t));
  FBody = new (memory) Body{1, static_cast<uint32_t>(text.size())};
  text.copy(reinterpret_cast<wchar_t*>(FBody + 1), text.size());
}

void SharedText::Release() noexcept {
  if (FBody->References.fetch_sub(1, std::memory_order_acq_rel) == 1) ::operator delete(FBody);
}

}  // namespace trovana
