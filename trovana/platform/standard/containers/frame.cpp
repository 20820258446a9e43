#include "trovana/platform/standard/containers/frame.h"

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/platform/standard/base/native_control.h"

namespace trovana {
namespace {

constexpr TSize kDefaultSize(320, 240);

}  // namespace

TROVANA_DEFINE_CLASS(TCustomFrame)

void TCustomFrame::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csDoubleClicks});
  SetBounds(0, 0, kDefaultSize.cx, kDefaultSize.cy);
  LoadComponentResources(*this);
}

std::vector<TComponent*> TCustomFrame::GetChildren(TComponent* root) {
  std::vector<TComponent*> children = Inherited::GetChildren(root);
  if (root != this) return children;
  for (TComponent* component : GetComponents()) {
    if (!component->HasParent()) children.push_back(component);
  }
  return children;
}

TROVANA_DEFINE_CLASS(TFrame)

void TFrame::Publish(PropertyTable<Self>& table) {
  table.Include(PublishStockProperties);
  table.Expose({"AutoScroll", "AutoSize", "OnDblClick", "OnResize"});
}

}  // namespace trovana
