#include <gtest/gtest.h>

#include "trovana/ui/editors-extra/progress/progress_properties.h"
#include "trovana/ui/editors-extra/spin/spin_edit.h"
#include "trovana/ui/editors/edit/properties/buttons.h"

namespace trovana::ui {
namespace {

TEST(ProgressBarFilterTest, AProgressColumnIsFilteredWithASpinEditorInTheBarsRange) {
  const auto source = New<TcxProgressBarProperties>(nullptr);
  source->SetMin(10);
  source->SetMax(90);
  const auto helper = FilterEditsController().LookupHelper(ClassOf<TcxProgressBarProperties>());
  ASSERT_EQ(helper, FilterEditHelperOf<TcxFilterProgressBarHelper>());
  EXPECT_TRUE(helper->KeepsButtons());
  const Owned<TcxCustomEdit> edit = CreateFilterEditor(helper, source.get());
  auto& spin = *As<TcxSpinEdit>(edit.get());
  TcxCustomEditProperties& properties = *spin.GetActiveProperties();
  EXPECT_EQ(properties.GetMinValue(), 10);
  EXPECT_EQ(properties.GetMaxValue(), 90);
  EXPECT_EQ(properties.GetButtons()->GetCount(), 2) << "the spin buttons";
  EXPECT_FALSE(properties.GetReadOnly());
}

}  // namespace
}  // namespace trovana::ui
