#include "tests/ui/grid/filter/filter_source_fixture.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TTestFilterSource)

void TTestFilterSource::Create(TComponent* owner) {
  Inherited::Create(owner);
  for (Owned<TComponent>& link : Links) link = New<TComponent>(nullptr);
  Properties = New<TcxTextEditProperties>(nullptr);
  Criteria = New<TcxFilterControlCriteria>(this);
}

void TTestFilterSource::Destroy() {
  Criteria.reset();
  Properties.reset();
  for (Owned<TComponent>& link : Links) link.reset();
  Inherited::Destroy();
}

}  // namespace trovana::ui
