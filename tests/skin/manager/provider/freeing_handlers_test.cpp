// A skinned form whose handler frees it, and with it its provider and its controls' adapters, in
// the middle of the provider's or an adapter's handling of the user's input: nothing of them is
// touched afterwards, and what is left goes on.
#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>

#include "tests/skin/manager/provider/provider_fixture.h"
#include "tests/support/object_pages.h"
#include "trovana/platform/controls/drag/drag_object.h"
#include "trovana/platform/controls/menus/main_menu.h"
#include "trovana/platform/standard/bars/status_bar.h"
#include "trovana/platform/standard/bars/tool_bar.h"
#include "trovana/platform/standard/buttons/button.h"
#include "trovana/platform/standard/buttons/check_box.h"
#include "trovana/platform/standard/containers/frame.h"
#include "trovana/platform/standard/containers/page_control.h"
#include "trovana/platform/standard/containers/panel.h"
#include "trovana/platform/standard/containers/tab_control.h"
#include "trovana/platform/standard/display/label.h"
#include "trovana/platform/standard/lists/combo_box.h"
#include "trovana/platform/standard/lists/list_box.h"
#include "trovana/platform/standard/text/edit.h"
#include "trovana/platform/standard/views/tree_view.h"
#include "trovana/skin/manager/adapters/window_adapter.h"
#include "trovana/skin/manager/controls/control_utilities.h"
#include "trovana/skin/manager/menus/skinable_menus.h"
#include "trovana/skin/manager/provider/frame_adapter.h"

