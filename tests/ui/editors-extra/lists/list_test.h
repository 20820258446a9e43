// What the tests of the list boxes share.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/object_pages.h"
#include "tests/support/window_test.h"
#include "trovana/platform/controls/win_control.h"
#include "trovana/ui/editors/container/container.h"

namespace trovana::ui {

class ListTest : public test::WindowTest {
 protected:
  // A key handler of the list that `addList` makes frees the list, or its form, as Down is pressed
  // or `letter` typed; the list and the form it leaves behind go on as if nothing more were asked
  // of them. Each list lives on pages of its own, so that any use of it once freed faults.
  void ExpectAKeyHandlerMayFreeTheListOrTheForm(const std::function<TWinControl&()>& addList,
                                                const wchar_t* letter) {
    using Free = std::function<void()>;
    const struct {
      const char* event;
      void (*arm)(TWinControl& list, Free free);
      std::function<void()> press;
    } cases[] = {
        {"OnKeyDown",
         [](TWinControl& list, Free free) {
           list.OnKeyDown = [free](TObject*, WORD&, TShiftState) { free(); };
         },
         [] { test::PressKey(VK_DOWN); }},
        {"OnKeyPress",
         [](TWinControl& list, Free free) {
           list.OnKeyPress = [free](TObject*, wchar_t&) { free(); };
         },
         [letter] { test::Type(letter); }},
    };
    for (const auto& [event, arm, press] : cases) {
      for (const bool freesForm : {false, true}) {
        SCOPED_TRACE(testing::Message() << event << (freesForm ? " freeing the form" : ""));
        const test::ObjectPages pages;
        Link<TWinControl> list = &addList();
        const Link<TForm> form = &Form();
        arm(*list, [&, freesForm] { freesForm ? FreeForm() : list->Free(); });
        list->SetFocus();
        press();
        test::Pump();
        EXPECT_FALSE(list);
        EXPECT_EQ(!form, freesForm);
        FreeForm();
      }
    }
  }

  // A resize handler of the list that `addList` makes, or of the list box inside it, frees the
  // list, or its form, as the list snaps to whole lines, as a style change takes its frame away,
  // and as a larger font, in its style or its own, makes its lines taller.
  template <class List>
  void ExpectAResizeHandlerMayFreeTheListOrTheForm(const std::function<List&()>& addList) {
    const auto wholeLines = [](List& list) { list.SetIntegralHeight(true); };
    const auto largerFont = [](List& list) {
      TFont& font = list.GetStyle()->GetFont();
      font.SetSize(font.GetSize() + 6);
    };
    const struct {
      const char* event;
      bool inner;
      bool integral;
      void (*act)(List& list);
    } cases[] = {
        {"OnResize as the list takes whole lines", false, false, wholeLines},
        {"the inner list's OnResize as the list takes whole lines", true, false, wholeLines},
        {"the inner list's OnResize as the frame goes", true, false,
         [](List& list) { list.GetStyle()->SetBorderStyle(cbsNone); }},
        {"OnResize as a larger font makes the lines taller", false, true, largerFont},
        {"the inner list's OnResize as a larger font makes the lines taller", true, true,
         largerFont},
        {"OnResize as a larger font of its own makes the lines taller", false, true,
         [](List& list) { list.GetFont().SetSize(list.GetFont().GetSize() + 6); }},
    };
    for (const auto& [event, inner, integral, act] : cases) {
      for (const bool freesForm : {false, true}) {
        SCOPED_TRACE(testing::Message() << event << (freesForm ? " freeing the form" : ""));
        const test::ObjectPages pages;
        Link<List> list = &addList();
        const Link<TForm> form = &Form();
        list->GetStyle()->SetTransparentBorder(false);
        list->SetIntegralHeight(integral);
        list->SetHeight(list->GetHeight() + 1);
        test::Pump();
        TControl& sender = inner ? *list->GetInnerControl() : *list;
        sender.OnResize = [&, freesForm](TObject*) { freesForm ? FreeForm() : list->Free(); };
        act(*list);
        test::Pump();
        EXPECT_FALSE(list);
        EXPECT_EQ(!form, freesForm);
        FreeForm();
      }
    }
  }
};

}  // namespace trovana::ui
