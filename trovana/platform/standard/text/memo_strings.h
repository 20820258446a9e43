#pragma once

#include "trovana/platform/core/text/string_list.h"

namespace trovana {

class TCustomMemo;

// The text of a memo, seen as lines.
class TMemoStrings : public TStrings {
  TROVANA_CLASS(TMemoStrings, TStrings)

 public:
  void Create(TCustomMemo* memo);

  int GetCount() const override;
  std::wstring Get(int index) const override;
  void Put(int index, std::wstring_view text) override;
  void Insert(int index, std::wstring_view text) override;
  void Delete(int index) override;
  void Clear() override;
  std::wstring GetText() const override;
  void SetText(std::wstring_view text) override;

  // Both work on paragraphs, so that wrapping does not turn into line breaks.
  void Assign(const TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;

 private:
  // The characters of a line, without its break.
  struct TSpan {
    int Start = 0;
    int End = 0;
  };

  // These two count the empty line after a final break.
  int GetShownCount() const;
  TSpan SpanOf(int index) const;
  std::vector<TSpan> SpansInText() const;
  void Replace(TSpan span, std::wstring_view text);

  TCustomMemo* FMemo = nullptr;
};

}  // namespace trovana