namespace trovana::skin {
namespace {

using namespace test;

TPoint OnCaption(const TCustomForm& form, const TsSkinProvider& provider) {
  return provider.WindowOrigin() + TPoint{form.GetWidth() / 2, provider.FrameThicknessY() + 4};
}

TPoint ClientPoint(const TCustomForm& form) { return At(form, {40, 40}); }

// A row: the handler that frees the form, set on a form that is shown and active beside another,
// and the input that raises it.
struct FreeingCase {
  const char* name;
  void (*arm)(TForm& form, TsSkinProvider& provider, TForm& other);
  void (*act)(TForm& form, TsSkinProvider& provider);
};

void FreeOnResize(TForm& form, TsSkinProvider&, TForm&) {
  form.OnResize = [&form](TObject*) { form.Free(); };
}

// A control of the form, which the provider adapts as its window is made.
template <class Control>
Control& AddAdapted(TForm& form, TRect bounds) {
  auto* control = NewIn<Control>(&form);
  control->SetBoundsRect(bounds);
  control->SetParent(&form);
  control->HandleNeeded();
  Pump();
  return *control;
}

bool HasWindowAdapter(const TWinControl& control) { return GetAdapterOf(control.GetHandle()); }

// A menu bar on the form, whose items the skin's painter draws on the frame's menu line.
TMainMenu& AddMenuBar(TForm& form) {
  auto* bar = NewIn<TMainMenu>(&form);
  bar->GetItems().AddItem(L"&File")->AddItem(L"Open");
  bar->GetItems().AddItem(L"&Edit")->AddItem(L"Copy");
  form.SetMenu(bar);
  DefaultManager->RepaintForms();
  Pump();
  return *bar;
}

TsSkinableMenus& Painter() { return DefaultManager->GetSkinableMenus(); }

// A label on the form, which the provider offers to OnSkinItem whenever it walks the controls.
void FreeOnSkinItem(TForm& form, TsSkinProvider& provider, TForm&) {
  auto* label = NewIn<TLabel>(&form);
  label->SetCaption(L"Label");
  label->SetBounds(10, 140, 100, 20);
  label->SetParent(&form);
  Pump();
  provider.OnSkinItem = [&form, label](TComponent* item, bool&, std::wstring&) {
    if (item == label) form.Free();
  };
}

// The form's first control, which the row put there.
template <class Control>
Control& First(TForm& form) {
  return static_cast<Control&>(*form.GetControl(0));
}

const FreeingCase kFreeingCases[] = {
    {"OnCloseOnTheCloseButton",
     [](TForm& form, TsSkinProvider&, TForm&) {
       form.OnClose = [&form](TObject*, TCloseAction&) { form.Free(); };
     },
     [](TForm&, TsSkinProvider& provider) { ClickTitleButton(provider, HTCLOSE); }},
    {"OnCloseQueryOnTheCloseButton",
     [](TForm& form, TsSkinProvider&, TForm&) {
       form.OnCloseQuery = [&form](TObject*, bool&) { form.Free(); };
     },
     [](TForm&, TsSkinProvider& provider) { ClickTitleButton(provider, HTCLOSE); }},
    {"OnHideOnTheCloseButton",
     [](TForm& form, TsSkinProvider&, TForm&) { form.OnHide = [&form](TObject*) { form.Free(); }; },
     [](TForm&, TsSkinProvider& provider) { ClickTitleButton(provider, HTCLOSE); }},
    {"OnResizeOnTheMaximizeButton", FreeOnResize,
     [](TForm&, TsSkinProvider& provider) { ClickTitleButton(provider, HTMAXBUTTON); }},
    {"OnResizeOnTheRestoreButton",
     [](TForm& form, TsSkinProvider& provider, TForm& other) {
       ClickTitleButton(provider, HTMAXBUTTON);
       ASSERT_TRUE(WaitUntil([&] { return ::IsZoomed(form.GetHandle()) != FALSE; }));
       Pump();
       FreeOnResize(form, provider, other);
     },
     [](TForm&, TsSkinProvider& provider) { ClickTitleButton(provider, HTMAXBUTTON); }},
    {"OnResizeOnTheMinimizeButton", FreeOnResize,
     [](TForm&, TsSkinProvider& provider) { ClickTitleButton(provider, HTMINBUTTON); }},
    {"OnResizeOnADoubleClickOnTheCaption", FreeOnResize,
     [](TForm& form, TsSkinProvider& provider) { DoubleClick(OnCaption(form, provider)); }},
    {"OnMouseUpOfATitleButton",
     [](TForm& form, TsSkinProvider& provider, TForm&) {
       provider.GetTitleButtons().Add()->OnMouseUp = [&form](TObject*, TMouseButton, TShiftState,
                                                             int, int) { form.Free(); };
       provider.RequestFullRepaint();
     },
     [](TForm&, TsSkinProvider& provider) { ClickTitleButton(provider, kHitFirstTitleButton); }},
    {"OnActivateOnAClick",
     [](TForm& form, TsSkinProvider&, TForm& other) {
       ShowAndActivate(other);
       form.OnActivate = [&form](TObject*) { form.Free(); };
     },
     [](TForm& form, TsSkinProvider&) { Click(ClientPoint(form)); }},
    {"OnMouseLeaveAsTheMouseGoes",
     [](TForm& form, TsSkinProvider&, TForm&) {
       MoveMouse(ClientPoint(form));
       Pump();
       form.OnMouseLeave = [&form](TObject*) { form.Free(); };
     },
     [](TForm& form, TsSkinProvider& provider) {
       MoveMouse(provider.WindowOrigin() + TPoint{form.GetWidth() + 60, form.GetHeight() / 2});
     }},
    {"OnShowAsItIsShownAgain",
     [](TForm& form, TsSkinProvider& provider, TForm&) {
       form.Hide();
       Pump();
       provider.RequestFullRepaint();
       form.OnShow = [&form](TObject*) { form.Free(); };
     },
     [](TForm& form, TsSkinProvider&) { form.Show(); }},
    {"OnStartDockOnAPressOnTheCaptionWithOutlineDragging",
     [](TForm& form, TsSkinProvider& provider, TForm&) {
       provider.SetResizeMode(rmBorder);
       form.SetDragKind(dkDock);
       form.SetDragMode(dmAutomatic);
       form.OnStartDock = [&form](TObject*, Owned<TDragDockObject>&) { form.Free(); };
     },
     [](TForm& form, TsSkinProvider& provider) { Click(OnCaption(form, provider)); }},
    {"OnResizeOnMaximizeInTheSystemMenu", FreeOnResize,
     [](TForm&, TsSkinProvider& provider) {
       // From the end of the menu: Close, then Maximize.
       MenuAnswer answer([](HWND) {
         PressKey(VK_UP);
         PressKey(VK_UP);
         PressKey(VK_RETURN);
       });
       Click(provider.WindowOrigin() + provider.IconRect().Center());
     }},
    {"OnChangeOfATabControlOnATabClick",
     [](TForm& form, TsSkinProvider&, TForm&) {
       auto* tabs = NewIn<TTabControl>(&form);
       tabs->SetBounds(10, 10, 260, 120);
       tabs->SetParent(&form);
       tabs->GetTabs().Add(L"First");
       tabs->GetTabs().Add(L"Second");
       tabs->OnChange = [&form](TObject*) { form.Free(); };
       Pump();
     },
     [](TForm& form, TsSkinProvider&) {
       auto& tabs = static_cast<TTabControl&>(*form.GetControl(0));
       RECT tab{};
       ::SendMessageW(tabs.GetHandle(), TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&tab));
       Click(At(tabs, TRect(tab).Center()));
     }},
    {"OnKeyDownOfAnAdaptedEdit",
     [](TForm& form, TsSkinProvider&, TForm&) {
       auto& edit = AddAdapted<TEdit>(form, {10, 10, 160, 32});
       ASSERT_TRUE(HasWindowAdapter(edit));
       edit.OnKeyDown = [&form](TObject*, WORD&, TShiftState) { form.Free(); };
       edit.SetFocus();
     },
     [](TForm&, TsSkinProvider&) { PressKey('A'); }},
    {"OnExitOfAnAdaptedButton",
     [](TForm& form, TsSkinProvider&, TForm&) {
       auto& button = AddAdapted<TButton>(form, {10, 10, 100, 35});
       AddAdapted<TButton>(form, {10, 50, 100, 75});
       ASSERT_TRUE(HasWindowAdapter(button));
       button.OnExit = [&form](TObject*) { form.Free(); };
       button.SetFocus();
     },
     [](TForm&, TsSkinProvider&) { PressKey(VK_TAB); }},
    {"OnEnterOfAnAdaptedComboBox",
     [](TForm& form, TsSkinProvider&, TForm&) {
       auto& button = AddAdapted<TButton>(form, {10, 50, 100, 75});
       auto& box = AddAdapted<TComboBox>(form, {10, 10, 160, 32});
       ASSERT_TRUE(HasWindowAdapter(box));
       box.OnEnter = [&form](TObject*) { form.Free(); };
       button.SetFocus();
     },
     [](TForm&, TsSkinProvider&) { PressKey(VK_TAB); }},
    {"OnChangeOfAnAdaptedComboBoxOnAPickFromItsList",
     [](TForm& form, TsSkinProvider&, TForm&) {
       auto& box = AddAdapted<TComboBox>(form, {10, 10, 160, 32});
       ASSERT_TRUE(HasWindowAdapter(box));
       box.GetItems().Add(L"First");
       box.GetItems().Add(L"Second");
       box.OnChange = [&form](TObject*) { form.Free(); };
       Click(At(box, {box.GetWidth() - 8, box.GetHeight() / 2}));
       ASSERT_TRUE(WaitUntil([&] { return box.GetDroppedDown(); }));
       Pump();
     },
     [](TForm& form, TsSkinProvider&) {
       const auto& box = First<TComboBox>(form);
       Click(At(box, {30, box.GetHeight() + box.GetItemHeight() * 3 / 2}));
     }},
    {"OnMouseWheelOfAnAdaptedListBox",
     [](TForm& form, TsSkinProvider&, TForm&) {
       auto& list = AddAdapted<TListBox>(form, {10, 10, 160, 60});
       ASSERT_TRUE(HasWindowAdapter(list));
       for (int i = 0; i < 20; ++i) list.GetItems().Add(L"Item");
       list.OnMouseWheel = [&form](TObject*, TShiftState, int, TPoint, bool&) { form.Free(); };
       MoveMouse(At(list, {30, 20}));
       list.SetFocus();
     },
     [](TForm&, TsSkinProvider&) { TurnWheel(-1); }},
    {"OnResizeOfAnAdaptedStatusBar",
     [](TForm& form, TsSkinProvider&, TForm&) {
       auto& bar = AddAdapted<TStatusBar>(form, {0, 0, 100, 20});
       bar.SetAlign(alBottom);
       Pump();
       ASSERT_TRUE(HasWindowAdapter(bar));
       bar.OnResize = [&form](TObject*) { form.Free(); };
     },
     [](TForm&, TsSkinProvider& provider) { ClickTitleButton(provider, HTMAXBUTTON); }},
    {"OnResizeOfAnAdaptedTreeView",
     [](TForm& form, TsSkinProvider&, TForm&) {
       auto& tree = AddAdapted<TTreeView>(form, {10, 10, 160, 110});
       tree.SetAlign(alClient);
       Pump();
       ASSERT_TRUE(HasWindowAdapter(tree));
       tree.OnResize = [&form](TObject*) { form.Free(); };
     },
     [](TForm&, TsSkinProvider& provider) { ClickTitleButton(provider, HTMAXBUTTON); }},
    {"OnResizeOfAPageOfAnAdaptedPageControl",
     [](TForm& form, TsSkinProvider&, TForm&) {
       auto& pages = AddAdapted<TPageControl>(form, {10, 10, 260, 160});
       TTabSheet* page = pages.AddPage(L"First");
       pages.AddPage(L"Second");
       pages.SetAlign(alClient);
       Pump();
       ASSERT_TRUE(HasWindowAdapter(pages));
       page->OnResize = [&form](TObject*) { form.Free(); };
     },
     [](TForm&, TsSkinProvider& provider) { ClickTitleButton(provider, HTMAXBUTTON); }},
    {"OnExitOfACheckBoxAsAnAdaptedCheckBoxTakesTheFocus",
     [](TForm& form, TsSkinProvider&, TForm&) {
       auto& box = AddAdapted<TCheckBox>(form, {10, 10, 150, 30});
       ASSERT_TRUE(HasWindowAdapter(AddAdapted<TCheckBox>(form, {10, 50, 150, 70})));
       box.OnExit = [&form](TObject*) { form.Free(); };
       box.SetFocus();
     },
     [](TForm&, TsSkinProvider&) { PressKey(VK_TAB); }},
    {"OnMouseMoveOfAnAdaptedButton",
     [](TForm& form, TsSkinProvider&, TForm&) {
       auto& button = AddAdapted<TButton>(form, {10, 10, 100, 35});
       ASSERT_TRUE(HasWindowAdapter(button));
       button.OnMouseMove = [&form](TObject*, TShiftState, int, int) { form.Free(); };
     },
     [](TForm& form, TsSkinProvider&) {
       MoveMouse(At(First<TButton>(form), {20, 10}));
     }},
    {"OnClickOfAButtonOfAnAdaptedToolBar",
     [](TForm& form, TsSkinProvider&, TForm&) {
       auto& bar = AddAdapted<TToolBar>(form, {0, 0, 200, 30});
       ASSERT_TRUE(HasWindowAdapter(bar));
       bar.AddButton()->OnClick = [&form](TObject*) { form.Free(); };
       Pump();
     },
     [](TForm& form, TsSkinProvider&) { Click(*First<TToolBar>(form).GetButton(0)); }},
    {"OnMouseEnterOfAFrame",
     [](TForm& form, TsSkinProvider&, TForm&) {
       MoveMouse(ClientPoint(form) + TPoint{0, 100});
       auto& frame = AddAdapted<TFrame>(form, {10, 10, 160, 110});
       frame.OnMouseEnter = [&form](TObject*) { form.Free(); };
     },
     [](TForm& form, TsSkinProvider&) {
       MoveMouse(At(First<TFrame>(form), {40, 40}));
     }},
    {"OnDrawItemOfTheMenuPainterAsTheFrameIsPaintedOnActivation",
     [](TForm& form, TsSkinProvider&, TForm& other) {
       ASSERT_TRUE(Painter().IsLineHooked(*AddMenuBar(form).GetItems().GetItem(0)));
       ShowAndActivate(other);
       Pump();
       // Raised by the skin's own painter of the menu line's items.
       Painter().OnDrawItem = [&form](TObject*, TCanvas&, const TRect&, TOwnerDrawState,
                                      TsMenuItemType) { form.Free(); };
     },
     [](TForm& form, TsSkinProvider&) { Click(ClientPoint(form)); }},
    {"OnDrawItemOfTheMenuPainterAsADropDownIsDrawn",
     [](TForm& form, TsSkinProvider&, TForm&) {
       AddMenuBar(form);
       Painter().OnDrawItem = [&form](TObject* sender, TCanvas&, const TRect&, TOwnerDrawState,
                                      TsMenuItemType) {
         if (!TsSkinableMenus::IsTopLineItem(*As<TMenuItem>(sender))) form.Free();
       };
     },
     [](TForm&, TsSkinProvider&) { PressKey(L'F', {ssAlt}); }},
    {"OnGetMenuExtraLineDataOfTheManagerAsADropDownOpens",
     [](TForm& form, TsSkinProvider&, TForm&) {
       AddMenuBar(form);
       DefaultManager->OnGetMenuExtraLineData = [&form](TMenuItem*, std::wstring&, std::wstring&,
                                                        Owned<TBitmap>&, bool&) { form.Free(); };
     },
     [](TForm&, TsSkinProvider&) { PressKey(L'F', {ssAlt}); }},
    {"OnSkinItemOfTheProviderAsATabClickAdaptsTheControls",
     [](TForm& form, TsSkinProvider& provider, TForm& other) {
       auto* tabs = NewIn<TTabControl>(&form);
       tabs->SetBounds(10, 10, 260, 120);
       tabs->SetParent(&form);
       tabs->GetTabs().Add(L"First");
       tabs->GetTabs().Add(L"Second");
       FreeOnSkinItem(form, provider, other);
     },
     [](TForm& form, TsSkinProvider&) {
       auto& tabs = *As<TTabControl>(form.GetComponents()[1]);
       RECT tab{};
       ::SendMessageW(tabs.GetHandle(), TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&tab));
       Click(At(tabs, TRect(tab).Center()));
     }},
    {"OnSkinItemOfTheProviderAsTheSkinIsAppliedAgain", FreeOnSkinItem,
     [](TForm&, TsSkinProvider&) { DefaultManager->UpdateSkin(); }},
    {"OnSkinItemOfTheProviderAsTheManagerIsTurnedOnAgain",
     [](TForm& form, TsSkinProvider& provider, TForm& other) {
       DefaultManager->SetActive(false);
       Pump();
       ASSERT_FALSE(provider.GetControlAdapter());
       FreeOnSkinItem(form, provider, other);
     },
     [](TForm&, TsSkinProvider&) { DefaultManager->SetActive(true); }},
    {"OnSkinItemOfTheProviderAsTheFormsAreRepainted", FreeOnSkinItem,
     [](TForm&, TsSkinProvider&) { DefaultManager->RepaintForms(); }},
    {"OnSkinItemOfTheProviderAsAButtonsWindowIsMade",
     [](TForm& form, TsSkinProvider& provider, TForm& other) {
       // Hidden, so that its window waits until it is asked for.
       auto* button = NewIn<TButton>(&form);
       button->SetVisible(false);
       button->SetBounds(10, 10, 90, 25);
       button->SetParent(&form);
       ASSERT_FALSE(button->HandleAllocated());
       FreeOnSkinItem(form, provider, other);
     },
     [](TForm& form, TsSkinProvider&) { As<TButton>(form.GetComponents()[1])->HandleNeeded(); }},
    {"OnSkinItemOfTheProviderAsAPageJoinsAnAdaptedPageControl",
     [](TForm& form, TsSkinProvider& provider, TForm&) {
       auto& pages = AddAdapted<TPageControl>(form, {10, 10, 260, 160});
       pages.AddPage(L"First");
       Pump();
       ASSERT_TRUE(HasWindowAdapter(pages));
       provider.OnSkinItem = [&form](TComponent* item, bool&, std::wstring&) {
         const auto* page = dynamic_cast<TTabSheet*>(item);
         if (page && page->GetCaption() == L"Second") form.Free();
       };
     },
     [](TForm& form, TsSkinProvider&) { First<TPageControl>(form).AddPage(L"Second"); }},
    {"OnSkinItemOfTheProviderAsTheFormIsShownAgain",
     [](TForm& form, TsSkinProvider& provider, TForm& other) {
       form.Hide();
       Pump();
       provider.RequestFullRepaint();
       FreeOnSkinItem(form, provider, other);
     },
     [](TForm& form, TsSkinProvider&) { form.Show(); }},
};

