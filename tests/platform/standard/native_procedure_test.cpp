// A stock control's own window procedure raises events while it runs: the focus that it takes on a
// click enters the control and the page that holds it, and the click comes back to the control as
// a notice. A handler of those may free the control, its page control or the form, though the
// procedure still has its work to finish.
#include <cstring>
#include <functional>
#include <vector>

#include "tests/support/object_pages.h"
#include "tests/support/window_test.h"
#include "trovana/platform/standard/containers/page_control.h"
#include "trovana/platform/standard/lists/combo_box.h"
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
      std::memset(block, 0xDD, size);
      blocks.push_back(block);
    }
  }
  for (void* block : blocks) ::HeapFree(::GetProcessHeap(), 0, block);
}

TListView& NewListView(TComponent* owner) {
  auto* view = NewIn<TListView>(owner);
  view->SetViewStyle(vsList);
  for (const wchar_t* text : {L"a", L"b"}) view->GetItems().Add(text);
  return *view;
}

TTreeView& NewTreeView(TComponent* owner) {
  auto* tree = NewIn<TTreeView>(owner);
  for (const wchar_t* text : {L"a", L"b"}) tree->GetItems().Add(text);
  return *tree;
}

// Which handler frees what.
enum class Answer { PageEnterFreesPages, EnterFreesControl, EnterFreesForm, ClickFreesForm };

const struct {
  const char* Name;
  std::function<TWinControl&(TComponent*)> Make;
  TPoint Point;  // On the first line.
  Answer Handler;
} kCases[] = {
    {"list view", NewListView, {12, 8}, Answer::PageEnterFreesPages},
    {"list view", NewListView, {12, 8}, Answer::EnterFreesControl},
    {"list view", NewListView, {12, 8}, Answer::EnterFreesForm},
    {"tree view", NewTreeView, {24, 8}, Answer::ClickFreesForm},
};

TEST_F(NativeProcedureTest, AHandlerOfTheClickMayFreeTheControlThePageControlOrTheForm) {
  for (const auto& [name, make, point, handler] : kCases) {
    SCOPED_TRACE(testing::Message() << name << ", handler " << int(handler));
    const ObjectPages objectPages;
    auto& before = Add<TEdit>({10, 10, 100, 31});
    const Link<TPageControl> pages = &Add<TPageControl>({10, 40, 400, 300});
    TTabSheet& sheet = *pages->AddPage(L"One");
    const Link<TWinControl> control = &make(&Form());
    control->SetBoundsRect({10, 10, 200, 150});
    control->SetParent(&sheet);
    before.SetFocus();
    Pump();
    bool armed = true;
    const auto free = [&, frees = handler] {
      if (!std::exchange(armed, false)) return;
      switch (frees) {
        case Answer::PageEnterFreesPages:
          pages->Free();
          break;
        case Answer::EnterFreesControl:
          control->Free();
          break;
        default:
          FreeForm();
      }
      SpoilFreedSystemMemory();
    };
    const auto freeOn = [&free](TObject*) { free(); };
    switch (handler) {
      case Answer::PageEnterFreesPages:
        sheet.OnEnter = freeOn;
        break;
      case Answer::EnterFreesControl:
      case Answer::EnterFreesForm:
        control->OnEnter = freeOn;
        break;
      case Answer::ClickFreesForm:
        control->OnClick = freeOn;
        break;
    }
    Click(At(*control, point));
    Pump();
    EXPECT_FALSE(armed);
    EXPECT_FALSE(control);
    if (handler == Answer::PageEnterFreesPages) {
      EXPECT_FALSE(pages);
    }
    // What is left still takes input.
    if (handler == Answer::PageEnterFreesPages || handler == Answer::EnterFreesControl) {
      Click(before);
      Type(L"x");
      EXPECT_EQ(before.GetText(), L"x");
    }
    if (handler == Answer::EnterFreesControl) {
      TTabSheet& second = *pages->AddPage(L"Two");
      Click(At(*pages, pages->TabRect(1).Center()));
      EXPECT_EQ(pages->GetActivePage(), &second);
    }
    FreeForm();
  }
}

TEST_F(NativeProcedureTest, AHandlerOfTheClickMayFreeTheMDIChildThatHoldsTheControl) {
  const ObjectPages objectPages;
  Form().SetFormStyle(fsMDIForm);
  const Link child = NewIn<TForm>(&Form());
  child->SetFormStyle(fsMDIChild);
  child->SetBounds(0, 0, 300, 250);
  auto* before = NewIn<TEdit>(child.get());
  before->SetBoundsRect({10, 10, 100, 31});
  before->SetParent(child);
  TListView& view = NewListView(child);
  view.SetBoundsRect({10, 40, 200, 190});
  view.SetParent(child);
  child->Show();
  before->SetFocus();
  Pump();
  int entered = 0;
  view.OnEnter = [&](TObject*) {
    if (entered++) return;
    child->Free();
    SpoilFreedSystemMemory();
  };
  Click(At(view, {12, 8}));
  Pump();
  EXPECT_EQ(entered, 1);
  EXPECT_FALSE(child);
  // The frame still takes new children.
  auto* next = NewIn<TForm>(&Form());
  next->SetFormStyle(fsMDIChild);
  next->Show();
  Pump();
  EXPECT_EQ(Form().GetActiveMDIChild(), next);
}

TEST_F(NativeProcedureTest, TheEditBoxOfAComboBoxFreedOnEnterStaysAnEditBoxUntilItGoes) {
  // A click on the button of a combo box with an edit box puts the focus into the edit box while
  // the combo box's procedure runs, and the procedure goes on to use the edit box.
  const ObjectPages objectPages;
  auto& before = Add<TEdit>({10, 10, 100, 31});
  const Link combo(&Add<TComboBox>({10, 40, 200, 60}));
  combo->GetItems().Add(L"a");
  before.SetFocus();
  Pump();
  COMBOBOXINFO info{.cbSize = sizeof info};
  ASSERT_TRUE(::GetComboBoxInfo(combo->GetHandle(), &info));
  LRESULT linesAfterFree = 0;
  combo->OnEnter = [&](TObject*) {
    combo->Free();
    linesAfterFree = ::SendMessageW(info.hwndItem, EM_GETLINECOUNT, 0, 0);
  };
  Click(At(*combo, {combo->GetWidth() - 6, combo->GetHeight() / 2}));
  Pump();
  EXPECT_FALSE(combo);
  EXPECT_EQ(linesAfterFree, 1);
  Click(before);
  Type(L"x");
  EXPECT_EQ(before.GetText(), L"x");
}

}  // namespace
}  // namespace trovana
