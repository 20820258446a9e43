#include "trovana/ui/foundation/look/skin_painters.h"

#include <string>
#include <vector>

#include "trovana/platform/core/text/text.h"
#include "trovana/ui/foundation/look/look_and_feel.h"

namespace trovana::ui {
namespace {

struct Skin {
  std::wstring Name;
  const TcxCustomLookAndFeelPainter* Painter;
};

constinit std::vector<Skin> skins;

bool Remove(std::wstring_view name) {
  return std::erase_if(skins, [&](const Skin& skin) { return SameText(skin.Name, name); }) > 0;
}

}  // namespace

void cxRegisterSkinPainter(std::wstring_view name, const TcxCustomLookAndFeelPainter& painter) {
  Remove(name);
  skins.push_back({std::wstring(name), &painter});
  RootLookAndFeel().Refresh();
}

void cxUnregisterSkinPainter(std::wstring_view name) {
  if (Remove(name)) RootLookAndFeel().Refresh();
}

const TcxCustomLookAndFeelPainter* cxFindSkinPainter(std::wstring_view name) {
  if (name.empty()) return nullptr;
  for (const Skin& skin : skins) {
    if (SameText(skin.Name, name)) return skin.Painter;
  }
  return nullptr;
}

}  // namespace trovana::ui
