// The editors as a program would use them: the record of a customer's order, typed into text and
// mask edits, chosen from combo boxes, an image combo box and a popup edit, saved by the
// custom-drawn buttons, with the recent orders painted as a grid paints its cells.
#include <string>
#include <vector>

#include "gallery/catalog.h"
#include "gallery/pages/ui/editors/columns_page.h"
#include "gallery/pages/ui/editors/order_states.h"
#include "trovana/platform/controls/custom_control.h"
#include "trovana/platform/controls/menus/menu_item.h"
#include "trovana/platform/controls/menus/popup_menu.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/image_list.h"
#include "trovana/platform/standard/buttons/check_box.h"
#include "trovana/platform/standard/containers/panel.h"
#include "trovana/platform/standard/display/label.h"
#include "trovana/ui/editors/button/button.h"
#include "trovana/ui/editors/dropdown/combo/combo_box.h"
#include "trovana/ui/editors/dropdown/image_combo/image_combo_box.h"
#include "trovana/ui/editors/dropdown/image_combo/image_combo_view.h"
#include "trovana/ui/editors/dropdown/popup_edit.h"
#include "trovana/ui/editors/edit/edit_style.h"
#include "trovana/ui/editors/masks/mask_edit.h"
#include "trovana/ui/editors/text/text_edit.h"
#include "trovana/ui/foundation/drawing/canvas.h"

namespace trovana::gallery {

using namespace ui;

namespace {

constexpr int kLabelWidth = 104;
constexpr int kEditWidth = 232;
constexpr TColumnsPage::Columns kColumns{.Margin = 16,
                                         .Width = kLabelWidth + kEditWidth,
                                         .Gap = 40,
                                         .HeadingHeight = 26,
                                         .EditHeight = 21,
                                         .RowHeight = 30};
constexpr int kImageSize = 16;
constexpr int kButtonWidth = 96;
constexpr int kButtonHeight = 25;

// Flags drawn as bands on a transparent ground, one image for each country of the list.
struct Country {
  const wchar_t* Name;
  const wchar_t* Code;
  TColor Bands[3];
  bool Vertical;
};

constexpr Country kCountries[] = {
    {L"Austria", L"AT", {TColor(0x2E10C8), clWhite, TColor(0x2E10C8)}, false},
    {L"Belgium", L"BE", {clBlack, TColor(0x24DAFD), TColor(0x4033EF)}, true},
    {L"France", L"FR", {TColor(0xA45500), clWhite, TColor(0x3541EF)}, true},
    {L"Germany", L"DE", {clBlack, TColor(0x0000DD), TColor(0x00CEFF)}, false},
    {L"Ireland", L"IE", {TColor(0x629B16), clWhite, TColor(0x3E88FF)}, true},
    {L"Italy", L"IT", {TColor(0x459200), clWhite, TColor(0x372BCE)}, true},
    {L"Netherlands", L"NL", {TColor(0x3A1CAE), clWhite, TColor(0x8B4621)}, false},
};

TImageList* FlagImages(TComponent* owner) {
  constexpr int count = static_cast<int>(std::size(kCountries));
  auto strip = New<TBitmap>(kImageSize * count, kImageSize, pf24bit);
  TcxCanvas canvas(strip->GetCanvas());
  canvas.FillRectByColor(strip->GetBounds(), clFuchsia);
  for (int index = 0; index < count; ++index) {
    const Country& country = kCountries[index];
    const TRect flag = TRect::FromBounds(index * kImageSize, 3, kImageSize, 11);
    for (int band = 0; band < 3; ++band) {
      const TRect part = country.Vertical
                             ? TRect(flag.Left + band * 5 + (band > 0), flag.Top,
                                     flag.Left + (band + 1) * 5 + 1, flag.Bottom)
                             : TRect(flag.Left, flag.Top + band * 8 / 3, flag.Right,
                                     flag.Top + (band + 1) * 8 / 3 + (band == 2 ? 8 % 3 : 0));
      canvas.FillRectByColor(part, country.Bands[band]);
    }
    canvas.FrameRect(flag, TColor(0x808080));
  }
  auto* images = NewIn<TImageList>(owner);
  images->SetSize(kImageSize, kImageSize);
  images->AddMasked(strip.get(), clFuchsia);
  return images;
}

void AddStateItems(TcxCustomImageComboBoxProperties& properties) {
  for (int index = 0; index < static_cast<int>(std::size(kOrderStates)); ++index) {
    TcxImageComboBoxItem& item = *properties.GetItems()->Add();
    item.SetValue(index);
    item.SetDescription(kOrderStates[index].Name);
    item.SetImageIndex(index);
  }
}

// The customer's recent orders, painted the way a grid paints its cells: through each editor's
// view data, with no window for any cell.
class TRecentOrders : public TCustomControl {
  TROVANA_CLASS(TRecentOrders, TCustomControl)

