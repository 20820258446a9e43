// The binary form is the signature and one object. All numbers are little-endian.
//
//   object    inherited (1 byte), name, class name, order (4 bytes), properties, objects
//   property  path, value
//   value     a TValueType tag, then its data; integers and floats take 8 bytes
//
// A text is a sequence of UTF-16 units, and every sequence starts with its count (4 bytes).
#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/streaming/form_data.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/win32.h"

namespace trovana {
namespace {

// Writes each part of a form to a stream.
class BinaryFormWriter {
 public:
  explicit BinaryFormWriter(TStream& stream) : FStream(stream) {}

  void Write(const TFormObject& object) {
    Write(object.Inherited);
    Write(object.Name);
    Write(object.ClassName);
    FStream.WriteValue<int32_t>(object.Order);
    Write(object.Properties);
    Write(object.Children);
  }

 private:
  void WriteCount(size_t count) { FStream.WriteValue<uint32_t>(static_cast<uint32_t>(count)); }

  void Write(bool value) { FStream.WriteValue<bool>(value); }
  void Write(int64_t value) { FStream.WriteValue<int64_t>(value); }
  void Write(double value) { FStream.WriteValue<double>(value); }
  void Write(const TFormValue::Ident& ident) { Write(ident.Name); }

  void Write(const std::wstring& text) {
    WriteCount(text.size());
    FStream.WriteWideChars(text);
  }

  void Write(const TBytes& bytes) {
    WriteCount(bytes.size());
    FStream.WriteBytes(bytes);
  }

  void Write(const TFormValue& value) {
    FStream.WriteValue<TValueType>(value.GetType());
    std::visit([this](const auto& data) { Write(data); }, value.Data);
  }

  void Write(const TFormProperty& property) {
    Write(property.Path);
    Write(property.Value);
  }

  template <typename T>
  void Write(const std::vector<T>& elements) {
    WriteCount(elements.size());
    for (const T& element : elements) Write(element);
  }

  TStream& FStream;
};

// The reverse of BinaryFormWriter; it trusts no count and no tag.
class BinaryFormReader {
 public:
  explicit BinaryFormReader(TStream& stream) : FStream(stream) {}

  void Read(TFormObject& object) {
    Read(object.Inherited);
    Read(object.Name);
    if (!object.Name.empty()) CheckName(object.Name);
    Read(object.ClassName);
    CheckName(object.ClassName);
    object.Order = FStream.ReadValue<int32_t>();
    if (object.Order < TFormObject::kNoOrder) {
      throw EReadError(Format(L"No child has the place %d", object.Order));
    }
    Read(object.Properties);
    Read(object.Children);
  }

 private:
  size_t ReadCount() { return FStream.ReadValue<uint32_t>(); }

  void Read(bool& value) { value = FStream.ReadValue<bool>(); }
  void Read(int64_t& value) { value = FStream.ReadValue<int64_t>(); }
  void Read(double& value) { value = FStream.ReadValue<double>(); }
  void Read(TFormValue::Ident& ident) {
    Read(ident.Name);
    CheckName(ident.Name);
  }
  void Read(std::wstring& text) { text = FStream.ReadWideChars(ReadCount()); }
  void Read(TBytes& bytes) { bytes = FStream.ReadBytes(ReadCount()); }
  void Read(TFormValue& value) { ReadAlternative(value, FStream.ReadValue<uint8_t>()); }

  template <size_t Index = 0>
  void ReadAlternative(TFormValue& value, size_t tag) {
    if constexpr (Index == std::variant_size_v<decltype(value.Data)>) {
      throw EReadError(Format(L"No value has the tag %d", tag));
    } else if (tag == Index) {
      Read(value.Data.emplace<Index>());
    } else {
      ReadAlternative<Index + 1>(value, tag);
    }
  }

  void Read(TFormProperty& property) {
    Read(property.Path);
    CheckName(property.Path);
    Read(property.Value);
  }

  // What the text form could not hold is damage, since the two forms hold the same. The name comes
  // last, since a null character in it ends the message.
  static void CheckName(const std::wstring& name) {
    if (!IsFormName(name)) throw EReadError(Format(L"Not a name: %s", QuotedStr(name)));
  }

  template <typename T>
  void Read(std::vector<T>& elements) {
    EnterLevel();
    ReadElements(elements);
    --FDepth;
  }

  // An item is not a level of its own, as in the text form: its properties are one below the
  // collection.
  void Read(TFormValue::Collection& items) {
    EnterLevel();
    for (size_t count = ReadCount(); count > 0; --count) ReadElements(items.emplace_back());
    --FDepth;
  }

  template <typename T>
  void ReadElements(std::vector<T>& elements) {
    for (size_t count = ReadCount(); count > 0; --count) Read(elements.emplace_back());
  }

  void EnterLevel() {
    if (++FDepth > kMaxFormDepth) throw EReadError(L"It is nested too deeply");
  }

  TStream& FStream;
  int FDepth = 0;
};

}  // namespace

TFormObject ReadFormBinary(TStream& stream) {
  try {
    if (stream.ReadChars(kBinaryFormSignature.size()) != kBinaryFormSignature) {
      throw EReadError(L"It lacks the signature");
    }
    TFormObject form;
    BinaryFormReader(stream).Read(form);
    return form;
  } catch (const EReadError& error) {
    throw EReadError(
        Format(L"Byte %d of the form data: %s", stream.GetPosition(), error.Message()));
  }
}

void WriteFormBinary(TStream& stream, const TFormObject& form) {
  stream.WriteChars(kBinaryFormSignature);
  BinaryFormWriter(stream).Write(form);
}

TFormObject ParseForm(std::span<const uint8_t> bytes) {
  if (!AsChars(bytes).starts_with(kBinaryFormSignature)) {
    return ParseFormText(DecodeText(AsChars(bytes), CP_UTF8));
  }
  TViewStream stream(bytes);
  return ReadFormBinary(stream);
}

}  // namespace trovana
