#include "trovana/skin/manager/compression/lz77_decoder.h"

namespace trovana::skin {
namespace {

void Check(int result) {
  if (result < 0) throw EGraphicCompression(L"LZ77 decompression error.");
}

}  // namespace

// Ending a stream that is not running does no harm.
TLZ77Decoder::~TLZ77Decoder() { inflateEnd(&FZRec); }

void TLZ77Decoder::StartUnpack() { Check(inflateInit(&FZRec)); }

void TLZ77Decoder::Unpack(std::span<const uint8_t>& source, std::span<uint8_t>& destination) {
  FZRec.next_in = const_cast<Bytef*>(source.data());
  FZRec.avail_in = static_cast<uInt>(source.size());
  if (FResetEach) {
    FZResult = inflateReset(&FZRec);
    if (FZResult != Z_OK) return;
  }
  FZRec.next_out = destination.data();
  FZRec.avail_out = static_cast<uInt>(destination.size());
  FZResult = inflate(&FZRec, FFlushArg);
  source = source.last(InputLeft());
  destination = destination.last(OutputLeft());
}

void TLZ77Decoder::FinishUnpack() { Check(inflateEnd(&FZRec)); }

}  // namespace trovana::skin
