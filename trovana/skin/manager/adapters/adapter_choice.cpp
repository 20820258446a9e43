#include "trovana/skin/manager/adapters/adapter_choice.h"

#include "trovana/platform/controls/win_control.h"
#include "trovana/platform/core/text/string_list.h"
#include "trovana/skin/manager/adapters/button_adapters.h"
#include "trovana/skin/manager/adapters/check_box_adapter.h"
#include "trovana/skin/manager/adapters/combo_box_adapters.h"
#include "trovana/skin/manager/adapters/container_adapters.h"
#include "trovana/skin/manager/adapters/edit_adapters.h"
#include "trovana/skin/manager/adapters/header_adapters.h"
#include "trovana/skin/manager/adapters/status_bar_adapter.h"
#include "trovana/skin/manager/adapters/tab_adapters.h"
#include "trovana/skin/manager/adapters/tool_bar_adapters.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/skins/skin_manager.h"
#include "trovana/skin/manager/skins/third_party_list.h"
#include "trovana/skin/manager/state/common_data.h"

namespace trovana::skin {
namespace {

// The list kinds, in the order of the skin manager's lists.
enum TListKind {
  kEdits,
  kButtons,
  kBitButtons,
  kCheckBoxes,
  kComboBoxes,
  kGrids,
  kGroupBoxes,
  kListViews,
  kPanels,
  kTreeViews,
  kWWEdits,
  kGridEh,
  kVirtualTrees,
  kPageControls,
  kTabControls,
  kToolBars,
  kStatusBars
};

bool Listed(const TStrings& list, std::wstring_view className) {
  for (int i = 0; i < list.GetCount(); ++i) {
    if (list.Get(i) == className) return true;
  }
  return false;
}

}  // namespace

Owned<TacMainWnd> AdaptListedControl(TWinControl& control, TsCommonData& data,
                                     TsSkinManager& manager) {
  if (!control.HandleAllocated() || !control.GetParent()) return nullptr;
  const HWND handle = control.GetHandle();
  if (SkinCommandIsOne(handle, SKC_IS_SKINNED)) return nullptr;
  for (int kind = 0; kind < kAdapterKindCount; ++kind) {
    if (!Listed(manager.GetThirdList(kind), control.ClassName())) continue;
    switch (kind) {
      case kEdits:
        return New<TacEditWnd>(handle, &data, &manager, L"EDIT", true);
      case kComboBoxes:
        return New<TacComboBoxWnd>(handle, &data, &manager, L"EDIT", true);
      case kGrids:
        return New<TacGridWnd>(handle, &data, &manager, L"EDIT", true);
      case kListViews:
        return New<TacListViewWnd>(handle, &data, &manager, L"EDIT", true);
      case kTreeViews:
        return New<TacTreeViewWnd>(handle, &data, &manager, L"EDIT", true);
      case kWWEdits:
        return New<TacWWComboBoxWnd>(control, &data, &manager, L"EDIT", true);
      case kGridEh:
        return New<TacGridEhWnd>(handle, &data, &manager, L"EDIT", true);
      case kVirtualTrees:
        return New<TacVirtualTreeViewWnd>(handle, &data, &manager, L"EDIT", true);
      case kButtons:
        data.SetSkinSection(L"BUTTON");
        return New<TacBtnWnd>(handle, &data, &manager, L"BUTTON", true);
      case kBitButtons:
        data.SetSkinSection(L"BUTTON");
        return New<TacBitBtnWnd>(handle, &data, &manager, L"BUTTON", true);
      case kCheckBoxes:
        data.SetSkinSection(L"CHECKBOX");
        return New<TacCheckBoxWnd>(handle, &data, &manager, L"", true);
      case kGroupBoxes:
        data.SetSkinSection(L"GROUPBOX");
        return New<TacGroupBoxWnd>(handle, &data, &manager, L"", true);
      case kPanels:
        data.SetSkinSection(L"PANEL");
        return New<TacPanelWnd>(handle, &data, &manager, L"PANEL", true);
      case kPageControls:
        data.SetSkinSection(L"PAGECONTROL");
        return New<TacPageControlWnd>(handle, &data, &manager, L"PAGECONTROL", true);
      case kTabControls:
        data.SetSkinSection(L"PAGECONTROL");
        return New<TacTabControlWnd>(handle, &data, &manager, L"PAGECONTROL", true);
      case kToolBars:
        data.SetSkinSection(L"TOOLBAR");
        return New<TacToolBarControlWnd>(handle, &data, &manager, L"TOOLBAR", true);
      case kStatusBars:
        data.SetSkinSection(L"STATUSBAR");
        return New<TacStatusBarWnd>(handle, &data, &manager, L"STATUSBAR", true);
      default:
        // The manager has no further lists.
        return nullptr;
    }
  }
  return nullptr;
}

}  // namespace trovana::skin
