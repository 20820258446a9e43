#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/io/stream.h"

namespace trovana::winskin {

// Packed data cannot be unpacked.
class ElzhException : public Exception {
 public:
  using Exception::Exception;
};

// Unpacks LZHUF: bytes and matches in a window of 4,096, under an adaptive Huffman code.
class TLZH {
 public:
  // The input must outlive the decoder.
  explicit TLZH(std::span<const uint8_t> input);

  // Gives at least `size` bytes, since a match is never cut. Raises ElzhException when the input
  // ends too early.
  TBytes Decode(size_t size);

 private:
  static constexpr int kLiterals = 256;
  static constexpr int kShortestMatch = 3;
  static constexpr int kLongestMatch = 60;
  static constexpr int kSymbols = kLiterals + kLongestMatch - kShortestMatch + 1;
  static constexpr int kNodes = 2 * kSymbols - 1;
  static constexpr int kRoot = kNodes - 1;

  int GetBit();
  int GetBits(int count);
  int DecodeChar();
  int DecodePosition();

  void StartHuff();
  void Reconst();
  void JoinLeaves();
  void Adopt(int node);
  void Update(int symbol);

  std::span<const uint8_t> FInput;
  size_t FBitsRead = 0;

  // The nodes are in the order of their frequencies. A node's children are FSon and the node after
  // it; a leaf's FSon is kNodes plus its symbol, which is also where FParent names the leaf.
  std::array<int, kNodes> FFreq{};
  std::array<int, kNodes> FSon{};
  std::array<int, kNodes + kSymbols> FParent{};
};

}  // namespace trovana::winskin
