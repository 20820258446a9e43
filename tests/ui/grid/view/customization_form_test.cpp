#include "trovana/ui/grid/customization/customization_form.h"

#include "tests/ui/grid/view/test_view.h"
#include "trovana/ui/foundation/drag/drag_windows.h"
#include "trovana/ui/grid/customization/items_list_box.h"
#include "trovana/ui/grid/view/drag/moving_object.h"
#include "trovana/ui/pagecontrol/pages/tab_sheet.h"

namespace trovana::ui {
namespace {

using namespace test;

// The items that the form offers, by name.
std::vector<std::wstring> gEntries;
std::vector<Owned<TComponent>> gItems;
int gItemHeight = 18;

struct FormMoveLog {
  TObject* MovedItem = nullptr;
  TRect ImageBounds;
  bool InProcess = false;
  int Ends = 0;
};
FormMoveLog gFormMoveLog;

class TTestItemsListBox : public TcxCustomGridItemsListBox {
  TROVANA_CLASS(TTestItemsListBox, TcxCustomGridItemsListBox)

 public:
  int CalculateItemHeight() override { return gItemHeight; }
  void DrawEntry(TcxCanvas& canvas, const TRect& rect, bool focused, int index) override {
    canvas.FillRectByColor(rect, clYellow);
    canvas.DrawText(GetItems().Get(index), rect, {cxAlignLeft, cxSingleLine});
  }
  TcxCustomGridHitTest* GetDragAndDropHitTest() override;

 protected:
  void RefreshItems() override {
    GetItems().Clear();
    for (size_t i = 0; i < gEntries.size(); ++i) GetItems().AddObject(gEntries[i], gItems[i].get());
  }
};

class TTestCustomizationForm : public TcxCustomGridCustomizationForm {
  TROVANA_CLASS(TTestCustomizationForm, TcxCustomGridCustomizationForm)

 public:
  TTestItemsListBox* ListBox = nullptr;

 protected:
  void CreatePages() override {
    TcxTabSheet* page = CreatePage(L"Items", true);
    ListBox = NewIn<TTestItemsListBox>(this);
    ListBox->SetAlign(alClient);
    ListBox->SetParent(page);
    ListBox->RefreshList();
    ActivatePage(page);
  }
};

// Moves an entry of the form into the view, where any place takes it.
class TTestFormMovingObject : public TcxCustomGridMovingObject {
  TROVANA_CLASS(TTestFormMovingObject, TcxCustomGridMovingObject)

 public:
  void Init(TPoint point, TcxCustomGridHitTest* hitTest) override {
    Inherited::Init(point, hitTest);
    SetMovedItem(GetListBox()->GetDraggedItem());
    gFormMoveLog.MovedItem = GetMovedItem();
  }

 protected:
  TTestItemsListBox* GetListBox() const {
    return As<TTestCustomizationForm>(GetCustomizationForm())->ListBox;
  }
  bool CanRemove() override { return false; }
  bool AreArrowsVisible() override { return false; }
  TRect GetArrowAreaBounds(TcxArrowPlace) override { return {}; }
  bool IsSourceCustomizationForm() override { return true; }
  TcxCustomGridItemsListBox* GetCustomizationFormListBox() override { return GetListBox(); }

  void DoDragAndDrop(TPoint point, bool& accepted) override {
    accepted = true;
    Inherited::DoDragAndDrop(point, accepted);
    gFormMoveLog.InProcess = true;
    gFormMoveLog.ImageBounds = GetDragImage()->GetBoundsRect();
  }
  void DoEndDragAndDrop(bool accepted) override {
    Inherited::DoEndDragAndDrop(accepted);
    ++gFormMoveLog.Ends;
  }
};

TROVANA_DEFINE_CLASS(TTestItemsListBox)
TROVANA_DEFINE_CLASS(TTestCustomizationForm)
TROVANA_DEFINE_CLASS(TTestFormMovingObject)

TcxCustomGridHitTest* TTestItemsListBox::GetDragAndDropHitTest() {
  auto* hitTest = cxGridGetHitTest<TTestCellHitTest>({});
  hitTest->DragClass = ClassOf<TTestFormMovingObject>();
  return hitTest;
}

class CustomizationFormTest : public GridViewTest {
 protected:
  TTestItemsListBox& OpenForm(std::vector<std::wstring> entries) {
    gEntries = std::move(entries);
    gItems.clear();
    for (size_t i = 0; i < gEntries.size(); ++i) gItems.push_back(New<TComponent>(nullptr));
    gFormMoveLog = {};
    gItemHeight = 18;
    ShowView({});
    View().GetTestController()->FormClass = ClassOf<TTestCustomizationForm>();
    View().GetController()->SetCustomization(true);
    auto* form = As<TTestCustomizationForm>(View().GetController()->GetCustomizationForm());
    // Beside the grid, where it covers nothing of the site.
    form->SetBoundsRect(TRect::FromBounds(OnSite({Site().GetWidth() + 40, 0}), {180, 200}));
    Pump();
    return *form->ListBox;
  }

