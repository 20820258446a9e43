#include "tests/support/runner/backtrace.h"

#include <cxxabi.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>

#include "tests/support/object_pages.h"
#include "tests/support/progress.h"

namespace trovana::test {
namespace {

constexpr UINT kCrashStatus = 3;
// How C++ exceptions are raised under this compiler.
constexpr DWORD kCppExceptionCode = 0x20474343;
constexpr ULONG kStackForReport = 64 << 10;

using FrameText = std::array<char, MAX_PATH + 32>;

// Set by the test; static, because Die may not use the heap.
std::array<char, 256> progress_note{};

Backtrace last_throw{};
ULONG_PTR last_thrown = 0;

HMODULE ModuleOf(void* address) {
  void* base = nullptr;
  ::RtlPcToFileHeader(address, &base);
  return static_cast<HMODULE>(base);
}

FrameText FormatFrame(void* address) {
  FrameText text{};
  const HMODULE module = ModuleOf(address);
  // One byte back lies in the call itself, not in the statement after it.
  const auto offset = static_cast<char*>(address) - reinterpret_cast<char*>(module) - 1;
  if (module == ::GetModuleHandleW(nullptr)) {
    std::snprintf(text.data(), text.size(), "    frame +0x%llx\n", offset);
    return text;
  }
  if (!module) {
    std::snprintf(text.data(), text.size(), "    in no module\n");
    return text;
  }
  // A library's own offset, which its disassembly shows, tells a fault in it from another.
  char path[MAX_PATH] = {};
  ::GetModuleFileNameA(module, path, MAX_PATH);
  const char* slash = std::strrchr(path, '\\');
  std::snprintf(text.data(), text.size(), "    in %s+0x%llx\n", slash ? slash + 1 : path, offset);
  return text;
}

const char* DescribeFault(DWORD code) {
  switch (code) {
    case EXCEPTION_ACCESS_VIOLATION:
      return "Access violation (a null, freed or uninitialised pointer?)";
    case EXCEPTION_ILLEGAL_INSTRUCTION:
      return "Undefined behaviour (a null or freed object, an overflow, a bad shift or index?)";
    case EXCEPTION_INT_DIVIDE_BY_ZERO:
      return "Division by zero";
    case EXCEPTION_STACK_OVERFLOW:
      return "Stack overflow";
    default:
      return nullptr;
  }
}

// For an access violation, also what was done at which address.
const char* DescribeAccess(const EXCEPTION_RECORD& record) {
  if (record.ExceptionCode != EXCEPTION_ACCESS_VIOLATION || record.NumberParameters < 2) {
    return "";
  }
  switch (record.ExceptionInformation[0]) {
    case 0:
      return "reading";
    case 1:
      return "writing";
    case 8:
      return "running";
    default:
      return "using";
  }
}

bool IsFreedObjectAccess(const EXCEPTION_RECORD& record) {
  return record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION && record.NumberParameters >= 2 &&
         ObjectPages::IsFreedObject(reinterpret_cast<const void*>(record.ExceptionInformation[1]));
}

DWORD WINAPI ReportException(void* pointers) {
  const auto* exception = static_cast<EXCEPTION_POINTERS*>(pointers);
  const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
  const char* fault = DescribeFault(record.ExceptionCode);
  if (!fault) fault = "Unhandled exception";
  if (IsFreedObjectAccess(record)) fault = "Access violation (an object that has been freed)";
  static std::array<char, 160> reason{};
  if (const char* access = DescribeAccess(record); *access) {
    std::snprintf(reason.data(), reason.size(), "%s: %s 0x%llx", fault, access,
                  static_cast<unsigned long long>(record.ExceptionInformation[1]));
    fault = reason.data();
  }
  Die(fault, BacktraceOf(*exception->ContextRecord));
}

// Another thread reports, because this one may have no stack left.
LONG WINAPI OnUnhandledException(EXCEPTION_POINTERS* exception) {
  ::CreateThread(nullptr, 0, ReportException, exception, 0, nullptr);
  ::SuspendThread(::GetCurrentThread());
  return EXCEPTION_CONTINUE_SEARCH;
}

// The system swallows faults in some callbacks, so ours are caught before anything else sees them.
// Faults in its own libraries are left to them, as they probe pointers on purpose.
LONG WINAPI OnFirstChance(EXCEPTION_POINTERS* exception) {
  if (!DescribeFault(exception->ExceptionRecord->ExceptionCode)) return EXCEPTION_CONTINUE_SEARCH;
  const HMODULE module = ModuleOf(exception->ExceptionRecord->ExceptionAddress);
  const bool ours = !module || module == ::GetModuleHandleW(nullptr) ||
                    module == ::GetModuleHandleW(L"msvcrt.dll");
  return ours ? OnUnhandledException(exception) : EXCEPTION_CONTINUE_SEARCH;
}

// The same exception raised again, as a reporter does to learn its type, keeps where it came from.
// Only one that is being handled can be raised again: a new exception is often made where an
// earlier one lay, once that one is gone.
LONG WINAPI NoteThrow(EXCEPTION_POINTERS* exception) {
  const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
  if (record.ExceptionCode != kCppExceptionCode || record.NumberParameters == 0) {
    return EXCEPTION_CONTINUE_SEARCH;
  }
  const bool raisedAgain =
      record.ExceptionInformation[0] == last_thrown && abi::__cxa_current_exception_type();
  if (!raisedAgain) {
    last_thrown = record.ExceptionInformation[0];
    last_throw = BacktraceOf(*exception->ContextRecord);
  }
  return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

Backtrace CaptureBacktrace() {
  CONTEXT context;
  ::RtlCaptureContext(&context);
  return BacktraceOf(context);
}

Backtrace BacktraceOf(CONTEXT context) {
  Backtrace backtrace{};
  // The innermost address is no return address: step into it, as FormatFrame steps back.
  backtrace[0] = reinterpret_cast<void*>(context.Rip + 1);
  for (std::size_t depth = 1; depth < backtrace.size() && context.Rsp; ++depth) {
    DWORD64 base = 0;
    if (auto* function = ::RtlLookupFunctionEntry(context.Rip, &base, nullptr)) {
      void* handler_data = nullptr;
      DWORD64 frame = 0;
      ::RtlVirtualUnwind(UNW_FLAG_NHANDLER, base, context.Rip, function, &context, &handler_data,
                         &frame, nullptr);
    } else if (depth == 1) {
      context.Rip = *reinterpret_cast<DWORD64*>(context.Rsp);
      context.Rsp += sizeof(DWORD64);
    } else {
      break;
    }
    backtrace[depth] = reinterpret_cast<void*>(context.Rip);
  }
  return backtrace;
}

std::string FormatBacktrace(const Backtrace& backtrace) {
  std::string text;
  for (void* address : backtrace) {
    if (address) text += FormatFrame(address).data();
  }
  return text;
}

void Die(const char* reason, const Backtrace& backtrace) {
  const auto write = [](const char* text) {
    DWORD written = 0;
    ::WriteFile(::GetStdHandle(STD_ERROR_HANDLE), text, std::strlen(text), &written, nullptr);
  };
  if (progress_note[0]) {
    write(progress_note.data());
    write("\n");
  }
  write(reason);
  write("\n");
  for (void* address : backtrace) {
    if (address) write(FormatFrame(address).data());
  }
  ::TerminateProcess(::GetCurrentProcess(), kCrashStatus);
  __builtin_unreachable();
}

void SetProgressNote(std::string_view text) {
  const std::size_t length = std::min(text.size(), progress_note.size() - 1);
  std::copy_n(text.data(), length, progress_note.data());
  progress_note[length] = '\0';
}

void ReportCrashes() {
  ULONG guarantee = kStackForReport;
  ::SetThreadStackGuarantee(&guarantee);
  ::AddVectoredExceptionHandler(TRUE, OnFirstChance);
  ::SetUnhandledExceptionFilter(OnUnhandledException);
  std::signal(SIGABRT, [](int) { Die("Aborted"); });
}

ThrowWatch::ThrowWatch() : FHandler(::AddVectoredExceptionHandler(FALSE, NoteThrow)) {}

ThrowWatch::~ThrowWatch() { ::RemoveVectoredExceptionHandler(FHandler); }

const Backtrace& ThrowWatch::LastThrow() { return last_throw; }

}  // namespace trovana::test
