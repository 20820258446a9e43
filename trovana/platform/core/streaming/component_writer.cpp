#include <algorithm>
#include <optional>

#include "trovana/platform/core/collection.h"
#include "trovana/platform/core/component.h"
#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/property.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/platform/core/streaming/filer.h"
#include "trovana/platform/core/streaming/form_value.h"

namespace trovana {
namespace {

using enum PropertyKind;
using Properties = std::vector<TFormProperty>;

TFormValue Ident(std::wstring_view name) { return {TFormValue::Ident{std::wstring(name)}}; }

TFormValue FromOrdinal(const PropertyInfo& property, int64_t ordinal) {
  const std::span<const IntegerName> names = property.Type().Names;
  if (property.Kind() == kChar) return {property.OrdinalToText(ordinal)};
  if (property.Kind() == kSet) {
    TFormValue::Set members;
    for (const IntegerName& member : names) {
      if (ordinal >> member.Value & 1) members.push_back({std::wstring(member.Name)});
    }
    return {std::move(members)};
  }
  const std::wstring_view name = FindName(names, ordinal);
  if (name == L"True" || name == L"False") return {name == L"True"};
  return name.empty() ? TFormValue{ordinal} : Ident(name);
}

// Nothing for a lambda or another object's method, which have no name in the root.
std::optional<TFormValue> FromHandler(const EventBase& handler, TComponent& root) {
  if (!handler) return Ident(kNilIdent);
  for (const PublishedMethod& method : root.ClassType().Properties().Methods()) {
    if (method.Bind(root) == handler) return Ident(method.Name());
  }
  return std::nullopt;
}

// Empty when no chain of names leads from the root or its owner to the component.
std::wstring PathOf(const TComponent& component, const TComponent& root) {
  const TComponent* owner = component.GetOwner();
  if (&component == &root || owner == &root) return component.GetName();
  if (!owner || component.GetName().empty()) return {};
  if (owner == root.GetOwner()) return component.GetName();
  const std::wstring ownerPath = PathOf(*owner, root);
  return ownerPath.empty() ? ownerPath : ownerPath + L'.' + component.GetName();
}

std::optional<TFormValue> FromReference(const TObject* object, const TComponent& root) {
  if (!object) return Ident(kNilIdent);
  const auto* component = dynamic_cast<const TComponent*>(object);
  const std::wstring path = component ? PathOf(*component, root) : L"";
  return path.empty() ? std::nullopt : std::optional(Ident(path));
}

std::optional<TFormValue> FromValue(const PropertyInfo& property, const PropertyValue& value,
                                    TComponent& root) {
  switch (property.Kind()) {
    case kFloat:
      return TFormValue{value.Float};
    case kString:
      return TFormValue{value.String};
    case kVariant:
      return VariantToValue(value.Any);
    case kEvent:
      return FromHandler(value.Handler, root);
    case kObject:
      return FromReference(value.Object, root);
    default:
      return FromOrdinal(property, value.Ordinal);
  }
}

// Whether the object is stored inside the property that holds it, and not merely named there.
bool IsNested(const TObject* object) {
  const auto* component = dynamic_cast<const TComponent*>(object);
  return component ? component->GetComponentStyle().Contains(csSubComponent) : object != nullptr;
}

// An object, which may be missing, with the root of the form that it is part of.
struct Source {
  TObject* Object = nullptr;
  TComponent* Root = nullptr;
};

// Appends the stored properties of one object to a list.
class PropertyWriter final : public TWriter {
 public:
  PropertyWriter(Source source, Source ancestor, std::wstring prefix, Properties& output)
      : FSource(source), FAncestor(ancestor), FPrefix(std::move(prefix)), FOutput(output) {}

  void WriteAll() {
    for (const PropertyInfo& property : FSource.Object->ClassType().Properties()) {
      if (property.IsStored(*FSource.Object)) WritePublished(property);
    }
    if (auto* persistent = dynamic_cast<TPersistent*>(FSource.Object)) {
      persistent->DefineProperties(*this);
    }
  }

  TComponent* GetRoot() const override { return FSource.Root; }

  const TPersistent* GetAncestor() const override {
    return dynamic_cast<const TPersistent*>(FAncestor.Object);
  }

  void DefineProperty(std::wstring_view name, const TReaderProc&, const TWriterProc& write,
                      bool hasData) override {
    if (!write || !hasData) return;
    FName = name;
    write(*this);
  }

  void DefineBinaryProperty(std::wstring_view name, const TStreamProc&, const TStreamProc& write,
                            bool hasData) override {
    if (!write || !hasData) return;
    TMemoryStream stream;
    write(stream);
    FName = name;
    WriteValue({TBytes(stream.GetBytes().begin(), stream.GetBytes().end())});
  }

 private:
  void WriteValue(TFormValue value) override {
    FOutput.push_back({FPrefix + FName, std::move(value)});
  }

