// Values that the library's painting code shares, and the classes that get each kind of adapter
// unless the skin manager is told otherwise.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace trovana {
class StartupUnit;
}

namespace trovana::skin {

// A component or control with this `Tag` is never given an adapter or a provider by the library;
// the provider's own auxiliary forms carry it.
inline constexpr intptr_t kNeverSkinnedTag = -98;

// The skinned scroll bars' default arrow length: the system's width of a horizontal scroll-bar
// arrow once the library has started.
inline int DefaultArrowLength = 16;

// One kind of adapter, and the classes that get it by default, one name a line. The kinds for
// controls of other component sets list no class: their text is a single blank.
struct TacAdapterKind {
  std::wstring_view Kind;
  std::wstring_view Classes;
};

inline constexpr int kAdapterKindCount = 17;

inline constexpr std::array<TacAdapterKind, kAdapterKindCount> kDefaultAdapterKinds = {{
    {L"Edit",
     L"TEdit\r\nTMemo\r\nTMaskEdit\r\nTLabeledEdit\r\nTHotKey\r\nTListBox\r\nTCheckListBox\r\n"
     L"TRichEdit\r\nTDateTimePicker"},
    {L"Button", L"TButton"},
    {L"BitBtn", L"TBitBtn"},
    {L"CheckBox", L"TCheckBox\r\nTRadioButton\r\nTGroupButton"},
    {L"ComboBox", L"TComboBox\r\nTColorBox"},
    {L"Grid", L"TStringGrid\r\nTDrawGrid"},
    {L"GroupBox", L"TGroupBox\r\nTRadioGroup"},
    {L"ListView", L"TListView"},
    {L"Panel", L"TPanel"},
    {L"TreeView", L"TTreeView"},
    {L"wwEdit", L" "},
    {L"GridEh", L" "},
    {L"VirtualTree", L" "},
    {L"PageControl", L"TPageControl"},
    {L"TabControl", L"TTabControl"},
    {L"ToolBar", L"TToolBar"},
    {L"StatusBar", L"TStatusBar"},
}};

// Reads the system's arrow width into DefaultArrowLength, which keeps it when the unit stops.
extern StartupUnit sConst;

}  // namespace trovana::skin
