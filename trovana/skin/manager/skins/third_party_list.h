#pragma once

#include <array>
#include <string>

#include "trovana/platform/core/persistent.h"
#include "trovana/skin/manager/common/constants.h"

namespace trovana::skin {

// The class names of controls that get a skin adapter of each kind, one name a line. The kinds
// are those of kDefaultAdapterKinds, by index.
class ThirdPartyList : public TPersistent {
  TROVANA_CLASS(ThirdPartyList, TPersistent)

 public:
  static void Publish(PropertyTable<Self>& table);

  // An index outside the kinds reads as nothing and writes nothing.
  std::wstring GetListText(int index) const;
  void SetListText(int index, std::wstring_view text);

  static std::wstring_view DefaultText(int index);

 protected:
  void Create() override;

 private:
  std::array<std::wstring, kAdapterKindCount> FLists;
};

}  // namespace trovana::skin
