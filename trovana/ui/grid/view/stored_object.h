// How a settings store saves and restores a view and the objects in it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace trovana {
class TObject;
class Variant;
}  // namespace trovana

namespace trovana::ui {

// A child object that a stored parent names.
struct TcxStoredChild {
  std::wstring Name;
  TObject* Object = nullptr;
};

// An object whose settings are named values.
class IcxStoredObject {
 public:
  virtual std::wstring GetStoredObjectName() const = 0;
  // Appends the names of its properties, and answers whether it has named them.
  virtual bool GetStoredProperties(std::vector<std::wstring>& names) = 0;
  virtual void GetStoredPropertyValue(std::wstring_view name, Variant& value) = 0;
  virtual void SetStoredPropertyValue(std::wstring_view name, const Variant& value) = 0;

 protected:
  ~IcxStoredObject() = default;
};

// A stored object that holds others, and owns those that it makes.
class IcxStoredParent {
 public:
  virtual TObject* CreateStoredChild(std::wstring_view objectName, std::wstring_view className) = 0;
  virtual void DeleteStoredObject(std::wstring_view objectName, TObject* object) = 0;
  virtual void GetStoredChildren(std::vector<TcxStoredChild>& children) = 0;

 protected:
  ~IcxStoredParent() = default;
};

}  // namespace trovana::ui
