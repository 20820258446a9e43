// Stored components as plain data, and the two ways in which that data is written down.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/core/streaming/value_type.h"

namespace trovana {

// The readers refuse data nested more deeply, which would exhaust the stack. Both count alike: an
// object's properties and children are a level below it, and so is what a set, a list or a
// collection holds (the properties of its items).
inline constexpr int kMaxFormDepth = 200;

struct TFormProperty;

// One stored value, of any of the kinds that the two forms can write.
struct TFormValue {
  struct Ident {
    std::wstring Name;

    bool operator==(const Ident&) const = default;
  };
  using Set = std::vector<Ident>;
  using List = std::vector<TFormValue>;
  using Collection = std::vector<std::vector<TFormProperty>>;

  TValueType GetType() const { return static_cast<TValueType>(Data.index()); }
  bool operator==(const TFormValue& other) const;

  // In the order of TValueType.
  std::variant<bool, int64_t, double, std::wstring, Ident, Set, TBytes, List, Collection> Data;
};

// A property of a stored object and its value.
struct TFormProperty {
  std::wstring Path;  // Through nested objects: "Font.Name".
  TFormValue Value;
  int Line = 0;  // Where it stood in the text form, if it came from there.

  bool operator==(const TFormProperty& other) const {
    return Path == other.Path && Value == other.Value;
  }
};

inline bool TFormValue::operator==(const TFormValue& other) const { return Data == other.Data; }

// A stored component: its name, class and properties, and the components it holds.
struct TFormObject {
  static constexpr int kNoOrder = -1;

  bool Inherited = false;  // Changes a component that the ancestor form made.
  std::wstring Name;
  std::wstring ClassName;
  // Its place among its parent's children, where that is not the natural one.
  int Order = kNoOrder;
  std::vector<TFormProperty> Properties;
  std::vector<TFormObject> Children;
  int Line = 0;
};

// The text form, for forms that people write. Raises EReadError, naming the line.
//
//   object Dialog: TFindDialog
//     Caption = 'It''s two'#13#10'lines, ' + 'and goes on'  // A comment.
//     Color = $00FFEECC
//     Font.Style = [fsBold, fsItalic]
//     OnShow = DialogShow
//     object Words: TWordList
//       Ratio = 0.5
//       Items.Strings = ('one' 'two')
//       Columns = <item Width = 80 end item Visible = False end>
//       Glyph.Data = {0A1B2C}
//     end
//   end
//
// A descendant form says "inherited" in place of "object" for what its ancestor made, and may give
// a child's place after the class name, as in "[2]".
TFormObject ParseFormText(std::wstring_view text);
std::wstring FormToText(const TFormObject& form);

// Whether the text form can hold this where it writes a name (an object's name or class, a
// property's path, an identifier): a letter, "_" or any character above 127, then those, digits
// and dots.
bool IsFormName(std::wstring_view text);

// The binary form. Reading consumes exactly what was written. Raises EReadError.
inline constexpr std::string_view kBinaryFormSignature = "TRF1";
TFormObject ReadFormBinary(TStream& stream);
void WriteFormBinary(TStream& stream, const TFormObject& form);

// Reads the whole of a file or resource in either form; text is UTF-8 unless it is marked.
TFormObject ParseForm(std::span<const uint8_t> bytes);

}  // namespace trovana
