// What the tab controls and their painters say to each other.
#pragma once

#include "trovana/platform/core/enum.h"
#include "trovana/platform/core/geometry.h"
#include "trovana/platform/core/set.h"

namespace trovana::ui {

// The stock tab control has enumerators of these names too; in this namespace ours hide them.
TROVANA_ENUM(TcxTabPosition, tpTop, tpBottom, tpLeft, tpRight);

TROVANA_ENUM(TcxPCNavigatorPosition, npLeftTop, npLeftBottom, npRightTop, npRightBottom);
TROVANA_ENUM(TcxPCNavigatorButton, nbTopLeft, nbBottomRight, nbGoDialog, nbClose);
using TcxPCNavigatorButtons = Set<TcxPCNavigatorButton>;
enum class TcxPCButtonState { kNormal, kPressed, kHot, kDisabled };

TROVANA_ENUM(TcxPCOption, pcoAlwaysShowGoDialogButton, pcoCloseButton, pcoFixedTabWidthWhenRotated,
             pcoGoDialog, pcoGradient, pcoGradientClientArea, pcoNoArrows, pcoRedrawOnResize,
             pcoSort, pcoTopToBottomText, pcoUsePageColorForTab);
using TcxPCOptions = Set<TcxPCOption>;

using TcxPCStyleID = int;
inline constexpr TcxPCStyleID kDefaultTabStyle = 0;  // Whichever the look and feel selects.
inline constexpr TcxPCStyleID kTabsStyle = 1;
inline constexpr TcxPCStyleID kButtonsStyle = 2;
inline constexpr TcxPCStyleID kFlatButtonsStyle = 3;
inline constexpr TcxPCStyleID kExtraFlatStyle = 5;
inline constexpr TcxPCStyleID kUltraFlatStyle = 6;
inline constexpr TcxPCStyleID kFlatStyle = 7;
inline constexpr TcxPCStyleID kOffice11Style = 8;
inline constexpr TcxPCStyleID kSlantedStyle = 9;
inline constexpr TcxPCStyleID kOneNoteStyle = 10;

enum class TcxPCStandardStyle { kTabs, kButtons, kFlatButtons };

enum class TcxTabChange {
  kContent,
  kColor,
  kEnabled,
  kFocus,
  kHighlighted,
  kHot,
  kMainTab,
  kSize,
  kPressed,
  kSelected,
  kKeyboardFocus
};

// The way a caption reads.
enum class TcxTabTextDirection { kHorizontal, kBottomToTop, kTopToBottom };

// The side that a tab really lies on, and whether its caption reads across, upwards or downwards.
enum class TcxTabOrientation {
  kTop = 1,
  kTopUpwards,
  kTopDownwards,
  kLeftUpwards,
  kLeftDownwards,
  kLeft,
  kRightUpwards,
  kRightDownwards,
  kRight,
  kBottom,
  kBottomUpwards,
  kBottomDownwards
};

// Two lengths that go together, such as the room before and after a caption.
struct TcxPCDistance {
  int First = 0;
  int Second = 0;

  constexpr int Sum() const { return First + Second; }
  constexpr TcxPCDistance SwappedIf(bool swap) const {
    return swap ? TcxPCDistance{Second, First} : *this;
  }
};

// A run of visible indexes, both ends included.
struct TcxPCIndexRange {
  int First = -1;
  int Last = -1;

  constexpr bool IsEmpty() const { return First < 0 || Last < First; }
  constexpr bool Contains(int index) const { return !IsEmpty() && index >= First && index <= Last; }
  constexpr bool operator==(const TcxPCIndexRange&) const = default;
};

// Where a painter wants the rows. The near side is the top or left, the far side the opposite one.
struct TcxPCTabsArea {
  TRect ExtendedRect;  // All that tabs may cover, the raised main tab included.
  int NearBorderOffset = 0;
  int FarBorderOffset = 0;
  int MinDistanceBetweenAreas = 0;
  int RowWidth = 0;
  TRect NormalRect;  // The rows are stacked in this.
};

// Where the image and the caption of the tab being painted went.
struct TcxPCTabContent {
  TRect ImageRect;
  TRect TextRect;
  int VisibleIndex = -1;
};

}  // namespace trovana::ui
