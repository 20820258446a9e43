#include "trovana/skin/window/archive/skin_reader.h"

#include <algorithm>

#include "trovana/platform/controls/application.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/skin/window/archive/lzh.h"

namespace trovana::winskin {
namespace {

constexpr size_t kMaxMembers = 1001;

struct Header {
  uint32_t Format;
  uint32_t NameListLength;
  uint32_t Unused[2];
};

constexpr struct KnownFormat {
  uint32_t Number;
  size_t ExtraBytes;
} kFormats[] = {{20000, 0}, {30000, 256}, {40000, 80}, {50000, 48}, {60000, 117}, {70000, 69}};

}  // namespace

bool TSkinReader::LoadFromStream(const TCustomMemoryStream& archive) {
  if (archive.GetBytes().size() < sizeof(uint32_t)) return false;
  const auto size = TViewStream(archive.GetBytes()).ReadValue<uint32_t>();
  try {
    return LoadUnpacked(TLZH(archive.GetBytes().subspan(sizeof size)).Decode(size));
  } catch (const ElzhException&) {
    return false;
  }
}

bool TSkinReader::LoadUnpacked(TBytes image) {
  try {
    TViewStream stream(image);
    const auto header = stream.ReadValue<Header>();
    const auto format = std::ranges::find(kFormats, header.Format, &KnownFormat::Number);
    if (format == std::end(kFormats)) {
      Application().ShowMessageBox(L"This is Older Skin File\rPlease update to new version !",
                                   Application().GetTitle());
      return false;
    }
    stream.ReadBytes(format->ExtraBytes);
    FMembers = ReadDirectory(stream, header.NameListLength);
  } catch (const EReadError&) {
    return false;
  }
  FImage = std::move(image);
  return true;
}

auto TSkinReader::ReadDirectory(TStream& image, size_t nameListLength) -> std::vector<Member> {
  const auto names = SplitLines(LowerCase(AnsiToWide(image.ReadChars(nameListLength))));
  if (names.size() > kMaxMembers) throw EReadError(L"The skin has too many files");
  std::vector<Member> members;
  uint64_t offset = image.GetPosition() + names.size() * sizeof(uint32_t);
  for (const std::wstring& name : names) {
    members.push_back({name, offset, image.ReadValue<uint32_t>()});
    offset += members.back().Size;
  }
  return members;
}

std::span<const uint8_t> TSkinReader::GetFile(std::wstring_view name) const {
  const auto member = std::ranges::find(FMembers, LowerCase(name), &Member::Name);
  if (member == FMembers.end() || member->Offset + member->Size > FImage.size()) return {};
  return std::span(FImage).subspan(static_cast<size_t>(member->Offset), member->Size);
}

std::wstring TSkinReader::FindFile(std::wstring_view fragment) const {
  for (const Member& member : FMembers) {
    if (member.Name.find(fragment) != std::wstring::npos) return member.Name;
  }
  return {};
}

}  // namespace trovana::winskin
