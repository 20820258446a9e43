// The looks that the gallery offers for all of its pages.
#include "gallery/catalog.h"
#include "trovana/ui/foundation/look/look_and_feel.h"

namespace trovana::gallery {
namespace {

using namespace ui;

Look MakeLook(const wchar_t* name, TcxLookAndFeelKind kind, bool native = false) {
  return {name, [=] {
            RootLookAndFeel().SetKind(kind);
            RootLookAndFeel().SetNativeStyle(native);
          }};
}

const Registration kLooks(std::vector<Look>{
    MakeLook(L"Ultra-flat", lfUltraFlat), MakeLook(L"Flat", lfFlat),
    MakeLook(L"Standard", lfStandard), MakeLook(L"Gradient", lfOffice11),
    MakeLook(L"Themed", lfUltraFlat, true)});

}  // namespace
}  // namespace trovana::gallery
