// The further editors, each in the states and settings that change how it looks, and as the cells
// of a grid would paint them.
#include "gallery/catalog.h"
#include "gallery/pages/ui/editors/columns_page.h"
#include "gallery/pages/ui/editors/editor_cells.h"
#include "trovana/platform/controls/custom_control.h"
#include "trovana/platform/core/values/date_time.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/editors-extra/check_box/check_box.h"
#include "trovana/ui/editors-extra/groups/radio_button.h"
#include "trovana/ui/editors-extra/groups/radio_group.h"
#include "trovana/ui/editors-extra/lists/check_list_box.h"
#include "trovana/ui/editors-extra/lists/list_box.h"
#include "trovana/ui/editors-extra/spin/spin_edit.h"
#include "trovana/ui/editors-extra/time/time_edit.h"
#include "trovana/ui/editors/edit/edit_style.h"
#include "trovana/ui/foundation/drawing/colors.h"

namespace trovana::gallery {

using namespace ui;

namespace {

constexpr TColumnsPage::Columns kColumns{
    .Margin = 12, .Width = 176, .Gap = 12, .HeadingHeight = 22, .EditHeight = 21, .RowHeight = 24};
constexpr int kCellHeight = 18;
constexpr int kListBoxesTop = 270;
constexpr int kListHeight = 110;
constexpr int kCheckListBoxesTop = 420;
constexpr int kSpinEditsTop = 558;

constexpr const wchar_t* kFruit[] = {L"Apple",  L"Apricot", L"Banana", L"Blueberry", L"Cherry",
                                     L"Damson", L"Fig",     L"Grape",  L"Lemon",     L"Mango"};

constexpr const wchar_t* kBorderStyleNames[] = {L"No border", L"Single",     L"Thick",   L"Flat",
                                                L"3D",        L"Ultra-flat", L"Gradient"};
constexpr const wchar_t* kNullStyleNames[] = {L"Grayed as unchecked", L"Grayed as inactive",
                                              L"Grayed as a dim mark"};

// A glyph strip of six cells: unchecked, checked and grayed, then the same pressed.
Owned<TBitmap> MakeGlyphStrip() {
  constexpr int kCell = 13;
  constexpr TColor kFace[] = {TColor(0xE8E0D8), TColor(0x5A9E3C), TColor(0xB0B0B0)};
  auto strip = New<TBitmap>(6 * kCell, kCell, pf24bit);
  TcxCanvas canvas(strip->GetCanvas());
  canvas.FillRectByColor({0, 0, 6 * kCell, kCell}, clFuchsia);
  for (int cell = 0; cell < 6; ++cell) {
    const TRect box = TRect::FromBounds(cell * kCell + 1, 1, kCell - 2, kCell - 2);
    canvas.FillRectByColor(box,
                           cell >= 3 ? dxMixColors(kFace[cell % 3], clBlack, 80) : kFace[cell % 3]);
    canvas.FrameRect(box, TColor(0x404040));
  }
  return strip;
}

// Paints check box and radio group cells the way a grid does: through the view data, with no
// control.
class TCheckCells : public TEditorCells {
  TROVANA_CLASS(TCheckCells, TEditorCells)

 public:
  static constexpr int kRows = 5;

  void Create(TComponent* owner) override {
    Inherited::Create(owner);
    FCheckProperties = New<TcxCheckBoxProperties>(nullptr);
    FCheckProperties->SetAllowGrayed(true);
    FRadioProperties = New<TcxRadioGroupProperties>(nullptr);
    FRadioProperties->SetColumns(2);
    for (const wchar_t* caption : {L"On", L"Off"}) {
      static_cast<TcxRadioGroupItem*>(FRadioProperties->GetItems()->Add())->SetCaption(caption);
    }
  }

