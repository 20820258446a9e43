#include "trovana/skin/window/archive/lzh.h"

#include <algorithm>
#include <climits>

namespace trovana::winskin {
namespace {

constexpr size_t kWindowSize = 4096;
constexpr int kMaxFrequency = 0x8000;

// Some packers leave out the zeros at the very end.
constexpr size_t kOmittedBytes = 2;

// A distance is a prefix code for its upper six bits, then its lower six. This many upper parts
// have a prefix of 3, 4, ... 8 bits.
constexpr int kShortestPrefix = 3;
constexpr int kPrefixCounts[] = {1, 3, 8, 12, 24, 16};
constexpr int kLowerBits = 6;

}  // namespace

TLZH::TLZH(std::span<const uint8_t> input) : FInput(input) { StartHuff(); }

TBytes TLZH::Decode(size_t size) {
  // The output follows the window's first content, so that a match is a plain look back.
  TBytes output(kWindowSize, ' ');
  std::fill_n(output.begin(), kLongestMatch, 0);
  while (output.size() - kWindowSize < size) {
    const int symbol = DecodeChar();
    if (symbol < kLiterals) {
      output.push_back(static_cast<uint8_t>(symbol));
      continue;
    }
    const size_t start = output.size() - DecodePosition() - 1;
    const size_t length = symbol - kLiterals + kShortestMatch;
    for (size_t offset = 0; offset < length; ++offset) output.push_back(output[start + offset]);
  }
  output.erase(output.begin(), output.begin() + kWindowSize);
  return output;
}

int TLZH::GetBit() {
  const size_t index = FBitsRead / CHAR_BIT;
  const int shift = CHAR_BIT - 1 - static_cast<int>(FBitsRead++ % CHAR_BIT);
  if (index < FInput.size()) return FInput[index] >> shift & 1;
  if (index >= FInput.size() + kOmittedBytes) throw ElzhException(L"LZH : Unexpected end of data");
  return 0;
}

int TLZH::GetBits(int count) {
  int value = 0;
  while (count-- > 0) value = 2 * value + GetBit();
  return value;
}

int TLZH::DecodeChar() {
  int node = FSon[kRoot];
  while (node < kNodes) node = FSon[node + GetBit()];
  Update(node - kNodes);
  return node - kNodes;
}

int TLZH::DecodePosition() {
  int upper = 0;
  int code = GetBits(kShortestPrefix);
  for (const int* count = kPrefixCounts; code >= *count; ++count) {
    upper += *count;
    code = 2 * (code - *count) + GetBit();
  }
  return ((upper + code) << kLowerBits) + GetBits(kLowerBits);
}

void TLZH::StartHuff() {
  for (int symbol = 0; symbol < kSymbols; ++symbol) {
    FFreq[symbol] = 1;
    FSon[symbol] = kNodes + symbol;
  }
  JoinLeaves();
}

// Halves the frequencies before they grow too large.
void TLZH::Reconst() {
  int leaves = 0;
  for (int node = 0; node < kNodes; ++node) {
    if (FSon[node] < kNodes) continue;
    FFreq[leaves] = (FFreq[node] + 1) / 2;
    FSon[leaves++] = FSon[node];
  }
  JoinLeaves();
}

// Builds the tree over the leaves, which stand in the first places.
void TLZH::JoinLeaves() {
  for (int first = 0, node = kSymbols; node < kNodes; first += 2, ++node) {
    const int frequency = FFreq[first] + FFreq[first + 1];
    int place = node;
    for (; FFreq[place - 1] > frequency; --place) {
      FFreq[place] = FFreq[place - 1];
      FSon[place] = FSon[place - 1];
    }
    FFreq[place] = frequency;
    FSon[place] = first;
  }
  for (int node = 0; node < kNodes; ++node) Adopt(node);
}

void TLZH::Adopt(int node) {
  const int child = FSon[node];
  FParent[child] = node;
  if (child < kNodes) FParent[child + 1] = node;
}

// Each node on the way up first changes places with the last of its frequency, to keep the order.
void TLZH::Update(int symbol) {
  if (FFreq[kRoot] == kMaxFrequency) Reconst();
  for (int node = FParent[kNodes + symbol]; node != kRoot;) {
    int last = node;
    while (FFreq[last + 1] == FFreq[node]) ++last;
    std::swap(FSon[node], FSon[last]);
    Adopt(node);
    Adopt(last);
    ++FFreq[last];
    node = FParent[last];
  }
  ++FFreq[kRoot];
}

}  // namespace trovana::winskin
