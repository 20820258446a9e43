#include "trovana/skin/window/archive/skin_reader.h"

#include <algorithm>
#include <numeric>

#include "trovana/platform/controls/application.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/skin/window/archive/lzh.h"

namespace trovana::winskin {
namespace {

// The size table of the format has room for this many.
constexpr size_t kMaxFiles = 1001;

constexpr struct KnownFormat {
  uint32_t Number;
  size_t ExtraBytes;
} kFormats[] = {{20000, 0}, {30000, 256}, {40000, 80}, {50000, 48}, {60000, 117}, {70000, 69}};

void Skip(TStream& stream, int64_t count) {
  if (stream.GetRemaining() < count) throw EReadError(L"The skin's directory does not fit");
  stream.Seek(count, soCurrent);
}

}  // namespace

bool TSkinReader::LoadFromStream(TCustomMemoryStream& archive) {
  TMemoryStream image;
  try {
    Unpack(archive, image);
  } catch (const ElzhException&) {
    return false;
  } catch (const EReadError&) {
    return false;
  }
  return LoadUnpacked(image);
}

void TSkinReader::Unpack(TCustomMemoryStream& archive, TMemoryStream& image) {
  archive.SetPosition(0);
  image.SetPosition(0);
  const auto size = archive.ReadValue<uint32_t>();
  TLZH(archive, image).Decode(size);
}

bool TSkinReader::LoadUnpacked(TCustomMemoryStream& image) {
  image.SetPosition(0);
  try {
    const auto header = image.ReadValue<Header>();
    const auto format = std::ranges::find(kFormats, header.Format, &KnownFormat::Number);
    if (format == std::end(kFormats)) {
      Application().ShowMessageBox(L"This is Older Skin File\rPlease update to new version !",
                                   Application().GetTitle());
      return false;
    }
    Skip(image, static_cast<int64_t>(format->ExtraBytes));
    std::vector<std::wstring> names = ReadNames(image, header.NameListLength);
    std::vector<uint32_t> sizes(names.size());
    image.ReadBuffer(sizes.data(), sizes.size() * sizeof sizes[0]);

    FHeader = header;
    FNames = std::move(names);
    FSizes = std::move(sizes);
    FData.Clear();
    FData.CopyRestFrom(image);
    FData.SetPosition(0);
    return true;
  } catch (const EReadError&) {
    return false;
  }
}

std::vector<std::wstring> TSkinReader::ReadNames(TStream& image, uint32_t length) {
  if (image.GetRemaining() < length) throw EReadError(L"The skin's directory does not fit");
  std::vector<std::wstring> names = SplitLines(LowerCase(AnsiToWide(image.ReadChars(length))));
  if (names.size() > kMaxFiles) throw EReadError(L"The skin holds too many files");
  return names;
}

void TSkinReader::GetFile(std::wstring_view name, TMemoryStream& dest) const {
  dest.Clear();
  const auto found = std::ranges::find(FNames, LowerCase(name));
  if (found != FNames.end()) CopyMember(found - FNames.begin(), dest);
}

void TSkinReader::FindFile(std::wstring_view fragment, TMemoryStream& dest,
                           std::wstring& foundName) const {
  dest.Clear();
  const auto found = std::ranges::find_if(
      FNames, [fragment](const std::wstring& name) { return name.find(fragment) != name.npos; });
  if (found == FNames.end()) return;
  CopyMember(found - FNames.begin(), dest);
  foundName = *found;
}

// A member lies after those before it in the list.
void TSkinReader::CopyMember(size_t index, TMemoryStream& dest) const {
  const uint64_t offset = std::accumulate(FSizes.begin(), FSizes.begin() + index, uint64_t{0});
  const std::span<const uint8_t> data = FData.GetBytes();
  if (offset + FSizes[index] > data.size()) return;
  dest.WriteBytes(data.subspan(static_cast<size_t>(offset), FSizes[index]));
  dest.SetPosition(0);
}

}  // namespace trovana::winskin
