// The further editors that are typed into: calc, currency, MRU, hyperlink and button editors, in
// the settings that change how they look, with hyperlink cells as a grid paints them.
#include "gallery/catalog.h"
#include "gallery/pages/ui/editors/columns_page.h"
#include "gallery/pages/ui/editors/editor_cells.h"
#include "trovana/platform/controls/custom_control.h"
#include "trovana/ui/editors-extra/calc/calc_edit.h"
#include "trovana/ui/editors-extra/memo/memo.h"
#include "trovana/ui/editors-extra/text/button_edit.h"
#include "trovana/ui/editors-extra/text/currency_edit.h"
#include "trovana/ui/editors-extra/text/hyperlink_edit.h"
#include "trovana/ui/editors-extra/text/mru_edit.h"
#include "trovana/ui/editors/edit/edit_style.h"

namespace trovana::gallery {

using namespace ui;

namespace {

constexpr TColumnsPage::Columns kColumns{
    .Margin = 12, .Width = 180, .Gap = 12, .HeadingHeight = 22, .EditHeight = 21, .RowHeight = 28};
constexpr int kMemosTop = 320;
constexpr int kMemoHeight = 120;

// Hyperlink cells, the middle one selected.
class TLinkCells : public TEditorCells {
  TROVANA_CLASS(TLinkCells, TEditorCells)

 public:
  static constexpr int kRows = 3;

  void Create(TComponent* owner) override {
    Inherited::Create(owner);
    FProperties = New<TcxHyperLinkEditProperties>(nullptr);
    FProperties->GetAlignment()->SetVert(taVCenter);
  }

 protected:
  void Paint() override {
    TcxCanvas canvas(GetCanvas());
    canvas.SetFont(GetFont());
    const wchar_t* links[] = {L"http://example.com", L"http://example.org/news",
                              L"ftp.example.net"};
    for (int row = 0; row < kRows; ++row) {
      PaintCell(canvas, *FProperties, links[row],
                TRect::FromBounds(0, row * kColumns.RowHeight, GetWidth(), kColumns.RowHeight),
                row == 1);
    }
  }

 private:
  Owned<TcxHyperLinkEditProperties> FProperties;
};

TROVANA_DEFINE_CLASS(TLinkCells)

class TMoreTextEditorsPage : public TColumnsPage {
  TROVANA_CLASS(TMoreTextEditorsPage, TColumnsPage)

 public:
  void Create(TComponent* owner) override {
    Inherited::Create(owner);
    SetColumns(kColumns);
    AddCalcEdits(kColumns.Margin);
    AddCurrencyEdits(kColumns.Margin);
    AddMRUEdits(kColumns.Margin);
    AddLinkAndButtonEdits(kColumns.Margin);
    AddMemos(kMemosTop);
  }

  // Drops the first calculator down, as the user would.
  void OpenCalculator() {
    FFirstCalc->SetFocus();
    FFirstCalc->SetDroppedDown(true);
  }

 private:
  TcxCalcEdit& AddCalcEdit(int column, int& top, double value) {
    auto& edit = AddEdit<TcxCalcEdit>(column, top);
    edit.SetValue(value);
    return edit;
  }

  void AddCalcEdits(int top) {
    AddHeading(0, top, L"Calc edit");
    top += kColumns.HeadingHeight;
    FFirstCalc = &AddCalcEdit(0, top, 1250.75);
    AddCalcEdit(0, top, 1234567).GetProperties()->SetUseThousandSeparator(true);
    AddCalcEdit(0, top, 1500).GetProperties()->SetScientificFormat(true);
    auto& formatted = AddCalcEdit(0, top, 19.9);
    formatted.GetProperties()->SetDisplayFormat(L"0.00 \"EUR\"");
    AddCalcEdit(0, top, 42).SetEnabled(false);
  }

