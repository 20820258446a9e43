#include "trovana/ui/grid/filter/filter_control_dialog.h"

#include <windows.h>

#include <utility>

#include "tests/support/object_pages.h"
#include "tests/support/window_test.h"
#include "tests/ui/grid/filter/filter_source_fixture.h"
#include "tests/ui/grid/records/layout_fixture.h"
#include "trovana/platform/controls/screen.h"
#include "trovana/platform/core/event.h"
#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/core/scope.h"
#include "trovana/ui/data/filter/criteria_items.h"
#include "trovana/ui/data/filter/data_filter.h"
#include "trovana/ui/editors/button/button.h"
#include "trovana/ui/editors/dropdown/combo/combo_box.h"
#include "trovana/ui/editors/edit/custom_edit.h"
#include "trovana/ui/grid/records/filter_box/filter_box_view_infos.h"
#include "trovana/ui/grid/records/options/filtering.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {
namespace {

class FilterControlDialogTest : public test::WindowTest {
 protected:
  void SetUp() override { TfmFilterControlDialog::LastBounds() = TRect(-1, -1, -1, -1); }
  void TearDown() override { TfmFilterControlDialog::LastBounds() = TRect(-1, -1, -1, -1); }

  TTestFilterSource* Source = NewIn<TTestFilterSource>(&Form());
};

TEST_F(FilterControlDialogTest, OkAppliesTheFilterBuiltFromTheKeyboard) {
  Form();
  bool shown = false;
  int applied = 0;
  TRect firstBounds;
  test::ModalFormAnswer answer([&](TCustomForm& form) {
    auto& dialog = static_cast<TfmFilterControlDialog&>(form);
    EXPECT_EQ(dialog.GetCaption(), L"Filter builder - [untitled.flt]");
    EXPECT_EQ(dialog.GetButton(L"btSave").GetCaption(), L"&Save As...");
    EXPECT_EQ(dialog.GetButton(L"btApply").GetCaption(), L"&Apply");
    EXPECT_EQ(dialog.GetClientWidth(), 552);
    firstBounds = dialog.GetBoundsRect();
    const TRect area = Screen().GetWorkAreaRect();
    EXPECT_LE(std::abs(firstBounds.Left + firstBounds.Width() / 2 - (area.Left + area.Right) / 2),
              1);
    ASSERT_TRUE(test::WaitUntil([&] { return dialog.GetFilterControl()->Focused(); }));
    test::PressKey(VK_INSERT);
    EXPECT_EQ(dialog.GetFilterControl()->GetRowCount(), 2);
    dialog.SetBounds(firstBounds.Left + 30, firstBounds.Top + 20, 600, 340);
    test::Click(dialog.GetButton(L"btOk"));
  });
  const bool ok = ShowFilterControlDialog(
      Source, nullptr, clDefault, nullptr, L"", [&](TObject*) { shown = true; },
      [&](TObject*) { ++applied; });
  EXPECT_TRUE(ok);
  EXPECT_TRUE(shown);
  EXPECT_EQ(applied, 1);
  ASSERT_EQ(Source->Criteria->GetRootList()->GetCount(), 1);
  EXPECT_EQ(static_cast<const TcxFilterCriteriaItem*>(Source->Criteria->GetRootList()->GetItem(0))
                ->GetLinkedObject(),
            Source->Name());

  // The next time it opens where it was left, at the same size; Esc closes it with Cancel.
  test::ModalFormAnswer again([&](TCustomForm& form) {
    EXPECT_EQ(form.GetBoundsRect(), TRect(firstBounds.Left + 30, firstBounds.Top + 20,
                                          firstBounds.Left + 630, firstBounds.Top + 360));
    auto& dialog = static_cast<TfmFilterControlDialog&>(form);
    EXPECT_EQ(dialog.GetFilterControl()->GetRowCount(), 2) << "the view's filter is loaded";
    test::PressKey(VK_INSERT);
    test::PressKey(VK_ESCAPE);
  });
  EXPECT_FALSE(ShowFilterControlDialog(Source, nullptr, clDefault, nullptr, L""));
  EXPECT_EQ(Source->Criteria->GetRootList()->GetCount(), 1);
}

// A handler of the dialog may free it as it closes or changes its size: the dialog is not freed
// again, and what OK applied before it closed stays applied.
TEST_F(FilterControlDialogTest, AHandlerMayFreeTheDialog) {
  using Act = void (*)(TfmFilterControlDialog & dialog, bool& freed);
  const struct {
    const char* name;
    Act act;
    bool applied;
  } cases[] = {
      {"OnClose after OK",
       [](TfmFilterControlDialog& dialog, bool& freed) {
         dialog.OnClose = [&freed](TObject* sender, TCloseAction&) {
           if (!std::exchange(freed, true)) sender->Free();
         };
         test::PressKey(VK_INSERT);
         test::Click(dialog.GetButton(L"btOk"));
       },
       true},
      {"OnHide after Esc",
       [](TfmFilterControlDialog& dialog, bool& freed) {
         dialog.OnHide = [&freed](TObject* sender) {
           if (!std::exchange(freed, true)) sender->Free();
         };
         test::PressKey(VK_ESCAPE);
       },
       false},
      {"OnResize",
       [](TfmFilterControlDialog& dialog, bool& freed) {
         dialog.OnResize = [&freed](TObject* sender) {
           if (!std::exchange(freed, true)) sender->Free();
         };
         dialog.SetBounds(dialog.GetLeft(), dialog.GetTop(), dialog.GetWidth() + 40,
                          dialog.GetHeight());
       },
       false},
  };
  Form();
  for (const auto& [name, act, applied] : cases) {
    SCOPED_TRACE(name);
    const test::ObjectPages pages;
    Source->Criteria->Clear();
    bool freed = false;
    test::ModalFormAnswer answer([&, act = act](TCustomForm& form) {
      auto& dialog = static_cast<TfmFilterControlDialog&>(form);
      ASSERT_TRUE(test::WaitUntil([&] { return dialog.GetFilterControl()->Focused(); }));
      act(dialog, freed);
    });
    EXPECT_EQ(ShowFilterControlDialog(Source, nullptr, clDefault, nullptr, L""), applied);
    EXPECT_TRUE(freed);
    EXPECT_EQ(Source->Criteria->GetRootList()->GetCount(), applied ? 1 : 0);
    test::Pump();
  }
}

// The filter control gets its window as the dialog is shown; a resize handler of the control may
// free the dialog then, which ends the showing with nothing applied. The dialog lives on pages of
// its own, so that any use of it faults.
TEST_F(FilterControlDialogTest, AResizeHandlerOfTheFilterControlMayFreeTheDialogAsItIsShown) {
  static bool freed = false;
  freed = false;
  SetEventProbe([](const EventBase& event, TObject* sender) {
    auto* control = dynamic_cast<TcxCustomFilterControl*>(sender);
    if (freed || !control || &event != &control->OnResize) return;
    TCustomForm* dialog = GetParentForm(control);
    if (!dialog || !dialog->GetVisible()) return;
    freed = true;
    dialog->Free();
  });
  const ScopeExit noProbe([] { SetEventProbe(nullptr); });
  Form();
  const test::ObjectPages pages;
  // Closes the dialog should it outlive the handler.
  const test::StandingAnswer close(test::IsModalForm, test::Dismiss);
  EXPECT_FALSE(ShowFilterControlDialog(Source, nullptr, clDefault, nullptr, L""));
  EXPECT_TRUE(freed);
  EXPECT_EQ(Source->Criteria->GetRootList()->GetCount(), 0);
  test::Pump();
}

TEST_F(FilterControlDialogTest, AnInvalidValueKeepsTheDialogOpen) {
  Form();
  test::ModalFormAnswer answer([&](TCustomForm& form) {
    auto& dialog = static_cast<TfmFilterControlDialog&>(form);
    TcxCustomFilterControl& control = *dialog.GetFilterControl();
    control.AddCondition(nullptr);
    auto* condition = static_cast<TcxConditionViewInfo*>(control.GetRowList()[1]);
    control.FocusElement(condition, fhkField);
    control.EditField();
    control.ListChosen(1);
    control.FocusElement(condition, fhkValue, 0);
    control.EditValue(0, 0);
    control.GetValueEditor()->SetEditValue(Variant(L"abc"));
    {
      test::MessageBoxAnswer box;
      test::Click(dialog.GetButton(L"btOk"));
      EXPECT_EQ(box.GetText(), L"Invalid value");
    }
    EXPECT_TRUE(dialog.GetFilterControl()->GetValueEditor());
    EXPECT_TRUE(dialog.GetVisible());
    control.CloseValueEditor(false);
    test::Click(dialog.GetButton(L"btCancel"));
  });
  EXPECT_FALSE(ShowFilterControlDialog(Source, nullptr, clDefault, nullptr, L""));
  EXPECT_EQ(Source->Criteria->GetRootList()->GetCount(), 0);
}

TEST_F(FilterControlDialogTest, EscFirstClosesAnOpenListThenTheDialog) {
  Form();
  test::ModalFormAnswer answer([&](TCustomForm& form) {
    auto& dialog = static_cast<TfmFilterControlDialog&>(form);
    TcxCustomFilterControl& control = *dialog.GetFilterControl();
    ASSERT_TRUE(test::WaitUntil([&] { return control.Focused(); }));
    test::PressKey(VK_INSERT);
    test::PressKey(VK_RETURN);
    ASSERT_TRUE(test::WaitUntil([&] { return control.GetListCombo().GetDroppedDown(); }));
    test::PressKey(VK_ESCAPE);
    EXPECT_FALSE(control.GetListCombo().GetDroppedDown());
    EXPECT_TRUE(dialog.GetVisible());
    EXPECT_EQ(dialog.GetModalResult(), mrNone);
    test::PressKey(VK_ESCAPE);
  });
  EXPECT_FALSE(ShowFilterControlDialog(Source, nullptr, clDefault, nullptr, L""));
  EXPECT_EQ(Source->Criteria->GetRootList()->GetCount(), 0);
}

TEST_F(FilterControlDialogTest, SaveAsAndOpenGoThroughFilesAndNameThemInTheCaption) {
  Form();
  wchar_t folder[MAX_PATH];
  ::GetTempPathW(MAX_PATH, folder);
  const std::wstring file = std::wstring(folder) + L"filter-builder-test.flt";
  const std::wstring damaged = std::wstring(folder) + L"filter-builder-damaged.flt";
  // Left by an earlier run, the file would make the save dialog ask whether to replace it.
  ::DeleteFileW(file.c_str());
  ::DeleteFileW(damaged.c_str());
  test::ModalFormAnswer answer([&](TCustomForm& form) {
    auto& dialog = static_cast<TfmFilterControlDialog&>(form);
    TcxCustomFilterControl& control = *dialog.GetFilterControl();
    control.AddCondition(nullptr);
    control.AddCondition(nullptr);
    {
      const test::SystemDialogAnswer save([&](HWND) { test::Type(file + L"\n"); });
      test::Click(dialog.GetButton(L"btSave"));
    }
    EXPECT_EQ(dialog.GetCaption(), L"Filter builder - [" + file + L"]");
    ASSERT_NE(::GetFileAttributesW(file.c_str()), INVALID_FILE_ATTRIBUTES);

    TMemoryStream saved;
    saved.LoadFromFile(file);
    const std::span<const uint8_t> bytes = saved.GetBytes();
    // A file cut short is refused, and the filter being edited stays as it was.
    TMemoryStream cut{TBytes(bytes.begin(), bytes.begin() + bytes.size() / 2)};
    cut.SaveToFile(damaged);
    control.Clear();
    control.AddCondition(nullptr);
    {
      const test::SystemDialogAnswer open([&](HWND) { test::Type(damaged + L"\n"); });
      test::MessageBoxAnswer box;
      test::Click(dialog.GetButton(L"btOpen"));
      EXPECT_FALSE(box.GetText().empty());
    }
    EXPECT_EQ(control.GetRowCount(), 2);
    EXPECT_EQ(dialog.GetCaption(), L"Filter builder - [" + file + L"]");

    {
      const test::SystemDialogAnswer open([&](HWND) { test::Type(file + L"\n"); });
      test::Click(dialog.GetButton(L"btOpen"));
    }
    EXPECT_EQ(control.GetRowCount(), 3);
    EXPECT_EQ(dialog.GetCaption(), L"Filter builder - [" + file + L"]");
    test::Click(dialog.GetButton(L"btCancel"));
  });
  EXPECT_FALSE(ShowFilterControlDialog(Source, nullptr, clDefault, nullptr, folder));
  ::DeleteFileW(file.c_str());
  ::DeleteFileW(damaged.c_str());
}

// The filter builder of a grid's view, opened by the customize button of the view's filter box.
// A condition added in it goes to the view's filter by OK, or by Apply with the builder left open;
// the filter's change handler frees the grid. A builder left open is emptied, and Cancel closes it.
class GridFilterBuilderFreeingTest : public RecordLayoutTest {
 protected:
  void SetUp() override { TfmFilterControlDialog::LastBounds() = TRect(-1, -1, -1, -1); }
  void TearDown() override { TfmFilterControlDialog::LastBounds() = TRect(-1, -1, -1, -1); }

