// What an object sees of streaming: the filer in DefineProperties and the reader in ReadState.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "trovana/platform/core/streaming/value_type.h"

namespace trovana {

class TComponent;
class TPersistent;
class TReader;
class TStream;
class TWriter;
class Variant;
struct TFormValue;

// Lets an object store values beyond its published properties, and read ones it no longer stores:
//
//   filer.DefineProperty(L"Hidden", [this](TReader& reader) { FHidden = reader.ReadBoolean(); },
//                        [this](TWriter& writer) { writer.WriteBoolean(FHidden); }, FHidden);
class TFiler {
 public:
  using TReaderProc = std::function<void(TReader&)>;
  using TWriterProc = std::function<void(TWriter&)>;
  using TStreamProc = std::function<void(TStream&)>;

  virtual ~TFiler() = default;

  // The property is written only if it has data and a routine to write it; it holds one value.
  virtual void DefineProperty(std::wstring_view name, const TReaderProc& read,
                              const TWriterProc& write = nullptr, bool hasData = false) = 0;

  // The stream holds the property's bytes and nothing else.
  virtual void DefineBinaryProperty(std::wstring_view name, const TStreamProc& read,
                                    const TStreamProc& write, bool hasData) = 0;

  // While a descendant form is written: the object's counterpart in the ancestor form, if any.
  virtual const TPersistent* GetAncestor() const { return nullptr; }

  // The form, or whatever component is being read or written as a whole.
  virtual TComponent* GetRoot() const = 0;
};

// Reads components. A value of another type than the one asked for raises EReadError.
class TReader : public TFiler {
 public:
  // Reads the properties and then the children of the component whose ReadState is running.
  virtual void ReadComponentData(TComponent& component) = 0;

  // The component under which that one is stored; null for the root.
  virtual TComponent* GetParent() const = 0;

  TValueType NextValue() const;
  bool ReadBoolean() const;
  int ReadInteger() const;
  int64_t ReadInt64() const;
  double ReadFloat() const;  // Also takes an integer.
  std::wstring ReadString() const;
  std::wstring ReadIdent() const;  // Also takes a Boolean, as "True" or "False".
  std::vector<std::wstring> ReadStrings() const;
  Variant ReadVariant() const;

 protected:
  // The value of the property being read.
  virtual const TFormValue& CurrentValue() const = 0;
};

// Takes the value of a defined property.
class TWriter : public TFiler {
 public:
  void WriteBoolean(bool value);
  void WriteInteger(int64_t value);
  void WriteFloat(double value);
  void WriteString(std::wstring_view value);
  void WriteIdent(std::wstring_view name);
  void WriteStrings(const std::vector<std::wstring>& lines);
  void WriteVariant(const Variant& value);

 protected:
  virtual void WriteValue(TFormValue value) = 0;
};

}  // namespace trovana
