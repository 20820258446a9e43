// Handlers that free the grid while the table view is still at work: during a layout or a paint,
// a deletion of several records, the editor's opening by F2, the posting of a typed value, the
// scrolling of a held header, a paint while an edge or a header is dragged, the drop of a dragged
// edge and a key's search for the record to focus.
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <limits>
#include <ostream>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/dialogs.h"
#include "tests/support/event_answer.h"
#include "tests/support/object_pages.h"
#include "tests/ui/grid/table/table_fixture.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/date_time.h"
#include "trovana/platform/graphics/clipboard.h"
#include "trovana/platform/standard/text/edit.h"
#include "trovana/ui/data/filter/data_filter.h"
#include "trovana/ui/data/rows/controller_groups.h"
#include "trovana/ui/data/summary/data_summary.h"
#include "trovana/ui/data/summary/summary_item.h"
#include "trovana/ui/data/summary/summary_items.h"
#include "trovana/ui/data/support/variant_compare.h"
#include "trovana/ui/editors/edit/custom_edit.h"
#include "trovana/ui/editors/edit/properties/properties.h"
#include "trovana/ui/grid/navigator/navigator_buttons.h"
#include "trovana/ui/grid/navigator/navigator_view_info.h"
#include "trovana/ui/grid/records/data/data_controller.h"
#include "trovana/ui/grid/records/editing/editing_controller.h"
#include "trovana/ui/grid/records/filter_box/filter_box_view_infos.h"
#include "trovana/ui/grid/records/items/item_data_binding.h"
#include "trovana/ui/grid/records/options/filtering.h"
#include "trovana/ui/grid/records/rows/view_data.h"
#include "trovana/ui/grid/table/options/special_row_options.h"
#include "trovana/ui/grid/table/styles/table_styles.h"
#include "trovana/ui/grid/table/view_infos/group_by_box_view_info.h"
#include "trovana/ui/grid/table/view_infos/indicator_view_info.h"
#include "trovana/ui/grid/table/view_infos/special_row_view_infos.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {
namespace {

class FreeingHandlersTest : public GridTableViewTest {
 protected:
  void SetUp() override {
    AppendRecords(8);
    Settle();
  }

  // What a handler frees, with the column or the view that it is raised for.
  template <class Sender>
  struct Free {
    const char* Name;
    std::function<void(Sender&)> Run;
  };
  std::vector<Free<TcxGridColumn>> ColumnFrees() {
    return {{"the column", [](TcxGridColumn& column) { column.Free(); }},
            {"the view", [this](TcxGridColumn&) { View().Free(); }},
            {"the grid", [this](TcxGridColumn&) { Grid().Free(); }},
            {"the form", [this](TcxGridColumn&) { FreeForm(); }}};
  }
  std::vector<Free<TcxGridTableView>> ViewFrees() {
    return {{"the view", [](TcxGridTableView& view) { view.Free(); }},
            {"the grid", [this](TcxGridTableView&) { Grid().Free(); }},
            {"the form", [this](TcxGridTableView&) { FreeForm(); }}};
  }

  TPoint CellPoint(int row, int column) {
    return ScreenPoint(Row(row).GetCellViewInfoByItem(&Column(column))->Bounds.Center());
  }

  // Gives the column a check that refuses every value, in properties of its own, which go with
  // it: a column's default ones are shared.
  void RefuseValuesOf(TcxGridColumn& column) {
    column.SetPropertiesClassName(L"TcxTextEditProperties");
    column.GetProperties()->OnValidate = [](TObject*, Variant&, std::wstring& errorText,
                                            bool& error) {
      error = true;
      errorText = L"Not that";
    };
  }

  // The ways that open the editor of the focused cell, at row 2 and column 1: F2, a typed letter,
  // and a click, or a double click where the click alone does not open it.
  struct Opening {
    const char* Name;
    std::function<void()> Open;
  };
  std::vector<Opening> EditorOpenings(bool doubleClick = false) {
    std::vector<Opening> openings{{"F2", [] { test::PressKey(VK_F2); }},
                                  {"a letter", [] { test::Type(L"x"); }}};
    if (doubleClick) {
      openings.push_back({"a double click", [this] { test::DoubleClick(CellPoint(2, 1)); }});
    } else {
      openings.push_back({"a click", [this] { test::Click(CellPoint(2, 1)); }});
    }
    return openings;
  }

  // One run of ForEachFreeingCall: the call of a handler at which it frees.
  class FreeingRun {
   public:
    explicit FreeingRun(int call) : FCall(call) {}

    // For the handler: counts its call while the action is done, and answers whether this is the
    // call at which to free.
    bool FreesNow() { return FArmed && ++FCalls == FCall; }
    // Does the action with the handler counting, and lets the messages settle; answers whether the
    // handler was called as often as the call at which to free.
    bool Act(const std::function<void()>& act) {
      FArmed = true;
      act();
      test::Pump();
      FArmed = false;
      return Reached();
    }
    bool Reached() const { return FCalls >= FCall; }
    int GetCall() const { return FCall; }
    int GetCalls() const { return FCalls; }
    // The next run frees at that call, where it lies beyond the next one.
    void ResumeAt(int call) { FResume = call; }
    int GetResume() const { return FResume; }

    friend std::ostream& operator<<(std::ostream& out, const FreeingRun& run) {
      return out << "call " << run.FCall;
    }

   private:
    int FCall;
    int FCalls = 0;
    int FResume = 0;
    bool FArmed = false;
  };

  static constexpr int kEveryCall = std::numeric_limits<int>::max();

  // Frees at the first call of a handler, then at the second, and so on, until the action of a run
  // calls the handler fewer times than that or `most` calls have had their turn; answers how many
  // have. Each run starts from a new form and makes its objects on pages of their own, so that any
  // use of what was freed faults: `run` makes the grid ready, gives a handler the run's FreesNow,
  // does the action with Act and checks what is left. What is left goes while the run is still
  // there, so that a handler that its going raises finds the run and frees nothing.
  int ForEachFreeingCall(int most, const std::function<void(FreeingRun&)>& run) {
    int turns = 0;
    for (int call = 1; call <= most;) {
      FreeForm();
      const test::ObjectPages pages;
      FreeingRun each(call);
      run(each);
      FreeForm();
      if (!each.Reached()) break;
      turns = call;
      call = std::max(call + 1, each.GetResume());
    }
    return turns;
  }

  // What a handler frees: the column that raised it, the grid, or the form that owns them.
  enum class Target { kColumn, kGrid, kForm };

  // Frees the target of a handler that `column` raised; `freed` follows it until it has gone.
  void FreeTarget(Target target, TcxCustomGridTableItem* column, Link<TObject>& freed) {
    freed = target == Target::kColumn ? static_cast<TObject*>(column)
            : target == Target::kGrid ? static_cast<TObject*>(&Grid())
                                      : &Form();
    if (target == Target::kForm) return FreeForm();
    freed->Free();
  }

  // Gives the focus to the filter row's cell of the first column and types there; the editor stays
  // open with the text.
  void TypeInTheFilterRow(const wchar_t* text) {
    FocusGrid();
    View().GetViewData()->GetFilterRow()->SetFocused(true);
    Controller().SetFocusedItem(&Column(0));
    Settle();
    test::Type(text);
    Settle();
  }