 public:
  static constexpr int kRows = 4;
  static constexpr int kCellHeight = 22;
  static constexpr int kCellPadding = 3;
  static constexpr int kColumnWidths[] = {96, 104, 112, 120};

  void Create(TComponent* owner) override {
    Inherited::Create(owner);
    FStyle = New<TcxEditStyle>(nullptr, false, nullptr, cstNormal);
    // As a grid shows them by default: the buttons only on the cell being edited.
    FStyle->SetButtonTransparency(ebtHideInactive);
    FText = New<TcxTextEditProperties>(nullptr);
    FAmount = New<TcxTextEditProperties>(nullptr);
    FAmount->GetAlignment()->SetHorz(taRightJustify);
    for (TcxCustomEditProperties* properties : {FText.get(), FAmount.get()})
      properties->GetAlignment()->SetVert(taVCenter);
    FState = New<TcxImageComboBoxProperties>(nullptr);
    FState->SetImages(OrderStateImages(this));
    FState->GetAlignment()->SetVert(taVCenter);
    AddStateItems(*FState);
  }

  static int Width() {
    int width = 0;
    for (int column : kColumnWidths) width += column;
    return width;
  }

 protected:
  void Paint() override {
    TcxCanvas canvas(GetCanvas());
    canvas.SetFont(GetFont());
    canvas.FillRectByColor(GetClientRect(), clWindow);
    const wchar_t* headers[] = {L"Order", L"Date", L"Amount", L"State"};
    struct Row {
      const wchar_t* Number;
      const wchar_t* Date;
      const wchar_t* Amount;
      int State;
    };
    const Row rows[] = {{L"SO-10482", L"02.12.2026", L"1.240,00", 2},
                        {L"SO-10517", L"09.12.2026", L"86,50", 2},
                        {L"SO-10533", L"17.12.2026", L"412,90", 1},
                        {L"SO-10561", L"23.12.2026", L"2.075,00", 3}};
    int left = 0;
    for (int column = 0; column < 4; ++column) {
      const TRect cell = TRect::FromBounds(left, 0, kColumnWidths[column], kCellHeight);
      canvas.FillRectByColor(cell, clBtnFace);
      canvas.FrameRect(cell, clBtnShadow, 1, TcxBorders{bRight, bBottom});
      TRect text = cell;
      text.Left += 4;
      canvas.SetBrushColor(clBtnFace);
      canvas.GetFont().SetColor(clBtnText);
      canvas.DrawText(headers[column], text,
                      TcxDrawTextFlags{cxAlignLeft, cxAlignVCenter, cxSingleLine});
      left += kColumnWidths[column];
    }
    for (int row = 0; row < kRows; ++row) {
      const bool selected = row == 2;
      FStyle->SetColor(selected ? clHighlight : clWindow);
      FStyle->SetTextColor(selected ? clHighlightText : clWindowText);
      left = 0;
      const Variant values[] = {rows[row].Number, rows[row].Date, rows[row].Amount,
                                rows[row].State};
      TcxCustomEditProperties* properties[] = {FText.get(), FText.get(), FAmount.get(),
                                               FState.get()};
      for (int column = 0; column < 4; ++column) {
        const TRect cell =
            TRect::FromBounds(left, (row + 1) * kCellHeight, kColumnWidths[column], kCellHeight);
        const auto info = properties[column]->GetViewInfoClass().New();
        const auto data = properties[column]->CreateViewData(FStyle.get(), true);
        data->IsSelected = selected;
        data->EditValueToDrawValue(canvas, values[column], *info);
        // The grid's own cell keeps a little room off the grid lines.
        canvas.FillRectByColor(cell, selected ? clHighlight : clWindow);
        data->CalculateAtRest(canvas, cell.Inflated(-kCellPadding, 0), *info);
        info->Paint(canvas);
        canvas.FrameRect(cell, clBtnFace, 1, TcxBorders{bRight, bBottom});
        left += kColumnWidths[column];
      }
    }
    FStyle->SetColor(clWindow);
    FStyle->SetTextColor(clWindowText);
  }

