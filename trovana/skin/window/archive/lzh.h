#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/io/stream.h"

namespace trovana::winskin {

// Packed data cannot be unpacked: the decoder's tables cannot be had, or the input ends early.
class ElzhException : public Exception {
 public:
  using Exception::Exception;
};

// Unpacks LZHUF: bytes, and matches of 3 to 60 bytes in a window of the last 4,096, under an
// adaptive Huffman code of 314 symbols.
class TLZH {
 public:
  // Neither stream is owned; both must outlive the decoder.
  TLZH(TStream& input, TStream& output) : FInput(input), FOutput(output) {}

  // Reads from the input's position and writes at the output's until `size` bytes are written. A
  // match is never cut, so up to 59 more may follow. The input is read in blocks, which may take
  // bytes past the end of the code. Two bytes past the end of the input read as zeros, since some
  // packers leave out the zeros of the last ones. Raises ElzhException when the code reads further,
  // and when a code that reads into those zeros ends in a match past `size`, as the zeros of a cut
  // input often do. A cut input whose zeros happen to end the code at `size` itself cannot be told
  // from a whole one: it is read, and its last bytes are wrong.
  void Decode(size_t size);

 private:
  static constexpr int kLiterals = 256;
  static constexpr int kThreshold = 2;  // The shortest match is one longer.
  static constexpr int kLongestMatch = 60;
  static constexpr int kSymbols = kLiterals + kLongestMatch - kThreshold;
  static constexpr int kNodes = 2 * kSymbols - 1;
  static constexpr int kRoot = kNodes - 1;
  static constexpr int kWindowSize = 4096;
  static constexpr size_t kBlockSize = 4096;

  // Allocated for one run of Decode.
  struct Tables {
    // The nodes' frequencies, never falling from node to node; the one after the root is a
    // sentinel above every count.
    std::array<uint16_t, kNodes + 1> freq;
    // The parents of the nodes, then those of the leaves: symbol s is the leaf kNodes + s.
    std::array<uint16_t, kNodes + kSymbols> prnt;
    // A node's children are son and son + 1; at a leaf, son is kNodes plus its symbol.
    std::array<uint16_t, kNodes> son;
    // The window, with room after it for the longest match.
    std::array<uint8_t, kWindowSize + kLongestMatch - 1> ring;
  };

  size_t ReadInput(uint8_t* buffer, size_t count);
  void WriteOutput(const uint8_t* buffer, size_t count);

  void InitTables();
  void FreeTables();

  int GetBit();
  int GetByte();
  int NextInputByte();
  void FillBitBuffer();
  void Put(uint8_t byte, size_t& r);
  void FlushOutput();
  void TakeBits(int count);
  bool ReadPastInput() const;

  void StartHuff();
  void Reconst();
  void Update(int symbol);
  int DecodeChar();
  int DecodePosition();

  TStream& FInput;
  TStream& FOutput;

  // The streams are read and written a block at a time.
  std::array<uint8_t, kBlockSize> FInputBlock{};
  size_t FInputNext = 0;
  size_t FInputEnd = 0;
  std::array<uint8_t, kBlockSize> FOutputBlock{};
  size_t FOutputEnd = 0;

  // The bits not yet taken stand at the top of the buffer.
  uint16_t FBitBuffer = 0;
  uint8_t FBitCount = 0;
  uint64_t FBitsTaken = 0;
  uint64_t FBitsAvailable = UINT64_MAX;  // Known once the input has ended.

  std::unique_ptr<Tables> FTables;
};

}  // namespace trovana::winskin
