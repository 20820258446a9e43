#include <ranges>

#include "trovana/platform/core/class_registry.h"
#include "trovana/platform/core/collection.h"
#include "trovana/platform/core/component.h"
#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/property.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/core/streaming/component_streaming.h"
#include "trovana/platform/core/streaming/filer.h"
#include "trovana/platform/core/streaming/form_value.h"
#include "trovana/platform/core/text/text.h"

namespace trovana {
namespace {

using enum PropertyKind;

int64_t ToOrdinal(const PropertyInfo& property, const TFormValue& value) {
  if (property.Kind() == kChar) return property.TextToOrdinal(ValueAs<vaString>(value));
  if (property.Kind() == kSet) {
    int64_t bits = 0;
    for (const auto& member : ValueAs<vaSet>(value)) bits |= property.TextToOrdinal(member.Name);
    return bits;
  }
  if (property.Kind() == kInteger && value.GetType() != vaIdent) return ValueAs<vaInteger>(value);
  return property.TextToOrdinal(ValueToIdent(value));
}

// Applies stored forms to a root component. Unless Finish completes, it takes back the components
// that it made and the states that it set.
class ComponentReader final : public TReader {
 public:
  explicit ComponentReader(TComponent& root) : FRoot(root) {}

  ~ComponentReader() override {
    for (auto created = FCreated.rbegin(); created != FCreated.rend(); ++created) {
      if (TComponent* component = *created) component->Free();
    }
    for (TComponent* component : FLoading) {
      if (!component) continue;
      for (auto flag : {csLoading, csReading, csUpdating}) component->SetStateFlag(flag, false);
    }
  }

  void Read(const TFormObject& form) {
    try {
      EnterObject(form);
      NameRoot(form.Name);
      ReadObject(form, FRoot, nullptr);
      ResolveReferences();
    } catch (const Exception& error) {
      const std::wstring line = FPlace.Line > 0 ? Format(L" (line %d)", FPlace.Line) : L"";
      throw EReadError(Format(L"Error reading %s%s: %s", FPlace.Path, line, error.Message()));
    }
  }

  void Finish() {
    for (TComponent* component : FLoading) {
      if (component) component->Loaded();
    }
    FLoading.clear();
    FCreated.clear();
  }

  TComponent* GetRoot() const override { return &FRoot; }
  TComponent* GetParent() const override { return FParent; }

  void ReadComponentData(TComponent& component) override {
    const TFormObject& object = *FObject;
    ReadProperties(object.Properties, component);
    for (const TFormObject& child : object.Children) ReadChild(child, component);
    EnterObject(object);
  }

  void DefineProperty(std::wstring_view name, const TReaderProc& read, const TWriterProc&,
                      bool) override {
    if (read && Claim(name)) read(*this);
  }

  void DefineBinaryProperty(std::wstring_view name, const TStreamProc& read, const TStreamProc&,
                            bool) override {
    if (!read || !Claim(name)) return;
    TViewStream stream(ValueAs<vaBinary>(*FValue));
    read(stream);
  }

 private:
  // What an error message names.
  struct Place {
    std::wstring Path;
    int Line = 0;
  };

  // A property that waits for the component it names.
  struct Reference {
    Link<TObject> Holder;
    const PropertyInfo* Property;
    std::wstring Name;
    Place Origin;
  };

  const TFormValue& CurrentValue() const override { return *FValue; }

  void EnterObject(const TFormObject& object) {
    FPlace = {object.Name.empty() ? object.ClassName : object.Name, object.Line};
  }

  // Several instances of one form may share an owner.
  void NameRoot(const std::wstring& storedName) {
    FStoredRootName = storedName;
    if (storedName.empty()) return;
    const auto isTaken = [this](const std::wstring& name) {
      const TComponent* namesake =
          FRoot.GetOwner() ? FRoot.GetOwner()->FindComponent(name) : nullptr;
      return namesake && namesake != &FRoot;
    };
    std::wstring name = storedName;
    for (int number = 1; isTaken(name); ++number) name = Format(L"%s_%d", storedName, number);
    BeginLoading(FRoot);
    FRoot.SetName(name);
  }

