#include "trovana/skin/manager/skins/skin_manager.h"

#include <gtest/gtest.h>

#include "tests/skin/manager/managed_form_test.h"
#include "tests/skin/manager/skins/skin_files.h"
#include "tests/skin/manager/state/skinned_control.h"
#include "tests/support/object_pages.h"
#include "tests/support/window_test.h"
#include "trovana/platform/controls/application.h"
#include "trovana/platform/core/text/string_list.h"
#include "trovana/platform/standard/buttons/button.h"
#include "trovana/skin/manager/library.h"

namespace trovana::skin {
namespace {

using namespace test;

// A form whose controls hear the manager's notices, as those of a provider form do.
class SkinManagerTest : public ManagedFormTest {
 protected:
  void SetUp() override {
    ManagedFormTest::SetUp();
    RegisterProviderForm(&Form());
  }
  void TearDown() override {
    UnregisterProviderForm(&Form());
    ManagedFormTest::TearDown();
  }
};

TEST_F(SkinManagerTest, ControlsFollowTheSkinAsItComesAndGoes) {
  auto& edit = Add<TSkinnedEdit>();
  edit.Data().SetSkinSection(L"EDIT");
  const int index = FManager->FindSection(L"EDIT");
  ASSERT_GE(index, 0);
  EXPECT_TRUE(edit.Data().Skinned());

  FManager->SetActive(false);
  EXPECT_EQ(edit.Data().SkinIndex, -1);
  EXPECT_EQ(edit.GetColor(), clWindow);
  EXPECT_TRUE(FManager->GetSections().empty());
  EXPECT_EQ(FManager->GetSkinInfo(), L"N/A");
  EXPECT_TRUE(Application().UseLatestCommonDialogs);

  std::vector<std::wstring> heard;
  FManager->OnBeforeChange = [&](TObject*) {
    heard.push_back(L"before " + std::to_wstring(FManager->GetSkinData().Active));
  };
  FManager->OnAfterChange = [&](TObject*) {
    heard.push_back(L"after " + std::to_wstring(FManager->GetSkinData().Active));
  };
  FManager->SetActive(true);
  EXPECT_EQ(edit.Data().SkinIndex, index);
  EXPECT_EQ(edit.GetColor(), clWhite);
  EXPECT_FALSE(edit.Data().Updating());
  EXPECT_EQ(heard, (std::vector<std::wstring>{L"before 0", L"after 1"}));
  // Skinned dialogs are the classic ones.
  EXPECT_FALSE(Application().UseLatestCommonDialogs);

  // A skin of no such name falls back to the stored one.
  FManager->SetSkinName(L"NOSUCH");
  EXPECT_EQ(FManager->GetSkinName(), L"TEST");
  EXPECT_EQ(edit.Data().SkinIndex, index);

  // Recolouring keeps the indexes and repaints.
  edit.Data().BGChanged = false;
  FManager->SetHueOffset(120);
  EXPECT_EQ(edit.Data().SkinIndex, index);
  EXPECT_TRUE(edit.Data().BGChanged);
}

// A change handler may free the manager, as freeing the form that owns it does, while a command
// of the program chooses a skin.
TEST_F(SkinManagerTest, SurvivesAChangeHandlerThatFreesIt) {
  for (const auto event : {&TsSkinManager::OnBeforeChange, &TsSkinManager::OnAfterChange}) {
    const ObjectPages pages;
    TsSkinManager* manager = ManagerWithTestSkin().release();
    const Link<TsSkinManager> alive = manager;
    (manager->*event) = [manager](TObject*) { manager->Free(); };
    auto& button = Add<TButton>({10, 10, 100, 35});
    button.OnClick = [&alive](TObject*) {
      if (alive) alive->SetSkinName(L"TEST");
    };
    Click(button);
    EXPECT_FALSE(alive);
    if (alive) alive->Free();
    button.Free();
    // The form's own manager goes on.
    auto& edit = Add<TSkinnedEdit>();
    edit.Data().SetSkinSection(L"EDIT");
    EXPECT_TRUE(edit.Data().Skinned());
    edit.Free();
  }
}

TEST_F(SkinManagerTest, OnlyOneManagerIsTheDefault) {
  Owned<TsSkinManager> second = New<TsSkinManager>(nullptr);
  EXPECT_TRUE(FManager->GetIsDefault());
  EXPECT_FALSE(second->GetIsDefault());
  auto& panel = Add<TSkinnedPanel>();
  panel.Data().SetSkinSection(L"EDIT");
  ASSERT_GE(panel.Data().SkinIndex, 0);

  second->SetIsDefault(false);  // Changes nothing.
  EXPECT_TRUE(FManager->GetIsDefault());

  // The second has no skin: becoming the default removes the skin from the controls that use it.
  second->SetActive(false);
  second->SetIsDefault(true);
  EXPECT_TRUE(second->GetIsDefault());
  EXPECT_EQ(DefaultManager, second.get());
  EXPECT_EQ(panel.Data().GetSkinManager(), second.get());

  // The first manager hooked the main window; it unhooks it although it is not the default.
  Owned<TsSkinManager> first = std::move(FManager);
  first.reset();
  EXPECT_EQ(DefaultManager, second.get());
  ::SendMessageW(Application().GetHandle(), WM_THEMECHANGED, 0, 0);
  FManager = ManagerWithTestSkin();
  FManager->SetIsDefault(true);
  EXPECT_EQ(DefaultManager, FManager.get());
  panel.Data().SetSkinSection(L"FLAT");
  EXPECT_GE(panel.Data().SkinIndex, 0);
  second.reset();
  EXPECT_EQ(DefaultManager, FManager.get());
  EXPECT_GE(panel.Data().SkinIndex, 0);  // The default's controls keep their skin.
}

TEST_F(SkinManagerTest, ListsStoredFolderAndPackedSkins) {
  SkinFolder folder;
  folder.Write(L"Plain\\Options.dat", std::string_view("[GLOBALINFO]\r\n"));
  folder.Write(L"alpha\\Options.dat", std::string_view("[GLOBALINFO]\r\n"));
  folder.Write(L"Empty\\readme.txt", std::string_view("nothing"));
  folder.Write(L"My.Skin.vmz", HarbourSkin());
  folder.Write(L"Plain.vmz", HarbourSkin());
  folder.Write(L"Loud.VMZ", HarbourSkin());
  folder.Write(L".Hidden.vmz", HarbourSkin());
  FManager->SetSkinDirectory(folder.Path());
  const struct {
    TacSkinKind Kind;
    std::vector<std::wstring> Names;
  } cases[] = {
      // Sorted without regard to case; a folder and a packed file of one name are one skin.
      {TacSkinKind::kFolders, {L"alpha", L"Plain", L"TEST"}},
      {TacSkinKind::kPacked, {L"My.Skin", L"Plain", L"TEST"}},
      {TacSkinKind::kBoth, {L"alpha", L"My.Skin", L"Plain", L"TEST"}},
  };
  for (const auto& [kind, names] : cases) {
    Owned<TStringList> list = New<TStringList>();
    EXPECT_EQ(FManager->ListSkins(*list, kind), L"TEST");
    EXPECT_EQ(list->GetLines(), names) << static_cast<int>(kind);
  }

  // A listed packed skin loads.
  FManager->SetSkinName(L"My.Skin");
  EXPECT_TRUE(FManager->IsPackedSkin());
  EXPECT_EQ(FManager->GetSkinName(), L"My.Skin");
  EXPECT_NE(FManager->GetSkinInfo(), L"N/A");
}

}  // namespace
}  // namespace trovana::skin
