#pragma once

#include "trovana/platform/core/enum.h"
#include "trovana/platform/core/set.h"

namespace trovana {

TROVANA_ENUM(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient);
TROVANA_ENUM(TAnchorKind, akLeft, akTop, akRight, akBottom);
using TAnchors = Set<TAnchorKind>;

TROVANA_ENUM(TAlignment, taLeftJustify, taRightJustify, taCenter);
TROVANA_ENUM(TBiDiMode, bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign,
             bdRightToLeftReadingOnly);

// Controls other than forms know only bsNone and bsSingle.
TROVANA_ENUM(TFormBorderStyle, bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin);
using TBorderStyle = TFormBorderStyle;

TROVANA_ENUM(TBevelCut, bvNone, bvLowered, bvRaised, bvSpace);
TROVANA_ENUM(TBevelKind, bkNone, bkTile, bkSoft, bkFlat);
TROVANA_ENUM(TBevelEdge, beLeft, beTop, beRight, beBottom);
using TBevelEdges = Set<TBevelEdge>;

TROVANA_ENUM(TScrollBarKind, sbHorizontal, sbVertical);
TROVANA_ENUM(TScrollStyle, ssNone, ssHorizontal, ssVertical, ssBoth);
// In the order of the system's SB_ codes.
TROVANA_ENUM(TScrollCode, scLineUp, scLineDown, scPageUp, scPageDown, scPosition, scTrack, scTop,
             scBottom, scEndScroll);

TROVANA_ENUM(TDragMode, dmManual, dmAutomatic);
TROVANA_ENUM(TDragKind, dkDrag, dkDock);
TROVANA_ENUM(TDragState, dsDragEnter, dsDragLeave, dsDragMove);

TROVANA_ENUM(TImeMode, imDisable, imClose, imOpen, imDontCare);

// What a class of controls is like; set while the control is created.
TROVANA_ENUM(TControlStyleFlag, csAcceptsControls, csCaptureMouse, csDesignInteractive,
             csClickEvents, csFramed, csSetCaption, csOpaque, csDoubleClicks, csFixedWidth,
             csFixedHeight, csNoDesignVisible, csReplicatable, csNoStdEvents, csDisplayDragImage,
             csParentBackground);
using TControlStyle = Set<TControlStyleFlag>;

// What a control is in the middle of.
TROVANA_ENUM(TControlStateFlag, csLButtonDown, csClicked, csPrintClient, csReadingState,
             csAlignmentNeeded, csFocusing, csCreating, csPaintCopy, csCustomPaint,
             csDestroyingHandle, csDocking, csRecreating, csAligning);
using TControlState = Set<TControlStateFlag>;

TROVANA_ENUM(TScalingFlag, sfLeft, sfTop, sfWidth, sfHeight, sfFont);
using TScalingFlags = Set<TScalingFlag>;

using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;

}  // namespace trovana
