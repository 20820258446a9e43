#include "trovana/skin/manager/provider/mdi_form.h"

#include "tests/skin/manager/provider/provider_fixture.h"
#include "tests/support/object_pages.h"
#include "trovana/platform/controls/menus/main_menu.h"
#include "trovana/platform/controls/menus/menu_item.h"
#include "trovana/platform/controls/screen.h"
#include "trovana/platform/standard/text/edit.h"
#include "trovana/skin/manager/adapters/mdi_client_adapter.h"
#include "trovana/skin/manager/menus/skinable_menus.h"

namespace trovana::skin {
namespace {

using namespace test;

// An MDI form and its children, each skinned by a provider of its own.
class MDITest : public SkinProviderTest {
 protected:
  void SetUp() override {
    SkinProviderTest::SetUp();
    OpenFrame();
  }
  // The MDI form, shown and active.
  void OpenFrame() {
    FFrame = New<TForm>(nullptr);
    FFrame->SetFormStyle(fsMDIForm);
    FFrame->SetCaption(L"Frame");
    FFrame->SetBounds(40, 40, 520, 400);
    FFrame->SetMenu(NewIn<TMainMenu>(FFrame.get()));
    FFrame->GetMenu()->GetItems().AddItem(L"File");
    FFrameProvider = NewIn<TsSkinProvider>(FFrame.get());
    ShowAndActivate(*FFrame);
    Pump();
  }
  void TearDown() override {
    FFrame.reset();
    SkinProviderTest::TearDown();
  }

  TForm& OpenChild(const wchar_t* caption) {
    auto* child = NewIn<TForm>(FFrame.get());
    child->SetFormStyle(fsMDIChild);
    child->SetCaption(caption);
    child->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
    NewIn<TsSkinProvider>(child);
    child->Show();
    Pump();
    return *child;
  }
  static TsSkinProvider& ProviderOf(TCustomForm& form) {
    return *dynamic_cast<TsSkinProvider*>(ProviderOfWindow(form.GetHandle()));
  }

