// The numbers by which a skin's description says what a caption button does.
#pragma once

namespace trovana::winskin {

inline constexpr int kActionNone = -1;
inline constexpr int kActionClose = 0;
inline constexpr int kActionMaximize = 1;
inline constexpr int kActionMinimize = 2;
inline constexpr int kActionIcon = 3;
inline constexpr int kActionHelp = 4;
inline constexpr int kActionMDIMinimize = 7;
inline constexpr int kActionMDIRestore = 8;
inline constexpr int kActionMDIClose = 9;
inline constexpr int kActionOtherIcon = 11;

// The alignment and the visibility of the buttons of a maximized MDI child.
inline constexpr int kInMenuBar = 100;

constexpr bool ShowsWindowIcon(int action) {
  return action == kActionIcon || action == kActionOtherIcon;
}

}  // namespace trovana::winskin
