// What holds for all stock controls, tried on one form that has each of them.
#include <commctrl.h>

#include <functional>

#include "tests/support/window_test.h"
#include "trovana/platform/controls/actions/action_list.h"
#include "trovana/platform/controls/menus/popup_menu.h"
#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/standard/bars/header_control.h"
#include "trovana/platform/standard/bars/status_bar.h"
#include "trovana/platform/standard/bars/tool_bar.h"
#include "trovana/platform/standard/containers/page_control.h"
#include "trovana/platform/standard/containers/radio_group.h"
#include "trovana/platform/standard/containers/tab_control.h"
#include "trovana/platform/standard/lists/combo_box.h"
#include "trovana/platform/standard/lists/list_box.h"
#include "trovana/platform/standard/text/memo.h"
#include "trovana/platform/standard/text/rich_edit.h"
#include "trovana/platform/standard/views/list_view.h"
#include "trovana/platform/standard/views/tree_view.h"

namespace trovana {
namespace {

constexpr wchar_t kForm[] =
    LR"(
object Sample: TForm
  object Label: TLabel Caption = '&Name' FocusControl = Edit Transparent = False end
  object Bevel: TBevel Shape = bsTopLine end
  object Image: TImage Stretch = True end
  object Speed: TSpeedButton GroupIndex = 2 Down = True Layout = blGlyphTop end
  object Edit: TEdit MaxLength = 9 Text = 'edited' TextHint = 'hinted' end
  object Memo: TMemo Width = 60 Lines.Strings = ('a paragraph that has to wrap' '' 'last') end
  object Rich: TRichEdit Lines.Strings = ('rich' 'text') end
  object List: TListBox Items.Strings = ('first line' 'second line') ItemIndex = 1 end
  object Virtual: TListBox Style = lbVirtualOwnerDraw ItemHeight = 31 end
  object Combo: TComboBox Items.Strings = ('listed') Text = 'typed' end
  object Choice: TComboBox Style = csDropDownList Items.Strings = ('x' 'y' 'z') ItemIndex = 2 end
  object Button: TButton Caption = 'Go' Default = True ModalResult = 6 end
  object Bit: TBitBtn NumGlyphs = 2 Margin = 3 end
  object Check: TCheckBox State = cbGrayed end
  object Panel: TPanel BevelInner = bvLowered BorderWidth = 7
    object Radio: TRadioButton Checked = True end
  end
  object Group: TGroupBox Caption = 'Grouped' end
  object Radios: TRadioGroup Items.Strings = ('a' 'b' 'c' 'd') ItemIndex = 3 end
  object Scroll: TScrollBox BorderStyle = bsNone end
  object Bar: TScrollBar Kind = sbVertical Min = 200 Max = 300 Position = 250 end
  object Track: TTrackBar Position = 4 end
  object Progress: TProgressBar Position = 33 end
  object UpDown: TUpDown Increment = 5 end
  object Picker: TDateTimePicker DateTime = 40000.5 end
  object Tabs: TTabControl Tabs.Strings = ('one' 'two') TabIndex = 1 end
  object Pages: TPageControl ActivePage = Second
    object First: TTabSheet Caption = 'Front' end
    object Second: TTabSheet Caption = 'Back' end
  end
  object Status: TStatusBar Panels = <item Text = 'ready' Bevel = pbRaised end> end
  object Tools: TToolBar List = True
    object Tool: TToolButton Action = Action Style = tbsCheck end
  end
  object Header: THeaderControl Sections = <item Text = 'heading' Width = 77 end> end
  object Table: TListView ViewStyle = vsReport
    Columns = <item Text = 'column' Width = 66 end item end>
    Items = <item Text = 'row' SubItems.Strings = ('cell') end> ItemIndex = 0
  end
  object Tree: TTreeView Items = <item Text = 'root' Expanded = True Items = <item Text = 'leaf' end> end> end
  object Actions: TActionList
    object Action: TAction Caption = 'Act' ShortCut = 16449 end
  end
  object Popup: TPopupMenu
    object Item: TMenuItem Caption = 'Outer' object Inner: TMenuItem Action = Action end end
  end
  object Dialog: TSaveDialog Options = [ofOverwritePrompt] end
  object PictureDialog: TOpenPictureDialog Filter = 'Bitmaps|*.bmp' end
  object Menu: TMainMenu
    object Top: TMenuItem Caption = '&Top' GroupIndex = 3 object Below: TMenuItem ShortCut = 16450 end end
  end
  object Inset: TFrame object Framed: TEdit Text = 'framed' end end
end)";

class EveryControlTest : public testing::Test {
 protected:
  static Owned<TForm> Load(std::wstring_view text) {
    auto form = New<TForm>(nullptr);
    LoadComponentFromText(text, *form);
    return form;
  }