 protected:
  void Paint() override {
    TcxCanvas canvas(GetCanvas());
    canvas.SetFont(GetFont());
    const Variant checks[] = {false, true, Variant::Null()};
    const Variant radios[] = {L"On", L"Off"};
    for (int row = 0; row < kRows; ++row) {
      const bool radio = row >= 3;
      TcxCustomEditProperties& properties =
          radio ? static_cast<TcxCustomEditProperties&>(*FRadioProperties) : *FCheckProperties;
      const int columns = radio ? 1 : 2;
      for (int column = 0; column < columns; ++column) {
        const TRect cell = TRect::FromBounds(column * (GetWidth() / columns), row * kCellHeight,
                                             GetWidth() / columns, kCellHeight);
        PaintCell(canvas, properties, radio ? radios[row - 3] : checks[row], cell, row == 1);
        canvas.FrameRect(cell, clBtnFace, 1, TcxBorders{bRight, bBottom});
      }
    }
  }

 private:
  Owned<TcxCheckBoxProperties> FCheckProperties;
  Owned<TcxRadioGroupProperties> FRadioProperties;
};

TROVANA_DEFINE_CLASS(TCheckCells)

// Paints spin cells the way a grid does, one for each place of the buttons.
class TSpinCells : public TEditorCells {
  TROVANA_CLASS(TSpinCells, TEditorCells)

 public:
  static constexpr int kRows = 3;

  void Create(TComponent* owner) override {
    Inherited::Create(owner);
    for (auto& properties : FProperties) {
      properties = New<TcxSpinEditProperties>(nullptr);
      properties->GetAlignment()->SetVert(taVCenter);
    }
    FProperties[1]->GetSpinButtons()->SetPosition(sbpHorzRight);
    FProperties[1]->GetSpinButtons()->SetShowFastButtons(true);
    FProperties[2]->GetSpinButtons()->SetPosition(sbpHorzLeftRight);
  }

 protected:
  void Paint() override {
    TcxCanvas canvas(GetCanvas());
    canvas.SetFont(GetFont());
    for (int row = 0; row < kRows; ++row) {
      const TRect cell =
          TRect::FromBounds(0, row * kColumns.RowHeight, GetWidth(), kColumns.RowHeight);
      PaintCell(canvas, *FProperties[row], 10 * (row + 1), cell);
      canvas.FrameRect(cell, clBtnFace, 1, TcxBorders{bBottom});
    }
  }

 private:
  Owned<TcxSpinEditProperties> FProperties[kRows];
};

TROVANA_DEFINE_CLASS(TSpinCells)

class TMoreEditorsPage : public TColumnsPage {
  TROVANA_CLASS(TMoreEditorsPage, TColumnsPage)

 public:
  void Create(TComponent* owner) override {
    Inherited::Create(owner);
    SetColumns(kColumns);
    FGlyph = MakeGlyphStrip();
    AddCheckBoxes(kColumns.Margin);
    AddListBoxes(kListBoxesTop);
    AddCheckListBoxes(kCheckListBoxesTop);
    AddRadioGroups(kColumns.Margin);
    AddSpinEdits(kSpinEditsTop);
  }

 private:
  TcxCheckBox& AddCheckBox(int column, int& top, std::wstring_view caption,
                           TcxCheckBoxState state = cbsChecked) {
    auto* box = NewIn<TcxCheckBox>(this);
    box->SetBounds(ColumnLeft(column), top, kColumns.Width, kColumns.RowHeight - 3);
    box->SetCaption(caption);
    box->GetProperties()->SetAllowGrayed(true);
    box->SetState(state);
    box->SetParent(this);
    top += kColumns.RowHeight;
    return *box;
  }