 private:
  Owned<TcxEditStyle> FStyle;
  Owned<TcxTextEditProperties> FText;
  Owned<TcxTextEditProperties> FAmount;
  Owned<TcxImageComboBoxProperties> FState;
};

TROVANA_DEFINE_CLASS(TRecentOrders)

class TEditorsPage : public TColumnsPage {
  TROVANA_CLASS(TEditorsPage, TColumnsPage)

 public:
  void Create(TComponent* owner) override {
    Inherited::Create(owner);
    SetColumns(kColumns);
    FFlags = FlagImages(this);
    FStateImages = OrderStateImages(this);
    AddCustomer(kColumns.Margin);
    AddOrder(kColumns.Margin);
    AddRecentOrders();
    AddButtons();
  }

  // Drop an editor down, as a click on its button would.
  void OpenPayment() { Open(*FPayment); }
  void OpenCountry() { Open(*FCountry); }
  void OpenDelivery() { Open(*FDelivery); }

 private:
  static void Open(TcxCustomDropDownEdit& edit) {
    edit.SetFocus();
    edit.SetDroppedDown(true);
  }

  // A caption on the left of the row and its editor on the right, both centred on the row.
  template <class Edit>
  Edit& AddField(int column, int& top, std::wstring_view caption, int width = kEditWidth) {
    auto* label = NewIn<TLabel>(this);
    label->SetCaption(caption);
    label->SetAutoSize(false);
    label->SetLayout(tlCenter);
    label->SetBounds(ColumnLeft(column), top, kLabelWidth - 8, kColumns.EditHeight);
    label->SetParent(this);
    auto* edit = NewIn<Edit>(this);
    edit->SetBounds(ColumnLeft(column) + kLabelWidth, top, width, kColumns.EditHeight);
    edit->SetParent(this);
    label->SetFocusControl(edit);
    top += kColumns.RowHeight;
    return *edit;
  }

