// A record view with a date column, under a clock that stands still.
#pragma once

#include <vector>

#include "tests/ui/grid/records/record_view_fixture.h"
#include "trovana/platform/core/values/date_time.h"

namespace trovana::ui {

class DateColumnTest : public RecordViewTest {
 protected:
  // A Wednesday in the middle of a month, so that its week lies in the month whichever day the
  // locale starts its weeks on.
  static inline const TDateTime kToday = EncodeDate(2026, 12, 16);

  void SetUp() override {
    RecordViewTest::SetUp();
    SetFixedNow(kToday + EncodeTime(10, 30));
  }
  void TearDown() override {
    SetFixedNow(std::nullopt);
    RecordViewTest::TearDown();
  }

  // A column of date-times that holds these, one record each.
  TcxCustomGridTableItem& DateItem(const std::vector<TDateTime>& dates) {
    auto& item = AddItem();
    item.GetDataBinding()->SetValueType(L"DateTime");
    for (const TDateTime date : dates) {
      Data().SetValue(Data().AppendRecord(), item.GetIndex(), Variant::Date(date));
    }
    return item;
  }
};

}  // namespace trovana::ui
