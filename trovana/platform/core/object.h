// The object model: the root class, its two-phase life, class references and self-clearing links.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "trovana/platform/core/win32.h"

// Opens the declaration of every descendant of TObject. The parent must be its first base class.
#define TROVANA_CLASS(Name, Parent)                                                \
 public:                                                                           \
  using Self = Name;                                                               \
  using Inherited = Parent;                                                        \
  static const ::trovana::ClassInfo kClassInfo;                                    \
                                                                                   \
 protected:                                                                        \
  Name();                                                                          \
  ~Name() override;                                                                \
                                                                                   \
 private:                                                                          \
  const ::trovana::ClassInfo& OwnClassInfo() const override { return kClassInfo; } \
  friend struct ::trovana::Lifecycle;

// Stands once for each class, in its source file, where the types of all members are complete.
#define TROVANA_DEFINE_CLASS(Name)                                                               \
  Name::Name() = default;                                                                        \
  Name::~Name() = default;                                                                       \
  constinit const ::trovana::ClassInfo Name::kClassInfo(L## #Name, &Name::Inherited::kClassInfo, \
                                                        &::trovana::Lifecycle::Allocate<Name>,   \
                                                        &::trovana::Lifecycle::Publish<Name>);

namespace trovana {

class LinkBase;
class PropertyInfo;
class PropertyList;
class TObject;
template <class T>
class ClassRef;
template <class T>
class PropertyTable;

// What is known of a class at run time. Code handles it through ClassRef.
class ClassInfo {
 public:
  using Allocator = TObject* (*)();
  using Publisher = void (*)(PropertyList&);

  constexpr ClassInfo(std::wstring_view name, const ClassInfo* parent, Allocator allocator,
                      Publisher publisher)
      : FName(name), FParent(parent), FAllocator(allocator), FPublisher(publisher) {}
  ClassInfo(const ClassInfo&) = delete;
  ClassInfo& operator=(const ClassInfo&) = delete;

  std::wstring_view Name() const { return FName; }
  const ClassInfo* Parent() const { return FParent; }
  bool InheritsFrom(const ClassInfo& ancestor) const;

  // An object that awaits its Create. Raises EAbstractError for an abstract class.
  TObject* Allocate() const;

  // Both are made at first use and last as long as the process.
  const PropertyList& Properties() const;
  const TObject& Prototype() const;

 private:
  std::wstring_view FName;
  const ClassInfo* FParent;
  Allocator FAllocator;
  Publisher FPublisher;
  mutable const PropertyList* FProperties = nullptr;
  mutable const TObject* FPrototype = nullptr;
};

// The root of all classes that have class references, published properties and links.
//
// An object is born in two steps, so that set-up and clean-up reach a descendant's overrides:
// New<T>(args) allocates it and calls Create(args) and AfterConstruction; Free calls
// BeforeDestruction and Destroy and releases it. When Create raises, only Destroy runs. An object
// that a handler frees before its Create returns, as its owner goes, comes back null.
class TObject {
 public:
  using Self = TObject;
  static const ClassInfo kClassInfo;

  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;

  // Ends the object's life; a second call while that is under way does nothing. An exception from
  // the clean-up goes to ReportCurrentException. Inside a DeferFree scope the end waits for the
  // scope.
  void Free() noexcept;

  ClassRef<TObject> ClassType() const;
  std::wstring_view ClassName() const { return OwnClassInfo().Name(); }
  bool InheritsFrom(ClassRef<TObject> ancestor) const;

  // The published property of that name, in any case; null when there is none.
  const PropertyInfo* FindProperty(std::wstring_view name) const;

#ifdef TROVANA_CHECKED
  // Checked builds take the memory of objects from ObjectMemory.
  static void* operator new(std::size_t size);
  static void operator delete(void* block) noexcept;
#endif

 protected:
  TObject() = default;
  virtual ~TObject();

  virtual void Create() {}
  virtual void AfterConstruction() {}
  virtual void BeforeDestruction() {}
  virtual void Destroy() {}

 private:
  friend class DeferFree;
  friend class KeepAlive;
  friend class LinkBase;
  friend struct Lifecycle;

  virtual const ClassInfo& OwnClassInfo() const { return kClassInfo; }
  void DestroyAndDelete() noexcept;