  Owned<TForm> FFrame;
  TsSkinProvider* FFrameProvider = nullptr;
};

TEST_F(MDITest, TheClientWindowIsAdaptedWhileTheSkinIsActive) {
  EXPECT_EQ(MDIParentProvider, FFrameProvider);
  TsMDIForm* support = FFrameProvider->GetMDIForm();
  ASSERT_TRUE(support);
  TacMDIWnd* adapter = support->GetClientAdapter();
  ASSERT_TRUE(adapter);
  const HWND client = FFrame->GetClientHandle();
  EXPECT_EQ(GetAdapterOf(client), adapter);
  support->Connect();
  EXPECT_EQ(support->GetClientAdapter(), adapter);  // One adapter, however often connected.

  // The client area shows the frame's skin, not the system's application workspace.
  TRect area;
  ::GetWindowRect(client, area.Native());
  RECT frame{};
  ::GetWindowRect(FFrame->GetHandle(), &frame);
  const TPoint middle = area.Center() - TPoint{frame.left, frame.top};
  const TColor workspace = ResolveColor(SystemColor(COLOR_APPWORKSPACE));
  EXPECT_NE(Pixels::OfWindow(FFrame->GetHandle()).At(middle), workspace);

  FManager->SetActive(false);
  EXPECT_FALSE(FFrameProvider->GetMDIForm());
  EXPECT_FALSE(GetAdapterOf(client));
  const LONG_PTR ownProcedure = ::GetWindowLongPtrW(client, GWLP_WNDPROC);
  FManager->SetActive(true);
  ASSERT_TRUE(FFrameProvider->GetMDIForm());
  EXPECT_TRUE(FFrameProvider->GetMDIForm()->GetClientAdapter());
  EXPECT_NE(::GetWindowLongPtrW(client, GWLP_WNDPROC), ownProcedure);
  // Each removal gives the client window its own procedure back.
  FManager->SetActive(false);
  EXPECT_EQ(::GetWindowLongPtrW(client, GWLP_WNDPROC), ownProcedure);
  FManager->SetActive(true);
}

TEST_F(MDITest, AMaximizedChildShowsItsButtonsInTheMenuLine) {
  TForm& first = OpenChild(L"First");
  TForm& second = OpenChild(L"Second");
  EXPECT_FALSE(FFrameProvider->ChildButtonsShown());
  second.SetWindowState(wsMaximized);
  Pump();
  ASSERT_TRUE(FFrameProvider->ChildButtonsShown());
  // The system put the child's system menu, under its icon, first in the menu bar.
  MENUITEMINFOW item{.cbSize = sizeof item, .fMask = MIIM_FTYPE | MIIM_SUBMENU};
  ASSERT_TRUE(::GetMenuItemInfoW(::GetMenu(FFrame->GetHandle()), 0, TRUE, &item));
  EXPECT_TRUE(item.hSubMenu);
  EXPECT_EQ(ActiveChildProvider, &ProviderOf(second));

  const int menuTop = FFrameProvider->FrameThicknessY() + FFrameProvider->SystemCaptionHeight();
  const struct { int Code; } buttons[] = {{kHitChildClose}, {kHitChildRestore}, {kHitChildMin}};
  for (const auto& [code] : buttons) {
    const TRect rect = FFrameProvider->GetButton(code).Rect;
    ASSERT_FALSE(rect.IsEmpty()) << code;
    EXPECT_GE(rect.Top, menuTop) << code;
    EXPECT_EQ(HitTestOf(*FFrame, rect.Center()), code);
  }
  // A child made meanwhile takes the maximized place, and the frames paint again once it shows.
  TForm& third = OpenChild(L"Third");
  EXPECT_FALSE(OpenMaximized);
  EXPECT_EQ(FFrame->GetActiveMDIChild(), &third);
  EXPECT_TRUE(::IsZoomed(third.GetHandle()));
  EXPECT_TRUE(FFrameProvider->ChildButtonsShown());
  third.Close();
  Pump();
  // While a menu of the bar is open, a window of the form's picture covers the bar's right end.
  const auto iconsShown = [] {
    return std::ranges::any_of(Screen().GetForms(), [](const TCustomForm* form) {
      return form->GetName() == L"acMDIIcons" && ::IsWindowVisible(form->GetHandle());
    });
  };
  ::SendMessageW(FFrame->GetHandle(), WM_ENTERMENULOOP, FALSE, 0);
  EXPECT_TRUE(iconsShown());
  ::SendMessageW(FFrame->GetHandle(), WM_EXITMENULOOP, FALSE, 0);
  EXPECT_FALSE(iconsShown());
  // Ordered from the right: close, restore, minimize.
  EXPECT_LT(FFrameProvider->GetButton(kHitChildRestore).Rect.Right,
            FFrameProvider->GetButton(kHitChildClose).Rect.Left + 1);

  ClickButton(*FFrame, kHitChildRestore, FFrameProvider->GetButton(kHitChildRestore).Rect.Center());
  Pump();
  EXPECT_FALSE(::IsZoomed(second.GetHandle()));
  EXPECT_FALSE(FFrameProvider->ChildButtonsShown());

  second.SetWindowState(wsMaximized);
  Pump();
  ASSERT_TRUE(FFrameProvider->ChildButtonsShown());
  const Link alive(&second);
  ClickButton(*FFrame, kHitChildClose, FFrameProvider->GetButton(kHitChildClose).Rect.Center());
  Pump();
  EXPECT_FALSE(alive);
  EXPECT_EQ(FFrame->GetMDIChildCount(), 1);
  // The next child takes the place maximized, and its buttons show.
  EXPECT_TRUE(::IsZoomed(first.GetHandle()));
  EXPECT_TRUE(FFrameProvider->ChildButtonsShown());
  // The system keeps a bitmap in the frame's menu while a child is maximized, which it frees only
  // when the child is restored.
  first.SetWindowState(wsNormal);
  Pump();
}

TEST_F(MDITest, TheActiveChildIsDrawnActiveAndTheOthersNot) {
  TForm& first = OpenChild(L"First");
  TForm& second = OpenChild(L"Second");
  EXPECT_EQ(FFrame->GetActiveMDIChild(), &second);
  EXPECT_TRUE(ProviderOf(second).GetFormActive());
  EXPECT_FALSE(ProviderOf(first).GetFormActive());
  const Owned<TBitmap> before = PrintedOf(first);

  FFrame->Next();
  Pump();
  EXPECT_EQ(FFrame->GetActiveMDIChild(), &first);
  EXPECT_EQ(ActiveChildProvider, &ProviderOf(first));
  EXPECT_TRUE(ProviderOf(first).GetFormActive());
  EXPECT_FALSE(ProviderOf(second).GetFormActive());
  // The newly active child's title changed its look.
  const Owned<TBitmap> after = PrintedOf(first);
  const int row = ProviderOf(first).FrameThicknessY() + ProviderOf(first).SystemCaptionHeight() / 2;
  int changed = 0;
  for (int x = 0; x < first.GetWidth(); ++x) {
    changed += Pixels::Of(*before).At({x, row}) != Pixels::Of(*after).At({x, row});
  }
  EXPECT_GT(changed, 0);
}

// What a row of the next test works with: the MDI form, the child that its handler frees and
// another child.
struct ChildScene {
  TForm& frame;
  TsSkinProvider& frameProvider;
  TForm& child;
  TsSkinProvider& childProvider;
  TForm& other;
};

// A row: the handler that frees the child, set while the child is active, and the input that
// raises it.
struct ChildFreeingCase {
  const char* name;
  void (*arm)(const ChildScene& scene);
  void (*act)(const ChildScene& scene);
};

void FreeOnResize(const ChildScene& scene) {
  scene.child.OnResize = [&child = scene.child](TObject*) { child.Free(); };
}

void FreeOnResizeWhenMaximized(const ChildScene& scene) {
  scene.child.SetWindowState(wsMaximized);
  Pump();
  ASSERT_TRUE(scene.frameProvider.ChildButtonsShown());
  FreeOnResize(scene);
}

const ChildFreeingCase kChildFreeingCases[] = {
    {"OnResizeOnItsMaximizeButton", FreeOnResize,
     [](const ChildScene& scene) { ClickTitleButton(scene.childProvider, HTMAXBUTTON); }},
    {"OnResizeOnItsMinimizeButton", FreeOnResize,
     [](const ChildScene& scene) { ClickTitleButton(scene.childProvider, HTMINBUTTON); }},
    {"OnResizeOnTheRestoreButtonOfTheMenuLine", FreeOnResizeWhenMaximized,
     [](const ChildScene& scene) { ClickTitleButton(scene.frameProvider, kHitChildRestore); }},
    {"OnResizeOnTheMinimizeButtonOfTheMenuLine", FreeOnResizeWhenMaximized,
     [](const ChildScene& scene) { ClickTitleButton(scene.frameProvider, kHitChildMin); }},
    {"OnCloseOnItsCloseButton",
     [](const ChildScene& scene) {
       scene.child.OnClose = [&child = scene.child](TObject*, TCloseAction&) { child.Free(); };
     },
     [](const ChildScene& scene) { ClickTitleButton(scene.childProvider, HTCLOSE); }},
    {"OnActivateOnAClick",
     [](const ChildScene& scene) {
       scene.other.BringToFront();
       Pump();
       ASSERT_EQ(scene.frame.GetActiveMDIChild(), &scene.other);
       scene.child.OnActivate = [&child = scene.child](TObject*) { child.Free(); };
     },
     [](const ChildScene& scene) {
       Click(At(scene.child, {30, 30}));
     }},
    {"OnEnterOfItsFirstControlOnCtrlF6",
     [](const ChildScene& scene) {
       scene.other.BringToFront();
       Pump();
       ASSERT_EQ(scene.frame.GetActiveMDIChild(), &scene.other);
       // Given while the child is inactive, the control takes the focus only as the child is
       // activated.
       auto* edit = NewIn<TEdit>(&scene.child);
       edit->SetParent(&scene.child);
       edit->OnEnter = [&child = scene.child](TObject*) { child.Free(); };
       Pump();
     },
     [](const ChildScene&) { PressKey(VK_F6, {ssCtrl}); }},
};

class MDIFreedChildTest : public MDITest, public testing::WithParamInterface<ChildFreeingCase> {};

TEST_P(MDIFreedChildTest, TheChildGoesAndTheFrameGoesOn) {
  TForm& child = OpenChild(L"Freed by its handler");
  child.SetBounds(0, 0, 220, 160);
  TForm& other = OpenChild(L"Other");
  other.SetBounds(240, 0, 220, 160);
  child.BringToFront();
  Pump();
  ASSERT_EQ(FFrame->GetActiveMDIChild(), &child);
  const Link<TForm> alive = &child;
  const ChildScene scene{*FFrame, *FFrameProvider, child, ProviderOf(child), other};
  GetParam().arm(scene);
  if (HasFatalFailure()) return;
  GetParam().act(scene);
  ASSERT_TRUE(WaitUntil([&] { return !alive; }));
  Pump();
  // The system keeps a bitmap in the frame's menu while a child is maximized, which it frees only
  // when a child is restored; the other one takes the place of a maximized child that goes.
  other.SetWindowState(wsNormal);
  Pump();

  // The frame was given back its drawing and follows a change of its size.
  EXPECT_TRUE(::IsWindowVisible(FFrame->GetHandle()));
  FFrame->SetBounds(40, 40, 560, 430);
  Pump();
  RECT region{};
  ASSERT_NE(::GetWindowRgnBox(FFrame->GetHandle(), &region), ERROR);
  EXPECT_EQ(TRect(region).Size(), TSize(560, 430));
}

INSTANTIATE_TEST_SUITE_P(Handlers, MDIFreedChildTest, testing::ValuesIn(kChildFreeingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A row: the handler that frees the MDI form, set on the form with two children, and the message
// or input that its client window's adapter handles as the handler is raised.
struct FrameFreeingCase {
  const char* name;
  void (*arm)(Owned<TForm>& frame, TForm& child);
  void (*act)(TForm& frame, TForm& child);
};

void FreeOnDrawItem(Owned<TForm>& frame, TForm&) {
  DefaultManager->GetSkinableMenus().OnDrawItem = [&frame](TObject*, TCanvas&, const TRect&,
                                                           TOwnerDrawState,
                                                           TsMenuItemType) { frame.reset(); };
}

const FrameFreeingCase kFrameFreeingCases[] = {
    {"OnActivateOfAChildOnAClick",
     [](Owned<TForm>& frame, TForm& child) {
       child.OnActivate = [&frame](TObject*) { frame.reset(); };
     },
     [](TForm&, TForm& child) {
       Click(At(child, {30, 30}));
     }},
    {"OnDrawItemOfTheMenuPainterAsTheClientWindowIsPaintedOnAResize",
     [](Owned<TForm>& frame, TForm& child) {
       // With the skin's textured section for MDI forms, the client window is painted from the
       // form's picture, which it has the provider draw when it is out of date.
       TsCommonData& data =
           dynamic_cast<TsSkinProvider*>(ProviderOfWindow(frame->GetHandle()))->GetSkinData();
       data.SetSkinSection(L"MDIFORM");
       DefaultManager->RepaintForms();
       Pump();
       ASSERT_TRUE(data.DependsOnParent());
       FreeOnDrawItem(frame, child);
     },
     [](TForm& frame, TForm&) { frame.SetBounds(40, 40, 560, 430); }},
    {"OnDrawItemOfTheMenuPainterAsAChildIsActivatedByAClick", FreeOnDrawItem,
     [](TForm&, TForm& child) {
       Click(At(child, {30, 30}));
     }},
    {"OnDrawItemOfTheMenuPainterAsTheChildrenAreTiled", FreeOnDrawItem,
     [](TForm& frame, TForm&) { frame.Tile(); }},
    {"OnDrawItemOfTheMenuPainterAsTiledChildrenAreTiledAgain",
     [](Owned<TForm>& frame, TForm& child) {
       frame->Tile();
       Pump();
       FreeOnDrawItem(frame, child);
     },
     [](TForm& frame, TForm&) { frame.Tile(); }},
    {"OnDrawItemOfTheMenuPainterAsTheChildrenAreCascaded", FreeOnDrawItem,
     [](TForm& frame, TForm&) { frame.Cascade(); }},
    {"OnDrawItemOfTheMenuPainterInASkinChange",
     [](Owned<TForm>& frame, TForm& child) {
       TsStoredSkin* stored = DefaultManager->GetInternalSkins().Add();
       stored->Name = L"Dusk";
       stored->GetPackedData().WriteBytes(LibrarySkin(L"DUSK"));
       FreeOnDrawItem(frame, child);
     },
     [](TForm&, TForm&) { DefaultManager->SetSkinName(L"Dusk"); }},
};

class MDIFreedFrameTest : public MDITest, public testing::WithParamInterface<FrameFreeingCase> {};

TEST_P(MDIFreedFrameTest, TheFrameGoesAndTheOtherFormGoesOn) {
  FFrame.reset();
  // So that a use of the freed form, its provider or its client window's adapter faults at once.
  const ObjectPages pages;
  OpenFrame();
  TForm& child = OpenChild(L"Inactive");
  child.SetBounds(0, 0, 220, 160);
  TForm& other = OpenChild(L"Active");
  other.SetBounds(240, 0, 220, 160);
  Pump();
  ASSERT_EQ(FFrame->GetActiveMDIChild(), &other);
  ASSERT_TRUE(GetAdapterOf(FFrame->GetClientHandle()));
  const Link<TForm> alive = FFrame.get();
  GetParam().arm(FFrame, child);
  if (HasFatalFailure()) return;
  GetParam().act(*FFrame, child);
  ASSERT_TRUE(WaitUntil([&] { return !alive; }));
  Pump();
  DefaultManager->GetSkinableMenus().OnDrawItem = nullptr;
  // No provider of the freed forms is left as the MDI form's or its active child's.
  EXPECT_FALSE(MDIParentProvider);
  EXPECT_FALSE(ActiveChildProvider);

  // The form that is left paints its skinned frame and takes a click.
  ShowAndActivate(Form());
  Form().SetBounds(60, 60, 300, 220);
  Pump();
  RECT region{};
  ASSERT_NE(::GetWindowRgnBox(Form().GetHandle(), &region), ERROR);
  EXPECT_EQ(TRect(region).Size(), TSize(300, 220));
  bool clicked = false;
  Form().OnClick = [&](TObject*) { clicked = true; };
  Click(At(Form(), {40, 40}));
  EXPECT_TRUE(clicked);
}

INSTANTIATE_TEST_SUITE_P(Handlers, MDIFreedFrameTest, testing::ValuesIn(kFrameFreeingCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trovana::skin