  void AddCheckBoxes(int top) {
    AddHeading(0, top, L"Check box");
    AddHeading(1, top, L"Border styles");
    AddHeading(2, top, L"Grayed and glyphs");
    AddHeading(3, top, L"In grid cells");
    top += kColumns.HeadingHeight;

    int row = top;
    AddCheckBox(0, row, L"&Unchecked", cbsUnchecked);
    AddCheckBox(0, row, L"&Checked");
    AddCheckBox(0, row, L"&Grayed", cbsGrayed);
    AddCheckBox(0, row, L"&Disabled").SetEnabled(false);
    AddCheckBox(0, row, L"Disabled, unchecked", cbsUnchecked).SetEnabled(false);
    AddCheckBox(0, row, L"Caption on the left").GetProperties()->SetHorzAlignment(taRightJustify);
    auto& hot = AddCheckBox(0, row, L"Highlights under the mouse");
    hot.GetStyle()->SetHotTrack(true);
    auto& wrapped = AddCheckBox(0, row, L"A caption of several words that wraps", cbsUnchecked);
    wrapped.GetProperties()->SetMultiLine(true);
    wrapped.SetHeight(2 * kColumns.RowHeight);

    row = top;
    for (const TcxEditBorderStyle style : Set<TcxEditBorderStyle>::All()) {
      AddCheckBox(1, row, kBorderStyleNames[Ord(style)]).GetStyle()->SetBorderStyle(style);
    }

    row = top;
    for (const TcxCheckBoxNullValueShowingStyle style :
         Set<TcxCheckBoxNullValueShowingStyle>::All()) {
      AddCheckBox(2, row, kNullStyleNames[Ord(style)], cbsGrayed)
          .GetProperties()
          ->SetNullStyle(style);
    }
    for (const TcxCheckBoxState state : Set<TcxCheckBoxState>::All()) {
      auto& box = AddCheckBox(2, row, L"A glyph of my own", state);
      box.GetProperties()->SetGlyph(FGlyph.get());
    }

    auto* cells = NewIn<TCheckCells>(this);
    cells->SetBounds(ColumnLeft(3), top, kColumns.Width, TCheckCells::kRows * kCellHeight);
    cells->SetParent(this);

    AddRadioButtons(top + TCheckCells::kRows * kCellHeight + kColumns.HeadingHeight / 2);
  }

  void AddRadioButtons(int top) {
    AddHeading(3, top, L"Radio buttons");
    top += kColumns.HeadingHeight;
    auto* panel = NewIn<TCustomControl>(this);
    panel->SetBounds(ColumnLeft(3), top, kColumns.Width, 4 * kColumns.RowHeight);
    panel->SetParent(this);
    panel->SetControlStyle(panel->GetControlStyle() + csAcceptsControls);
    const wchar_t* captions[] = {L"&Radio button", L"Checked", L"Caption on the left", L"Disabled"};
    for (int index = 0; index < 4; ++index) {
      auto* button = NewIn<TcxRadioButton>(this);
      button->SetBounds(0, index * kColumns.RowHeight, kColumns.Width, kColumns.RowHeight - 3);
      button->SetCaption(captions[index]);
      button->SetParent(panel);
      if (index == 1) button->SetChecked(true);
      if (index == 2) button->SetAlignment(taLeftJustify);
      if (index == 3) button->SetEnabled(false);
    }
  }

  TcxListBox& AddListBox(int column, int top) {
    auto* list = NewIn<TcxListBox>(this);
    list->SetBounds(ColumnLeft(column), top, kColumns.Width, kListHeight);
    list->SetParent(this);
    for (const wchar_t* fruit : kFruit) list->GetItems().Add(fruit);
    list->SetItemIndex(column);
    return *list;
  }

