// A component whose filter the filter control and the filter builder edit in tests.
#pragma once

#include "trovana/platform/core/component.h"
#include "trovana/ui/data/storage/value_types.h"
#include "trovana/ui/editors/text/text_properties.h"
#include "trovana/ui/grid/filter/filter_control_criteria.h"
#include "trovana/ui/grid/filter/filter_source.h"

namespace trovana::ui {

// A component with two fields, "Name" (text) and "Size" (a number), and a filter of its own.
class TTestFilterSource : public TComponent,
                          public IcxFilterControl,
                          public IcxFilterControlCriteriaOwner {
  TROVANA_CLASS(TTestFilterSource, TComponent)

 public:
  void Create(TComponent* owner) override;
  void Destroy() override;

  TcxFilterCriteria* GetCriteria() const override { return Criteria.get(); }
  int GetCount() const override { return FieldCount; }
  std::wstring GetCaption(int index) const override { return index == 0 ? L"Name" : L"Size"; }
  std::wstring GetFieldName(int index) const override { return GetCaption(index); }
  TObject* GetItemLink(int index) const override { return Links[index].get(); }
  int GetItemLinkID(int index) const override { return index; }
  std::wstring GetItemLinkName(int index) const override { return GetCaption(index); }
  TcxCustomEditProperties* GetProperties(int) const override { return Properties.get(); }
  TcxValueTypeClass GetValueType(int index) const override {
    return index == 0 ? ValueTypeOf<TcxStringValueType>() : ValueTypeOf<TcxIntegerValueType>();
  }
  IcxFilterControl* GetFilterLink() const override { return const_cast<TTestFilterSource*>(this); }

  TObject* Name() const { return Links[0].get(); }
  TObject* Size() const { return Links[1].get(); }

  int FieldCount = 2;
  Owned<TComponent> Links[2];
  // Those of every field; a text editor's unless a test puts others.
  Owned<TcxCustomEditProperties> Properties;
  Owned<TcxFilterControlCriteria> Criteria;
};

}  // namespace trovana::ui