  // Rows as high as their cells, with the record focused and at the top, and the mouse resting on
  // the second row.
  void FocusAmongRowsOfVaryingHeights(int focused) {
    View().GetOptionsView()->SetCellAutoHeight(true);
    FocusGrid();
    Controller().FocusRecordIndex(focused, false);
    Controller().SetTopRecordIndex(focused);
    Settle();
    test::MoveMouse(RowCentre(1));
    test::Pump();
  }
};

// The text handler runs while a cell is calculated: in a layout of the view, after a change of
// the data, or in the recalculation of one record.
TEST_F(FreeingHandlersTest, ADataTextHandlerFreesTheGridWhileACellIsCalculated) {
  const std::function<void()> changes[] = {
      [this] { Column(0).SetWidth(120); },
      [this] { Data().SetValue(2, 1, Variant(L"changed")); },
      [this] { View().GetViewData()->RecordAt(2)->Invalidate(&Column(1)); },
  };
  for (const auto& change : changes) {
    Freed = false;
    View();
    AppendRecords(8);
    bool armed = false;
    const auto freeGrid = FreeGridOnce();
    Column(1).OnGetDataText = [&armed, freeGrid](TcxCustomGridTableItem*, int, std::wstring&) {
      if (armed) freeGrid();
    };
    armed = true;
    change();
    test::Pump();
    EXPECT_TRUE(Freed);
  }
}

// A row calculated again lays out a covered cell's spanning cell too; the handler frees the grid
// at the spanning cell's text.
TEST_F(FreeingHandlersTest, ADataTextHandlerFreesTheGridWhileACoveredCellsSpanIsCalculated) {
  Grid().Free();
  Fill({{L"a", L"same"}, {L"b", L"same"}, {L"c", L"other"}});
  Column(1).GetOptions()->SetCellMerging(true);
  Settle();
  ASSERT_TRUE(Row(1).ExistingCell(1)->IsMergedIntoAbove());
  bool armed = false;
  const auto freeGrid = FreeGridOnce();
  Column(1).OnGetDataText = [&armed, freeGrid](TcxCustomGridTableItem*, int record, std::wstring&) {
    if (armed && record == 0) freeGrid();
  };
  armed = true;
  View().GetViewData()->RecordAt(1)->Invalidate(&Column(1));
  test::Pump();
  EXPECT_TRUE(Freed);
}

// Under the mouse, a cell of a column with buttons measures its editor to see whether a button
// turns hot, and then lays itself out again; the handler frees the grid at either text query.
TEST_F(FreeingHandlersTest, ADataTextHandlerFreesTheGridWhileACellsButtonTurnsHot) {
  for (const int freeingQuery : {1, 2}) {
    Freed = false;
    AppendRecords(4);
    Column(1).SetPropertiesClassName(L"TcxComboBoxProperties");
    View().GetOptionsView()->SetShowEditButtons(gsebAlways);
    Settle();
    const TRect cell = Row(2).GetCellViewInfoByItem(&Column(1))->Bounds;
    test::MoveMouse(ScreenPoint({cell.Left + 4, (cell.Top + cell.Bottom) / 2}));
    test::Pump();
    const auto freeGrid = FreeGridOnce();
    int queries = 0;
    bool armed = false;
    Column(1).OnGetDataText = [&, freeGrid](TcxCustomGridTableItem*, int, std::wstring&) {
      if (armed && ++queries == freeingQuery) freeGrid();
    };
    armed = true;
    test::MoveMouse(ScreenPoint({cell.Right - 6, (cell.Top + cell.Bottom) / 2}));
    EXPECT_TRUE(test::WaitUntil([&] { return Freed; })) << freeingQuery;
  }
}

// The mouse leaves a cell whose button was hot: the cell returns to its normal look and lays itself
// out again, and the handler frees the grid at its text.
TEST_F(FreeingHandlersTest, ADataTextHandlerFreesTheGridWhenTheMouseLeavesAHotCell) {
  Column(1).SetPropertiesClassName(L"TcxComboBoxProperties");
  View().GetOptionsView()->SetShowEditButtons(gsebAlways);
  Settle();
  const TRect cell = Row(2).GetCellViewInfoByItem(&Column(1))->Bounds;
  const int middle = (cell.Top + cell.Bottom) / 2;
  test::MoveMouse(ScreenPoint({cell.Left + 4, middle}));
  test::MoveMouse(ScreenPoint({cell.Right - 6, middle}));
  test::Pump();
  ASSERT_EQ(Row(2).GetCellViewInfoByItem(&Column(1))->GetState(), cdsHot);
  bool armed = false;
  const auto freeGrid = FreeGridOnce();
  Column(1).OnGetDataText = [&armed, freeGrid](TcxCustomGridTableItem*, int record, std::wstring&) {
    if (armed && record == 2) freeGrid();
  };
  armed = true;
  test::MoveMouse(ScreenPoint(Row(5).GetCellViewInfoByItem(&Column(0))->Bounds.Center()));
  EXPECT_TRUE(test::WaitUntil([&] { return Freed; }));
}

// The mouse goes on from a merged cell's own row into the row it covers: the covered cell hands the
// move to the spanning cell, which returns to its normal look, and the handler frees the grid at
// its text.
TEST_F(FreeingHandlersTest, ADataTextHandlerFreesTheGridWhenTheMouseMovesIntoACoveredCell) {
  Grid().Free();
  Fill({{L"a", L"same"}, {L"b", L"same"}, {L"c", L"other"}});
  Column(1).SetPropertiesClassName(L"TcxComboBoxProperties");
  Column(1).GetOptions()->SetCellMerging(true);
  View().GetOptionsView()->SetShowEditButtons(gsebAlways);
  Settle();
  const TRect own = Row(0).ExistingCell(1)->GetOwnBounds();
  const TRect covered = Row(1).ExistingCell(1)->Bounds;
  ASSERT_TRUE(Row(1).ExistingCell(1)->IsMergedIntoAbove());
  test::MoveMouse(ScreenPoint({own.Left + 4, own.Center().Y}));
  test::MoveMouse(ScreenPoint({own.Right - 6, own.Center().Y}));
  test::Pump();
  ASSERT_EQ(Row(0).ExistingCell(1)->GetState(), cdsHot);
  bool armed = false;
  const auto freeGrid = FreeGridOnce();
  Column(1).OnGetDataText = [&armed, freeGrid](TcxCustomGridTableItem*, int, std::wstring&) {
    if (armed) freeGrid();
  };
  armed = true;
  test::MoveMouse(ScreenPoint({covered.Left + 4, covered.Center().Y}));
  EXPECT_TRUE(test::WaitUntil([&] { return Freed; }));
}

// Del deletes the three selected records; the handler runs at the first of them.
class DeletionFreeingTest : public FreeingHandlersTest {
 protected:
  void ExpectDeletionSurvivesFreeing() {
    View().GetOptionsSelection()->SetMultiSelect(true);
    test::Click(CellPoint(1, 0));
    test::Click(CellPoint(3, 0), mbLeft, {ssShift});
    test::Pump();
    ASSERT_EQ(Controller().GetSelectedRecordCount(), 3);
    test::ModalFormAnswer ok([](TCustomForm& form) { form.SetModalResult(mrOk); });
    test::PressKey(VK_DELETE);
    test::Pump();
    EXPECT_TRUE(Freed);
  }
};

TEST_F(DeletionFreeingTest, OnBeforeDelete) {
  const auto freeGrid = FreeGridOnce();
  Data().OnBeforeDelete = [freeGrid](TcxCustomDataController*, int) { freeGrid(); };
  ExpectDeletionSurvivesFreeing();
}

TEST_F(DeletionFreeingTest, OnAfterDelete) {
  const auto freeGrid = FreeGridOnce();
  Data().OnAfterDelete = [freeGrid](TcxCustomDataController*) { freeGrid(); };
  ExpectDeletionSurvivesFreeing();
}

// F2, a typed letter and a click each open the editor of the focused cell, and placing the editor
// over its cell runs OnInitEdit.
TEST_F(FreeingHandlersTest, AnOnInitEditHandlerFreesTheGridWhileTheEditorOpens) {
  for (const auto& [name, open] : EditorOpenings()) {
    Freed = false;
    View().GetOptionsBehavior()->SetImmediateEditor(false);
    AppendRecords(8);
    test::Click(CellPoint(2, 1));
    test::Pump();
    ASSERT_FALSE(Controller().GetEditingController()->IsEditing()) << name;
    View().GetOptionsBehavior()->SetImmediateEditor(true);
    const auto freeGrid = FreeGridOnce();
    View().OnInitEdit = [freeGrid](TcxCustomGridTableView*, TcxCustomGridTableItem*,
                                   TcxCustomEdit*) { freeGrid(); };
    open();
    test::Pump();
    EXPECT_TRUE(Freed) << name;
  }
}

// The editor that F2, a letter or a click opens asks the column for its properties; the handler
// that answers frees the column, or the form that owns the grid, and no editor is opened.
TEST_F(FreeingHandlersTest, APropertiesHandlerFreesItsColumnOrTheFormWhileTheEditorOpens) {
  for (const bool freesForm : {false, true}) {
    for (const auto& [name, open] : EditorOpenings()) {
      FreeForm();
      const test::ObjectPages pages;
      View().GetOptionsBehavior()->SetImmediateEditor(false);
      AppendRecords(8);
      test::Click(CellPoint(2, 1));
      test::Pump();
      ASSERT_FALSE(Controller().GetEditingController()->IsEditing()) << name;
      View().GetOptionsBehavior()->SetImmediateEditor(true);
      const Link<TcxGrid> grid(&Grid());
      const Link<TcxGridColumn> column(&Column(1));
      bool freed = false;
      Column(1).OnGetPropertiesForEdit = [&](TcxCustomGridTableItem*, TcxCustomGridRecord*,
                                             TcxCustomEditProperties*&) {
        if (std::exchange(freed, true)) return;
        if (freesForm) {
          FreeForm();
        } else {
          column->Free();
        }
      };
      open();
      test::Pump();
      const std::string what = std::string(name) + (freesForm ? ", the form" : ", the column");
      EXPECT_TRUE(freed) << what;
      EXPECT_FALSE(column) << what;
      if (freesForm) {
        EXPECT_FALSE(grid) << what;
      } else {
        EXPECT_FALSE(Controller().GetEditingController()->IsEditing()) << what;
      }
    }
  }
}

// The combo box that F2, a letter or a double click opens in a cell places its inner edit as it is
// entered; the inner edit's resize handler frees the grid or the form at each of its calls in turn,
// and the editor goes with them.
TEST_F(FreeingHandlersTest, AnInnerEditResizeHandlerFreesTheGridOrTheFormWhileTheEditorOpens) {
  constexpr int kFreeingCalls = 4;
  for (const Target what : {Target::kGrid, Target::kForm}) {
    for (const auto& [name, open] : EditorOpenings(true)) {
      const int turns = ForEachFreeingCall(kFreeingCalls, [&](FreeingRun& run) {
        AppendRecords(8);
        Column(1).SetPropertiesClassName(L"TcxComboBoxProperties");
        FocusGrid();
        Controller().FocusRecordIndex(2, false);
        Controller().SetFocusedItem(&Column(1));
        Settle();
        Link<TObject> freed;
        View().OnInitEdit = [&](TcxCustomGridTableView*, TcxCustomGridTableItem* item,
                                TcxCustomEdit* edit) {
          edit->GetInnerControl()->OnResize = [&, item](TObject*) {
            if (run.FreesNow()) FreeTarget(what, item, freed);
          };
        };
        if (!run.Act(open)) return;
        EXPECT_FALSE(freed) << name << " " << static_cast<int>(what) << ", " << run;
      });
      EXPECT_GT(turns, 0) << name << " " << static_cast<int>(what);
    }
  }
}

// A letter typed into the new item row's open editor starts the record's insertion; a handler of
// the insertion frees the view, the grid or the form, and the typing ends with them.
TEST_F(FreeingHandlersTest,
       AnInsertionHandlerFreesTheViewTheGridOrTheFormAsATypedLetterStartsEditing) {
  using Install = void (*)(TcxGridDataController&, std::function<void()>);
  const struct {
    const char* name;
    Install install;
  } handlers[] = {
      {"OnBeforeInsert",
       [](TcxGridDataController& data, std::function<void()> handler) {
         data.OnBeforeInsert = [handler](TcxCustomDataController*) { handler(); };
       }},
      {"OnAfterInsert",
       [](TcxGridDataController& data, std::function<void()> handler) {
         data.OnAfterInsert = [handler](TcxCustomDataController*) { handler(); };
       }},
  };
  for (const std::string target : {"the view", "the grid", "the form"}) {
    for (const auto& [name, install] : handlers) {
      FreeForm();
      const test::ObjectPages pages;
      View().GetNewItemRow()->SetVisible(true);
      AppendRecords(8);
      FocusGrid();
      Controller().FocusRecordIndex(0, false);
      test::PressKey(VK_UP);
      ASSERT_TRUE(Controller().IsNewItemRowRecordFocused()) << name;
      test::PressKey(VK_F2);
      test::Pump();
      ASSERT_TRUE(Controller().GetEditingController()->IsEditing()) << name;
      const Link<TcxGridTableView> view(&View());
      const Link<TcxGrid> grid(&Grid());
      bool freed = false;
      install(Data(), [&] {
        if (std::exchange(freed, true)) return;
        if (target == "the view") view->Free();
        if (target == "the grid") grid->Free();
        if (target == "the form") FreeForm();
      });
      test::Type(L"x");
      test::Pump();
      const std::string what = std::string(name) + ", freeing " + target;
      EXPECT_TRUE(freed) << what;
      EXPECT_FALSE(view) << what;
    }
  }
}

// A letter typed into an open editor starts the record's edit, and the record is calculated again:
// as a row of its own, or, where rows are as high as their cells, with the size of the view. A
// content style handler frees the view, the grid or the form at each of its calls in turn; the
// typing goes no further with what has gone, and a grid that is left takes changes again.
TEST_F(FreeingHandlersTest, AStyleHandlerFreesTheViewTheGridOrTheFormAsATypedLetterStartsAnEdit) {
  const auto frees = ViewFrees();
  for (const bool autoHeight : {false, true}) {
    for (const auto& [freedName, free] : frees) {
      const std::string what =
          std::string(autoHeight ? "rows as high as their cells, " : "rows of one height, ") +
          freedName;
      const int turns = ForEachFreeingCall(kEveryCall, [&](FreeingRun& run) {
        AppendRecords(4);
        View().GetOptionsView()->SetCellAutoHeight(autoHeight);
        Settle();
        test::Click(CellPoint(1, 1));
        ASSERT_TRUE(test::WaitUntil([&] {
          return Controller().GetEditingController()->IsEditing();
        })) << what;
        test::Pump();
        ASSERT_FALSE(Data().IsEditing()) << what;
        const Link<TcxGrid> grid(&Grid());
        const Link<TcxGridTableView> view(&View());
        View().GetStyles()->OnGetContentStyle = [&](TcxCustomGridTableView*, TcxCustomGridRecord*,
                                                    TcxCustomGridTableItem*, TcxStyle*&) {
          if (view && run.FreesNow()) free(*view);
        };
        if (!run.Act([] { test::Type(L"1"); })) return;
        EXPECT_FALSE(view) << what << " freed at " << run;
        EXPECT_FALSE(grid && grid->IsChangeLocked()) << what << " freed at " << run;
      });
      EXPECT_GT(turns, 0) << what;
    }
  }
}

// The filter box's customize button and the navigator's Filter button ask the view's handlers
// whether they show a dialog of their own before the filter builder opens; the handler frees the
// view, the grid or the form without saying that it is done, and no builder opens.
TEST_F(FreeingHandlersTest, AFilterDialogHandlerFreesTheViewTheGridOrTheFormAtAFilterButton) {
  using Install = void (*)(TcxGridTableView&, std::function<void()>);
  const struct {
    const char* name;
    Install install;
  } handlers[] = {
      {"OnFilterDialogShow",
       [](TcxGridTableView& view, std::function<void()> handler) {
         view.OnFilterDialogShow = [handler](TcxCustomGridTableView*, TcxCustomGridTableItem*,
                                             bool&) { handler(); };
       }},
      {"OnFilterCustomization",
       [](TcxGridTableView& view, std::function<void()> handler) {
         view.OnFilterCustomization = [handler](TcxCustomGridTableView*, bool&) { handler(); };
       }},
  };
  const struct {
    const char* name;
    std::function<TRect()> bounds;
  } buttons[] = {
      {"the customize button",
       [this] { return ViewInfo().GetFilterViewInfo()->GetButtonsViewInfo()->GetItem(2)->Bounds; }},
      {"the navigator's Filter button",
       [this] {
         TcxNavigatorControlButtons& navigator = *View().GetNavigatorButtons();
         return ViewInfo()
             .GetNavigatorViewInfo()
             ->GetButtonInfo(navigator.GetButton(nbiFilter))
             ->Bounds;
       }},
  };
  for (const std::string target : {"the view", "the grid", "the form"}) {
    for (const auto& [name, install] : handlers) {
      for (const auto& [buttonName, bounds] : buttons) {
        FreeForm();
        const test::ObjectPages pages;
        AppendRecords(3);
        View().GetFilterBox()->SetVisible(fvAlways);
        View().GetOptionsView()->SetNavigator(true);
        Settle();
        const Link<TcxGridTableView> view(&View());
        const Link<TcxGrid> grid(&Grid());
        int builders = 0;
        const test::StandingAnswer cancel(test::IsModalForm, [&builders](HWND window) {
          ++builders;
          test::Dismiss(window);
        });
        bool freed = false;
        install(View(), [&] {
          if (std::exchange(freed, true)) return;
          if (target == "the view") view->Free();
          if (target == "the grid") grid->Free();
          if (target == "the form") FreeForm();
        });
        test::Click(ScreenPoint(bounds().Center()));
        test::Pump();
        const std::string what = std::string(buttonName) + ", " + name + " freeing " + target;
        EXPECT_TRUE(freed) << what;
        EXPECT_FALSE(view) << what;
        EXPECT_EQ(builders, 0) << what;
      }
    }
  }
}

// While a cell is edited, the grid asks the column for its editor's properties again and again: as
// F2 opens the editor and reads the value into it, as Enter or Down posts a typed value, and as
// Down moves an editor that is always shown to the next record. The handler that answers frees
// the column, or the form that owns the grid, at each of those askings in turn.
TEST_F(FreeingHandlersTest,
       APropertiesHandlerFreesItsColumnOrTheFormAtEachAskingWhileACellIsEdited) {
  const auto clickCell = [this] {
    test::Click(CellPoint(2, 1));
    test::Pump();
  };
  const auto typeInCell = [clickCell] {
    clickCell();
    test::Type(L"typed");
  };
  const struct {
    const char* name;
    bool alwaysShowEditor;
    std::function<void()> prepare;
    std::function<void()> act;
  } actions[] = {
      {"F2 opening the editor", false,
       [this, clickCell] {
         View().GetOptionsBehavior()->SetImmediateEditor(false);
         clickCell();
       },
       [] { test::PressKey(VK_F2); }},
      {"Enter posting a typed value", false, typeInCell, [] { test::PressKey(VK_RETURN); }},
      {"Down posting a typed value", false, typeInCell, [] { test::PressKey(VK_DOWN); }},
      {"Down moving an editor that is always shown", true, clickCell,
       [] { test::PressKey(VK_DOWN); }},
  };
  for (const bool freesForm : {false, true}) {
    for (const auto& [name, alwaysShowEditor, prepare, act] : actions) {
      const int askings = ForEachFreeingCall(kEveryCall, [&](FreeingRun& run) {
        AppendRecords(8);
        View().GetOptionsBehavior()->SetAlwaysShowEditor(alwaysShowEditor);
        FocusGrid();
        prepare();
        test::Pump();
        const Link<TcxGrid> grid(&Grid());
        const Link<TcxGridColumn> column(&Column(1));
        Column(1).OnGetPropertiesForEdit = [&](TcxCustomGridTableItem*, TcxCustomGridRecord*,
                                               TcxCustomEditProperties*&) {
          if (!run.FreesNow()) return;
          if (freesForm) {
            FreeForm();
          } else {
            column->Free();
          }
        };
        // The action asks fewer times.
        if (!run.Act(act)) return;
        const std::string what = std::string(name) + ", asking " + std::to_string(run.GetCall()) +
                                 (freesForm ? ", freeing the form" : ", freeing the column");
        EXPECT_FALSE(column) << what;
        if (freesForm) {
          EXPECT_FALSE(grid) << what;
          return;
        }
        // An editor that is always shown opens on the column that takes the focus.
        if (!alwaysShowEditor) {
          EXPECT_FALSE(Controller().GetEditingController()->IsEditing()) << what;
        }
        const int focused = Controller().GetFocusedRecordIndex();
        test::PressKey(VK_DOWN);
        test::Pump();
        EXPECT_EQ(Controller().GetFocusedRecordIndex(), focused + 1) << what;
      });
      EXPECT_GT(askings, 0) << name;
    }
  }
}

// A typed value is checked when Down posts it before moving on, and when Enter writes it and
// closes the editor; the check raises the value-changed handlers, of the column's properties and
// of the view, and the handler frees the grid.
TEST_F(FreeingHandlersTest, AValueChangedHandlerFreesTheGridWhileTheTypedValueIsPosted) {
  using Install = std::function<void(const std::function<void()>&)>;
  const struct {
    const char* name;
    Install install;
  } handlers[] = {
      {"the column's",
       [this](const std::function<void()>& handler) {
         Column(1).GetProperties()->OnEditValueChanged = [handler](TObject*) { handler(); };
       }},
      {"the view's",
       [this](const std::function<void()>& handler) {
         View().OnEditValueChanged = [handler](TcxCustomGridTableView*, TcxCustomGridTableItem*) {
           handler();
         };
       }},
  };
  for (const auto& [name, install] : handlers) {
    for (const WORD key : {VK_DOWN, VK_RETURN}) {
      Freed = false;
      AppendRecords(8);
      const auto freeGrid = FreeGridOnce();
      bool armed = false;
      install([&armed, freeGrid] {
        if (armed) freeGrid();
      });
      test::Click(CellPoint(2, 1));
      ASSERT_TRUE(test::WaitUntil([&] { return Controller().GetEditingController()->IsEditing(); }))
          << name;
      test::Type(L"typed");
      test::Pump();
      armed = true;
      test::PressKey(key);
      test::Pump();
      EXPECT_TRUE(Freed) << name << " handler, key " << key;
    }
  }
}

TEST_F(FreeingHandlersTest, AScrollingHandlerFreesTheGridWhileAHeldHeaderScrollsTheColumns) {
  Column(2).SetWidth(ViewInfo().GetClientWidth());
  Settle();
  ASSERT_GT(ViewInfo().GetDataWidth(), ViewInfo().GetClientWidth());
  const auto freeGrid = FreeGridOnce();
  View().OnLeftPosChanged = [freeGrid](TObject*) { freeGrid(); };
  const TRect cell = Header().GetItem(0)->Bounds;
  const int y = (cell.Top + cell.Bottom) / 2;
  const TRect area = ViewInfo().GetHScrollAreaBounds();
  test::HoldMouse(ScreenPoint(cell.Center()));
  test::MoveMouse(ScreenPoint({cell.Center().X + 20, y}));
  test::MoveMouse(ScreenPoint({area.Right - 5, y}));
  EXPECT_TRUE(test::WaitUntil([&] { return Freed; }));
  test::ReleaseMouse();
  test::Pump();
}

// The picture that follows a dragged header is the header as the view draws it; the handler frees
// the grid, or only the view.
TEST_F(FreeingHandlersTest, AHeaderDrawingHandlerFreesTheGridWhileTheDraggedHeaderIsPictured) {
  for (const bool wholeGrid : {true, false}) {
    Freed = false;
    bool armed = false;
    Link<TcxGridTableView> view(&View());
    View().OnCustomDrawColumnHeader = [&, wholeGrid](TcxGridTableView*, TcxCanvas&,
                                                     TcxGridColumnHeaderViewInfo*, bool&) {
      if (!armed || std::exchange(Freed, true)) return;
      if (wholeGrid) {
        Grid().Free();
      } else {
        view->Free();
      }
    };
    const TPoint center = Header().GetItem(0)->Bounds.Center();
    test::HoldMouse(ScreenPoint(center));
    test::Pump();
    armed = true;
    test::MoveMouse(ScreenPoint({center.X + 20, center.Y}));
    EXPECT_TRUE(test::WaitUntil([&] { return Freed; })) << wholeGrid;
    test::ReleaseMouse();
    test::Pump();
    EXPECT_FALSE(view) << wholeGrid;
  }
}

// A key that moves the focus asks the focus handler about each record that it passes on its way
// to the one it focuses. The handler frees the grid, letting the record take the focus or
// refusing it; the key goes no further. The grid lives on pages of its own, so that any use of
// what was freed faults.
TEST_F(FreeingHandlersTest, AFocusHandlerFreesTheGridWhileAKeyLooksForTheRecordToFocus) {
  const struct {
    const char* name;
    WORD key;
    TShiftState shift;
    int focused;
    bool newItemRow = false;
  } cases[] = {
      {"Down", VK_DOWN, {}, 3},
      {"Up", VK_UP, {}, 3},
      {"Ctrl+Home", VK_HOME, {ssCtrl}, 3},
      {"Ctrl+End", VK_END, {ssCtrl}, 3},
      {"Up towards the new item row", VK_UP, {}, 1, true},
      {"Page Up towards the new item row", VK_PRIOR, {}, 1, true},
  };
  for (const auto& [name, key, shift, focused, newItemRow] : cases) {
    for (const bool allow : {true, false}) {
      Grid().Free();
      const test::ObjectPages pages;
      Freed = false;
      View().GetNewItemRow()->SetVisible(newItemRow);
      AppendRecords(8);
      FocusGrid();
      Controller().FocusRecordIndex(focused, false);
      Settle();
      View().OnCanFocusRecord = [free = FreeGridOnce(), allow](
                                    TcxCustomGridTableView*, TcxCustomGridRecord*, bool& allowed) {
        allowed = allow;
        free();
      };
      test::PressKey(key, shift);
      test::Pump();
      EXPECT_TRUE(Freed) << name << (allow ? ", allowed" : ", refused");
    }
  }
}

// The navigator's buttons ask whether the records around the focused one may take the focus, as
// a click moves the focus to another record or to a cell of the focused one. The focus handler
// frees the grid at each of those queries in turn, and the grid goes once the navigators are
// refreshed; a freed view does not report its new focused item.
TEST_F(FreeingHandlersTest, AFocusHandlerFreesTheGridWhileTheNavigatorIsRefreshed) {
  const struct {
    const char* name;
    int clickedRow;
    bool focusedItem;
  } cases[] = {
      {"a click on another record", 4, true},
      {"a click on a cell of the focused record", 1, false},
  };
  for (const auto& [name, clickedRow, focusedItem] : cases) {
    ForEachFreeingCall(kEveryCall, [&](FreeingRun& run) {
      Freed = false;
      AppendRecords(8);
      const Link<TcxGrid> grid(&Grid());
      View().GetOptionsView()->SetNavigator(true);
      FocusGrid();
      Controller().FocusRecordIndex(1, false);
      Controller().SetFocusedItem(focusedItem ? &Column(0) : nullptr);
      Settle();
      const TPoint target = CellPoint(clickedRow, 1);
      View().OnCanFocusRecord = [&, free = FreeGridOnce()](TcxCustomGridTableView*,
                                                           TcxCustomGridRecord*, bool&) {
        if (run.FreesNow()) free();
      };
      bool reportedWhenFreed = false;
      View().OnFocusedItemChanged = [&](auto*, auto*, auto*) {
        if (!grid) reportedWhenFreed = true;
      };
      // Every query has had its turn.
      if (!run.Act([&] { test::Click(target); })) return;
      EXPECT_FALSE(grid) << name << ", query " << run.GetCall();
      EXPECT_FALSE(reportedWhenFreed) << name << ", query " << run.GetCall();
    });
  }
}

// Up from the first record takes the new item row, which moves the data focus; the focus handler
// frees the grid, and the key goes no further.
TEST_F(FreeingHandlersTest, AFocusHandlerFreesTheGridWhileUpTakesTheNewItemRow) {
  Grid().Free();
  const test::ObjectPages pages;
  View().GetNewItemRow()->SetVisible(true);
  AppendRecords(8);
  FocusGrid();
  Controller().FocusRecordIndex(0, false);
  Settle();
  View().OnFocusedRecordChanged = [free = FreeGridOnce()](TcxCustomGridTableView*,
                                                          TcxCustomGridRecord*,
                                                          TcxCustomGridRecord*, bool) { free(); };
  test::PressKey(VK_UP);
  test::Pump();
  EXPECT_TRUE(Freed);
}

// The filter row that takes the focus, by Up from the first record or by a click, is shown anew;
// a style handler of its cells frees the grid, and the focusing goes no further.
TEST_F(FreeingHandlersTest, AStyleHandlerFreesTheGridWhileTheFilterRowTakesTheFocus) {
  const struct {
    const char* name;
    std::function<void()> act;
  } ways[] = {
      {"Up", [] { test::PressKey(VK_UP); }},
      {"a click",
       [this] {
         test::Click(ScreenPoint(
             Rows().GetFilterRowViewInfo()->GetCellViewInfoByItem(&Column(1))->Bounds.Center()));
       }},
  };
  for (const auto& [name, act] : ways) {
    Grid().Free();
    const test::ObjectPages pages;
    Freed = false;
    View().GetFilterRow()->SetVisible(true);
    AppendRecords(8);
    FocusGrid();
    Controller().FocusRecordIndex(0, false);
    Settle();
    bool armed = false;
    View().GetStyles()->OnGetContentStyle = [&armed, free = FreeGridOnce()](
                                                TcxCustomGridTableView*, TcxCustomGridRecord*,
                                                TcxCustomGridTableItem*, TcxStyle*&) {
      if (armed) free();
    };
    armed = true;
    act();
    test::Pump();
    EXPECT_TRUE(Freed) << name;
  }
}

// A value typed in the filter row filters as the focus leaves the grid; the rows shown anew ask
// for their texts, and a column's display text handler frees the form at each of them in turn.
TEST_F(FreeingHandlersTest, ADisplayTextHandlerFreesTheFormWhileTheFilterRowFiltersOnExit) {
  constexpr int kFreeingCalls = 12;
  ForEachFreeingCall(kFreeingCalls, [&](FreeingRun& run) {
    Fill({{L"apple", L"x", L""}, {L"apricot", L"y", L""}, {L"banana", L"z", L""}});
    View().GetFilterRow()->SetVisible(true);
    TypeInTheFilterRow(L"a");
    TEdit& other = Add<TEdit>({0, 250, 80, 22});
    const Link<TcxGrid> grid(&Grid());
    Column(1).OnGetDisplayText = [&](TcxCustomGridTableItem*, TcxCustomGridRecord*, std::wstring&) {
      if (run.FreesNow()) FreeForm();
    };
    if (!run.Act([&] { other.SetFocus(); })) return;
    EXPECT_FALSE(grid) << run;
  });
}

// Enter applies a value typed in the filter row, whose condition takes its text from the column's
// values; the column's data text handler frees the column as they are listed.
TEST_F(FreeingHandlersTest, ADataTextHandlerFreesTheColumnWhileTheFilterRowAppliesATypedValue) {
  Grid().Free();
  const test::ObjectPages pages;
  Fill({{L"apple", L"x", L""}, {L"apricot", L"y", L""}, {L"banana", L"z", L""}});
  View().GetFilterRow()->SetVisible(true);
  TypeInTheFilterRow(L"a");
  const Link<TcxGridColumn> column(&Column(0));
  bool armed = true;
  Column(0).OnGetDataText = [&](TcxCustomGridTableItem*, int, std::wstring&) {
    if (std::exchange(armed, false)) column->Free();
  };
  test::PressKey(VK_RETURN);
  test::Pump();
  EXPECT_FALSE(armed);
  EXPECT_FALSE(column);
}

// A click on a cell of the filter row opens its editor, which offers the column's values to pick
// from. The column's data text handler frees the column, the grid or the form at each text in
// turn, as the values are listed among them, and the editor's opening goes no further.
TEST_F(FreeingHandlersTest,
       ADataTextHandlerFreesTheColumnTheGridOrTheFormWhileTheFilterRowOpensItsEditor) {
  constexpr int kFreeingCalls = 12;
  for (const std::string freed : {"the column", "the grid", "the form"}) {
    ForEachFreeingCall(kFreeingCalls, [&](FreeingRun& run) {
      View().GetFilterRow()->SetVisible(true);
      AppendRecords(8);
      Column(1).SetPropertiesClassName(L"TcxTextEditProperties");
      FocusGrid();
      Controller().FocusRecordIndex(0, false);
      Settle();
      const Link<TcxGrid> grid(&Grid());
      const Link<TcxGridColumn> column(&Column(1));
      const TPoint target = ScreenPoint(
          Rows().GetFilterRowViewInfo()->GetCellViewInfoByItem(&Column(1))->Bounds.Center());
      Column(1).OnGetDataText = [&](TcxCustomGridTableItem*, int, std::wstring&) {
        if (!run.FreesNow()) return;
        if (freed == "the form") return FreeForm();
        if (freed == "the grid") return grid->Free();
        column->Free();
      };
      if (!run.Act([&] { test::Click(target); })) return;
      EXPECT_EQ(bool(grid), freed == "the column") << freed << ", " << run;
      EXPECT_EQ(bool(column), freed == "the grid") << freed << ", " << run;
    });
  }
}

// A move of the focus shows the record that had it and the one that has it anew; a column's style
// handler frees the view at the first of them, and the second is left alone.
TEST_F(FreeingHandlersTest, AStyleHandlerFreesTheViewWhileTheRecordsOfAFocusMoveAreShownAnew) {
  Grid().Free();
  const test::ObjectPages pages;
  AppendRecords(8);
  FocusGrid();
  Controller().FocusRecordIndex(0, false);
  Settle();
  Link<TcxGridTableView> view(&View());
  bool armed = false;
  Column(1).GetStyles()->OnGetContentStyle = [&armed, &view](TcxCustomGridTableView*,
                                                             TcxCustomGridRecord*,
                                                             TcxCustomGridTableItem*, TcxStyle*&) {
    if (armed && view) view->Free();
  };
  armed = true;
  test::PressKey(VK_END, {ssCtrl});
  test::Pump();
  EXPECT_FALSE(view);
}

// Handlers raised while the view is laid out or painted. Each frees the grid, or only the view,
// the first time that it runs; the layout or the paint under way finishes, and the parts are gone
// once it has.
class LayoutAndPaintFreeingTest : public FreeingHandlersTest {
 protected:
  using Release = std::function<void()>;
  struct Case {
    const char* name;
    // Gives the handler that releases to the view's or a column's event.
    std::function<void(const Release&)> install;
    // Only the first trigger, when the others do not raise the handler.
    bool firstTriggerOnly = false;
  };
  struct Trigger {
    // Makes the view run the handler.
    std::function<void()> act;
    // Runs before, while the handler does not release yet.
    std::function<void()> prepare = [] {};
  };