  void TearDown() override {
    if (HasView()) View().GetController()->SetCustomization(false);
    gItems.clear();
  }
};

TEST_F(CustomizationFormTest, AnEntryDraggedIntoTheViewTakesItsPictureAlong) {
  TTestItemsListBox& list = OpenForm({L"Alpha", L"Beta"});
  const TRect entry = list.ItemRect(1);
  const TPoint from = At(list, entry.Center());
  HoldMouse(from);
  MoveMouse(from + TPoint(0, 2));
  MoveMouse(OnSite({100, 80}));
  EXPECT_TRUE(WaitUntil([] { return gFormMoveLog.InProcess; }));
  EXPECT_EQ(Site().GetDragAndDropState(), ddsInProcess);
  EXPECT_EQ(gFormMoveLog.MovedItem, gItems[1].get());
  EXPECT_EQ(list.GetItemIndex(), 1);
  // The picture is the entry as the list draws it, held where it was taken.
  EXPECT_EQ(gFormMoveLog.ImageBounds.Size(), entry.Size());
  EXPECT_EQ(gFormMoveLog.ImageBounds.TopLeft(),
            OnSite({100, 80}) - (from - At(list, entry.TopLeft())));
  ReleaseMouse();
  EXPECT_EQ(gFormMoveLog.Ends, 1);
  EXPECT_EQ(Site().GetDragAndDropState(), ddsNone);
}

TEST_F(CustomizationFormTest, EscapeInTheListCancelsTheDrag) {
  TTestItemsListBox& list = OpenForm({L"Alpha", L"Beta"});
  list.GetInnerListBox()->SetFocus();
  const TPoint from = At(list, list.ItemRect(0).Center());
  HoldMouse(from);
  MoveMouse(OnSite({100, 80}));
  ASSERT_EQ(Site().GetDragAndDropState(), ddsInProcess);
  PressKey(VK_ESCAPE);
  EXPECT_EQ(gFormMoveLog.Ends, 1);
  EXPECT_EQ(Site().GetDragAndDropState(), ddsNone);
  ReleaseMouse();
}

TEST_F(CustomizationFormTest, AClickOnAnEntryStartsNoDrag) {
  TTestItemsListBox& list = OpenForm({L"Alpha", L"Beta"});
  Click(At(list, list.ItemRect(0).Center()));
  EXPECT_EQ(gFormMoveLog.Ends, 0);
  EXPECT_EQ(Site().GetDragAndDropState(), ddsNone);
}

TEST_F(CustomizationFormTest, RefreshingKeepsTheSelectedIndexAsFarAsItGoes) {
  TTestItemsListBox& list = OpenForm({L"Alpha", L"Beta", L"Gamma"});
  list.SetItemIndex(1);
  gEntries.push_back(L"Delta");
  gItems.push_back(New<TComponent>(nullptr));
  list.RefreshList();
  EXPECT_EQ(list.GetItemIndex(), 1);
  list.SetItemIndex(3);
  gEntries.resize(2);
  list.RefreshList();
  EXPECT_EQ(list.GetCount(), 2);
  EXPECT_EQ(list.GetItemIndex(), 1);
  EXPECT_EQ(list.IndexOfItem(gItems[1].get()), 1);

  // A new height of the entries takes a new window, which shows as the old one did.
  gItemHeight = 24;
  list.RefreshList();
  Pump();
  EXPECT_EQ(list.GetItemHeight(), 24);
  EXPECT_TRUE(::IsWindowVisible(list.GetInnerListBox()->GetHandle()));
  EXPECT_EQ(list.GetItemIndex(), 1);
}

}  // namespace
}  // namespace trovana::ui
