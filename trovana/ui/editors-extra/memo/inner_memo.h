#pragma once

#include "trovana/platform/controls/control_types.h"
#include "trovana/ui/editors/text/inner_text_edit.h"

namespace trovana::ui {

// The system's multi-line edit control inside a memo. Like the single-line inner edit, it gives
// the memo its input first; its scroll bars, wrapping and keys are the memo's settings.
class TcxCustomInnerMemo : public TcxCustomInnerTextEdit {
  TROVANA_CLASS(TcxCustomInnerMemo, TcxCustomInnerTextEdit)

 public:
  // The first two rebuild the window.
  TScrollStyle GetScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle value);
  bool GetWordWrap() const { return FWordWrap; }
  void SetWordWrap(bool value);
  bool GetWantReturns() const { return FWantReturns; }
  void SetWantReturns(bool value) { FWantReturns = value; }
  bool GetWantTabs() const { return FWantTabs; }
  void SetWantTabs(bool value) { FWantTabs = value; }
  // X is the column, Y the line.
  TPoint GetCaretPos() const;
  void SetCaretPos(TPoint value);

  // TWinControl
  void KeyPress(wchar_t& key) override;
  void KeyUp(WORD& key, TShiftState shift) override;

  // TControl
  void Dispatch(TMessage& message) override;

 protected:
  // TcxCustomInnerTextEdit. Up and Down stay in the memo, also on its first and last lines.
  bool PassesUnusedKey(WORD key) const override { return key != VK_UP && key != VK_DOWN; }

  // TCustomEdit. The window does not report a text that the program sets, so the control does.
  bool IsMultiLine() const override { return true; }

  // TWinControl
  void CreateParams(TCreateParams& params) override;

 private:
  void HandleGetDlgCode(TMessage& message);

  TScrollStyle FScrollBars = ssNone;
  bool FWordWrap = true;
  bool FWantReturns = true;
  bool FWantTabs = false;
};

// A text that holds LF CR counts that pair as two line breaks, CR LF CR LF.
std::wstring RepairLineBreaks(std::wstring_view text);
// The text before its first line break; with a limit, the break is looked for only that far, and
// the text is cut there.
std::wstring TruncateToFirstLine(std::wstring_view text, int limit = 0);

}  // namespace trovana::ui