  // Also puts the component last in the line for Loaded.
  void BeginLoading(TComponent& component) {
    component.SetStateFlag(csLoading, true);
    std::erase_if(FLoading, [&](TComponent* each) { return each == &component; });
    FLoading.emplace_back(&component);
  }

  void ReadObject(const TFormObject& object, TComponent& component, TComponent* parent) {
    ScopedValue currentObject(FObject, &object);
    ScopedValue currentParent(FParent, parent);
    BeginLoading(component);
    component.SetStateFlag(csReading, true);
    if (object.Inherited) component.Updating();
    component.ReadState(*this);
    if (object.Inherited) component.Updated();
    component.SetStateFlag(csReading, false);
    BeginLoading(component);  // Its children are to hear Loaded before it does.
  }

  void ReadChild(const TFormObject& object, TComponent& container) {
    EnterObject(object);
    TComponent& owner = container.GetChildOwner() ? *container.GetChildOwner() : FRoot;
    TComponent& child =
        object.Inherited ? FindInherited(object, owner) : CreateChild(object, owner);
    TComponent* parent = container.GetChildParent();
    if (child.GetParentComponent() != parent) child.SetParentComponent(parent);
    if (!object.Inherited) child.SetName(object.Name);
    ReadObject(object, child, parent);
    if (object.Order != TFormObject::kNoOrder) container.SetChildOrder(&child, object.Order);
  }

  TComponent& CreateChild(const TFormObject& object, TComponent& owner) {
    const auto childClass = ClassRegistry::Get(object.ClassName).Cast<TComponent>();
    if (!childClass) throw EReadError(Format(L"%s is not a component", object.ClassName));
    return *FCreated.emplace_back(childClass.NewWith(&TComponent::CreateLoading, &owner).release());
  }

  static TComponent& FindInherited(const TFormObject& object, const TComponent& owner) {
    TComponent* child = owner.FindComponent(object.Name);
    if (!child) throw EReadError(L"The ancestor form has no such component");
    // Listed inside itself, it would become its own parent.
    if (child->IsReading()) throw EReadError(L"A component cannot contain itself");
    child->SetStateFlag(csAncestor, true);
    return *child;
  }

  void ReadProperties(const std::vector<TFormProperty>& properties, TObject& object) {
    const Place outer = FPlace;
    for (const TFormProperty& property : properties) {
      FPlace = {outer.Path + L'.' + property.Path, property.Line};
      ReadProperty(object, property.Path, property.Value);
    }
    FPlace = outer;
  }

  void ReadProperty(TObject& root, std::wstring_view path, const TFormValue& value) {
    TObject* object = &root;
    for (size_t dot; (dot = path.find(L'.')) != path.npos; path.remove_prefix(dot + 1)) {
      object = &NestedObject(*object, path.substr(0, dot));
    }
    if (const PropertyInfo* property = object->FindProperty(path)) {
      ReadPublished(*object, *property, value);
    } else {
      ReadDefined(*object, path, value);
    }
  }

  [[noreturn]] static void RaiseUnknownProperty(const TObject& object, std::wstring_view name) {
    throw EReadError(Format(L"%s has no property %s", object.ClassName(), name));
  }

  TObject& NestedObject(TObject& object, std::wstring_view name) {
    const PropertyInfo* property = object.FindProperty(name);
    if (!property) RaiseUnknownProperty(object, name);
    TObject* nested = property->GetObjectValue(object);
    if (!nested) throw EReadError(Format(L"%s holds no object", name));
    auto* component = dynamic_cast<TComponent*>(nested);
    if (component && !component->IsLoading()) BeginLoading(*component);
    return *nested;
  }

  void ReadDefined(TObject& object, std::wstring_view name, const TFormValue& value) {
    FUnclaimedName = name;
    FValue = &value;
    if (auto* persistent = dynamic_cast<TPersistent*>(&object)) persistent->DefineProperties(*this);
    if (FUnclaimedName) RaiseUnknownProperty(object, name);
  }

  bool Claim(std::wstring_view name) {
    if (!FUnclaimedName || !SameText(name, *FUnclaimedName)) return false;
    FUnclaimedName.reset();
    return true;
  }

