// What holds for all stock controls, tried on one form that has each of them.
#include "tests/support/window_test.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/platform/core/text/text.h"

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
                                 L"[ofOverwritePrompt]"}) {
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

TEST_F(EveryControlTest, CanBeFreedAloneWhileShowing) {
  const Owned<TForm> form = Load(kForm);
  test::ShowAndActivate(*form);
  while (form->GetComponentCount() > 0) {
    form->GetComponents().back()->Free();
    test::Pump();
  }
  EXPECT_EQ(::GetWindow(form->GetHandle(), GW_CHILD), nullptr);
}

}  // namespace
}  // namespace trovana