  mutable LinkBase* FLinks = nullptr;
  mutable int FPins = 0;
  int FFreeDeferrals = 0;
  bool FFreeDeferred = false;
  bool FFreeing = false;
  bool FDestroyed = false;
};

#ifdef TROVANA_CHECKED
// Where checked builds take the memory of objects from, the ordinary heap unless a test sets
// another: one that puts each object on pages of its own, for example, makes any use of an object
// after its Free fault at once. Set it before any object is made that it should hold. Its Release
// is given every object's memory, also that of objects made before it was set.
struct ObjectMemory {
  void* (*Allocate)(std::size_t size);
  void (*Release)(void* block);
};
void SetObjectMemory(const ObjectMemory& memory);
#endif

// The deleter of Owned: it calls Free, which runs Destroy before the destructor.
struct FreeObject {
  template <class T>
  void operator()(T* object) const {
    object->Free();
  }
};

// The sole owner of an object.
template <class T>
using Owned = std::unique_ptr<T, FreeObject>;

// Runs the steps of an object's birth; every class befriends it, so Create need not be public.
struct Lifecycle {
  template <class T>
  static TObject* Allocate() {
    if constexpr (std::is_abstract_v<T>) {
      return nullptr;
    } else {
      return new T;
    }
  }

  template <class T>
  static void Publish(PropertyList& list) {
    if constexpr (requires { static_cast<void (*)(PropertyTable<T>&)>(&T::Publish); }) {
      PropertyTable<T> table(list);
      T::Publish(table);
    }
  }

  template <class T, class... Args>
  static Owned<T> Construct(const ClassInfo& info, Args&&... args) {
    Birth birth(info);
    static_cast<T*>(birth.Object)->Create(std::forward<Args>(args)...);
    return Owned<T>(static_cast<T*>(birth.Finish()));
  }

  template <class T, class Constructor, class... Args>
  static Owned<T> ConstructWith(const ClassInfo& info, Constructor constructor, Args&&... args) {
    Birth birth(info);
    (static_cast<T*>(birth.Object)->*constructor)(std::forward<Args>(args)...);
    return Owned<T>(static_cast<T*>(birth.Finish()));
  }

 private:
  // Destroys the half-made object unless Finish is reached.
  struct Birth {
    explicit Birth(const ClassInfo& info);
    Birth(const Birth&) = delete;
    ~Birth();
    // Null when the object was freed meanwhile.
    TObject* Finish();

    // Whether the object was freed meanwhile; its memory goes with the last pin.
    bool Unpin();

    TObject* Object;
  };
};

template <class T, class... Args>
Owned<T> New(Args&&... args) {
  static_assert(std::is_same_v<typename T::Self, T>, "the class lacks TROVANA_CLASS");
  return Lifecycle::Construct<T>(T::kClassInfo, std::forward<Args>(args)...);
}

// Like New, with another method in the place of Create: NewWith<TEdit>(&TEdit::CreateInplace, ...).
template <class T, class Constructor, class... Args>
Owned<T> NewWith(Constructor constructor, Args&&... args) {
  return Lifecycle::ConstructWith<T>(T::kClassInfo, constructor, std::forward<Args>(args)...);
}

[[noreturn]] void RaiseInvalidCast(const ClassInfo* actual, const ClassInfo& wanted);

// Names the class T or one of its descendants, or none. T may be incomplete where it is declared.
template <class T>
class ClassRef {
 public:
  constexpr ClassRef() = default;
  constexpr ClassRef(std::nullptr_t) {}
  // The caller vouches that the class descends from T.
  constexpr explicit ClassRef(const ClassInfo* info) : FInfo(info) {}
  template <class Descendant>
  requires(!std::is_same_v<T, Descendant> &&
           (std::is_same_v<T, TObject> ||
            std::is_base_of_v<T, Descendant>)) constexpr ClassRef(ClassRef<Descendant> other)
      : FInfo(other.Info()) {}

  constexpr explicit operator bool() const { return FInfo != nullptr; }
  template <class Other>
  constexpr bool operator==(ClassRef<Other> other) const {
    return FInfo == other.Info();
  }
  constexpr bool operator==(std::nullptr_t) const { return FInfo == nullptr; }

  constexpr const ClassInfo* Info() const { return FInfo; }
  std::wstring_view Name() const { return FInfo ? FInfo->Name() : std::wstring_view(); }
  ClassRef<TObject> Parent() const { return ClassRef<TObject>(FInfo->Parent()); }
  const PropertyList& Properties() const { return FInfo->Properties(); }

  template <class Ancestor>
  bool InheritsFrom(ClassRef<Ancestor> ancestor) const {
    return FInfo && ancestor && FInfo->InheritsFrom(*ancestor.Info());
  }

  // The same class as a reference to a descendant of Other; none when it is no such descendant.
  template <class Other>
  ClassRef<Other> Cast() const {
    return ClassRef<Other>(FInfo && FInfo->InheritsFrom(Other::kClassInfo) ? FInfo : nullptr);
  }

  // Makes an object of the class through T's virtual Create.
  template <class... Args>
  Owned<T> New(Args&&... args) const {
    return Lifecycle::Construct<T>(Checked(), std::forward<Args>(args)...);
  }
  template <class Constructor, class... Args>
  Owned<T> NewWith(Constructor constructor, Args&&... args) const {
    return Lifecycle::ConstructWith<T>(Checked(), constructor, std::forward<Args>(args)...);
  }