  void ReadPublished(TObject& object, const PropertyInfo& property, const TFormValue& value) {
    switch (property.Kind()) {
      case kFloat:
        return property.SetFloat(object, ValueToFloat(value));
      case kString:
        return property.SetText(object, ValueAs<vaString>(value));
      case kVariant:
        return property.SetVariant(object, ValueToVariant(value));
      case kEvent:
        return property.SetValue(object, {.Handler = FindHandler(property, ValueToIdent(value))});
      case kObject:
        if (value.GetType() != vaCollection) return ReadReference(object, property, value);
        return ReadCollection(property.GetObjectValue(object), ValueAs<vaCollection>(value));
      default:
        return property.SetOrdinal(object, ToOrdinal(property, value));
    }
  }

  EventBase FindHandler(const PropertyInfo& event, const std::wstring& name) const {
    if (SameText(name, kNilIdent)) return {};
    const PublishedMethod* method = FRoot.ClassType().Properties().FindMethod(name);
    if (!method) throw EReadError(Format(L"%s publishes no method %s", FRoot.ClassName(), name));
    if (!method->Suits(event)) throw EReadError(Format(L"%s has other parameters", name));
    return method->Bind(FRoot);
  }

  void ReadCollection(TObject* object, const TFormValue::Collection& items) {
    auto* collection = dynamic_cast<TCollection*>(object);
    if (!collection) throw EReadError(L"The property is not a collection");
    const std::wstring path = FPlace.Path;
    UpdateLock lock(*collection);
    collection->Clear();
    for (int index = 0; index < CountOf(items); ++index) {
      FPlace.Path = Format(L"%s[%d]", path, index);
      ReadProperties(items[index], *collection->Add());
    }
  }

  void ReadReference(TObject& object, const PropertyInfo& property, const TFormValue& value) {
    // The text form reads a name spelt True or False as a Boolean.
    const std::wstring name = ValueToIdent(value);
    if (SameText(name, kNilIdent)) return property.SetObjectValue(object, nullptr);
    FReferences.push_back({&object, &property, name, FPlace});
  }

  void ResolveReferences() {
    for (const Reference& reference : std::exchange(FReferences, {})) {
      if (!reference.Holder) continue;
      FPlace = reference.Origin;
      TComponent* target = FindByPath(reference.Name);
      if (!target) throw EReadError(Format(L"There is no component %s", reference.Name));
      reference.Property->SetObjectValue(*reference.Holder, target);
    }
  }

  // A path starts at one of the root's components, at the root, or at another form of its owner.
  TComponent* FindByPath(const std::wstring& path) const {
    const std::vector<std::wstring> names = Split(path, L'.');
    if (names.empty()) return nullptr;
    TComponent* found = FRoot.FindComponent(names.front());
    if (!found && SameText(names.front(), FStoredRootName)) found = &FRoot;
    if (!found && FRoot.GetOwner()) found = FRoot.GetOwner()->FindComponent(names.front());
    for (size_t i = 1; found && i < names.size(); ++i) found = found->FindComponent(names[i]);
    return found;
  }

  TComponent& FRoot;
  std::wstring FStoredRootName;
  std::vector<Link<TComponent>> FCreated;
  std::vector<Link<TComponent>> FLoading;
  std::vector<Reference> FReferences;

  Place FPlace;
  const TFormObject* FObject = nullptr;
  TComponent* FParent = nullptr;
  const TFormValue* FValue = nullptr;
  std::optional<std::wstring_view> FUnclaimedName;
};

}  // namespace

void LoadComponent(const TFormObject& form, TComponent& root) {
  ComponentReader reader(root);
  reader.Read(form);
  reader.Finish();
}

void LoadComponentFromText(std::wstring_view text, TComponent& root) {
  LoadComponent(ParseFormText(text), root);
}

void ReadComponent(TStream& stream, TComponent& root) {
  LoadComponent(ReadFormBinary(stream), root);
}

bool LoadComponentResources(TComponent& root) {
  std::vector<std::wstring> names;
  for (TClass each = root.ClassType(); each; each = each.Parent()) {
    std::wstring name(each.Name());
    if (TResourceStream::Exists(name)) names.push_back(std::move(name));
  }
  ComponentReader reader(root);
  // The most basic class's form first, so that each descendant's form amends it.
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    reader.Read(ParseForm(TResourceStream(*name).GetBytes()));
  }
  reader.Finish();
  return !names.empty();
}

}  // namespace trovana
