// A stock control's own window procedure raises events while it runs: the focus that it takes on a
// click enters the control and the page that holds it, and the click comes back to the control as
// a notice. A handler of those may free the control's page control, or the form, though the
// procedure still has its work to finish.
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "tests/support/object_pages.h"
#include "tests/support/window_test.h"
#include "trovana/platform/standard/containers/page_control.h"
#include "trovana/platform/standard/text/edit.h"
#include "trovana/platform/standard/views/list_view.h"
#include "trovana/platform/standard/views/tree_view.h"

namespace trovana {
namespace {

using namespace test;
using NativeProcedureTest = WindowTest;

// The system's controls keep their data on the process heap, which does not mark freed blocks:
// this takes the blocks that were just given back, marks them and returns them, so that a
// procedure that reads its data after its window went finds it spoilt, as in a busy program.
void SpoilFreedSystemMemory() {
  constexpr std::size_t kLargest = 4096;
  constexpr std::size_t kStep = 8;
  constexpr int kEachSize = 4;
  std::vector<void*> blocks;
  for (std::size_t size = kStep; size <= kLargest; size += kStep) {
    for (int count = 0; count < kEachSize; ++count) {
      void* block = ::HeapAlloc(::GetProcessHeap(), 0, size);
      if (!block) break;
      std::memset(block, 0xDD, size);
      blocks.push_back(block);
    }
  }
  for (void* block : blocks) ::HeapFree(::GetProcessHeap(), 0, block);
}

TListView& NewListView(TTabSheet& sheet) {
  auto* view = NewIn<TListView>(sheet.GetOwner());
  view->SetViewStyle(vsList);
  for (const wchar_t* text : {L"a", L"b"}) view->GetItems().Add(text);
  return *view;
}

TTreeView& NewTreeView(TTabSheet& sheet) {
  auto* tree = NewIn<TTreeView>(sheet.GetOwner());
  for (const wchar_t* text : {L"a", L"b"}) tree->GetItems().Add(text);
  return *tree;
}

// Which handler frees what: the page's OnEnter its page control, the others the form.
enum class Answer { PageEnterFreesPages, EnterFreesForm, ClickFreesForm };

const struct {
  const char* Name;
  std::function<TWinControl&(TTabSheet&)> Make;
  TPoint Point;  // On the first line.
  Answer Handler;
} kCases[] = {
    {"list view", NewListView, {12, 8}, Answer::PageEnterFreesPages},
    {"list view", NewListView, {12, 8}, Answer::EnterFreesForm},
    {"tree view", NewTreeView, {24, 8}, Answer::ClickFreesForm},
};

TEST_F(NativeProcedureTest, AHandlerOfTheClickMayFreeThePageControlOrTheForm) {
  for (const auto& [name, make, point, handler] : kCases) {
    SCOPED_TRACE(testing::Message() << name << ", handler " << int(handler));
    const ObjectPages objectPages;
    auto& before = Add<TEdit>({10, 10, 100, 31});
    const Link<TPageControl> pages = &Add<TPageControl>({10, 40, 400, 300});
    TTabSheet& sheet = *pages->AddPage(L"One");
    TWinControl& control = make(sheet);
    control.SetBoundsRect({10, 10, 200, 150});
    control.SetParent(&sheet);
    before.SetFocus();
    Pump();
    bool armed = true;
    const auto free = [&, frees = handler] {
      if (!std::exchange(armed, false)) return;
      frees == Answer::PageEnterFreesPages ? pages->Free() : FreeForm();
      SpoilFreedSystemMemory();
    };
    const auto freeOn = [&free](TObject*) { free(); };
    switch (handler) {
      case Answer::PageEnterFreesPages:
        sheet.OnEnter = freeOn;
        break;
      case Answer::EnterFreesForm:
        control.OnEnter = freeOn;
        break;
      case Answer::ClickFreesForm:
        control.OnClick = freeOn;
        break;
    }
    Click(At(control, point));
    Pump();
    EXPECT_FALSE(armed);
    EXPECT_FALSE(pages);
    // What is left still takes input.
    if (handler == Answer::PageEnterFreesPages) {
      Click(before);
      Type(L"x");
      EXPECT_EQ(before.GetText(), L"x");
    }
    FreeForm();
  }
}

}  // namespace
}  // namespace trovana
