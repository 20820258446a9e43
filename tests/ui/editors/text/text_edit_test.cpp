#include <gmock/gmock.h>

#include <functional>

#include "tests/support/object_pages.h"
#include "tests/ui/editors/text/editor_test.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/platform/graphics/clipboard.h"
#include "trovana/ui/editors/dropdown/combo/combo_box.h"
#include "trovana/ui/editors/masks/mask_edit.h"
#include "trovana/ui/editors/text/thousand_separators.h"
#include "trovana/ui/foundation/controls/spell_checker.h"

namespace trovana::ui {
namespace {

using namespace test;

// Takes whatever input mode and kind of display a test asks for.
class TTunableProperties : public TcxCustomTextEditProperties {
  TROVANA_CLASS(TTunableProperties, TcxCustomTextEditProperties)

 public:
  TcxTextInputMode GetInputMode() const override { return Mode; }
  bool HasNumericDisplay() const override { return Numeric; }
  bool UsesThousandSeparators(bool) const override { return Numeric; }

  TcxTextInputMode Mode = timTyping;
  bool Numeric = false;
};
TROVANA_DEFINE_CLASS(TTunableProperties)

class TTunableEdit : public TcxCustomTextEdit {
  TROVANA_CLASS(TTunableEdit, TcxCustomTextEdit)

 public:
  TTunableProperties& Tuning() { return *As<TTunableProperties>(GetProperties()); }
  TcxCustomEditPropertiesClass GetPropertiesClass() const override {
    return ClassOf<TTunableProperties>();
  }
  bool IsLookupNavigationAllowed(TcxLookupNavigation) const override { return true; }
  Variant PrepareEditValueHook(const Variant& shown, bool) override {
    if (!Tuning().Numeric) return shown;
    return Variant(RemoveThousandSeparators(shown.ToString())).ToDouble();
  }
};
TROVANA_DEFINE_CLASS(TTunableEdit)

class TextEditTest : public TextEditorTest {
 protected:
  // An editor on the form that has no window yet.
  template <class Edit>
  Edit& AddHiddenEdit() {
    auto& edit = *NewIn<Edit>(&Form());
    edit.SetVisible(false);
    edit.SetBoundsRect({10, 10, 210, 31});
    edit.SetParent(&Form());
    return edit;
  }