  void AddCurrencyEdits(int top) {
    AddHeading(1, top, L"Currency edit");
    top += kColumns.HeadingHeight;
    AddEdit<TcxCurrencyEdit>(1, top).SetValue(1234.5);
    auto& grouped = AddEdit<TcxCurrencyEdit>(1, top);
    grouped.GetProperties()->SetUseThousandSeparator(true);
    grouped.GetProperties()->SetDisplayFormat(L",0.00");
    grouped.SetValue(9876543.21);
    auto& empty = AddEdit<TcxCurrencyEdit>(1, top);
    empty.GetProperties()->SetNullString(L"(no amount)");
    empty.SetEditValue(Variant::Null());
    AddEdit<TcxCurrencyEdit>(1, top).SetEnabled(false);
  }

  void AddMRUEdits(int top) {
    AddHeading(2, top, L"MRU edit");
    top += kColumns.HeadingHeight;
    auto& recent = AddEdit<TcxMRUEdit>(2, top);
    for (const wchar_t* city : {L"Lisbon", L"Oslo", L"Rome"}) recent.AddItem(city);
    recent.SetEditValue(L"Rome");
    auto& plain = AddEdit<TcxMRUEdit>(2, top);
    plain.GetProperties()->SetShowEllipsis(false);
    plain.SetEditValue(L"Without the ellipsis");
    AddEdit<TcxMRUEdit>(2, top).SetEnabled(false);
  }

  void AddLinkAndButtonEdits(int top) {
    AddHeading(3, top, L"Hyperlink and button edits");
    top += kColumns.HeadingHeight;
    AddEdit<TcxHyperLinkEdit>(3, top).SetEditValue(L"http://example.com");
    auto& single = AddEdit<TcxHyperLinkEdit>(3, top);
    single.GetProperties()->SetSingleClick(true);
    single.GetProperties()->SetLinkColor(TColor(0x2E7D32));
    single.SetEditValue(L"Opens on one click");
    AddEdit<TcxButtonEdit>(3, top).SetEditValue(L"With an ellipsis");
    auto& two = AddEdit<TcxButtonEdit>(3, top);
    two.GetProperties()->GetButtons()->Add()->SetKind(bkDown);
    two.SetEditValue(L"Two buttons");

    AddHeading(3, top, L"Links in grid cells");
    top += kColumns.HeadingHeight;
    auto* cells = NewIn<TLinkCells>(this);
    cells->SetBounds(ColumnLeft(3), top, kColumns.Width, TLinkCells::kRows * kColumns.RowHeight);
    cells->SetParent(this);
  }

  TcxMemo& AddMemo(int column, int top, std::wstring_view text) {
    auto* memo = NewIn<TcxMemo>(this);
    memo->SetBounds(ColumnLeft(column), top, kColumns.Width, kMemoHeight);
    memo->SetParent(this);
    memo->SetEditValue(std::wstring(text));
    return *memo;
  }

  void AddMemos(int top) {
    constexpr wchar_t kVerse[] =
        L"A memo wraps its lines at the right edge, and Enter starts a new paragraph.\r\n"
        L"Second paragraph.\r\nThird.\r\nFourth.\r\nFifth.\r\nSixth.\r\nSeventh.";
    AddHeading(0, top, L"Memo");
    AddHeading(1, top, L"Scroll bars, no wrapping");
    AddHeading(2, top, L"Three visible lines");
    AddHeading(3, top, L"Disabled");
    top += kColumns.HeadingHeight;
    AddMemo(0, top, kVerse);
    auto& scrolled = AddMemo(1, top, kVerse);
    scrolled.GetProperties()->SetScrollBars(ssBoth);
    scrolled.GetProperties()->SetWordWrap(false);
    AddMemo(2, top, kVerse).GetProperties()->SetVisibleLineCount(3);
    AddMemo(3, top, kVerse).SetEnabled(false);
  }

  TcxCalcEdit* FFirstCalc = nullptr;
};

TROVANA_DEFINE_CLASS(TMoreTextEditorsPage)

const Registration kPage(Page{.Title = L"More text editors",
                              .Order = 41,
                              .Create = MakePage<TMoreTextEditorsPage>,
                              .FollowsLook = true,
                              .Scenes = {{L"Calculator", [](TWinControl& page) {
                                            As<TMoreTextEditorsPage>(&page)->OpenCalculator();
                                          }}}});

}  // namespace
}  // namespace trovana::gallery
