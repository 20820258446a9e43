#pragma once

namespace trovana::ui {

// How often an item of a pattern may occur. The kinds hold nothing, so there is one of each.
class TcxRegExprQuantifier {
 public:
  TcxRegExprQuantifier(const TcxRegExprQuantifier&) = delete;
  TcxRegExprQuantifier& operator=(const TcxRegExprQuantifier&) = delete;

  virtual bool AllowsNone() const = 0;
  virtual bool AllowsMany() const = 0;

 protected:
  TcxRegExprQuantifier() = default;
  ~TcxRegExprQuantifier() = default;
};

// Exactly once: an item written without a quantifier.
class TcxRegExprSimpleQuantifier final : public TcxRegExprQuantifier {
 public:
  static const TcxRegExprSimpleQuantifier& Instance() {
    static const TcxRegExprSimpleQuantifier instance;
    return instance;
  }

  bool AllowsNone() const override { return false; }
  bool AllowsMany() const override { return false; }
};

// "?", at most once.
class TcxRegExprQuestionQuantifier final : public TcxRegExprQuantifier {
 public:
  static const TcxRegExprQuestionQuantifier& Instance() {
    static const TcxRegExprQuestionQuantifier instance;
    return instance;
  }

  bool AllowsNone() const override { return true; }
  bool AllowsMany() const override { return false; }
};

// "*", any number of times.
class TcxRegExprStarQuantifier final : public TcxRegExprQuantifier {
 public:
  static const TcxRegExprStarQuantifier& Instance() {
    static const TcxRegExprStarQuantifier instance;
    return instance;
  }

  bool AllowsNone() const override { return true; }
  bool AllowsMany() const override { return true; }
};

// "+", at least once.
class TcxRegExprPlusQuantifier final : public TcxRegExprQuantifier {
 public:
  static const TcxRegExprPlusQuantifier& Instance() {
    static const TcxRegExprPlusQuantifier instance;
    return instance;
  }

  bool AllowsNone() const override { return false; }
  bool AllowsMany() const override { return true; }
};

}  // namespace trovana::ui