class FreeingHandlersTest : public SkinProviderTest,
                            public testing::WithParamInterface<FreeingCase> {};

TEST_P(FreeingHandlersTest, TheFormGoesAndTheOtherFormsGoOn) {
  Form().SetBounds(420, 60, 360, 260);
  // So that a read of the freed form, its provider or an adapter faults at once.
  const ObjectPages pages;
  auto* form = New<TForm>(nullptr).release();
  const Link<TForm> alive = form;
  form->SetBounds(60, 60, 340, 240);
  form->SetCaption(L"Freed by its handler");
  auto* provider = NewIn<TsSkinProvider>(form);
  ShowAndActivate(*form);
  Pump();
  ASSERT_TRUE(provider->GetSkinData().Skinned());
  GetParam().arm(*form, *provider, Form());
  if (HasFatalFailure()) return form->Free();
  ASSERT_TRUE(alive);
  GetParam().act(*form, *provider);
  ASSERT_TRUE(WaitUntil([&] { return !alive; }));
  Pump();

  // The form that is left is still skinned and answers its buttons.
  ShowAndActivate(Form());
  EXPECT_EQ(HitTestAt(FProvider->GetButton(HTCLOSE).Rect.Center()), HTCLOSE);
  EXPECT_FALSE(OutlineDragActive());
  EXPECT_FALSE(FormAnimating);
}

