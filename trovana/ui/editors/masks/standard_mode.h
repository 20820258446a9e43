#pragma once

#include "trovana/ui/editors/masks/mask_mode.h"
#include "trovana/ui/editors/masks/standard_mask.h"

namespace trovana::ui {

// Typing over a text of fixed length: the caret is a block on one position and skips the literals.
class TcxMaskEditStandardMode : public TcxMaskEditCustomMode {
  TROVANA_CLASS(TcxMaskEditStandardMode, TcxMaskEditCustomMode)

 public:
  const TcxStandardMask& GetMask() const { return FMask; }

  // TcxMaskEditCustomMode
  void Compile(std::wstring_view mask) override;
  std::wstring GetEmptyString() override { return FMask.GetEmptyValue(); }
  std::wstring FormatMaskText(std::wstring_view text, bool textHasLiterals) override;
  std::wstring GetDisplayText(std::wstring_view text, bool textHasLiterals) override;
  bool IsTextValid(std::wstring& text) override;
  bool PressChar(wchar_t& character) override;
  bool PressBackspace() override;
  bool PressDelete() override;
  bool PressHome() override;
  bool PressEnd() override;
  bool PressLeft() override;
  bool PressRight() override;
  bool IsCaretAtStart() const override;
  void CaretMoved() override;
  void SetModeText(std::wstring_view text) override { CaretMoved(); }
  void BeforePaste() override;
  void AfterPaste() override;
  void RefreshEditValue() override;

 protected:
  // What a deleted position receives; 0 leaves it as it is. Positions count from 1.
  virtual wchar_t GetBlankChar(int position) const { return FMask.GetBlankChar(); }

 private:
  bool IsLiteral(int index) const;
  // The first input position from the index on, or the end of the mask.
  int SkipLiterals(int index) const;
  // The last input position before the index, or -1.
  int InputBefore(int index) const;
  void Blank(std::wstring& text, int start, int end) const;
  void MoveLeft();
  void MoveRight();

  TcxStandardMask FMask;
  int FPasteStart = 0;
};

}  // namespace trovana::ui
