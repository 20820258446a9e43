// A skin change animates each skinned form under a window that covers it meanwhile; a handler of
// that window that frees the window or the form leaves the change to finish with what is left.
#include <gtest/gtest.h>

#include "tests/skin/manager/provider/provider_fixture.h"
#include "tests/support/object_pages.h"
#include "trovana/platform/standard/buttons/button.h"
#include "trovana/skin/manager/controls/control_utilities.h"
#include "trovana/skin/manager/controls/form_animation.h"

namespace trovana::skin {
namespace {

using namespace test;

enum class TFreed { kNothing, kForm, kWindow };

// Gives the window that covers it during an animation a size handler that frees what it is told.
class TCoveredForm : public TForm {
  TROVANA_CLASS(TCoveredForm, TForm)

 public:
  TFreed Frees = TFreed::kNothing;

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    Inherited::Notification(component, operation);
    auto* window = dynamic_cast<TOutputWindow*>(component);
    if (operation != opInsert || !window) return;
    if (Frees == TFreed::kForm) window->OnResize = [this](TObject*) { Free(); };
    if (Frees == TFreed::kWindow) window->OnResize = [window](TObject*) { window->Free(); };
  }
};
TROVANA_DEFINE_CLASS(TCoveredForm)

using SkinChangeFreeingTest = SkinProviderTest;

// The form is animated as it is shown, and again when a click on the other form changes the skin.
TEST_F(SkinChangeFreeingTest, AHandlerOfTheCoveringWindowFreesItOrItsForm) {
  AddStoredSkin(L"Dusk", LibrarySkin(L"DUSK"));
  auto& button = Add<TButton>({10, 10, 90, 30});
  bool dusk = true;
  button.OnClick = [&](TObject*) {
    FManager->SetSkinName(dusk ? L"Dusk" : L"Harbour");
    dusk = !dusk;
  };
  const struct {
    const char* name;
    TFreed frees;
    bool asShown;
  } cases[] = {
      {"frees its form as it is shown", TFreed::kForm, true},
      {"frees itself as the form is shown", TFreed::kWindow, true},
      {"frees its form in a skin change", TFreed::kForm, false},
      {"frees itself in a skin change", TFreed::kWindow, false},
  };
  for (const auto& [name, frees, asShown] : cases) {
    SCOPED_TRACE(name);
    const ObjectPages pages;
    auto* form = New<TCoveredForm>(nullptr).release();
    const Link<TForm> alive = form;
    form->SetBounds(420, 60, 300, 200);
    NewIn<TsSkinProvider>(form);
    if (asShown) form->Frees = frees;
    form->Show();
    Pump();
    if (!asShown && alive) {
      form->Frees = frees;
      ShowAndActivate(Form());
      Click(button);
      Pump();
    }
    EXPECT_FALSE(FormAnimating);
    EXPECT_FALSE(AnimationWindow);
    EXPECT_EQ(!alive, frees == TFreed::kForm);
    if (alive) alive->Free();
  }
  // Both changes were made, and the form that is left still answers its buttons.
  EXPECT_EQ(FManager->GetSkinName(), L"Harbour");
  EXPECT_TRUE(dusk);
  ShowAndActivate(Form());
  EXPECT_EQ(HitTestAt(FProvider->GetButton(HTCLOSE).Rect.Center()), HTCLOSE);
}

// As in a program whose main form holds the skin manager: the change goes with the manager.
TEST_F(SkinChangeFreeingTest, AHandlerOfTheCoveringWindowFreesTheFormThatOwnsTheManager) {
  AddStoredSkin(L"Dusk", LibrarySkin(L"DUSK"));
  const ObjectPages pages;
  auto* form = New<TCoveredForm>(nullptr).release();
  const Link<TForm> alive = form;
  const Link<TsSkinManager> manager = FManager.get();
  form->SetBounds(420, 60, 300, 200);
  NewIn<TsSkinProvider>(form);
  form->Show();
  Pump();
  form->Frees = TFreed::kForm;
  form->InsertComponent(FManager.release());
  bool clicked = false;
  auto& button = Add<TButton>({10, 10, 90, 30});
  button.OnClick = [&](TObject*) {
    clicked = true;
    if (manager) manager->SetSkinName(L"Dusk");
  };
  ShowAndActivate(Form());
  Click(button);
  Pump();
  EXPECT_TRUE(clicked);
  EXPECT_FALSE(alive);
  EXPECT_FALSE(manager);
  EXPECT_FALSE(FormAnimating);
  EXPECT_FALSE(AnimationWindow);
  // The form that is left still takes its input.
  clicked = false;
  Click(button);
  EXPECT_TRUE(WaitUntil([&] { return clicked; }));
}

}  // namespace
}  // namespace trovana::skin
