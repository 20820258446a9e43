// A grid's top levels as tabs, along the top and down the side, each tab showing its own view.
#include "gallery/catalog.h"
#include "trovana/platform/controls/custom_control.h"
#include "trovana/platform/graphics/image_list.h"
#include "trovana/platform/standard/display/label.h"
#include "trovana/ui/data/controller/data_controller.h"
#include "trovana/ui/foundation/styles/style.h"
#include "trovana/ui/grid/control/grid.h"
#include "trovana/ui/grid/control/level.h"
#include "trovana/ui/grid/control/level_options.h"
#include "trovana/ui/grid/control/level_tabs.h"
#include "trovana/ui/grid/view/controller.h"
#include "trovana/ui/grid/view/painter.h"
#include "trovana/ui/grid/view/styles.h"
#include "trovana/ui/grid/view/view.h"
#include "trovana/ui/grid/view/view_data.h"
#include "trovana/ui/grid/view/view_info.h"

namespace trovana::gallery {
namespace {

using namespace ui;

constexpr int kMargin = 10;
constexpr int kLabelHeight = 18;
constexpr int kGridWidth = 440;
constexpr int kGridHeight = 300;

struct TabLevel {
  const wchar_t* Caption;
  TColor Color;
  int ImageIndex;
};

constexpr TabLevel kLevels[] = {
    {L"&Jobs", TColor{0x00F4EDE4}, 0},
    {L"&Files", TColor{0x00E4F4E8}, 1},
    {L"&Log", TColor{0x00E6EEF8}, 2},
    {L"&Settings", TColor{0x00F0E6F2}, 3},
};

// Keeps no records: the page is about the tabs, and each view shows only its background.
class TLevelsDataController : public TcxDataController {
  TROVANA_CLASS(TLevelsDataController, TcxDataController)

 public:
  TObject* GetItem(int) const override { return nullptr; }
};

// A view made of the framework's base parts.
class TLevelsView : public TcxCustomGridView {
  TROVANA_CLASS(TLevelsView, TcxCustomGridView)

 protected:
  ClassRef<TcxCustomGridController> GetControllerClass() const override {
    return ClassOf<TcxCustomGridController>();
  }
  ClassRef<TcxCustomDataController> GetDataControllerClass() const override {
    return ClassOf<TLevelsDataController>();
  }
  ClassRef<TcxCustomGridPainter> GetPainterClass() const override {
    return ClassOf<TcxCustomGridPainter>();
  }
  ClassRef<TcxCustomGridViewData> GetViewDataClass() const override {
    return ClassOf<TcxCustomGridViewData>();
  }
  ClassRef<TcxCustomGridViewInfo> GetViewInfoClass() const override {
    return ClassOf<TcxCustomGridViewInfo>();
  }
};

class TLevelsPage : public TCustomControl {
  TROVANA_CLASS(TLevelsPage, TCustomControl)

 public:
  void Create(TComponent* owner) override;

 private:
  TcxGrid& AddGrid(int left, const wchar_t* title, TcxGridDetailTabsPosition position);

  TImageList* FImages = nullptr;
};

TROVANA_DEFINE_CLASS(TLevelsDataController)
TROVANA_DEFINE_CLASS(TLevelsView)
TROVANA_DEFINE_CLASS(TLevelsPage)

void TLevelsPage::Create(TComponent* owner) {
  Inherited::Create(owner);
  FImages = NewIn<TImageList>(this);
  FImages->SetSize(16, 16);
  FImages->AddFromResource(::GetModuleHandleW(nullptr), L"TAB_ICONS", clFuchsia);
  AddGrid(kMargin, L"Tabs along the top; Alt and a letter chooses one", dtpTop);
  TcxGrid& side = AddGrid(2 * kMargin + kGridWidth, L"Tabs down the side, in a frame", dtpLeft);
  side.GetLevelTabs()->SetImages(FImages);
  side.GetRootLevelOptions()->SetDetailFrameWidth(2);
  side.SetActiveLevel(side.GetRootLevel()->GetChild(1));
}

TcxGrid& TLevelsPage::AddGrid(int left, const wchar_t* title, TcxGridDetailTabsPosition position) {
  auto* label = NewIn<TLabel>(this);
  label->SetCaption(title);
  label->SetBounds(left, kMargin, kGridWidth, kLabelHeight);
  label->SetParent(this);

  auto* grid = NewIn<TcxGrid>(this);
  grid->SetBounds(left, kMargin + kLabelHeight, kGridWidth, kGridHeight);
  grid->GetRootLevelOptions()->SetDetailTabsPosition(position);
  grid->SetParent(this);
  for (const TabLevel& tab : kLevels) {
    auto* view = NewIn<TLevelsView>(this);
    grid->AddView(view);
    auto* background = NewIn<TcxStyle>(this);
    background->SetColor(tab.Color);
    view->GetStyles()->SetBackground(background);
    auto* level = NewIn<TcxGridLevel>(this);
    grid->GetRootLevel()->AddChild(level);
    level->SetCaption(tab.Caption);
    level->SetImageIndex(tab.ImageIndex);
    level->SetGridView(view);
  }
  return *grid;
}

const Registration kPage(Page{
    .Title = L"Grid levels", .Order = 80, .Create = MakePage<TLevelsPage>, .FollowsLook = true});

}  // namespace
}  // namespace trovana::gallery
