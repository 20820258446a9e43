#pragma once

#include <functional>

namespace trovana::ui {

// Hears, while it lives, of changes of the system's palette, colours and theme.
class TcxSystemPaletteChangedNotifier {
 public:
  // Primary receivers are called before the others: they refresh what the others read.
  explicit TcxSystemPaletteChangedNotifier(bool primary = false);
  TcxSystemPaletteChangedNotifier(bool primary, std::function<void()> handler);
  TcxSystemPaletteChangedNotifier(const TcxSystemPaletteChangedNotifier&) = delete;
  TcxSystemPaletteChangedNotifier& operator=(const TcxSystemPaletteChangedNotifier&) = delete;
  virtual ~TcxSystemPaletteChangedNotifier();

  // Tells every receiver, as a change on the desktop does.
  static void NotifyAll();

 protected:
  // Calls the handler, if there is one.
  virtual void SystemColorsChanged();

 private:
  std::function<void()> FHandler;
  bool FPrimary;
};

}  // namespace trovana::ui
