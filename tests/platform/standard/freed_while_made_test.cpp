// A handler may free its control, or the control's form, while the control's window is being made:
// the window's first size message, for one, reaches it before the window is done.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/event_answer.h"
#include "tests/support/object_pages.h"
#include "tests/support/pixels.h"
#include "tests/support/window_test.h"
#include "trovana/platform/controls/menus/main_menu.h"
#include "trovana/platform/core/event.h"
#include "trovana/platform/core/property.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/standard/bars/header_control.h"
#include "trovana/platform/standard/bars/status_bar.h"
#include "trovana/platform/standard/bars/tool_bar.h"
#include "trovana/platform/standard/buttons/bit_button.h"
#include "trovana/platform/standard/buttons/button.h"
#include "trovana/platform/standard/buttons/check_box.h"
#include "trovana/platform/standard/buttons/radio_button.h"
#include "trovana/platform/standard/containers/group_box.h"
#include "trovana/platform/standard/containers/page_control.h"
#include "trovana/platform/standard/containers/panel.h"
#include "trovana/platform/standard/containers/radio_group.h"
#include "trovana/platform/standard/containers/scroll_box.h"
#include "trovana/platform/standard/containers/tab_control.h"
#include "trovana/platform/standard/lists/combo_box.h"
#include "trovana/platform/standard/lists/list_box.h"
#include "trovana/platform/standard/ranges/progress_bar.h"
#include "trovana/platform/standard/ranges/scroll_bar.h"
#include "trovana/platform/standard/ranges/track_bar.h"
#include "trovana/platform/standard/ranges/up_down.h"
#include "trovana/platform/standard/text/date_time_picker.h"
#include "trovana/platform/standard/text/edit.h"
#include "trovana/platform/standard/text/memo.h"
#include "trovana/platform/standard/text/rich_edit.h"
#include "trovana/platform/standard/views/list_view.h"
#include "trovana/platform/standard/views/tree_view.h"

