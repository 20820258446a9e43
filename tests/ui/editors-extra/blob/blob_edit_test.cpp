#include "trovana/ui/editors-extra/blob/blob_edit.h"

#include <gtest/gtest.h>

#include "tests/platform/graphics/samples.h"
#include "tests/support/dialogs.h"
#include "tests/support/object_pages.h"
#include "tests/support/pixels.h"
#include "tests/ui/editors/text/editor_test.h"
#include "trovana/platform/controls/menus/shortcut.h"
#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/platform/graphics/clipboard.h"
#include "trovana/platform/graphics/icon.h"
#include "trovana/ui/editors-extra/image/picture_value.h"
#include "trovana/ui/editors/edit/edit_style.h"
#include "trovana/ui/editors/edit/properties/repository.h"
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
  bool IsBlob() const override { return Blob; }

  TcxEditBlobKind Kind = eblMemo;
  bool Available = true;
  bool Blob = false;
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
}

// A grid reads a memo's text through the data's display format, and any other blob as its value.
TEST_F(BlobEditTest, OnlyAMemoUsesTheDisplayFormat) {
  const auto source = New<BlobSource>(nullptr);
  const auto properties = New<TcxBlobEditProperties>(nullptr);
  properties->SetDefaultValuesProvider(source.get());
  EXPECT_TRUE(properties->IsDisplayFormatDefault(false));
  EXPECT_EQ(properties->GetBlobEditKind(), bekMemo) << "found out by the query";
  source->Blob = true;
  EXPECT_FALSE(properties->IsDisplayFormatDefault(false));
  source->Blob = false;
  properties->SetBlobEditKind(bekPict);
  EXPECT_FALSE(properties->IsDisplayFormatDefault(false));
  EXPECT_EQ(properties->GetDataFormatOptions(), TcxEditDataFormatOptions{});
  properties->SetDefaultValuesProvider(nullptr);
}