  void AddListBoxes(int top) {
    AddHeading(0, top, L"List box");
    AddHeading(1, top, L"Columns");
    AddHeading(2, top, L"Drawn by the program");
    AddHeading(3, top, L"Read-only and disabled");
    top += kColumns.HeadingHeight;

    AddListBox(0, top);
    auto& columns = AddListBox(1, top);
    columns.SetColumns(2);
    auto& drawn = AddListBox(2, top);
    drawn.SetListStyle(lbOwnerDrawFixed);
    drawn.SetItemHeight(18);
    drawn.OnDrawItem = [](TcxListBox*, TcxCanvas& canvas, int index, const TRect& rect,
                          TOwnerDrawState state) {
      constexpr TColor kSwatches[] = {TColor(0x3C4CC8), TColor(0x3C9CE8), TColor(0x38B8E0),
                                      TColor(0xB07040), TColor(0x4030A0)};
      canvas.FillRect(rect);
      const TRect swatch = TRect::FromBounds(rect.Left + 3, rect.Top + 3, 12, rect.Height() - 6);
      canvas.FillRectByColor(swatch, kSwatches[index % std::size(kSwatches)]);
      canvas.FrameRect(swatch, state.Contains(odSelected) ? clHighlightText : clBtnShadow);
      TRect text = rect;
      text.Left = swatch.Right + 5;
      canvas.GetBrush().SetStyle(bsClear);
      canvas.DrawText(kFruit[index], text, {cxSingleLine, cxAlignVCenter});
      canvas.GetBrush().SetStyle(bsSolid);
    };
    auto& readOnly = AddListBox(3, top);
    readOnly.SetHeight(kListHeight / 2);
    readOnly.SetReadOnly(true);
    auto& disabled = AddListBox(3, top + kListHeight / 2 + 6);
    disabled.SetHeight(kListHeight / 2 - 6);
    disabled.SetEnabled(false);
  }

  TcxCheckListBox& AddCheckListBox(int column, int top) {
    auto* list = NewIn<TcxCheckListBox>(this);
    list->SetBounds(ColumnLeft(column), top, kColumns.Width, kListHeight);
    list->SetParent(this);
    for (int index = 0; index < 7; ++index) {
      TcxCheckListBoxItem& item = *list->GetItems().Add();
      item.SetText(kFruit[index]);
      item.SetChecked(index % 3 == 0);
    }
    return *list;
  }

  void AddCheckListBoxes(int top) {
    AddHeading(0, top, L"Check list box");
    AddHeading(1, top, L"Grayed and disabled items");
    AddHeading(2, top, L"Without checks");
    AddHeading(3, top, L"A glyph of my own");
    top += kColumns.HeadingHeight;

    AddCheckListBox(0, top).SetItemIndex(1);
    auto& grayed = AddCheckListBox(1, top);
    grayed.SetEditValueFormat(cvfStatesString);
    grayed.SetAllowGrayed(true);
    grayed.SetEditValue(L"1201200");
    grayed.GetItems().GetItem(2)->SetEnabled(false);
    grayed.GetItems().GetItem(4)->SetEnabled(false);
    auto& plain = AddCheckListBox(2, top);
    plain.SetShowChecks(false);
    plain.SetItemIndex(2);
    auto& glyphs = AddCheckListBox(3, top);
    glyphs.SetGlyph(FGlyph.get());
  }

  TcxRadioGroup& AddRadioGroup(int top, int height, std::wstring_view caption,
                               std::initializer_list<const wchar_t*> items) {
    auto* group = NewIn<TcxRadioGroup>(this);
    group->SetBounds(ColumnLeft(4), top, kColumns.Width, height);
    group->SetCaption(caption);
    group->SetParent(this);
    for (const wchar_t* item : items) {
      static_cast<TcxRadioGroupItem*>(group->GetProperties()->GetItems()->Add())->SetCaption(item);
    }
    return *group;
  }

  void AddRadioGroups(int top) {
    AddHeading(4, top, L"Radio groups");
    top += kColumns.HeadingHeight;
    AddRadioGroup(top, 100, L"&Size", {L"Small", L"Medium", L"Large"}).SetItemIndex(1);
    top += 110;
    auto& columns = AddRadioGroup(top, 90, L"Two columns, caption below",
                                  {L"North", L"East", L"South", L"West"});
    columns.GetProperties()->SetColumns(2);
    columns.SetAlignment(alBottomCenter);
    columns.SetItemIndex(2);
    columns.GetProperties()->GetItems()->GetItem(3)->SetEnabled(false);
    top += 100;
    auto& side = AddRadioGroup(top, 100, L"On the side", {L"One", L"Two", L"Three"});
    side.SetAlignment(alLeftCenter);
    side.SetItemIndex(0);
    top += 110;
    auto& panel = AddRadioGroup(top, 100, L"A panel, its caption inside", {});
    panel.GetPanelStyle()->SetActive(true);
    panel.GetPanelStyle()->SetWordWrap(true);
    panel.SetAlignment(alCenterCenter);
    top += 110;
    auto& disabled = AddRadioGroup(top, 80, L"Disabled", {L"This", L"That"});
    disabled.SetItemIndex(1);
    disabled.SetEnabled(false);
  }

