// File names, and simple questions to the file system.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trovana {

// Of "C:\docs\a.txt": the path is "C:\docs\", the name "a.txt" and the extension ".txt".
std::wstring ExtractFilePath(std::wstring_view fileName);
std::wstring ExtractFileName(std::wstring_view fileName);
std::wstring ExtractFileExt(std::wstring_view fileName);
std::wstring ChangeFileExt(std::wstring_view fileName, std::wstring_view extension);

// Puts one backslash between a folder and a name; an empty folder adds nothing.
std::wstring JoinPath(std::wstring_view folder, std::wstring_view name);

// The full name of the running program's file.
std::wstring ProgramFileName();

bool FileExists(const std::wstring& fileName);
bool DirectoryExists(const std::wstring& folder);

// The names, without the folder, of its files or sub-folders that match a mask such as "*.bmp".
std::vector<std::wstring> FindFiles(std::wstring_view folder, std::wstring_view mask = L"*");
std::vector<std::wstring> FindFolders(std::wstring_view folder, std::wstring_view mask = L"*");

// The system's own words for an error code.
std::wstring SysErrorMessage(unsigned long code);

}  // namespace trovana
