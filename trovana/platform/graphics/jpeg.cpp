#include "trovana/platform/graphics/jpeg.h"

namespace trovana {

TROVANA_DEFINE_CLASS(TJPEGImage)

}  // namespace trovana
