#pragma once

#include <string>

#include "trovana/platform/core/object.h"
#include "trovana/ui/data/storage/value_type.h"

namespace trovana::ui {

class TcxCustomEditProperties;
class TcxFilterCriteria;

// A component whose filter a filter control can edit: the filter, and the fields that it may test.
class IcxFilterControl {
 public:
  // May be null.
  virtual TcxFilterCriteria* GetCriteria() const = 0;

  virtual int GetCount() const = 0;
  virtual std::wstring GetCaption(int index) const = 0;
  virtual std::wstring GetFieldName(int index) const = 0;
  // What stands for the field in a condition, and in a stored filter.
  virtual TObject* GetItemLink(int index) const = 0;
  virtual int GetItemLinkID(int index) const = 0;
  virtual std::wstring GetItemLinkName(int index) const = 0;
  // May be null.
  virtual TcxCustomEditProperties* GetProperties(int index) const = 0;
  virtual TcxValueTypeClass GetValueType(int index) const = 0;

 protected:
  ~IcxFilterControl() = default;
};

}  // namespace trovana::ui
