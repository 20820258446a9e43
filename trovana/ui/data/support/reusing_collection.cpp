#include "trovana/ui/data/support/reusing_collection.h"

#include "trovana/platform/core/scope.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxCollection)

void TcxCollection::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TCollection*>(source);
  if (!other) return Inherited::Assign(source);
  if (GetCount() == 0 && other->GetCount() == 0) return;

  UpdateLock lock(*this);
  for (int i = 0; i < other->GetCount(); ++i) {
    (i < GetCount() ? GetItem(i) : Add())->Assign(other->GetItem(i));
  }
  while (GetCount() > other->GetCount()) Delete(GetCount() - 1);
}

}  // namespace trovana::ui
