// A control drawn with the painter of its look and feel: buttons in each of their states. A click
// changes the kind of look of the whole program, and the control follows.
#include <windows.h>

#include <array>

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/core/startup.h"
#include "trovana/ui/foundation/controls/control.h"
#include "trovana/ui/foundation/library.h"
#include "trovana/ui/foundation/look/look_and_feel.h"
#include "trovana/ui/foundation/painters/painter.h"

using namespace trovana;
using namespace trovana::ui;

constexpr int kButtonWidth = 84;
constexpr int kButtonHeight = 26;
constexpr int kGap = 8;

constexpr struct {
  TcxButtonState State;
  const wchar_t* Caption;
} kStates[] = {{cxbsNormal, L"Normal"},
               {cxbsHot, L"Hot"},
               {cxbsPressed, L"Pressed"},
               {cxbsDisabled, L"Disabled"}};

// Shows a button in each state, as the current look draws it.
class TButtonStates : public TcxControl {
  TROVANA_CLASS(TButtonStates, TcxControl)

 protected:
  // TcxControl
  bool HasBackground() const override { return true; }
  void LookAndFeelChanged(TcxLookAndFeel*, TcxLookAndFeelValues) override { Invalidate(); }

  // TCustomControl
  void Paint() override {
    Inherited::Paint();  // The border, in the look's manner.
    TRect place(kGap, kGap, kGap + kButtonWidth, kGap + kButtonHeight);
    for (const auto& [state, caption] : kStates) {
      LookAndFeelPainter().DrawButton(GetCanvas(), place, caption, state);
      place.Offset(kButtonWidth + kGap, 0);
    }
  }
};

TROVANA_DEFINE_CLASS(TButtonStates)

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  Startup startup;
  StartFoundation(startup);

  TForm* form = Application().CreateForm<TForm>();
  form->SetCaption(L"Click to change the look");
  form->SetClientSize({4 * (kButtonWidth + kGap) + 3 * kGap, kButtonHeight + 4 * kGap});

  auto* states = NewIn<TButtonStates>(form);
  states->SetAlign(alClient);
  states->SetParent(form);
  // A control's own look follows the root look and feel in all that it does not set itself.
  states->OnClick = [](TObject*) {
    TcxLookAndFeel& root = RootLookAndFeel();
    const auto next =
        static_cast<TcxLookAndFeelKind>((Ord(root.GetKind()) + 1) % kEnumCount<TcxLookAndFeelKind>);
    root.SetKind(next);
  };

  Application().Run();
  return 0;
}