// A row: a control of the form, made with its adapter, whose handler calls `free`, and the input
// or the change that raises the handler while the control's adapter passes a message on.
struct AdaptedFreeingCase {
  const char* name;
  TWinControl& (*arm)(TForm& form, const std::function<void()>& free);
  void (*act)(TWinControl& control);
};

// A frame, adapted as the provider adapts it, that holds an edit beside one on the form.
TFrame& AddFrameWithAnEdit(TForm& form) {
  auto& frame = AddAdapted<TFrame>(form, {10, 10, 170, 110});
  auto* edit = NewIn<TEdit>(&form);
  edit->SetBounds(10, 10, 120, 22);
  edit->SetParent(&frame);
  AddAdapted<TEdit>(form, {10, 130, 160, 152});
  Pump();
  return frame;
}

bool HasFrameAdapter(const TFrame& frame) {
  for (TComponent* component : frame.GetComponents()) {
    if (Is<TsFrameAdapter>(component)) return true;
  }
  return false;
}

// A frame, adapted as the provider adapts it, on a panel of the form, with a label in the frame
// that the provider offers to OnSkinItem whenever it walks the frame's controls, as it does when
// the frame's window comes into view or has a new child.
TFrame& AddFrameWithALabelOnAPanel(TForm& form) {
  auto& panel = AddAdapted<TPanel>(form, {5, 5, 205, 155});
  auto* frame = NewIn<TFrame>(&form);
  frame->SetBounds(10, 10, 170, 110);
  frame->SetParent(&panel);
  frame->HandleNeeded();
  auto* label = NewIn<TLabel>(&form);
  label->SetCaption(L"Label");
  label->SetBounds(10, 40, 100, 20);
  label->SetParent(frame);
  Pump();
  EXPECT_TRUE(HasFrameAdapter(*frame));
  return *frame;
}