  // A layout of the view, and the recalculation of one record, which keeps the heights.
  std::vector<Trigger> Layouts() {
    return {{[this] { Column(0).SetWidth(120); }},
            {[this] { View().GetViewData()->RecordAt(2)->Invalidate(&Column(1)); }}};
  }
  std::vector<Trigger> Paints() {
    return {{[this] {
      View().GetSite()->Invalidate();
      View().GetSite()->Update();
    }}};
  }
  // F2 opening the editor, which calculates its cell again; the best fit of a column, asked for by
  // the program and by a double click on the header's edge, and that of all columns.
  std::vector<Trigger> CellMeasurings() {
    return {{[] { test::PressKey(VK_F2); },
             [this] {
               View().GetOptionsBehavior()->SetImmediateEditor(false);
               test::Click(CellPoint(2, 1));
               test::Pump();
             }},
            {[this] { Column(1).ApplyBestFit(); }},
            {[this] { View().ApplyBestFit(); }},
            {[this] {
              const TRect header = Header().GetItem(1)->Bounds;
              test::DoubleClick(ScreenPoint({header.Right - 1, (header.Top + header.Bottom) / 2}));
            }}};
  }

  // Runs each case after each trigger, freeing the grid and then freeing only the view.
  void ExpectEachCaseSurvivesFreeing(const std::vector<Case>& cases,
                                     const std::vector<Trigger>& triggers) {
    for (const Case& each : cases) {
      const size_t triggerCount = each.firstTriggerOnly ? 1 : triggers.size();
      for (size_t trigger = 0; trigger < triggerCount; ++trigger) {
        for (const bool wholeGrid : {true, false}) {
          Freed = false;
          View().GetOptionsView()->SetCellAutoHeight(true);
          AppendRecords(8);
          Link<TcxGrid> grid(&Grid());
          Link<TcxGridTableView> view(&View());
          bool armed = false;
          const Release release = [this, wholeGrid, view, &armed] {
            if (!armed || Freed || !view) return;
            Freed = true;
            if (wholeGrid) {
              Grid().Free();
            } else {
              view->Free();
            }
          };
          each.install(release);
          triggers[trigger].prepare();
          armed = true;
          triggers[trigger].act();
          test::Pump();
          armed = false;
          const std::string what = std::string(each.name) + ", trigger " + std::to_string(trigger) +
                                   (wholeGrid ? ", freeing the grid" : ", freeing the view");
          EXPECT_TRUE(Freed) << what;
          EXPECT_FALSE(view) << what;
          EXPECT_EQ(static_cast<bool>(grid), !wholeGrid) << what;
        }
      }
    }
  }

