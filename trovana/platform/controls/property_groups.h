// Lists of the properties that TControl and TWinControl offer, for `table.Expose(kMouseEvents)`.
#pragma once

#include <string_view>

namespace trovana {

inline constexpr std::string_view kLayoutProperties[] = {"Align", "Anchors", "Constraints"};
inline constexpr std::string_view kColorProperties[] = {"Color", "ParentColor"};
inline constexpr std::string_view kFontProperties[] = {"Font", "ParentFont"};
inline constexpr std::string_view kHintProperties[] = {"ParentShowHint", "ShowHint"};
inline constexpr std::string_view kBiDiProperties[] = {"BiDiMode", "ParentBiDiMode"};
inline constexpr std::string_view kDragProperties[] = {"DragCursor", "DragKind", "DragMode"};
inline constexpr std::string_view kMouseEvents[] = {"OnMouseDown", "OnMouseEnter", "OnMouseLeave",
                                                    "OnMouseMove", "OnMouseUp"};
inline constexpr std::string_view kWheelEvents[] = {"OnMouseWheel", "OnMouseWheelDown",
                                                    "OnMouseWheelUp"};
inline constexpr std::string_view kDragEvents[] = {"OnDragDrop", "OnDragOver",  "OnEndDock",
                                                   "OnEndDrag",  "OnStartDock", "OnStartDrag"};

// For windowed controls only.
inline constexpr std::string_view kTabProperties[] = {"TabOrder", "TabStop"};
inline constexpr std::string_view kImeProperties[] = {"ImeMode", "ImeName"};
inline constexpr std::string_view kBevelProperties[] = {"BevelEdges", "BevelInner", "BevelOuter",
                                                        "BevelKind", "BevelWidth"};
inline constexpr std::string_view kDockSiteProperties[] = {"DockSite", "OnDockDrop", "OnDockOver",
                                                           "OnGetSiteInfo", "OnUnDock"};
inline constexpr std::string_view kFocusEvents[] = {"OnEnter", "OnExit"};
inline constexpr std::string_view kKeyEvents[] = {"OnKeyDown", "OnKeyPress", "OnKeyUp"};

// What nearly every control publishes: Anchors, Constraints, Enabled, PopupMenu, Visible, OnClick,
// OnContextPopup, and the hint, drag and mouse lists above.
template <class Table>
void ExposeControlBasics(Table& table) {
  table.Expose({"Anchors", "Constraints", "Enabled", "PopupMenu", "Visible"});
  table.Expose(kHintProperties);
  table.Expose(kDragProperties);
  table.Expose({"OnClick", "OnContextPopup"});
  table.Expose(kMouseEvents);
  table.Expose(kDragEvents);
}

// The same, and the tab, focus and key lists.
template <class Table>
void ExposeWinControlBasics(Table& table) {
  ExposeControlBasics(table);
  table.Expose(kTabProperties);
  table.Expose(kFocusEvents);
  table.Expose(kKeyEvents);
}

}  // namespace trovana
