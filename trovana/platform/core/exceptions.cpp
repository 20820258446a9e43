#include "trovana/platform/core/exceptions.h"

#include <utility>

#include "trovana/platform/core/assert.h"
#include "trovana/platform/core/io/files.h"
#include "trovana/platform/core/text/text.h"

namespace trovana {
namespace {

void WriteToDebugger(const Exception& error) { ::OutputDebugStringW(error.Message().c_str()); }

ExceptionReporter currentReporter = WriteToDebugger;

void RethrowToReporter() {
  try {
    throw;
  } catch (const EAbort&) {
    // Silent by definition.
  } catch (const Exception& error) {
    currentReporter(error);
  } catch (const std::exception& error) {
    currentReporter(Exception(Utf8ToWide(error.what())));
  } catch (...) {
    currentReporter(Exception(L"Unknown error"));
  }
}

}  // namespace

Exception::Exception(std::wstring message)
    : FMessage(std::move(message)), FUtf8(WideToUtf8(FMessage)) {}

// The system's text for no code is that of success, which a failure must not show.
EOSError::EOSError(DWORD code)
    : Exception(code ? Format(L"System error %u. %s", code, SysErrorMessage(code))
                     : std::wstring(L"A call to the system failed, and the system gave no reason")),
      FCode(code) {}

ExceptionReporter SetExceptionReporter(ExceptionReporter reporter) {
  return std::exchange(currentReporter, reporter ? reporter : WriteToDebugger);
}

void ReportCurrentException() noexcept {
  try {
    RethrowToReporter();
  } catch (...) {
    ::OutputDebugStringW(L"The exception reporter raised an exception of its own");
  }
}

void FailAssertion(const char* condition, const char* file, int line) {
  throw EAssertionFailed(Utf8ToWide(std::string("Assertion failure: ") + condition + " (" + file +
                                    ", line " + std::to_string(line) + ")"));
}

}  // namespace trovana