  // The handlers that a cell's calculation raises; the height handler only where rows are measured.
  std::vector<Case> CellCalculationCases(bool measuringRows) {
    std::vector<Case> cases = {
        {"OnGetCellHeight",
         [this](const Release& release) {
           View().OnGetCellHeight = [release](TcxCustomGridTableView*, TcxCustomGridRecord*,
                                              TcxCustomGridTableItem*,
                                              TcxGridTableDataCellViewInfo*, int&) { release(); };
         },
         true},
        {"the view's OnGetContentStyle",
         [this](const Release& release) {
           View().GetStyles()->OnGetContentStyle =
               [release](TcxCustomGridTableView*, TcxCustomGridRecord*, TcxCustomGridTableItem*,
                         TcxStyle*&) { release(); };
         }},
        {"a column's OnGetContentStyle",
         [this](const Release& release) {
           Column(1).GetStyles()->OnGetContentStyle =
               [release](TcxCustomGridTableView*, TcxCustomGridRecord*, TcxCustomGridTableItem*,
                         TcxStyle*&) { release(); };
         }},
        {"OnGetDisplayText",
         [this](const Release& release) {
           Column(1).OnGetDisplayText = [release](TcxCustomGridTableItem*, TcxCustomGridRecord*,
                                                  std::wstring&) { release(); };
         }},
    };
    if (!measuringRows) cases.erase(cases.begin());
    return cases;
  }
};

TEST_F(LayoutAndPaintFreeingTest, HandlersOfTheLayout) {
  ExpectEachCaseSurvivesFreeing(CellCalculationCases(true), Layouts());
}

TEST_F(LayoutAndPaintFreeingTest, HandlersOfASingleCellOrColumn) {
  ExpectEachCaseSurvivesFreeing(CellCalculationCases(false), CellMeasurings());
}

TEST_F(LayoutAndPaintFreeingTest, HandlersOfThePaint) {
  ExpectEachCaseSurvivesFreeing(
      {
          {"the view's OnCustomDrawCell",
           [this](const Release& release) {
             View().OnCustomDrawCell = [release](TcxCustomGridTableView*, TcxCanvas&,
                                                 TcxGridTableDataCellViewInfo*,
                                                 bool&) { release(); };
           }},
          {"a column's OnCustomDrawCell",
           [this](const Release& release) {
             Column(1).OnCustomDrawCell = [release](TcxCustomGridTableView*, TcxCanvas&,
                                                    TcxGridTableDataCellViewInfo*,
                                                    bool&) { release(); };
           }},
          {"the view's OnCustomDrawColumnHeader",
           [this](const Release& release) {
             View().OnCustomDrawColumnHeader = [release](TcxGridTableView*, TcxCanvas&,
                                                         TcxGridColumnHeaderViewInfo*,
                                                         bool&) { release(); };
           }},
          {"a column's OnCustomDrawHeader",
           [this](const Release& release) {
             Column(1).OnCustomDrawHeader = [release](TcxGridTableView*, TcxCanvas&,
                                                      TcxGridColumnHeaderViewInfo*,
                                                      bool&) { release(); };
           }},
          {"OnCustomDrawPartBackground",
           [this](const Release& release) {
             View().OnCustomDrawPartBackground = [release](TcxCustomGridTableView*, TcxCanvas&,
                                                           TcxCustomGridCellViewInfo*,
                                                           bool&) { release(); };
           }},
          {"OnCustomDrawIndicatorCell",
           [this](const Release& release) {
             View().GetOptionsView()->SetIndicator(true);
             View().OnCustomDrawIndicatorCell = [release](TcxGridTableView*, TcxCanvas&,
                                                          TcxCustomGridIndicatorItemViewInfo*,
                                                          bool&) { release(); };
           }},
      },
      Paints());
}

// A column's display text handler frees the form that owns the grid, the view and its columns
// while the column's cells are calculated or measured: a record calculated again, a layout, the
// best fit that the program asks for and the one that a double click on the header's sizing edge
// asks for, with rows of one line and rows as high as their cells. The work under way finishes
// with them all, and they go once it is over.
TEST_F(FreeingHandlersTest, ADisplayTextHandlerFreesTheFormThatOwnsTheGridWhileCellsAreMeasured) {
  const struct {
    const char* name;
    std::function<void()> act;
  } triggers[] = {
      {"a record calculated again",
       [this] { View().GetViewData()->RecordAt(2)->Invalidate(&Column(1)); }},
      {"a layout", [this] { Column(0).SetWidth(120); }},
      {"the best fit", [this] { Column(1).ApplyBestFit(); }},
      {"the best fit of every column", [this] { View().ApplyBestFit(); }},
      {"a double click on the sizing edge",
       [this] {
         const TRect header = Header().GetItem(1)->Bounds;
         test::DoubleClick(ScreenPoint({header.Right - 1, (header.Top + header.Bottom) / 2}));
       }},
  };
  for (const bool autoHeight : {false, true}) {
    for (const auto& [name, act] : triggers) {
      FreeForm();
      const test::ObjectPages pages;
      AppendRecords(8);
      View().GetOptionsView()->SetCellAutoHeight(autoHeight);
      Settle();
      const Link<TcxGrid> grid(&Grid());
      const Link<TcxGridColumn> column(&Column(1));
      bool armed = false;
      bool freed = false;
      Column(1).OnGetDisplayText = [&](TcxCustomGridTableItem*, TcxCustomGridRecord*,
                                       std::wstring&) {
        if (!armed || std::exchange(freed, true)) return;
        FreeForm();
      };
      armed = true;
      act();
      test::Pump();
      const std::string what =
          std::string(name) + (autoHeight ? ", rows as high as their cells" : "");
      EXPECT_TRUE(freed) << what;
      EXPECT_FALSE(column) << what;
      EXPECT_FALSE(grid) << what;
    }
  }
}

// A value typed in the filter row filters once its cell is left, or at each key where asked to;
// the filter's change handler frees the grid there, and the editing ends with it.
TEST_F(FreeingHandlersTest, AFilterChangeHandlerFreesTheGridWhileTheFilterRowTakesATypedValue) {
  const struct {
    const char* name;
    bool immediately;
    bool newItemRow;
    std::function<void()> act;
  } cases[] = {
      {"a key, filtering at once", true, false, [] { test::Type(L"p"); }},
      {"Enter", false, false, [] { test::PressKey(VK_RETURN); }},
      {"Down", false, false, [] { test::PressKey(VK_DOWN); }},
      {"Down into the new item row", false, true, [] { test::PressKey(VK_DOWN); }},
      {"Page Down", false, false, [] { test::PressKey(VK_NEXT); }},
      {"the focus leaving the grid", false, false,
       [this] {
         Add<TEdit>({0, 250, 80, 22}).SetFocus();
       }},
  };
  for (const auto& [name, immediately, newItemRow, act] : cases) {
    Grid().Free();
    Freed = false;
    Fill({{L"apple", L"x", L""}, {L"apricot", L"y", L""}, {L"banana", L"z", L""}});
    View().GetFilterRow()->SetVisible(true);
    View().GetNewItemRow()->SetVisible(newItemRow);
    if (immediately) View().GetFilterRow()->SetApplyChanges(fracImmediately);
    TypeInTheFilterRow(L"a");
    ASSERT_TRUE(Controller().GetEditingController()->IsEditing()) << name;
    const Link<TcxGrid> grid(&Grid());
    const auto freeGrid = FreeGridOnce();
    Data().GetFilter().OnChanged = [freeGrid](TObject*) { freeGrid(); };
    act();
    test::Pump();
    EXPECT_TRUE(Freed) << name;
    EXPECT_FALSE(grid) << name;
  }
}

// A click on another record shows the records that lose and take the focus anew; a column's
// display text handler frees the form at each of those texts in turn. The form, as it goes, takes
// the focus from the grid, which would show the same record again under the cell being calculated:
// that waits until the record is laid out.
TEST_F(FreeingHandlersTest, ADisplayTextHandlerFreesTheFormWhileAClickedRecordIsShownAnew) {
  constexpr int kFreeingCalls = 4;
  const int turns = ForEachFreeingCall(kFreeingCalls, [&](FreeingRun& run) {
    AppendRecords(8);
    Column(1).SetPropertiesClassName(L"TcxTextEditProperties");
    FocusGrid();
    Controller().FocusRecordIndex(1, false);
    Settle();
    const Link<TcxGrid> grid(&Grid());
    const TPoint target = CellPoint(3, 0);
    Column(1).OnGetDisplayText = [&](TcxCustomGridTableItem*, TcxCustomGridRecord*, std::wstring&) {
      if (run.FreesNow()) FreeForm();
    };
    run.Act([&] { test::Click(target); });
    EXPECT_FALSE(grid) << run;
  });
  EXPECT_EQ(turns, kFreeingCalls);
}

// Where the rows' heights vary, Page Up and the wheel scroll the rows that stay in sight and lay
// out the ones that come into it; a column's data text handler frees the form that owns the grid
// and its columns at each text in turn, and the scrolling finishes with them before they go.
TEST_F(FreeingHandlersTest, ADataTextHandlerFreesTheFormWhileRowsComeIntoSight) {
  const struct {
    const char* name;
    std::function<void()> scroll;
    int focused;
  } cases[] = {
      {"Page Up", [] { test::PressKey(VK_PRIOR); }, 30},
      {"the wheel, up", [] { test::TurnWheel(1); }, 30},
      {"the wheel, down", [] { test::TurnWheel(-1); }, 0},
  };
  for (const auto& [name, scroll, focused] : cases) {
    ForEachFreeingCall(12, [&](FreeingRun& run) {
      AppendRecords(40);
      Column(1).SetPropertiesClassName(L"TcxTextEditProperties");
      FocusAmongRowsOfVaryingHeights(focused);
      const Link<TcxGrid> grid(&Grid());
      Column(1).OnGetDataText = [&](TcxCustomGridTableItem*, int, std::wstring&) {
        if (run.FreesNow()) FreeForm();
      };
      if (!run.Act(scroll)) return;
      EXPECT_FALSE(grid) << name << ", " << run;
    });
  }
}

// Where the rows' heights vary, a key or the wheel that scrolls lays a page of rows out to count
// them; a header style handler frees the view there, and the scrolling goes no further.
TEST_F(FreeingHandlersTest, AStyleHandlerFreesTheViewWhileAPageOfRowsIsCounted) {
  const struct {
    const char* name;
    int focused;
    std::function<void()> act;
  } cases[] = {
      {"Ctrl+End", 0, [] { test::PressKey(VK_END, {ssCtrl}); }},
      {"Page Up", 30, [] { test::PressKey(VK_PRIOR); }},
      {"the wheel, down", 0, [] { test::TurnWheel(-1); }},
      {"the wheel, up", 30, [] { test::TurnWheel(1); }},
  };
  for (const auto& [name, focused, act] : cases) {
    Grid().Free();
    const test::ObjectPages pages;
    AppendRecords(40);
    FocusAmongRowsOfVaryingHeights(focused);
    Link<TcxGridTableView> view(&View());
    bool armed = false;
    View().GetStyles()->OnGetHeaderStyle = [&](TcxGridTableView*, TcxGridColumn*, TcxStyle*&) {
      if (armed && view) view->Free();
    };
    armed = true;
    act();
    test::Pump();
    EXPECT_FALSE(view) << name;
  }
}

// A properties handler frees its column, the grid or the form at each record's properties that
// the grid asks for in turn: in a layout, in one record's recalculation, or as a click or Down
// moves the focus.
TEST_F(FreeingHandlersTest, APropertiesHandlerFreesItsColumnTheGridOrTheForm) {
  constexpr int kFreeingCalls = 4;
  const struct {
    const char* name;
    std::function<void()> act;
  } changes[] = {
      {"a width", [this] { Column(0).SetWidth(120); }},
      {"a value", [this] { Data().SetValue(2, 1, Variant(L"changed")); }},
      {"a recalculation", [this] { View().GetViewData()->RecordAt(2)->Invalidate(&Column(1)); }},
      {"a click", [this] { test::Click(CellPoint(3, 1)); }},
      {"Down", [] { test::PressKey(VK_DOWN); }},
      {"F2", [] { test::PressKey(VK_F2); }},
      {"Ctrl+C", [] { test::PressKey('C', {ssCtrl}); }},
  };
  for (const Target what : {Target::kColumn, Target::kGrid, Target::kForm}) {
    for (const auto& [name, act] : changes) {
      ForEachFreeingCall(kFreeingCalls, [&](FreeingRun& run) {
        AppendRecords(8);
        Column(1).SetPropertiesClassName(L"TcxTextEditProperties");
        View().GetFilterRow()->SetVisible(true);
        FocusGrid();
        Controller().FocusRecordIndex(1, false);
        Controller().SetFocusedItem(&Column(1));
        Settle();
        Link<TObject> freed;
        Column(1).OnGetProperties = [&](TcxCustomGridTableItem* sender, TcxCustomGridRecord*,
                                        TcxCustomEditProperties*&) {
          if (run.FreesNow()) FreeTarget(what, sender, freed);
        };
        if (!run.Act(act)) return;
        EXPECT_FALSE(freed) << name << " " << static_cast<int>(what) << ", " << run;
      });
    }
  }
}

// A group row's summary asks for its text as the row is laid out, after the caption or under its
// column; the summary item's text handler frees the item at each of those texts in turn, as a
// layout, a click on another row or Down lays the rows out, and the row's layout goes no further
// with the freed summary.
TEST_F(FreeingHandlersTest, ASummaryTextHandlerFreesItsItemWhileAGroupRowIsLaidOut) {
  constexpr int kFreeingCalls = 4;
  const struct {
    const char* name;
    std::function<void()> act;
  } changes[] = {
      {"a width", [this] { Column(0).SetWidth(120); }},
      {"a click", [this] { test::Click(RowCentre(3)); }},
      {"Down", [] { test::PressKey(VK_DOWN); }},
  };
  for (const TcxGridGroupSummaryLayout layout : {gslStandard, gslAlignWithColumns}) {
    for (const auto& [name, act] : changes) {
      ForEachFreeingCall(kFreeingCalls, [&](FreeingRun& run) {
        Fill({{L"a", L"x"}, {L"b", L"x"}, {L"c", L"y"}, {L"d", L"y"}});
        auto* item = static_cast<TcxDataSummaryItem*>(
            Data().GetSummary().GetDefaultGroupSummaryItems().Add());
        item->SetItemLink(&Column(0));
        item->SetKind(skCount);
        View().GetOptionsView()->SetGroupSummaryLayout(layout);
        Column(1).SetGroupIndex(0);
        Data().GetGroups().FullExpand();
        FocusGrid();
        Controller().FocusRecordIndex(0, false);
        Settle();
        const Link<TcxDataSummaryItem> freed(item);
        item->OnGetText = [&](TcxDataSummaryItem* sender, const Variant&, bool, std::wstring&) {
          if (run.FreesNow()) sender->Free();
        };
        if (!run.Act(act)) return;
        EXPECT_FALSE(freed) << name << ", layout " << static_cast<int>(layout) << ", " << run;
      });
    }
  }
}

// Up from the first record takes the new item row, and from there the filter row; each row that
// takes or lets go of the focus is shown anew. A column's display text handler frees the column
// at each of those texts in turn, and the focusing goes no further with the rows made anew.
TEST_F(FreeingHandlersTest, ADisplayTextHandlerFreesItsColumnWhileUpTakesASpecialRow) {
  constexpr int kFreeingCalls = 8;
  const struct {
    const char* name;
    bool fromNewItemRow;
  } cases[] = {
      {"from the first record", false},
      {"from the new item row", true},
  };
  for (const auto& [name, fromNewItemRow] : cases) {
    ForEachFreeingCall(kFreeingCalls, [&](FreeingRun& run) {
      View().GetNewItemRow()->SetVisible(true);
      View().GetFilterRow()->SetVisible(true);
      AppendRecords(8);
      Column(1).SetPropertiesClassName(L"TcxTextEditProperties");
      Column(1).SetSortOrder(soDescending);
      FocusGrid();
      test::PressKey(VK_HOME, {ssCtrl});
      if (fromNewItemRow) {
        test::PressKey(VK_UP);
        test::Pump();
        ASSERT_TRUE(Controller().IsNewItemRowRecordFocused()) << name;
      }
      Settle();
      const Link<TcxGridColumn> column(&Column(1));
      Column(1).OnGetDisplayText = [&](TcxCustomGridTableItem* sender, TcxCustomGridRecord*,
                                       std::wstring&) {
        if (run.FreesNow()) sender->Free();
      };
      if (!run.Act([] { test::PressKey(VK_UP); })) return;
      EXPECT_FALSE(column) << name << ", " << run;
    });
  }
}

// A click on another cell of the focused record, and a click or Tab while the cell is edited, move
// the focus to the next column: the editor closes and posts the typed value, and the record shows
// both columns anew. The rows are sorted by the column that had the focus, so that its going builds
// them again. The display text handler of either column frees its column, the grid or the form at
// each of those texts in turn, and the focusing goes no further with what was freed; the view's
// handler of the move, which reads the item that had the focus, is not given a freed one.
TEST_F(FreeingHandlersTest,
       ADisplayTextHandlerFreesItsColumnTheGridOrTheFormAsTheFocusedItemMoves) {
  constexpr int kFreeingCalls = 6;
  const auto typeInCell = [] {
    test::PressKey(VK_F2);
    test::Type(L"x");
  };
  const auto clickNextCell = [this] { test::Click(CellPoint(1, 2)); };
  // Each move with the free that reaches a path of its own.
  const struct {
    const char* name;
    Target what;
    std::function<void()> act;
    std::function<void()> prepare = [] {};
  } moves[] = {
      {"a click on another cell, freeing the column", Target::kColumn, clickNextCell},
      {"a click on another cell, freeing the form", Target::kForm, clickNextCell},
      {"a click while the cell is edited, freeing the grid", Target::kGrid, clickNextCell,
       typeInCell},
      {"Tab while the cell is edited, freeing the column", Target::kColumn,
       [] { test::PressKey(VK_TAB); },
       [this, typeInCell] {
         View().GetOptionsBehavior()->SetFocusCellOnTab(true);
         typeInCell();
       }},
  };
  for (const auto& [name, what, act, prepare] : moves) {
    ForEachFreeingCall(kFreeingCalls, [&](FreeingRun& run) {
      AppendRecords(8);
      Column(1).SetPropertiesClassName(L"TcxTextEditProperties");
      Column(1).SetSortOrder(soDescending);
      FocusGrid();
      Controller().FocusRecordIndex(1, false);
      Controller().SetFocusedItem(&Column(1));
      prepare();
      Settle();
      Link<TObject> freed;
      const auto freeAtCall = [&](TcxCustomGridTableItem* sender, TcxCustomGridRecord*,
                                  std::wstring&) {
        if (run.FreesNow()) FreeTarget(what, sender, freed);
      };
      Column(1).OnGetDisplayText = freeAtCall;
      Column(2).OnGetDisplayText = freeAtCall;
      std::wstring previousCaption;
      View().OnFocusedItemChanged = [&](auto*, TcxCustomGridTableItem* previous, auto*) {
        if (previous) previousCaption = previous->GetCaption();
      };
      if (!run.Act(act)) return;
      EXPECT_FALSE(freed) << name << ", " << run;
    });
  }
}

// A column that sorts by its display text reads each record's text for the sorting, and again for
// the rows laid out after it, through its data text handler. The handler frees its column, the
// grid or the form at each of those texts in turn, and neither the sorting nor the layout goes on
// with what was freed.
TEST_F(FreeingHandlersTest, ADataTextHandlerFreesItsColumnTheGridOrTheFormWhileTheRowsAreSorted) {
  constexpr int kFreeingCalls = 40;
  const struct {
    const char* name;
    Target what;
  } cases[] = {
      {"the column", Target::kColumn}, {"the grid", Target::kGrid}, {"the form", Target::kForm}};
  for (const auto& [name, what] : cases) {
    ForEachFreeingCall(kFreeingCalls, [&](FreeingRun& run) {
      // Texts whose starts are alike, so that the records that share a start are compared too.
      Fill({{L"", L"same start b"},
            {L"", L"other c"},
            {L"", L"same start a"},
            {L"", L"other a"},
            {L"", L"same start c"},
            {L"", L"other b"}});
      Column(1).GetOptions()->SetSortByDisplayText(isbtOn);
      Settle();
      Link<TObject> freed;
      Column(1).OnGetDataText = [&](TcxCustomGridTableItem* sender, int, std::wstring&) {
        if (run.FreesNow()) FreeTarget(what, sender, freed);
      };
      if (!run.Act([this] { Column(1).SetSortOrder(soAscending); })) return;
      EXPECT_FALSE(freed) << name << ", " << run;
    });
  }
}

// A click on a header sorts by its column, or groups by it where sorting groups. The records are
// ordered by the data controller's comparison handler, or, where the column sorts by its display
// text, by the texts that its data text handler gives, to a comparison handler or to the column's
// grouping of dates by month, and by texts made with the properties that its properties handler
// gives; the handler frees the column, the view, the grid or the form at each of its calls in
// turn. Neither the sorting nor the grouping goes on with what has gone, and a grid that is left
// takes changes again. (A text handler that frees as a click sorts by the texts alone is tried
// above.)
TEST_F(FreeingHandlersTest, AComparisonOrTextHandlerFreesWhatAHeaderClickSortsOrGroupsBy) {
  enum class Freeing { kCompare, kDataText, kDataTextOfACompare, kProperties };
  const struct {
    const char* name;
    bool groupBySorting;
    Freeing by;
    bool byMonth = false;
  } cases[] = {
      {"a click that sorts, OnCompare", false, Freeing::kCompare},
      {"a click that sorts, OnGetDataText with OnCompare", false, Freeing::kDataTextOfACompare},
      {"a click that groups, OnCompare", true, Freeing::kCompare},
      {"a click that groups dates by month, OnGetDataText", true, Freeing::kDataText, true},
      {"a click that sorts, OnGetProperties", false, Freeing::kProperties},
  };
  const auto frees = ColumnFrees();
  for (const auto& [name, groupBySorting, by, byMonth] : cases) {
    for (const auto& [freedName, free] : frees) {
      const int turns = ForEachFreeingCall(kEveryCall, [&](FreeingRun& run) {
        if (byMonth) {
          Column(1).GetDataBinding()->SetValueType(L"DateTime");
          Column(1).SetDateTimeGrouping(dtgByMonth);
          for (const TDateTime date : {EncodeDate(2026, 3, 9), EncodeDate(2026, 1, 20),
                                       EncodeDate(2026, 3, 2), EncodeDate(2026, 1, 5)}) {
            Data().SetValue(Data().AppendRecord(), 1, Variant::Date(date));
          }
        } else {
          Fill({{L"", L"b"}, {L"", L"c"}, {L"", L"a"}, {L"", L"b"}});
        }
        View().GetOptionsCustomize()->SetGroupBySorting(groupBySorting);
        if (by != Freeing::kCompare) Column(1).GetOptions()->SetSortByDisplayText(isbtOn);
        Settle();
        const Link<TcxGrid> grid(&Grid());
        const Link<TcxGridTableView> view(&View());
        const Link<TcxGridColumn> column(&Column(1));
        // Only the calls of the ordering count: those of the layout after it are tried elsewhere.
        bool ordered = false;
        Data().OnSortingChanged = [&](auto*) { ordered = true; };
        Data().OnGroupingChanged = [&](auto*) { ordered = true; };
        const auto freeing = [&] {
          if (!ordered && run.FreesNow() && column) free(*column);
        };
        if (by == Freeing::kProperties) {
          Column(1).OnGetProperties = [&](auto&&...) { freeing(); };
        } else if (by != Freeing::kCompare) {
          Column(1).OnGetDataText = [&](auto&&...) { freeing(); };
        }
        if (by == Freeing::kCompare || by == Freeing::kDataTextOfACompare) {
          Data().OnCompare = [&](auto*, int, int, int, const Variant& a, const Variant& b,
                                 int& compare) {
            compare = VarCompareWithArrays(a, b);
            if (by == Freeing::kCompare) freeing();
          };
        }
        const TPoint header = ScreenPoint(Header().GetItem(1)->Bounds.Center());
        if (!run.Act([&] { test::Click(header); })) return;
        const std::string what =
            std::string(name) + ", " + freedName + " freed at " + testing::PrintToString(run);
        EXPECT_FALSE(view && column) << what;
        EXPECT_FALSE(view && view->IsUpdateLocked()) << what;
        EXPECT_FALSE(grid && grid->IsChangeLocked()) << what;
      });
      EXPECT_GT(turns, 1) << name << ", " << freedName;
    }
  }
}

// A column is brought into view when End focuses the last one, beyond the right edge, and when a
// key is pressed in the editor of a cell that has been scrolled away from: the view scrolls to the
// focused record, where it is out of sight, and then to the column. The view's handler of either
// scrolling frees the column, the view, the grid or the form at each of its calls in turn, and
// bringing the column into view goes no further with what has gone.
TEST_F(FreeingHandlersTest, AScrollingHandlerFreesWhatIsFocusedWhileAColumnIsBroughtIntoView) {
  constexpr int kColumnCount = 8;
  constexpr int kRecordCount = 30;
  // The fixture's columns are 80 wide, and the grid's borders and scroll bar take some of its
  // width.
  constexpr int kPartlyShownColumn = kGridWidth / 80 - 1;
  enum class Scrolled { kNone, kDown, kLeft };
  const struct {
    const char* name;
    bool editing;
    Scrolled away;
  } cases[] = {
      {"End, OnLeftPosChanged", false, Scrolled::kNone},
      {"End with the record out of sight, OnTopRecordIndexChanged", false, Scrolled::kDown},
      {"a key in the editor, its record out of sight, OnTopRecordIndexChanged", true,
       Scrolled::kDown},
      {"a key in the editor, its column out of sight, OnLeftPosChanged", true, Scrolled::kLeft},
  };
  const auto frees = ColumnFrees();
  for (const auto& [name, editing, away] : cases) {
    for (const auto& [freedName, free] : frees) {
      const int turns = ForEachFreeingCall(kEveryCall, [&](FreeingRun& run) {
        View(kColumnCount);
        AppendRecords(kRecordCount);
        FocusGrid();
        const std::string what =
            std::string(name) + ", " + freedName + " freed at " + testing::PrintToString(run);
        // The edited cell is one that the view shows in part, and scrolls to when it is clicked.
        const int focusedColumn = editing ? kPartlyShownColumn : 0;
        test::Click(CellPoint(0, focusedColumn));
        test::Pump();
        // A click on the focused cell opens its editor.
        if (Controller().IsEditing() != editing) test::PressKey(editing ? VK_F2 : VK_ESCAPE);
        if (away == Scrolled::kDown) Controller().SetTopRecordIndex(kRecordCount / 2);
        Controller().SetLeftPos(0);
        Settle();
        ASSERT_EQ(Controller().GetLeftPos(), 0) << what;
        ASSERT_EQ(Controller().IsEditing(), editing) << what;
        const Link<TcxGrid> grid(&Grid());
        const Link<TcxGridTableView> view(&View());
        const Link<TcxGridColumn> column(&Column(editing ? focusedColumn : kColumnCount - 1));
        const auto freeing = [&](TObject*) {
          if (run.FreesNow() && column) free(*column);
        };
        if (away == Scrolled::kDown) {
          View().OnTopRecordIndexChanged = freeing;
        } else {
          View().OnLeftPosChanged = freeing;
        }
        if (!run.Act([] { test::PressKey(VK_END); })) return;
        EXPECT_FALSE(view && column) << what;
        EXPECT_FALSE(grid && grid->IsChangeLocked()) << what;
      });
      EXPECT_GT(turns, 0) << name << ", " << freedName;
    }
  }
}

// A click on a cell of the focused column, which the view shows in part, brings the column into
// view again, in another record or in the focused one. The view's handler of the scrolling frees
// the column, the view, the grid or the form at each of its calls in turn, and the click goes no
// further with what has gone.
TEST_F(FreeingHandlersTest, AScrollingHandlerFreesWhatIsFocusedWhileAClickBringsItsColumnIntoView) {
  constexpr int kColumnCount = 8;
  constexpr int kPartlyShownColumn = kGridWidth / 80 - 1;
  const struct {
    const char* name;
    int clickedRow;
  } cases[] = {{"a click in another record", 2}, {"a click in the focused record", 0}};
  const auto frees = ColumnFrees();
  for (const auto& [name, clickedRow] : cases) {
    for (const auto& [freedName, free] : frees) {
      const std::string what = std::string(name) + ", " + freedName;
      const int turns = ForEachFreeingCall(kEveryCall, [&](FreeingRun& run) {
        View(kColumnCount);
        AppendRecords(8);
        FocusGrid();
        Controller().FocusRecordIndex(0, false);
        Controller().SetFocusedItem(&Column(kPartlyShownColumn));
        Controller().SetLeftPos(0);
        Settle();
        ASSERT_EQ(Controller().GetLeftPos(), 0) << what;
        const TPoint target = CellPoint(clickedRow, kPartlyShownColumn);
        const Link<TcxGrid> grid(&Grid());
        const Link<TcxGridTableView> view(&View());
        const Link<TcxGridColumn> column(&Column(kPartlyShownColumn));
        View().OnLeftPosChanged = [&](TObject*) {
          if (run.FreesNow() && column) free(*column);
        };
        if (!run.Act([&] { test::Click(target); })) return;
        EXPECT_FALSE(view && column) << what << " at " << run;
        EXPECT_FALSE(grid && grid->IsChangeLocked()) << what << " at " << run;
      });
      EXPECT_GT(turns, 0) << what;
    }
  }
}

// Up and Page Up from the first records take the new item row or the filter row above them: the
// key asks whether a record above the focused one may take the focus, moves the focus, and the row
// that it takes moves the data focus. The view's handler of the question or of the move
// frees the view, the grid or the form at each of its calls in turn, and the key goes no further
// with what has gone; a grid that is left takes changes again.
TEST_F(FreeingHandlersTest, AFocusHandlerFreesTheViewTheGridOrTheFormWhileAKeyTakesASpecialRow) {
  constexpr int kFreeingCalls = 16;
  enum class Special { kNewItemRow, kFilterRow };
  const struct {
    const char* name;
    WORD key;
    Special row;
    int focused;
    // Whether there is a record above the focused one to ask about.
    bool asks;
  } cases[] = {
      {"Up to the new item row", VK_UP, Special::kNewItemRow, 0, false},
      {"Up from the second record", VK_UP, Special::kNewItemRow, 1, true},
      {"Page Up to the new item row", VK_PRIOR, Special::kNewItemRow, 0, false},
      {"Page Up from a later record", VK_PRIOR, Special::kNewItemRow, 2, true},
      {"Up to the filter row", VK_UP, Special::kFilterRow, 0, true},
      {"Page Up to the filter row", VK_PRIOR, Special::kFilterRow, 0, true},
  };
  const auto frees = ViewFrees();
  for (const auto& [name, key, row, focused, asks] : cases) {
    for (const bool onQuestion : {true, false}) {
      if (onQuestion && !asks) continue;
      for (const auto& [freedName, free] : frees) {
        const std::string what = std::string(name) +
                                 (onQuestion ? ", OnCanFocusRecord" : ", OnFocusedRecordChanged") +
                                 ", " + freedName;
        const int turns = ForEachFreeingCall(kFreeingCalls, [&](FreeingRun& run) {
          if (row == Special::kNewItemRow) {
            View().GetNewItemRow()->SetVisible(true);
          } else {
            View().GetFilterRow()->SetVisible(true);
          }
          AppendRecords(8);
          FocusGrid();
          Controller().FocusRecordIndex(focused, false);
          Settle();
          const Link<TcxGrid> grid(&Grid());
          const Link<TcxGridTableView> view(&View());
          const auto freeing = [&] {
            if (run.FreesNow() && view) free(*view);
          };
          if (onQuestion) {
            View().OnCanFocusRecord = [&](auto*, auto*, bool&) { freeing(); };
          } else {
            View().OnFocusedRecordChanged = [&](auto*, auto*, auto*, bool) { freeing(); };
          }
          if (!run.Act([key] { test::PressKey(key); })) return;
          EXPECT_FALSE(view) << what << " at " << run;
          EXPECT_FALSE(grid && grid->IsChangeLocked()) << what << " at " << run;
        });
        EXPECT_GT(turns, 0) << what;
      }
    }
  }
}

// Sorting by a column, or grouping by it, orders the records by the data controller's comparison
// handler, or by the texts that the column's data text handler gives where it sorts by its display
// text; the grouped rows that follow show the column's display texts. The handler frees the view,
// the grid or the form at each of its calls in turn, as the program sorts or groups, and neither
// the ordering nor the rows go on with what has gone; a grid that is left takes changes again.
TEST_F(FreeingHandlersTest, AComparisonOrTextHandlerFreesTheViewTheGridOrTheFormAsTheProgramSorts) {
  constexpr int kFreeingCalls = 40;
  enum class Freeing { kCompare, kDataText, kDisplayText };
  const struct {
    const char* name;
    bool groups;
    bool byDisplayText;
    Freeing by;
  } cases[] = {
      {"sorting, OnCompare", false, false, Freeing::kCompare},
      {"sorting by display text, OnCompare", false, true, Freeing::kCompare},
      {"grouping, OnCompare", true, false, Freeing::kCompare},
      {"grouping by display text, OnCompare", true, true, Freeing::kCompare},
      {"grouping by display text, OnGetDataText", true, true, Freeing::kDataText},
      {"grouping by display text, OnGetDisplayText", true, true, Freeing::kDisplayText},
  };
  const auto frees = ViewFrees();
  for (const auto& [name, groups, byDisplayText, by] : cases) {
    for (const auto& [freedName, free] : frees) {
      const std::string what = std::string(name) + ", " + freedName;
      const int turns = ForEachFreeingCall(kFreeingCalls, [&](FreeingRun& run) {
        Fill({{L"", L"b"}, {L"", L"c"}, {L"", L"a"}, {L"", L"b"}, {L"", L"a"}});
        if (byDisplayText) Column(1).GetOptions()->SetSortByDisplayText(isbtOn);
        Settle();
        const Link<TcxGrid> grid(&Grid());
        const Link<TcxGridTableView> view(&View());
        const auto freeing = [&] {
          if (run.FreesNow() && view) free(*view);
        };
        switch (by) {
          case Freeing::kCompare:
            Data().OnCompare = [&](auto*, int, int, int, const Variant& a, const Variant& b,
                                   int& compare) {
              compare = VarCompareWithArrays(a, b);
              freeing();
            };
            break;
          case Freeing::kDataText:
            Column(1).OnGetDataText = [&](auto&&...) { freeing(); };
            break;
          case Freeing::kDisplayText:
            Column(1).OnGetDisplayText = [&](auto&&...) { freeing(); };
            break;
        }
        TcxGridColumn& column = Column(1);
        if (!run.Act(
                [&] { groups ? column.SetGroupIndex(0) : column.SetSortOrder(soAscending); })) {
          return;
        }
        EXPECT_FALSE(view) << what << " at " << run;
        EXPECT_FALSE(grid && grid->IsChangeLocked()) << what << " at " << run;
      });
      EXPECT_GT(turns, 0) << what;
    }
  }
}

// Turning the deleting, editing or inserting of records off or on, alone or by copying another
// view's options, refreshes the navigator, whose buttons ask whether the records around the
// focused one may take the focus; the focus handler frees the view there, and the options go no
// further with it.
TEST_F(FreeingHandlersTest, AFocusHandlerFreesTheViewWhileAnOptionRefreshesTheNavigator) {
  const struct {
    const char* name;
    std::function<void(TcxGridTableOptionsData&)> set;
  } options[] = {
      {"Deleting", [](TcxGridTableOptionsData& data) { data.SetDeleting(!data.GetDeleting()); }},
      {"Editing", [](TcxGridTableOptionsData& data) { data.SetEditing(!data.GetEditing()); }},
      {"Inserting", [](TcxGridTableOptionsData& data) { data.SetInserting(!data.GetInserting()); }},
      {"Assign",
       [this](TcxGridTableOptionsData& data) {
         auto* other = NewIn<TcxGridTableView>(&Form());
         other->GetOptionsData()->SetDeleting(false);
         other->GetOptionsData()->SetEditing(false);
         other->GetOptionsData()->SetInserting(false);
         data.Assign(other->GetOptionsData());
       }},
  };
  for (const auto& [name, set] : options) {
    Grid().Free();
    const test::ObjectPages pages;
    AppendRecords(8);
    View().GetOptionsView()->SetNavigator(true);
    FocusGrid();
    Controller().FocusRecordIndex(3, false);
    Settle();
    Link<TcxGridTableView> view(&View());
    View().OnCanFocusRecord = [&view](TcxCustomGridTableView*, TcxCustomGridRecord*, bool&) {
      if (view) view->Free();
    };
    set(*View().GetOptionsData());
    test::Pump();
    EXPECT_FALSE(view) << name;
  }
}

// Ins in a grouped view with summaries makes the record and rebuilds the rows, and so do a header
// dragged into the group-by box, a group dragged out of it or onto the header, and a click on a
// header that sorts; the rows then look for the row to focus, and the navigator asks whether the
// records may take the focus, before and after the grouping or the order changes. The focus handler
// frees the view at each of those questions in turn, and for a drop or a click, which hold the
// grid, the grid or the form too; the rebuilding goes no further with what has gone, and a grid
// that is left takes changes again. A free asked for while the work holds what it frees waits for
// the end of that work, as would one asked for at any question meanwhile, so the next run frees at
// the first question after it.
TEST_F(FreeingHandlersTest,
       AFocusHandlerFreesTheViewOrWhatHoldsItWhileTheRowsOfAGroupedViewAreRebuilt) {
  const struct {
    const char* name;
    std::function<void()> act;
    bool freesHolders;
  } changes[] = {
      {"Ins", [] { test::PressKey(VK_INSERT); }, false},
      {"a header into the box",
       [this] {
         const TRect group = ViewInfo().GetGroupByBoxViewInfo()->GetItem(0)->Bounds;
         test::Drag(ScreenPoint(Header().GetItem(1)->Bounds.Center()),
                    ScreenPoint({group.Right + 30, group.Center().Y}));
       },
       true},
      {"a group out of the box",
       [this] {
         const TRect group = ViewInfo().GetGroupByBoxViewInfo()->GetItem(0)->Bounds;
         test::Drag(ScreenPoint(group.Center()), ScreenPoint({group.Center().X, kGridHeight + 40}));
       },
       true},
      {"a group onto the header",
       [this] {
         const TRect group = ViewInfo().GetGroupByBoxViewInfo()->GetItem(0)->Bounds;
         const TRect header = Header().GetItem(1)->Bounds;
         test::Drag(ScreenPoint(group.Center()), ScreenPoint({header.Left + 4, header.Center().Y}));
       },
       true},
      {"a click on a header",
       [this] { test::Click(ScreenPoint(Header().GetItem(1)->Bounds.Center())); }, true},
      {"a sorting in an update that is cancelled",
       [this] {
         TcxGridTableView& view = View();
         view.BeginUpdate();
         Column(1).SetSortOrder(soAscending);
         view.CancelUpdate();
       },
       false},
  };
  const auto frees = ViewFrees();
  for (const auto& [name, act, freesHolders] : changes) {
    for (const auto& [freedName, free] : std::span(frees).first(freesHolders ? 3 : 1)) {
      ForEachFreeingCall(kEveryCall, [&](FreeingRun& run) {
        AppendRecords(8);
        View().GetOptionsView()->SetNavigator(true);
        View().GetOptionsView()->SetFooter(true);
        View().GetOptionsView()->SetGroupByBox(true);
        TcxDataSummary& summary = Data().GetSummary();
        for (TcxDataSummaryItems* items : std::initializer_list<TcxDataSummaryItems*>{
                 &summary.GetFooterSummaryItems(), &summary.GetDefaultGroupSummaryItems()}) {
          auto* item = static_cast<TcxDataSummaryItem*>(items->Add());
          item->SetItemLink(&Column(0));
          item->SetKind(skCount);
        }
        Column(2).SetGroupIndex(0);
        FocusGrid();
        Settle();
        const Link<TcxGrid> grid(&Grid());
        Link<TcxGridTableView> view(&View());
        View().OnCanFocusRecord = [&](TcxCustomGridTableView*, TcxCustomGridRecord*, bool&) {
          if (view && run.FreesNow()) free(*view);
        };
        if (!run.Act(act)) return;
        const std::string what =
            std::string(name) + ", " + freedName + " freed at " + testing::PrintToString(run);
        EXPECT_FALSE(view) << what;
        EXPECT_FALSE(grid && grid->IsChangeLocked()) << what;
        run.ResumeAt(run.GetCalls() + 1);
      });
    }
  }
}

// A click on a header that sorts clears the other columns' sorting and sorts by the column, and a
// Shift click adds the column to the sorting; where sorting groups, a click ungroups first and
// groups by the column, and a Ctrl click on the grouped column ungroups it and takes it out of the
// sorting. The first of those changes posts the cell's edit in progress, and a handler of the post
// frees the clicked column, the view, the grid or the form at each of its calls in turn; the click
// goes no further with what has gone, and a grid that is left takes changes again.
TEST_F(FreeingHandlersTest, AHandlerFreesWhatAHeaderClickSortsByWhileTheEditInProgressIsPosted) {
  const struct {
    const char* name;
    TShiftState shift;
    bool groupBySorting;
    int grouped;
  } clicks[] = {
      {"a click", {}, false, -1},
      {"a Shift click", ssShift, false, -1},
      {"a click that groups", {}, true, 0},
      {"a Ctrl click that ungroups", ssCtrl, true, 1},
  };
  const auto frees = ColumnFrees();
  for (const auto& [name, shift, groupBySorting, grouped] : clicks) {
    for (const auto& [freedName, free] : frees) {
      const int turns = ForEachFreeingCall(kEveryCall, [&](FreeingRun& run) {
        AppendRecords(8);
        // Grouped columns stay in the header, where they are clicked.
        View().GetOptionsCustomize()->SetColumnHidingOnGrouping(false);
        View().GetOptionsCustomize()->SetGroupBySorting(groupBySorting);
        Column(0).SetSortOrder(soAscending);
        Column(1).SetSortOrder(soAscending);
        if (grouped != -1) {
          Column(grouped).SetGroupIndex(0);
          Data().GetGroups().FullExpand();
        }
        FocusGrid();
        Settle();
        // The second row holds a record, grouped or not.
        test::Click(CellPoint(1, 2));
        test::Pump();
        test::Type(L"typed");
        const Link<TcxGrid> grid(&Grid());
        const Link<TcxGridTableView> view(&View());
        const Link<TcxGridColumn> column(&Column(1));
        const auto freeing = [&](auto&&...) {
          if (run.FreesNow() && column) free(*column);
        };
        TcxGridDataController& data = Data();
        data.OnBeforePost = freeing;
        data.OnAfterPost = freeing;
        const TPoint header = ScreenPoint(Header().GetItem(1)->Bounds.Center());
        if (!run.Act([&] { test::Click(header, mbLeft, shift); })) return;
        const std::string what =
            std::string(name) + ", " + freedName + " freed at " + testing::PrintToString(run);
        // The columns belong to the form, and outlive a freed view or grid.
        EXPECT_FALSE(view && column) << what;
        EXPECT_FALSE(view && view->IsUpdateLocked()) << what;
        EXPECT_FALSE(grid && grid->IsChangeLocked()) << what;
      });
      EXPECT_GT(turns, 0) << name;
    }
  }
}

// The form that owns the grid, its level and its view is freed by a drawing handler: the form
// goes at once, and the grid and the view that the paint holds go when it is over.
TEST_F(FreeingHandlersTest, ADrawingHandlerFreesTheFormThatOwnsTheGridAndTheView) {
  const Link<TcxGrid> grid(&Grid());
  const Link<TcxGridTableView> view(&View());
  const Link<TForm> form(&Form());
  bool armed = true;
  View().OnCustomDrawCell = [&](TcxCustomGridTableView*, TcxCanvas&, TcxGridTableDataCellViewInfo*,
                                bool&) {
    if (!std::exchange(armed, false)) return;
    FreeForm();
    EXPECT_FALSE(form);
    EXPECT_TRUE(view);
  };
  View().GetSite()->Invalidate();
  View().GetSite()->Update();
  test::Pump();
  EXPECT_FALSE(armed);
  EXPECT_FALSE(view);
  EXPECT_FALSE(grid);
}

// A content style handler frees the form that owns the grid, the view and its columns while a
// record is calculated again or the view is laid out: the work under way finishes with them all,
// and they go once it is over. Everything lives on pages of its own, so that any use of what has
// gone faults.
TEST_F(FreeingHandlersTest, AStyleHandlerFreesTheFormThatOwnsTheGridTheViewAndTheColumns) {
  const struct {
    const char* name;
    std::function<void()> act;
  } triggers[] = {
      {"a record calculated again",
       [this] { View().GetViewData()->RecordAt(2)->Invalidate(&Column(1)); }},
      {"a layout", [this] { Column(0).SetWidth(120); }},
  };
  for (const bool columnsHandler : {true, false}) {
    for (const auto& [name, act] : triggers) {
      FreeForm();
      const test::ObjectPages pages;
      AppendRecords(8);
      Settle();
      const Link<TcxGrid> grid(&Grid());
      const Link<TcxGridColumn> column(&Column(1));
      bool armed = false;
      bool freed = false;
      const TcxGridGetCellStyleEvent handler = [&](TcxCustomGridTableView*, TcxCustomGridRecord*,
                                                   TcxCustomGridTableItem*, TcxStyle*&) {
        if (!armed || std::exchange(freed, true)) return;
        FreeForm();
      };
      (columnsHandler ? Column(1).GetStyles()->OnGetContentStyle
                      : View().GetStyles()->OnGetContentStyle) = handler;
      armed = true;
      act();
      test::Pump();
      const std::string what =
          std::string(name) + (columnsHandler ? ", the column's" : ", the view's");
      EXPECT_TRUE(freed) << what;
      EXPECT_FALSE(column) << what;
      EXPECT_FALSE(grid) << what;
    }
  }
}

// A drawing handler that changes the data while the cells are painted: the rows under the painter
// stay until the paint is over, and the change shows after it.
TEST_F(FreeingHandlersTest, ADrawingHandlerMayChangeTheDataWhileTheCellsArePainted) {
  const struct {
    const char* name;
    std::function<void()> change;
    int recordCount;
    const wchar_t* thirdRowText;
  } cases[] = {
      {"a value", [this] { Data().SetValue(2, 1, Variant(L"changed")); }, 8, L"changed"},
      {"a new record", [this] { Data().AppendRecord(); }, 9, L"r2c1"},
      {"a deleted record", [this] { Data().DeleteRecord(0); }, 7, L"r3c1"},
  };
  for (const auto& [name, change, recordCount, thirdRowText] : cases) {
    Grid().Free();
    AppendRecords(8);
    bool changed = false;
    View().OnCustomDrawCell = [&](TcxCustomGridTableView*, TcxCanvas&,
                                  TcxGridTableDataCellViewInfo*, bool&) {
      if (!std::exchange(changed, true)) change();
    };
    View().GetSite()->Invalidate();
    View().GetSite()->Update();
    Settle();
    EXPECT_TRUE(changed) << name;
    EXPECT_EQ(View().GetViewData()->GetRecordCount(), recordCount) << name;
    EXPECT_EQ(Row(2).GetCellViewInfoByItem(&Column(1))->Text, thirdRowText) << name;
  }
}

// The grid that Tab gives the focus to shows its selected records anew; a column's style handler
// frees the form there, and the focus's change goes no further.
TEST_F(FreeingHandlersTest, AStyleHandlerFreesTheFormWhileTheGridTakingTheFocusShowsItsSelection) {
  auto& edit = Add<TEdit>();
  edit.SetTabOrder(0);
  Controller().FocusRecordIndex(2, false);
  Settle();
  edit.SetFocus();
  test::Pump();
  ASSERT_GT(Controller().GetSelectedRecordCount(), 0);
  const Link<TForm> form(&Form());
  bool armed = false;
  Column(1).GetStyles()->OnGetContentStyle = [this, &armed](TcxCustomGridTableView*,
                                                            TcxCustomGridRecord*,
                                                            TcxCustomGridTableItem*, TcxStyle*&) {
    if (std::exchange(armed, false)) FreeForm();
  };
  armed = true;
  test::PressKey(VK_TAB);
  test::Pump();
  EXPECT_FALSE(form);
}

// Ctrl+C copies the selected records' texts; a data text handler frees the grid at the first of
// them, and the copy, finished first, is what it would be had nothing been freed.
TEST_F(FreeingHandlersTest, ADataTextHandlerFreesTheGridWhileCtrlCCopies) {
  Grid().Free();
  const test::ObjectPages pages;
  AppendRecords(8);
  FocusGrid();
  Controller().FocusRecordIndex(2, false);
  Settle();
  test::PressKey('C', {ssCtrl});
  const std::wstring copied = Clipboard::GetAsText();
  ASSERT_EQ(copied, L"A\tB\tC\r\nr2c0\tr2c1\tr2c2");
  Clipboard::SetAsText(L"");
  const Link<TcxGrid> grid(&Grid());
  const auto freeGrid = FreeGridOnce();
  Column(1).OnGetDataText = [freeGrid](TcxCustomGridTableItem*, int, std::wstring&) { freeGrid(); };
  test::PressKey('C', {ssCtrl});
  test::Pump();
  EXPECT_TRUE(Freed);
  EXPECT_FALSE(grid);
  EXPECT_EQ(Clipboard::GetAsText(), copied);
}

// A click on another record moves the focus and the selection, and each shows the record that
// had it and the one that has it anew; a column's style handler frees the view at each of those
// showings in turn, and what the click had still to do goes no further.
TEST_F(FreeingHandlersTest, AStyleHandlerFreesTheViewWhileAClickedRecordIsShownAnew) {
  constexpr int kFreeingCalls = 4;
  const int turns = ForEachFreeingCall(kFreeingCalls, [&](FreeingRun& run) {
    AppendRecords(8);
    FocusGrid();
    Controller().FocusRecordIndex(1, false);
    Settle();
    Link<TcxGridTableView> view(&View());
    const TPoint target = CellPoint(3, 0);
    Column(1).GetStyles()->OnGetContentStyle = [&](TcxCustomGridTableView*, TcxCustomGridRecord*,
                                                   TcxCustomGridTableItem*, TcxStyle*&) {
      if (view && run.FreesNow()) view->Free();
    };
    run.Act([&] { test::Click(target); });
    EXPECT_FALSE(view) << run;
  });
  EXPECT_EQ(turns, kFreeingCalls);
}

// A footer or group footer summary's text handler frees its sender, the summary item, while the
// view is laid out. The footer under way is laid out without the item, and the view goes on
// showing what is left.
TEST_F(FreeingHandlersTest, ASummaryTextHandlerFreesItsItemWhileAFooterIsLaidOut) {
  const struct {
    const char* name;
    // Shows the summary, and answers the items that hold it.
    std::function<TcxDataSummaryItems&()> show;
  } cases[] = {
      {"the footer's summary",
       [this]() -> TcxDataSummaryItems& {
         View().GetOptionsView()->SetFooter(true);
         Column(1).GetSummary()->SetFooterKind(skCount);
         return Data().GetSummary().GetFooterSummaryItems();
       }},
      {"a group footer's summary",
       [this]() -> TcxDataSummaryItems& {
         View().GetOptionsView()->SetGroupFooters(gfAlwaysVisible);
         Column(1).GetSummary()->SetGroupFooterKind(skCount);
         return Data().GetSummary().GetDefaultGroupSummaryItems();
       }},
  };
  for (const auto& [name, show] : cases) {
    Grid().Free();
    const test::ObjectPages pages;
    Fill({{L"a", L"1"}, {L"a", L"2"}, {L"b", L"3"}});
    TcxDataSummaryItems& items = show();
    Column(0).SetGroupIndex(0);
    FocusGrid();
    Controller().FocusRecordIndex(0, false);
    Settle();
    ASSERT_EQ(items.GetCount(), 1) << name;
    Link<TcxDataSummaryItem> item(items.GetItem(0));
    bool armed = false;
    item->OnGetText = [&](TcxDataSummaryItem*, const Variant&, bool, std::wstring&) {
      if (armed && item) item->Free();
    };
    armed = true;
    Column(1).SetWidth(120);
    test::Pump();
    armed = false;
    EXPECT_FALSE(item) << name;
    EXPECT_EQ(items.GetCount(), 0) << name;
    EXPECT_EQ(Laid().GetRowsViewInfo()->GetCount(), 2) << name;
    test::PressKey(VK_HOME);
    test::PressKey(VK_DOWN);
    test::Pump();
    EXPECT_EQ(Controller().GetFocusedRecordIndex(), 1) << name;
  }
}

// F2 on the focused cell of the filter row opens its editor, whose list the column's values fill; a
// data text handler frees the grid or its form at the first of them, and the opening, begun by the
// key, goes no further.
TEST_F(FreeingHandlersTest, ADataTextHandlerFreesTheGridOrTheFormWhileF2OpensTheFilterRowsEditor) {
  for (const bool freesForm : {false, true}) {
    FreeForm();
    const test::ObjectPages pages;
    AppendRecords(8);
    View().GetFilterRow()->SetVisible(true);
    FocusGrid();
    View().GetViewData()->GetFilterRow()->SetFocused(true);
    Controller().SetFocusedItem(&Column(1));
    Settle();
    ASSERT_FALSE(Controller().GetEditingController()->IsEditing());
    const Link<TcxGrid> grid(&Grid());
    bool armed = false;
    bool freed = false;
    Column(1).OnGetDataText = [&](TcxCustomGridTableItem*, int, std::wstring&) {
      if (!armed || std::exchange(freed, true)) return;
      freesForm ? FreeForm() : grid->Free();
    };
    armed = true;
    test::PressKey(VK_F2);
    test::Pump();
    EXPECT_TRUE(freed) << (freesForm ? "the form" : "the grid");
    EXPECT_FALSE(grid) << (freesForm ? "the form" : "the grid");
  }
}

// The footer's and the group rows' summaries ask for their texts as the resized grid lays the view
// out; the text handler frees its summary item, the view, the grid or the form at each of those
// texts in turn. Freeing an item makes the view's records anew, the new item row's too, while the
// rows are being laid out, or are still to be: the view is laid out again with the new records, and
// every row shows one.
TEST_F(FreeingHandlersTest, ASummaryTextHandlerFreesWhileTheResizedGridIsLaidOut) {
  constexpr int kFreeingCalls = 40;
  enum class Freed { kItem, kView, kGrid, kForm };
  const struct {
    const char* name;
    Freed target;
  } cases[] = {
      {"its item", Freed::kItem},
      {"the view", Freed::kView},
      {"the grid", Freed::kGrid},
      {"the form", Freed::kForm},
  };
  for (const auto& [name, target] : cases) {
    const int turns = ForEachFreeingCall(kFreeingCalls, [&](FreeingRun& run) {
      View().GetNewItemRow()->SetVisible(true);
      View().GetFilterRow()->SetVisible(true);
      View().GetOptionsView()->SetFooter(true);
      Fill({{L"a", L"x", L"1"}, {L"b", L"x", L"2"}, {L"c", L"y", L"3"}, {L"d", L"y", L"4"}});
      for (const int column : {0, 2}) {
        Column(column).GetSummary()->SetFooterKind(skCount);
        Column(column).GetSummary()->SetGroupKind(skCount);
      }
      Column(1).SetGroupIndex(0);
      Data().GetGroups().FullExpand();
      FocusGrid();
      Controller().FocusRecordIndex(1, false);
      Settle();
      const Link<TcxGrid> grid(&Grid());
      bool freedInFooter = false;
      const auto freeOn = [&](TcxDataSummaryItems& items) {
        for (TCollectionItem* each : items.GetItems()) {
          static_cast<TcxDataSummaryItem*>(each)->OnGetText =
              [&](TcxDataSummaryItem* sender, const Variant&, bool isFooter, std::wstring&) {
                if (!run.FreesNow()) return;
                freedInFooter = isFooter;
                if (target == Freed::kForm) return FreeForm();
                if (target == Freed::kItem) return sender->Free();
                target == Freed::kView ? View().Free() : grid->Free();
              };
        }
      };
      freeOn(Data().GetSummary().GetFooterSummaryItems());
      freeOn(Data().GetSummary().GetDefaultGroupSummaryItems());
      if (!run.Act([&] { grid->SetBounds(10, 10, kGridWidth - 40, kGridHeight - 30); })) return;
      EXPECT_EQ(!grid, target == Freed::kGrid || target == Freed::kForm) << name << ", " << run;
      if (target != Freed::kItem) return;
      const auto showsNewItemRecord = [this] {
        TcxGridNewItemRowViewInfo* row = Laid().GetRowsViewInfo()->GetNewItemRowViewInfo();
        return row && row->GetGridRecord() == View().GetViewData()->GetNewItemRecord();
      };
      EXPECT_TRUE(showsNewItemRecord()) << name << ", " << run;
      for (int position = 0; position < Rows().GetVisibleCount(); ++position) {
        EXPECT_TRUE(Rows().GetItem(position))
            << name << ", " << run << ", in the footer " << freedInFooter << ", row " << position;
      }
      test::PressKey(VK_DOWN);
      test::Pump();
      EXPECT_EQ(Controller().GetFocusedRecordIndex(), 2) << name << ", " << run;
      grid->SetBounds(10, 10, kGridWidth, kGridHeight);
      EXPECT_TRUE(showsNewItemRecord()) << name << ", " << run;
    });
    EXPECT_GT(turns, 0) << name;
  }
}

// A column's right edge in the header, or a row's bottom edge at the indicator, is dragged with the
// mouse and let go: the drop applies the new size, which lays out and paints the view, and then
// tells of a column's new size. A content style handler, or the handler told, frees the view, the
// grid or the form at each of its calls in turn. The drop goes no further with what has gone, and
// a grid that is left takes changes again.
TEST_F(FreeingHandlersTest, AHandlerFreesTheViewTheGridOrTheFormAsADraggedEdgeIsDropped) {
  const struct {
    const char* name;
    bool column;
    // Where the edge is held, and where it is let go.
    std::function<std::pair<TPoint, TPoint>()> edge;
  } drags[] = {
      {"a column's edge", true,
       [this] {
         const TRect cell = Header().GetItem(1)->Bounds;
         const int y = (cell.Top + cell.Bottom) / 2;
         return std::pair(ScreenPoint({cell.Right - 1, y}), ScreenPoint({cell.Right + 29, y}));
       }},
      {"a row's edge", false,
       [this] {
         const TRect row = Row(1).Bounds;
         const int x = ViewInfo().GetIndicatorViewInfo()->Bounds.Center().X;
         return std::pair(ScreenPoint({x, row.Bottom - 1}), ScreenPoint({x, row.Bottom + 9}));
       }},
  };
  using Install = void (*)(TcxGridTableView&, std::function<void()>);
  const struct {
    const char* name;
    bool columnsOnly;
    Install install;
  } handlers[] = {
      {"a content style handler", false,
       [](TcxGridTableView& view, std::function<void()> handler) {
         view.GetStyles()->OnGetContentStyle =
             [handler](TcxCustomGridTableView*, TcxCustomGridRecord*, TcxCustomGridTableItem*,
                       TcxStyle*&) { handler(); };
       }},
      {"OnColumnSizeChanged", true,
       [](TcxGridTableView& view, std::function<void()> handler) {
         view.OnColumnSizeChanged = [handler](TcxGridTableView*, TcxGridColumn*) { handler(); };
       }},
  };
  const auto frees = ViewFrees();
  for (const auto& [name, column, edge] : drags) {
    for (const auto& [handlerName, columnsOnly, install] : handlers) {
      if (columnsOnly && !column) continue;
      for (const auto& [freedName, free] : frees) {
        const std::string what = std::string(name) + ", " + handlerName + ", " + freedName;
        const int turns = ForEachFreeingCall(kEveryCall, [&](FreeingRun& run) {
          AppendRecords(3);
          View().GetOptionsView()->SetIndicator(true);
          View().GetOptionsCustomize()->SetDataRowSizing(true);
          Settle();
          const auto [from, to] = edge();
          test::HoldMouse(from);
          test::MoveMouse(to);
          test::Pump();
          const Link<TcxGrid> grid(&Grid());
          const Link<TcxGridTableView> view(&View());
          install(View(), [&] {
            if (view && run.FreesNow()) free(*view);
          });
          if (!run.Act([] { test::ReleaseMouse(); })) return;
          EXPECT_FALSE(view) << what << " freed at " << run;
          EXPECT_FALSE(grid && grid->IsChangeLocked()) << what << " freed at " << run;
        });
        EXPECT_GT(turns, 0) << what;
      }
    }
  }
}

// A column's right edge, a row's bottom edge or a column's header is held and dragged, and a record
// is calculated and painted again before the button is let go: a content style handler frees the
// view, the grid or the form at each of its calls in turn. The drag ends as the view's site goes,
// and draws nothing and sizes nothing on what is going; a grid that is left takes changes again.
TEST_F(FreeingHandlersTest, AHandlerFreesTheViewTheGridOrTheFormWhileAnEdgeOrAHeaderIsDragged) {
  const struct {
    const char* name;
    // Where the mouse is held, and where it is moved to.
    std::function<std::pair<TPoint, TPoint>()> drag;
  } drags[] = {
      {"a column's edge",
       [this] {
         const TRect cell = Header().GetItem(1)->Bounds;
         const int y = (cell.Top + cell.Bottom) / 2;
         return std::pair(ScreenPoint({cell.Right - 1, y}), ScreenPoint({cell.Right + 29, y}));
       }},
      {"a row's edge",
       [this] {
         const TRect row = Row(1).Bounds;
         const int x = ViewInfo().GetIndicatorViewInfo()->Bounds.Center().X;
         return std::pair(ScreenPoint({x, row.Bottom - 1}), ScreenPoint({x, row.Bottom + 9}));
       }},
      {"a column's header",
       [this] {
         const TRect from = Header().GetItem(0)->Bounds;
         const TRect to = Header().GetItem(2)->Bounds;
         return std::pair(ScreenPoint(from.Center()), ScreenPoint(to.Center()));
       }},
  };
  const auto frees = ViewFrees();
  for (const auto& [name, drag] : drags) {
    for (const auto& [freedName, free] : frees) {
      const std::string what = std::string(name) + ", " + freedName;
      const int turns = ForEachFreeingCall(kEveryCall, [&](FreeingRun& run) {
        AppendRecords(3);
        View().GetOptionsView()->SetIndicator(true);
        View().GetOptionsCustomize()->SetDataRowSizing(true);
        Settle();
        const auto [from, to] = drag();
        test::HoldMouse(from);
        test::MoveMouse({(from.X + to.X) / 2, (from.Y + to.Y) / 2});
        test::MoveMouse(to);
        test::Pump();
        ASSERT_EQ(View().GetSite()->GetDragAndDropState(), ddsInProcess) << what;
        const Link<TcxGrid> grid(&Grid());
        const Link<TcxGridTableView> view(&View());
        View().GetStyles()->OnGetContentStyle = [&](TcxCustomGridTableView*, TcxCustomGridRecord*,
                                                    TcxCustomGridTableItem*, TcxStyle*&) {
          if (view && run.FreesNow()) free(*view);
        };
        const bool reached = run.Act([&] {
          View().GetViewData()->RecordAt(2)->Invalidate(&Column(1));
          View().GetSite()->Update();
        });
        test::ReleaseMouse();
        test::Pump();
        if (!reached) return;
        EXPECT_FALSE(view) << what << " freed at " << run;
        EXPECT_FALSE(grid && grid->IsChangeLocked()) << what << " freed at " << run;
      });
      EXPECT_GT(turns, 0) << what;
    }
  }
}

// An editor of a data row, the new item row or the filter row holds a value that its check refuses
// while its level, the grid or the form goes, freed by the program or by a handler of a key typed
// into the editor: the going drops the value, raises no error and leaves nothing behind. The
// special rows let go of the focus as the view leaves, which moves the data's focus.
TEST_F(FreeingHandlersTest, AnEditorsRefusedValueIsDroppedWhenItsLevelTheGridOrTheFormGoes) {
  enum class Goes { kLevel, kGrid, kForm };
  const struct {
    const char* name;
    Goes goes;
  } cases[] = {{"the level", Goes::kLevel}, {"the grid", Goes::kGrid}, {"the form", Goes::kForm}};
  const struct {
    const char* name;
    std::function<void()> focus;
  } rows[] = {
      // Each opens the editor, or leaves the cell focused for a typed letter to open it.
      {"a data row",
       [this] {
         test::Click(CellPoint(1, 1));
         EXPECT_TRUE(
             test::WaitUntil([&] { return Controller().GetEditingController()->IsEditing(); }));
       }},
      {"the new item row",
       [this] {
         View().GetNewItemRow()->SetVisible(true);
         FocusGrid();
         Controller().FocusRecordIndex(0, false);
         test::PressKey(VK_UP);
         Controller().SetFocusedItem(&Column(1));
       }},
      {"the filter row",
       [this] {
         View().GetFilterRow()->SetVisible(true);
         FocusGrid();
         View().GetViewData()->GetFilterRow()->SetFocused(true);
         Controller().SetFocusedItem(&Column(1));
       }},
  };
  for (const auto& [row, focus] : rows) {
    for (const bool byHandler : {false, true}) {
      for (const auto& [name, goes] : cases) {
        const std::string what =
            std::string(row) + ", " + name + (byHandler ? ", by a handler" : "");
        FreeForm();
        const test::ObjectPages pages;
        AppendRecords(4);
        RefuseValuesOf(Column(1));
        Settle();
        focus();
        test::Type(L"refused");
        test::Pump();
        ASSERT_TRUE(Controller().GetEditingController()->IsEditing()) << what;
        const Link<TcxGrid> grid(&Grid());
        const Link<TcxGridTableView> view(&View());
        const Link<TObject> target(goes == Goes::kLevel  ? static_cast<TObject*>(View().GetLevel())
                                   : goes == Goes::kGrid ? static_cast<TObject*>(&Grid())
                                                         : &Form());
        const auto free = [&] {
          if (!target) return;
          if (goes == Goes::kForm) return FreeForm();
          target->Free();
        };
        if (byHandler) {
          View().OnEditKeyDown = [&](TcxCustomGridTableView*, TcxCustomGridTableItem*,
                                     TcxCustomEdit*, WORD&, TShiftState) { free(); };
          test::PressKey(VK_F7);
        } else {
          free();
        }
        test::Pump();
        EXPECT_FALSE(target) << what;
        if (goes != Goes::kLevel) continue;
        ASSERT_TRUE(grid && view) << what;
        EXPECT_FALSE(Controller().GetEditingController()->IsEditing()) << what;
        EXPECT_EQ(Data().GetRecordCount(), 4) << what;
        EXPECT_EQ(Data().GetDisplayText(1, 1), L"r1c1") << what;
        grid->Repaint();
      }
    }
  }
}

// A column goes while its editor holds a value that its check refuses, freed by the program or, as
// the columns of a form that a layout's handler frees are, when the layout is over: the going
// drops the value, shows no error and takes the column out of its view, which goes on working.
TEST_F(FreeingHandlersTest, AColumnGoesWhileItsEditorHoldsARefusedValue) {
  const test::ObjectPages pages;
  AppendRecords(4);
  RefuseValuesOf(Column(1));
  test::Click(CellPoint(1, 1));
  ASSERT_TRUE(test::WaitUntil([&] { return Controller().GetEditingController()->IsEditing(); }));
  test::Type(L"refused");
  test::Pump();
  const Link<TcxGridColumn> column(&Column(1));
  column->Free();
  test::Pump();
  EXPECT_FALSE(column);
  EXPECT_EQ(View().GetColumnCount(), 2);
  EXPECT_FALSE(Controller().GetEditingController()->IsEditing());
  test::PressKey(VK_DOWN);
  test::Pump();
  EXPECT_EQ(Controller().GetFocusedRecordIndex(), 2);
}

// A column that no component owns goes with its view. Freed while its cell is edited, it closes
// the editor and gives the focus to the next column; a handler of any kind of event raised
// meanwhile, at its first call, frees the view, the grid or the form, whose going clears the
// view's items and meets the column on its way out.
TEST_F(FreeingHandlersTest, AViewGoesWhileItsColumnOfNoOwnerIsOnItsWayOut) {
  const auto nameOf = [](const TObject& holder, const EventBase& event) {
    for (const PropertyInfo& property : holder.ClassType().Properties()) {
      if (property.EventIn(holder) == &event) {
        return std::wstring(holder.ClassName()) + L"::" + property.Name();
      }
    }
    return std::wstring(holder.ClassName());
  };
  for (const auto& each : ViewFrees()) {
    std::set<std::wstring> answered;
    for (;;) {
      FreeForm();
      const test::ObjectPages pages;
      AppendRecords(4);
      Owned<TcxGridColumn> made = New<TcxGridColumn>(nullptr);
      made->SetParentComponent(&View());
      const Link<TcxGridColumn> column(made.release());
      Settle();
      test::Click(CellPoint(1, 3));
      ASSERT_TRUE(test::WaitUntil([&] {
        return Controller().GetEditingController()->GetEditingItem() == column.get();
      })) << each.Name;
      const Link<TcxGrid> grid(&Grid());
      const Link<TcxGridTableView> view(&View());
      std::wstring freedAt;
      {
        bool going = true;
        const test::EventAnswer answer([&](const EventBase& event) {
          const TObject* holder = test::ObjectPages::ObjectAt(&event);
          if (!going || !freedAt.empty() || !holder || !test::IsProgramsEvent(*holder, event)) {
            return;
          }
          std::wstring name = nameOf(*holder, event);
          if (!answered.insert(name).second) return;
          freedAt = std::move(name);
          each.Run(*view);
        });
        column->Free();
        going = false;
      }
      test::Pump();
      const std::string what = std::string(each.Name) + " at " + WideToUtf8(freedAt);
      EXPECT_FALSE(column) << what;
      if (freedAt.empty()) break;
      EXPECT_FALSE(view) << what;
      if (grid) grid->Repaint();
    }
    EXPECT_TRUE(answered.contains(L"TcxGridTableView::OnFocusedItemChanged")) << each.Name;
  }
}

// A surplus column whose Free is already under way, or put off, as its view takes the columns of
// another view leaves the view at once and goes when its Free ends.
TEST_F(FreeingHandlersTest, AViewTakesTheColumnsOfAnotherWhileItsSurplusColumnIsOnItsWayOut) {
  const struct {
    const char* name;
    bool putOff;
  } cases[] = {{"freed, when the focus moves", false}, {"put off", true}};
  for (const auto& [name, putOff] : cases) {
    FreeForm();
    const test::ObjectPages pages;
    AppendRecords(4);
    auto* source = NewIn<TcxGridTableView>(&Form());
    Grid().AddView(source);
    source->CreateColumn()->SetCaption(L"First");
    source->CreateColumn();
    const Link<TcxGridColumn> surplus(&Column(2));  // Its ID is one that the source lacks.
    FocusGrid();
    Controller().FocusRecordIndex(0, false);
    Controller().SetFocusedItem(surplus);
    Settle();
    if (putOff) {
      const DeferFree hold(surplus);
      surplus->Free();
      View().Assign(source);
      ASSERT_TRUE(surplus) << name;
      EXPECT_EQ(surplus->GetGridView(), nullptr) << name;
    } else {
      View().OnFocusedItemChanged = [&](TcxCustomGridTableView* view, TcxCustomGridTableItem*,
                                        TcxCustomGridTableItem*) {
        view->OnFocusedItemChanged = nullptr;
        view->Assign(source);
      };
      surplus->Free();
    }
    EXPECT_FALSE(surplus) << name;
    ASSERT_EQ(View().GetColumnCount(), 2) << name;
    EXPECT_EQ(Column(0).GetCaption(), L"First") << name;
    test::PressKey(VK_DOWN);
    test::Pump();
    EXPECT_EQ(Controller().GetFocusedRecordIndex(), 1) << name;
  }
}

// A column that no component owns, whose Free is put off while its view goes, leaves the view at
// once and goes when its Free ends.
TEST_F(FreeingHandlersTest, AViewGoesWhileTheFreeOfItsColumnOfNoOwnerIsPutOff) {
  const test::ObjectPages pages;
  Owned<TcxGridColumn> made = New<TcxGridColumn>(nullptr);
  made->SetParentComponent(&View());
  const Link<TcxGridColumn> column(made.release());
  const Link<TcxGridTableView> view(&View());
  {
    const DeferFree hold(column);
    view->Free();
    EXPECT_FALSE(view);
    ASSERT_TRUE(column);
    EXPECT_EQ(column->GetGridView(), nullptr);
    EXPECT_EQ(column->GetIndex(), -1);
  }
  EXPECT_FALSE(column);
}

}  // namespace
}  // namespace trovana::ui
