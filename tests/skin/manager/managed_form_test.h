// A shown form under a started skin manager whose skin is active.
#pragma once

#include "tests/skin/manager/state/skinned_control.h"
#include "tests/support/window_test.h"
#include "trovana/platform/core/startup.h"
#include "trovana/skin/manager/library.h"
#include "trovana/skin/manager/skins/skin_manager.h"

namespace trovana::skin::test {

class ManagedFormTest : public trovana::test::WindowTest {
 protected:
  void SetUp() override {
    StartSkinManager(FStartup);
    FManager = MakeManager();
    ASSERT_TRUE(FManager->GetSkinData().Active);
  }
  void TearDown() override { FreeForm(); }

  // The manager with its skin; the small test skin unless a fixture needs another.
  virtual Owned<TsSkinManager> MakeManager() { return ManagerWithTestSkin(); }

  Startup FStartup;
  Owned<TsSkinManager> FManager;
};

}  // namespace trovana::skin::test
