#include "trovana/platform/controls/windows/window_proc.h"

#include <cstring>

#include "trovana/platform/core/exceptions.h"

namespace trovana {

// The data of one piece of generated code. The code stores its window here and jumps to `Entry`
// with the slot in the window's place, so it needs no stack frame of its own.
struct TWindowProcThunk::TSlot {
  HWND Window;
  LRESULT(CALLBACK* Entry)(TSlot*, UINT, WPARAM, LPARAM);
  TWindowProcThunk* Thunk;
  WNDPROC Code;
  TSlot* NextFree;
  // Set on a slot that a thunk had to leave in a window's chain: where its messages go on to.
  WNDPROC PassOn;
};

// Hands out slots with their code. Pages are never given back, since a window may outlive its
// thunk, and a slot waits as long as possible before it is used again.
class TThunkPool {
 public:
  using TSlot = TWindowProcThunk::TSlot;

  static TSlot* Take() {
    if (!FFirstFree) Grow();
    TSlot* slot = std::exchange(FFirstFree, FFirstFree->NextFree);
    if (!FFirstFree) FLastFree = nullptr;
    return slot;
  }

  static void GiveBack(TSlot* slot) {
    slot->Thunk = nullptr;
    slot->PassOn = nullptr;
    slot->NextFree = nullptr;
    (FLastFree ? FLastFree->NextFree : FFirstFree) = slot;
    FLastFree = slot;
  }

 private:
#ifdef _WIN64
  // mov rax, slot; mov [rax], rcx; mov rcx, rax; jmp [rax + 8]
  static constexpr BYTE kCode[] = {0x48, 0xB8, 0,    0,    0,    0,    0,    0,    0,   0,
                                   0x48, 0x89, 0x08, 0x48, 0x89, 0xC1, 0xFF, 0x60, 0x08};
  static constexpr size_t kSlotOffset = 2;
#else
  // mov eax, slot; mov ecx, [esp + 4]; mov [eax], ecx; mov [esp + 4], eax; jmp [eax + 4]
  static constexpr BYTE kCode[] = {0xB8, 0,    0,    0,    0,    0x8B, 0x4C, 0x24, 0x04,
                                   0x89, 0x08, 0x89, 0x44, 0x24, 0x04, 0xFF, 0x60, 0x04};
  static constexpr size_t kSlotOffset = 1;
#endif
  static constexpr size_t kCodeStride = 32;
  static constexpr size_t kSlotsPerBlock = 1024;

  static void* Allocate(size_t size) {
    void* memory = ::VirtualAlloc(nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    if (!memory) throw EOSError();
    return memory;
  }

  static void Grow() {
    constexpr size_t kCodeSize = kSlotsPerBlock * kCodeStride;
    auto* slots = static_cast<TSlot*>(Allocate(kSlotsPerBlock * sizeof(TSlot)));
    auto* block = static_cast<BYTE*>(Allocate(kCodeSize));
    for (size_t index = 0; index < kSlotsPerBlock; ++index) {
      TSlot* slot = slots + index;
      BYTE* code = block + index * kCodeStride;
      std::memcpy(code, kCode, sizeof kCode);
      std::memcpy(code + kSlotOffset, &slot, sizeof(void*));
      slot->Entry = &Enter;
      slot->Code = reinterpret_cast<WNDPROC>(code);
    }
    DWORD oldProtection = 0;
    if (!::VirtualProtect(block, kCodeSize, PAGE_EXECUTE_READ, &oldProtection)) throw EOSError();
    ::FlushInstructionCache(::GetCurrentProcess(), block, kCodeSize);
    for (size_t index = 0; index < kSlotsPerBlock; ++index) GiveBack(slots + index);
  }

  static LRESULT CALLBACK Enter(TSlot* slot, UINT msg, WPARAM wParam, LPARAM lParam) noexcept {
    if (!slot->Thunk) return PassThrough(slot, msg, wParam, lParam);
    TMessage message{msg, wParam, lParam};
    try {
      slot->Thunk->FMethod(message);
    } catch (...) {
      ReportCurrentException();
    }
    // The method may have left the slot in the chain of a window that is now gone.
    if (msg == WM_NCDESTROY && IsLeftInChain(slot)) GiveBack(slot);
    return message.Result;
  }

  static bool IsLeftInChain(const TSlot* slot) { return !slot->Thunk && slot->PassOn; }

  static LRESULT PassThrough(TSlot* slot, UINT msg, WPARAM wParam, LPARAM lParam) {
    const HWND window = slot->Window;
    if (!IsLeftInChain(slot)) return ::DefWindowProcW(window, msg, wParam, lParam);
    const WNDPROC next = slot->PassOn;
    // The window's last message: nothing calls the slot after it.
    if (msg == WM_NCDESTROY) GiveBack(slot);
    return ::CallWindowProcW(next, window, msg, wParam, lParam);
  }

  static inline TSlot* FFirstFree = nullptr;
  static inline TSlot* FLastFree = nullptr;
};

void TWindowProcThunk::Bind(TWndMethod method) {
  if (!FSlot) FSlot = TThunkPool::Take();
  FSlot->Thunk = this;
  FMethod = std::move(method);
}

void TWindowProcThunk::Reset() {
  if (FSlot) TThunkPool::GiveBack(std::exchange(FSlot, nullptr));
  FMethod = nullptr;
}

WNDPROC TWindowProcThunk::Get() const { return FSlot ? FSlot->Code : nullptr; }

WNDPROC TWindowProcThunk::Install(HWND window) const { return SetWindowProcedure(window, Get()); }

void TWindowProcThunk::Uninstall(HWND window, WNDPROC previous) {
  if (FSlot && ::IsWindow(window)) {
    if (reinterpret_cast<WNDPROC>(::GetWindowLongPtrW(window, GWLP_WNDPROC)) == Get()) {
      SetWindowProcedure(window, previous);
    } else {
      // The procedure above calls this one, so the slot stays, bound to nothing but `previous`.
      FSlot->Thunk = nullptr;
      FSlot->PassOn = previous;
      FSlot = nullptr;
    }
  }
  Reset();
}

THiddenWindow::THiddenWindow(TWndMethod method, const wchar_t* className)
    : FThunk(std::move(method)) {
  const WNDCLASSW windowClass{.lpfnWndProc = ::DefWindowProcW,
                              .hInstance = ::GetModuleHandleW(nullptr),
                              .lpszClassName = className};
  ::RegisterClassW(&windowClass);  // Fails harmlessly from the second window on.
  // The system may refuse the window without a code (when it has no desktop to put it on, say),
  // and one left by an earlier call would mislead.
  ::SetLastError(ERROR_SUCCESS);
  FHandle = ::CreateWindowExW(WS_EX_TOOLWINDOW, className, L"", WS_POPUP, 0, 0, 0, 0, nullptr,
                              nullptr, windowClass.hInstance, nullptr);
  if (!FHandle) throw EOSError();
  FThunk.Install(FHandle);
}

THiddenWindow::~THiddenWindow() {
  FThunk.Reset();
  ::DestroyWindow(FHandle);
}

void THiddenWindow::DefaultHandler(TMessage& message) const {
  message.Result = ::DefWindowProcW(FHandle, message.Msg, message.WParam, message.LParam);
}

WNDPROC SetWindowProcedure(HWND window, WNDPROC procedure) {
  return reinterpret_cast<WNDPROC>(
      ::SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

void CallWindowProcedure(WNDPROC procedure, HWND window, TMessage& message) {
  message.Result =
      ::CallWindowProcW(procedure, window, message.Msg, message.WParam, message.LParam);
}

}  // namespace trovana