  void ExpectApplyingSurvivesFreeing(const wchar_t* button) {
    AppendRecords(6);
    View().GetFilterBox()->SetVisible(fvAlways);
    Settle();
    bool freed = false;
    Data().GetFilter().OnChanged = [&](TObject*) {
      if (std::exchange(freed, true)) return;
      Grid().Free();
    };
    bool closed = false;
    test::ModalFormAnswer answer([&](TCustomForm& form) {
      auto& dialog = static_cast<TfmFilterControlDialog&>(form);
      ASSERT_TRUE(test::WaitUntil([&] { return dialog.GetFilterControl()->Focused(); }));
      test::PressKey(VK_INSERT);
      ASSERT_EQ(dialog.GetFilterControl()->GetRowCount(), 2);
      test::Click(dialog.GetButton(button));
      EXPECT_TRUE(freed);
      if (dialog.GetModalResult() == mrNone) {
        EXPECT_EQ(dialog.GetFilterControl()->GetRowCount(), 1) << "only the root is left";
        test::Click(dialog.GetButton(L"btCancel"));
      }
      closed = dialog.GetModalResult() != mrNone;
    });
    TcxGridFilterButtonsViewInfo& buttons = *ViewInfo().GetFilterViewInfo()->GetButtonsViewInfo();
    for (int index = 0; index < buttons.GetCount(); ++index) {
      TcxCustomGridFilterButtonViewInfo* customize = buttons.GetItem(index);
      if (!Is<TcxGridFilterCustomizeButtonViewInfo>(customize)) continue;
      test::Click(test::At(*View().GetSite(), customize->Bounds.Center()));
      break;
    }
    test::Pump();
    EXPECT_TRUE(freed);
    EXPECT_TRUE(closed);
  }
};

TEST_F(GridFilterBuilderFreeingTest, Ok) { ExpectApplyingSurvivesFreeing(L"btOk"); }
TEST_F(GridFilterBuilderFreeingTest, Apply) { ExpectApplyingSurvivesFreeing(L"btApply"); }

// While the builder is shown, the grid under it still paints and raises events, and a handler of
// one may free a column, the view, the grid or the form. Apply and OK then apply nothing of what
// went, and OK closes the builder. Everything lives on pages of its own, so that a use of what went
// faults.
class GridFilterBuilderShownFreeingTest : public GridFilterBuilderFreeingTest {
 protected:
  void ExpectOkAppliesNothingOnceGone(const std::function<void()>& free) {
    const test::ObjectPages pages;
    View(3);
    AppendRecords(3);
    const Link<TcxCustomGridTableView> view(&View());
    bool leftOpen = false;
    test::ModalFormAnswer answer([&](TCustomForm& form) {
      auto& dialog = static_cast<TfmFilterControlDialog&>(form);
      ASSERT_TRUE(test::WaitUntil([&] { return dialog.GetFilterControl()->Focused(); }));
      // A condition on the first column, whose value is being edited.
      TcxCustomFilterControl& control = *dialog.GetFilterControl();
      test::PressKey(VK_INSERT);
      ASSERT_EQ(control.GetRowCount(), 2);
      control.FocusElement(control.GetRowList()[1], fhkValue, 0);
      control.EditValue(0, 0);
      ASSERT_NE(control.GetValueEditor(), nullptr);
      control.GetValueEditor()->SetEditValue(Variant(L"r1c0"));
      free();
      test::Pump();
      test::Click(dialog.GetButton(L"btApply"));
      test::Click(dialog.GetButton(L"btOk"));
    });
    // Closes the builder should OK have left it open.
    const test::StandingAnswer close(test::IsModalForm, [&](HWND window) {
      leftOpen = true;
      test::Dismiss(window);
    });
    View().GetFiltering()->ShowFilterDialog(nullptr);
    EXPECT_FALSE(leftOpen);
    // With the view left, nothing is applied of the column that went.
    if (view) {
      EXPECT_TRUE(Data().GetFilter().HasNoConditions());
    }
    test::Pump();
  }
};

TEST_F(GridFilterBuilderShownFreeingTest, TheColumnGoes) {
  ExpectOkAppliesNothingOnceGone([&] { View().GetItem(0)->Free(); });
}
TEST_F(GridFilterBuilderShownFreeingTest, TheViewGoes) {
  ExpectOkAppliesNothingOnceGone([&] { View().Free(); });
}
TEST_F(GridFilterBuilderShownFreeingTest, TheGridGoes) {
  ExpectOkAppliesNothingOnceGone([&] { Grid().Free(); });
}
TEST_F(GridFilterBuilderShownFreeingTest, TheFormGoes) {
  ExpectOkAppliesNothingOnceGone([&] { FreeForm(); });
}

}  // namespace
}  // namespace trovana::ui