  TTunableEdit& FocusedCityEdit(TcxTextInputMode mode) {
    auto& edit = AddEdit<TTunableEdit>();
    edit.Tuning().Mode = mode;
    edit.Tuning().GetLookupItems().SetLines({L"Bergen", L"Berlin", L"Bern", L"Oslo"});
    Focus(edit);
    return edit;
  }
};

TEST_F(TextEditTest, TypedTextBecomesTheValueOnLeavingAndEscapeTakesItBack) {
  auto& edit = AddEdit();
  auto& next = AddEdit();
  edit.SetEditValue(L"old");
  next.SetText(L"next");
  int changes = 0;
  int valueChanges = 0;
  edit.GetProperties()->OnChange = [&](TObject*) { ++changes; };
  edit.GetProperties()->OnEditValueChanged = [&](TObject*) { ++valueChanges; };
  Focus(edit);
  EXPECT_EQ(Marked(edit), L"[old]");
  Type(L"no");
  PressKey(VK_ESCAPE);
  EXPECT_EQ(Marked(edit), L"[old]");

  changes = 0;
  Type(L"new");
  EXPECT_EQ(edit.GetEditValue().ToString(), L"old");
  Type(L"\t");
  EXPECT_EQ(edit.GetEditValue().ToString(), L"new");
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(valueChanges, 1);
  EXPECT_EQ(Marked(next), L"[next]");
  PressKey(VK_TAB, ssShift);
  EXPECT_TRUE(edit.Focused());
}

// Accessibility and automation tools set a value with WM_SETTEXT on the window that has the focus,
// which is the inner edit: the text is the user's input, and becomes the value at once. A text set
// on the editor's own window is the program's, and leaves the editor unmodified.
TEST_F(TextEditTest, TextSetOnTheInnerEditFromOutsideIsTheUsersInput) {
  auto& edit = AddEdit();
  edit.SetEditValue(L"old");
  int changes = 0;
  int valueChanges = 0;
  std::wstring seenByOnChange;
  edit.GetProperties()->OnChange = [&](TObject*) {
    ++changes;
    seenByOnChange = edit.GetEditValue().ToString();
  };
  edit.GetProperties()->OnEditValueChanged = [&](TObject*) { ++valueChanges; };
  Focus(edit);
  const HWND inner = ::GetFocus();
  ASSERT_EQ(inner, edit.GetInnerControl()->GetHandle());
  const auto setText = [](HWND window, const wchar_t* text) {
    return ::SendMessageW(window, WM_SETTEXT, 0, ToLParam(text));
  };
  const auto expectValue = [&](const wchar_t* value, int heard, int valuesHeard, bool modified) {
    EXPECT_EQ(edit.GetEditValue().ToString(), value);
    EXPECT_EQ(edit.GetText(), value);
    EXPECT_EQ(changes, heard) << value;
    EXPECT_EQ(valueChanges, valuesHeard) << value;
    EXPECT_EQ(edit.GetEditModified(), modified) << value;
    changes = valueChanges = 0;
  };

  EXPECT_TRUE(setText(inner, L"new"));
  EXPECT_EQ(seenByOnChange, L"new");
  expectValue(L"new", 1, 1, true);
  EXPECT_TRUE(setText(inner, L"new"));
  expectValue(L"new", 0, 0, true);

  // Over what the user has typed, too; one that is the value already stands over it, and changes
  // the text alone.
  Type(L"typed");
  changes = valueChanges = 0;
  EXPECT_TRUE(setText(inner, L"from outside"));
  expectValue(L"from outside", 1, 1, true);
  Type(L"more");
  changes = valueChanges = 0;
  EXPECT_TRUE(setText(inner, L"from outside"));
  expectValue(L"from outside", 1, 0, true);

  EXPECT_TRUE(setText(edit.GetHandle(), L"the program's"));
  expectValue(L"the program's", 1, 1, false);

  // An editor that turns its text into a value of another kind does so, and shows the text as it
  // would have shown it typed.
  auto& number = AddEdit<TTunableEdit>();
  number.Tuning().Numeric = true;
  Focus(number);
  EXPECT_TRUE(setText(::GetFocus(), L"12345"));
  EXPECT_EQ(number.GetText(), L"12,345");
  EXPECT_TRUE(number.GetEditValue().IsFloat());
  EXPECT_EQ(number.GetEditValue().ToDouble(), 12345);
}

TEST_F(TextEditTest, ARefusedTextSetOnTheInnerEditLeavesTheEditorAsItWas) {
  const struct {
    const char* what;
    std::function<TcxCustomTextEdit&()> make;
  } cases[] = {
      {"read-only",
       [&]() -> TcxCustomTextEdit& {
         auto& edit = AddEdit();
         edit.GetProperties()->SetReadOnly(true);
         return edit;
       }},
      {"OnEditing",
       [&]() -> TcxCustomTextEdit& {
         auto& edit = AddEdit();
         edit.OnEditing = [](TObject*, bool& canEdit) { canEdit = false; };
         return edit;
       }},
      {"not in the list", [&]() -> TcxCustomTextEdit& { return FocusedCityEdit(timListOnly); }},
  };
  for (const auto& [what, make] : cases) {
    TcxCustomTextEdit& edit = make();
    edit.SetEditValue(L"Oslo");
    int heard = 0;
    edit.GetProperties()->OnChange = [&](TObject*) { ++heard; };
    edit.GetProperties()->OnEditValueChanged = [&](TObject*) { ++heard; };
    Focus(edit);
    ::SendMessageW(::GetFocus(), WM_SETTEXT, 0, ToLParam(L"Paris"));
    EXPECT_EQ(edit.GetEditValue().ToString(), L"Oslo") << what;
    EXPECT_EQ(edit.GetText(), L"Oslo") << what;
    EXPECT_EQ(heard, 0) << what;
    EXPECT_FALSE(edit.GetEditModified()) << what;
  }
}

// An in-place editor asks whether it may edit with its value held still; a text set from outside
// in the meantime does not slip past the answer.
TEST_F(TextEditTest, AnInplaceEditorTakesNoTextFromOutsideWhileItAsksToEdit) {
  const auto edit = NewInplaceEdit(ClassOf<TcxTextEdit>(), nullptr);
  edit->SetParent(&Form());
  edit->SetBounds(10, 10, 100, 18);
  edit->SetEditValue(L"Oslo");
  edit->OnEditing = [&](TObject*, bool& canEdit) {
    ::SendMessageW(edit->GetInnerControl()->GetHandle(), WM_SETTEXT, 0, ToLParam(L"Paris"));
    canEdit = false;
  };
  Owned<TcxCustomEditData> data;
  edit->Activate(data);
  Type(L"x");
  EXPECT_EQ(edit->GetEditValue().ToString(), L"Oslo");
  EXPECT_EQ(edit->GetText(), L"Oslo");
  EXPECT_FALSE(edit->GetEditModified());
}

TEST_F(TextEditTest, AnInvalidValueKeepsTheFocusAndTheText) {
  auto& edit = AddEdit();
  auto& other = AddEdit();
  edit.GetProperties()->OnValidate = [](TObject*, Variant& shown, std::wstring& text, bool& error) {
    error = shown.ToString() != L"ab";
    text = L"Two letters";
  };
  Focus(edit);
  Type(L"a");
  for (const bool byMouse : {false, true}) {
    MessageBoxAnswer box;
    byMouse ? Click(other) : Type(L"\t");
    EXPECT_THAT(box.GetText(), testing::StartsWith(L"Two letters"));
    EXPECT_TRUE(edit.Focused());
    EXPECT_EQ(edit.GetText(), L"a");
    EXPECT_TRUE(edit.GetEditValue().IsNull());
  }
  Play(L"$b\t");
  EXPECT_TRUE(other.Focused());
}

TEST_F(TextEditTest, ClipboardRespectsLengthCaseAndReadOnly) {
  auto& edit = AddEdit();
  edit.GetProperties()->SetMaxLength(5);
  edit.GetProperties()->SetCharCase(ecUpperCase);
  Clipboard::SetAsText(L"abcdefg");
  edit.PasteFromClipboard();
  EXPECT_EQ(edit.GetEditValue().ToString(), L"ABCDEFG");  // The limit binds only the user.

  Focus(edit);
  Type(L"x");
  PressKey('V', ssCtrl);
  EXPECT_EQ(Marked(edit), L"XABCD|");
  Play(L"{{");
  PressKey('X', ssCtrl);
  EXPECT_EQ(Marked(edit), L"XAB|");
  EXPECT_EQ(Clipboard::GetAsText(), L"CD");

  edit.GetProperties()->SetReadOnly(true);
  PressKey('V', ssCtrl);
  Play(L"q\b^~");
  EXPECT_EQ(edit.GetText(), L"XAB");

  wchar_t buffer[] = L"???";
  EXPECT_EQ(edit.Perform(WM_GETTEXT, 0, ToLParam(buffer)), 0);
  EXPECT_EQ(edit.Perform(WM_GETTEXT, 3, ToLParam(buffer)), 2);
  EXPECT_STREQ(buffer, L"XA");
}

TEST_F(TextEditTest, TypingIsCompletedFromTheLookupItems) {
  const struct {
    TcxTextInputMode Mode;
    const wchar_t* Keys;
    const wchar_t* Shown;
  } cases[] = {
      {timTyping, L"be", L"Be[rgen]"},      {timTyping, L"berl", L"Berl[in]"},
      {timTyping, L"berl\b", L"Ber[gen]"},  {timTyping, L"bex", L"Bex|"},
      {timTyping, L"be~", L"Be|"},          {timTyping, L"x^b", L"b|x"},
      {timWithList, L"bex", L"Be[rgen]"},   {timWithList, L"o~", L"O[slo]"},
      {timWithList, L"o\b", L"|"},          {timWithList, L"o$\b", L"Osl[o]"},
      {timListOnly, L"berlx", L"Berl[in]"}, {timListOnly, L"berno", L"O[slo]"},
      {timListOnly, L"berl<o", L"O[slo]"},  {timNoTyping, L"be", L"|"},
  };
  for (const auto& [mode, keys, shown] : cases) {
    auto& edit = FocusedCityEdit(mode);
    Play(keys);
    EXPECT_EQ(Marked(edit), shown) << keys;
    edit.Free();
  }
}

TEST_F(TextEditTest, KeysAndWheelStepThroughTheItems) {
  auto& edit = FocusedCityEdit(timListOnly);
  int clicks = 0;
  edit.OnClick = [&](TObject*) { ++clicks; };
  const std::pair<WORD, int> steps[] = {{VK_DOWN, 0}, {VK_UP, 0},   {VK_DOWN, 1}, {VK_NEXT, 3},
                                        {VK_DOWN, 3}, {VK_HOME, 0}, {VK_END, 3}};
  for (const auto& [key, index] : steps) {
    PressKey(key);
    EXPECT_EQ(edit.GetItemIndex(), index) << key;
  }
  EXPECT_EQ(clicks, 5);
  MoveMouse(CenterOf(edit));
  TurnWheel(1);
  EXPECT_EQ(edit.GetEditValue().ToString(), L"Bern");
  EXPECT_GT(Pixels::Of(edit).Count(clWindowText), 0);

  edit.SetText(L"Paris");
  EXPECT_EQ(edit.GetText(), L"Bern");
  edit.GetILookupData()->SelectItemByDirection(TcxLookupDirection::kLast, false);
  edit.GetILookupData()->SelectItemByDirection(TcxLookupDirection::kNext, true);
  EXPECT_EQ(edit.GetText(), L"Bergen");
}

TEST_F(TextEditTest, ARightAlignedEditorTurnsLeftWhileItIsEdited) {
  auto& edit = AddEdit();
  auto& other = AddEdit();
  edit.GetProperties()->GetAlignment()->SetHorz(taRightJustify);
  edit.SetText(L"one two");
  const auto isRight = [&] {
    return ::GetWindowLongW(edit.GetInnerControl()->GetHandle(), GWL_STYLE) & ES_RIGHT;
  };
  Focus(other);
  EXPECT_TRUE(isRight());
  PressKey(VK_TAB, ssShift);
  EXPECT_FALSE(isRight());
  EXPECT_EQ(Marked(edit), L"[one two]");
  Play(L"$s\t");
  EXPECT_TRUE(other.Focused());
  EXPECT_TRUE(isRight());
  EXPECT_EQ(edit.GetEditValue().ToString(), L"one twos");

  Click(edit);
  EXPECT_FALSE(isRight());
  Type(L"!");
  EXPECT_EQ(Marked(edit), L"one twos!|");
  Click(other);
  DoubleClick(At(edit, {8, 10}));
  EXPECT_THAT(edit.GetSelText(), testing::StartsWith(L"one"));
}

// A click that turns the editor left focuses it; only the clicks after it may start a drag.
TEST_F(TextEditTest, AClickThatTurnsAnEditorLeftFocusesItBeforeItCanDrag) {
  auto& edit = AddEdit();
  auto& other = AddEdit();
  edit.GetProperties()->GetAlignment()->SetHorz(taRightJustify);
  edit.SetDragMode(dmAutomatic);
  Focus(other);
  Click(edit);
  EXPECT_TRUE(edit.Focused());
  EXPECT_FALSE(edit.Dragging());
}

TEST_F(TextEditTest, NumbersAreRegroupedFormattedAndKeptInRange) {
  auto& edit = AddEdit<TTunableEdit>();
  AddEdit();
  edit.Tuning().Numeric = true;
  edit.Tuning().SetDisplayFormat(L"0.00 kg");
  edit.Tuning().SetMaxValue(200'000);
  Focus(edit);
  Type(L"12345");
  EXPECT_EQ(Marked(edit), L"12,345|");
  Play(L"^>90");
  EXPECT_EQ(Marked(edit), L"1,90|2,345");
  {
    MessageBoxAnswer box;
    Type(L"\t");
    EXPECT_THAT(box.GetText(), testing::StartsWith(L"Value out of bounds"));
  }
  Play(L"$\b\t");
  EXPECT_EQ(edit.GetText(), L"190234.00 kg");
  Focus(edit);
  EXPECT_EQ(edit.GetText(), L"190,234");
  EXPECT_THROW(edit.Tuning().GetDisplayText(Variant::Date(1)), EConvertError);
  EXPECT_EQ(InsertThousandSeparators(L"  -1234.5678E3 "), L"  -1,234.5678E3 ");
  EXPECT_EQ(InsertThousandSeparators(L"-1,23"), L"-123");
}

TEST_F(TextEditTest, AnInplaceEditorTakesItsKeyAndPassesOnTheOnesItCannotUse) {
  const auto edit = NewInplaceEdit(ClassOf<TcxTextEdit>(), nullptr);
  edit->SetParent(&Form());
  edit->SetBounds(10, 10, 100, 18);
  edit->SetEditValue(L"old");
  std::vector<WORD> passedOn;
  edit->OnAfterKeyDown = [&](TObject*, WORD& key, TShiftState) {
    passedOn.push_back(std::exchange(key, 0));
  };
  Owned<TcxCustomEditData> data;
  edit->ActivateByKey(L'x', data);
  Play(L"<<\t\n");
  PressKey(VK_DOWN);
  EXPECT_THAT(passedOn, testing::ElementsAre(VK_LEFT, VK_TAB, VK_RETURN, VK_DOWN));
  EXPECT_TRUE(edit->Deactivate());
  EXPECT_EQ(edit->GetEditValue().ToString(), L"x");
}

TEST_F(TextEditTest, ASelectionSetWhileAnInputMethodTypesWaitsForItsCharacter) {
  auto& edit = AddEdit();
  Focus(edit);
  Type(L"ab");
  const HWND inner = edit.GetInnerControl()->GetHandle();
  const auto windowSelection = [inner] {
    DWORD start = 0;
    DWORD end = 0;
    ::SendMessageW(inner, EM_GETSEL, reinterpret_cast<WPARAM>(&start), ToLParam(&end));
    return std::make_pair(static_cast<int>(start), static_cast<int>(end));
  };
  ::SendMessageW(inner, WM_IME_CHAR, L'\x65E5', 0);
  edit.SetSelection(0, 1);
  EXPECT_EQ(windowSelection(), std::make_pair(2, 2));
  Pump();
  EXPECT_EQ(edit.GetText(), L"ab\x65E5");
  EXPECT_EQ(windowSelection(), std::make_pair(0, 1));
}

TEST_F(TextEditTest, AnyHandlerMayFreeTheEditor) {
  for (const wchar_t* event : {L"change", L"editing", L"key", L"click", L"new text", L"value"}) {
    Link<TTunableEdit> edit = &FocusedCityEdit(timTyping);
    const auto free = [&, event](std::wstring_view name) {
      return [&, name, event](auto&&...) {
        if (name == event) edit->Free();
      };
    };
    edit->Tuning().SetValidateOnEnter(true);
    edit->Tuning().OnChange = free(L"change");
    edit->Tuning().OnNewLookupDisplayText = free(L"new text");
    edit->Tuning().OnEditValueChanged = free(L"value");
    edit->OnEditing = free(L"editing");
    edit->OnKeyDown = free(L"key");
    edit->OnClick = free(L"click");
    Type(L"bx\n");
    EXPECT_FALSE(edit) << event;
  }
}

namespace {

// Steps of the tables below that resize an editor or place its inner edit anew.
void ShowAndSettle(TcxCustomTextEdit& edit) {
  edit.Show();
  Pump();
}

void EnlargeStyleFont(TcxCustomTextEdit& edit) {
  TFont& font = edit.GetStyle()->GetFont();
  font.SetSize(font.GetSize() + 6);
}

}  // namespace

// The editor places its inner edit as it gets its window and is shown, as it is resized, as a
// larger font in its style makes it taller, as a button goes, and as it takes or loses the focus
// where its focused style has another border; the inner edit's resize handler may free the editor,
// and the inner edit with it, or the form.
TEST_F(TextEditTest, AnInnerEditResizeHandlerMayFreeTheEditorOrTheForm) {
  const ObjectPages pages;
  const std::function<TcxCustomTextEdit&()> makes[] = {
      [this]() -> TcxCustomTextEdit& { return AddHiddenEdit<TcxTextEdit>(); },
      [this]() -> TcxCustomTextEdit& { return AddHiddenEdit<TcxMaskEdit>(); },
      [this]() -> TcxCustomTextEdit& { return AddHiddenEdit<TcxComboBox>(); },
  };
  const auto framedWhenFocused = [](TcxCustomTextEdit& edit) {
    edit.GetStyle()->GetLookAndFeel()->SetNativeStyle(false);
    edit.GetStyle()->SetTransparentBorder(false);
    edit.GetStyle()->SetBorderStyle(ebsNone);
    edit.GetStyleFocused()->SetBorderStyle(ebsSingle);
    edit.Show();
    Pump();
  };
  Link<TcxTextEdit> other;
  const struct {
    const char* name;
    std::function<void(TcxCustomTextEdit&)> prepare;
    std::function<void(TcxCustomTextEdit&)> act;
  } actions[] = {
      {"shown", [](TcxCustomTextEdit&) {}, [](TcxCustomTextEdit& edit) { edit.Show(); }},
      {"resized", ShowAndSettle,
       [](TcxCustomTextEdit& edit) { edit.SetWidth(edit.GetWidth() + 40); }},
      {"restyled", ShowAndSettle, EnlargeStyleFont},
      {"without its button",
       [](TcxCustomTextEdit& edit) {
         if (edit.GetProperties()->GetButtons()->GetCount() == 0) {
           edit.GetProperties()->GetButtons()->Add();
         }
         edit.Show();
         Pump();
       },
       [](TcxCustomTextEdit& edit) {
         edit.GetProperties()->GetButtons()->GetItem(0)->SetVisible(false);
       }},
      {"focused", framedWhenFocused, [](TcxCustomTextEdit& edit) { edit.SetFocus(); }},
      {"left",
       [&](TcxCustomTextEdit& edit) {
         framedWhenFocused(edit);
         edit.SetFocus();
         Pump();
       },
       [&](TcxCustomTextEdit&) { other->SetFocus(); }},
  };
  for (const auto& make : makes) {
    for (const auto& [action, prepare, act] : actions) {
      for (const bool form : {false, true}) {
        other = &AddHiddenEdit<TcxTextEdit>();
        other->SetTop(60);
        other->Show();
        TcxCustomTextEdit& edit = make();
        prepare(edit);
        const Link<TcxCustomTextEdit> alive(&edit);
        const std::wstring name(edit.ClassName());
        edit.GetInnerControl()->OnResize = [&](TObject*) {
          if (form) {
            FreeForm();
          } else if (alive) {
            alive->Free();
          }
        };
        act(edit);
        Pump();
        EXPECT_FALSE(alive) << name << " " << action << (form ? ", the form" : ", the editor");
        if (alive) alive->Free();
        if (other) other->Free();
      }
    }
  }
}

// An auto-sized editor takes its height as it is first shown, and as a larger font in its style or
// a thicker focused border is applied; the editor's own resize handler may free it or the form
// meanwhile.
TEST_F(TextEditTest, AResizeHandlerMayFreeTheEditorAsItTakesItsHeight) {
  const ObjectPages pages;
  const struct {
    const char* change;
    void (*prepare)(TcxCustomTextEdit& edit);
    void (*act)(TcxCustomTextEdit& edit);
  } changes[] = {
      {"shown", [](TcxCustomTextEdit& edit) { edit.SetHeight(40); },
       [](TcxCustomTextEdit& edit) { edit.Show(); }},
      {"restyled", ShowAndSettle, EnlargeStyleFont},
      {"focused",
       [](TcxCustomTextEdit& edit) {
         edit.GetStyle()->GetLookAndFeel()->SetNativeStyle(false);
         edit.GetStyle()->SetTransparentBorder(false);
         edit.GetStyle()->SetBorderStyle(ebsNone);
         edit.GetStyleFocused()->SetBorderStyle(ebsThick);
         edit.Show();
         Pump();
       },
       [](TcxCustomTextEdit& edit) { edit.SetFocus(); }},
  };
  for (const auto& [change, prepare, act] : changes) {
    for (const bool form : {false, true}) {
      auto& edit = AddHiddenEdit<TcxTextEdit>();
      prepare(edit);
      const Link<TcxCustomTextEdit> alive(&edit);
      edit.OnResize = [&](TObject*) { form ? FreeForm() : alive->Free(); };
      act(edit);
      Pump();
      EXPECT_FALSE(alive) << change << (form ? ", the form" : ", the editor");
      if (alive) alive->Free();
    }
  }
}

TEST_F(TextEditTest, SettingsSurviveFormDataAndAssign) {
  const auto edit = New<TcxTextEdit>(nullptr);
  TcxCustomTextEditProperties& properties = *edit->GetProperties();
  EXPECT_THAT(ComponentToText(*edit), testing::Not(testing::HasSubstr(L"Properties")));
  properties.SetMaxLength(-5);
  properties.SetEchoMode(eemPassword);
  properties.GetLookupItems().SetLines({L"b", L"a", L"a"});
  properties.SetLookupItemsSorted(true);
  edit->SetText(L"abc");
  edit->SetTextHint(L"Code");

  const auto loaded = New<TcxTextEdit>(nullptr);
  LoadComponentFromText(ComponentToText(*edit), *loaded);
  EXPECT_EQ(ComponentToText(*loaded), ComponentToText(*edit));
  EXPECT_EQ(loaded->GetEditValue().ToString(), L"abc");
  const auto copy = New<TcxTextEditProperties>(nullptr);
  copy->Assign(loaded->GetProperties());
  EXPECT_TRUE(copy->GetAssignedValues()->GetMaxLength());
  EXPECT_EQ(copy->GetLookupItems().GetText(), L"a\r\na\r\nb\r\n");
  EXPECT_EQ(copy->GetDisplayText(1234), L"****");
}

class RecordingChecker final : public IcxSpellChecker {
 public:
  RecordingChecker() { SetSpellChecker(this); }
  ~RecordingChecker() { SetSpellChecker(nullptr); }

  void CheckControl(TWinControl*) override { Heard.push_back("check"); }
  void LayoutChanged(TWinControl*) override { Heard.push_back("layout"); }
  void SelectionChanged(TWinControl*) override { Heard.push_back("selection"); }
  void TextChanged(TWinControl*) override { Heard.push_back("text"); }
  void FocusGained(TWinControl*) override { Heard.push_back("focus"); }
  void FocusLost(TWinControl*) override { Heard.push_back("blur"); }
  void UndoPerformed(TWinControl*) override { Heard.push_back("undo"); }
  bool OwnsWindow(HWND) const override { return false; }

  std::vector<std::string> Heard;
};

TEST_F(TextEditTest, ASpellCheckerFollowsTheTextButNeverAPassword) {
  auto& edit = AddEdit();
  auto& password = AddEdit();
  password.GetProperties()->SetEchoMode(eemPassword);
  Focus(password);
  RecordingChecker checker;
  Type(L"secret");
  EXPECT_THAT(checker.Heard, testing::IsEmpty());

  Focus(edit);
  Type(L"teh cat");
  const TcxSpellCheckerAutoCorrection correction{L"The", 0, 3, 4};
  edit.Perform(SpellCheckerAutoCorrectMessage(), 0, ToLParam(&correction));
  EXPECT_EQ(Marked(edit), L"The |cat");
  Type(L"\t");
  EXPECT_THAT(checker.Heard,
              testing::IsSupersetOf({"focus", "text", "selection", "check", "blur"}));
}

}  // namespace
}  // namespace trovana::ui
