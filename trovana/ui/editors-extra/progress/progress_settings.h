#pragma once

#include <cstdint>
#include <string>

#include "trovana/platform/core/enum.h"
#include "trovana/platform/graphics/color.h"

namespace trovana::ui {

TROVANA_ENUM(TcxProgressBarAnimationPath, cxapCycle, cxapPingPong);
TROVANA_ENUM(TcxProgressBarBevelOuter, cxbvNone, cxbvLowered, cxbvRaised);
TROVANA_ENUM(TcxProgressBarBarStyle, cxbsSolid, cxbsLEDs, cxbsGradient, cxbsGradientLEDs,
             cxbsBitmap, cxbsBitmapLEDs, cxbsAnimation, cxbsAnimationLEDs);
TROVANA_ENUM(TcxProgressBarOrientation, cxorHorizontal, cxorVertical);
TROVANA_ENUM(TcxProgressBarTextStyle, cxtsPercent, cxtsPosition, cxtsText);

// 0 to 20; the animation moves twice as many pixels at each tick.
using TcxProgressBarAnimationSpeed = std::uint8_t;
using TcxBorderWidth = std::uint16_t;

// How a progress bar looks and moves. The properties own these, and each view info has a copy.
struct TcxProgressBarSettings {
  bool IsVertical() const { return Orientation == cxorVertical; }
  bool IsGlass() const { return BarStyle == cxbsAnimation || BarStyle == cxbsAnimationLEDs; }
  bool IsGradient() const { return BarStyle == cxbsGradient || BarStyle == cxbsGradientLEDs; }
  bool IsTiled() const { return BarStyle == cxbsBitmap || BarStyle == cxbsBitmapLEDs; }
  bool HasLEDs() const {
    return BarStyle == cxbsLEDs || BarStyle == cxbsGradientLEDs || BarStyle == cxbsBitmapLEDs ||
           BarStyle == cxbsAnimationLEDs;
  }

  TcxProgressBarBarStyle BarStyle = cxbsSolid;
  TcxProgressBarBevelOuter BarBevelOuter = cxbvNone;
  TcxProgressBarOrientation Orientation = cxorHorizontal;
  TcxBorderWidth BorderWidth = 0;
  TColor BeginColor = TColor(0x800000);
  TColor EndColor = TColor(0xFFFFFF);
  bool TransparentImage = true;

  bool ShowText = true;
  bool SolidTextColor = false;
  TcxProgressBarTextStyle ShowTextStyle = cxtsPercent;
  TcxProgressBarOrientation TextOrientation = cxorHorizontal;
  std::wstring Text;

  bool ShowOverload = false;
  double OverloadValue = 80;
  TColor OverloadBeginColor = TColor(0x8080FF);
  TColor OverloadEndColor = TColor(0xFF00FF);

  bool ShowPeak = false;
  double PeakValue = 0;
  TColor PeakColor = TColor(0x0000FF);
  int PeakSize = 2;

  bool Marquee = false;
  TcxProgressBarAnimationPath AnimationPath = cxapCycle;
  TcxProgressBarAnimationSpeed AnimationSpeed = 10;
  std::uint32_t AnimationRestartDelay = 0;
};

}  // namespace trovana::ui
