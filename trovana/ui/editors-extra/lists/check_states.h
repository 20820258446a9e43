// The edit value of a row of checks, in the four forms in which it can be written.
#pragma once

#include <string>
#include <vector>

#include "trovana/platform/core/values/variant.h"
#include "trovana/ui/foundation/painters/painter_types.h"

namespace trovana::ui {

// cvfCaptions: "1:A;2:Bc" holds the captions of the grayed items, then those of the checked ones.
// cvfIndices: "1,3;0,2" holds their indices. cvfInteger: bit i is set when item i is checked.
// cvfStatesString: "0120" holds a digit for each item.
TROVANA_ENUM(TcxCheckStatesValueFormat, cvfCaptions, cvfIndices, cvfInteger, cvfStatesString);

// One state for each item.
using TcxCheckStates = std::vector<TcxCheckBoxState>;

// What the formats need to know of the items.
class IcxCheckItems {
 public:
  virtual int GetCheckItemCount() const = 0;
  virtual std::wstring GetCheckItemCaption(int index) const = 0;

 protected:
  ~IcxCheckItems() = default;
};

// The integer form holds no more than this many items.
inline constexpr int kMaxIntegerCheckItems = 64;

Variant CheckStatesToValue(const TcxCheckStates& states, TcxCheckStatesValueFormat format,
                           const IcxCheckItems& items);
// A value that does not read in the format leaves every item unchecked, and gives false.
bool CheckStatesFromValue(const Variant& value, TcxCheckStatesValueFormat format,
                          const IcxCheckItems& items, TcxCheckStates& states);

}  // namespace trovana::ui