// Only memos shown as text are alike when their texts are; a grid merges no other blob cells.
TEST_F(BlobEditTest, OnlyMemoTextsCompareEqual) {
  const auto properties = New<TcxBlobEditProperties>(nullptr);
  const Variant a(std::wstring(L"a"));
  const struct {
    TcxBlobEditKind Kind;
    TcxBlobPaintStyle Style;
    Variant Other;
    bool Equal;
  } cases[] = {
      {bekMemo, bpsText, a, true},  {bekMemo, bpsText, Variant(std::wstring(L"A")), false},
      {bekMemo, bpsIcon, a, false}, {bekMemo, bpsDefault, a, false},
      {bekPict, bpsText, a, false}, {bekBlob, bpsText, a, false},
  };
  for (const auto& [kind, style, other, equal] : cases) {
    properties->SetBlobEditKind(kind);
    properties->SetBlobPaintStyle(style);
    EXPECT_EQ(properties->AreEditValuesEqual(a, other), equal) << Ord(kind) << Ord(style);
  }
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

// A copy takes every setting; the class of pictures is chosen by name among the known ones.
TEST_F(BlobEditTest, SettingsAreCopiedAndTheGraphicClassIsChosenByName) {
  const auto sourceEdit = New<TcxBlobEdit>(nullptr);
  TcxBlobEditProperties* source = sourceEdit->GetProperties();
  source->SetAlwaysSaveData(false);
  source->SetBlobEditKind(bekPict);
  source->SetBlobPaintStyle(bpsDefault);
  source->SetMemoAutoReplace(true);
  source->SetMemoCharCase(ecUpperCase);
  source->SetMemoMaxLength(7);
  source->SetMemoOEMConvert(true);
  source->SetMemoScrollBars(ssBoth);
  source->SetMemoWantReturns(false);
  source->SetMemoWantTabs(false);
  source->SetMemoWordWrap(false);
  source->SetPictureAutoSize(false);
  source->SetPictureFilter(L"Pictures|*.bmp");
  source->SetPictureGraphicClassName(L"TIcon");
  source->SetPictureTransparency(gtTransparent);
  source->SetShowExPopupItems(false);
  source->SetShowPicturePopup(false);
  int assigned = 0;
  source->OnAssignPicture = [&](TObject*, TPicture*) { ++assigned; };
  const auto copyEdit = New<TcxBlobEdit>(nullptr);
  TcxBlobEditProperties* copy = copyEdit->GetProperties();
  copy->Assign(source);
  EXPECT_EQ(ComponentToText(*copyEdit), ComponentToText(*sourceEdit));
  EXPECT_EQ(copy->GetPictureGraphicClassName(), L"TIcon");
  EXPECT_EQ(copy->GetButtons()->GetItem(0)->GetKind(), bkDown);
  copy->OnAssignPicture(nullptr, nullptr);
  EXPECT_EQ(assigned, 1);

  // An unknown name keeps the class; an empty one clears it, and a paste then makes a bitmap.
  copy->SetPictureGraphicClassName(L"TNoSuchGraphic");
  EXPECT_EQ(copy->GetPictureGraphicClassName(), L"TIcon");
  copy->SetPictureGraphicClassName(L"");
  EXPECT_EQ(copy->GetGraphicClass(nullptr, 0, false), TGraphicClass());
  EXPECT_EQ(copy->GetGraphicClass(nullptr, 0, true), TGraphicClass(ClassOf<TBitmap>()));
  copy->OnGetGraphicClass = [](TObject*, int, bool, TGraphicClass& graphicClass) {
    graphicClass = ClassOf<TIcon>();
  };
  EXPECT_EQ(copy->GetGraphicClass(nullptr, 0, false), TGraphicClass(ClassOf<TIcon>()));

  // A picture is a picture to the grid; buttons are an operation only while there are any.
  EXPECT_TRUE(copy->GetSpecialFeatures().Contains(esfPicture));
  EXPECT_EQ(copy->GetSupportedOperations(), (TcxEditOperations{eopEditing, eopButtons}));
  copy->GetButtons()->Clear();
  EXPECT_EQ(copy->GetSupportedOperations(), TcxEditOperations{eopEditing});
  copy->SetBlobEditKind(bekMemo);
  EXPECT_FALSE(copy->GetSpecialFeatures().Contains(esfPicture));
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

Variant BitmapValue(int width, int height, TColor color) {
  const TBytes file = FileOf(*SolidBitmap(width, height, color));
  return Variant::AnsiString({reinterpret_cast<const char*>(file.data()), file.size()});
}

// The width of the picture that a value holds; 0 for none.
int PictureWidthOf(const Variant& value) {
  const auto picture = New<TPicture>();
  LoadPicture(*picture, ClassOf<TBitmap>(), value);
  return picture->GetWidth();
}

// A memo blob on a form, and its popup driven as the user drives it.
class BlobPopupTest : public BlobEditTest {
 protected:
  TcxBlobEdit& MemoBlob(std::wstring_view text) {
    auto& edit = AddEdit<TcxBlobEdit>();
    edit.GetProperties()->SetBlobEditKind(bekMemo);
    edit.SetEditValue(Variant(std::wstring(text)));
    edit.GetProperties()->OnEditValueChanged = [this](TObject*) { ++FValueChanges; };
    return edit;
  }

  // Opens the popup with Alt+Down, or with `open`, and runs `inside` while it is open; `inside`
  // must close it.
  void WhileOpen(
      TcxBlobEdit& edit, const std::function<void()>& inside,
      const std::function<void()>& open = [] { PressKey(VK_DOWN, ssAlt); }) {
    Focus(edit);
    FValueChanges = 0;
    bool ran = false;
    WindowAnswer answer(
        [&edit](HWND window) {
          const TcxCustomEditPopupWindow* popup = edit.GetPopupWindow();
          return popup && popup->HandleAllocated() && window == popup->GetHandle();
        },
        [&](HWND) {
          ran = true;
          EXPECT_TRUE(WaitUntil([&] {
            return edit.GetPopupControl() && edit.GetPopupControl()->Focused();
          })) << "the popup control never took the focus";
          inside();
        });
    open();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(WaitUntil([&] { return !edit.GetDroppedDown(); }));
  }

  int FValueChanges = 0;
};

TEST_F(BlobPopupTest, ClosingStoresTheMemoAsTheSettingsAsk) {
  enum Close { kOK, kCancel, kEscape, kF4, kAltUp, kCtrlEnter, kEnter, kClickOutside };
  struct Case {
    Close How;
    bool AlwaysSave;
    bool WantReturns;
    bool Stored;
  };
  const Case cases[] = {
      {kOK, false, true, true},
      {kCancel, true, true, false},
      {kEscape, true, true, false},
      {kF4, true, true, true},
      {kF4, false, true, false},
      {kAltUp, true, true, true},
      {kAltUp, false, true, false},
      {kCtrlEnter, false, true, true},
      {kEnter, false, false, true},
      {kClickOutside, true, true, true},
      {kClickOutside, false, true, false},
  };
  auto& other = AddEdit();
  for (const Case& c : cases) {
    auto& edit = MemoBlob(L"old");
    edit.GetProperties()->SetAlwaysSaveData(c.AlwaysSave);
    edit.GetProperties()->SetMemoWantReturns(c.WantReturns);
    WhileOpen(edit, [&] {
      auto& memo = *As<TcxPopupMemo>(edit.GetPopupControl());
      EXPECT_EQ(memo.GetText(), L"old");
      EXPECT_FALSE(edit.GetOKButton()->GetEnabled()) << "nothing has changed yet";
      PressKey(VK_END, ssCtrl);
      Type(L"er");
      EXPECT_TRUE(edit.GetOKButton()->GetEnabled());
      EXPECT_EQ(edit.GetEditingValue().ToString(), L"older");
      EXPECT_EQ(edit.GetEditValue().ToString(), L"old");
      switch (c.How) {
        case kOK:
          return Click(*edit.GetOKButton());
        case kCancel:
          return Click(*edit.GetCancelButton());
        case kEscape:
          return PressKey(VK_ESCAPE);
        case kF4:
          return PressKey(VK_F4);
        case kAltUp:
          return PressKey(VK_UP, ssAlt);
        case kCtrlEnter:
          return PressKey(VK_RETURN, ssCtrl);
        case kEnter:
          return PressKey(VK_RETURN);
        case kClickOutside:
          return Click(other);
      }
    });
    const int how = c.How;
    EXPECT_EQ(edit.GetEditValue().ToString(), c.Stored ? L"older" : L"old") << how;
    EXPECT_EQ(FValueChanges, c.Stored ? 1 : 0) << how;
    // A click elsewhere leaves the editor too, which ends its editing.
    if (c.How != kClickOutside) {
      EXPECT_EQ(edit.GetModifiedAfterEnter(), c.Stored) << how;
    }
    // The closing key typed nothing into the memo.
    EXPECT_EQ(As<TcxPopupMemo>(edit.GetPopupControl())->GetText(), L"older") << how;
  }
}

// Another program, or an automation tool, may set the popup memo's text on its window.
TEST_F(BlobPopupTest, OKStoresATextSetOnThePopupMemoFromOutside) {
  for (const bool typedFirst : {false, true}) {
    auto& edit = MemoBlob(L"old");
    WhileOpen(edit, [&] {
      auto& memo = *As<TcxPopupMemo>(edit.GetPopupControl());
      if (typedFirst) Type(L"typed");
      ::SendMessageW(memo.GetInnerMemo()->GetHandle(), WM_SETTEXT, 0,
                     reinterpret_cast<LPARAM>(L"from outside"));
      EXPECT_TRUE(edit.GetOKButton()->GetEnabled()) << typedFirst;
      Click(*edit.GetOKButton());
    });
    EXPECT_EQ(edit.GetEditValue().ToString(), L"from outside") << typedFirst;
    EXPECT_EQ(FValueChanges, 1) << typedFirst;
  }
}

// A click elsewhere closes the popup without the editor's close-up, which would hold it.
TEST_F(BlobPopupTest, AHandlerMayFreeTheEditorWhenAClickElsewhereStoresTheMemo) {
  auto& other = AddEdit();
  TNotifyEvent TcxCustomBlobEditProperties::*const events[] = {
      &TcxCustomEditProperties::OnEditValueChanged, &TcxCustomDropDownEditProperties::OnCloseUp};
  for (auto event : events) {
    Link<TcxBlobEdit> edit = &MemoBlob(L"old");
    edit->GetProperties()->SetAlwaysSaveData(true);
    edit->GetProperties()->*event = [&](TObject*) { edit->Free(); };
    Focus(*edit);
    WindowAnswer answer(
        [&](HWND window) {
          const TcxCustomEditPopupWindow* popup = edit ? edit->GetPopupWindow() : nullptr;
          return popup && popup->HandleAllocated() && window == popup->GetHandle();
        },
        [&](HWND) {
          EXPECT_TRUE(WaitUntil([&] { return edit->GetPopupControl()->Focused(); }));
          Type(L"er");
          Click(other);
        });
    PressKey(VK_DOWN, ssAlt);
    EXPECT_FALSE(edit);
    if (edit) edit->Free();
  }
}

// The handler runs before the popup's memo or picture and buttons are made.
TEST_F(BlobPopupTest, AnInitPopupHandlerMayFreeTheEditorOrTheForm) {
  for (const TcxBlobEditKind kind : {bekMemo, bekPict}) {
    for (const bool byButton : {false, true}) {
      for (const bool freesForm : {false, true}) {
        SCOPED_TRACE(testing::Message() << Ord(kind) << (byButton ? " clicking the button" : "")
                                        << (freesForm ? " freeing the form" : ""));
        const ObjectPages pages;
        Link<TcxBlobEdit> edit = &AddEdit<TcxBlobEdit>();
        const Link<TForm> form = &Form();
        edit->GetProperties()->SetBlobEditKind(kind);
        edit->GetProperties()->OnInitPopup = [&, freesForm](TObject*) {
          freesForm ? FreeForm() : edit->Free();
        };
        if (byButton) {
          Click(At(*edit, edit->GetViewInfo()->GetButton(0).Bounds.Center()));
        } else {
          Focus(*edit);
          PressKey(VK_DOWN, ssAlt);
        }
        Pump();
        EXPECT_FALSE(edit);
        EXPECT_EQ(!form, freesForm);
        FreeForm();
      }
    }
  }
}

TEST_F(BlobPopupTest, EnterTypesALineBreakWhenTheMemoWantsIt) {
  auto& edit = MemoBlob(L"a");
  WhileOpen(edit, [&] {
    PressKey(VK_END, ssCtrl);
    PressKey(VK_RETURN);
    Type(L"b");
    EXPECT_TRUE(edit.GetDroppedDown());
    PressKey(VK_F4);
  });
  EXPECT_EQ(edit.GetEditValue().ToString(), L"a\r\nb");
  // Esc in the closed editor takes the stored text back.
  PressKey(VK_ESCAPE);
  EXPECT_EQ(edit.GetEditValue().ToString(), L"a");
}

TEST_F(BlobPopupTest, AReadOnlyBlobOffersOnlyClose) {
  auto& edit = MemoBlob(L"kept");
  edit.GetProperties()->SetReadOnly(true);
  WhileOpen(edit, [&] {
    EXPECT_EQ(edit.GetCancelButton()->GetCaption(), L"&Close");
    EXPECT_TRUE(edit.GetCancelButton()->GetVisible());
    EXPECT_EQ(edit.GetOKButton(), nullptr);
    Type(L"xyz");
    EXPECT_EQ(As<TcxPopupMemo>(edit.GetPopupControl())->GetText(), L"kept");
    PressKey(VK_F4);
  });
  EXPECT_EQ(edit.GetEditValue().ToString(), L"kept");

  edit.GetProperties()->SetReadOnly(false);
  WhileOpen(edit, [&] {
    EXPECT_EQ(edit.GetCancelButton()->GetCaption(), L"&Cancel");
    ASSERT_NE(edit.GetOKButton(), nullptr);
    EXPECT_EQ(edit.GetOKButton()->GetCaption(), L"&OK");
    // Cancel stands right of OK, both in the strip below the memo.
    EXPECT_LT(edit.GetOKButton()->GetLeft(), edit.GetCancelButton()->GetLeft());
    EXPECT_EQ(edit.GetOKButton()->GetTop(), edit.GetCancelButton()->GetTop());
    EXPECT_GE(edit.GetCancelButton()->GetTop(), edit.GetPopupControl()->GetBoundsRect().Bottom);
    PressKey(VK_ESCAPE);
  });
}

TEST_F(BlobPopupTest, APictureIsChangedInThePopupAndStoredByOK) {
  auto& edit = AddEdit<TcxBlobEdit>();
  edit.GetProperties()->SetBlobEditKind(bekPict);
  edit.GetProperties()->OnEditValueChanged = [this](TObject*) { ++FValueChanges; };
  edit.SetEditValue(BitmapValue(300, 200, clRed));
  int assigned = 0;
  edit.GetProperties()->OnAssignPicture = [&](TObject* sender, TPicture* picture) {
    EXPECT_EQ(sender, &edit);
    EXPECT_EQ(picture->GetWidth(), 30);
    ++assigned;
  };
  Clipboard::SetGraphic(*SolidBitmap(30, 20, clBlue));
  const auto paste = [&](bool confirm) {
    auto& image = *As<TcxPopupImage>(edit.GetPopupControl());
    EXPECT_EQ(image.GetPicture()->GetWidth(), 300);
    // The popup fits the picture, with two pixels round it.
    EXPECT_EQ(image.GetWidth(), 304);
    EXPECT_EQ(image.GetHeight(), 204);
    EXPECT_FALSE(edit.GetOKButton()->GetEnabled());
    PressKey('V', ssCtrl);
    EXPECT_EQ(image.GetPicture()->GetWidth(), 30);
    EXPECT_TRUE(edit.GetOKButton()->GetEnabled());
    EXPECT_EQ(PictureWidthOf(edit.GetEditingValue()), 30);
    if (confirm) return Click(*edit.GetOKButton());
    PressKey(VK_ESCAPE);
  };
  WhileOpen(edit, [&] { paste(false); });
  EXPECT_EQ(PictureWidthOf(edit.GetEditValue()), 300);
  EXPECT_EQ(assigned, 0);
  WhileOpen(edit, [&] { paste(true); });
  EXPECT_EQ(PictureWidthOf(edit.GetEditValue()), 30);
  EXPECT_EQ(assigned, 1);
  EXPECT_EQ(FValueChanges, 1);

  // Leaving the editor keeps the picture, and no text replaces it.
  Focus(AddEdit());
  EXPECT_EQ(PictureWidthOf(edit.GetEditValue()), 30);
  EXPECT_EQ(edit.GetText(), L"");
  edit.SetText(L"text");
  edit.SetEditingText(L"text");
  EXPECT_EQ(PictureWidthOf(edit.GetEditValue()), 30);
}

TEST_F(BlobPopupTest, ThePictureMenuFollowsTheSettings) {
  auto& edit = AddEdit<TcxBlobEdit>();
  edit.GetProperties()->SetBlobEditKind(bekPict);
  const auto menuItems = [&] {
    TcxPopupMenuItems items;
    WhileOpen(edit, [&] {
      auto& image = *As<TcxPopupImage>(edit.GetPopupControl());
      items = image.GetProperties()->GetPopupMenuLayout()->GetMenuItems();
      PressKey(VK_ESCAPE);
    });
    return items;
  };
  EXPECT_EQ(menuItems(), TcxPopupMenuLayout::kDefaultMenuItems);
  edit.GetProperties()->SetShowExPopupItems(false);
  const TcxPopupMenuItems withoutFiles{pmiLoad, pmiSave};
  EXPECT_EQ(menuItems(), TcxPopupMenuLayout::kDefaultMenuItems - withoutFiles);
  edit.GetProperties()->SetShowPicturePopup(false);
  EXPECT_EQ(menuItems(), TcxPopupMenuItems{});
}

TEST_F(BlobPopupTest, TypingGoesToTheMemoAndNeverIntoTheLine) {
  // An object has no popup, and keys change nothing.
  auto& object = AddEdit<TcxBlobEdit>();
  object.GetProperties()->SetBlobEditKind(bekOle);
  object.SetEditValue(Variant(std::wstring(L"bytes")));
  Focus(object);
  Type(L"x\b");
  PressKey(VK_DELETE);
  PressKey(VK_DOWN, ssAlt);
  EXPECT_FALSE(object.GetDroppedDown());
  EXPECT_EQ(object.GetEditValue().ToString(), L"bytes");
  EXPECT_FALSE(object.GetModifiedAfterEnter());
  // The clear key still clears it.
  object.GetProperties()->SetClearKey(ShortCut(VK_DELETE, ssCtrl));
  PressKey(VK_DELETE, ssCtrl);
  EXPECT_TRUE(object.GetEditValue().IsNull());

  struct Case {
    bool AutoReplace;
    const wchar_t* Shown;
  };
  // Without replacing, the character goes where the caret stands in the memo.
  for (const Case& c : {Case{true, L"x"}, Case{false, L"xold"}}) {
    auto& memo = MemoBlob(L"old");
    memo.GetProperties()->SetMemoAutoReplace(c.AutoReplace);
    WhileOpen(
        memo,
        [&] {
          auto& popupMemo = *As<TcxPopupMemo>(memo.GetPopupControl());
          EXPECT_TRUE(WaitUntil([&] { return popupMemo.GetText().size() != 3; }));
          EXPECT_EQ(popupMemo.GetText(), c.Shown);
          EXPECT_EQ(popupMemo.GetSelStart(), 1);
          PressKey(VK_F4);
        },
        [] { Type(L"x"); });
    EXPECT_EQ(memo.GetEditValue().ToString(), c.Shown) << c.AutoReplace;
  }
}

TEST_F(BlobPopupTest, AMemoHasItsValueAsText) {
  auto& edit = MemoBlob(L"one\r\ntwo");
  EXPECT_EQ(edit.GetText(), L"one\r\ntwo");
  edit.SetText(L"three");
  EXPECT_EQ(edit.GetEditValue().ToString(), L"three");
  Focus(edit);
  edit.SetEditingText(L"four");
  EXPECT_EQ(edit.GetEditValue().ToString(), L"four");
  EXPECT_TRUE(edit.GetModifiedAfterEnter());

  // While the popup is open the text is the memo's, and the value waits for the popup to close.
  WhileOpen(edit, [&] {
    edit.SetEditingText(L"five");
    EXPECT_EQ(As<TcxPopupMemo>(edit.GetPopupControl())->GetText(), L"five");
    EXPECT_EQ(edit.GetText(), L"five");
    EXPECT_EQ(edit.GetEditValue().ToString(), L"four");
    EXPECT_TRUE(edit.GetOKButton()->GetEnabled());
    Click(*edit.GetOKButton());
  });
  EXPECT_EQ(edit.GetEditValue().ToString(), L"five");
  // Leaving the editor validates the memo's text, which stays.
  Focus(AddEdit());
  EXPECT_EQ(edit.GetEditValue().ToString(), L"five");
  edit.SetEditValue(Variant(std::wstring(L"six")));
  EXPECT_EQ(edit.GetText(), L"six");
}

TEST_F(BlobPopupTest, AnotherKindLeavesNoPopupControlToStore) {
  auto& edit = MemoBlob(L"text");
  WhileOpen(edit, [&] {
    Type(L"x");
    Click(*edit.GetCancelButton());
  });
  ASSERT_NE(edit.GetPopupControl(), nullptr);
  edit.GetProperties()->SetBlobEditKind(bekBlob);
  EXPECT_EQ(edit.GetPopupControl(), nullptr);
  EXPECT_EQ(edit.GetOKButton(), nullptr);
  EXPECT_EQ(edit.GetProperties()->GetPopupControl(), nullptr);
  Focus(AddEdit());
  EXPECT_EQ(edit.GetEditValue().ToString(), L"text");
  // A picture makes a picture editor in place of the memo.
  edit.GetProperties()->SetBlobEditKind(bekPict);
  WhileOpen(edit, [&] {
    EXPECT_NE(dynamic_cast<TcxPopupImage*>(edit.GetPopupControl()), nullptr);
    PressKey(VK_ESCAPE);
  });
}

TEST_F(BlobPopupTest, TheRepositoryItemsSettingsAndHandlersApply) {
  const auto repository = New<TcxEditRepository>(nullptr);
  auto* item =
      As<TcxEditRepositoryBlobItem>(repository->CreateItem(ClassOf<TcxEditRepositoryBlobItem>()));
  item->GetProperties()->SetBlobEditKind(bekPict);
  std::vector<std::wstring> calls;
  item->GetProperties()->OnAssignPicture = [&](TObject*, TPicture*) { calls.push_back(L"item"); };
  auto& edit = AddEdit<TcxBlobEdit>();
  edit.GetProperties()->OnAssignPicture = [&](TObject*, TPicture*) { calls.push_back(L"own"); };
  edit.SetRepositoryItem(item);
  Clipboard::SetGraphic(*SolidBitmap(8, 6, clLime));
  WhileOpen(edit, [&] {
    PressKey('V', ssCtrl);
    // The style's font reaches the popup's buttons while it is open.
    edit.GetStyle()->GetFont().SetSize(14);
    EXPECT_EQ(edit.GetOKButton()->GetFont().GetSize(), 14);
    Click(*edit.GetOKButton());
  });
  EXPECT_EQ(PictureWidthOf(edit.GetEditValue()), 8);
  EXPECT_EQ(calls, (std::vector<std::wstring>{L"own", L"item"}));
  edit.SetRepositoryItem(nullptr);
}

TEST_F(BlobPopupTest, TheLineShowsTheGlyphOrTheFirstLineAndNoTypedText) {
  auto& icon = MemoBlob(L"First\r\nSecond");
  auto& text = MemoBlob(L"First\r\nSecond");
  text.GetProperties()->SetBlobPaintStyle(bpsText);
  Pump();
  // The inner edit is cut away to nothing.
  for (TcxBlobEdit* edit : {&icon, &text}) {
    RECT box{};
    EXPECT_EQ(::GetWindowRgnBox(edit->GetInnerControl()->GetHandle(), &box), NULLREGION);
  }
  const auto& iconInfo = *dynamic_cast<TcxBlobEditViewInfo*>(icon.GetViewInfo());
  EXPECT_EQ(iconInfo.ImageIndex, TcxCustomBlobEditProperties::kMemoImage + 1);
  const Pixels shown = Pixels::Of(icon);
  // Left of the glyph lies only the background: no text.
  const TRect left(iconInfo.ClientRect.Left + 1, iconInfo.ClientRect.Top + 1,
                   iconInfo.IconRect.Left - 1, iconInfo.ClientRect.Bottom - 1);
  EXPECT_EQ(shown.Count(clWindow, left), left.Width() * left.Height());
  EXPECT_EQ(shown.At(iconInfo.IconRect.TopLeft() + TPoint{3, 1}), clBlack);

  const auto& textInfo = *dynamic_cast<TcxBlobEditViewInfo*>(text.GetViewInfo());
  EXPECT_EQ(textInfo.ImageIndex, -1);
  EXPECT_EQ(textInfo.DisplayText, L"First");
  EXPECT_GT(Pixels::Of(text).Count(clWindowText), 0);
}

// A focused editor marks its line with a focus rectangle around the glyph.
TEST_F(BlobPopupTest, TheFocusedLineShowsAFocusRectangle) {
  auto& edit = MemoBlob(L"First");
  Pump();
  const auto& info = *dynamic_cast<TcxBlobEditViewInfo*>(edit.GetViewInfo());
  const TRect row(info.ClientRect.Left + 1, info.ClientRect.Top + 1, info.ClientRect.Right - 1,
                  info.ClientRect.Top + 2);
  const int plain = Pixels::Of(edit).Count(clWindow, row);
  Focus(edit);
  Pump();
  EXPECT_LT(Pixels::Of(edit).Count(clWindow, row), plain - row.Width() / 4);
}

TEST_F(BlobEditTest, StreamingKeepsAnEmptyPictureClassAndAMemosText) {
  auto& edit = AddEdit<TcxBlobEdit>();
  edit.GetProperties()->SetPictureGraphicClassName(L"");
  edit.GetProperties()->SetBlobEditKind(bekMemo);
  edit.SetEditValue(Variant(std::wstring(L"kept")));
  const std::wstring text = ComponentToText(edit);
  EXPECT_NE(text.find(L"IsPictureGraphicClassNameEmpty = True"), std::wstring::npos) << text;
  const auto copy = New<TcxBlobEdit>(nullptr);
  LoadComponentFromText(text, *copy);
  EXPECT_EQ(copy->GetProperties()->GetPictureGraphicClassName(), L"");
  EXPECT_EQ(copy->GetEditValue().ToString(), L"kept");
  // A picture is no text.
  edit.GetProperties()->SetBlobEditKind(bekPict);
  edit.SetEditValue(BitmapValue(2, 2, clRed));
  EXPECT_EQ(ComponentToText(edit).find(L"Text ="), std::wstring::npos);
  EXPECT_NE(New<TcxBlobEditProperties>(nullptr)->GetPictureGraphicClassName(), L"");
}

}  // namespace
}  // namespace trovana::ui
