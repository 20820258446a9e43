// An order line: a spin edit for the quantity, a progress bar of the stock that it takes, a check
// box and a date edit for the delivery.
#include <windows.h>

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/core/startup.h"
#include "trovana/platform/core/values/date_time.h"
#include "trovana/ui/editors-extra/calendar/date_edit.h"
#include "trovana/ui/editors-extra/check_box/check_box.h"
#include "trovana/ui/editors-extra/library.h"
#include "trovana/ui/editors-extra/progress/progress_bar.h"
#include "trovana/ui/editors-extra/spin/spin_edit.h"

using namespace trovana;
using namespace trovana::ui;

constexpr int kInStock = 40;

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  Startup startup;
  StartEditorsExtra(startup);

  TForm* form = Application().CreateForm<TForm>();
  form->SetCaption(L"Order line");
  form->SetClientSize({300, 152});

  auto* quantity = NewIn<TcxSpinEdit>(form);
  quantity->GetProperties()->SetMinValue(0);
  quantity->GetProperties()->SetMaxValue(kInStock);
  quantity->SetBounds(12, 12, 96, 24);
  quantity->SetParent(form);

  auto* stock = NewIn<TcxProgressBar>(form);
  stock->GetProperties()->SetMax(kInStock);
  stock->GetProperties()->SetShowTextStyle(cxtsPosition);
  stock->SetBounds(120, 12, 168, 24);
  stock->SetParent(form);
  quantity->GetProperties()->OnChange = [quantity, stock](TObject*) {
    stock->SetPosition(quantity->GetValue().ToDouble());
  };
  quantity->SetValue(12);

  auto* wrapped = NewIn<TcxCheckBox>(form);
  wrapped->GetProperties()->SetCaption(L"Wrap as a present");
  wrapped->SetBounds(12, 52, 276, 24);
  wrapped->SetParent(form);

  auto* delivery = NewIn<TcxDateEdit>(form);
  delivery->SetDate(Today() + 3);
  delivery->SetBounds(12, 92, 140, 24);
  delivery->SetParent(form);

  Application().Run();
  return 0;
}
