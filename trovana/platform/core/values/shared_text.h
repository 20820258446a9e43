#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>
#include <utility>

namespace trovana {

// An immutable text, one pointer wide, whose copies share their characters. All-zero bytes are a
// valid object that holds no text, which is not the same as holding the empty text.
class SharedText {
 public:
  SharedText() = default;
  explicit SharedText(std::wstring_view text);
  SharedText(const SharedText& other) noexcept : FBody(other.FBody) {
    if (FBody) FBody->References.fetch_add(1, std::memory_order_relaxed);
  }
  SharedText(SharedText&& other) noexcept : FBody(std::exchange(other.FBody, nullptr)) {}
  SharedText& operator=(SharedText other) noexcept {
    std::swap(FBody, other.FBody);
    return *this;
  }
  ~SharedText() {
    if (FBody) Release();
  }

  bool HasText() const { return FBody != nullptr; }
  std::wstring_view View() const {
    if (!FBody) return {};
    return {reinterpret_cast<const wchar_t*>(FBody + 1), FBody->Length};
  }

 private:
  // The characters follow in the same allocation.
  struct Body {
    std::atomic<uint32_t> References;
    uint32_t Length;
  };

  void Release() noexcept;

  Body* FBody = nullptr;
};

}  // namespace trovana
