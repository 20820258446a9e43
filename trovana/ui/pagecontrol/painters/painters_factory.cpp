#include "trovana/ui/pagecontrol/painters/painters_factory.h"

#include "trovana/ui/pagecontrol/support/tab_strings.h"

namespace trovana::ui {
namespace {

std::vector<TcxPCPainterClass>& Classes() {
  static std::vector<TcxPCPainterClass> classes;
  return classes;
}

TcxPCStyleID FindLastStyle(bool (TcxPCCustomPainter::*test)(const TcxLookAndFeel&) const,
                           const TcxLookAndFeel& look) {
  TcxPCStyleID found = -1;
  for (TcxPCPainterClass painterClass : Classes()) {
    if (std::invoke(test, painterClass.operator->(), look)) found = painterClass->GetStyleID();
  }
  return found;
}

}  // namespace

void TcxPCPaintersFactory::RegisterPainterClass(TcxPCPainterClass painterClass) {
  if (!HasItem(Classes(), painterClass)) Classes().push_back(painterClass);
}

void TcxPCPaintersFactory::UnregisterPainterClass(TcxPCPainterClass painterClass) {
  std::erase(Classes(), painterClass);
}

int TcxPCPaintersFactory::GetPainterClassCount() { return CountOf(Classes()); }

TcxPCPainterClass TcxPCPaintersFactory::GetPainterClass(int index) {
  return ItemAt(Classes(), index);
}

TcxPCPainterClass TcxPCPaintersFactory::FindPainterClass(TcxPCStyleID style) {
  for (TcxPCPainterClass painterClass : Classes()) {
    if (painterClass->GetStyleID() == style) return painterClass;
  }
  return nullptr;
}

TcxPCStyleID TcxPCPaintersFactory::FindLookAndFeelStyleID(const TcxLookAndFeel& look) {
  return FindLastStyle(&TcxPCCustomPainter::HasLookAndFeel, look);
}

TcxPCStyleID TcxPCPaintersFactory::GetDefaultStyleID(const TcxLookAndFeel& look) {
  if (Classes().empty()) {
    RaiseTabError(L"TcxPCPaintersFactory.GetDefaultStyleID", scxPCNoRegisteredStyles);
  }
  const TcxPCStyleID style = FindLastStyle(&TcxPCCustomPainter::IsDefaultForLookAndFeel, look);
  return style != -1 ? style : Classes().front()->GetStyleID();
}

Owned<TcxPCCustomPainter> TcxPCPaintersFactory::GetPainterInstance(TcxPCPainterClass painterClass,
                                                                   TcxCustomTabControl* control) {
  if (!painterClass) {
    RaiseTabError(L"TcxPCPaintersFactory.GetPainterInstance", scxPCPainterClassError);
  }
  return painterClass.New(control);
}

}  // namespace trovana::ui
