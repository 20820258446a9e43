#pragma once

#include "trovana/platform/core/object.h"

namespace trovana {

class TFiler;

// An object that can be copied from another and stored in a form.
class TPersistent : public TObject {
  TROVANA_CLASS(TPersistent, TObject)

 public:
  // Makes this object like the source. An override handles the classes it knows and leaves the
  // rest to its parent; here the source is asked to AssignTo, and EConvertError is the last resort.
  virtual void Assign(const TPersistent* source);

  // The object of which this one is a part, if any.
  virtual TPersistent* GetOwner() const { return nullptr; }

  // Names to the filer the data that is stored besides the published properties.
  virtual void DefineProperties(TFiler& filer) {}

 protected:
  virtual void AssignTo(TPersistent* destination) const;
};

}  // namespace trovana
