#pragma once

#include "trovana/ui/pagecontrol/painters/custom_painter.h"

namespace trovana::ui {

// The styles of the tab controls: the program's painter classes, in the order of registration.
class TcxPCPaintersFactory {
 public:
  static void RegisterPainterClass(TcxPCPainterClass painterClass);
  static void UnregisterPainterClass(TcxPCPainterClass painterClass);
  static int GetPainterClassCount();
  static TcxPCPainterClass GetPainterClass(int index);
  // None for a style that is not registered.
  static TcxPCPainterClass FindPainterClass(TcxPCStyleID style);

  // The style that the look and feel selects, or -1; a later class overrules an earlier one.
  static TcxPCStyleID FindLookAndFeelStyleID(const TcxLookAndFeel& look);
  // The style to use in place of that -1.
  static TcxPCStyleID GetDefaultStyleID(const TcxLookAndFeel& look);

  static Owned<TcxPCCustomPainter> GetPainterInstance(TcxPCPainterClass painterClass,
                                                      TcxCustomTabControl* control);
};

}  // namespace trovana::ui
