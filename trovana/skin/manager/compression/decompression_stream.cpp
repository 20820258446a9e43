#include "trovana/skin/manager/compression/decompression_stream.h"

#include <algorithm>
#include <climits>

namespace trovana::skin {
namespace {

constexpr size_t kScratchSize = 16 * 1024;

// From Z_NEED_DICT downwards.
constexpr const wchar_t* kMessages[] = {
    L"need dictionary",     L"stream end",   L"ok",
    L"file error",          L"stream error", L"data error",
    L"insufficient memory", L"buffer error", L"incompatible version"};

const wchar_t* MessageOf(int code) {
  return code <= Z_NEED_DICT && code >= Z_VERSION_ERROR ? kMessages[Z_NEED_DICT - code] : L"";
}

// There is no dictionary to give, and without one zlib would ask again for ever.
int Check(int result) {
  if (result < 0 || result == Z_NEED_DICT) throw EZDecompressionError(result);
  return result;
}

[[noreturn]] void RaiseInvalidOperation() {
  throw EZDecompressionError(L"Invalid ZStream operation!");
}

}  // namespace

EZLibError::EZLibError(int code) : Exception(MessageOf(code)), FZCode(code) {}

TZDecompressionStream::TZDecompressionStream(TStream& source) : TCustomZStream(source) {
  Check(inflateInit(&FZRec));
}

TZDecompressionStream::~TZDecompressionStream() { inflateEnd(&FZRec); }

size_t TZDecompressionStream::Read(void* buffer, size_t count) {
  const auto wanted = static_cast<uInt>(std::min<size_t>(count, UINT_MAX));
  FZRec.next_out = static_cast<Bytef*>(buffer);
  FZRec.avail_out = wanted;
  if (FSource.GetPosition() != FSourcePos) FSource.SetPosition(FSourcePos);
  while (FZRec.avail_out > 0 && !FEnded && (FZRec.avail_in > 0 || Refill())) {
    FEnded = Check(inflate(&FZRec, Z_NO_FLUSH)) == Z_STREAM_END;
  }
  if (FEnded) ReturnUnusedInput();
  return wanted - FZRec.avail_out;
}

bool TZDecompressionStream::Refill() {
  FZRec.next_in = FInBuf.data();
  FZRec.avail_in = static_cast<uInt>(FSource.Read(FInBuf.data(), FInBuf.size()));
  if (FZRec.avail_in == 0) return false;
  FSourcePos = FSource.GetPosition();
  FireProgress();
  return true;
}

void TZDecompressionStream::ReturnUnusedInput() {
  if (FZRec.avail_in == 0) return;
  FSourcePos = FSource.Seek(-int64_t{FZRec.avail_in}, soCurrent);
  FZRec.avail_in = 0;
}

size_t TZDecompressionStream::Write(const void*, size_t) { RaiseInvalidOperation(); }

int64_t TZDecompressionStream::Seek(int64_t offset, TSeekOrigin origin) {
  const int64_t position = FZRec.total_out;
  if (origin == soBeginning && offset == 0) {
    Rewind();
  } else if (origin == soBeginning && offset > position) {
    Skip(offset - position);
  } else if (origin == soCurrent && offset >= 0) {
    Skip(offset);
  } else if (origin == soEnd && offset == 0) {
    SkipToEnd();
  } else {
    RaiseInvalidOperation();
  }
  return FZRec.total_out;
}

void TZDecompressionStream::Rewind() {
  Check(inflateReset(&FZRec));
  FZRec.avail_in = 0;
  FEnded = false;
  FSource.SetPosition(0);
  FSourcePos = 0;
}

void TZDecompressionStream::Skip(int64_t count) {
  uint8_t scratch[kScratchSize];
  for (; count > 0; count -= int64_t{kScratchSize}) {
    ReadBuffer(scratch, static_cast<size_t>(std::min<int64_t>(count, kScratchSize)));
  }
}

void TZDecompressionStream::SkipToEnd() {
  uint8_t scratch[kScratchSize];
  while (Read(scratch, sizeof scratch) > 0) {
  }
}

}  // namespace trovana::skin