namespace trovana {
namespace {

using namespace test;

class FreedWhileMadeTest : public WindowTest {
 protected:
  // The form that is left paints and takes keys.
  void ExpectFormWorks() {
    TForm& form = Form();
    form.SetColor(clYellow);
    form.Repaint();
    Pump();
    EXPECT_GT(Pixels::Of(form).Count(clYellow), 0);
    auto& edit = Add<TEdit>({300, 300, 400, 330});
    Click(edit);
    Type(L"ok");
    Pump();
    EXPECT_EQ(edit.GetText(), L"ok");
    edit.Free();
  }
};

struct Kind {
  std::string Name;
  std::function<TWinControl*(TComponent* owner)> Make;
};

// A control of the class, with what it is to show read as a stored form is.
template <class Control>
Kind KindOf(std::wstring_view properties = {}) {
  const std::wstring_view name = Control::kClassInfo.Name();
  std::wstring text = L"object Made: " + std::wstring(name) + L" ";
  text.append(properties).append(L" end");
  return {WideToUtf8(name), [text](TComponent* owner) -> TWinControl* {
            auto* control = NewIn<Control>(owner);
            LoadComponentFromText(text, *control);
            return control;
          }};
}

const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds = {
      KindOf<TEdit>(L"Text = 'edited' TextHint = 'hinted' MaxLength = 9"),
      KindOf<TEdit>(L"Text = 'secret' PasswordChar = '*'"),
      KindOf<TMemo>(L"Lines.Strings = ('first' 'second')"),
      KindOf<TRichEdit>(L"Lines.Strings = ('rich' 'text')"),
      KindOf<TDateTimePicker>(L"DateTime = 40000.5"),
      KindOf<TListBox>(L"Items.Strings = ('first' 'second') ItemIndex = 1"),
      KindOf<TListBox>(L"Style = lbVirtualOwnerDraw ItemHeight = 31"),
      KindOf<TComboBox>(L"Items.Strings = ('listed') Text = 'typed'"),
      KindOf<TComboBox>(L"Style = csDropDownList Items.Strings = ('x' 'y' 'z') ItemIndex = 2"),
      KindOf<TButton>(L"Caption = 'Go' Default = True"),
      KindOf<TBitBtn>(L"Caption = 'Bit' Margin = 3"),
      KindOf<TCheckBox>(L"State = cbGrayed"),
      KindOf<TRadioButton>(L"Checked = True"),
      KindOf<TTabControl>(L"Tabs.Strings = ('one' 'two') TabIndex = 1"),
      KindOf<TPageControl>(),
      KindOf<TStatusBar>(L"Panels = <item Text = 'ready' Width = 50 end item end>"),
      KindOf<TToolBar>(L"List = True"),
      KindOf<THeaderControl>(L"Sections = <item Text = 'heading' Width = 77 end>"),
      KindOf<TTrackBar>(L"Position = 4"),
      KindOf<TProgressBar>(L"Position = 33"),
      KindOf<TUpDown>(L"Increment = 5"),
      KindOf<TScrollBar>(L"Kind = sbVertical Min = 200 Max = 300 Position = 250"),
      KindOf<TListView>(L"ViewStyle = vsReport Columns = <item Text = 'column' Width = 66 end> "
                        L"Items = <item Text = 'row' SubItems.Strings = ('cell') end> "
                        L"ItemIndex = 0"),
      KindOf<TTreeView>(L"Items = <item Text = 'root' Expanded = True "
                        L"Items = <item Text = 'leaf' end> end>"),
      KindOf<TScrollBox>(L"HorzScrollBar.Range = 900"),
      KindOf<TPanel>(L"Caption = 'panel' BorderWidth = 7"),
      KindOf<TGroupBox>(L"Caption = 'Grouped'"),
      KindOf<TRadioGroup>(L"Items.Strings = ('a' 'b' 'c') ItemIndex = 2"),
  };
  return kinds;
}

// Making the window raises the control's events: its first size message, and whatever it does to
// show what it holds. A handler frees the control, or its form, at each of those events in turn,
// and the making goes no further. Each control lives on pages of its own, so that any use of it
// after its Free faults.
TEST_F(FreedWhileMadeTest, AHandlerMayFreeTheControlOrItsFormAsItsWindowIsMade) {
  for (const Kind& kind : Kinds()) {
    for (const bool freesForm : {false, true}) {
      int freeingEvent = 1;
      for (;; ++freeingEvent) {
        SCOPED_TRACE(testing::Message() << kind.Name << (freesForm ? ", freeing the form" : "")
                                        << " at event " << freeingEvent);
        {
          const ObjectPages pages;
          TWinControl* control = kind.Make(&Form());
          control->SetBoundsRect({10, 10, 210, 110});
          const Link<TWinControl> alive(control);
          const Link<TForm> form(&Form());
          int events = 0;
          {
            const EventAnswer answer([&, freesForm](const EventBase& event) {
              if (!EventAnswer::IsOf(event, alive.get()) || ++events != freeingEvent) return;
              if (freesForm) {
                FreeForm();
              } else {
                alive->Free();
              }
            });
            control->SetParent(&Form());
          }
          Pump();
          if (events < freeingEvent) {
            if (alive) alive->Free();
            break;
          }
          EXPECT_FALSE(alive);
          EXPECT_EQ(!form, freesForm);
        }
        ExpectFormWorks();
      }
      // The first size message, at least, reached a handler.
      EXPECT_GT(freeingEvent, 1) << kind.Name;
    }
  }
}

// A form whose handler frees it as its window is made and shown leaves the others as they were.
TEST_F(FreedWhileMadeTest, AFormsHandlerMayFreeItAsItIsShown) {
  for (const wchar_t* properties : {
           L"",
           L"FormStyle = fsMDIForm",
           L"ClientWidth = 300 ClientHeight = 200",
           L"AlphaBlend = True AlphaBlendValue = 200",
           L"Menu = Menu object Menu: TMainMenu object Top: TMenuItem Caption = '&Top' end end",
           L"object Child: TPanel Align = alTop end",
           L"FormStyle = fsMDIForm WindowState = wsMaximized",
           L"BorderStyle = bsDialog Position = poScreenCenter",
           L"FormStyle = fsMDIForm object Child: TPanel Align = alTop end",
           L"FormStyle = fsMDIForm Menu = Menu object Child: TPanel Align = alTop end "
           L"object Menu: TMainMenu object Top: TMenuItem Caption = '&Top' end end",
       }) {
    int freeingEvent = 1;
    for (;; ++freeingEvent) {
      SCOPED_TRACE(testing::Message() << WideToUtf8(properties) << " at event " << freeingEvent);
      const ObjectPages pages;
      TForm* other = New<TForm>(nullptr).release();
      LoadComponentFromText(std::wstring(L"object Other: TForm Left = 50 Top = 50 Width = 300 "
                                         L"Height = 200 ") +
                                properties + L" end",
                            *other);
      const Link<TForm> alive(other);
      int events = 0;
      {
        const EventAnswer answer([&](const EventBase& event) {
          if (EventAnswer::IsOf(event, alive.get()) && ++events == freeingEvent) alive->Free();
        });
        other->Show();
      }
      Pump();
      if (events < freeingEvent) {
        if (alive) alive->Free();
        break;
      }
      EXPECT_FALSE(alive);
      ExpectFormWorks();
    }
    EXPECT_GT(freeingEvent, 1);
  }
}

}  // namespace
}  // namespace trovana