  TcxSpinEdit& AddSpinEdit(int column, int& top, double value) {
    auto& edit = AddEdit<TcxSpinEdit>(column, top);
    edit.SetValue(value);
    return edit;
  }

  void AddSpinEdits(int top) {
    AddHeading(0, top, L"Spin edit");
    AddHeading(1, top, L"Numbers and states");
    AddHeading(2, top, L"Flat button styles");
    AddHeading(3, top, L"In grid cells");
    top += kColumns.HeadingHeight;

    int row = top;
    AddSpinEdit(0, row, 42);
    auto& fast = AddSpinEdit(0, row, 250);
    fast.GetProperties()->GetSpinButtons()->SetPosition(sbpHorzRight);
    fast.GetProperties()->GetSpinButtons()->SetShowFastButtons(true);
    AddSpinEdit(0, row, 7).GetProperties()->GetSpinButtons()->SetPosition(sbpHorzLeftRight);

    row = top;
    auto& price = AddSpinEdit(1, row, 0);
    price.GetProperties()->SetValueType(vtFloat);
    price.GetProperties()->SetIncrement(0.25);
    price.GetProperties()->SetDisplayFormat(L"0.00 kg");
    price.SetValue(12.5);
    AddSpinEdit(1, row, 3).SetEnabled(false);
    auto& locked = AddSpinEdit(1, row, 99);
    locked.GetProperties()->SetReadOnly(true);
    locked.GetProperties()->GetSpinButtons()->SetShowFastButtons(true);

    row = top;
    constexpr TcxEditBorderStyle kFlatStyles[] = {ebsFlat, ebsUltraFlat, ebsOffice11};
    for (const TcxEditBorderStyle style : kFlatStyles) {
      auto& edit = AddSpinEdit(2, row, 5);
      edit.GetStyle()->SetBorderStyle(style);
      edit.GetStyle()->SetHotTrack(true);
      edit.GetProperties()->GetSpinButtons()->SetShowFastButtons(style != ebsFlat);
    }

    auto* cells = NewIn<TSpinCells>(this);
    cells->SetBounds(ColumnLeft(3), top, kColumns.Width, TSpinCells::kRows * kColumns.RowHeight);
    cells->SetParent(this);

    AddTimeEdits(top - kColumns.HeadingHeight);
  }

  TcxTimeEdit& AddTimeEdit(int& top, TDateTime value) {
    auto& edit = AddEdit<TcxTimeEdit>(4, top);
    edit.SetEditValue(Variant::Date(value));
    return edit;
  }

  void AddTimeEdits(int top) {
    AddHeading(4, top, L"Time edit");
    top += kColumns.HeadingHeight;
    AddTimeEdit(top, EncodeTime(22, 25, 0));
    auto& twelve = AddTimeEdit(top, EncodeTime(22, 25, 0));
    twelve.GetProperties()->SetUse24HourFormat(false);
    twelve.GetProperties()->SetTimeFormat(tfHourMin);
    auto& dated = AddTimeEdit(top, EncodeDate(2024, 5, 1) + EncodeTime(9, 30, 0));
    dated.GetProperties()->SetShowDate(true);
  }

  Owned<TBitmap> FGlyph;
};

TROVANA_DEFINE_CLASS(TMoreEditorsPage)

const Registration kPage(Page{.Title = L"More editors",
                              .Order = 40,
                              .Create = MakePage<TMoreEditorsPage>,
                              .FollowsLook = true});

}  // namespace
}  // namespace trovana::gallery
