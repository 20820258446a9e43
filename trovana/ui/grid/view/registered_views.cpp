#include "trovana/ui/grid/view/registered_views.h"

#include <memory>

namespace trovana::ui {
namespace {

std::unique_ptr<TcxGridRegisteredViews>& RegisteredViews() {
  static std::unique_ptr<TcxGridRegisteredViews> views;
  return views;
}

bool IsDataBaseView(const std::wstring& displayName) { return displayName.starts_with(L"DB"); }

}  // namespace

int TcxGridRegisteredViews::CompareItems(int first, int second) const {
  const bool firstLast = IsDataBaseView(GetDisplayName(first));
  const bool secondLast = IsDataBaseView(GetDisplayName(second));
  if (firstLast != secondLast) return firstLast ? 1 : -1;
  return TcxRegisteredClasses::CompareItems(first, second);
}

TcxGridRegisteredViews& cxGridRegisteredViews() {
  auto& views = RegisteredViews();
  if (!views) views = std::make_unique<TcxGridRegisteredViews>();
  return *views;
}

void cxFreeGridRegisteredViews() { RegisteredViews().reset(); }

}  // namespace trovana::ui