  static void ExpectValues(const std::wstring& text) {
    for (const wchar_t* value : {L"FocusControl = Edit",
                                 L"Down = True",
                                 L"'edited'",
                                 L"'a paragraph that has to wrap'",
                                 L"'rich'",
                                 L"'second line'",
                                 L"ItemIndex = 1",
                                 L"ItemHeight = 31",
                                 L"Text = 'typed'",
                                 L"ItemIndex = 2",
                                 L"Margin = 3",
                                 L"cbGrayed",
                                 L"BorderWidth = 7",
                                 L"ItemIndex = 3",
                                 L"Position = 250",
                                 L"40000.5",
                                 L"TabIndex = 1",
                                 L"ActivePage = Second",
                                 L"pbRaised",
                                 L"Width = 77",
                                 L"Width = 66",
                                 L"'cell'",
                                 L"ItemIndex = 0",
                                 L"'leaf'",
                                 L"Expanded = True",
                                 L"object Inner",
                                 L"[ofOverwritePrompt]",
                                 L"'Bitmaps|*.bmp'",
                                 L"GroupIndex = 3",
                                 L"ShortCut = 16450",
                                 L"'framed'"}) {
      EXPECT_NE(text.find(value), text.npos) << WideToUtf8(value);
    }
  }
};

TEST_F(EveryControlTest, IsStoredAndLoadedAgain) {
  const std::wstring text = ComponentToText(*Load(kForm));
  ExpectValues(text);
  EXPECT_EQ(WideToUtf8(ComponentToText(*Load(text))), WideToUtf8(text));
}

TEST_F(EveryControlTest, KeepsItsContentAndTheFocusThroughANewWindow) {
  const Owned<TForm> form = Load(kForm);
  test::ShowAndActivate(*form);
  for (TComponent* component : form->GetComponents()) {
    auto* control = dynamic_cast<TWinControl*>(component);
    if (!control || !control->CanFocus()) continue;
    SCOPED_TRACE(WideToUtf8(control->GetName()));
    control->SetFocus();
    const std::string before = WideToUtf8(ComponentToText(*form));
    const HWND old = control->GetHandle();
    control->RecreateWnd();
    test::Pump();
    EXPECT_NE(control->GetWindowHandle(), old);
    EXPECT_TRUE(control->Focused());
    EXPECT_EQ(WideToUtf8(ComponentToText(*form)), before);
  }
  ExpectValues(ComponentToText(*form));
}

// The selection is no property that is stored, so it is looked at here, in the window itself.
TEST_F(EveryControlTest, KeepsItsSelectionThroughANewWindow) {
  const Owned<TForm> form = Load(kForm);
  test::ShowAndActivate(*form);
  for (const wchar_t* name : {L"Edit", L"Memo", L"Rich"}) {
    SCOPED_TRACE(WideToUtf8(name));
    auto* edit = As<TCustomEdit>(form->FindComponent(name));
    edit->Select(2, 5);
    edit->RecreateWnd();
    DWORD start = 0;
    DWORD end = 0;
    edit->Send(EM_GETSEL, ToWParam(&start), ToLParam(&end));
    EXPECT_EQ(std::pair(start, end), std::pair(DWORD{2}, DWORD{5}));
    EXPECT_EQ(edit->GetSelLength(), 3);
  }
  auto* tree = As<TTreeView>(form->FindComponent(L"Tree"));
  TTreeNode* leaf = tree->GetItems().GetItem(0)->GetItems().GetItem(0);
  tree->SetSelected(leaf);
  tree->RecreateWnd();
  EXPECT_EQ(tree->GetSelected(), leaf);
  const auto shown = tree->Send(TVM_GETNEXTITEM, TVGN_CARET);
  ASSERT_NE(shown, 0);
  TVITEMW item{.mask = TVIF_TEXT};
  wchar_t text[8] = {};
  item.hItem = reinterpret_cast<HTREEITEM>(shown);
  item.pszText = text;
  item.cchTextMax = 8;
  tree->Send(TVM_GETITEMW, 0, ToLParam(&item));
  EXPECT_STREQ(text, L"leaf");
}

TEST_F(EveryControlTest, CanBeFreedAloneWhileShowing) {
  const Owned<TForm> form = Load(kForm);
  test::ShowAndActivate(*form);
  while (form->GetComponentCount() > 0) {
    form->GetComponents().back()->Free();
    test::Pump();
  }
  EXPECT_EQ(::GetWindow(form->GetHandle(), GW_CHILD), nullptr);
}

// Every list that a control publishes refuses an index it does not hold, windowed or not.
TEST_F(EveryControlTest, RefusesABadIndexAndStaysAsItWas) {
  using Misuse = std::function<void(TForm&)>;
  std::vector<std::pair<std::string, Misuse>> cases;
  const auto strings = [](const wchar_t* name) {
    return [name](TForm& form) -> TStrings& {
      TComponent* control = form.FindComponent(name);
      if (auto* memo = dynamic_cast<TCustomMemo*>(control)) return memo->GetLines();
      if (auto* list = dynamic_cast<TCustomListControl*>(control)) return list->GetItems();
      if (auto* radios = dynamic_cast<TCustomRadioGroup*>(control)) return radios->GetItems();
      return As<TTabControl>(control)->GetTabs();
    };
  };
  for (const wchar_t* name : {L"Memo", L"Rich", L"List", L"Combo", L"Choice", L"Radios", L"Tabs"}) {
    const auto of = strings(name);
    const std::string control = WideToUtf8(name);
    // A memo with a window counts the lines that it shows, so each index is taken from the count.
    const auto past = [of](TForm& form) { return of(form).GetCount(); };
    cases.emplace_back(control + " Get", [of](TForm& form) { of(form).Get(-1); });
    cases.emplace_back(control + " Put", [=](TForm& form) { of(form).Put(past(form), L"x"); });
    cases.emplace_back(control + " Insert",
                       [=](TForm& form) { of(form).Insert(past(form) + 1, L"x"); });
    cases.emplace_back(control + " Delete", [=](TForm& form) { of(form).Delete(past(form)); });
    cases.emplace_back(control + " Move", [=](TForm& form) { of(form).Move(0, past(form)); });
    cases.emplace_back(control + " PutObject",
                       [of](TForm& form) { of(form).PutObject(-1, &form); });
  }
  const auto find = [](TForm& form, const wchar_t* name) { return form.FindComponent(name); };
  cases.insert(
      cases.end(),
      {{"Radios button", [=](TForm& f) { As<TRadioGroup>(find(f, L"Radios"))->GetButton(4); }},
       {"Pages page", [=](TForm& f) { As<TPageControl>(find(f, L"Pages"))->GetPage(2); }},
       {"Pages active",
        [=](TForm& f) { As<TPageControl>(find(f, L"Pages"))->SetActivePageIndex(2); }},
       {"Sheet index", [=](TForm& f) { As<TTabSheet>(find(f, L"First"))->SetPageIndex(2); }},
       {"Status panel",
        [=](TForm& f) { As<TStatusBar>(find(f, L"Status"))->GetPanels().GetItem(1); }},
       {"Status delete",
        [=](TForm& f) { As<TStatusBar>(find(f, L"Status"))->GetPanels().Delete(1); }},
       {"Header section",
        [=](TForm& f) { As<THeaderControl>(find(f, L"Header"))->GetSections().GetItem(-1); }},
       {"Header delete",
        [=](TForm& f) { As<THeaderControl>(find(f, L"Header"))->GetSections().Delete(1); }},
       {"Tool button", [=](TForm& f) { As<TToolBar>(find(f, L"Tools"))->GetButton(1); }},
       {"Table column",
        [=](TForm& f) { As<TListView>(find(f, L"Table"))->GetColumns().GetItem(2); }},
       {"Table column delete",
        [=](TForm& f) { As<TListView>(find(f, L"Table"))->GetColumns().Delete(2); }},
       {"Table item", [=](TForm& f) { As<TListView>(find(f, L"Table"))->GetItems().GetItem(1); }},
       {"Table item delete",
        [=](TForm& f) { As<TListView>(find(f, L"Table"))->GetItems().Delete(-1); }},
       {"Table cell",
        [=](TForm& f) {
          As<TListView>(find(f, L"Table"))->GetItems().GetItem(0)->GetSubItems().Delete(1);
        }},
       {"Tree node", [=](TForm& f) { As<TTreeView>(find(f, L"Tree"))->GetItems().GetItem(2); }},
       {"Tree delete", [=](TForm& f) { As<TTreeView>(find(f, L"Tree"))->GetItems().Delete(2); }},
       {"Menu item", [=](TForm& f) { As<TPopupMenu>(find(f, L"Popup"))->GetItems().GetItem(1); }},
       {"Menu insert", [=](TForm& f) {
          auto* item = NewIn<TMenuItem>(&f);
          try {
            As<TMenuItem>(find(f, L"Item"))->Insert(2, item);
          } catch (...) {
            item->Free();
            throw;
          }
        }}});

  for (const bool shown : {false, true}) {
    const Owned<TForm> form = Load(kForm);
    if (shown) test::ShowAndActivate(*form);
    const std::string before = WideToUtf8(ComponentToText(*form));
    for (const auto& [what, misuse] : cases) {
      SCOPED_TRACE(what + (shown ? " shown" : ""));
      EXPECT_THROW(misuse(*form), EListError);
      EXPECT_EQ(WideToUtf8(ComponentToText(*form)), before);
    }
  }
}

}  // namespace
}  // namespace trovana
