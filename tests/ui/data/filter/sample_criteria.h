#pragma once

#include <gtest/gtest.h>

#include <array>

#include "trovana/ui/data/filter/filter_criteria.h"

namespace trovana::test {

// Something to link conditions to, with the one value that it has in every record.
class TSampleField : public TObject {
  TROVANA_CLASS(TSampleField, TObject)

 public:
  int Id = 0;
  std::wstring Name;
  Variant Value;
};

// Criteria over the fields Price (id 5) and Name (id 6), whose captions are in brackets.
class TSampleCriteria : public ui::TcxFilterCriteria {
  TROVANA_CLASS(TSampleCriteria, ui::TcxFilterCriteria)

 public:
  void Create() override;

  TSampleField* Price() const { return FFields[0].get(); }
  TSampleField* Name() const { return FFields[1].get(); }

  int LinkToId(TObject* link) const override { return As<TSampleField>(link)->Id; }
  std::wstring LinkToName(TObject* link) const override { return As<TSampleField>(link)->Name; }
  TObject* IdToLink(int id) const override;
  TObject* NameToLink(const std::wstring& name) const override;
  ClassRef<ui::TcxFilterCriteriaItem> ConditionClass() const override;
  void DefineProperties(TFiler& filer) override;

 private:
  std::array<Owned<TSampleField>, 2> FFields;
};

class SampleCriteriaTest : public testing::Test {
 protected:
  // Adds "(Price > 5) AND (NOT ((Name LIKE 'a%') OR (Name = NULL)))".
  void AddSampleTree();

  const Owned<TSampleCriteria> Criteria = New<TSampleCriteria>();
};

}  // namespace trovana::test
