#include <gtest/gtest.h>

#include <functional>

#include "tests/support/mouse_answers.h"
#include "tests/support/object_pages.h"
#include "tests/support/pixels.h"
#include "tests/ui/editors/text/editor_test.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/platform/core/values/date_time.h"
#include "trovana/platform/core/values/format_settings.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/editors-extra/blob/blob_edit.h"
#include "trovana/ui/editors-extra/calc/calc_edit.h"
#include "trovana/ui/editors-extra/text/button_edit.h"
#include "trovana/ui/editors-extra/text/currency_edit.h"
#include "trovana/ui/editors-extra/text/hyperlink_edit.h"
#include "trovana/ui/editors-extra/text/mru_edit.h"
#include "trovana/ui/editors-extra/time/time_edit.h"
#include "trovana/ui/editors/edit/edit_style.h"
#include "trovana/ui/editors/edit/properties/repository.h"

namespace trovana::ui {
namespace {

using namespace test;

class SmallEditorsTest : public TextEditorTest {
 protected:
  void SetUp() override { FormatSettings() = {}; }
  void TearDown() override {
    FormatSettings() = {};
    TcxCustomHyperLinkEdit::OpenLink = nullptr;
  }
};

// Cells

TEST_F(SmallEditorsTest, CellsShowTheTextOfTheirValues) {
  auto bitmap = New<TBitmap>(200, 20, pf24bit);
  TcxCanvas canvas(bitmap->GetCanvas());
  const auto style = New<TcxEditStyle>(nullptr, false, nullptr, cstNormal);
  const auto shown = [&](TcxCustomEditProperties& properties, const Variant& value) {
    const auto info = properties.GetViewInfoClass().New();
    const auto data = properties.CreateViewData(style.get(), true);
    data->EditValueToDrawValue(canvas, value, *info);
    data->CalculateAtRest(canvas, {0, 0, 200, 20}, *info);
    canvas.FillRectByColor({0, 0, 200, 20}, clWindow);
    info->Paint(canvas);
    EXPECT_GT(Pixels::Of(*bitmap).Count(clWindowText), 0);
    return As<TcxCustomTextEditViewInfo>(info.get())->DisplayText;
  };
  const auto time = New<TcxTimeEditProperties>(nullptr);
  EXPECT_EQ(shown(*time, Variant::Date(EncodeTime(22, 25, 0))), L"22:25:00");
  time->SetUse24HourFormat(false);
  time->SetTimeFormat(tfHourMin);
  EXPECT_EQ(shown(*time, Variant::Date(EncodeTime(22, 25, 0))), L"10:25 PM");
  const auto calc = New<TcxCalcEditProperties>(nullptr);
  calc->SetUseThousandSeparator(true);
  EXPECT_EQ(shown(*calc, 1234567.0), L"1,234,567");
  calc->SetDisplayFormat(L"0.0");
  EXPECT_EQ(shown(*calc, 2.5), L"2.5");
  const auto currency = New<TcxCurrencyEditProperties>(nullptr);
  currency->SetDisplayFormat(L",0.00");
  EXPECT_EQ(shown(*currency, 1234.5), L"1,234.50");
  const auto mru = New<TcxMRUEditProperties>(nullptr);
  EXPECT_EQ(shown(*mru, L"Rome"), L"Rome");
}

// Button edit

TEST_F(SmallEditorsTest, AButtonEditHasAnEllipsisThatStreamedButtonsReplace) {
  auto& edit = AddEdit<TcxButtonEdit>();
  ASSERT_EQ(edit.GetProperties()->GetButtons()->GetCount(), 1);
  EXPECT_EQ(edit.GetProperties()->GetButtons()->GetItem(0)->GetKind(), bkEllipsis);
  EXPECT_TRUE(edit.GetProperties()->GetButtons()->GetItem(0)->GetDefault());

  // A saved editor reads back with the same one button, not two.
  const auto copy = New<TcxButtonEdit>(nullptr);
  LoadComponentFromText(ComponentToText(edit), *copy);
  EXPECT_EQ(copy->GetProperties()->GetButtons()->GetCount(), 1);

  edit.GetProperties()->GetButtons()->Add()->SetKind(bkGlyph);
  const auto two = New<TcxButtonEdit>(nullptr);
  LoadComponentFromText(ComponentToText(edit), *two);
  ASSERT_EQ(two->GetProperties()->GetButtons()->GetCount(), 2);
  EXPECT_EQ(two->GetProperties()->GetButtons()->GetItem(1)->GetKind(), bkGlyph);
}

// Hyperlink edit

TEST_F(SmallEditorsTest, ThePrefixGoesOnlyBeforeALinkWithoutOne) {
  const auto properties = New<TcxHyperLinkEditProperties>(nullptr);
  const struct {
    const wchar_t* text;
    const wchar_t* link;
  } cases[] = {
      {L"example.com", L"http://example.com"}, {L"  a.b  ", L"http://a.b"},
      {L"http://a.b", L"http://a.b"},          {L"HTTP://a.b", L"HTTP://a.b"},
      {L"https://a.b", L"https://a.b"},        {L"HTTPS://a.b", L"HTTPS://a.b"},
      {L"ftp://a.b", L"http://ftp://a.b"},     {L"", L""},
  };
  for (const auto& [text, link] : cases) EXPECT_EQ(properties->AddPrefix(text), link) << text;
  properties->SetPrefix(L"mailto:");
  EXPECT_EQ(properties->AddPrefix(L"me@a.b"), L"mailto:me@a.b");
  EXPECT_EQ(properties->AddPrefix(L"MAILTO:me@a.b"), L"MAILTO:me@a.b");
  // A prefix of its own is no default: "https://" gets it in front.
  EXPECT_EQ(properties->AddPrefix(L"https://a.b"), L"mailto:https://a.b");
}

TEST_F(SmallEditorsTest, AHyperlinkIsStoredAndOpenedWithItsPrefix) {
  static std::vector<std::wstring> opened;
  opened.clear();
  TcxCustomHyperLinkEdit::OpenLink = [](const std::wstring& link) { opened.push_back(link); };
  auto& edit = AddEdit<TcxHyperLinkEdit>();
  Focus(edit);
  Type(L"a.b");
  EXPECT_TRUE(edit.ValidateEditValue(false));
  EXPECT_EQ(edit.GetEditValue().ToString(), L"http://a.b");
  PressKey(VK_RETURN, ssCtrl);
  EXPECT_EQ(opened, std::vector<std::wstring>{L"http://a.b"});

  auto& later = AddEdit<TcxHyperLinkEdit>();
  later.GetProperties()->SetUsePrefix(upOnlyOnExecute);
  Focus(later);
  Type(L"c.d");
  EXPECT_TRUE(later.ValidateEditValue(false));
  EXPECT_EQ(later.GetEditValue().ToString(), L"c.d");
  DoubleClick(CenterOf(later));
  EXPECT_EQ(opened.back(), L"http://c.d");

  // A handler replaces the opening.
  int starts = 0;
  later.GetProperties()->OnStartClick = [&](TObject*) { ++starts; };
  const size_t count = opened.size();
  PressKey(VK_RETURN, ssCtrl);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(opened.size(), count);

  auto& single = AddEdit<TcxHyperLinkEdit>();
  single.GetProperties()->SetSingleClick(true);
  single.SetEditValue(L"e.f");
  Pump();
  Click(CenterOf(single));
  EXPECT_EQ(opened.back(), L"http://e.f");

  // The pointer is a hand over a link that opens on one click.
  MoveMouse(CenterOf(single));
  Pump();
  EXPECT_EQ(single.GetCursor(), crHandPoint);
  MoveMouse(CenterOf(edit));
  Pump();
  EXPECT_EQ(single.GetCursor(), crDefault);
  EXPECT_EQ(edit.GetCursor(), crDefault);
}

// A link that opens on one click shows the hand while the pointer is over it; a handler of any of
// its mouse events may free it, or its form, and the click then opens nothing. It lives on pages of
// its own, so that any later use of it faults.
TEST_F(SmallEditorsTest, AHyperlinkMouseHandlerMayFreeTheEditorOrItsForm) {
  static int opened = 0;
  TcxCustomHyperLinkEdit::OpenLink = [](const std::wstring&) { ++opened; };
  for (const std::string_view event : kMouseEvents) {
    for (const bool freesForm : {false, true}) {
      SCOPED_TRACE(std::string(event) + (freesForm ? ", freeing the form" : ""));
      const ObjectPages pages;
      Link<TcxHyperLinkEdit> edit = &AddEdit<TcxHyperLinkEdit>();
      const Link<TForm> form = &Form();
      edit->GetProperties()->SetSingleClick(true);
      edit->SetEditValue(L"e.f");
      Pump();
      const TPoint outside =
          At(Form(), {Form().GetClientWidth() - 2, Form().GetClientHeight() - 2});
      MoveMouse(outside);
      opened = 0;
      bool armed = true;
      AnswerMouseEvent(*edit, event, [&, freesForm] {
        if (!std::exchange(armed, false)) return;
        freesForm ? FreeForm() : edit->Free();
      });
      CrossAndClick(CenterOf(*edit), outside, [&] { return !armed; });
      EXPECT_FALSE(armed);
      EXPECT_FALSE(edit);
      EXPECT_EQ(!form, freesForm);
      // The pointer leaves only after the click.
      EXPECT_EQ(opened, event == "OnMouseLeave" ? 1 : 0);
      FreeForm();
    }
  }
}

// A button that goes, or a pair of spin buttons, leaves the inner edit more room; its resize
// handler may free the editor, and the inner edit with it, or the form, and the editor and its
// properties go no further.
TEST_F(SmallEditorsTest, AnInnerEditResizeHandlerMayFreeTheEditorAsAButtonGoes) {
  const struct {
    const char* editor;
    std::function<TcxCustomTextEdit&()> add;
    void (*hide)(TcxCustomTextEdit& edit) = nullptr;
  } editors[] = {
      {"time",
       [this]() -> TcxCustomTextEdit& {
         auto& edit = AddEdit<TcxTimeEdit>();
         edit.GetProperties()->GetSpinButtons()->SetShowFastButtons(true);
         return edit;
       },
       [](TcxCustomTextEdit& edit) {
         As<TcxTimeEdit>(&edit)->GetProperties()->GetSpinButtons()->SetShowFastButtons(false);
       }},
      {"calc", [this]() -> TcxCustomTextEdit& { return AddEdit<TcxCalcEdit>(); }},
      {"currency", [this]() -> TcxCustomTextEdit& { return AddEdit<TcxCurrencyEdit>(); }},
      {"hyperlink", [this]() -> TcxCustomTextEdit& { return AddEdit<TcxHyperLinkEdit>(); }},
      {"MRU", [this]() -> TcxCustomTextEdit& { return AddEdit<TcxMRUEdit>(); }},
      {"button", [this]() -> TcxCustomTextEdit& { return AddEdit<TcxButtonEdit>(); }},
      {"blob", [this]() -> TcxCustomTextEdit& { return AddEdit<TcxBlobEdit>(); }},
  };
  for (const auto& [editor, add, hide] : editors) {
    for (const bool freesForm : {false, true}) {
      SCOPED_TRACE(testing::Message() << editor << (freesForm ? ", freeing the form" : ""));
      const ObjectPages pages;
      Link<TcxCustomTextEdit> edit = &add();
      const Link<TForm> form = &Form();
      TcxEditButtons& buttons = *edit->GetProperties()->GetButtons();
      if (buttons.GetCount() == 0) buttons.Add();
      Pump();
      edit->GetInnerControl()->OnResize = [&, freesForm](TObject*) {
        freesForm ? FreeForm() : edit->Free();
      };
      hide ? hide(*edit) : buttons.GetItem(0)->SetVisible(false);
      Pump();
      EXPECT_FALSE(edit);
      EXPECT_EQ(!form, freesForm);
      FreeForm();
    }
  }
}

TEST_F(SmallEditorsTest, AHyperlinkFollowsItsRepositoryItemAndRunsBothStartHandlers) {
  static std::vector<std::wstring> opened;
  opened.clear();
  TcxCustomHyperLinkEdit::OpenLink = [](const std::wstring& link) { opened.push_back(link); };
  std::vector<std::wstring> starts;
  const auto repository = New<TcxEditRepository>(nullptr);
  auto* item = As<TcxEditRepositoryHyperLinkItem>(
      repository->CreateItem(ClassOf<TcxEditRepositoryHyperLinkItem>()));
  item->GetProperties()->SetSingleClick(true);
  auto& edit = AddEdit<TcxHyperLinkEdit>();
  edit.SetRepositoryItem(item);
  edit.SetEditValue(L"a.b");
  Pump();
  Click(CenterOf(edit));
  EXPECT_EQ(opened, std::vector<std::wstring>{L"http://a.b"}) << "the item's SingleClick";

  item->GetProperties()->OnStartClick = [&](TObject*) { starts.push_back(L"item"); };
  edit.GetProperties()->OnStartClick = [&](TObject*) { starts.push_back(L"own"); };
  PressKey(VK_RETURN, ssCtrl);
  EXPECT_EQ(starts, (std::vector<std::wstring>{L"own", L"item"}));
  EXPECT_EQ(opened.size(), 1u);
}

TEST_F(SmallEditorsTest, AHyperlinkCellIsUnderlinedInTheLinkColour) {
  auto bitmap = New<TBitmap>(160, 20, pf24bit);
  TcxCanvas canvas(bitmap->GetCanvas());
  const auto style = New<TcxEditStyle>(nullptr, false, nullptr, cstNormal);
  const auto properties = New<TcxHyperLinkEditProperties>(nullptr);
  properties->SetLinkColor(TColor(0x00A000));
  const auto paint = [&](bool selected) {
    const auto info = properties->GetViewInfoClass().New();
    const auto data = properties->CreateViewData(style.get(), true);
    data->IsSelected = selected;
    data->EditValueToDrawValue(canvas, L"http://a.b", *info);
    data->CalculateAtRest(canvas, {0, 0, 160, 20}, *info);
    canvas.FillRectByColor({0, 0, 160, 20}, clWindow);
    info->Paint(canvas);
    return Pixels::Of(*bitmap);
  };
  EXPECT_GT(paint(false).Count(TColor(0x00A000)), 20);
  EXPECT_EQ(paint(true).Count(TColor(0x00A000)), 0);
}

TEST_F(SmallEditorsTest, AHyperlinkStoresAPrefixOfItsOwnOnly) {
  auto& edit = AddEdit<TcxHyperLinkEdit>();
  EXPECT_EQ(ComponentToText(edit).find(L"Prefix"), std::wstring::npos);
  edit.GetProperties()->SetPrefix(L"news:");
  const std::wstring text = ComponentToText(edit);
  EXPECT_NE(text.find(L"Properties.Prefix = 'news:'"), std::wstring::npos) << text;
  const auto copy = New<TcxHyperLinkEdit>(nullptr);
  LoadComponentFromText(text, *copy);
  EXPECT_EQ(copy->GetProperties()->GetPrefix(), L"news:");
}

// Currency edit

TEST_F(SmallEditorsTest, ACurrencyEditTakesOnlyTheDecimalsItAllows) {
  auto& edit = AddEdit<TcxCurrencyEdit>();
  edit.GetProperties()->SetDecimalPlaces(2);
  Focus(edit);
  Type(L"12,345");
  EXPECT_EQ(edit.GetDisplayValue(), L"12.34");
  // The decimals are counted up to the exponent.
  edit.SetEditValue(Variant::Null());
  Focus(edit);
  Type(L"125");
  PressKey(VK_LEFT);
  Type(L"e");
  EXPECT_EQ(edit.GetDisplayValue(), L"12e5");
  PressKey(VK_HOME);
  PressKey(VK_RIGHT);
  Type(L".");
  PressKey(VK_RIGHT);
  Type(L"34");
  EXPECT_EQ(edit.GetDisplayValue(), L"1.23e5");
  edit.SetEditValue(Variant::Null());
  Focus(edit);
  Type(L"-");
  EXPECT_EQ(edit.GetDisplayValue(), L"-");
  Type(L"5-");
  EXPECT_EQ(edit.GetDisplayValue(), L"-5");
}

TEST_F(SmallEditorsTest, ACurrencyEditTypesTheLocalesSeparators) {
  FormatSettings().DecimalSeparator = L',';
  FormatSettings().ThousandSeparator = L'.';
  FormatSettings().CurrencyDecimals = 3;
  auto& edit = AddEdit<TcxCurrencyEdit>();
  EXPECT_EQ(edit.GetProperties()->GetDecimalPlaces(), 3) << "the locale's until it is set";
  Focus(edit);
  Type(L"1.5678");
  EXPECT_EQ(edit.GetDisplayValue(), L"1,567") << "a point is the decimal separator";
  edit.SetEditValue(Variant::Null());
  edit.GetProperties()->SetUseThousandSeparator(true);
  Focus(edit);
  Type(L"1.234,5");
  EXPECT_EQ(edit.GetDisplayValue(), L"1.234,5");
  EXPECT_EQ(edit.GetEditingValue().ToDouble(), 1234.5);

  const auto copy = New<TcxCurrencyEditProperties>(nullptr);
  copy->Assign(edit.GetProperties());
  EXPECT_FALSE(copy->GetAssignedValues()->GetDecimalPlaces());
  edit.GetProperties()->SetDecimalPlaces(1);
  copy->Assign(edit.GetProperties());
  EXPECT_TRUE(copy->GetAssignedValues()->GetDecimalPlaces());
  EXPECT_EQ(copy->GetDecimalPlaces(), 1);
  EXPECT_TRUE(copy->GetUseThousandSeparator());
}

TEST_F(SmallEditorsTest, ACurrencyTextReadsWithoutItsThousandSeparators) {
  const auto properties = New<TcxCurrencyEditProperties>(nullptr);
  EXPECT_EQ(properties->TextToValue(L"1,234.5"), 1234.5);
  EXPECT_EQ(properties->TextToValue(L""), 0.0);
  EXPECT_EQ(properties->TextToValue(L"1e400"), std::nullopt);
  EXPECT_EQ(properties->TextToValue(L"x"), std::nullopt);

  auto& edit = AddEdit<TcxCurrencyEdit>();
  edit.GetProperties()->SetNullString(L"(none)");
  EXPECT_TRUE(edit.PrepareEditValueHook(L"", true).IsNull());
  EXPECT_TRUE(edit.PrepareEditValueHook(L"(none)", true).IsNull());
  EXPECT_EQ(edit.PrepareEditValueHook(L"2,000.25", true).ToDouble(), 2000.25);
  edit.SetEditValue(Variant::Null());
  EXPECT_EQ(edit.GetDisplayValue(), L"(none)");
  Focus(edit);
  EXPECT_EQ(edit.GetDisplayValue(), L"");
  edit.GetProperties()->SetNullable(false);
  EXPECT_EQ(edit.PrepareEditValueHook(L"", true).ToDouble(), 0);
}

TEST_F(SmallEditorsTest, ACurrencyValueStaysInItsBounds) {
  auto& edit = AddEdit<TcxCurrencyEdit>();
  edit.GetProperties()->SetMinValue(10);
  edit.SetValue(3);
  EXPECT_EQ(edit.GetValue(), 10);
  edit.SetValue(25.5);
  EXPECT_EQ(edit.GetValue(), 25.5);
  edit.SetEditValue(Variant::Null());
  EXPECT_EQ(edit.GetValue(), 0);
}

// MRU edit

TEST_F(SmallEditorsTest, TheMRUListKeepsTheLatestFirstWithinItsLength) {
  const auto properties = New<TcxMRUEditProperties>(nullptr);
  std::vector<int> deleted;
  int added = 0;
  properties->OnDeleteLookupItem = [&](TObject*, int index) { deleted.push_back(index); };
  properties->OnNewLookupDisplayText = [&](TObject*, const std::wstring&) { ++added; };
  for (const wchar_t* text : {L"a", L"b", L"c", L"d", L"e"}) properties->AddItem(text, true);
  EXPECT_EQ(properties->GetLookupItems().GetText(), L"e\r\nd\r\nc\r\nb\r\na\r\n");
  EXPECT_EQ(added, 5);
  properties->SetMaxItemCount(2);
  EXPECT_EQ(deleted, (std::vector<int>{4, 3, 2}));
  EXPECT_EQ(properties->GetLookupItems().GetText(), L"e\r\nd\r\n");

  properties->SetMaxItemCount(3);
  properties->AddItem(L"c", true);
  properties->AddItem(L"f", true);
  EXPECT_EQ(deleted.back(), 3);
  EXPECT_EQ(properties->GetLookupItems().GetText(), L"f\r\nc\r\ne\r\n");
  properties->AddItem(L"e", true);
  EXPECT_EQ(properties->GetLookupItems().GetText(), L"e\r\nf\r\nc\r\n");
  properties->AddItem(L"", true);
  EXPECT_EQ(properties->GetLookupItems().GetCount(), 3);
}

TEST_F(SmallEditorsTest, AnMRUEditRemembersWhatIsEntered) {
  auto& edit = AddEdit<TcxMRUEdit>();
  int announced = 0;
  edit.GetProperties()->OnNewLookupDisplayText = [&](TObject*, const std::wstring&) {
    ++announced;
  };
  Focus(edit);
  Type(L"Rome\n");
  PressKey(VK_END);
  Type(L"\b\b\b\bOslo\n");
  EXPECT_EQ(edit.GetProperties()->GetLookupItems().GetText(), L"Oslo\r\nRome\r\n");
  EXPECT_EQ(announced, 2);
  Type(L"\b\b\b\bRome\n");
  EXPECT_EQ(edit.GetProperties()->GetLookupItems().GetText(), L"Rome\r\nOslo\r\n");
  EXPECT_EQ(announced, 2);

  // A new value pushes the text shown before it into the list.
  edit.SetEditValue(L"Kyiv");
  edit.SetEditValue(L"Lima");
  EXPECT_EQ(edit.GetProperties()->GetLookupItems().Get(0), L"Kyiv");
}

// The glyph goes to the ellipsis, or to the drop-down button while there is no ellipsis.
TEST_F(SmallEditorsTest, TheMRUGlyphGoesToTheButtonThatShowsIt) {
  auto& edit = AddEdit<TcxMRUEdit>();
  edit.GetProperties()->SetShowEllipsis(false);
  const auto glyph = New<TBitmap>(8, 8, pf24bit);
  edit.GetProperties()->SetButtonGlyph(glyph.get());
  Pump();
  ASSERT_EQ(edit.GetViewInfo()->GetButtonCount(), 1);
  EXPECT_EQ(edit.GetViewInfo()->GetButton(0).Kind, bkGlyph);
  edit.GetProperties()->SetShowEllipsis(true);
  Pump();
  ASSERT_EQ(edit.GetViewInfo()->GetButtonCount(), 2);
  EXPECT_EQ(edit.GetViewInfo()->GetButton(0).Kind, bkDown);
  EXPECT_EQ(edit.GetViewInfo()->GetButton(1).Kind, bkGlyph);
}

TEST_F(SmallEditorsTest, TheMRUEllipsisHasAClickOfItsOwn) {
  auto& edit = AddEdit<TcxMRUEdit>();
  std::vector<int> clicks;
  edit.GetProperties()->OnButtonClick = [&](TObject*, int index) { clicks.push_back(index); };
  Pump();
  ASSERT_EQ(edit.GetViewInfo()->GetButtonCount(), 2);
  EXPECT_EQ(edit.GetViewInfo()->GetButton(1).Kind, bkEllipsis);
  Click(At(edit, edit.GetViewInfo()->GetButton(1).Bounds.Center()));
  EXPECT_EQ(clicks, std::vector<int>{1});

  edit.GetProperties()->SetShowEllipsis(false);
  Pump();
  EXPECT_EQ(edit.GetViewInfo()->GetButtonCount(), 1);
  EXPECT_EQ(edit.GetProperties()->GetGlyphButtonIndex(), 0);
}

}  // namespace
}  // namespace trovana::ui
