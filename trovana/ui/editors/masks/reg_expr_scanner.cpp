#include "trovana/ui/editors/masks/reg_expr_scanner.h"

#include <utility>

#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/format_settings.h"
#include "trovana/ui/editors/masks/reg_expr_error.h"
#include "trovana/ui/editors/masks/reg_expr_item.h"
#include "trovana/ui/editors/support/editor_strings.h"

namespace trovana::ui {
namespace {

using Code = TcxLexemCode;

// An apostrophe as the messages show it.
constexpr wchar_t kShownQuote[] = L" ' ";
constexpr wchar_t kEscape = 27;

// The capital of each of these letters stands for the complement, whose code follows.
constexpr std::pair<wchar_t, Code> kClassEscapes[] = {
    {L'd', Code::kDigit}, {L's', Code::kSpace}, {L'w', Code::kIdLetter}};

constexpr std::pair<wchar_t, wchar_t> kControlEscapes[] = {
    {L'a', L'\a'}, {L'e', kEscape}, {L'f', L'\f'}, {L'n', L'\n'}, {L'r', L'\r'}, {L't', L'\t'}};

class Scanner {
 public:
  explicit Scanner(std::wstring_view pattern) : FRest(pattern) {}

  TcxLexems Scan() {
    int nesting = 0;
    while (NextVisible()) {
      nesting += (FCurrent == L'(') - (FCurrent == L')');
      ScanTopLevel();
    }
    if (nesting != 0) Fail({}, nesting > 0 ? scxRegExprMissing : scxRegExprUnnecessary, L")");
    if (!FErrors.empty()) throw EcxRegExprError(std::move(FErrors));
    return std::move(FLexems);
  }

 private:
  struct Place {
    int Line = 0;
    int Column = 0;
  };

  bool Next() {
    if (FRest.empty()) return false;
    FCurrent = FRest.front();
    FRest.remove_prefix(1);
    if (FCurrent == L'\r') ++FPlace.Line;
    FPlace.Column = FCurrent == L'\n' ? 0 : FPlace.Column + 1;
    return true;
  }

  bool NextVisible() {
    while (Next()) {
      if (!IsRegExprSpace(FCurrent)) return true;
    }
    return false;
  }

  bool VisibleFollows(wchar_t wanted) const {
    for (wchar_t character : FRest) {
      if (!IsRegExprSpace(character)) return character == wanted;
    }
    return false;
  }

  void Emit(Code code, wchar_t value, Place place) {
    FLexems.push_back({place.Column, code, place.Line, {value}});
  }
  void Emit(Code code) { Emit(code, FCurrent, FPlace); }
  void EmitSymbol(wchar_t symbol, Place place) { Emit(Code::kSymbol, symbol, place); }

  void Fail(Place place, const TResourceString& message, std::wstring_view detail = {}) {
    FErrors.push_back({place.Line, place.Column, Format(cxGetLocalizedResString(message), detail)});
  }
  void FailAtEnd(const TResourceString& message, std::wstring_view detail = {}) {
    Fail({FPlace.Line, FPlace.Column + 1}, message, detail);
  }

  void ScanTopLevel() {
    switch (FCurrent) {
      case L'(':
      case L')':
      case L'*':
      case L'+':
      case L'?':
      case L'|':
        return Emit(Code::kOperator);
      case L'.':
        return Emit(Code::kAll);
      case L'[':
        return ScanClass();
      case L'{':
        return ScanRepeatCount();
      default:
        return ScanCharacters();
    }
  }

  // What means the same inside a class and outside.
  void ScanCharacters() {
    switch (FCurrent) {
      case L'\'':
        return ScanQuoted();
      case L'\\':
        return ScanEscape();
      case L'/':
        return Emit(Code::kDateSeparator);
      case L':':
        return Emit(Code::kTimeSeparator);
      default:
        return Emit(Code::kSymbol);
    }
  }

  void ScanQuoted() {
    while (Next()) {
      if (FCurrent == L'\'') {
        if (!FRest.starts_with(L'\'')) return;
        Next();
      }
      Emit(Code::kSymbol);
    }
    FailAtEnd(scxRegExprMissing, kShownQuote);
  }

  void ScanEscape() {
    const Place start = FPlace;
    if (!Next()) return;
    if (IsRegExprSpace(FCurrent)) return Fail(FPlace, scxRegExprIncorrectSpace);
    if (IsDigit(FCurrent) && FCurrent != L'0') return Emit(Code::kReference, FCurrent, start);
    if (FCurrent == L'p') return EmitSymbol(FormatSettings().DecimalSeparator, start);
    if (FCurrent == L'x') return ScanHexCode(start);
    for (const auto& [letter, code] : kClassEscapes) {
      if (SameText({&FCurrent, 1}, {&letter, 1})) {
        const int complement = FCurrent == letter ? 0 : 1;
        return Emit(static_cast<Code>(static_cast<int>(code) + complement), FCurrent, start);
      }
    }
    for (const auto& [letter, control] : kControlEscapes) {
      if (FCurrent == letter) return EmitSymbol(control, start);
    }
    EmitSymbol(FCurrent, start);
  }

  void ScanHexCode(Place start) {
    constexpr int kDigits = 2;
    constexpr int kBase = 16;
    int code = 0;
    for (int count = 0; count < kDigits; ++count) {
      if (!Next()) return FailAtEnd(scxRegExprHexNumberExpected0);
      const int digit = HexDigitValue(FCurrent);
      if (digit < 0) return Fail(FPlace, scxRegExprHexNumberExpected, {&FCurrent, 1});
      code = code * kBase + digit;
    }
    EmitSymbol(static_cast<wchar_t>(code), start);
  }

  void ScanClass() {
    Emit(Code::kOperator);
    for (bool first = true; NextVisible(); first = false) {
      if (FCurrent == L']') return Emit(Code::kOperator);
      const bool isOperator = first ? FCurrent == L'^' : FCurrent == L'-' && !VisibleFollows(L']');
      isOperator ? Emit(Code::kOperator) : ScanCharacters();
    }
    FailAtEnd(scxRegExprMissing, L"]");
  }

  void ScanRepeatCount() {
    Emit(Code::kOperator);
    while (NextVisible()) {
      if (FCurrent == L'}') return Emit(Code::kOperator);
      if (FCurrent == L',') {
        Emit(Code::kOperator);
      } else if (IsDigit(FCurrent)) {
        ScanNumber();
      } else {
        Fail(FPlace, scxRegExprIllegalSymbol,
             FCurrent == L'\'' ? kShownQuote : std::wstring_view(&FCurrent, 1));
      }
    }
    FailAtEnd(scxRegExprMissing, L"}");
  }

  void ScanNumber() {
    Emit(Code::kNumber);
    while (!FRest.empty() && IsDigit(FRest.front()) && Next()) FLexems.back().Value += FCurrent;
  }

  std::wstring_view FRest;
  wchar_t FCurrent = 0;
  Place FPlace{1, 0};
  TcxLexems FLexems;
  TcxRegExprErrors FErrors;
};

}  // namespace

TcxLexems ScanRegExpr(std::wstring_view pattern) { return Scanner(pattern).Scan(); }

}  // namespace trovana::ui
