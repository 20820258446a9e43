#include "trovana/ui/foundation/drawing/png_image.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TdxPNGImage)

}  // namespace trovana::ui
