#pragma once

#include <zlib.h>

#include <cstdint>
#include <span>

#include "trovana/platform/core/exceptions.h"

namespace trovana::skin {

// The decompressor could not be started or finished.
class EGraphicCompression : public Exception {
 public:
  using Exception::Exception;
};

// Inflates a zlib stream that is handed to it piece by piece.
class TLZ77Decoder {
 public:
  // `flushMode` is zlib's; with `resetEach` every call of Unpack starts a stream of its own.
  TLZ77Decoder(int flushMode, bool resetEach) : FFlushArg(flushMode), FResetEach(resetEach) {}
  TLZ77Decoder(const TLZ77Decoder&) = delete;
  TLZ77Decoder& operator=(const TLZ77Decoder&) = delete;
  ~TLZ77Decoder();

  void StartUnpack();
  // Shortens both spans to what is left of them. It raises nothing: zlib's result is kept for
  // GetZResult.
  void Unpack(std::span<const uint8_t>& source, std::span<uint8_t>& destination);
  void FinishUnpack();

  int GetZResult() const { return FZResult; }

  size_t InputLeft() const { return FZRec.avail_in; }
  size_t OutputLeft() const { return FZRec.avail_out; }

 private:
  z_stream FZRec{};
  int FZResult = Z_OK;
  int FFlushArg;
  bool FResetEach;
};

}  // namespace trovana::skin
