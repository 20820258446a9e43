#pragma once

#include "trovana/ui/editors/edit/view/view_info.h"
#include "trovana/ui/editors/text/text_input_mode.h"
#include "trovana/ui/foundation/text/text_rows.h"

namespace trovana::ui {

// The layout of a text, which the first painting makes and later ones reuse.
struct TcxTextOutData {
  TcxTextParams Params;
  TRect TextArea;
  TcxTextRows Rows;
  TcxTextHighlight Highlight;
  bool Prepared = false;
  // Not all of the text has found room.
  bool Truncated = false;
};

// The calculated look of an editor or a cell that shows text.
class TcxCustomTextEditViewInfo : public TcxCustomEditViewInfo {
  TROVANA_CLASS(TcxCustomTextEditViewInfo, TcxCustomEditViewInfo)

 public:
  virtual void PaintText(TcxCanvas& canvas);
  virtual int GetBaselineOffset() const;

  // TcxCustomEditViewInfo. A text that does not fit is its own hint.
  std::optional<TcxEditHint> QueryHintInRect(TcxCanvas& canvas, TPoint point,
                                             const TRect& visibleRect) override;
  void Offset(int dx, int dy) override;
  void PaintContent(TcxCanvas& canvas) override;

  std::wstring DisplayText;
  TRect TextBounds;
  TcxTextOutFlags TextFlags;
  // 0 is no limit.
  int LineLimit = 0;
  TcxTextOutData TextOut;

  // A range of the text in colours of its own.
  int HighlightStart = 0;
  int HighlightLength = 0;
  TColor HighlightBackColor = clDefault;
  TColor HighlightTextColor = clDefault;

  TcxTextInputMode InputMode = timTyping;
  bool ComboFrame = false;
  bool PopupShown = false;
  // The whole content is painted as selected.
  bool SelectedLook = false;
  bool TextInInnerEdit = false;

  // While the flag is set the handler paints the content in place of the text.
  bool UseCustomDrawContent = false;
  Event<void(TcxCanvas& canvas, TRect& rect)> CustomDrawContent;
};

// Paints the background, the buttons, the text and the focus rectangle.
void DrawTextEdit(TcxCanvas& canvas, TcxCustomTextEditViewInfo& viewInfo);

// Draws in the canvas's font. The layout is kept in the view info until its next calculation.
void DrawTextEditText(TcxCanvas& canvas, TcxCustomTextEditViewInfo& viewInfo,
                      std::wstring_view text, const TRect& textRect, TcxTextOutFlags flags,
                      const TcxTextHighlight& highlight = {}, int lineLimit = 0, int leftIndent = 0,
                      int rightIndent = 0);

}  // namespace trovana::ui
