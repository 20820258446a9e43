#include "trovana/skin/manager/painting/skinned_text.h"

#include "trovana/platform/controls/graphic_control.h"
#include "trovana/platform/controls/win_control.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/gdi.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/pixels/colors.h"
#include "trovana/skin/manager/skins/skin_manager.h"
#include "trovana/skin/manager/state/common_data.h"

namespace trovana::skin {
namespace {

constexpr double kDisabledTextShare = 0.4;
constexpr std::wstring_view kEllipsis = L"...";
constexpr int kNoContour = -1;
constexpr int kFixedMargin = 2;

constexpr int kSeeThroughFrom = 1;

// The colour of one side of the contour, or of the text with side 0.
TColor SideColor(const TsFontColors& colors, size_t side) {
  return ToColor(static_cast<uint32_t>(colors[side]));
}

void DrawContour(TCanvas& canvas, std::wstring_view text, const TsFontColors& colors, UINT format,
                 const TRect& rect) {
  // Left, top, right and bottom, each one pixel outwards.
  const TPoint shifts[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
  for (size_t side = 0; side < std::size(shifts); ++side) {
    if (colors[side + 1] == kNoContour) continue;
    canvas.GetFont().SetColor(SideColor(colors, side + 1));
    TRect area = rect.Moved(shifts[side]);
    canvas.DrawText(text, area, format);
  }
}

// The section whose colours the caption takes.
int TextSectionOf(const TsCommonData& data, bool hot) {
  const TControl* owner = data.GetOwnerControl();
  const TsGeneralData* section = data.GetSection();
  if (!owner || !section || !owner->GetParent() || !owner->GetParentFont()) return data.SkinIndex;
  const int kind = data.ControlKind;
  const bool takesParentFont = kind == kKindCheckBox || kind == kKindRadioButton ||
                               kind == kKindGroupBox || Is<TGraphicControl>(owner);
  const int transparency = hot ? section->HotTransparency : section->Transparency;
  if (!takesParentFont || transparency < kSeeThroughFrom) return data.SkinIndex;
  return GetFontIndex(owner, data.SkinIndex, data.GetSkinManager());
}

}  // namespace

void DrawControlText(TCanvas& canvas, std::wstring_view text, bool enabled, bool hot,
                     const TsCommonData& data, UINT format, const TRect& rect) {
  if (const TControl* owner = data.GetOwnerControl()) {
    canvas.GetFont().Assign(&owner->GetFont());
    if (hot && data.GetSkinSection() == L"WEBBUTTON") {
      TFontStyles style = canvas.GetFont().GetStyle();
      style.Include(fsUnderline);
      canvas.GetFont().SetStyle(style);
    }
  }
  const HDC dc = canvas.GetHandle();
  // The canvas learns what the restored device context holds, or it would keep the brush and
  // background mode of this call for the next.
  const ScopedCanvasState saved(canvas);
  ::IntersectClipRect(dc, rect.Left, rect.Top, rect.Right, rect.Bottom);
  if (text.empty()) return;
  const TsSkinManager* manager = data.GetSkinManager();
  const int index = TextSectionOf(data, hot);
  const TsGeneralData* section =
      manager && manager->SectionIndexValid(index) ? &manager->GetSections()[index] : nullptr;
  canvas.GetBrush().SetStyle(bsClear);
  TRect area = rect;
  if (enabled) {
    if (section && !data.GetCustomFont()) {
      const TsFontColors& colors = hot ? section->HotFontColor : section->FontColor;
      DrawContour(canvas, text, colors, format | DT_NOCLIP, rect);
      canvas.GetFont().SetColor(SideColor(colors, 0));
    }
    canvas.DrawText(text, area, format | DT_NOCLIP);
    return;
  }
  if (section) {
    canvas.GetFont().SetColor(
        BlendColors(SideColor(section->FontColor, 0), manager->GlobalColor(), kDisabledTextShare));
  }
  try {
    canvas.DrawText(text, area, format);
  } catch (...) {
    // A caption that cannot be drawn leaves the control as it is.
  }
}

void DrawSectionText(TCanvas& canvas, std::wstring_view text, bool enabled, TsSkinManager* manager,
                     bool hot, int sectionIndex, UINT format, const TRect& rect) {
  if (!manager) manager = DefaultManager;
  if (!manager || !manager->SectionIndexValid(sectionIndex)) return;
  canvas.GetBrush().SetStyle(bsClear);
  if (text.empty()) return;
  const TsGeneralData& section = manager->GetSections()[sectionIndex];
  const TsFontColors& colors = hot ? section.HotFontColor : section.FontColor;
  const auto draw = [&](TRect area) { canvas.DrawText(text, area, format); };
  if (!enabled) {
    canvas.GetFont().SetColor(
        BlendColors(ToColor(section.FontColor[0]), section.Color, kDisabledTextShare));
    return draw(rect);
  }
  DrawContour(canvas, text, colors, format, rect);
  canvas.GetFont().SetColor(SideColor(colors, 0));
  draw(rect);
}

std::wstring EllipsizeText(TCanvas& canvas, std::wstring_view text, int maxWidth) {
  std::wstring result = IfThenStr(maxWidth > 0, text, L"");
  if (result.empty() || canvas.TextWidth(result) <= maxWidth) return result;
  while (!result.empty() && canvas.TextWidth(result + std::wstring(kEllipsis)) > maxWidth) {
    result.pop_back();
  }
  if (!result.empty()) result += kEllipsis;
  return result;
}

int DrawTextOnDC(HDC dc, std::wstring_view text, TRect& rect, UINT format) {
  RECT area = rect;
  const int height = ::DrawTextW(dc, text.data(), static_cast<int>(text.size()), &area, format);
  rect = TRect(area);
  return height;
}

int TextWidthOf(TCanvas& canvas, std::wstring_view text) { return canvas.TextWidth(text); }

TSize TextSizeOf(TCanvas& canvas, std::wstring_view text) { return canvas.TextExtent(text); }

void TextInRect(TCanvas& canvas, const TRect& rect, int x, int y, std::wstring_view text) {
  canvas.TextRect(rect, x, y, text);
}

void CalcGlyphTextLayout(const TRect& client, TPoint glyphSize, TPoint textSize, UINT bidiFlags,
                         TRect& textBounds, TPoint& glyphPosition, int spacing, int margin,
                         TacGlyphAlignment alignment, TacGlyphLayout layout) {
  using enum TacGlyphLayout;
  using enum TacGlyphAlignment;
  if (bidiFlags & DT_RIGHT) {
    if (layout == kGlyphLeft) {
      layout = kGlyphRight;
    } else if (layout == kGlyphRight) {
      layout = kGlyphLeft;
    }
  }
  const int width = client.Width();
  const int height = client.Height();
  const bool sideBySide = layout == kGlyphLeft || layout == kGlyphRight;
  textBounds = {0, 0, textSize.X, textSize.Y};
  TPoint text;
  if (sideBySide) {
    glyphPosition.Y = (height - glyphSize.Y + 1) / 2;
    text.Y = (height - textSize.Y + 1) / 2;
  } else {
    glyphPosition.X = (width - glyphSize.X + 1) / 2;
    text.X = (width - textSize.X + 1) / 2;
  }
  if (textSize.X == 0 || glyphSize.X == 0) spacing = 0;
  // The room along the direction in which glyph and text follow each other.
  const int room = sideBySide ? width : height;
  const int glyphLength = sideBySide ? glyphSize.X : glyphSize.Y;
  const int textLength = sideBySide ? textSize.X : textSize.Y;
  if (margin == -1) {
    if (spacing < 0) {
      margin = (room - (glyphLength + textLength)) / 3;
      spacing = margin;
    } else {
      margin = alignment == kCentre ? (room - (glyphLength + spacing + textLength) + 1) / 2
                                    : kFixedMargin;
    }
  } else if (spacing < 0) {
    spacing = (room - (margin + glyphLength) - textLength) / 2;
  }

  switch (layout) {
    case kGlyphLeft:
      if (alignment == kLeft) {
        glyphPosition.X = margin;
        text.X = margin + glyphSize.X + spacing;
      } else if (alignment == kRight) {
        text.X = width - margin - textSize.X;
        glyphPosition.X = text.X - spacing - glyphSize.X;
      } else {
        glyphPosition.X = (width - textSize.X - spacing - glyphSize.X) / 2;
        text.X = glyphPosition.X + spacing + glyphSize.X;
      }
      break;
    case kGlyphRight:
      if (alignment == kLeft) {
        glyphPosition.X = margin + textSize.X + spacing;
        text.X = margin;
      } else if (alignment == kRight) {
        glyphPosition.X = width - margin - glyphSize.X;
        text.X = glyphPosition.X - spacing - textSize.X;
      } else {
        text.X = (width - textSize.X - spacing - glyphSize.X) / 2;
        glyphPosition.X = text.X + spacing + textSize.X;
      }
      break;
    case kGlyphTop:
      glyphPosition.Y = (height - glyphSize.Y - spacing - textSize.Y) / 2;
      text.Y = glyphPosition.Y + glyphSize.Y + spacing;
      break;
    case kGlyphBottom: {
      const int rest = (height - glyphSize.Y - spacing - textSize.Y) / 2;
      glyphPosition.Y = height - glyphSize.Y - rest;
      text.Y = glyphPosition.Y - spacing - textSize.Y;
      break;
    }
  }
  glyphPosition = glyphPosition + client.TopLeft();
  textBounds.Offset(client.Left + text.X, client.Top + text.Y);
}

void DrawFrame3D(HDC dc, TRect& rect, TColor topLeft, int& width, TColor bottomRight) {
  const UniquePen light(::CreatePen(PS_SOLID, 1, BitsOf(ResolveColor(topLeft))));
  // The second colour is taken as it is, without looking up a system colour.
  const UniquePen dark(::CreatePen(PS_SOLID, 1, BitsOf(bottomRight)));
  const ScopedSelection pen(dc, light.get());
  const ScopedSelection brush(dc, ::GetStockObject(NULL_BRUSH));
  --rect.Right;
  --rect.Bottom;
  while (width > 0) {
    --width;
    const POINT litSide[] = {
        {rect.Left, rect.Bottom}, {rect.Left, rect.Top}, {rect.Right, rect.Top}};
    const POINT darkSide[] = {
        {rect.Right, rect.Top}, {rect.Right, rect.Bottom}, {rect.Left - 1, rect.Bottom}};
    ::SelectObject(dc, light.get());
    ::Polyline(dc, litSide, static_cast<int>(std::size(litSide)));
    ::SelectObject(dc, dark.get());
    ::Polyline(dc, darkSide, static_cast<int>(std::size(darkSide)));
    rect = rect.Inflated(-1, -1);
  }
  ++rect.Right;
  ++rect.Bottom;
}

void DrawDottedFrame(TCanvas& canvas, const TRect& rect) {
  constexpr int kStep = 3;
  for (int i = 0; i <= rect.Width() / kStep; ++i) {
    const int x = rect.Left + kStep * i;
    canvas.SetPixel(x, rect.Top, clBlack);
    canvas.SetPixel(x, rect.Bottom, clBlack);
    canvas.SetPixel(x - 1, rect.Top - 1, clWhite);
    canvas.SetPixel(x - 1, rect.Bottom - 1, clWhite);
  }
  for (int j = 0; j <= rect.Height() / kStep; ++j) {
    const int y = rect.Top + kStep * j;
    canvas.SetPixel(rect.Left, y, clBlack);
    canvas.SetPixel(rect.Right, y, clBlack);
    canvas.SetPixel(rect.Left - 1, y - 1, clWhite);
    canvas.SetPixel(rect.Right - 1, y - 1, clWhite);
  }
}

}  // namespace trovana::skin
