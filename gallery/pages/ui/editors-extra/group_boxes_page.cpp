// The thirteen places of a group box's caption, and group boxes that are panels.
#include "gallery/catalog.h"
#include "trovana/platform/standard/containers/frame.h"
#include "trovana/ui/editors-extra/groups/group_box.h"
#include "trovana/ui/editors/edit/edit_style.h"

namespace trovana::gallery {

using namespace ui;

namespace {

constexpr int kMargin = 12;
constexpr int kColumns = 5;
constexpr TSize kBoxSize{176, 120};
constexpr int kGap = 12;

constexpr const wchar_t* kAlignmentNames[] = {
    L"Top left",     L"Top centre",   L"Top right",   L"Bottom left", L"Bottom centre",
    L"Bottom right", L"Left top",     L"Left centre", L"Left bottom", L"Right top",
    L"Right centre", L"Right bottom", L"Centre"};

class TGroupBoxesPage : public TFrame {
  TROVANA_CLASS(TGroupBoxesPage, TFrame)

 public:
  void Create(TComponent* owner) override {
    Inherited::Create(owner);
    int place = 0;
    for (const TcxCaptionAlignment alignment : Set<TcxCaptionAlignment>::All()) {
      AddBox(place++, kAlignmentNames[Ord(alignment)]).SetAlignment(alignment);
    }
    auto& panel = AddBox(place++, L"A panel, caption top left");
    panel.GetPanelStyle()->SetActive(true);
    auto& wrapped = AddBox(place++, L"A panel whose long caption wraps in the middle");
    wrapped.GetPanelStyle()->SetActive(true);
    wrapped.GetPanelStyle()->SetWordWrap(true);
    wrapped.SetAlignment(alCenterCenter);
    auto& shadow = AddBox(place++, L"With a shadow");
    shadow.GetStyle()->SetShadow(true);
    auto& disabled = AddBox(place++, L"Disabled");
    disabled.SetEnabled(false);
  }

 private:
  TcxCustomGroupBox& AddBox(int place, std::wstring_view caption) {
    auto* box = NewIn<TcxCustomGroupBox>(this);
    const int column = place % kColumns;
    const int row = place / kColumns;
    box->SetBounds(kMargin + column * (kBoxSize.cx + kGap), kMargin + row * (kBoxSize.cy + kGap),
                   kBoxSize.cx, kBoxSize.cy);
    box->SetCaption(caption);
    box->SetParent(this);
    return *box;
  }
};

TROVANA_DEFINE_CLASS(TGroupBoxesPage)

const Registration kPage(Page{.Title = L"Group boxes",
                              .Order = 41,
                              .Create = MakePage<TGroupBoxesPage>,
                              .FollowsLook = true});

}  // namespace
}  // namespace trovana::gallery
