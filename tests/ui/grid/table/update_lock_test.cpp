// The view's update lock over a table view: what a burst of changes costs on the screen.
#include "tests/ui/grid/table/table_fixture.h"
#include "trovana/ui/grid/records/data/data_controller.h"
#include "trovana/ui/grid/records/rows/view_data.h"
#include "trovana/ui/grid/view/site.h"

namespace trovana::ui {
namespace {

class UpdateLockTest : public GridTableViewTest {
 protected:
  void SetUp() override {
    AppendRecords(30);
    Settle();
    Grid().OnLayoutChanged = [this](TcxCustomGrid*, TcxCustomGridView*) { ++Layouts; };
    TcxGridSite& site = *View().GetSite();
    FSiteProc = site.WindowProc;
    site.WindowProc = [this](TMessage& message) {
      if (message.Msg == WM_PAINT) ++Paints;
      FSiteProc(message);
    };
  }
  void TearDown() override {
    if (TcxGridSite* site = View().GetSite()) site->WindowProc = FSiteProc;
  }

  int Layouts = 0;
  int Paints = 0;

 private:
  TWndMethod FSiteProc;
};

// Every write is followed by an update of the site, which paints at once whatever has been
// invalidated: inside the lock nothing is, and the lock's end lays out and paints once. The view's
// lock also holds the data controller's notices back; under the grid's lock alone a new row is in
// the view's data at once.
TEST_F(UpdateLockTest, AThousandCellWritesInALockCostOneLayoutAndOneRepaint) {
  const struct {
    bool viewLock;
    int rowsInTheLock;
  } cases[] = {{true, 30}, {false, 31}};
  for (const auto& [viewLock, rowsInTheLock] : cases) {
    TcxGridDataController& data = *View().GetDataController();
    TcxGridSite& site = *View().GetSite();
    data.SetRecordCount(30);
    Settle();
    Layouts = 0;
    Paints = 0;
    if (viewLock) {
      View().BeginUpdate();
    } else {
      Grid().BeginUpdate();
    }
    const std::wstring prefix = viewLock ? L"v" : L"g";
    for (int write = 0; write < 1000; ++write) {
      data.SetValue(write % 30, write % 3, Variant(prefix + std::to_wstring(write)));
      site.Update();
    }
    data.SetValue(data.AppendRecord(), 0, Variant(L"new"));
    site.Update();
    EXPECT_EQ(View().GetViewData()->GetRecordCount(), rowsInTheLock) << viewLock;
    EXPECT_EQ(Layouts, 0) << viewLock;
    EXPECT_EQ(Paints, 0) << viewLock;
    if (viewLock) {
      View().EndUpdate();
    } else {
      Grid().EndUpdate();
    }
    site.Update();
    test::Pump();
    EXPECT_EQ(Layouts, 1) << viewLock;
    EXPECT_EQ(Paints, 1) << viewLock;
    EXPECT_EQ(View().GetViewData()->GetRecordCount(), 31) << viewLock;
    EXPECT_EQ(Row(5).GetCellViewInfoByItem(&Column(2))->GetText(), prefix + L"995") << viewLock;
  }

  // Without a lock each write shows at once.
  TcxGridSite& site = *View().GetSite();
  for (int write = 0; write < 3; ++write) {
    View().GetDataController()->SetValue(write, 1, Variant(L"x" + std::to_wstring(write)));
    site.Update();
  }
  EXPECT_EQ(Paints, 4);
}

}  // namespace
}  // namespace trovana::ui
