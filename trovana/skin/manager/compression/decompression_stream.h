#pragma once

#include <zlib.h>

#include "trovana/platform/core/event.h"
#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/io/stream.h"

namespace trovana::skin {

// A failure of zlib, or of a stream that stands on it.
class EZLibError : public Exception {
 public:
  using Exception::Exception;
  // With the message that belongs to zlib's result.
  explicit EZLibError(int code);

  int Code() const { return FZCode; }

 private:
  int FZCode = Z_OK;
};

// Compressed data is damaged, or the stream was asked for something that it cannot do.
class EZDecompressionError : public EZLibError {
 public:
  using EZLibError::EZLibError;
};

// A stream that passes the bytes of another, which it borrows, through zlib.
class TCustomZStream : public TStream {
 public:
  // Raised each time the buffer has been filled from the source.
  Event<void(TCustomZStream* sender)> OnProgress;

 protected:
  static constexpr size_t kBufferSize = 128 * 1024;

  explicit TCustomZStream(TStream& source) : FSource(source), FSourcePos(source.GetPosition()) {}

  void FireProgress() { OnProgress(this); }

  TStream& FSource;
  int64_t FSourcePos;  // How far the source has been taken into the buffer.
  z_stream FZRec{};
  TBytes FInBuf = TBytes(kBufferSize);
};

// Reads a zlib stream from the source's position on. Once its end has been met, which
// Seek(0, soEnd) makes sure of, the source stands right behind it.
class TZDecompressionStream : public TCustomZStream {
 public:
  explicit TZDecompressionStream(TStream& source);
  ~TZDecompressionStream() override;

  size_t Read(void* buffer, size_t count) override;
  // Always raises.
  size_t Write(const void* buffer, size_t count) override;
  // Whether the compressed data has come to its proper end.
  bool EndReached() const { return FEnded; }
  // Moves forwards, to the end, or back to 0 (which puts the source at 0); anything else raises.
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;

 private:
  bool Refill();
  void ReturnUnusedInput();
  void Rewind();
  void Skip(int64_t count);
  void SkipToEnd();

  bool FEnded = false;
};

}  // namespace trovana::skin
