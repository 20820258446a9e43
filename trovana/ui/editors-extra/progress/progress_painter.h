// The painting of a progress bar into a buffer whose origin is the outer rectangle's corner.
#pragma once

#include "trovana/ui/editors-extra/progress/progress_view_info.h"

namespace trovana::ui {

// Everything but the text. A transparent cell takes its ground from `destination`, and the theme's
// chunk is kept in `chunkSlice` from one painting to the next.
void PaintProgressBar(TcxCustomProgressBarViewInfo& info, TcxCanvas& buffer, TcxCanvas& destination,
                      Owned<TcxBitmap>& chunkSlice);
void PaintProgressText(const TcxCustomProgressBarViewInfo& info, TcxCanvas& buffer);

}  // namespace trovana::ui
