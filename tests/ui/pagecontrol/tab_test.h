#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/window_test.h"
#include "trovana/ui/pagecontrol/control/tab_control.h"
#include "trovana/ui/pagecontrol/painters/custom_painter.h"
#include "trovana/ui/pagecontrol/painters/standard_painter.h"

namespace trovana::ui::test {

using namespace trovana::test;

// A form with tab controls whose tabs have fixed sizes, so that layouts do not hang on fonts.
class TabTest : public WindowTest {
 protected:
  static constexpr int16_t kTabWidth = 60;

  TcxTabControl& AddTabs(std::initializer_list<const wchar_t*> captions,
                         const TRect& bounds = {10, 10, 330, 210},
                         TcxPCStyleID style = kTabsStyle) {
    auto& control = Add<TcxTabControl>(bounds);
    control.SetStyle(style);
    control.SetTabWidth(kTabWidth);
    for (const wchar_t* caption : captions) control.GetTabs()->Add(caption);
    return control;
  }

  // The visible index of each tab by row, as the layout placed them.
  static std::vector<int> RowsOf(const TcxCustomTabControl& control) {
    std::vector<int> rows;
    for (int i = 0; i < control.GetVisibleTabs().GetCount(); ++i) {
      rows.push_back(control.GetVisibleTabs().GetTab(i).GetRow());
    }
    return rows;
  }

  static TPoint CenterOfTab(const TcxCustomTabControl& control, int visibleIndex) {
    return At(control, control.GetVisibleTabs().GetTab(visibleIndex).GetVisibleRect().Center());
  }

  static TPoint CenterOfButton(const TcxCustomTabControl& control, TcxPCNavigatorButton button) {
    const auto& painter = dynamic_cast<const TcxPCStandardPainter&>(control.GetPainter());
    for (const auto& position : painter.GetButtonPositions()) {
      if (position.Button == button) return At(control, position.Bounds.Center());
    }
    ADD_FAILURE() << "no such button";
    return {};
  }
};

}  // namespace trovana::ui::test
