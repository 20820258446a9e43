#include "trovana/ui/editors/masks/reg_expr_scanner.h"

#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/values/format_settings.h"
#include "trovana/ui/editors/masks/reg_expr_error.h"
#include "trovana/ui/editors/support/editor_strings.h"

namespace trovana::ui {
namespace {

using ItemKind = TcxRegExprItem::Kind;

// An apostrophe as the messages show it.
constexpr wchar_t kShownQuote[] = L" ' ";
constexpr wchar_t kEscape = 27;

// The capital of each of these letters stands for the complement.
constexpr std::pair<wchar_t, ItemKind> kClassEscapes[] = {
    {L'd', ItemKind::kDigit}, {L's', ItemKind::kSpace}, {L'w', ItemKind::kIdLetter}};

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

  void Emit(TcxLexem::Kind code, wchar_t value, Place place, ItemKind kind = ItemKind::kSymbol,
            bool inverse = false) {
    FLexems.push_back({code, {value}, place.Line, place.Column, {kind, inverse, value}});
  }
  void EmitOperator() { Emit(TcxLexem::Kind::kOperator, FCurrent, FPlace); }
  void EmitItem(ItemKind kind) { Emit(TcxLexem::Kind::kItem, FCurrent, FPlace, kind); }
  void EmitSymbol(wchar_t symbol, Place place) { Emit(TcxLexem::Kind::kItem, symbol, place); }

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
        return EmitOperator();
      case L'.':
        return EmitItem(ItemKind::kAll);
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
        return EmitItem(ItemKind::kDateSeparator);
      case L':':
        return EmitItem(ItemKind::kTimeSeparator);
      default:
        return EmitItem(ItemKind::kSymbol);
    }
  }

  void ScanQuoted() {
    while (Next()) {
      if (FCurrent == L'\'') {
        if (!FRest.starts_with(L'\'')) return;
        Next();
      }
      EmitItem(ItemKind::kSymbol);
    }
    FailAtEnd(scxRegExprMissing, kShownQuote);
  }

  void ScanEscape() {
    const Place start = FPlace;
    if (!Next()) return;
    if (IsRegExprSpace(FCurrent)) return Fail(FPlace, scxRegExprIncorrectSpace);
    if (IsDigit(FCurrent) && FCurrent != L'0')
      return Emit(TcxLexem::Kind::kReference, FCurrent, start);
    if (FCurrent == L'p') return EmitSymbol(FormatSettings().DecimalSeparator, start);
    if (FCurrent == L'x') return ScanHexCode(start);
    for (const auto& [letter, kind] : kClassEscapes) {
      if (SameText({&FCurrent, 1}, {&letter, 1})) {
        return Emit(TcxLexem::Kind::kItem, FCurrent, start, kind, FCurrent != letter);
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
    EmitOperator();
    for (bool first = true; NextVisible(); first = false) {
      if (FCurrent == L']') return EmitOperator();
      const bool isOperator = first ? FCurrent == L'^' : FCurrent == L'-' && !VisibleFollows(L']');
      isOperator ? EmitOperator() : ScanCharacters();
    }
    FailAtEnd(scxRegExprMissing, L"]");
  }

  void ScanRepeatCount() {
    EmitOperator();
    while (NextVisible()) {
      if (FCurrent == L'}') return EmitOperator();
      if (FCurrent == L',') {
        EmitOperator();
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
    Emit(TcxLexem::Kind::kNumber, FCurrent, FPlace);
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
