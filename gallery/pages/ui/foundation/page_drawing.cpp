#include "gallery/pages/ui/foundation/page_drawing.h"

#include "trovana/ui/foundation/text/text_rows.h"

namespace trovana::gallery {

using namespace ui;

TROVANA_DEFINE_CLASS(TPaintedPage)

void TPaintedPage::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetDoubleBuffered(true);
}

void TPaintedPage::Paint() {
  TcxCanvas canvas(GetCanvas());
  canvas.SetFont(GetFont());
  canvas.FillRectByColor(GetClientRect(), clBtnFace);
  PaintPage(canvas);
}

void DrawLabel(TcxCanvas& canvas, const TRect& rect, std::wstring_view text, TColor color,
               TAlignment alignment) {
  TcxTextOutFlags flags{cxtoSingleLine, cxtoCenterVert, cxtoEndEllipsis};
  flags.Put(cxtoCenterHorz, alignment == taCenter);
  flags.Put(cxtoRight, alignment == taRightJustify);
  cxDrawFormattedText(canvas.GetHandle(), text, rect, flags, {.TextColor = color});
}

TRect ColumnOf(const TRect& rect, int index, int count, int gap) {
  const auto edge = [&](int i) { return rect.Left + (rect.Width() + gap) * i / count; };
  return {edge(index), rect.Top, edge(index + 1) - gap, rect.Bottom};
}

TRect TakeTop(TRect& rect, int height) {
  rect.Top += height;
  return {rect.Left, rect.Top - height, rect.Right, rect.Top};
}

TRect TakeBottom(TRect& rect, int height) {
  rect.Bottom -= height;
  return {rect.Left, rect.Bottom, rect.Right, rect.Bottom + height};
}

TRect TakeLeft(TRect& rect, int width) {
  rect.Left += width;
  return {rect.Left - width, rect.Top, rect.Left, rect.Bottom};
}

TRect TakeRight(TRect& rect, int width) {
  rect.Right -= width;
  return {rect.Right, rect.Top, rect.Right + width, rect.Bottom};
}

}  // namespace trovana::gallery
