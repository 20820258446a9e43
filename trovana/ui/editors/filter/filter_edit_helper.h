#pragma once

#include "trovana/platform/core/exceptions.h"
#include "trovana/ui/data/storage/value_type.h"
#include "trovana/ui/editors/edit/edit_types.h"
#include "trovana/ui/editors/filter/filter_operators.h"
#include "trovana/ui/foundation/base/registered_classes.h"

namespace trovana {
class Startup;
}

namespace trovana::ui {

class TcxInplaceEditList;

// Raised for a value or a filter that the filter controls cannot use.
class EcxFilterControlError : public Exception {
 public:
  using Exception::Exception;
};

// The operand of a condition, and how it is shown.
struct TcxFilterEditValue {
  Variant Value;
  std::wstring DisplayText;
};

// Says how the values of a filter are edited for one kind of editor. Helpers have no state;
// FilterEditHelperOf gives the one object of each.
class TcxCustomFilterEditHelper {
 public:
  virtual ClassRef<TcxCustomEdit> GetEditorClass() const { return nullptr; }
  // The value type may be null. `extended` adds the comparisons that take several values.
  virtual TcxFilterControlOperatorKinds GetAllowedOperators(
      const TcxCustomEditProperties* properties, TcxValueTypeClass valueType, bool extended) const;

  // Makes an editor, or properties, like those of the filtered column, but fit for a filter.
  virtual void SetupFilterEdit(TcxCustomEdit* edit, const TcxCustomEditProperties* source) const;
  virtual void SetupFilterEditProperties(TcxCustomEditProperties* properties,
                                         const TcxCustomEditProperties* source,
                                         bool keepButtons) const;
  virtual void ResetPropertiesEvents(TcxCustomEditProperties* properties) const;
  virtual bool KeepsButtons() const { return false; }
  virtual bool KeepsDefaultValuesProvider(const TcxCustomEditProperties* source) const {
    return true;
  }

  // The properties are those of the filtered column.
  virtual TcxFilterEditValue ReadFilterValue(TcxCustomEdit* edit,
                                             const TcxCustomEditProperties* properties) const;
  virtual void AssignFilterValue(TcxCustomEdit* edit, const TcxCustomEditProperties* properties,
                                 const Variant& value) const {}
  virtual bool CheckValue(TcxValueTypeClass valueType, Variant& value) const;
  // Whether conditions keep the display text rather than the value.
  virtual bool PrefersDisplayText() const { return false; }

 protected:
  ~TcxCustomFilterEditHelper() = default;
};

using TcxCustomFilterEditHelperClass = const TcxCustomFilterEditHelper*;

template <class Helper>
TcxCustomFilterEditHelperClass FilterEditHelperOf() {
  static constexpr Helper kInstance{};
  return &kInstance;
}

// Knows the helper for each class of editor properties. A helper is filed under the parent of the
// class that is named, so it also serves that class's siblings.
class TcxFilterEditsController : private TcxRegisteredClassList<TcxCustomFilterEditHelperClass> {
 public:
  using TcxRegisteredClassList::GetCount;

  void AddPair(TClass propertiesClass, TcxCustomFilterEditHelperClass helper);
  void RemovePair(TClass propertiesClass, TcxCustomFilterEditHelperClass helper);
  // Null when there is none.
  TcxCustomFilterEditHelperClass LookupHelper(TClass propertiesClass) const;

  static TClass GetRegistrationKey(TClass propertiesClass) { return propertiesClass.Parent(); }
};

TcxFilterEditsController& FilterEditsController();

// Registers the helper for as long as the guard lasts.
void RegisterFilterEditHelper(Startup& startup, TClass propertiesClass,
                              TcxCustomFilterEditHelperClass helper);

// An editor set up for filter values: a new one, or the one that the list keeps for its class.
Owned<TcxCustomEdit> CreateFilterEditor(TcxCustomFilterEditHelperClass helper,
                                        const TcxCustomEditProperties* source);
TcxCustomEdit* CreateFilterEditor(TcxCustomFilterEditHelperClass helper,
                                  const TcxCustomEditProperties* source, TcxInplaceEditList& edits);

// Converts the value for its column, or raises EcxFilterControlError.
void ValidateFilterValue(Variant& value, TcxFilterControlOperatorKind kind,
                         TcxCustomFilterEditHelperClass helper, TcxValueTypeClass valueType);

[[noreturn]] void RaiseFilterControlError(std::wstring_view text);

}  // namespace trovana::ui
