#include <gtest/gtest.h>

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/foundation/look/look_and_feel.h"
#include "trovana/ui/foundation/styles/style_repository.h"

namespace trovana::ui {
namespace {

constexpr int kHeader = 0;
constexpr int kFooter = 1;

class TSampleStyles : public TcxStyles {
  TROVANA_CLASS(TSampleStyles, TcxStyles)

 public:
  std::vector<int> Changes;

 protected:
  void Changed(int index) override { Changes.push_back(index); }
  TcxPaintParams GetDefaultViewParams(int, TObject*) override {
    return {.Color = clSilver, .TextColor = clGray};
  }

 private:
  static void Publish(PropertyTable<Self>& table) {
    table.Add("Header", &Self::GetValue, &Self::SetValue, kHeader);
  }
};
TROVANA_DEFINE_CLASS(TSampleStyles)

class TSampleSheet : public TcxCustomStyleSheet {
  TROVANA_CLASS(TSampleSheet, TcxCustomStyleSheet)

 public:
  ClassRef<TcxCustomStyles> GetStylesClass() const override { return ClassOf<TSampleStyles>(); }
};
TROVANA_DEFINE_CLASS(TSampleSheet)

// A form's stand-in that has styles and a look and feel of its own.
class TStyledRoot : public TComponent {
  TROVANA_CLASS(TStyledRoot, TComponent)

 public:
  TSampleStyles& GetStyles() const { return *FStyles; }
  TcxLookAndFeel& GetLookAndFeel() const { return *FLookAndFeel; }

  std::vector<TComponent*> GetChildren(TComponent*) override {
    std::vector<TComponent*> children = GetComponents();
    std::erase_if(children, [](const TComponent* child) { return child->HasParent(); });
    return children;
  }

 private:
  static void Publish(PropertyTable<Self>& table) {
    table.Add("LookAndFeel", &Self::GetLookAndFeel);
    table.Add("Styles", &Self::GetStyles);
  }

  Owned<TSampleStyles> FStyles = New<TSampleStyles>(this);
  Owned<TcxLookAndFeel> FLookAndFeel = New<TcxLookAndFeel>(this);
};
TROVANA_DEFINE_CLASS(TStyledRoot)

class StylesTest : public testing::Test {
 protected:
  Owned<TStyledRoot> FRoot = New<TStyledRoot>(nullptr);
  TSampleStyles& FStyles = FRoot->GetStyles();
  TcxStyleRepository* FRepository = NewIn<TcxStyleRepository>(FRoot.get());
  TcxStyle* FStyle = FRepository->CreateStyle();
};

TEST_F(StylesTest, EachAttributeComesFromTheFirstThatHasIt) {
  TcxStyle* chosen = FRepository->CreateStyle();
  chosen->SetColor(clRed);
  FStyle->SetColor(clBlue);
  FStyle->GetFont().SetStyle(fsBold);
  FStyle->GetBitmap().SetSize(2, 2);
  FStyles.SetValue(kHeader, FStyle);
  EXPECT_EQ(FStyles.GetViewParams(kHeader, nullptr, chosen),
            (TcxPaintParams{&FStyle->GetBitmap(), clRed, &FStyle->GetFont(), clGray}));

  FStyle->SetAssignedValues(svColor);
  EXPECT_EQ(FStyles.GetViewParams(kHeader), (TcxPaintParams{nullptr, clBlue, nullptr, clGray}));
  EXPECT_EQ(FStyles.GetBitmap(kHeader), nullptr);
}

TEST_F(StylesTest, HearOfChangesAndForgetWhatIsFreed) {
  FStyles.SetValue(kHeader, FStyle);
  FStyles.SetValue(kFooter, FStyle);
  FStyles.Changes.clear();
  FStyle->SetTextColor(clRed);
  FStyle->SetTextColor(clRed);
  FRepository->Free();
  EXPECT_EQ(FStyles.Changes, (std::vector{kHeader, kFooter, kHeader, kFooter}));
  EXPECT_EQ(FStyles.GetCount(), 0);
}

TEST_F(StylesTest, ASheetFillsTheGapsExceptWhileTheOwnerIsWritten) {
  TcxCustomStyleSheet* sheet = FRepository->CreateStyleSheet(ClassOf<TSampleSheet>());
  sheet->GetStyles().SetValue(kHeader, FStyle);
  FStyles.SetStyleSheet(sheet);
  EXPECT_EQ(FStyles.GetValue(kHeader), FStyle);
  FRoot->SetStateFlag(csWriting, true);
  EXPECT_EQ(FStyles.GetValue(kHeader), nullptr);
  FRoot->SetStateFlag(csWriting, false);

  EXPECT_THROW(sheet->GetStyles().SetStyleSheet(sheet), EInvalidOperation);
  EXPECT_THROW(New<TcxStyles>(nullptr)->SetStyleSheet(sheet), EInvalidOperation);

  FStyles.Changes.clear();
  FStyle->SetColor(clRed);
  sheet->Free();
  EXPECT_EQ(FStyles.Changes, std::vector(2, TcxCustomStyles::kAllIndexes));
  EXPECT_EQ(FStyles.GetValue(kHeader), nullptr);
}

TEST_F(StylesTest, OnlyAssignedValuesAreStoredAndTheyComeBack) {
  FRepository->SetName(L"Repository");
  FStyle->SetName(L"Heading");
  FStyle->SetColor(clRed);
  FStyle->GetFont().SetHeight(-20);
  FStyles.SetValue(kHeader, FStyle);
  FRoot->GetLookAndFeel().SetKind(TcxLookAndFeel::kDefaultKind);

  const auto copy = New<TStyledRoot>(nullptr);
  LoadComponentFromText(ComponentToText(*FRoot), *copy);
  const TcxStyle* style = copy->GetStyles().GetValue(kHeader);
  ASSERT_NE(style, nullptr);
  EXPECT_EQ(style->GetStyleRepository(), copy->FindComponent(L"Repository"));
  EXPECT_EQ(style->GetAssignedValues(), TcxStyleValues({svColor, svFont}));
  EXPECT_TRUE(style->GetFont().Equals(FStyle->GetFont()));
  EXPECT_EQ(copy->GetLookAndFeel().GetAssignedValues(), TcxLookAndFeelValues(lfvKind));
}

}  // namespace
}  // namespace trovana::ui
