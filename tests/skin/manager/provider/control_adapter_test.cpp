#include "trovana/skin/manager/provider/control_adapter.h"

#include <commdlg.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/skin/manager/managed_form_test.h"
#include "tests/skin/manager/skins/library_skins.h"
#include "tests/support/captions_heard.h"
#include "tests/support/object_pages.h"
#include "tests/support/window_test.h"
#include "trovana/platform/controls/custom_control.h"
#include "trovana/platform/controls/menus/main_menu.h"
#include "trovana/platform/controls/menus/popup_menu.h"
#include "trovana/platform/standard/buttons/button.h"
#include "trovana/platform/standard/buttons/check_box.h"
#include "trovana/platform/standard/containers/frame.h"
#include "trovana/platform/standard/containers/panel.h"
#include "trovana/platform/standard/display/label.h"
#include "trovana/platform/standard/text/edit.h"
#include "trovana/skin/manager/adapters/button_adapters.h"
#include "trovana/skin/manager/adapters/check_box_adapter.h"
#include "trovana/skin/manager/adapters/container_adapters.h"
#include "trovana/skin/manager/adapters/edit_adapters.h"
#include "trovana/skin/manager/adapters/menu_window_adapter.h"
#include "trovana/skin/manager/adapters/scroll_window.h"
#include "trovana/skin/manager/common/constants.h"
#include "trovana/skin/manager/dialogs/dialog_adapter.h"
#include "trovana/skin/manager/library.h"
#include "trovana/skin/manager/menus/skinable_menus.h"
#include "trovana/skin/manager/pixels/bitmaps.h"
#include "trovana/skin/manager/provider/frame_adapter.h"
#include "trovana/skin/manager/provider/skin_provider.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin {
namespace {

using namespace trovana::test;
using test::ManagedFormTest;
using test::ManagerWithLibrarySkins;

// A control of a class that no list of the manager names.
class TUnlistedBox : public TCustomControl {
  TROVANA_CLASS(TUnlistedBox, TCustomControl)
};
TROVANA_DEFINE_CLASS(TUnlistedBox)

// A form with a provider, skinned with the library's light skin, holding controls that the
// manager's lists name and some that they do not.
class ControlAdapterTest : public ManagedFormTest {
 protected:
  Owned<TsSkinManager> MakeManager() override { return ManagerWithLibrarySkins(); }
  void SetUp() override {
    ManagedFormTest::SetUp();
    if (HasFatalFailure()) return;
    // The test form gets its provider from the test, not from the dialog hook.
    FManager->SetSkinningRules({srStdDialogs, srThirdParty});
    FPanel = &Add<TPanel>({10, 10, 300, 200});
    FButton = &Add<TButton>({320, 10, 400, 35});
    FCheckBox = NewIn<TCheckBox>(&Form());
    FCheckBox->SetBoundsRect({10, 10, 150, 30});
    FCheckBox->SetParent(FPanel);
    FEdit = NewIn<TEdit>(&Form());
    FEdit->SetBoundsRect({10, 40, 150, 60});
    FEdit->SetParent(FPanel);
    FUnlisted = &Add<TUnlistedBox>({320, 50, 400, 80});
    FOptedOut = &Add<TButton>({320, 90, 400, 115});
    FOptedOut->SetTag(kNeverSkinnedTag);
    FLabel = &Add<TLabel>({320, 130, 400, 150});
    FLabel->SetCaption(L"Label");
    FLabel->SetTransparent(false);
    FProvider = NewIn<TsSkinProvider>(&Form());
  }

  // The manager applies its skin again, which makes the provider walk the form.
  void Reapply() { FManager->UpdateSkin(); }
  TacCtrlAdapter& Adapter() {
    EXPECT_TRUE(FProvider->GetControlAdapter());
    return *FProvider->GetControlAdapter();
  }
  static bool Skinned(TWinControl& control) {
    return SendSkinCommand(control.GetHandle(), SKC_IS_SKINNED) == 1;
  }