  void AddCustomer(int top) {
    AddHeading(0, top, L"Customer");
    top += kColumns.HeadingHeight;
    AddField<TcxTextEdit>(0, top, L"&Name:").SetEditValue(L"Helena Marsh");
    auto& company = AddField<TcxTextEdit>(0, top, L"Co&mpany:");
    company.SetTextHint(L"(private customer)");
    AddField<TcxTextEdit>(0, top, L"&Street:").SetEditValue(L"14 Lindenweg");

    auto& postcode = AddField<TcxMaskEdit>(0, top, L"&Postcode:", 88);
    postcode.GetProperties()->SetMaskKind(emkRegExpr);
    postcode.GetProperties()->SetEditMask(L"\\d\\d\\d\\d(\\d)?");
    postcode.SetEditValue(L"48143");
    auto* city = NewIn<TcxTextEdit>(this);
    city->SetBounds(postcode.GetLeft() + 96, postcode.GetTop(), kEditWidth - 96,
                    kColumns.EditHeight);
    city->SetParent(this);
    city->SetEditValue(L"Münster");

    FCountry = &AddField<TcxImageComboBox>(0, top, L"C&ountry:");
    auto* country = FCountry->GetProperties();
    country->SetImages(FFlags);
    for (int index = 0; index < static_cast<int>(std::size(kCountries)); ++index) {
      TcxImageComboBoxItem& item = *country->GetItems()->Add();
      item.SetValue(kCountries[index].Code);
      item.SetDescription(kCountries[index].Name);
      item.SetImageIndex(index);
    }
    FCountry->SetEditValue(L"DE");

    auto& phone = AddField<TcxMaskEdit>(0, top, L"P&hone:", 120);
    phone.GetProperties()->SetEditMask(L"(9999) 000-0000;1;_");
    phone.SetEditValue(L"(0251) 555-0147");
    auto& mail = AddField<TcxMaskEdit>(0, top, L"&E-mail:");
    mail.GetProperties()->SetMaskKind(emkRegExprEx);
    mail.GetProperties()->SetEditMask(L"[\\w.\\-]+@[\\w\\-]+(\\.[\\w\\-]+)+");
    mail.SetEditValue(L"h.marsh@example.com");

    auto& customerNo = AddField<TcxTextEdit>(0, top, L"Customer no.:", 120);
    customerNo.SetEditValue(L"C-004217");
    customerNo.SetEnabled(false);
  }

  void AddOrder(int top) {
    AddHeading(1, top, L"Order SO-10574");
    top += kColumns.HeadingHeight;
    auto& date = AddField<TcxMaskEdit>(1, top, L"Or&der date:", 120);
    date.GetProperties()->SetEditMask(L"00.00.0000;1;_");
    date.SetEditValue(L"28.12.2026");

    FPayment = &AddField<TcxComboBox>(1, top, L"Pa&yment:");
    auto* payment = FPayment->GetProperties();
    for (const wchar_t* way :
         {L"Invoice, 30 days", L"Invoice, 14 days, 2% off", L"Bank transfer in advance",
          L"Credit card", L"Direct debit", L"Cash on delivery"})
      payment->GetItems().Add(way);
    payment->SetDropDownListStyle(lsFixedList);
    FPayment->SetEditValue(L"Invoice, 30 days");

    auto& carrier = AddField<TcxComboBox>(1, top, L"&Carrier:");
    for (const wchar_t* name :
         {L"Parcel post", L"Express courier", L"Freight forwarder", L"Collected by the customer"})
      carrier.GetProperties()->GetItems().Add(name);
    carrier.SetEditValue(L"Express courier");

    FDelivery = &AddField<TcxPopupEdit>(1, top, L"De&livery:");
    FDelivery->GetProperties()->SetPopupControl(MakeDeliveryOptions());
    FDelivery->GetProperties()->SetPopupWidth(kEditWidth);
    FDelivery->GetProperties()->SetPopupHeight(132);
    ShowDeliveryOptions();

    auto& state = AddField<TcxImageComboBox>(1, top, L"S&tate:", 140);
    state.GetProperties()->SetImages(FStateImages);
    AddStateItems(*state.GetProperties());
    state.SetEditValue(1);

    auto& reference = AddField<TcxTextEdit>(1, top, L"&Reference:");
    reference.SetEditValue(L"PO 2026/0815");
    auto& discount = AddField<TcxMaskEdit>(1, top, L"D&iscount, %:", 64);
    discount.GetProperties()->SetMaskKind(emkRegExpr);
    discount.GetProperties()->SetEditMask(L"\\d\\d?(,\\d\\d?)?");
    discount.GetProperties()->GetAlignment()->SetHorz(taRightJustify);
    discount.SetEditValue(L"2,5");
  }

