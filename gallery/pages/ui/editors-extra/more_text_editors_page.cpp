// The further editors that are typed into: the calc edit and its calculator, in the settings that
// change how they look.
#include "gallery/catalog.h"
#include "trovana/platform/standard/containers/frame.h"
#include "trovana/platform/standard/display/label.h"
#include "trovana/ui/editors-extra/calc/calc_edit.h"
#include "trovana/ui/editors/edit/edit_style.h"

namespace trovana::gallery {

using namespace ui;

namespace {

constexpr int kMargin = 12;
constexpr int kColumnWidth = 180;
constexpr int kColumnGap = 12;
constexpr int kRowHeight = 28;
constexpr int kHeadingHeight = 22;
constexpr int kEditHeight = 21;

class TMoreTextEditorsPage : public TFrame {
  TROVANA_CLASS(TMoreTextEditorsPage, TFrame)

 public:
  void Create(TComponent* owner) override {
    Inherited::Create(owner);
    AddCalcEdits(kMargin);
  }

  // Drops the first calculator down, as the user would.
  void OpenCalculator() {
    FFirstCalc->SetFocus();
    FFirstCalc->SetDroppedDown(true);
  }

 private:
  int ColumnLeft(int column) const { return kMargin + column * (kColumnWidth + kColumnGap); }

  void AddHeading(int column, int top, std::wstring_view text) {
    auto* label = NewIn<TLabel>(this);
    label->SetCaption(text);
    label->GetFont().SetStyle(fsBold);
    label->SetBounds(ColumnLeft(column), top, kColumnWidth, kHeadingHeight);
    label->SetParent(this);
  }

  TcxCalcEdit& AddCalcEdit(int column, int& top, double value) {
    auto* edit = NewIn<TcxCalcEdit>(this);
    edit->SetBounds(ColumnLeft(column), top, kColumnWidth, kEditHeight);
    edit->SetParent(this);
    edit->SetValue(value);
    top += kRowHeight;
    return *edit;
  }

  void AddCalcEdits(int top) {
    AddHeading(0, top, L"Calc edit");
    top += kHeadingHeight;
    FFirstCalc = &AddCalcEdit(0, top, 1250.75);
    AddCalcEdit(0, top, 1234567).GetProperties()->SetUseThousandSeparator(true);
    AddCalcEdit(0, top, 1500).GetProperties()->SetScientificFormat(true);
    auto& formatted = AddCalcEdit(0, top, 19.9);
    formatted.GetProperties()->SetDisplayFormat(L"0.00 \"EUR\"");
    AddCalcEdit(0, top, 42).SetEnabled(false);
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
