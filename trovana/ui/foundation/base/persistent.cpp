#include "trovana/ui/foundation/base/persistent.h"

namespace trovana::ui {

TROVANA_DEFINE_CLASS(TcxInterfacedPersistent)

TROVANA_DEFINE_CLASS(TcxOwnedInterfacedCollection)

void TcxOwnedInterfacedCollection::Destroy() {
  FDestroying = true;
  Inherited::Destroy();
}

void TcxOwnedInterfacedCollection::Update(TCollectionItem* item) {
  Inherited::Update(item);
  if (!FDestroying) OnChange(this, item);
}

}  // namespace trovana::ui
