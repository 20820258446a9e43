#include "trovana/ui/editors/masks/mask_edit.h"

#include <gmock/gmock.h>

#include "tests/ui/editors/text/editor_test.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/platform/graphics/clipboard.h"
#include "trovana/ui/editors/filter/text_filter_helpers.h"

namespace trovana::ui {
namespace {

using namespace test;

constexpr wchar_t kPhone[] = L"(999)000-0000;1;_";
constexpr wchar_t kPairs[] = LR"(\d\d-\d\d)";
constexpr wchar_t kBracketed[] = LR"(\(\d\d\))";

// A data source whose field has a standard mask.
class TPostcodeField : public TcxCustomEditDefaultValuesProvider {
  TROVANA_CLASS(TPostcodeField, TcxCustomEditDefaultValuesProvider)

 public:
  std::wstring DefaultEditMask() const override { return L"00-000"; }
};
TROVANA_DEFINE_CLASS(TPostcodeField)

class MaskEditTest : public TextEditorTest {
 protected:
  struct Case {
    const wchar_t* Mask;
    const wchar_t* Keys;
    const wchar_t* Shown;
  };

  TcxMaskEdit& FocusedEdit(const wchar_t* mask, TcxEditMaskKind kind = emkStandard) {
    auto& edit = AddEdit<TcxMaskEdit>();
    edit.GetProperties()->SetMaskKind(kind);
    edit.GetProperties()->SetEditMask(mask);
    Focus(edit);
    return edit;
  }

