#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace trovana::ui {

// The white space that a pattern ignores and that \s matches.
bool IsRegExprSpace(wchar_t character);

// A test of one typed character, held by a state of a pattern's graph.
class TcxRegExprItem {
 public:
  virtual ~TcxRegExprItem() = default;

  // Where case is ignored, a matching symbol gives the character the pattern's case.
  virtual bool Matches(wchar_t& character, bool caseInsensitive) const = 0;
  virtual std::unique_ptr<TcxRegExprItem> Duplicate() const = 0;

  // The one character that the item stands for: that of a symbol, or the locale's separator.
  virtual std::optional<wchar_t> GetSymbol() const { return std::nullopt; }
};

// One character.
class TcxRegExprSymbol : public TcxRegExprItem {
 public:
  explicit TcxRegExprSymbol(wchar_t symbol) : FSymbol(symbol) {}

  bool Matches(wchar_t& character, bool caseInsensitive) const override;
  std::unique_ptr<TcxRegExprItem> Duplicate() const override {
    return std::make_unique<TcxRegExprSymbol>(*this);
  }
  std::optional<wchar_t> GetSymbol() const override { return FSymbol; }

 private:
  wchar_t FSymbol;
};

// The locale's time separator (":" in a pattern), read whenever a character is typed.
class TcxRegExprTimeSeparator : public TcxRegExprItem {
 public:
  bool Matches(wchar_t& character, bool) const override { return character == GetSymbol(); }
  std::unique_ptr<TcxRegExprItem> Duplicate() const override {
    return std::make_unique<TcxRegExprTimeSeparator>();
  }
  std::optional<wchar_t> GetSymbol() const override;
};

// The locale's date separator ("/" in a pattern), read whenever a character is typed.
class TcxRegExprDateSeparator : public TcxRegExprItem {
 public:
  bool Matches(wchar_t& character, bool) const override { return character == GetSymbol(); }
  std::unique_ptr<TcxRegExprItem> Duplicate() const override {
    return std::make_unique<TcxRegExprDateSeparator>();
  }
  std::optional<wchar_t> GetSymbol() const override;
};

// A range of characters by their codes, as a-z in a class. Case always counts.
class TcxRegExprSubrange : public TcxRegExprItem {
 public:
  TcxRegExprSubrange(wchar_t first, wchar_t last) : FFirst(first), FLast(last) {}

  bool Matches(wchar_t& character, bool) const override {
    return character >= FFirst && character <= FLast;
  }
  std::unique_ptr<TcxRegExprItem> Duplicate() const override {
    return std::make_unique<TcxRegExprSubrange>(*this);
  }

 private:
  wchar_t FFirst;
  wchar_t FLast;
};

// A set of characters, or, when inverse, all the others.
class TcxRegExprEnumeration : public TcxRegExprItem {
 public:
  explicit TcxRegExprEnumeration(bool inverse) : FInverse(inverse) {}

  bool Matches(wchar_t& character, bool caseInsensitive) const final;

 protected:
  bool IsInverse() const { return FInverse; }
  virtual bool Contains(wchar_t& character, bool caseInsensitive) const = 0;

 private:
  bool FInverse;
};

// A class written in brackets. Its members are tried in order, and the first that matches decides.
class TcxRegExprUserEnumeration : public TcxRegExprEnumeration {
 public:
  using TcxRegExprEnumeration::TcxRegExprEnumeration;

  void Add(std::unique_ptr<TcxRegExprItem> member) { FMembers.push_back(std::move(member)); }
  bool IsEmpty() const { return FMembers.empty(); }
  std::unique_ptr<TcxRegExprItem> Duplicate() const override;

 protected:
  bool Contains(wchar_t& character, bool caseInsensitive) const override;

 private:
  std::vector<std::unique_ptr<TcxRegExprItem>> FMembers;
};

// \d, and \D inverse.
class TcxRegExprDigit : public TcxRegExprEnumeration {
 public:
  using TcxRegExprEnumeration::TcxRegExprEnumeration;
  std::unique_ptr<TcxRegExprItem> Duplicate() const override {
    return std::make_unique<TcxRegExprDigit>(*this);
  }

 protected:
  bool Contains(wchar_t& character, bool) const override;
};

// \w, a letter of the Latin alphabet, a digit or "_"; and \W inverse.
class TcxRegExprIdLetter : public TcxRegExprEnumeration {
 public:
  using TcxRegExprEnumeration::TcxRegExprEnumeration;
  std::unique_ptr<TcxRegExprItem> Duplicate() const override {
    return std::make_unique<TcxRegExprIdLetter>(*this);
  }

 protected:
  bool Contains(wchar_t& character, bool) const override;
};

// \s, white space; and \S inverse.
class TcxRegExprSpace : public TcxRegExprEnumeration {
 public:
  using TcxRegExprEnumeration::TcxRegExprEnumeration;
  std::unique_ptr<TcxRegExprItem> Duplicate() const override {
    return std::make_unique<TcxRegExprSpace>(*this);
  }

 protected:
  bool Contains(wchar_t& character, bool) const override { return IsRegExprSpace(character); }
};

// ".", any character.
class TcxRegExprAll : public TcxRegExprItem {
 public:
  bool Matches(wchar_t&, bool) const override { return true; }
  std::unique_ptr<TcxRegExprItem> Duplicate() const override {
    return std::make_unique<TcxRegExprAll>();
  }
};

}  // namespace trovana::ui
