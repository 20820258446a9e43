#include <cmath>

#include "trovana/platform/core/streaming/form_data.h"
#include "trovana/platform/core/text/text.h"

namespace trovana {
namespace {

constexpr int kIndentWidth = 2;
constexpr size_t kCharactersPerLine = 64;
constexpr size_t kBytesPerLine = 32;

// Halves of surrogate pairs go by code as well, since a lone one would not survive UTF-8.
bool NeedsCode(wchar_t c) { return c < L' ' || (c >= L'\xD800' && c <= L'\xDFFF'); }

std::wstring StringLiteral(std::wstring_view text) {
  if (text.empty()) return L"''";
  std::wstring literal;
  for (size_t start = 0; start < text.size();) {
    size_t end = start;
    while (end < text.size() && !NeedsCode(text[end])) ++end;
    literal +=
        end > start ? QuotedStr(text.substr(start, end - start)) : L'#' + IntToStr(text[end++]);
    start = end;
  }
  return literal;
}

// A float must not read back as an integer or a name.
std::wstring FloatLiteral(double number) {
  const std::wstring text = FloatToPlainText(number);
  if (!std::isfinite(number)) return text.starts_with(L'-') ? text : L'+' + text;
  return text.find_first_of(L".e") == text.npos ? text + L".0" : text;
}

// Lays a form out as indented text.
class FormTextPrinter {
 public:
  std::wstring PrintDocument(const TFormObject& form) {
    PrintObject(form, 0);
    return std::move(FText) + L'\n';
  }

 private:
  void NewLine(int depth) { FText.append(1, L'\n').append(depth * kIndentWidth, L' '); }

  void PrintObject(const TFormObject& object, int depth) {
    FText += object.Inherited ? L"inherited " : L"object ";
    if (!object.Name.empty()) FText += object.Name + L": ";
    FText += object.ClassName;
    if (object.Order != TFormObject::kNoOrder) FText += Format(L" [%d]", object.Order);
    PrintProperties(object.Properties, depth + 1);
    for (const TFormObject& child : object.Children) {
      NewLine(depth + 1);
      PrintObject(child, depth + 1);
    }
    NewLine(depth);
    FText += L"end";
  }

  void PrintProperties(const std::vector<TFormProperty>& properties, int depth) {
    for (const TFormProperty& property : properties) {
      NewLine(depth);
      FText += property.Path + L" = ";
      Print(property.Value, depth + 1);
    }
  }

  // The depth is that of any further lines that the value takes.
  void Print(const TFormValue& value, int depth) {
    std::visit([&](const auto& data) { Print(data, depth); }, value.Data);
  }

  void Print(bool value, int) { FText += value ? L"True" : L"False"; }
  void Print(int64_t value, int) { FText += IntToStr(value); }
  void Print(double value, int) { FText += FloatLiteral(value); }
  void Print(const TFormValue::Ident& ident, int) { FText += ident.Name; }

  void Print(const std::wstring& text, int depth) {
    FText += StringLiteral(text.substr(0, kCharactersPerLine));
    for (size_t start = kCharactersPerLine; start < text.size(); start += kCharactersPerLine) {
      FText += L" +";
      NewLine(depth);
      FText += StringLiteral(text.substr(start, kCharactersPerLine));
    }
  }

  void Print(const TFormValue::Set& elements, int) {
    std::vector<std::wstring> names;
    for (const TFormValue::Ident& element : elements) names.push_back(element.Name);
    FText += L'[' + Join(names, L", ") + L']';
  }

  void Print(const TBytes& bytes, int depth) {
    FText += L'{';
    for (size_t i = 0; i < bytes.size(); ++i) {
      if (bytes.size() > kBytesPerLine && i % kBytesPerLine == 0) NewLine(depth);
      FText += IntToHex(bytes[i], 2);
    }
    FText += L'}';
  }

  void Print(const TFormValue::List& values, int depth) {
    FText += L'(';
    for (const TFormValue& value : values) {
      NewLine(depth);
      Print(value, depth + 1);
    }
    FText += L')';
  }

  void Print(const TFormValue::Collection& items, int depth) {
    FText += L'<';
    for (const std::vector<TFormProperty>& item : items) {
      NewLine(depth);
      FText += L"item";
      PrintProperties(item, depth + 1);
      NewLine(depth);
      FText += L"end";
    }
    FText += L'>';
  }

  std::wstring FText;
};

}  // namespace

std::wstring FormToText(const TFormObject& form) { return FormTextPrinter().PrintDocument(form); }

}  // namespace trovana
