#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "trovana/platform/core/io/stream.h"

namespace trovana::winskin {

// Unpacks a skin archive into memory once and hands out its members by name.
//
// An archive is its unpacked size (32 bits) and an LZHUF stream. That holds a header (format
// number, length of the name list, two numbers nobody reads), a block whose length goes by the
// format, the names as lines, a 32-bit size for each, and the members one after another.
class TSkinReader {
 public:
  // Both answer false, and change nothing, when the data is damaged or its directory does not fit.
  // A format that is not known is also reported to the user.
  bool LoadFromStream(TCustomMemoryStream& archive);
  // The same for an archive that is already unpacked.
  bool LoadUnpacked(TCustomMemoryStream& image);

  // Copies a member into dest and rewinds dest. The name is in any case; a missing member, or one
  // that the data does not hold, leaves dest empty.
  void GetFile(std::wstring_view name, TMemoryStream& dest) const;
  // Copies the first member whose name contains the fragment and gives that name. The names are in
  // lower case and the fragment is taken as it stands. No match leaves dest empty and foundName as
  // it was.
  void FindFile(std::wstring_view fragment, TMemoryStream& dest, std::wstring& foundName) const;

  int GetCount() const { return static_cast<int>(FNames.size()); }

 private:
  struct Header {
    uint32_t Format;
    uint32_t NameListLength;
    uint32_t Reserved[2];
  };

  static void Unpack(TCustomMemoryStream& archive, TMemoryStream& image);
  static std::vector<std::wstring> ReadNames(TStream& image, uint32_t length);
  void CopyMember(size_t index, TMemoryStream& dest) const;

  Header FHeader{};
  std::vector<std::wstring> FNames;
  std::vector<uint32_t> FSizes;
  TMemoryStream FData;
};

}  // namespace trovana::winskin
