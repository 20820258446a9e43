#include "tests/platform/controls/probe.h"

#include "trovana/platform/controls/application.h"
#include "trovana/platform/controls/property_groups.h"
#include "trovana/platform/core/property_table.h"

namespace trovana::test {

TROVANA_DEFINE_CLASS(TProbe)

void TProbe::Publish(PropertyTable<Self>& table) {
  ExposeWinControlBasics(table);
  table.Expose({"Align", "Text"});
  table.Expose(kColorProperties);
  table.Expose(kFontProperties);
  table.Redefine("TabStop").Default(true);
}

void TProbe::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(GetControlStyle() + csAcceptsControls);
  SetTabStop(true);
}

void TProbe::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  SetFocus();
  if (!IsDestroying()) Inherited::MouseDown(button, shift, x, y);
}

void TProbe::Dispatch(TMessage& message) {
  OnMessage(message);
  if (message.Msg != WM_GETDLGCODE) return Inherited::Dispatch(message);
  message.Result = DialogCode;
}

void TProbe::Paint() {
  GetCanvas().SetFont(GetFont());
  GetCanvas().GetBrush().SetStyle(bsClear);
  GetCanvas().TextOut(0, 0, GetText());
  OnPaint(this);
}

TROVANA_DEFINE_CLASS(TSwatch)

void TSwatch::Paint() {
  GetCanvas().GetBrush().SetColor(GetColor());
  // Larger than the control, to show whether it is clipped.
  GetCanvas().FillRect(GetClientRect().Inflated(50, 50));
  OnPaint(this);
}

ErrorLog::ErrorLog() {
  Application().OnException = [this](TObject*, const Exception& error) {
    Messages.push_back(error.Message());
  };
}

ErrorLog::~ErrorLog() { Application().OnException = nullptr; }

}  // namespace trovana::test
