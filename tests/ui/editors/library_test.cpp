#include <gtest/gtest.h>

#include <algorithm>

#include "trovana/ui/data/filter/filter_strings.h"
#include "trovana/ui/data/support/data_strings.h"
#include "trovana/ui/editors/dropdown/combo/combo_properties.h"
#include "trovana/ui/editors/dropdown/image_combo/image_combo_properties.h"
#include "trovana/ui/editors/dropdown/popup_edit.h"
#include "trovana/ui/editors/edit/properties/properties.h"
#include "trovana/ui/editors/masks/mask_properties.h"
#include "trovana/ui/editors/support/editor_strings.h"
#include "trovana/ui/editors/text/text_properties.h"
#include "trovana/ui/foundation/base/registered_classes.h"
#include "trovana/ui/foundation/base/resource_strings.h"

namespace trovana::ui {
namespace {

TEST(EditorsLibraryTest, OffersItsEditorsByNameAndDescription) {
  const struct {
    TClass properties;
    const wchar_t* name;
    const wchar_t* description;
  } cases[] = {
      {ClassOf<TcxTextEditProperties>(), L"TextEdit", L"Represents a single line text editor"},
      {ClassOf<TcxMaskEditProperties>(), L"MaskEdit", L"Represents a generic masked edit control."},
      {ClassOf<TcxComboBoxProperties>(), L"ComboBox", L"Represents the combo box editor"},
      {ClassOf<TcxPopupEditProperties>(), L"PopupEdit",
       L"Represents an edit control with a dropdown list"},
      {ClassOf<TcxImageComboBoxProperties>(), L"ImageComboBox",
       L"Represents an editor displaying the list of images and text strings within the dropdown "
       L"window"},
  };
  const TcxRegisteredClasses& registry = GetEditPropertiesRegistry();
  for (const auto& [properties, name, description] : cases) {
    int index = 0;
    while (index < registry.GetCount() && registry.GetItem(index) != properties) ++index;
    ASSERT_LT(index, registry.GetCount()) << name;
    EXPECT_EQ(registry.GetDisplayName(index), name);
    EXPECT_EQ(registry.GetDescription(index), description);
  }
}

TEST(EditorsLibraryTest, ItsTextsAndTheDataLayersGoThroughTheRepository) {
  TdxResourceStringsRepository& repository = dxGetResourceStringsRepository();
  const TdxProductResourceStrings* editors = repository.FindProduct(L"Trovana Editors");
  ASSERT_NE(editors, nullptr);
  EXPECT_NE(std::ranges::find(editors->GetStrings(), &scxSEditRepositoryTextItem),
            editors->GetStrings().end());

  repository.SetReplacement(scxSEditRepositoryTextItem, L"Line|One line");
  EXPECT_EQ(cxGetLocalizedResString(scxSEditRepositoryTextItem), L"Line|One line");
  repository.RemoveReplacement(scxSEditRepositoryTextItem);

  // The data layer reads its texts through the hook that the editors' start-up set.
  repository.SetReplacement(cxSFilterOperatorEqual, L"is");
  EXPECT_EQ(DataResourceString(cxSFilterOperatorEqual), L"is");
  repository.RemoveReplacement(cxSFilterOperatorEqual);
  EXPECT_EQ(DataResourceString(cxSFilterOperatorEqual), L"equals");
}

}  // namespace
}  // namespace trovana::ui
