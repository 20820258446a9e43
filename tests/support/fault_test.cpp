// Shows that the rig catches faults: each disabled test of DISABLED_Fault commits one, in a process
// of its own, and those of DISABLED_Sound commit none.
#include <gmock/gmock.h>

#include <cstdio>
#include <vector>

#include "tests/support/dialogs.h"
#include "tests/support/mutator.h"
#include "tests/support/object_pages.h"
#include "tests/support/progress.h"
#include "trovana/platform/core/component.h"
#include "trovana/platform/core/io/files.h"

namespace trovana::test {
namespace {

using testing::HasSubstr;

// Hides from the compiler where a pointer came from.
template <class T>
T* Launder(T* pointer) {
  T* volatile copy = pointer;
  return copy;
}

TEST(DISABLED_Fault, ReadAfterFree) {
  int number = 0;
  auto** holder = new int*(&number);
  int** stale = Launder(holder);
  delete holder;
  EXPECT_EQ(**stale, 0);
}

TEST(DISABLED_Fault, WriteAfterFree) {
  auto* block = new int[4];
  int* stale = Launder(block);
  delete[] block;
  stale[2] = 1;
}

// Read, not written: the heap would never know.
TEST(DISABLED_Fault, ReadOfAFreedObject) {
  const ObjectPages pages;
  auto component = New<TComponent>(nullptr);
  component->SetTag(7);
  TComponent* stale = Launder(component.get());
  component.reset();
  SetProgressNote("the tag, once the component is gone");
  EXPECT_EQ(stale->GetTag(), 7);
}

TEST(DISABLED_Fault, LeakedObject) {
  const ObjectPages pages;
  Launder(New<TComponent>(nullptr).release());
}

TEST(DISABLED_Fault, Overrun) {
  std::vector<char> block(5);
  Launder(block.data())[5] = 1;
}

// A fault inside a system library, which the rig leaves to that library's handlers first.
TEST(DISABLED_Fault, NullReadInTheSystem) {
  SYSTEMTIME moment{.wYear = 2015, .wMonth = 3, .wDay = 12};
  wchar_t text[64];
  ::GetDateFormatW(LOCALE_USER_DEFAULT, 0, &moment, Launder(reinterpret_cast<wchar_t*>(8)), text,
                   64);
}

TEST(DISABLED_Fault, Overflow) {
  int number = INT_MAX;
  EXPECT_NE(*Launder(&number) + 1, 0);
}

TEST(DISABLED_Fault, Leak) { Launder(new char[123]); }

TEST(DISABLED_Fault, LeakedBrush) { ::CreateSolidBrush(RGB(1, 2, 3)); }

TEST(DISABLED_Fault, Hang) { ::Sleep(INFINITE); }

TEST(DISABLED_Fault, StrayBox) { ::MessageBoxW(nullptr, L"Disk full", L"Error", MB_YESNO); }

TEST(DISABLED_Fault, UnusedAnswer) { const MessageBoxAnswer box; }

TEST(DISABLED_Fault, TrustingReader) {
  const std::vector<std::uint8_t> valid = {2, 0, 0, 0, 'o', 'k'};
  FeedDamagedCopies(valid, 1000, [](const std::vector<std::uint8_t>& data) {
    std::uint32_t length = 0;
    if (data.size() >= sizeof length) std::memcpy(&length, data.data(), sizeof length);
    try {
      std::string().reserve(length);
    } catch (const std::bad_alloc&) {
    }
  });
}

// Paints in more windows each time it runs, as a longer run of a page reaches windows that the
// first did not. Every device context goes back to the system, and every window goes.
TEST(DISABLED_Sound, PaintsInMoreWindowsEachRound) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = ::DefWindowProcW;
  windowClass.lpszClassName = L"Plain";
  ::RegisterClassW(&windowClass);
  static int round = 0;
  ++round;
  std::vector<HWND> windows;
  for (int i = 0; i < 20 * round; ++i) {
    windows.push_back(::CreateWindowExW(0, windowClass.lpszClassName, L"", WS_POPUP, 0, 0, 10, 10,
                                        nullptr, nullptr, nullptr, nullptr));
    ::ReleaseDC(windows.back(), ::GetDC(windows.back()));
  }
  for (const HWND window : windows) ::DestroyWindow(window);
}

// Asks each time it runs for the brush of a system colour that it has not asked for before, as a
// longer run of a page first paints a menu's highlight or a selection in a later round. The system
// makes such a brush at the first request and keeps it.
TEST(DISABLED_Sound, AsksForAnotherSystemColorEachRound) {
  constexpr int kColors[] = {COLOR_INFOBK, COLOR_GRADIENTACTIVECAPTION,
                             COLOR_GRADIENTINACTIVECAPTION};
  static int round = 0;
  EXPECT_NE(::GetSysColorBrush(kColors[round++ % std::size(kColors)]), nullptr);
}

// Objects made before the pages were in force are freed while they are, and those made on them
// after; the pages go, and the objects later made come from the heap again.
TEST(DISABLED_Sound, FreesObjectsOnPagesAndOffThem) {
  auto before = New<TComponent>(nullptr);
  Owned<TComponent> during;
  {
    const ObjectPages pages;
    during = New<TComponent>(nullptr);
    EXPECT_TRUE(ObjectPages::IsOnPages(during.get()));
    EXPECT_EQ(ObjectPages::ObjectAt(&during->GetName()), during.get());
    EXPECT_FALSE(ObjectPages::IsOnPages(before.get()));
    before.reset();
  }
  auto after = New<TComponent>(nullptr);
  EXPECT_FALSE(ObjectPages::IsOnPages(after.get()));
  TComponent* gone = during.get();
  during.reset();
  EXPECT_TRUE(ObjectPages::IsFreedObject(gone));
  EXPECT_EQ(ObjectPages::ObjectAt(gone), nullptr);
}

// Each freed object between two in use leaves a hole in the mappings of the process, of which
// the system allows 65530: the pages keep below that.
TEST(DISABLED_Sound, FreesEveryOtherOfManyObjects) {
  constexpr int kObjects = 70000;
  const ObjectPages pages;
  std::vector<Owned<TComponent>> components(kObjects);
  for (auto& component : components) component = New<TComponent>(nullptr);
  for (int i = 0; i < kObjects; i += 2) components[i].reset();
  EXPECT_GT(ObjectPages::GetTotals().Kept, 0u);
}

// What the test prints when it fails; nothing when it passes.
std::string FailureOf(const std::wstring& test, const std::wstring& suite = L"DISABLED_Fault") {
  ::_wputenv(test == L"Hang" ? L"TIMEOUT=1" : L"TIMEOUT=");
  const std::wstring command = L"\"" + ProgramFileName() +
                               L"\" --gtest_also_run_disabled_tests --gtest_filter=" + suite +
                               L"." + test + L" 2>&1";
  FILE* pipe = ::_wpopen(command.c_str(), L"r");
  std::string output;
  for (int c; (c = std::fgetc(pipe)) != EOF;) output += static_cast<char>(c);
  return ::_pclose(pipe) != 0 ? output : "";
}

TEST(Rig, FailsATestForEachKindOfFault) {
  const std::pair<const wchar_t*, const char*> cases[] = {
      {L"ReadAfterFree", "    frame +0x"},
      {L"ReadOfAFreedObject",
       "the tag, once the component is gone\nAccess violation (an object that has been freed): "
       "reading 0x"},
      {L"LeakedObject", "Leaked heap blocks: 1"},
      {L"NullReadInTheSystem", "pointer?): reading 0x8\n    in kernelbase.dll+0x"},
      {L"WriteAfterFree", "Write after free: at offset 8 of a block of 16 bytes"},
      {L"Overrun", "Heap overrun"},
      {L"Overflow", "Undefined behaviour"},
      {L"Leak", "123 bytes still in use"},
      {L"LeakedBrush", "Leaked GDI objects: 1 brush"},
      {L"Hang", "Hung here"},
      {L"StrayBox", "Unexpected message box: Disk full"},
      {L"UnusedAnswer", "never came"},
      {L"TrustingReader", "damaged copy"},
  };
  for (const auto& [fault, report] : cases) EXPECT_THAT(FailureOf(fault), HasSubstr(report));
}

TEST(Rig, TakesNoDeviceContextThatTheSystemKeepsForReuseForALeak) {
  EXPECT_EQ(FailureOf(L"PaintsInMoreWindowsEachRound", L"DISABLED_Sound"), "");
}

TEST(Rig, TakesNoBrushThatTheSystemKeepsForAColorForALeak) {
  EXPECT_EQ(FailureOf(L"AsksForAnotherSystemColorEachRound", L"DISABLED_Sound"), "");
}

TEST(Rig, FreesObjectsOnPagesAndOffThem) {
  EXPECT_EQ(FailureOf(L"FreesObjectsOnPagesAndOffThem", L"DISABLED_Sound"), "");
  EXPECT_EQ(FailureOf(L"FreesEveryOtherOfManyObjects", L"DISABLED_Sound"), "");
}

TEST(Rig, ACacheIsNoLeak) {
  static std::vector<int> cache;
  cache.resize(100);
}

}  // namespace
}  // namespace trovana::test
