#include "trovana/platform/graphics/graphics_object.h"

namespace trovana {

TROVANA_DEFINE_CLASS(TGraphicsObject)

}  // namespace trovana