  // Asks a question of the class itself, without making an object: `cls->GetViewInfoClass()`. The
  // method is called on a blank object that never saw Create, so it must not depend on data.
  const T* operator->() const { return &static_cast<const T&>(Checked().Prototype()); }

 private:
  const ClassInfo& Checked() const {
    if (!FInfo) RaiseInvalidCast(nullptr, T::kClassInfo);
    return *FInfo;
  }

  const ClassInfo* FInfo = nullptr;
};

using TClass = ClassRef<TObject>;

template <class T>
constexpr ClassRef<T> ClassOf() {
  static_assert(std::is_same_v<typename T::Self, T>, "the class lacks TROVANA_CLASS");
  return ClassRef<T>(&T::kClassInfo);
}

// The actual class of an object, typed like the object.
template <class T>
ClassRef<T> ClassOf(const T& object) {
  return ClassRef<T>(object.ClassType().Info());
}

inline TClass TObject::ClassType() const { return TClass(&OwnClassInfo()); }

// True when the object is a T; T may be an interface. A null pointer is nothing.
template <class T, class From>
bool Is(const From* object) {
  return dynamic_cast<const T*>(object) != nullptr;
}

// The object as a T; raises EInvalidCast when it is something else. Null stays null.
template <class T>
const T* As(const TObject* object) {
  const T* result = dynamic_cast<const T*>(object);
  if (object && !result) RaiseInvalidCast(object->ClassType().Info(), T::kClassInfo);
  return result;
}
template <class T>
T* As(TObject* object) {
  return const_cast<T*>(As<T>(static_cast<const TObject*>(object)));
}

// Holds back the release of an object's memory for a scope. Free still runs Destroy and clears the
// links at once, but code further up the stack can return through the object safely.
class [[nodiscard]] KeepAlive {
 public:
  explicit KeepAlive(const TObject* object) : FObject(object) {
    if (FObject) ++FObject->FPins;
  }
  KeepAlive(const KeepAlive&) = delete;
  KeepAlive& operator=(const KeepAlive&) = delete;
  ~KeepAlive();

  bool IsFreed() const { return !FObject || FObject->FDestroyed; }

 private:
  const TObject* FObject;
};

// Puts off an object's Free for a scope, for work that must finish with the whole object, such as
// a paint or a layout that raises handlers. A Free asked for meanwhile runs once, when the last
// such scope ends, even when it ends by an exception; until then the object works as before and
// its links stay set, so a link checked inside the scope does not tell that a handler freed the
// object: IsFreeDeferred does. Code after the scope must expect the object gone.
//
// A scope taken on an object whose Free has begun only keeps its memory, as KeepAlive does. An
// object that frees the held one in its own clean-up, such as its owner, still goes at once; the
// held one is freed when the scope ends, so hold that object too where the clean-up needs it.
class [[nodiscard]] DeferFree {
 public:
  explicit DeferFree(TObject* object);
  DeferFree(const DeferFree&) = delete;
  DeferFree& operator=(const DeferFree&) = delete;
  ~DeferFree();

  // Whether a Free waits for the end of the scope.
  bool IsFreeDeferred() const { return FDeferring && FObject->FFreeDeferred; }

 private:
  TObject* FObject;
  KeepAlive FPin;
  bool FDeferring;
};

// The untyped half of Link: an entry in its object's chain of links.
class LinkBase {
 public:
  LinkBase(const LinkBase&) = delete;
  LinkBase& operator=(const LinkBase&) = delete;

 protected:
  LinkBase() = default;
  ~LinkBase() { Attach(nullptr, nullptr); }

  void Attach(const TObject* object, const void* pointer);

  const TObject* FObject = nullptr;
  const void* FPointer = nullptr;

 private:
  friend class TObject;

  LinkBase* FPrevious = nullptr;
  LinkBase* FNext = nullptr;
};

// Borrows an object and turns null once the object's Destroy has run. T is a class or an
// interface that a TObject implements.
//
//   Link alive(this);
//   OnClick(this);
//   if (!alive) return;
template <class T>
class Link : private LinkBase {
 public:
  Link() = default;
  Link(std::nullptr_t) {}
  Link(T* object) { *this = object; }
  Link(const Link& other) : LinkBase() { *this = other; }

  Link& operator=(const Link& other) {
    Attach(other.FObject, other.FPointer);
    return *this;
  }
  Link& operator=(std::nullptr_t) {
    Attach(nullptr, nullptr);
    return *this;
  }
  Link& operator=(T* object) {
    Attach(dynamic_cast<const TObject*>(object), object);
    return *this;
  }

  T* get() const { return static_cast<T*>(const_cast<void*>(FPointer)); }
  operator T*() const { return get(); }
  T* operator->() const { return get(); }
};

}  // namespace trovana
