#include "trovana/skin/manager/skins/third_party_list.h"

#include "trovana/platform/core/property_table.h"

namespace trovana::skin {
namespace {

bool IsKind(int index) { return index >= 0 && index < kAdapterKindCount; }

}  // namespace

TROVANA_DEFINE_CLASS(ThirdPartyList)

void ThirdPartyList::Publish(PropertyTable<Self>& table) {
  const struct {
    std::string_view Name;
    int Index;
  } properties[] = {
      {"ThirdEdits", 0},      {"ThirdButtons", 1},      {"ThirdBitBtns", 2},
      {"ThirdCheckBoxes", 3}, {"ThirdGroupBoxes", 6},   {"ThirdListViews", 7},
      {"ThirdPanels", 8},     {"ThirdGrids", 5},        {"ThirdTreeViews", 9},
      {"ThirdComboBoxes", 4}, {"ThirdWWEdits", 10},     {"ThirdVirtualTrees", 12},
      {"ThirdGridEh", 11},    {"ThirdPageControl", 13}, {"ThirdTabControl", 14},
      {"ThirdToolBar", 15},   {"ThirdStatusBar", 16},
  };
  for (const auto& [name, index] : properties) {
    table.Add(name, &Self::GetListText, &Self::SetListText, index)
        .Default(std::wstring(DefaultText(index)));
  }
}

void ThirdPartyList::Create() {
  for (int i = 0; i < kAdapterKindCount; ++i) FLists[i] = DefaultText(i);
}

std::wstring ThirdPartyList::GetListText(int index) const {
  return IsKind(index) ? FLists[index] : std::wstring();
}

void ThirdPartyList::SetListText(int index, std::wstring_view text) {
  if (IsKind(index)) FLists[index] = text;
}

std::wstring_view ThirdPartyList::DefaultText(int index) {
  return IsKind(index) ? kDefaultAdapterKinds[index].Classes : std::wstring_view();
}

}  // namespace trovana::skin
