#include "tests/platform/controls/probe.h"
#include "trovana/platform/controls/drag/drag_object.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/image_list.h"

namespace trovana::test {
namespace {

class TPicturedDrag : public TDragObject {
  TROVANA_CLASS(TPicturedDrag, TDragObject)

 public:
  void Create(TDragImageList* images) { FImages = images; }
  TDragImageList* GetDragImages() override { return FImages; }

 private:
  TDragImageList* FImages = nullptr;
};

TROVANA_DEFINE_CLASS(TPicturedDrag)

class DragTest : public ProbeTest {
 protected:
  void SetUp() override {
    source.SetDragMode(dmAutomatic);
    source.OnEndDrag = source.OnEndDock = [this](TObject*, TObject* target, int, int) {
      endedOn.push_back(target);
    };
  }

  TProbe& source = AddTo(Form(), L"Source", {0, 0, 160, 60});
  TProbe& site = AddTo(Form(), L"Site", {300, 0, 600, 300});
  std::vector<TObject*> endedOn;
};

TEST_F(DragTest, OnlyAnAcceptingTargetGetsTheDrop) {
  auto& target = AddTo<TSwatch>(site, L"Target", {50, 50, 100, 100});
  target.OnDragOver = [](auto&&...) {};
  std::vector<TPoint> drops;
  target.OnDragDrop = site.OnDragDrop = [&](TObject*, TObject* dragged, int x, int y) {
    EXPECT_EQ(dragged, &source);
    drops.emplace_back(x, y);
  };
  Drag(CenterOf(source), At(site, {5, 5}));
  Drag(CenterOf(source), At(target, {7, 8}));
  HoldMouse(CenterOf(source));
  MoveMouse(CenterOf(target));
  EXPECT_TRUE(source.Dragging());
  PressKey(VK_ESCAPE);
  ReleaseMouse();
  EXPECT_THAT(drops, testing::ElementsAre(TPoint(7, 8)));
  EXPECT_THAT(endedOn, testing::ElementsAre(nullptr, &target, nullptr));
  EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(DragTest, AnOwnDragObjectIsTheSourceAndBringsItsImage) {
  const auto images = New<TImageList>(nullptr);
  images->AddMasked(New<TBitmap>(16, 16, pf24bit).get(), clFuchsia);
  source.OnStartDrag = [&](TObject*, Owned<TDragObject>& object) {
    object = New<TPicturedDrag>(images.get());
  };
  site.SetControlStyle(site.GetControlStyle() + csDisplayDragImage);
  site.OnDragOver = [](TObject*, TObject* dragged, auto&&...) {
    EXPECT_TRUE(Is<TPicturedDrag>(dragged));
  };
  HoldMouse(CenterOf(source));
  EXPECT_FALSE(images->IsDragging());
  MoveMouse(CenterOf(site));
  EXPECT_TRUE(images->IsDragging());
  ReleaseMouse();
  EXPECT_FALSE(images->IsDragging());
  EXPECT_THAT(endedOn, testing::ElementsAre(&site));
}

TEST_F(DragTest, TheStartEventMayCancelAndAHandlerMayFreeEitherEnd) {
  source.OnStartDrag = [](auto&&...) { CancelDrag(); };
  HoldMouse(CenterOf(source));
  EXPECT_FALSE(source.Dragging());
  ReleaseMouse();

  source.OnStartDrag = nullptr;
  site.OnDragOver = [](TObject* sender, auto&&...) { sender->Free(); };
  const TPoint there = CenterOf(site);
  Drag(CenterOf(source), there);
  EXPECT_THAT(endedOn, testing::ElementsAre(nullptr));

  Form().OnDragOver = [&](TObject*, TObject* dragged, auto&&...) {
    if (dragged) dragged->Free();
  };
  Drag(CenterOf(source), there);
  EXPECT_EQ(Form().GetControlCount(), 0);
  EXPECT_EQ(GetActiveDragObject(), nullptr);
}

TEST_F(DragTest, AControlDocksByDragAndFloatsInAWindowOfItsOwn) {
  source.SetDragKind(dkDock);
  site.SetDockSite(true);
  site.OnDockDrop = Logs(L"Drop");
  HoldMouse(CenterOf(source));
  MoveMouse(CenterOf(site));
  EXPECT_GT(Pixels::Of(site).Count(clHighlight), 0);
  ReleaseMouse();
  EXPECT_EQ(TakeLog(), L"Site.Drop");
  EXPECT_THAT(site.GetDockClients(), testing::ElementsAre(&source));
  EXPECT_EQ(CenterOf(source), CenterOf(site));

  site.OnUnDock = [](TObject*, TControl*, TWinControl*, bool& allow) { allow = false; };
  EXPECT_FALSE(source.ManualDock(nullptr));
  site.OnUnDock = nullptr;
  Drag(CenterOf(source), At(Form(), {100, 350}));
  ASSERT_TRUE(source.GetFloating());
  EXPECT_EQ(source.GetBoundsRect(), TRect(0, 0, 160, 60));
  const Link host(source.GetParent());
  source.ManualDock(&site);
  Pump();
  EXPECT_FALSE(host);
}

TEST_F(DragTest, ADockedFormLosesItsFrameAndTellsTheSiteOfChanges) {
  auto* tool = NewIn<TForm>(&Form());
  tool->Show();
  const TSize size = tool->GetBoundsRect().Size();
  std::vector<UINT> notices;
  site.OnMessage = [&](TMessage& message) {
    if (message.Msg == CM_DOCKNOTIFICATION) notices.push_back(message.LParamAs<TMessage*>()->Msg);
  };
  ASSERT_TRUE(tool->ManualDock(&site));
  tool->SetAlign(alClient);
  EXPECT_EQ(tool->GetClientRect(), site.GetClientRect());
  tool->SetCaption(L"Tools");
  tool->Hide();
  EXPECT_THAT(notices, testing::ElementsAre(WM_SETTEXT, CM_VISIBLECHANGED));

  tool->Show();
  ASSERT_TRUE(tool->ManualDock(nullptr));
  EXPECT_TRUE(tool->GetFloating());
  EXPECT_TRUE(::IsWindowVisible(tool->GetHandle()));
  EXPECT_EQ(tool->GetBoundsRect().Size(), size);

  tool->ManualDock(&site);
  tool->Free();
  EXPECT_TRUE(site.GetDockClients().empty());
  site.OnMessage = nullptr;
}

}  // namespace
}  // namespace trovana::test
