// Dialogs of the system made without resources, from a template built in memory.
#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

namespace trovana::test {

// A dialog template in memory: the dialog, then each of its items.
class DialogTemplate {
 public:
  DialogTemplate(DWORD style, std::wstring_view caption, short width, short height,
                 DWORD exStyle = 0) {
    Dword(style);
    Dword(exStyle);
    FData.push_back(0);  // The number of items, counted as they are added.
    for (const short value : {short{10}, short{10}, width, height}) Word(value);
    FData.push_back(0);  // No menu.
    FData.push_back(0);  // The dialog class.
    Text(caption);
  }

  DialogTemplate& Add(std::wstring_view className, DWORD style, WORD id, short x, short y,
                      short width, short height, std::wstring_view text = L"") {
    if (FData.size() % 2) FData.push_back(0);
    Dword(style | WS_CHILD | WS_VISIBLE);
    Dword(0);
    for (const short value : {x, y, width, height}) Word(value);
    FData.push_back(id);
    Text(className);
    Text(text);
    FData.push_back(0);
    ++FData[4];
    return *this;
  }

  const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(FData.data()); }

 private:
  void Word(short value) { FData.push_back(static_cast<WORD>(value)); }
  void Dword(DWORD value) {
    FData.push_back(LOWORD(value));
    FData.push_back(HIWORD(value));
  }
  void Text(std::wstring_view text) {
    for (const wchar_t c : text) FData.push_back(c);
    FData.push_back(0);
  }

  std::vector<WORD> FData;
};

}  // namespace trovana::test