  TsSkinProvider* FProvider = nullptr;
  TPanel* FPanel = nullptr;
  TButton* FButton = nullptr;
  TCheckBox* FCheckBox = nullptr;
  TEdit* FEdit = nullptr;
  TUnlistedBox* FUnlisted = nullptr;
  TButton* FOptedOut = nullptr;
  TLabel* FLabel = nullptr;
};

TEST_F(ControlAdapterTest, ListedControlsGetTheirAdapters) {
  EXPECT_FALSE(FProvider->GetControlAdapter());
  Reapply();
  ASSERT_TRUE(FProvider->GetControlAdapter());
  EXPECT_TRUE(Is<TacBtnWnd>(GetAdapterOf(FButton->GetHandle())));
  // Controls held by other controls are walked too.
  EXPECT_TRUE(Is<TacCheckBoxWnd>(GetAdapterOf(FCheckBox->GetHandle())));
  EXPECT_TRUE(Is<TacEditWnd>(GetAdapterOf(FEdit->GetHandle())));
  EXPECT_TRUE(Is<TacPanelWnd>(GetAdapterOf(FPanel->GetHandle())));
  EXPECT_FALSE(GetAdapterOf(FUnlisted->GetHandle()));
  EXPECT_FALSE(GetAdapterOf(FOptedOut->GetHandle()));
  EXPECT_FALSE(Skinned(*FOptedOut));

  // One live item for each adapted control.
  const int adapted = Adapter().Count();
  EXPECT_EQ(adapted, 4);
  for (int i = 0; i < adapted; ++i) {
    const TacAdapterItem* item = Adapter().GetItem(i);
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->IsLive());
    EXPECT_EQ(GetAdapterOf(item->Control->GetHandle()), item->WindowAdapter.get());
    EXPECT_EQ(item->SkinData->ControlKind, kAdaptedControlKind);
    EXPECT_EQ(item->SkinData->GetOwnerControl(), item->Control.get());
  }
  EXPECT_FALSE(Adapter().GetItem(-1));
  EXPECT_FALSE(Adapter().GetItem(adapted));

  // Walking again keeps one item for each control.
  Adapter().AddAllItems(nullptr);
  Adapter().AddItem(FButton);
  EXPECT_EQ(Adapter().Count(), adapted);
}

TEST_F(ControlAdapterTest, OnSkinItemDecidesAndNamesTheSection) {
  FProvider->OnSkinItem = [&](TComponent* item, bool& canBeAdded, std::wstring& section) {
    if (item == FCheckBox) canBeAdded = false;
    if (item == FButton) section = L"speedButton";
  };
  Reapply();
  EXPECT_FALSE(GetAdapterOf(FCheckBox->GetHandle()));
  const auto* adapter = As<TacBtnWnd>(GetAdapterOf(FButton->GetHandle()));
  ASSERT_TRUE(adapter);
  EXPECT_EQ(adapter->GetCommonData()->GetSkinSection(), L"SPEEDBUTTON");
}

// OnSkinItem may free the control offered, and with it the controls that it holds; the walk goes
// on with the others.
class OnSkinItemFreeingTest : public ControlAdapterTest,
                              public testing::WithParamInterface<const char*> {
 protected:
  TControl* Offered() {
    const std::string_view name = GetParam();
    if (name == "Label") return FLabel;
    if (name == "Panel") return FPanel;
    return FCheckBox;
  }
};

TEST_P(OnSkinItemFreeingTest, TheWalkGoesOnWithTheOthers) {
  const Link<TControl> goes = Offered();
  FProvider->OnSkinItem = [&](TComponent* item, bool&, std::wstring&) {
    if (item == goes.get()) goes->Free();
  };
  Reapply();
  EXPECT_FALSE(goes);
  ASSERT_TRUE(FProvider->GetControlAdapter());
  EXPECT_TRUE(Is<TacBtnWnd>(GetAdapterOf(FButton->GetHandle())));
}

