#pragma once

#include "trovana/ui/editors-extra/progress/progress_settings.h"
#include "trovana/ui/editors/text/text_view_info.h"
#include "trovana/ui/foundation/controls/timer.h"
#include "trovana/ui/foundation/drawing/bitmap.h"

namespace trovana::ui {

class TcxCustomProgressBarProperties;

inline constexpr wchar_t kProgressPercentSuffix[] = L" %";

// Where the parts of a progress bar lie.
struct TcxProgressBarLayout {
  void Offset(int dx, int dy);
  bool operator==(const TcxProgressBarLayout&) const = default;

  TRect Outer;
  // The filled part, up to the threshold where there is an overload.
  TRect Bar;
  std::optional<TRect> Overload;
  std::optional<TRect> Peak;
  // The moving block, before it is moved.
  TRect Block;
};

// The calculated look of a progress bar. That of a stand-alone bar also runs its animation.
class TcxCustomProgressBarViewInfo : public TcxCustomTextEditViewInfo {
  TROVANA_CLASS(TcxCustomProgressBarViewInfo, TcxCustomTextEditViewInfo)

 public:
  const TcxProgressBarSettings& GetSettings() const { return FSettings; }
  // Starts the animation anew when a setting that steers it changes.
  void SetSettings(const TcxProgressBarSettings& value);
  const TcxProgressBarLayout& GetLayout() const { return FLayout; }
  void SetLayout(const TcxProgressBarLayout& value) { FLayout = value; }
  // Null unless the style is a bitmap one and the properties have an image.
  const TBitmap* GetTile() const { return FTile.get(); }
  void UpdateTile(const TcxCustomProgressBarProperties& properties);

  // How much of `length` lies between Min and the value.
  int GetLengthUpTo(double value, int length) const;
  int GetPercentDone() const;
  // Empty unless ShowText is on.
  std::wstring GetShownText() const;

  // The length of the moving block, and whether it sets out forwards (1) or backwards (-1).
  virtual int GetAnimationBlockSize() const { return 50; }
  virtual int GetAnimationDirection() const { return 1; }
  bool IsAnimating() const { return FAnimationTimer != nullptr; }
  TRect GetAnimationBlock() const;
  void StartAnimation();

  virtual void PaintBar(TcxCanvas& canvas);

  // TcxCustomTextEditViewInfo. The text goes on a canvas whose origin is the outer rectangle's.
  void PaintText(TcxCanvas& canvas) override;
  std::optional<TcxEditHint> QueryHintInRect(TcxCanvas&, TPoint, const TRect&) override {
    return std::nullopt;
  }
  void Offset(int dx, int dy) override;
  void Paint(TcxCanvas& canvas) override;

  double Min = 0;
  double Max = 0;
  double Position = 0;
  bool TransparentBackground = false;

 private:
  double GetRange() const { return Max == Min ? 1 : Max - Min; }
  double GetFilledValue() const { return FSettings.Marquee ? Min + GetRange() : Position; }

  bool IsAnimationWanted() const;
  std::pair<int, int> GetAnimationLimits() const;
  void ResetAnimation();
  void AnimationTick(TObject* sender);
  void StepAnimation();
  void StartRestartDelay();

  TcxProgressBarSettings FSettings;
  TcxProgressBarLayout FLayout;
  Owned<TcxBitmap> FPaintBitmap;
  Owned<TcxBitmap> FChunkSlice;
  Owned<TBitmap> FTile;
  int FTileRevision = 0;

  Owned<TcxTimer> FAnimationTimer;
  Owned<TcxTimer> FRestartDelayTimer;
  int FAnimationOffset = 0;
  int FAnimationStep = 0;
};

}  // namespace trovana::ui
