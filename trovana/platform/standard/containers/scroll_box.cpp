#include "trovana/platform/standard/containers/scroll_box.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/standard/base/native_control.h"

namespace trovana {
namespace {

constexpr TSize kDefaultSize(185, 105);

}  // namespace

TROVANA_DEFINE_CLASS(TScrollBox)

void TScrollBox::Publish(PropertyTable<Self>& table) {
  table.Include(PublishStockProperties);
  table.Expose({"Ctl3D", "ParentCtl3D", "OnDblClick", "OnResize"});
  table.Expose("AutoScroll").Default(true);
  table.Add("BorderStyle", &Self::GetBorderStyle, &Self::SetBorderStyle).Default(bsSingle);
}

void TScrollBox::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csDoubleClicks});
  SetAutoScroll(true);
  SetBounds(0, 0, kDefaultSize.cx, kDefaultSize.cy);
}

void TScrollBox::SetBorderStyle(TBorderStyle value) {
  if (std::exchange(FBorderStyle, value) != value) RecreateWnd();
}

void TScrollBox::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  AddBorder(params, FBorderStyle, GetCtl3D());
}

}  // namespace trovana