// Once the frame is showing, the offer of its label calls `free`.
void FreeOnSkinItemOfTheLabel(TForm& form, TFrame& frame, const std::function<void()>& free) {
  // The form's first component is its provider, and the label the frame's only windowless control.
  auto& provider = *As<TsSkinProvider>(form.GetComponents()[0]);
  provider.OnSkinItem = [free, &frame, label = frame.GetControl(0)](TComponent* item, bool&,
                                                                    std::wstring&) {
    if (item == label && frame.GetShowing()) free();
  };
}

TFrame& AddFrameFreeingOnSkinItem(TForm& form, const std::function<void()>& free) {
  TFrame& frame = AddFrameWithALabelOnAPanel(form);
  FreeOnSkinItemOfTheLabel(form, frame, free);
  return frame;
}

const AdaptedFreeingCase kAdaptedFreeingCases[] = {
    {"OnKeyDownOfACheckBoxOnSpace",
     [](TForm& form, const std::function<void()>& free) -> TWinControl& {
       auto& box = AddAdapted<TCheckBox>(form, {10, 10, 150, 30});
       box.OnKeyDown = [free](TObject*, WORD&, TShiftState) { free(); };
       box.SetFocus();
       return box;
     },
     [](TWinControl&) { PressKey(VK_SPACE); }},
    {"OnClickOfACheckBoxOnAClick",
     [](TForm& form, const std::function<void()>& free) -> TWinControl& {
       auto& box = AddAdapted<TCheckBox>(form, {10, 10, 150, 30});
       box.OnClick = [free](TObject*) { free(); };
       return box;
     },
     [](TWinControl& box) {
       Click(At(box, {8, box.GetHeight() / 2}));
     }},
    {"OnExitOfAnEditInAFrameAsTheFrameIsHidden",
     [](TForm& form, const std::function<void()>& free) -> TWinControl& {
       TFrame& frame = AddFrameWithAnEdit(form);
       EXPECT_TRUE(HasFrameAdapter(frame));
       auto& edit = *As<TEdit>(frame.GetControl(0));
       edit.OnExit = [free](TObject*) { free(); };
       edit.SetFocus();
       return frame;
     },
     [](TWinControl& frame) { frame.SetVisible(false); }},
    // Made visible while its panel is hidden, the frame comes into view only with the panel.
    {"OnSkinItemOfTheProviderAsAFrameIsShownWithItsPanel",
     [](TForm& form, const std::function<void()>& free) -> TWinControl& {
       TFrame& frame = AddFrameFreeingOnSkinItem(form, free);
       TWinControl& panel = *frame.GetParent();
       frame.SetVisible(false);
       panel.SetVisible(false);
       frame.SetVisible(true);
       Pump();
       EXPECT_FALSE(frame.GetShowing());
       return frame;
     },
     [](TWinControl& frame) { frame.GetParent()->SetVisible(true); }},
    {"OnSkinItemOfTheProviderAsAFrameIsShownOnAnotherParent",
     [](TForm& form, const std::function<void()>& free) -> TWinControl& {
       return AddFrameFreeingOnSkinItem(form, free);
     },
     [](TWinControl& frame) { frame.SetParent(GetParentForm(&frame)); }},
    {"OnSkinItemOfTheProviderAsAFramesWindowIsMadeAgain",
     [](TForm& form, const std::function<void()>& free) -> TWinControl& {
       return AddFrameFreeingOnSkinItem(form, free);
     },
     [](TWinControl& frame) { frame.SetBiDiMode(bdRightToLeft); }},
    {"OnSkinItemOfTheProviderAsAFrameOnAnotherParentGetsAWindowedControl",
     [](TForm& form, const std::function<void()>& free) -> TWinControl& {
       TFrame& frame = AddFrameWithALabelOnAPanel(form);
       frame.SetParent(&form);
       Pump();
       FreeOnSkinItemOfTheLabel(form, frame, free);
       return frame;
     },
     [](TWinControl& frame) {
       auto* button = NewIn<TButton>(frame.GetOwner());
       button->SetBounds(10, 70, 90, 95);
       button->SetParent(&frame);
     }},
};

