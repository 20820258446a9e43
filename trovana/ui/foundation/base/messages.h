// The private window messages of the component libraries, kept together so that none collide.
#pragma once

namespace trovana::ui {

// Posted to a button with a drop-down menu.
inline constexpr unsigned CXM_DROPDOWNMENUREQUEST = 0x8065;
inline constexpr unsigned CXM_DROPDOWNMENUCLOSED = 0x8066;

// Posted to a popup window.
inline constexpr unsigned CXM_POPUPCLOSEREQUEST = 0x807D;
inline constexpr unsigned CXM_POPUPSHOWREQUEST = 0x807E;
inline constexpr unsigned CXM_POPUPCONTROLCHAR = 0x8096;  // For its focused control.

// Posted to a container or an editor.
inline constexpr unsigned CXM_CONTAINERREFRESH = 0x807F;
inline constexpr unsigned CXM_UPDATESCROLLBARS = 0x8080;
inline constexpr unsigned CXM_SYNCHRONIZELOOKUP = 0x8097;  // After a paste.

}  // namespace trovana::ui
