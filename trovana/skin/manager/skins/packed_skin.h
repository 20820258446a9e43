#pragma once

#include <memory>
#include <string>
#include <vector>

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/io/stream.h"

namespace trovana::skin {

// A picture file of a packed skin.
struct TacImageItem {
  std::wstring FileName;
  bool IsBitmap = false;  // Its extension is ".BMP", in any case.
  std::unique_ptr<TMemoryStream> Data;
};

// Reads a packed skin: the signature "VMzf", a count, and for each file of the skin its name, its
// size and its bytes compressed with zlib. The entry "Options.dat" is the options file.
class TacSkinConvertor {
 public:
  // The picture entries when the file has its one options entry.
  int ImageCount = 0;
  std::vector<TacImageItem> Files;
  std::unique_ptr<TMemoryStream> Options;  // Null when the data has no options entry.

  // Reads the data from its start. Data with another signature is refused with a warning, and
  // leaves the reader empty; damaged data raises EReadError, EZDecompressionError or
  // EInvalidPackedSkin, and leaves it empty too. The stream is borrowed for the call alone.
  void Unpack(TStream& packedData);
  void Clear();

  // The picture whose upper-cased name is `name`, compared exactly; null when there is none.
  TMemoryStream* FindFile(std::wstring_view name) const;

 private:
  void ReadEntries(TStream& packedData);
};

// The data claims more than it holds.
class EInvalidPackedSkin : public Exception {
 public:
  using Exception::Exception;
};

// Reads the whole file, if it exists, into a reader that it makes when there is none.
void LoadPackedFile(const std::wstring& fileName, std::unique_ptr<TacSkinConvertor>& reader);

}  // namespace trovana::skin