class AdaptedFreeingTest : public SkinProviderTest,
                           public testing::WithParamInterface<AdaptedFreeingCase> {};

// The handler frees the control, or the control that it is part of, or the form, and with the
// form its provider and the adapters: what the adapter passed the message on to is not touched
// afterwards, and the form, or the other form, goes on.
TEST_P(AdaptedFreeingTest, TheControlOrTheFormGoes) {
  Form().SetBounds(420, 60, 360, 260);
  // So that a read of the freed form, its provider or an adapter faults at once.
  const ObjectPages pages;
  for (const bool freeForm : {false, true}) {
    SCOPED_TRACE(freeForm ? "the form" : "the control");
    auto* form = New<TForm>(nullptr).release();
    const Link<TForm> formAlive = form;
    form->SetBounds(60, 60, 340, 240);
    auto* provider = NewIn<TsSkinProvider>(form);
    ShowAndActivate(*form);
    Pump();
    ASSERT_TRUE(provider->GetSkinData().Skinned());
    Link<TWinControl> controlAlive;
    TWinControl& control = GetParam().arm(*form, [&controlAlive, &formAlive, freeForm] {
      if (freeForm && formAlive) return formAlive->Free();
      if (!freeForm && controlAlive) controlAlive->Free();
    });
    controlAlive = &control;
    if (HasFatalFailure() || HasNonfatalFailure()) return form->Free();
    ASSERT_TRUE(HasWindowAdapter(control) || Is<TFrame>(&control));
    GetParam().act(control);
    ASSERT_TRUE(WaitUntil([&] { return freeForm ? !formAlive : !controlAlive; }));
    Pump();
    if (!freeForm) {
      // The form that is left is still skinned, and paints.
      ASSERT_TRUE(formAlive);
      EXPECT_TRUE(provider->GetSkinData().Skinned());
      form->Repaint();
      Pump();
      form->Free();
      Pump();
    }
    ShowAndActivate(Form());
    EXPECT_EQ(HitTestAt(FProvider->GetButton(HTCLOSE).Rect.Center()), HTCLOSE);
  }
}

INSTANTIATE_TEST_SUITE_P(Handlers, AdaptedFreeingTest, testing::ValuesIn(kAdaptedFreeingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A form frees its controls before its provider, and so a tool bar before the bar's adapter.
TEST_F(SkinProviderTest, AFormFreesItsAdaptedToolBarBeforeTheAdapter) {
  const ObjectPages pages;
  Owned<TForm> form = New<TForm>(nullptr);
  form->SetBounds(60, 60, 340, 240);
  NewIn<TsSkinProvider>(form.get());
  ShowAndActivate(*form);
  auto& bar = AddAdapted<TToolBar>(*form, {0, 0, 200, 30});
  bar.AddButton();
  ASSERT_TRUE(HasWindowAdapter(bar));
  form.reset();
  Pump();
  ShowAndActivate(Form());
  EXPECT_EQ(HitTestAt(FProvider->GetButton(HTCLOSE).Rect.Center()), HTCLOSE);
}

INSTANTIATE_TEST_SUITE_P(Handlers, FreeingHandlersTest, testing::ValuesIn(kFreeingCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trovana::skin
