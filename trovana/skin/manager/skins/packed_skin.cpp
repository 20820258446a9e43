#include "trovana/skin/manager/skins/packed_skin.h"

#include <algorithm>
#include <array>

#include "trovana/platform/core/io/files.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/skin/manager/common/message_boxes.h"
#include "trovana/skin/manager/compression/decompression_stream.h"

namespace trovana::skin {
namespace {

constexpr std::string_view kSignature = "VMzf";
constexpr std::wstring_view kOptionsName = L"Options.dat";
constexpr std::wstring_view kBitmapExtension = L".BMP";
// The least that an entry takes: its two numbers and the smallest zlib stream.
constexpr int64_t kSmallestEntry = 2 * sizeof(int32_t) + 8;
constexpr size_t kUnpackStep = 64 * 1024;

[[noreturn]] void RaiseDamaged() { throw EInvalidPackedSkin(L"The packed skin is damaged."); }

int32_t ReadCount(TStream& source, int64_t limit) {
  const auto value = source.ReadValue<int32_t>();
  if (value < 0 || value > limit) RaiseDamaged();
  return value;
}

// The entry's bytes, which must come to exactly `size`. The stream is run to its end, so that the
// source stands where the next entry begins.
std::unique_ptr<TMemoryStream> UnpackEntry(TStream& source, int32_t size) {
  TZDecompressionStream unpacked(source);
  auto result = std::make_unique<TMemoryStream>();
  std::array<uint8_t, kUnpackStep> buffer;  // Grown as the data comes, never by the size claimed.
  for (int64_t left = size; left > 0;) {
    const size_t read = unpacked.Read(buffer.data(), std::min<int64_t>(left, buffer.size()));
    if (read == 0) RaiseDamaged();
    result->WriteBuffer(buffer.data(), read);
    left -= static_cast<int64_t>(read);
  }
  uint8_t surplus = 0;
  if (unpacked.Read(&surplus, 1) != 0 || !unpacked.EndReached()) RaiseDamaged();
  result->SetPosition(0);
  return result;
}

}  // namespace

void TacSkinConvertor::Unpack(TStream& packedData) {
  Clear();
  packedData.SetPosition(0);
  std::array<char, kSignature.size()> signature{};
  if (packedData.Read(signature.data(), signature.size()) != signature.size() ||
      !std::ranges::equal(signature, kSignature)) {
    ShowWarning(L"Loaded data is not packed Corvessa file");
    return;
  }
  try {
    ReadEntries(packedData);
  } catch (...) {
    Clear();
    throw;
  }
}

void TacSkinConvertor::ReadEntries(TStream& packedData) {
  const int64_t size = packedData.GetSize();
  const int32_t count = ReadCount(packedData, (size - packedData.GetPosition()) / kSmallestEntry);
  for (int32_t i = 0; i < count; ++i) {
    std::string name(ReadCount(packedData, size - packedData.GetPosition()), '\0');
    packedData.ReadBuffer(name.data(), name.size());
    const int32_t unpackedSize = ReadCount(packedData, INT32_MAX);
    std::wstring fileName = AnsiToWide(name);
    auto data = UnpackEntry(packedData, unpackedSize);
    if (SameText(fileName, kOptionsName)) {
      Options = std::move(data);
    } else {
      const bool isBitmap = SameText(ExtractFileExt(fileName), kBitmapExtension);
      Files.push_back({std::move(fileName), isBitmap, std::move(data)});
    }
  }
  ImageCount = count - 1;
}

void TacSkinConvertor::Clear() {
  ImageCount = 0;
  while (!Files.empty()) Files.pop_back();
  Options.reset();
}

TMemoryStream* TacSkinConvertor::FindFile(std::wstring_view name) const {
  const auto found = std::ranges::find_if(
      Files, [name](const TacImageItem& item) { return UpperCase(item.FileName) == name; });
  return found == Files.end() ? nullptr : found->Data.get();
}

void LoadPackedFile(const std::wstring& fileName, std::unique_ptr<TacSkinConvertor>& reader) {
  if (!FileExists(fileName)) return;
  if (reader) {
    reader->Clear();
  } else {
    reader = std::make_unique<TacSkinConvertor>();
  }
  TMemoryStream packedData;
  packedData.LoadFromFile(fileName);
  reader->Unpack(packedData);
}

}  // namespace trovana::skin
