#pragma once

#include <exception>
#include <string>

#include "trovana/platform/core/win32.h"

namespace trovana {

// The base of every error that the libraries raise; it carries a text fit to show to the user.
class Exception : public std::exception {
 public:
  explicit Exception(std::wstring message);

  const std::wstring& Message() const { return FMessage; }

  // The message in UTF-8.
  const char* what() const noexcept override { return FUtf8.c_str(); }

 private:
  std::wstring FMessage;
  std::string FUtf8;
};

// Ends an operation without telling the user.
class EAbort : public Exception {
 public:
  using Exception::Exception;
  EAbort() : Exception(L"Operation aborted") {}
};

// A call to the system failed; the message is the system's own, or says that it gave no reason.
class EOSError : public Exception {
 public:
  explicit EOSError(DWORD code = ::GetLastError());

  DWORD Code() const { return FCode; }

 private:
  DWORD FCode;
};

// A rule of the program itself was broken.
class EAssertionFailed : public Exception {
 public:
  using Exception::Exception;
};

// An abstract class was instantiated, or an operation was left to a descendant that lacks it.
class EAbstractError : public Exception {
 public:
  using Exception::Exception;
};

// An object is not of the class that was asked for.
class EInvalidCast : public Exception {
 public:
  using Exception::Exception;
};

// The object is not in a state that allows the operation.
class EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
};

// A value cannot be turned into, or assigned to, another kind.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// A number does not fit its type.
class ERangeError : public Exception {
 public:
  using Exception::Exception;
};

// An index, a count or an entry does not suit a list.
class EListError : public Exception {
 public:
  using Exception::Exception;
};

// A component's name or owner was refused.
class EComponentError : public Exception {
 public:
  using Exception::Exception;
};

// A published property is missing, read-only or of another kind.
class EPropertyError : public Exception {
 public:
  using Exception::Exception;
};

// A value does not suit a published property.
class EPropertyConvertError : public EPropertyError {
 public:
  using EPropertyError::EPropertyError;
};

// The program holds no resource of that name.
class EResNotFound : public Exception {
 public:
  using Exception::Exception;
};

// The base of all failures of streams and files.
class EStreamError : public Exception {
 public:
  using Exception::Exception;
};

// A stream ended early or holds damaged data.
class EReadError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};

// A stream did not take all that was written.
class EWriteError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};

// A file cannot be opened.
class EFOpenError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};

// A file cannot be created.
class EFCreateError : public EStreamError {
 public:
  using EStreamError::EStreamError;
};

// No class of that name is registered.
class EClassNotFound : public EStreamError {
 public:
  using EStreamError::EStreamError;
};

// Receives the exceptions that cannot travel further: those that reach a window procedure, a hook
// or a destructor.
using ExceptionReporter = void (*)(const Exception& error);

// Installs the reporter (the application does) and returns the one before it.
ExceptionReporter SetExceptionReporter(ExceptionReporter reporter);

// Hands the exception being caught to the reporter. Call it inside a catch block. EAbort is
// dropped.
void ReportCurrentException() noexcept;

}  // namespace trovana
