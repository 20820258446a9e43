#include <algorithm>
#include <utility>

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/streaming/form_data.h"
#include "trovana/platform/core/text/text.h"

namespace trovana {
namespace {

bool IsNameStart(wchar_t c) {
  return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || c == L'_' || c > L'\x7F';
}

bool IsNamePart(wchar_t c) { return IsNameStart(c) || IsDigit(c) || c == L'.'; }
bool IsNumberStart(wchar_t c) { return IsDigit(c) || c == L'$' || c == L'-' || c == L'+'; }
bool IsNumberPart(wchar_t c) { return IsNumberStart(c) || IsNamePart(c); }

// A recursive-descent parser of the text form.
class FormTextParser {
 public:
  explicit FormTextParser(std::wstring_view text) : FCursor{text} {}

  TFormObject ParseDocument() {
    TFormObject form = ParseObject(kRootDepth);
    SkipBlanks();
    if (!FCursor.Rest.empty()) Fail(L"nothing may follow the last \"end\"");
    return form;
  }

 private:
  struct Cursor {
    std::wstring_view Rest;
    int Line = 1;
  };

  [[noreturn]] void Fail(std::wstring_view reason) const {
    throw EReadError(Format(L"Line %d of the form text: %s", FCursor.Line, reason));
  }

  wchar_t Current() const { return FCursor.Rest.empty() ? L'\0' : FCursor.Rest.front(); }

  template <typename Predicate>
  std::wstring_view TakeWhile(Predicate belongs) {
    size_t length = 0;
    while (length < FCursor.Rest.size() && belongs(FCursor.Rest[length])) ++length;
    const std::wstring_view taken = FCursor.Rest.substr(0, length);
    FCursor.Rest.remove_prefix(length);
    return taken;
  }

  bool SkipAdjacent(wchar_t symbol) {
    if (Current() != symbol) return false;
    FCursor.Rest.remove_prefix(1);
    return true;
  }

