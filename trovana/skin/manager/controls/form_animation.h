// Painting whole forms: a tree of controls into one bitmap, the non-windowed children of a
// container over their proper background, the faded look of a disabled control, and the
// cross-fade that shows a form's new look over a picture of its old one.
#pragma once

#include <windows.h>

#include <cstdint>

#include "trovana/platform/controls/custom_control.h"
#include "trovana/platform/core/geometry.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/skin/manager/pixels/parent_cache.h"

namespace trovana {
class TCustomForm;
class TWinControl;
}  // namespace trovana

namespace trovana::skin {

// Covers a form while its new look fades in; it paints neither its frame nor its background.
class TOutputWindow : public TCustomControl {
  TROVANA_CLASS(TOutputWindow, TCustomControl)

 public:
  void Create(TComponent* owner) override;
  // Just after the form among its parent's controls.
  void PlaceAfterForm(TCustomForm& form);

 protected:
  void CreateParams(TCreateParams& params) override;
  void Dispatch(TMessage& message) override;
};

// The picture of the screen under the form before a change, and the window that covers it; both
// live only while AnimateFormChange runs. The form owns the window, and a handler may free it.
inline Owned<TBitmap> AnimationSnapshot;
inline Link<TOutputWindow> AnimationWindow;

// Takes the picture of the screen under the form, and shows the covering window over it.
void ShowOutputWindow(TCustomForm& form);
// Fades from the snapshot to the form's look in steps of 8 ms for about `time` milliseconds; 7 or
// less shows the new look at once. The form draws again afterwards.
void AnimateFormChange(TCustomForm& form, uint32_t time);

// The control and its windowed descendants, each at its place, from the origin of the bitmap's
// device context.
void PaintWindowTree(TBitmap& bitmap, TWinControl& control);
// The container's visible children without a window, each over what lies behind it, at their
// places moved by `offset`.
void PaintGraphicControls(HDC dc, TWinControl& container, TPoint offset);

// Bits of `fadeKind`.
inline constexpr uint8_t kFadeBlend = 1;
inline constexpr uint8_t kFadeGrey = 2;
// The look of a disabled control in its 24-bit picture: grey, and 40 % of itself over what lies
// behind it (the cache, when ready, at `cacheOffset`; else the background colour).
void FadeDisabled(TBitmap& bitmap, uint8_t fadeKind, const TControl* control, TPoint cacheOffset,
                  const TacParentCache& cache);

}  // namespace trovana::skin