  // The popup of the delivery field: the wishes that go with the parcel.
  TPanel* MakeDeliveryOptions() {
    auto* panel = NewIn<TPanel>(this);
    panel->SetVisible(false);
    panel->SetBounds(0, 0, kEditWidth, 132);
    panel->SetParent(this);
    int top = 8;
    for (const wchar_t* wish : {L"Call before delivery", L"Leave with a neighbour",
                                L"Weekdays only", L"Wrap as a present"}) {
      auto* box = NewIn<TCheckBox>(this);
      box->SetCaption(wish);
      box->SetBounds(10, top, kEditWidth - 20, 20);
      box->SetParent(panel);
      box->SetChecked(FWishes.size() % 2 == 0);
      box->OnClick = [this](TObject*) { ShowDeliveryOptions(); };
      FWishes.push_back(box);
      top += 22;
    }
    auto* done = NewIn<TcxButton>(this);
    done->SetCaption(L"OK");
    done->SetBounds(kEditWidth - 10 - 72, top + 4, 72, kButtonHeight - 2);
    done->SetParent(panel);
    done->OnClick = [this](TObject*) { FDelivery->ClosePopup(ecrAccept); };
    return panel;
  }

  void ShowDeliveryOptions() {
    std::wstring text;
    for (TCheckBox* box : FWishes) {
      if (!box->GetChecked()) continue;
      if (!text.empty()) text += L"; ";
      text += box->GetCaption();
    }
    FDelivery->SetEditValue(text.empty() ? std::wstring(L"No wishes") : text);
  }

  void AddRecentOrders() {
    const int top = kColumns.Margin + kColumns.HeadingHeight + 8 * kColumns.RowHeight + 12;
    AddHeading(0, top, L"Recent orders of this customer");
    auto* orders = NewIn<TRecentOrders>(this);
    orders->SetBounds(ColumnLeft(0), top + kColumns.HeadingHeight, TRecentOrders::Width(),
                      (TRecentOrders::kRows + 1) * TRecentOrders::kCellHeight);
    orders->SetParent(this);
  }

  void AddButtons() {
    const int top = kColumns.Margin + kColumns.HeadingHeight + 8 * kColumns.RowHeight + 12 +
                    kColumns.HeadingHeight +
                    (TRecentOrders::kRows + 1) * TRecentOrders::kCellHeight + 24;
    const int right = ColumnLeft(1) + kColumns.Width;
    auto addButton = [&](int index, std::wstring_view caption) -> TcxButton& {
      auto* button = NewIn<TcxButton>(this);
      button->SetCaption(caption);
      button->SetBounds(right - (3 - index) * (kButtonWidth + 8) + 8, top, kButtonWidth,
                        kButtonHeight);
      button->SetParent(this);
      return *button;
    };
    auto& print = addButton(0, L"&Print");
    print.SetKind(cxbkDropDownButton);
    auto* menu = NewIn<TPopupMenu>(this);
    for (const wchar_t* caption : {L"Order confirmation", L"Delivery note", L"Invoice"}) {
      auto* item = NewIn<TMenuItem>(menu);
      item->SetCaption(caption);
      menu->GetItems().Add(item);
    }
    print.SetDropDownMenu(menu);
    addButton(1, L"&Save").SetDefault(true);
    addButton(2, L"Cancel").SetCancel(true);
  }

  TImageList* FFlags = nullptr;
  TImageList* FStateImages = nullptr;
  TcxImageComboBox* FCountry = nullptr;
  TcxComboBox* FPayment = nullptr;
  TcxPopupEdit* FDelivery = nullptr;
  std::vector<TCheckBox*> FWishes;
};

TROVANA_DEFINE_CLASS(TEditorsPage)

const Registration kPage(Page{
    .Title = L"Editors",
    .Order = 39,
    .Create = MakePage<TEditorsPage>,
    .FollowsLook = true,
    .Scenes = {
        {L"combo box open", [](TWinControl& page) { As<TEditorsPage>(&page)->OpenPayment(); }},
        {L"image combo open", [](TWinControl& page) { As<TEditorsPage>(&page)->OpenCountry(); }},
        {L"popup edit open", [](TWinControl& page) { As<TEditorsPage>(&page)->OpenDelivery(); }},
    }});

}  // namespace
}  // namespace trovana::gallery