  std::optional<PropertyValue> AncestorValue(const PropertyInfo& property) const {
    if (!FAncestor.Object) return std::nullopt;
    const PropertyInfo* namesake = FAncestor.Object->FindProperty(property.Name());
    if (!namesake || namesake->Kind() != property.Kind()) return std::nullopt;
    return namesake->GetValue(*FAncestor.Object);
  }

  void WritePublished(const PropertyInfo& property) {
    FName = property.Name();
    const PropertyValue value = property.GetValue(*FSource.Object);
    const std::optional<PropertyValue> inherited = AncestorValue(property);
    if (IsNested(value.Object)) {
      return WriteNested(*value.Object, inherited ? inherited->Object : nullptr);
    }
    if (!property.CanWrite() || (!inherited && property.IsDefault(value))) return;
    if (inherited && !value.Object && IsNested(inherited->Object)) return;
    std::optional<TFormValue> stored = FromValue(property, value, *FSource.Root);
    if (inherited && stored == FromValue(property, *inherited, *FAncestor.Root)) return;
    if (stored) WriteValue(std::move(*stored));
  }

  void WriteNested(TObject& object, TObject* ancestor) {
    // An object of another class has other defaults, so it is no measure of what to leave out.
    if (ancestor && ancestor->ClassType() != object.ClassType()) ancestor = nullptr;
    PropertyWriter({&object, FSource.Root}, {ancestor, FAncestor.Root}, FPrefix + FName + L'.',
                   FOutput)
        .WriteAll();
    if (!Is<TCollection>(&object)) return;
    TFormValue items = FromCollection({&object, FSource.Root});
    if (!ancestor || items != FromCollection({ancestor, FAncestor.Root})) {
      WriteValue(std::move(items));
    }
  }

  static TFormValue FromCollection(Source collection) {
    TFormValue::Collection items;
    for (TCollectionItem* item : As<TCollection>(collection.Object)->GetItems()) {
      PropertyWriter({item, collection.Root}, {}, {}, items.emplace_back()).WriteAll();
    }
    return {std::move(items)};
  }

  const Source FSource;
  const Source FAncestor;
  const std::wstring FPrefix;
  Properties& FOutput;
  std::wstring FName;  // Of the property being written.
};

// Turns a tree of components into stored objects.
class ComponentWriter {
 public:
  ComponentWriter(TComponent& root, TComponent* ancestorRoot)
      : FRoot(root), FAncestorRoot(ancestorRoot) {}

  TFormObject Write(TComponent& component, TComponent* ancestor) const {
    component.SetStateFlag(csWriting, true);
    ScopeExit done([&] { component.SetStateFlag(csWriting, false); });
    TFormObject object;
    object.Inherited = ancestor != nullptr;
    object.Name = component.GetName();
    object.ClassName = component.ClassName();
    PropertyWriter({&component, &FRoot}, {ancestor, FAncestorRoot}, {}, object.Properties)
        .WriteAll();
    object.Children = WriteChildren(component, ancestor);
    return object;
  }

 private:
  using Components = std::vector<TComponent*>;

  static Components StoredChildren(TComponent& component, TComponent* root) {
    Components children = component.GetChildren(root);
    std::erase_if(children, [](const TComponent* child) {
      return child->GetComponentStyle().Contains(csTransient);
    });
    return children;
  }

  TComponent* AncestorOf(const TComponent* component) const {
    return FAncestorRoot ? FAncestorRoot->FindComponent(component->GetName()) : nullptr;
  }

  std::vector<TFormObject> WriteChildren(TComponent& component, TComponent* ancestor) const {
    const Components children = StoredChildren(component, &FRoot);
    const Components inherited = ancestor ? StoredChildren(*ancestor, FAncestorRoot) : Components();

    // Loading leaves the ancestor's children in front, in their order, and appends the others.
    const auto ancestorOf = [this](const TComponent* child) { return AncestorOf(child); };
    const bool reordered =
        std::ranges::mismatch(inherited, children, {}, {}, ancestorOf).in1 != inherited.end();

    std::vector<TFormObject> objects;
    for (int index = 0; index < CountOf(children); ++index) {
      TComponent* childAncestor = AncestorOf(children[index]);
      TFormObject object = Write(*children[index], childAncestor);
      if (reordered) object.Order = index;
      const bool unchanged = !reordered && HasItem(inherited, childAncestor) &&
                             object.Properties.empty() && object.Children.empty();
      if (!unchanged) objects.push_back(std::move(object));
    }
    return objects;
  }

  TComponent& FRoot;
  TComponent* const FAncestorRoot;
};

}  // namespace

TFormObject StoreComponent(TComponent& root, TComponent* ancestor) {
  return ComponentWriter(root, ancestor).Write(root, ancestor);
}

std::wstring ComponentToText(TComponent& root, TComponent* ancestor) {
  return FormToText(StoreComponent(root, ancestor));
}

void WriteComponent(TStream& stream, TComponent& root) {
  WriteFormBinary(stream, StoreComponent(root));
}

}  // namespace trovana
