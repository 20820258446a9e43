#include "trovana/ui/foundation/themes/palette_notifier.h"

#include <algorithm>
#include <vector>

#include "trovana/platform/core/lists.h"

namespace trovana::ui {
namespace {

// Never freed: receivers may be destroyed at any point of the shut-down.
std::vector<TcxSystemPaletteChangedNotifier*>& Receivers() {
  static auto* const receivers = new std::vector<TcxSystemPaletteChangedNotifier*>;
  return *receivers;
}

}  // namespace

TcxSystemPaletteChangedNotifier::TcxSystemPaletteChangedNotifier(bool primary)
    : TcxSystemPaletteChangedNotifier(primary, nullptr) {}

TcxSystemPaletteChangedNotifier::TcxSystemPaletteChangedNotifier(bool primary,
                                                                 std::function<void()> handler)
    : FHandler(std::move(handler)), FPrimary(primary) {
  Receivers().push_back(this);
}

TcxSystemPaletteChangedNotifier::~TcxSystemPaletteChangedNotifier() {
  std::erase(Receivers(), this);
}

void TcxSystemPaletteChangedNotifier::NotifyAll() {
  auto receivers = Receivers();
  // The primary receivers first, each group in the order of registration.
  std::stable_partition(
      receivers.begin(), receivers.end(),
      [](const TcxSystemPaletteChangedNotifier* receiver) { return receiver->FPrimary; });
  for (TcxSystemPaletteChangedNotifier* receiver : receivers) {
    if (HasItem(Receivers(), receiver)) receiver->SystemColorsChanged();
  }
}

void TcxSystemPaletteChangedNotifier::SystemColorsChanged() {
  if (FHandler) FHandler();
}

}  // namespace trovana::ui
