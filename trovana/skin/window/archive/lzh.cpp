#include "trovana/skin/window/archive/lzh.h"

#include <algorithm>
#include <climits>
#include <new>

#include "trovana/platform/core/scope.h"

namespace trovana::winskin {
namespace {

constexpr int kMaxFreq = 0x8000;
constexpr int kBitBufferBits = 16;
constexpr int kOmittedBytes = 2;
constexpr const wchar_t* kUnexpectedEnd = L"LZH : Unexpected end of data";

// A position is a prefix code for its upper six bits, then its lower six bits as they stand. Each
// row gives a prefix length and how many upper values have a prefix of that length.
constexpr struct PositionPrefix {
  int Bits;
  int Values;
} kPositionPrefixes[] = {{3, 1}, {4, 3}, {5, 8}, {6, 12}, {7, 24}, {8, 16}};
constexpr int kLowerPositionBits = 6;

// Looked up by the first byte of a position's code, which holds the prefix and the first of the
// lower bits: `d_code` gives the upper six bits, `d_len` the length of the prefix.
struct PositionTables {
  std::array<uint8_t, 256> code{};
  std::array<uint8_t, 256> len{};
};

constexpr PositionTables MakePositionTables() {
  PositionTables tables;
  int byte = 0;
  int upper = 0;
  for (const auto [bits, values] : kPositionPrefixes) {
    for (int value = 0; value < values; ++value, ++upper) {
      for (int spread = 0; spread < 1 << (CHAR_BIT - bits); ++spread, ++byte) {
        tables.code[byte] = static_cast<uint8_t>(upper);
        tables.len[byte] = static_cast<uint8_t>(bits);
      }
    }
  }
  return tables;
}

constexpr PositionTables kPositionTables = MakePositionTables();
constexpr const std::array<uint8_t, 256>& d_code = kPositionTables.code;
constexpr const std::array<uint8_t, 256>& d_len = kPositionTables.len;

static_assert(d_len[31] == 3 && d_len[32] == 4 && d_len[79] == 4 && d_len[80] == 5);
static_assert(d_len[143] == 5 && d_len[144] == 6 && d_len[239] == 7 && d_len[240] == 8);
static_assert(d_code[31] == 0 && d_code[32] == 1 && d_code[79] == 3 && d_code[80] == 4);
static_assert(d_code[144] == 12 && d_code[192] == 24 && d_code[240] == 48 && d_code[255] == 63);

}  // namespace

void TLZH::Decode(size_t size) {
  // The window starts as spaces, up to where one longest match would end it.
  constexpr int kSpaces = kWindowSize - kLongestMatch;
  InitTables();
  const ScopeExit freeTables([this] { FreeTables(); });
  std::fill_n(FTables->ring.begin(), kSpaces, ' ');
  size_t r = kSpaces;
  size_t count = 0;
  while (count < size) {
    const int c = DecodeChar();
    if (c < kLiterals) {
      Put(static_cast<uint8_t>(c), r);
      ++count;
      continue;
    }
    const size_t start = (r + kWindowSize - DecodePosition() - 1) % kWindowSize;
    const int length = c - kLiterals + kThreshold + 1;
    for (int k = 0; k < length; ++k) Put(FTables->ring[(start + k) % kWindowSize], r);
    count += length;
  }
  // A packer's last match ends with the data; one that runs past it came from the zeros read in
  // place of a cut input.
  if (count > size && ReadPastInput()) throw ElzhException(kUnexpectedEnd);
  FlushOutput();
}

size_t TLZH::ReadInput(uint8_t* buffer, size_t count) { return FInput.Read(buffer, count); }

void TLZH::WriteOutput(const uint8_t* buffer, size_t count) { FOutput.WriteBuffer(buffer, count); }

void TLZH::Put(uint8_t byte, size_t& r) {
  FTables->ring[r] = byte;
  r = (r + 1) % kWindowSize;
  FOutputBlock[FOutputEnd++] = byte;
  if (FOutputEnd == FOutputBlock.size()) FlushOutput();
}

void TLZH::FlushOutput() {
  WriteOutput(FOutputBlock.data(), FOutputEnd);
  FOutputEnd = 0;
}

void TLZH::InitTables() {
  FTables.reset(new (std::nothrow) Tables{});
  if (!FTables) throw ElzhException(L"LZH : Cannot get memory for dictionary tables");
  FInputNext = FInputEnd = FOutputEnd = 0;
  FBitBuffer = 0;
  FBitCount = 0;
  FBitsTaken = 0;
  FBitsAvailable = UINT64_MAX;
  StartHuff();
}

void TLZH::FreeTables() { FTables.reset(); }

int TLZH::GetBit() {
  FillBitBuffer();
  TakeBits(1);
  const int bit = FBitBuffer >> (kBitBufferBits - 1);
  FBitBuffer = static_cast<uint16_t>(FBitBuffer << 1);
  --FBitCount;
  return bit;
}

int TLZH::GetByte() {
  FillBitBuffer();
  TakeBits(CHAR_BIT);
  const int byte = FBitBuffer >> (kBitBufferBits - CHAR_BIT);
  FBitBuffer = static_cast<uint16_t>(FBitBuffer << CHAR_BIT);
  FBitCount -= CHAR_BIT;
  return byte;
}

// -1 once the input has ended.
int TLZH::NextInputByte() {
  if (FInputNext == FInputEnd) {
    FInputNext = 0;
    FInputEnd = ReadInput(FInputBlock.data(), FInputBlock.size());
    if (FInputEnd == 0) return -1;
  }
  return FInputBlock[FInputNext++];
}

// Each byte lands directly below the bits already held; past the end of the input it is a zero.
void TLZH::FillBitBuffer() {
  while (FBitCount <= CHAR_BIT) {
    int byte = NextInputByte();
    if (byte < 0) {
      byte = 0;
      if (FBitsAvailable == UINT64_MAX) {
        FBitsAvailable = FBitsTaken + FBitCount + kOmittedBytes * CHAR_BIT;
      }
    }
    FBitBuffer |= static_cast<uint16_t>(byte << (CHAR_BIT - FBitCount));
    FBitCount += CHAR_BIT;
  }
}

void TLZH::TakeBits(int count) {
  FBitsTaken += count;
  if (FBitsTaken > FBitsAvailable) throw ElzhException(kUnexpectedEnd);
}

bool TLZH::ReadPastInput() const { return FBitsTaken + kOmittedBytes * CHAR_BIT > FBitsAvailable; }

void TLZH::StartHuff() {
  auto& [freq, prnt, son, ring] = *FTables;
  for (int i = 0; i < kSymbols; ++i) {
    freq[i] = 1;
    son[i] = static_cast<uint16_t>(i + kNodes);
    prnt[i + kNodes] = static_cast<uint16_t>(i);
  }
  for (int i = kSymbols, j = 0; i < kNodes; ++i, j += 2) {
    freq[i] = static_cast<uint16_t>(freq[j] + freq[j + 1]);
    son[i] = static_cast<uint16_t>(j);
    prnt[j] = prnt[j + 1] = static_cast<uint16_t>(i);
  }
  freq[kNodes] = 0xFFFF;
  prnt[kRoot] = 0;
}

// Halves the frequencies before the root's count would overflow, and builds the tree anew.
void TLZH::Reconst() {
  auto& [freq, prnt, son, ring] = *FTables;
  int leaves = 0;
  for (int i = 0; i < kNodes; ++i) {
    if (son[i] < kNodes) continue;
    freq[leaves] = static_cast<uint16_t>((freq[i] + 1) / 2);
    son[leaves++] = son[i];
  }
  for (int i = 0, k = kSymbols; k < kNodes; i += 2, ++k) {
    const uint16_t f = static_cast<uint16_t>(freq[i] + freq[i + 1]);
    int l = k;
    while (freq[l - 1] > f) --l;
    std::copy_backward(freq.begin() + l, freq.begin() + k, freq.begin() + k + 1);
    std::copy_backward(son.begin() + l, son.begin() + k, son.begin() + k + 1);
    freq[l] = f;
    son[l] = static_cast<uint16_t>(i);
  }
  for (int i = 0; i < kNodes; ++i) {
    const int k = son[i];
    prnt[k] = static_cast<uint16_t>(i);
    if (k < kNodes) prnt[k + 1] = static_cast<uint16_t>(i);
  }
}

// Counts the symbol at its leaf and every node above. A node whose count passes that of the nodes
// after it changes places with the last of them, so that the counts stay in order.
void TLZH::Update(int symbol) {
  auto& [freq, prnt, son, ring] = *FTables;
  if (freq[kRoot] == kMaxFreq) Reconst();
  int c = prnt[symbol + kNodes];
  do {
    const uint16_t k = ++freq[c];
    if (k > freq[c + 1]) {
      int l = c + 1;
      while (k > freq[l + 1]) ++l;
      freq[c] = freq[l];
      freq[l] = k;
      const int i = son[c];
      prnt[i] = static_cast<uint16_t>(l);
      if (i < kNodes) prnt[i + 1] = static_cast<uint16_t>(l);
      const int j = son[l];
      prnt[j] = static_cast<uint16_t>(c);
      if (j < kNodes) prnt[j + 1] = static_cast<uint16_t>(c);
      son[l] = static_cast<uint16_t>(i);
      son[c] = static_cast<uint16_t>(j);
      c = l;
    }
  } while ((c = prnt[c]) != 0);
}

int TLZH::DecodeChar() {
  const auto& son = FTables->son;
  int c = son[kRoot];
  while (c < kNodes) c = son[c + GetBit()];
  c -= kNodes;
  Update(c);
  return c;
}

int TLZH::DecodePosition() {
  int i = GetByte();
  const int upper = d_code[i];
  for (int more = d_len[i] - 2; more > 0; --more) i = 2 * i + GetBit();
  return (upper << kLowerPositionBits) + i % (1 << kLowerPositionBits);
}

}  // namespace trovana::winskin
