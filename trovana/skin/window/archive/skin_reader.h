#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "trovana/platform/core/io/stream.h"

namespace trovana::winskin {

// Unpacks a skin archive into memory and hands out its members.
//
// An archive is its unpacked size (32 bits) and an LZHUF stream. That holds a header (format
// number, length of the name list, two unused numbers), a block whose length goes by the format,
// the names as lines, a 32-bit size for each, and the members.
class TSkinReader {
 public:
  // Both answer false, and change nothing, for damaged data. A format that is not known is also
  // reported to the user.
  bool LoadFromStream(const TCustomMemoryStream& archive);
  bool LoadUnpacked(TBytes image);

  // A member's bytes, valid until the next load; none when it is missing. The name is in any case.
  std::span<const uint8_t> GetFile(std::wstring_view name) const;
  // The first name that contains the fragment, or an empty one. Names are in lower case.
  std::wstring FindFile(std::wstring_view fragment) const;

 private:
  struct Member {
    std::wstring Name;
    uint64_t Offset;
    uint32_t Size;
  };

  static std::vector<Member> ReadDirectory(TStream& image, size_t nameListLength);

  TBytes FImage;
  std::vector<Member> FMembers;
};

}  // namespace trovana::winskin
