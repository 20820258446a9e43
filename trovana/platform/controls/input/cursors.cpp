#include "trovana/platform/controls/input/cursors.h"

namespace trovana {

std::span<const IntegerName> NamesOf(TCursor) {
  static constexpr IntegerName kNames[] = {
      {Ord(crDefault), L"crDefault"},
      {Ord(crNone), L"crNone"},
      {Ord(crArrow), L"crArrow"},
      {Ord(crCross), L"crCross"},
      {Ord(crIBeam), L"crIBeam"},
      {Ord(crSizeNESW), L"crSizeNESW"},
      {Ord(crSizeNS), L"crSizeNS"},
      {Ord(crSizeNWSE), L"crSizeNWSE"},
      {Ord(crSizeWE), L"crSizeWE"},
      {Ord(crUpArrow), L"crUpArrow"},
      {Ord(crHourGlass), L"crHourGlass"},
      {Ord(crDrag), L"crDrag"},
      {Ord(crNoDrop), L"crNoDrop"},
      {Ord(crHSplit), L"crHSplit"},
      {Ord(crVSplit), L"crVSplit"},
      {Ord(crMultiDrag), L"crMultiDrag"},
      {Ord(crNo), L"crNo"},
      {Ord(crAppStart), L"crAppStart"},
      {Ord(crHelp), L"crHelp"},
      {Ord(crHandPoint), L"crHandPoint"},
      {Ord(crSizeAll), L"crSizeAll"},
  };
  return kNames;
}

}  // namespace trovana
