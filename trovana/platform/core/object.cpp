#include "trovana/platform/core/object.h"

#include <algorithm>
#include <array>

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/objects_being_created.h"
#include "trovana/platform/core/property.h"

namespace trovana {

bool ClassInfo::InheritsFrom(const ClassInfo& ancestor) const {
  for (const ClassInfo* each = this; each; each = each->FParent) {
    if (each == &ancestor) return true;
  }
  return false;
}

TObject* ClassInfo::Allocate() const {
  TObject* object = FAllocator();
  if (!object) throw EAbstractError(L"Class " + std::wstring(FName) + L" is abstract");
  return object;
}

const PropertyList& ClassInfo::Properties() const {
  if (!FProperties) {
    PropertyList list = FParent ? FParent->Properties() : PropertyList();
    FPublisher(list);
    FProperties = new PropertyList(std::move(list));
  }
  return *FProperties;
}

const TObject& ClassInfo::Prototype() const {
  if (!FPrototype) FPrototype = Allocate();
  return *FPrototype;
}

#ifdef TROVANA_CHECKED
namespace {

ObjectMemory gObjectMemory{[](std::size_t size) { return ::operator new(size); },
                           [](void* block) { ::operator delete(block); }};

// Objects are made on one thread, and each Create returns before the one that called it. Those
// deeper than this, which no object comes near, are not listed. The list takes no heap memory,
// which a test counts.
constexpr std::size_t kDeepestCreation = 256;
std::array<const TObject*, kDeepestCreation> gBeingCreated{};
std::size_t gCreationDepth = 0;

void CreateBegun(const TObject* object) {
  if (gCreationDepth < kDeepestCreation) gBeingCreated[gCreationDepth] = object;
  ++gCreationDepth;
}

void CreateEnded() { --gCreationDepth; }

}  // namespace

void SetObjectMemory(const ObjectMemory& memory) { gObjectMemory = memory; }

std::span<const TObject* const> ObjectsBeingCreated() {
  return std::span(gBeingCreated).first(std::min(gCreationDepth, kDeepestCreation));
}

void* TObject::operator new(std::size_t size) { return gObjectMemory.Allocate(size); }

void TObject::operator delete(void* block) noexcept { gObjectMemory.Release(block); }
#endif

constinit const ClassInfo TObject::kClassInfo(L"TObject", nullptr, &Lifecycle::Allocate<TObject>,
                                              &Lifecycle::Publish<TObject>);

TObject::~TObject() = default;

void TObject::Free() noexcept {
  if (FFreeing) return;
  if (FFreeDeferrals > 0) {
    FFreeDeferred = true;
    return;
  }
  FFreeing = true;
  try {
    BeforeDestruction();
  } catch (...) {
    ReportCurrentException();
  }
  DestroyAndDelete();
}

void TObject::DestroyAndDelete() noexcept {
  FFreeing = true;
  try {
    Destroy();
  } catch (...) {
    // The ancestors' clean-up has not run, so others may still point here: the memory must stay.
    ReportCurrentException();
    return;
  }
  FDestroyed = true;
  while (FLinks) FLinks->Attach(nullptr, nullptr);
  if (FPins == 0) delete this;
}

bool TObject::InheritsFrom(TClass ancestor) const { return ClassType().InheritsFrom(ancestor); }

const PropertyInfo* TObject::FindProperty(std::wstring_view name) const {
  return OwnClassInfo().Properties().Find(name);
}

// The object is pinned while its Create runs: a handler raised meanwhile may free it, as its owner
// goes, and Create must still return through it.
Lifecycle::Birth::Birth(const ClassInfo& info) : Object(info.Allocate()) {
  ++Object->FPins;
#ifdef TROVANA_CHECKED
  CreateBegun(Object);
#endif
}

Lifecycle::Birth::~Birth() {
  if (!Object) return;
#ifdef TROVANA_CHECKED
  CreateEnded();
#endif
  if (!Unpin()) Object->DestroyAndDelete();
}

// An object freed before its Create returned is not handed out.
TObject* Lifecycle::Birth::Finish() {
#ifdef TROVANA_CHECKED
  CreateEnded();
#endif
  if (Unpin()) {
    Object = nullptr;
    return nullptr;
  }
  Owned<TObject> created(std::exchange(Object, nullptr));
  created->AfterConstruction();
  return created.release();
}

bool Lifecycle::Birth::Unpin() {
  --Object->FPins;
  if (!Object->FDestroyed) return false;
  if (Object->FPins == 0) delete Object;
  return true;
}

void RaiseInvalidCast(const ClassInfo* actual, const ClassInfo& wanted) {
  throw EInvalidCast(L"Invalid class typecast: " + std::wstring(actual ? actual->Name() : L"nil") +
                     L" is not a " + std::wstring(wanted.Name()));
}

KeepAlive::~KeepAlive() {
  if (FObject && --FObject->FPins == 0 && FObject->FDestroyed) delete FObject;
}

// An object on its way out is past deferring: its Free has begun.
DeferFree::DeferFree(TObject* object)
    : FObject(object), FPin(object), FDeferring(object && !object->FFreeing) {
  if (FDeferring) ++FObject->FFreeDeferrals;
}

DeferFree::~DeferFree() {
  if (!FDeferring || --FObject->FFreeDeferrals > 0) return;
  if (std::exchange(FObject->FFreeDeferred, false)) FObject->Free();
}

void LinkBase::Attach(const TObject* object, const void* pointer) {
  if (object && object->FDestroyed) return Attach(nullptr, nullptr);
  FPointer = pointer;
  if (object == FObject) return;
  if (FObject) {
    (FPrevious ? FPrevious->FNext : FObject->FLinks) = FNext;
    if (FNext) FNext->FPrevious = FPrevious;
  }
  FObject = object;
  FPrevious = nullptr;
  FNext = object ? std::exchange(object->FLinks, this) : nullptr;
  if (FNext) FNext->FPrevious = this;
}

}  // namespace trovana
