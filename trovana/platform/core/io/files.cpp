#include "trovana/platform/core/io/files.h"

#include <memory>

#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/win32.h"

namespace trovana {
namespace {

constexpr std::wstring_view kPathEnds = L"\\/:";

size_t NameStart(std::wstring_view fileName) {
  const size_t end = fileName.find_last_of(kPathEnds);
  return end == fileName.npos ? 0 : end + 1;
}

size_t ExtensionStart(std::wstring_view fileName) {
  const size_t dot = fileName.rfind(L'.');
  return dot == fileName.npos || dot < NameStart(fileName) ? fileName.size() : dot;
}

bool IsFolder(DWORD attributes) { return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }

bool EntryExists(const std::wstring& name, bool folder) {
  const DWORD attributes = ::GetFileAttributesW(name.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && IsFolder(attributes) == folder;
}

std::vector<std::wstring> FindEntries(const std::wstring& pattern, bool folders) {
  WIN32_FIND_DATAW entry;
  const HANDLE search = ::FindFirstFileW(pattern.c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return {};
  const std::unique_ptr<void, decltype(&::FindClose)> closer(search, &::FindClose);
  std::vector<std::wstring> names;
  do {
    const std::wstring_view name = entry.cFileName;
    if (IsFolder(entry.dwFileAttributes) == folders && name != L"." && name != L"..") {
      names.emplace_back(name);
    }
  } while (::FindNextFileW(search, &entry));
  return names;
}

}  // namespace

std::wstring ExtractFilePath(std::wstring_view fileName) {
  return std::wstring(fileName.substr(0, NameStart(fileName)));
}

std::wstring ExtractFileName(std::wstring_view fileName) {
  return std::wstring(fileName.substr(NameStart(fileName)));
}

std::wstring ExtractFileExt(std::wstring_view fileName) {
  return std::wstring(fileName.substr(ExtensionStart(fileName)));
}

std::wstring ChangeFileExt(std::wstring_view fileName, std::wstring_view extension) {
  return std::wstring(fileName.substr(0, ExtensionStart(fileName))).append(extension);
}

std::wstring JoinPath(std::wstring_view folder, std::wstring_view name) {
  std::wstring path(folder);
  if (!path.empty() && !path.ends_with(L'\\') && !path.ends_with(L'/')) path += L'\\';
  return path.append(name);
}

std::wstring ProgramFileName() {
  for (DWORD size = MAX_PATH;; size *= 2) {
    std::wstring name(size, L'\0');
    name.resize(::GetModuleFileNameW(nullptr, name.data(), size));
    if (name.size() < size) return name;
  }
}

bool FileExists(const std::wstring& fileName) { return EntryExists(fileName, false); }
bool DirectoryExists(const std::wstring& folder) { return EntryExists(folder, true); }

std::vector<std::wstring> FindFiles(std::wstring_view folder, std::wstring_view mask) {
  return FindEntries(JoinPath(folder, mask), false);
}

std::vector<std::wstring> FindFolders(std::wstring_view folder, std::wstring_view mask) {
  return FindEntries(JoinPath(folder, mask), true);
}

std::wstring SysErrorMessage(unsigned long code) {
  constexpr DWORD kMaxLength = 512;
  wchar_t text[kMaxLength];
  const DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, code, 0, text, kMaxLength, nullptr);
  return length > 0 ? TrimRight({text, length}) : L"Error " + IntToStr(code);
}

}  // namespace trovana
