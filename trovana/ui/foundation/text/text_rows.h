#pragma once

#include "trovana/platform/core/win32.h"

#include <array>
#include <string_view>
#include <vector>

#include "trovana/platform/core/geometry.h"
#include "trovana/platform/core/set.h"
#include "trovana/platform/graphics/color.h"

// Text layout in three steps, so that a cell lays its text out once and repaints it many times:
//
//   const TcxTextParams params = cxCalcTextParams(dc, {cxtoWordBreak, cxtoEndEllipsis});
//   const bool fitted = cxMakeTextRows(dc, text, area, params, rows);
//   cxArrangeTextRows(area, params, rows);
//   cxDrawTextRows(dc, text, area, params, rows, !fitted);
//
// cxDrawFormattedText takes all the steps at once.

namespace trovana::ui {

class TcxCanvas;

// A text-layout flag; its ordinal is its bit. Without an alignment flag text is left and top.
enum class TcxTextOutFlag {
  cxtoCenterHorz = 0,          // 0x1
  cxtoRight = 1,               // 0x2
  cxtoCenterVert = 4,          // 0x10
  cxtoBottom = 5,              // 0x20
  cxtoWordBreak = 8,           // 0x100
  cxtoSingleLine = 9,          // 0x200: line ends show as spaces; overrules cxtoWordBreak.
  cxtoExpandTabs = 10,         // 0x400
  cxtoEndEllipsis = 11,        // 0x800
  cxtoShowPrefix = 12,         // 0x1000: "&x" underlines x (cxDrawFormattedText only).
  cxtoEditControl = 14,        // 0x4000: long words are split, half-visible rows left out.
  cxtoAutoIndents = 16,        // 0x10000
  cxtoCharBreak = 17,          // 0x20000: long words are split.
  cxtoPreventLeftExceed = 18,  // 0x40000
  cxtoPreventTopExceed = 19,   // 0x80000
  cxtoCalcRect = 20,           // 0x100000: rows are made whatever the area's height.
  cxtoCalcRowCount = 21,       // 0x200000: likewise.
};
using enum TcxTextOutFlag;
using TcxTextOutFlags = Set<TcxTextOutFlag>;

// The flags of a layout with the metrics of the font that it is made for.
struct TcxTextParams {
  TcxTextOutFlags Flags;
  int RowHeight = 0;
  int FullRowHeight = 0;  // From one row's top to the next row's.
  int TabWidth = 0;
  int OnePixel = 1;  // A device pixel in logical units.
};

// One row of a text: a range of its characters, and where they are drawn.
struct TcxTextRow {
  int Start = 0;
  int Length = 0;
  int Width = 0;
  int Height = 0;
  TPoint Origin;
};

// The rows of one text; a short text's rows need no allocation.
class TcxTextRows {
 public:
  int GetCount() const { return FCount; }
  bool IsEmpty() const { return FCount == 0; }
  const TcxTextRow& operator[](int index) const { return begin()[index]; }
  const TcxTextRow* begin() const { return FSpilled.empty() ? FInline.data() : FSpilled.data(); }
  const TcxTextRow* end() const { return begin() + FCount; }
  TcxTextRow* begin() { return FSpilled.empty() ? FInline.data() : FSpilled.data(); }
  TcxTextRow* end() { return begin() + FCount; }

  void Add(const TcxTextRow& row);
  void Clear();
  void Offset(int dx, int dy);

 private:
  static constexpr int kInlineRows = 4;

  std::array<TcxTextRow, kInlineRows> FInline;
  std::vector<TcxTextRow> FSpilled;  // All the rows, once they outgrow FInline.
  int FCount = 0;
};

// A range of a text shown in colours of its own; clDefault stands for the selection colours.
struct TcxTextHighlight {
  int Start = 0;
  int Length = 0;
  TColor BackColor = clDefault;
  TColor TextColor = clDefault;
};

// What cxDrawFormattedText may be told besides the flags.
struct TcxTextOutOptions {
  TColor TextColor = clDefault;  // clDefault: the colour selected already.
  TcxTextHighlight Highlight = {};
  int MaxRowCount = 0;  // 0: no limit.
  int LeftIndent = 0;
  int RightIndent = 0;
};

// The parameters for the selected font; `lineSpacing` scales the distance between rows.
TcxTextParams cxCalcTextParams(HDC dc, TcxTextOutFlags flags, double lineSpacing = 1.0);
TcxTextParams cxCalcCanvasTextParams(TcxCanvas& canvas, TcxTextOutFlags flags,
                                     double lineSpacing = 1.0);

// The rectangle less the automatic indents (two pixels all round, when asked) and the given ones.
TRect cxIndentTextRect(const TRect& rect, const TcxTextParams& params, int leftIndent = 0,
                       int rightIndent = 0);

// Replaces `rows` by the rows of the text. False when rows were left out for want of height or
// because of `maxRowCount` (0: no limit). An empty text has no rows; any other has at least one.
bool cxMakeTextRows(HDC dc, std::wstring_view text, const TRect& area, const TcxTextParams& params,
                    TcxTextRows& rows, int maxRowCount = 0);

// Gives each row its origin in the area, by the alignment flags.
void cxArrangeTextRows(const TRect& area, const TcxTextParams& params, TcxTextRows& rows);

// Draws the rows of `text` in the selected font and colour, transparently and clipped to the area.
// With cxtoEndEllipsis a row that is too wide ends in an ellipsis. `truncated` says that more rows
// should have followed, and puts one after the last row in any case.
void cxDrawTextRows(HDC dc, std::wstring_view text, const TRect& area, const TcxTextParams& params,
                    const TcxTextRows& rows, bool truncated = false,
                    const TcxTextHighlight& highlight = {});

int cxMaxTextRowWidth(const TcxTextRows& rows);
int cxTextRowsHeight(const TcxTextParams& params, const TcxTextRows& rows);

// Lays the text out in the rectangle and draws it. With cxtoCalcRect nothing is drawn. Either way
// the result is the rectangle that the rows need, from the given top-left corner.
TRect cxDrawFormattedText(HDC dc, std::wstring_view text, const TRect& rect, TcxTextOutFlags flags,
                          const TcxTextOutOptions& options = {});

}  // namespace trovana::ui
