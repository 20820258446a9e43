// window_check PROGRAM PICTURE [--click=X,Y | --type=TEXT | --copy=TEXT]...
//
// Starts a program and waits until its main window is on the screen. Then, in order, clicks at
// the given points of that window's client area, types the given texts, each followed by Enter,
// and presses Ctrl+C, after which the clipboard must hold the given text ("\t" stands for a tab and
// "\n" for a line break). Last, writes a 24-bit bitmap of the window to PICTURE and asks the
// window to close. Succeeds when the program then ends by itself with exit code 0.

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr DWORD kStartMilliseconds = 30'000;
constexpr DWORD kCopyMilliseconds = 5'000;
constexpr DWORD kEndMilliseconds = 10'000;
constexpr DWORD kPollMilliseconds = 100;
// Time for the window to paint after it appears and after each click.
constexpr DWORD kSettleMilliseconds = 500;

struct Search {
  DWORD Process;
  HWND Found;
};

BOOL CALLBACK TakeMainWindow(HWND window, LPARAM search) {
  auto& wanted = *reinterpret_cast<Search*>(search);
  DWORD process = 0;
  ::GetWindowThreadProcessId(window, &process);
  const bool framed = (::GetWindowLongW(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION;
  if (process != wanted.Process || !::IsWindowVisible(window) || !framed) return TRUE;
  wanted.Found = window;
  return FALSE;
}

HWND WaitForMainWindow(const PROCESS_INFORMATION& program) {
  for (DWORD waited = 0; waited < kStartMilliseconds; waited += kPollMilliseconds) {
    Search search{program.dwProcessId, nullptr};
    ::EnumWindows(TakeMainWindow, reinterpret_cast<LPARAM>(&search));
    if (search.Found) return search.Found;
    if (::WaitForSingleObject(program.hProcess, kPollMilliseconds) == WAIT_OBJECT_0) break;
  }
  return nullptr;
}

void Click(HWND window, POINT point) {
  ::ClientToScreen(window, &point);
  ::SetCursorPos(point.x, point.y);
  INPUT presses[2] = {};
  presses[0].type = presses[1].type = INPUT_MOUSE;
  presses[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
  presses[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
  ::SendInput(2, presses, sizeof(INPUT));
  ::Sleep(kSettleMilliseconds);
}

void Press(INPUT& down, INPUT& up) {
  down.type = up.type = INPUT_KEYBOARD;
  up.ki = down.ki;
  up.ki.dwFlags |= KEYEVENTF_KEYUP;
}

void Type(std::wstring_view text) {
  std::vector<INPUT> keys(2 * (text.size() + 1));
  for (size_t index = 0; index < text.size(); ++index) {
    keys[2 * index].ki.wScan = text[index];
    keys[2 * index].ki.dwFlags = KEYEVENTF_UNICODE;
  }
  keys[2 * text.size()].ki.wVk = VK_RETURN;
  for (size_t index = 0; index < keys.size(); index += 2) Press(keys[index], keys[index + 1]);
  ::SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
  ::Sleep(kSettleMilliseconds);
}

void PressWithControl(WORD key) {
  INPUT keys[4] = {};
  keys[0].ki.wVk = VK_CONTROL;
  keys[1].ki.wVk = key;
  Press(keys[0], keys[3]);
  Press(keys[1], keys[2]);
  ::SendInput(4, keys, sizeof(INPUT));
}

void ClearClipboard() {
  if (!::OpenClipboard(nullptr)) return;
  ::EmptyClipboard();
  ::CloseClipboard();
}

// Answers whether the clipboard holds text, and gives it.
bool ReadClipboard(std::wstring& text) {
  if (!::OpenClipboard(nullptr)) return false;
  bool found = false;
  if (HANDLE data = ::GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(::GlobalLock(data))) {
      text = chars;
      found = true;
      ::GlobalUnlock(data);
    }
  }
  ::CloseClipboard();
  return found;
}

// A text as a --copy option writes it.
std::wstring Escape(std::wstring_view text) {
  std::wstring result;
  for (size_t index = 0; index < text.size(); ++index) {
    if (text[index] == L'\t') {
      result += L"\\t";
    } else if (text.substr(index).starts_with(L"\r\n")) {
      result += L"\\n";
      ++index;
    } else {
      result += text[index];
    }
  }
  return result;
}

// The text of a --copy option, with its escapes replaced.
std::wstring Unescape(std::wstring_view text) {
  std::wstring result;
  for (size_t index = 0; index < text.size(); ++index) {
    const wchar_t next = index + 1 < text.size() ? text[index + 1] : 0;
    if (text[index] == L'\\' && (next == L't' || next == L'n')) {
      result += next == L't' ? L"\t" : L"\r\n";
      ++index;
    } else {
      result += text[index];
    }
  }
  return result;
}

// Copies with Ctrl+C and answers whether the clipboard then holds the expected text.
bool CopyShows(std::wstring_view expected) {
  ClearClipboard();
  PressWithControl('C');
  std::wstring copied;
  for (DWORD waited = 0; waited < kCopyMilliseconds && !ReadClipboard(copied);
       waited += kPollMilliseconds) {
    ::Sleep(kPollMilliseconds);
  }
  if (copied == expected) return true;
  std::fwprintf(stderr, L"window_check: Ctrl+C copied \"%ls\" in place of \"%ls\"\n",
                Escape(copied).c_str(), Escape(expected).c_str());
  return false;
}

bool SaveBitmap(HWND window, const wchar_t* fileName) {
  RECT bounds;
  ::GetWindowRect(window, &bounds);
  const int width = bounds.right - bounds.left;
  const int height = bounds.bottom - bounds.top;
  BITMAPINFOHEADER header{sizeof(header), width, height, 1, 24, BI_RGB};
  const int stride = (width * 3 + 3) & ~3;
  std::vector<char> pixels(static_cast<size_t>(stride) * height);

  HDC screen = ::GetDC(nullptr);
  HDC memory = ::CreateCompatibleDC(screen);
  HBITMAP picture = ::CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ previous = ::SelectObject(memory, picture);
  ::BitBlt(memory, 0, 0, width, height, screen, bounds.left, bounds.top, SRCCOPY);
  ::SelectObject(memory, previous);
  const int rows = ::GetDIBits(memory, picture, 0, height, pixels.data(),
                               reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS);
  ::DeleteObject(picture);
  ::DeleteDC(memory);
  ::ReleaseDC(nullptr, screen);
  if (rows != height) return false;

  const DWORD offset = sizeof(BITMAPFILEHEADER) + sizeof(header);
  BITMAPFILEHEADER file{0x4D42, static_cast<DWORD>(offset + pixels.size()), 0, 0, offset};
  FILE* out = _wfopen(fileName, L"wb");
  if (!out) return false;
  const bool written = std::fwrite(&file, sizeof(file), 1, out) == 1 &&
                       std::fwrite(&header, sizeof(header), 1, out) == 1 &&
                       std::fwrite(pixels.data(), pixels.size(), 1, out) == 1;
  return std::fclose(out) == 0 && written;
}

int Fail(const char* what) {
  std::fprintf(stderr, "window_check: %s\n", what);
  return 1;
}

// Ends the program, which would otherwise outlive the check, and fails.
int Abandon(const PROCESS_INFORMATION& program, const char* what) {
  ::TerminateProcess(program.hProcess, 1);
  return Fail(what);
}

}  // namespace

int wmain(int count, wchar_t** arguments) {
  if (count < 3) return Fail("usage: window_check PROGRAM PICTURE [OPTION]...");
  std::wstring commandLine = L"\"" + std::wstring(arguments[1]) + L"\"";
  STARTUPINFOW startup{sizeof(startup)};
  PROCESS_INFORMATION program{};
  if (!::CreateProcessW(arguments[1], commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &program)) {
    return Fail("the program does not start");
  }
  HWND window = WaitForMainWindow(program);
  if (!window) return Abandon(program, "the program shows no window");
  ::Sleep(kSettleMilliseconds);

  for (const std::wstring_view argument : std::span(arguments + 3, count - 3)) {
    constexpr std::wstring_view kType = L"--type=";
    constexpr std::wstring_view kCopy = L"--copy=";
    POINT point;
    if (argument.starts_with(kType)) {
      Type(argument.substr(kType.size()));
    } else if (argument.starts_with(kCopy)) {
      if (!CopyShows(Unescape(argument.substr(kCopy.size())))) {
        return Abandon(program, "the program copies something else");
      }
    } else if (std::swscanf(argument.data(), L"--click=%ld,%ld", &point.x, &point.y) == 2) {
      Click(window, point);
    } else {
      return Abandon(program, "an option is none of --click=X,Y, --type=TEXT and --copy=TEXT");
    }
  }
  if (!SaveBitmap(window, arguments[2])) {
    return Abandon(program, "the window's picture cannot be written");
  }

  ::PostMessageW(window, WM_CLOSE, 0, 0);
  if (::WaitForSingleObject(program.hProcess, kEndMilliseconds) != WAIT_OBJECT_0) {
    return Abandon(program, "the program does not end when its window is closed");
  }
  DWORD status = 1;
  ::GetExitCodeProcess(program.hProcess, &status);
  if (status != 0) return Fail("the program ends with a failure");
  return 0;
}
