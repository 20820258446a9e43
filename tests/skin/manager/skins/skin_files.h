// Skins for the tests: packed data made here, and folders of skin files that vanish afterwards.
#pragma once

#include <zlib.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/core/text/text.h"

namespace trovana::test {

using PackedEntry = std::pair<std::string, std::string>;

inline void AppendInt(TBytes& data, int32_t value) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
  data.insert(data.end(), bytes, bytes + sizeof value);
}

inline TBytes Compressed(std::string_view content) {
  uLongf size = compressBound(static_cast<uLong>(content.size()));
  TBytes packed(size);
  compress(packed.data(), &size, reinterpret_cast<const Bytef*>(content.data()),
           static_cast<uLong>(content.size()));
  packed.resize(size);
  return packed;
}

// "VMzf", the count, then for each entry its name, its size and its compressed bytes.
inline TBytes PackedSkin(const std::vector<PackedEntry>& entries) {
  TBytes data = {'V', 'M', 'z', 'f'};
  AppendInt(data, static_cast<int32_t>(entries.size()));
  for (const auto& [name, content] : entries) {
    AppendInt(data, static_cast<int32_t>(name.size()));
    data.insert(data.end(), name.begin(), name.end());
    AppendInt(data, static_cast<int32_t>(content.size()));
    const TBytes packed = Compressed(content);
    data.insert(data.end(), packed.begin(), packed.end());
  }
  return data;
}

// The library's own packed skins: "HARBOUR", and the dark "DUSK".
inline TBytes LibrarySkin(const wchar_t* name) {
  TResourceStream resource(name);
  return resource.ReadRest();
}
inline TBytes HarbourSkin() { return LibrarySkin(L"HARBOUR"); }

inline std::string AsText(std::span<const uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// A folder of its own under the system's temporary folder, removed with all it holds.
class SkinFolder {
 public:
  SkinFolder() {
    static int count = 0;
    FPath = std::filesystem::temp_directory_path() /
            ("trovana-skins-" + std::to_string(::GetCurrentProcessId()) + "-" +
             std::to_string(++count));
    std::filesystem::create_directories(FPath);
  }
  SkinFolder(const SkinFolder&) = delete;
  SkinFolder& operator=(const SkinFolder&) = delete;
  ~SkinFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(FPath, ignored);
  }

  std::wstring Path() const { return FPath.wstring(); }
  // Relative to the folder; folders on the way are made.
  std::wstring Write(const std::wstring& name, std::span<const uint8_t> bytes) const {
    const std::filesystem::path file = FPath / name;
    std::filesystem::create_directories(file.parent_path());
    TFileStream(file.wstring(), fmCreate).WriteBytes(bytes);
    return file.wstring();
  }
  std::wstring Write(const std::wstring& name, std::string_view text) const {
    return Write(name, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  }

 private:
  std::filesystem::path FPath;
};

}  // namespace trovana::test