INSTANTIATE_TEST_SUITE_P(Controls, OnSkinItemFreeingTest,
                         testing::Values("Label", "Panel", "CheckBox"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(ControlAdapterTest, WithoutTheThirdPartyRuleNothingIsAdapted) {
  FManager->SetSkinningRules({srStdForms, srStdDialogs});
  Reapply();
  ASSERT_TRUE(FProvider->GetControlAdapter());
  EXPECT_EQ(Adapter().Count(), 0);
  EXPECT_FALSE(GetAdapterOf(FButton->GetHandle()));
}

TEST_F(ControlAdapterTest, ControlsMadeLaterAreAdaptedAndGoneOnesDropped) {
  Reapply();
  const int adapted = Adapter().Count();
  // A control whose window is made after the walk.
  auto* later = NewIn<TButton>(&Form());
  later->SetBoundsRect({420, 10, 500, 35});
  later->SetParent(&Form());
  later->HandleNeeded();
  EXPECT_TRUE(Is<TacBtnWnd>(GetAdapterOf(later->GetHandle())));
  EXPECT_EQ(Adapter().Count(), adapted + 1);

  // Inside a skinned container, the container tells the form.
  auto* nested = NewIn<TButton>(&Form());
  nested->SetBoundsRect({160, 10, 240, 35});
  nested->SetParent(FPanel);
  nested->HandleNeeded();
  EXPECT_TRUE(Is<TacBtnWnd>(GetAdapterOf(nested->GetHandle())));
  EXPECT_EQ(Adapter().Count(), adapted + 2);
  nested->Free();

  // A freed control leaves a dead item, which the next walk drops.
  later->Free();
  Adapter().CleanItems();
  EXPECT_EQ(Adapter().Count(), adapted);

  // A control whose window was made again gets a new adapter.
  FButton->RecreateWnd();
  FButton->HandleNeeded();
  Adapter().AddItem(FButton);
  EXPECT_TRUE(Is<TacBtnWnd>(GetAdapterOf(FButton->GetHandle())));
  EXPECT_EQ(Adapter().Count(), adapted);
}

TEST_F(ControlAdapterTest, AControlAddedWithoutASectionKeepsItsOwn) {
  // Inside a container that has no adapter, nobody tells the form of a window made again.
  auto* edit = NewIn<TEdit>(&Form());
  edit->SetBoundsRect({2, 2, 70, 22});
  edit->SetParent(FUnlisted);
  Reapply();
  ASSERT_TRUE(Is<TacEditWnd>(GetAdapterOf(edit->GetHandle())));
  edit->RecreateWnd();
  edit->HandleNeeded();
  Adapter().AddItem(edit);
  const TacMainWnd* adapter = GetAdapterOf(edit->GetHandle());
  ASSERT_TRUE(Is<TacEditWnd>(adapter));
  EXPECT_EQ(adapter->GetCommonData()->GetSkinSection(), L"EDIT");
  EXPECT_TRUE(adapter->GetCommonData()->Skinned());
  EXPECT_TRUE(Skinned(*edit));
}

TEST_F(ControlAdapterTest, RemovingTheSkinGivesTheControlsBack) {
  const TWndMethod buttonProc = FButton->WindowProc;
  const TColor labelColor = FLabel->GetFont().GetColor();
  ASSERT_FALSE(FLabel->GetTransparent());
  Reapply();
  EXPECT_NE(FButton->WindowProc, buttonProc);
  EXPECT_TRUE(FLabel->GetTransparent());
  EXPECT_EQ(FLabel->GetFont().GetColor(), FManager->GlobalFontColor());

  FManager->SetActive(false);
  EXPECT_FALSE(FProvider->GetControlAdapter());
  EXPECT_EQ(FButton->WindowProc, buttonProc);
  EXPECT_FALSE(::GetPropW(FButton->GetHandle(), kAdapterProperty));
  EXPECT_FALSE(Skinned(*FButton));
  EXPECT_FALSE(Skinned(*FCheckBox));
  EXPECT_FALSE(FLabel->GetTransparent());
  EXPECT_EQ(FLabel->GetFont().GetColor(), labelColor);

  // Skinned again, the controls get adapters again.
  FManager->SetActive(true);
  ASSERT_TRUE(FProvider->GetControlAdapter());
  EXPECT_TRUE(Is<TacBtnWnd>(GetAdapterOf(FButton->GetHandle())));
  EXPECT_TRUE(Is<TacCheckBoxWnd>(GetAdapterOf(FCheckBox->GetHandle())));
}

// The test rig fails a test that leaks a heap block or a GDI object.
TEST_F(ControlAdapterTest, RoundsOfChangingRemovingAndApplyingLeaveNothingBehind) {
  const TWndMethod buttonProc = FButton->WindowProc;
  // Changes are shown at once, not faded in.
  FManager->GetAnimEffects().GetSkinChanging().Active = false;
  Reapply();
  for (int round = 0; round < 100; ++round) {
    FManager->SetSkinName(round % 2 ? L"Harbour" : L"Dusk");
    ASSERT_TRUE(Is<TacBtnWnd>(GetAdapterOf(FButton->GetHandle()))) << round;
    FManager->SetActive(false);
    ASSERT_EQ(FButton->WindowProc, buttonProc) << round;
    ASSERT_FALSE(Skinned(*FCheckBox)) << round;
    FManager->SetActive(true);
    ASSERT_TRUE(Is<TacCheckBoxWnd>(GetAdapterOf(FCheckBox->GetHandle()))) << round;
  }
}

// With a message box, the form's popup menu and menu bar opened in every round and a file dialog in
// every tenth, each skinned as it opens. The hundred rounds are shared out over four tests, so that
// each ends well within the time that a test is given, however busy the machine.
class ControlAdapterRoundsTest : public ControlAdapterTest,
                                 public testing::WithParamInterface<int> {};

TEST_P(ControlAdapterRoundsTest, DialogsAndMenusOpenedInBetweenLeaveNothingBehind) {
  constexpr int kRoundsEach = 25;
  constexpr int kFileDialogEvery = 10;
  const int firstRound = GetParam();
  const TWndMethod buttonProc = FButton->WindowProc;
  FManager->GetAnimEffects().GetSkinChanging().Active = false;
  auto* menu = NewIn<TMainMenu>(&Form());
  menu->GetItems().AddItem(L"&File")->AddItem(L"&Open");
  Form().SetMenu(menu);
  auto* popup = NewIn<TPopupMenu>(&Form());
  popup->GetItems().AddItem(L"&Open")->SetChecked(true);
  popup->GetItems().AddSeparator();
  popup->GetItems().AddItem(L"&Close");
  Reapply();
  const auto closeSkinned = [](bool& skinned) {
    return [&skinned](HWND dialog) {
      skinned = Is<TacDialogWnd>(GetAdapterOf(dialog));
      ::RedrawWindow(dialog, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
      ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
    };
  };
  const auto closeMenu = [](HWND window) {
    ::UpdateWindow(window);
    ::EndMenu();
  };
  for (int round = firstRound; round < firstRound + kRoundsEach; ++round) {
    FManager->SetSkinName(round % 2 ? L"Harbour" : L"Dusk");
    bool boxSkinned = false;
    {
      SystemDialogAnswer answer(closeSkinned(boxSkinned));
      ::MessageBoxW(Form().GetHandle(), L"Round", L"Rounds", MB_OKCANCEL);
    }
    ASSERT_TRUE(boxSkinned) << round;
    if (round % kFileDialogEvery == 0) {
      bool dialogSkinned = false;
      SystemDialogAnswer answer(closeSkinned(dialogSkinned));
      wchar_t file[MAX_PATH] = L"";
      OPENFILENAMEW request{.lStructSize = sizeof request,
                            .hwndOwner = Form().GetHandle(),
                            .lpstrFile = file,
                            .nMaxFile = MAX_PATH,
                            .Flags = OFN_EXPLORER | OFN_HIDEREADONLY};
      ::GetOpenFileNameW(&request);
      ASSERT_TRUE(dialogSkinned) << round;
    }
    FManager->GetSkinableMenus().HookPopupMenu(*popup, true);
    {
      MenuAnswer answer(closeMenu);
      popup->Popup(60, 60);
    }
    {
      MenuAnswer answer(closeMenu);
      ::SendMessageW(Form().GetHandle(), WM_SYSCOMMAND, SC_KEYMENU, L'f');
    }
    FManager->SetActive(false);
    ASSERT_EQ(FButton->WindowProc, buttonProc) << round;
    ASSERT_FALSE(Skinned(*FCheckBox)) << round;
    ASSERT_TRUE(MenuAdapters().empty()) << round;
    FManager->SetActive(true);
    ASSERT_TRUE(Is<TacCheckBoxWnd>(GetAdapterOf(FCheckBox->GetHandle()))) << round;
  }
}

INSTANTIATE_TEST_SUITE_P(AHundredRounds, ControlAdapterRoundsTest, testing::Values(0, 25, 50, 75),
                         [](const testing::TestParamInfo<int>& info) {
                           return "From" + std::to_string(info.param);
                         });

TEST_F(ControlAdapterTest, AScrollingFormGetsSkinnedBars) {
  Form().SetAutoScroll(true);
  Reapply();
  TacScrollWnd* bars = FProvider->GetScrollAdapter();
  ASSERT_TRUE(bars);
  EXPECT_EQ(bars->GetHandle(), Form().GetHandle());
  EXPECT_EQ(GetAdapterOf(Form().GetHandle()), bars);
  FManager->SetActive(false);
  EXPECT_FALSE(FProvider->GetScrollAdapter());
  EXPECT_FALSE(GetAdapterOf(Form().GetHandle()));
  // The form's own handling is the provider's again, which answers as a provider does.
  EXPECT_EQ(ProviderOfWindow(Form().GetHandle()), FProvider);
}

// The program puts a procedure of its own over the hook of an adapter or of the provider, and the
// hook goes before it: the program's procedure still hears the control, and putting back what it
// replaced reaches the control's own handling, not the freed hook's owner.
TEST_F(ControlAdapterTest, AProcedurePutOverAHookOutlivesIt) {
  const struct {
    const char* name;
    bool form;
    bool freesProvider;
  } cases[] = {
      {"the button's adapter, as the skin is switched off", false, false},
      {"the button's adapter, as the provider is freed", false, true},
      {"the provider's hook of the form, as the provider is freed", true, true},
  };
  for (const auto& [name, form, freesProvider] : cases) {
    SCOPED_TRACE(name);
    const ObjectPages pages;
    if (!FProvider) FProvider = NewIn<TsSkinProvider>(&Form());
    FManager->SetActive(true);
    Reapply();
    ASSERT_TRUE(Is<TacBtnWnd>(GetAdapterOf(FButton->GetHandle())));
    TControl& control = form ? static_cast<TControl&>(Form()) : *FButton;
    int captionsHeard = 0;
    const TWndMethod under = CountCaptionsHeard(control, captionsHeard);
    if (freesProvider) {
      FProvider->Free();
      FProvider = nullptr;
    } else {
      FManager->SetActive(false);
    }
    control.SetCaption(L"Heard");
    EXPECT_EQ(captionsHeard, 1);
    control.WindowProc = under;
    control.SetCaption(L"Given back");
    EXPECT_EQ(captionsHeard, 1);
    EXPECT_EQ(control.GetCaption(), L"Given back");
  }
}

TEST_F(ControlAdapterTest, FreeingTheProviderGivesTheControlsBack) {
  const TWndMethod buttonProc = FButton->WindowProc;
  Reapply();
  FProvider->Free();
  EXPECT_EQ(FButton->WindowProc, buttonProc);
  EXPECT_FALSE(Skinned(*FButton));
}

TEST_F(ControlAdapterTest, RemoveItemMovesTheLastIntoTheGap) {
  auto* second = &Add<TButton>({420, 10, 500, 35});
  auto* third = &Add<TButton>({420, 40, 500, 65});
  Reapply();
  TacCtrlAdapter& adapter = Adapter();
  while (adapter.Count() > 0) adapter.RemoveItem(0);
  for (TButton* button : {FButton, second, third}) adapter.AddItem(button);
  ASSERT_EQ(adapter.Count(), 3);
  adapter.RemoveItem(-1);
  adapter.RemoveItem(3);
  EXPECT_EQ(adapter.Count(), 3);
  adapter.RemoveItem(0);
  ASSERT_EQ(adapter.Count(), 2);
  EXPECT_EQ(adapter.GetItem(0)->Control.get(), third);
  EXPECT_EQ(adapter.GetItem(1)->Control.get(), second);
  // The freed item gave its control back.
  EXPECT_FALSE(Skinned(*FButton));
}

TEST_F(ControlAdapterTest, MessagesReachEveryAdaptedControl) {
  Reapply();
  TMessage rename{WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"Renamed"), 0};
  Adapter().WndProc(rename);
  EXPECT_EQ(FButton->GetText(), L"Renamed");
  EXPECT_EQ(FCheckBox->GetText(), L"Renamed");
  EXPECT_NE(FOptedOut->GetText(), L"Renamed");
}

// A frame on the form gets a frame adapter, and its controls their adapters.
TEST_F(ControlAdapterTest, FramesGetAFrameAdapter) {
  auto* frame = NewIn<TFrame>(&Form());
  frame->SetBoundsRect({10, 220, 300, 420});
  frame->SetParent(&Form());
  auto* inner = NewIn<TButton>(frame);
  inner->SetBoundsRect({10, 10, 90, 35});
  inner->SetParent(frame);
  frame->HandleNeeded();
  Reapply();

  EXPECT_TRUE(Skinned(*frame));
  TsFrameAdapter* adapter = nullptr;
  for (TComponent* component : frame->GetComponents()) {
    if (auto* found = dynamic_cast<TsFrameAdapter*>(component)) adapter = found;
  }
  ASSERT_TRUE(adapter);
  EXPECT_EQ(adapter->GetFrame(), frame);
  EXPECT_EQ(adapter->GetSkinData().GetSkinSection(), L"GROUPBOX");
  EXPECT_EQ(adapter->GetSkinData().ControlKind, TsFrameAdapter::kFrameControlKind);
  EXPECT_TRUE(Is<TacBtnWnd>(GetAdapterOf(inner->GetHandle())));

  // The frame prints the section's colour inside its border.
  Owned<TBitmap> picture = CreateBitmap24(frame->GetWidth(), frame->GetHeight());
  ::SendMessageW(frame->GetHandle(), WM_PRINT,
                 reinterpret_cast<WPARAM>(picture->GetCanvas().GetBareHandle()), PRF_CLIENT);
  const TsGeneralData* section = adapter->GetSkinData().GetSection();
  ASSERT_TRUE(section);
  EXPECT_EQ(Pixels::Of(*picture).At({150, 150}), ResolveColor(section->Color));
  EXPECT_EQ(SendSkinCommand(frame->GetHandle(), SKC_GET_SKIN_INDEX),
            adapter->GetSkinData().SkinIndex + 1);

  // Without the skin the frame answers as an unskinned frame, and the next skin reaches it.
  FManager->SetActive(false);
  EXPECT_FALSE(Skinned(*inner));
  FManager->SetActive(true);
  EXPECT_TRUE(Is<TacBtnWnd>(GetAdapterOf(inner->GetHandle())));
}

}  // namespace
}  // namespace trovana::skin