  void Check(TcxEditMaskKind kind, std::initializer_list<Case> cases) {
    for (const auto& [mask, keys, shown] : cases) {
      auto& edit = FocusedEdit(mask, kind);
      Play(keys);
      EXPECT_EQ(Marked(edit), shown) << mask << " " << keys;
      edit.Free();
    }
  }
};

TEST_F(MaskEditTest, TheBlockOfAStandardMaskSkipsLiterals) {
  Check(emkStandard, {{kPhone, L"^", L"([_]__)___-____"},
                      {kPhone, L"5x55", L"(555)[_]__-____"},
                      {kPhone, L"555\b", L"(55[_])___-____"},
                      {kPhone, L"55512345678", L"(555)123-4567|"},
                      {kPhone, L"5551<<<<<9", L"(9[5]5)1__-____"},
                      {kPhone, L"555123^>>>~", L"(555)[_]23-____"},
                      {kPhone, L"555123^}}}}~", L"([_]__)_23-____"},
                      {kPhone, L"55<{", L"([55]_)___-____"},
                      {L">LL00", L"ab1", L"AB1[_]"}});
}

TEST_F(MaskEditTest, ARegularExpressionAdmitsOnlyWhatCanStillMatch) {
  Check(emkRegExpr, {{LR"(\d+)", L"12a", L"12|"},
                     {LR"(\d+)", L"123<<\b9", L"9|23"},
                     {kPairs, L"123-4", L"12-4|"},
                     {kPairs, L"12-34^>~", L"1|"},
                     {kPairs, L"12-34^}9", L"9|2-34"},
                     {kPairs, L"12-34^>}x", L"1[2]-34"},
                     {kPairs, L"12-34^>}}5", L"15|"},
                     {kPairs, L"12-34^>}}\b", L"1|"},
                     {L"\u0416[a-c]", L"\u0416b", L"\u0416b|"}});
}

TEST_F(MaskEditTest, ForcedLiteralsComeAndGoWithTheirCharacter) {
  Check(emkRegExprEx, {{kPairs, L"12", L"12-|"},
                       {kPairs, L"12\b", L"1|"},
                       {kPairs, L"12<", L"1|2-"},
                       {kPairs, L"123^>>", L"12-|3"},
                       {kPairs, L"123{{", L"1[2-3]"},
                       {kPairs, L"1^2", L"2|1-"},
                       {kPairs, L"12^>~", L"1|"},
                       {kBracketed, L"$\b", L"(|"},
                       {kBracketed, L"12", L"(12)|"},
                       {kBracketed, L"12^}}}~", L"(|"},
                       {kBracketed, L"1^~", L"|(1"},
                       {kBracketed, L"1^2", L"(2|1)"}});
}

// Another program may set the inner edit's text, without the literals that open it.
TEST_F(MaskEditTest, LostOpeningLiteralsComeBackWithTheNextKey) {
  const struct {
    const wchar_t *Text, *Keys, *Pasted, *Shown;
  } cases[] = {
      {L"", L"1", L"", L"(1|"},
      {L"2", L"^1", L"", L"(1|2)"},
      {L"", L"", L"12", L"(12)|"},
  };
  for (const auto& [text, keys, pasted, shown] : cases) {
    auto& edit = FocusedEdit(kBracketed, emkRegExprEx);
    ::SetWindowTextW(edit.GetInnerEdit()->GetHostedControl()->GetHandle(), text);
    Play(keys);
    if (*pasted) {
      Clipboard::SetAsText(pasted);
      PressKey('V', ssCtrl);
    }
    EXPECT_EQ(Marked(edit), shown) << text << " " << keys;
    edit.Free();
  }
}

TEST_F(MaskEditTest, AKeyAfterACaretMovedElsewhereWorksFromThere) {
  const struct {
    TcxEditMaskKind Kind;
    int Start, Length;
    const wchar_t *Keys, *Shown;
  } cases[] = {
      {emkRegExpr, 1, 0, L"9", L"19|"},       {emkRegExpr, 3, 0, L"\b\b", L"1|"},
      {emkRegExprEx, 2, 0, L">", L"12-|34"},  {emkRegExprEx, 1, 1, L"~", L"1|"},
      {emkRegExprEx, 4, 0, L"<<", L"1|2-34"}, {emkRegExprEx, 0, 2, L"7", L"7|"},
  };
  for (const auto& [kind, start, length, keys, shown] : cases) {
    auto& edit = FocusedEdit(kPairs, kind);
    Play(L"12-34");
    edit.SetSelection(start, length);
    Play(keys);
    EXPECT_EQ(Marked(edit), shown) << start << " " << length << " " << keys;
    edit.Free();
  }
}

TEST_F(MaskEditTest, PasteOverwritesOrFiltersAndCutLeavesBlanks) {
  auto& phone = FocusedEdit(kPhone);
  Clipboard::SetAsText(L"98");
  Play(L"5551234567^>>>");
  PressKey('V', ssCtrl);
  EXPECT_EQ(Marked(phone), L"(555)98[3]-4567");
  PressKey(VK_LEFT, ssCtrl);
  Play(L"}");
  PressKey('X', ssCtrl);
  EXPECT_EQ(Marked(phone), L"([_]_5)983-4567");
  EXPECT_EQ(Clipboard::GetAsText(), L"55");

  auto& digits = FocusedEdit(LR"(\d+)", emkRegExpr);
  Clipboard::SetAsText(L"abc12");
  PressKey('V', ssCtrl);
  EXPECT_EQ(Marked(digits), L"12|");

  // Where literals are forced, a paste keeps those that open the text, and the caret ends after
  // those that the last pasted character forces, as after typing it.
  const struct {
    const wchar_t *Mask, *Before, *Pasted, *After, *Shown;
  } pastes[] = {
      {kPairs, L"", L"12", L"3", L"12-3|"},       {kPairs, L"1", L"2", L"3", L"12-3|"},
      {kPairs, L"12-34^>", L"5", L"", L"15-|34"}, {kBracketed, L"", L"12", L"", L"(12)|"},
      {kBracketed, L"^", L"1", L"2", L"(12)|"},
  };
  for (const auto& [mask, before, pasted, after, shown] : pastes) {
    auto& edit = FocusedEdit(mask, emkRegExprEx);
    Play(before);
    Clipboard::SetAsText(pasted);
    PressKey('V', ssCtrl);
    Play(after);
    EXPECT_EQ(Marked(edit), shown) << mask << " " << before << " " << pasted;
    edit.Free();
  }
}

// The inner edit's own commands go through the mask: its Delete command (WM_CLEAR, which its
// context menu sends), and Shift+Delete and Shift+Insert, which it would carry out by itself.
TEST_F(MaskEditTest, TheInnerEditsCommandsGoThroughTheMask) {
  using Command = void (*)(TcxMaskEdit&);
  const Command clear = [](TcxMaskEdit& edit) {
    ::SendMessageW(edit.GetInnerEdit()->GetHostedControl()->GetHandle(), WM_CLEAR, 0, 0);
  };
  const Command cut = [](TcxMaskEdit&) { PressKey(VK_DELETE, ssShift); };
  const Command paste = [](TcxMaskEdit&) { PressKey(VK_INSERT, ssShift); };
  const struct {
    const wchar_t* Mask;
    TcxEditMaskKind Kind;
    const wchar_t* Typed;
    int Start, Length;
    Command Run;
    const wchar_t *Shown, *Clipboard;
  } cases[] = {
      {kPhone, emkStandard, L"5551234567", 1, 6, clear, L"([_]__)__3-4567", L"9"},
      {kPairs, emkRegExpr, L"12-34", 1, 1, clear, L"1|", L"9"},
      {kPairs, emkRegExprEx, L"1234", 1, 2, clear, L"1|", L"9"},
      {kPhone, emkStandard, L"5551234567", 1, 6, cut, L"([_]__)__3-4567", L"555)12"},
      {kPairs, emkRegExprEx, L"1234", 3, 2, cut, L"12-|", L"34"},
      {kPhone, emkStandard, L"5551234567", 1, 0, paste, L"(9[5]5)123-4567", L"9"},
      {kBracketed, emkRegExprEx, L"", 0, 1, paste, L"(9|", L"9"},
  };
  for (const auto& [mask, kind, typed, start, length, run, shown, clipboard] : cases) {
    auto& edit = FocusedEdit(mask, kind);
    Play(typed);
    Clipboard::SetAsText(L"9");
    edit.SetSelection(start, length);
    run(edit);
    EXPECT_EQ(Marked(edit), shown) << mask;
    EXPECT_EQ(Clipboard::GetAsText(), clipboard) << mask;
    edit.Free();
  }

  // The inner edit undoes only its own last step of what a key did.
  auto& undone = FocusedEdit(LR"('ab'(\d:)+x)", emkRegExprEx);
  undone.GetProperties()->IgnoreMaskBlank = true;
  Play(L"7");
  undone.SetSelection(1, 1);
  Play(L"7");
  ::SendMessageW(undone.GetInnerEdit()->GetHostedControl()->GetHandle(), WM_UNDO, 0, 0);
  std::wstring text = undone.GetDisplayValue();
  EXPECT_TRUE(undone.GetMode()->IsTextValid(text)) << text;

  auto& locked = FocusedEdit(kPhone);
  locked.GetProperties()->SetReadOnly(true);
  PressKey(VK_INSERT, ssShift);
  EXPECT_EQ(locked.GetDisplayValue(), L"(___)___-____");
}

// A mask has no words, so Ctrl changes nothing that Backspace and Delete do, though the inner edit
// would take Ctrl+Delete to the end of the text and ignore Ctrl+Backspace.
TEST_F(MaskEditTest, CtrlChangesNothingThatDeletingDoes) {
  const struct {
    const wchar_t* Mask;
    TcxEditMaskKind Kind;
    int Start, Length;
    WORD Key;
  } cases[] = {
      {kPhone, emkStandard, 5, 0, VK_DELETE},   {kPhone, emkStandard, 6, 0, VK_BACK},
      {kPairs, emkRegExpr, 1, 0, VK_DELETE},    {kPairs, emkRegExpr, 2, 1, VK_BACK},
      {LR"(\d+)", emkRegExpr, 1, 0, VK_DELETE}, {LR"(\d+)", emkRegExpr, 3, 0, VK_BACK},
      {kPairs, emkRegExprEx, 0, 0, VK_DELETE},  {kPairs, emkRegExprEx, 3, 0, VK_DELETE},
      {kPairs, emkRegExprEx, 1, 2, VK_BACK},    {kPairs, emkRegExprEx, 5, 0, VK_BACK},
  };
  for (const auto& [mask, kind, start, length, key] : cases) {
    std::wstring shown[2];
    for (const bool ctrl : {false, true}) {
      auto& edit = FocusedEdit(mask, kind);
      Play(L"5551234567");
      edit.SetSelection(start, length);
      PressKey(key, ctrl ? TShiftState{ssCtrl} : TShiftState());
      shown[ctrl] = Marked(edit);
      edit.Free();
    }
    EXPECT_EQ(shown[true], shown[false]) << mask << " " << start << " " << length << " " << key;
  }
}

TEST_F(MaskEditTest, AnUnfinishedTextIsRefusedAndAFinishedOneIsStoredAsAsked) {
  auto& other = AddEdit();
  auto& edit = FocusedEdit(L"(999)000-0000;0;_");
  Type(L"555123");
  {
    MessageBoxAnswer box;
    Type(L"\t");
    EXPECT_THAT(box.GetText(), testing::StartsWith(L"The edit value is invalid"));
  }
  EXPECT_TRUE(edit.Focused());
  EXPECT_EQ(edit.GetDisplayValue(), L"(555)123-____");
  Play(L"^5551234567\t");
  EXPECT_TRUE(other.Focused());
  EXPECT_EQ(edit.GetEditValue().ToString(), L"5551234567");
  EXPECT_EQ(edit.GetDisplayValue(), L"5551234567");
  edit.GetProperties()->SetAlwaysShowBlanksAndLiterals(true);
  EXPECT_EQ(edit.GetDisplayValue(), L"(555)123-4567");
  EXPECT_EQ(edit.GetText(), L"5551234567");

  auto& pairs = FocusedEdit(kPairs, emkRegExprEx);
  Type(L"123");
  EXPECT_FALSE(pairs.ValidateEditValue(false));
  pairs.GetProperties()->IgnoreMaskBlank = true;
  EXPECT_TRUE(pairs.ValidateEditValue(false));
}

TEST_F(MaskEditTest, ABlankMaskIsNoneAndTheDataSourceLendsAStandardOne) {
  auto& edit = FocusedEdit(L" \t ");
  Play(L"a1");
  EXPECT_EQ(Marked(edit), L"a1|");
  EXPECT_FALSE(edit.IsMasked());

  TcxCustomMaskEditProperties& properties = *edit.GetProperties();
  const auto field = New<TPostcodeField>(nullptr);
  properties.SetDefaultValuesProvider(field.get());
  EXPECT_EQ(properties.GetEditMask(), L"00-000");
  EXPECT_TRUE(edit.IsMasked());
  properties.SetMaskKind(emkRegExpr);
  EXPECT_FALSE(properties.IsMasked());

  // Letters that the edit converts match the pattern in either case.
  properties.SetCaseInsensitive(false);
  EXPECT_FALSE(properties.GetCaseInsensitive());
  properties.SetCharCase(ecUpperCase);
  EXPECT_TRUE(properties.GetCaseInsensitive());
  properties.SetCaseInsensitive(false);
  EXPECT_TRUE(properties.GetCaseInsensitive());
}

TEST_F(MaskEditTest, MaskKindAndLengthKeepEachOtherInOrder) {
  const auto edit = New<TcxMaskEdit>(nullptr);
  TcxCustomMaskEditProperties& properties = *edit->GetProperties();
  properties.SetMaxLength(4);
  properties.FormatSettingsChanged();
  EXPECT_EQ(properties.GetMaxLength(), 4);
  properties.SetEditMask(kPhone);
  EXPECT_EQ(properties.GetMaxLength(), 0);
  properties.SetMaskKind(emkRegExpr);
  EXPECT_FALSE(properties.IsMasked());

  properties.SetEditMask(kPairs);
  try {
    properties.SetEditMask(L"*a");
    ADD_FAILURE();
  } catch (const EcxMaskEditError& error) {
    EXPECT_THAT(error.Message(),
                testing::StartsWith(L"Regular expression errors:\r\nLine1, Char1: "));
  }
  edit->SetText(L"12-34x");

  const auto loaded = New<TcxMaskEdit>(nullptr);
  LoadComponentFromText(ComponentToText(*edit), *loaded);
  EXPECT_EQ(loaded->GetProperties()->GetEditMask(), kPairs);
  EXPECT_EQ(loaded->GetEditValue().ToString(), L"12-34");

  const auto helper = FilterEditsController().LookupHelper(properties.ClassType());
  const auto filterEdit = CreateFilterEditor(helper, &properties);
  EXPECT_EQ(As<TcxMaskEdit>(filterEdit.get())->GetMode()->GetModeKind(), emkRegExprEx);
  EXPECT_EQ(filterEdit->GetProperties()->GetDisplayText(12), L"12-");

  // A standard mask that the other syntax cannot read leaves the texts of cells alone.
  const auto cell = New<TcxMaskEditProperties>(nullptr);
  cell->SetEditMask(L"+9 999");
  cell->SetMaskKind(emkRegExpr);
  EXPECT_EQ(cell->GetDisplayText(L"12"), L"12");
  Variant value = L"12";
  std::wstring errorText;
  bool error = false;
  cell->ValidateDisplayValue(value, errorText, error, nullptr);
  EXPECT_TRUE(error);
}

TEST_F(MaskEditTest, AChangeHandlerMayReplaceTheMaskOrFreeTheEditor) {
  for (const TcxEditMaskKind kind : {emkStandard, emkRegExpr, emkRegExprEx}) {
    Link<TcxMaskEdit> edit = &FocusedEdit(kind == emkStandard ? L"00-00" : kPairs, kind);
    edit->GetProperties()->OnChange = [&](TObject*) { edit->GetProperties()->SetEditMask(L""); };
    Type(L"1");
    EXPECT_FALSE(edit->IsMasked());
    edit->GetProperties()->OnChange = nullptr;
    edit->GetProperties()->SetEditMask(kind == emkStandard ? L"00-00" : kPairs);
    edit->GetProperties()->OnChange = [&](TObject*) { edit->Free(); };
    Type(L"2");
    EXPECT_FALSE(edit);
  }
}

}  // namespace
}  // namespace trovana::ui
