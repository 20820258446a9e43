#include "trovana/ui/editors-extra/blob/blob_edit.h"

#include <gtest/gtest.h>

#include "tests/support/pixels.h"
#include "tests/ui/editors/text/editor_test.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/ui/editors/edit/edit_style.h"
#include "trovana/ui/foundation/drawing/canvas.h"

namespace trovana::ui {
namespace {

using namespace test;

// A data source that reports a blob kind, or no data at all.
class BlobSource : public TcxCustomEditDefaultValuesProvider {
  TROVANA_CLASS(BlobSource, TcxCustomEditDefaultValuesProvider)

 public:
  TcxEditBlobKind DefaultBlobKind() const override { return Kind; }
  bool IsDataAvailable() const override { return Available; }

  TcxEditBlobKind Kind = eblMemo;
  bool Available = true;
};

TROVANA_DEFINE_CLASS(BlobSource)

class BlobEditTest : public TextEditorTest {};

TEST_F(BlobEditTest, TheKindIsTakenFromTheDataOnce) {
  const auto properties = New<TcxBlobEditProperties>(nullptr);
  properties->CheckBlobEditKind();
  EXPECT_EQ(properties->GetBlobEditKind(), bekBlob);

  const auto source = New<BlobSource>(nullptr);
  const auto bound = New<TcxBlobEditProperties>(nullptr);
  bound->SetDefaultValuesProvider(source.get());
  source->Available = false;
  bound->CheckBlobEditKind();
  EXPECT_EQ(bound->GetBlobEditKind(), bekAuto);
  source->Available = true;
  source->Kind = eblPicture;
  int changes = 0;
  bound->OnChange = [&](TObject*) { ++changes; };
  bound->CheckBlobEditKind();
  EXPECT_EQ(bound->GetBlobEditKind(), bekPict);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(bound->GetButtons()->GetItem(0)->GetKind(), bkDown);
  // It stays, whatever the data says later.
  source->Kind = eblOle;
  bound->CheckBlobEditKind();
  EXPECT_EQ(bound->GetBlobEditKind(), bekPict);
  bound->SetDefaultValuesProvider(nullptr);

  properties->SetBlobEditKind(bekOle);
  EXPECT_EQ(properties->GetButtons()->GetItem(0)->GetKind(), bkEllipsis);
}

TEST_F(BlobEditTest, DisplayTextsFollowTheKindAndTheStyle) {
  const auto properties = New<TcxBlobEditProperties>(nullptr);
  const Variant twoLines(std::wstring(L"first\r\nsecond"));
  struct Case {
    TcxBlobEditKind Kind;
    TcxBlobPaintStyle Style;
    Variant Value;
    const wchar_t* Text;
  };
  const Case cases[] = {
      {bekMemo, bpsText, twoLines, L"first"},
      {bekPict, bpsText, twoLines, L""},
      {bekPict, bpsDefault, Variant::Null(), L"(picture)"},
      {bekPict, bpsDefault, twoLines, L"(PICTURE)"},
      {bekMemo, bpsDefault, Variant::Null(), L"(memo)"},
      {bekMemo, bpsDefault, twoLines, L"(MEMO)"},
      {bekMemo, bpsIcon, twoLines, L""},
  };
  for (const Case& c : cases) {
    properties->SetBlobEditKind(c.Kind);
    properties->SetBlobPaintStyle(c.Style);
    EXPECT_EQ(GetBlobDisplayText(c.Value, *properties, false), c.Text)
        << static_cast<int>(c.Kind) << static_cast<int>(c.Style);
  }
  properties->SetBlobEditKind(bekMemo);
  EXPECT_EQ(GetBlobDisplayText(twoLines, *properties, true), L"first\r\nsecond");
  for (const TcxBlobPaintStyle style : {bpsDefault, bpsIcon, bpsText}) {
    properties->SetBlobPaintStyle(style);
    properties->SetBlobEditKind(bekOle);
    EXPECT_EQ(properties->GetDisplayText(twoLines), L"OLE");
    properties->SetBlobEditKind(bekBlob);
    EXPECT_EQ(properties->GetDisplayText(twoLines), L"BLOB");
    EXPECT_EQ(properties->GetDisplayText(Variant::Null()), L"");
  }
  properties->SetBlobEditKind(bekMemo);
  properties->SetBlobPaintStyle(bpsText);
  EXPECT_TRUE(
      properties->CompareDisplayValues(Variant(std::wstring(L"a")), Variant(std::wstring(L"a"))));
  EXPECT_FALSE(
      properties->CompareDisplayValues(Variant(std::wstring(L"a")), Variant(std::wstring(L"A"))));
}

TEST_F(BlobEditTest, ACellShowsTheGlyphOfItsKindAndData) {
  auto bitmap = New<TBitmap>(60, 24, pf24bit);
  TcxCanvas canvas(bitmap->GetCanvas());
  const auto style = New<TcxEditStyle>(nullptr, false, nullptr, cstNormal);
  const auto properties = New<TcxBlobEditProperties>(nullptr);
  properties->SetBlobEditKind(bekMemo);
  const auto info = New<TcxBlobEditViewInfo>();
  const auto paint = [&](const Variant& value) {
    const auto data = properties->CreateViewData(style.get(), true);
    data->EditValueToDrawValue(canvas, value, *info);
    data->CalculateAtRest(canvas, {0, 0, 60, 24}, *info);
    canvas.FillRectByColor({0, 0, 60, 24}, clBlack);
    info->Paint(canvas);
    return Pixels::Of(*bitmap);
  };
  struct Case {
    Variant Value;
    int Index;
  };
  const Case cases[] = {
      {Variant(std::wstring(L"abc")), 3}, {Variant::Null(), 2}, {Variant(std::wstring()), 2}};
  for (const Case& c : cases) {
    const Pixels shown = paint(c.Value);
    EXPECT_EQ(info->ImageIndex, c.Index);
    // The glyph is centred, its clear colour shows the background, and the page's outline is black.
    EXPECT_LE(std::abs(info->IconRect.Left + info->IconRect.Right - info->ClientRect.Left -
                       info->ClientRect.Right),
              1);
    EXPECT_EQ(shown.At(info->IconRect.TopLeft() + TPoint{3, 1}), clBlack);
    EXPECT_EQ(shown.At(info->IconRect.TopLeft() + TPoint{4, 2}), clWhite);
    EXPECT_EQ(shown.Count(TColor(0x808080)), 0);
  }
  // Data puts text lines on the page.
  EXPECT_EQ(paint(Variant(std::wstring(L"abc"))).At(info->IconRect.TopLeft() + TPoint{6, 4}),
            TColor(0x800000));

  properties->SetBlobPaintStyle(bpsText);
  const Pixels text = paint(Variant(std::wstring(L"WWW\nhidden")));
  EXPECT_EQ(info->ImageIndex, -1);
  EXPECT_EQ(info->DisplayText, L"WWW");
  EXPECT_GT(text.Count(clWindowText), 0);
}

TEST(BlobPopupKeysTest, CloseWithTheResultThatTheSettingsAsk) {
  struct Case {
    WORD Key;
    TShiftState Shift;
    bool EnterCloses;
    bool AlwaysSave;
    TModalResult Result;
  };
  const Case cases[] = {
      {VK_F4, {}, false, true, mrOk},
      {VK_F4, {}, false, false, mrCancel},
      {VK_F4, {ssAlt}, false, true, mrNone},
      {VK_DOWN, {ssAlt}, false, true, mrOk},
      {VK_UP, {ssAlt}, false, false, mrCancel},
      {VK_ESCAPE, {}, false, true, mrCancel},
      {VK_RETURN, {}, false, true, mrNone},
      {VK_RETURN, {}, true, false, mrOk},
      {VK_RETURN, {ssCtrl}, false, false, mrOk},
      {'A', {}, true, true, mrNone},
  };
  for (const Case& c : cases) {
    WORD key = c.Key;
    EXPECT_EQ(IsBlobPopupCloseKey(key, c.Shift, c.EnterCloses, c.AlwaysSave), c.Result) << c.Key;
    EXPECT_EQ(key, c.Result == mrNone ? c.Key : 0);
  }
}

TEST_F(BlobEditTest, AnEmptyPictureClassSurvivesStreaming) {
  auto& edit = AddEdit<TcxBlobEdit>();
  edit.GetProperties()->SetPictureGraphicClassName(L"");
  const std::wstring text = ComponentToText(edit);
  EXPECT_NE(text.find(L"IsPictureGraphicClassNameEmpty = True"), std::wstring::npos) << text;
  const auto copy = New<TcxBlobEdit>(nullptr);
  LoadComponentFromText(text, *copy);
  EXPECT_EQ(copy->GetProperties()->GetPictureGraphicClassName(), L"");
  EXPECT_NE(New<TcxBlobEditProperties>(nullptr)->GetPictureGraphicClassName(), L"");
}

}  // namespace
}  // namespace trovana::ui
