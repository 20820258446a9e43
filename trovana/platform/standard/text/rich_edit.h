#pragma once

#include "trovana/platform/standard/text/memo.h"

namespace trovana {

// A memo whose text has fonts, colours and paragraph formats. The font's colour is that of the
// text that names none of its own.
class TRichEdit : public TCustomMemo {
  TROVANA_CLASS(TRichEdit, TCustomMemo)

 public:
  static void Publish(PropertyTable<Self>& table);

  // The text with its formats, in the Rich Text Format. Without a window it is only kept, and
  // the plain text follows when the window is made.
  std::string GetRtf() const;
  void SetRtf(std::string_view rtf);

  // TCustomEdit
  std::wstring GetSelText() const override;

  // TControl
  void Dispatch(TMessage& message) override;

 protected:
  // TCustomEdit
  const wchar_t* GetSystemClassName() const override;
  void ApplyMaxLength() override;

  // TWinControl
  void CreateWnd() override;
  void DestroyWnd() override;

 private:
  void ApplyColor();
  void ApplyFontColor();

  std::string FSavedRtf;
  // The font that the window has: sent again, it would give every character its face and size.
  HFONT FWindowFont = nullptr;
};

}  // namespace trovana