  void SkipBlanks() {
    for (;;) {
      TakeWhile([](wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r'; });
      if (FCursor.Rest.starts_with(L"//")) TakeWhile([](wchar_t c) { return c != L'\n'; });
      if (!SkipAdjacent(L'\n')) return;
      ++FCursor.Line;
    }
  }

  bool Skip(wchar_t symbol) {
    SkipBlanks();
    return SkipAdjacent(symbol);
  }

  void Expect(wchar_t symbol) {
    if (!Skip(symbol)) Fail(Format(L"\"%s\" expected", symbol));
  }

  std::wstring ParseName() {
    SkipBlanks();
    if (!IsNameStart(Current())) Fail(L"a name expected");
    return std::wstring(TakeWhile(IsNamePart));
  }

  // Keywords are not reserved: a name is a property's when "=" follows it.
  bool AtProperty() {
    SkipBlanks();
    const Cursor start = FCursor;
    const bool found = !TakeWhile(IsNamePart).empty() && Skip(L'=');
    FCursor = start;
    return found;
  }

  bool SkipKeyword(std::wstring_view keyword) {
    SkipBlanks();
    const Cursor start = FCursor;
    if (SameText(TakeWhile(IsNamePart), keyword)) return true;
    FCursor = start;
    return false;
  }

  // Levels are counted as the binary form counts them. ParseObject, ParseSet, ParseList and
  // ParseCollection take the depth of what they hold; ParseProperties and ParseValue that at which
  // they stand.
  static constexpr int kRootDepth = 1;  // Of the root's properties and children.

  void CheckDepth(int depth) const {
    if (depth > kMaxFormDepth) Fail(L"nested too deeply");
  }

  TFormObject ParseObject(int depth) {
    CheckDepth(depth);
    TFormObject object;
    object.Inherited = SkipKeyword(L"inherited");
    if (!object.Inherited && !SkipKeyword(L"object")) {
      Fail(depth == kRootDepth ? L"\"object\" expected"
                               : L"a property, \"object\" or \"end\" expected");
    }
    object.Line = FCursor.Line;
    object.ClassName = ParseName();
    if (Skip(L':')) object.Name = std::exchange(object.ClassName, ParseName());
    if (Skip(L'[')) {
      SkipBlanks();
      if (!TryStrToInt(TakeWhile(IsDigit), object.Order)) Fail(L"a child's place expected");
      Expect(L']');
    }
    object.Properties = ParseProperties(depth);
    while (!SkipKeyword(L"end")) {
      if (AtProperty()) Fail(L"properties come before children");
      object.Children.push_back(ParseObject(depth + 1));
    }
    return object;
  }

  std::vector<TFormProperty> ParseProperties(int depth) {
    std::vector<TFormProperty> properties;
    while (AtProperty()) {
      TFormProperty& property = properties.emplace_back();
      property.Line = FCursor.Line;
      property.Path = ParseName();
      Expect(L'=');
      property.Value = ParseValue(depth);
    }
    return properties;
  }

  TFormValue ParseValue(int depth) {
    if (Skip(L'[')) return {ParseSet(depth + 1)};
    if (Skip(L'{')) return {ParseBytes()};
    if (Skip(L'(')) return {ParseList(depth + 1)};
    if (Skip(L'<')) return {ParseCollection(depth + 1)};
    if (AtString()) return {ParseString()};
    if (IsNumberStart(Current())) return ParseNumber();
    if (SkipKeyword(L"True")) return {true};
    if (SkipKeyword(L"False")) return {false};
    if (!IsNameStart(Current())) Fail(L"a value expected");
    return {TFormValue::Ident{ParseName()}};
  }

  TFormValue ParseNumber() {
    const std::wstring_view token = TakeWhile(IsNumberPart);
    if (int64_t integer = 0; TryStrToInt64(token, integer)) return {integer};
    if (double number = 0; TryPlainTextToFloat(token, number)) return {number};
    Fail(Format(L"%s is not a number", token));
  }

  bool AtString() const { return Current() == L'\'' || Current() == L'#'; }

  std::wstring ParseString() {
    std::wstring text;
    do {
      while (AtString()) text += SkipAdjacent(L'#') ? ParseCharacterCode() : ParseQuoted();
    } while (SkipContinuation());
    return text;
  }

  // A plus sign joins two strings; before anything else it belongs to the next value of a list.
  bool SkipContinuation() {
    const Cursor start = FCursor;
    if (Skip(L'+')) {
      SkipBlanks();
      if (AtString()) return true;
    }
    FCursor = start;
    return false;
  }

  std::wstring ParseCharacterCode() {
    int code = 0;
    if (!TryStrToInt(TakeWhile(IsDigit), code) || code > int{WCHAR_MAX}) {
      Fail(L"a character code expected");
    }
    return {static_cast<wchar_t>(code)};
  }

  std::wstring ParseQuoted() {
    SkipAdjacent(L'\'');
    std::wstring text;
    for (;;) {
      text += TakeWhile([](wchar_t c) { return c != L'\'' && c != L'\n'; });
      if (!SkipAdjacent(L'\'')) Fail(L"the string is not closed");
      if (!SkipAdjacent(L'\'')) return text;
      text += L'\'';
    }
  }

  TFormValue::Set ParseSet(int depth) {
    CheckDepth(depth);
    TFormValue::Set elements;
    if (Skip(L']')) return elements;
    do {
      elements.push_back({ParseName()});
    } while (Skip(L','));
    Expect(L']');
    return elements;
  }

  TBytes ParseBytes() {
    TBytes bytes;
    while (!Skip(L'}')) {
      const int high = ParseHexDigit();
      bytes.push_back(static_cast<uint8_t>(high << 4 | ParseHexDigit()));
    }
    return bytes;
  }

  int ParseHexDigit() {
    const int digit = HexDigitValue(Current());
    if (digit < 0) Fail(L"a hexadecimal digit expected");
    FCursor.Rest.remove_prefix(1);
    return digit;
  }

  TFormValue::List ParseList(int depth) {
    CheckDepth(depth);
    TFormValue::List values;
    while (!Skip(L')')) values.push_back(ParseValue(depth));
    return values;
  }

  TFormValue::Collection ParseCollection(int depth) {
    CheckDepth(depth);
    TFormValue::Collection items;
    while (!Skip(L'>')) {
      if (!SkipKeyword(L"item")) Fail(L"\"item\" or \">\" expected");
      items.push_back(ParseProperties(depth));
      if (!SkipKeyword(L"end")) Fail(L"a property or \"end\" expected");
    }
    return items;
  }

  Cursor FCursor;
};

}  // namespace

TFormObject ParseFormText(std::wstring_view text) { return FormTextParser(text).ParseDocument(); }

bool IsFormName(std::wstring_view text) {
  return !text.empty() && IsNameStart(text.front()) && std::ranges::all_of(text, IsNamePart);
}

}  // namespace trovana
