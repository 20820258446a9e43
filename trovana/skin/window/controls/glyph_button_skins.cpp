#include "trovana/skin/window/controls/glyph_button_skins.h"

#include "trovana/platform/controls/graphic_control.h"
#include "trovana/platform/core/property.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/image_list.h"
#include "trovana/skin/window/data/skin_data.h"
#include "trovana/skin/window/data/system_calls.h"
#include "trovana/skin/window/drawing/frames.h"
#include "trovana/skin/window/form/form_skin.h"
#include "trovana/skin/window/manager/skin_messages.h"

namespace trovana::winskin {
namespace {

constexpr UINT CM_RELEASE = 0xB021;
constexpr int kInset = 2;
constexpr DWORD kEmbossRop = 0xE20746;
constexpr int kPressedGlyph = 3;
constexpr int kDisabledGlyph = 2;
constexpr int kDownGlyph = 4;

enum class Layout { Left, Right, Top, Bottom };

Layout LayoutOf(const TObject* control) {
  const std::wstring text = LowerCase(GetEnumPropText(control, L"Layout"));
  if (text == L"blglyphright") return Layout::Right;
  if (text == L"blglyphtop") return Layout::Top;
  if (text == L"blglyphbottom") return Layout::Bottom;
  return Layout::Left;
}

template <class T>
T* ObjectProp(const TObject* control, std::wstring_view name) {
  const PropertyInfo* info = control ? control->FindProperty(name) : nullptr;
  if (!info || info->Kind() != PropertyKind::kObject) return nullptr;
  return dynamic_cast<T*>(info->GetObjectValue(*control));
}

}  // namespace

TROVANA_DEFINE_CLASS(TSkinBitButton)
TROVANA_DEFINE_CLASS(TSkinSpeedButton)
TROVANA_DEFINE_CLASS(TSkinMenuButton)

int TSkinMenuButton::MenuFrame() const {
  if (::GetWindowLongPtrW(FHandle, GWL_STYLE) & WS_DISABLED) return kDisabled;
  if (FPressed) return kPressed;
  if (FHot || ::GetFocus() == FHandle) return kHot;
  return kNormal;
}

void TSkinMenuButton::PaintSkin(HDC dc, const TRect& rect) {
  constexpr int kArrowRoom = 8;
  constexpr int kArrowHalf = 3;
  const TDataSkinButton& face = FSkinData->GetSkin().Buttons;
  if (!face.HasPicture()) return;
  FCaption = ReadCaption();
  const int frame = MenuFrame();
  TCanvas& canvas = PaintFace(rect, frame);
  const HDC target = canvas.GetHandle();
  if (FControl) canvas.SetFont(FControl->GetFont());

  const TBitmap* glyph = ObjectProp<TBitmap>(FControl, L"Glyph");
  if (glyph && glyph->IsEmpty()) glyph = nullptr;
  const TSize glyphSize = glyph ? TSize(glyph->GetWidth(), glyph->GetHeight()) : TSize();
  TRect measured(0, 0, rect.Width() - glyphSize.cx - kArrowRoom - 2 * kInset, rect.Height());
  if (!FCaption.empty()) {
    DrawTextWide(target, FCaption, measured, DT_CALCRECT | DT_WORDBREAK);
  } else {
    measured = {};
  }
  const int width = rect.Width();
  const int text = measured.Width();
  int margin = static_cast<int>(GetOrdPropByName(FControl, L"Margin"));
  int spacing = static_cast<int>(GetOrdPropByName(FControl, L"Spacing"));
  if (margin == -1 && spacing == -1) {
    margin = spacing = (width - glyphSize.cx - text - kArrowRoom) / 4;
  } else if (margin == -1) {
    margin = (width - glyphSize.cx - text - 2 * spacing - kArrowRoom) / 2;
  } else if (spacing == -1) {
    spacing = (width + kArrowRoom - 2 * margin - glyphSize.cx - text) / 2;
  }
  if (glyph) {
    auto whole = New<TBitmap>();
    whole->Assign(glyph);
    whole->SetTransparentColor(whole->GetCanvas().GetPixel(0, whole->GetHeight() - 1));
    whole->SetTransparentMode(tmFixed);
    whole->SetTransparent(true);
    canvas.Draw(margin, (rect.Height() - glyphSize.cy) / 2, whole.get());
  }
  const int textLeft = margin + glyphSize.cx + spacing;
  ::SetTextColor(target, ColorToRGB(CaptionColor(frame, false)));
  ::SetBkMode(target, TRANSPARENT);
  TRect place =
      TRect::FromBounds({textLeft, (rect.Height() - measured.Height() + 1) / 2}, measured.Size());
  if (!FCaption.empty()) {
    DrawTextWide(target, FCaption, place, TextFlags(DT_WORDBREAK));
  }
  // The arrow, a small triangle after the caption.
  const int x = textLeft + 2 * spacing + text;
  const int y = (rect.Height() - 3) / 2;
  const TColor arrowColor = frame == kDisabled ? clBtnShadow : clWindowText;
  const UniqueBrush brush(::CreateSolidBrush(ColorToRGB(arrowColor)));
  const UniquePen pen(::CreatePen(PS_SOLID, 1, ColorToRGB(arrowColor)));
  const HGDIOBJ oldBrush = ::SelectObject(target, brush.get());
  const HGDIOBJ oldPen = ::SelectObject(target, pen.get());
  const POINT triangle[] = {{x, y + 2}, {x - kArrowHalf, y - 1}, {x + kArrowHalf, y - 1}};
  ::Polygon(target, triangle, 3);
  ::SelectObject(target, oldBrush);
  ::SelectObject(target, oldPen);
  if (::GetFocus() == FHandle && !FSkinData->GetOptions().Contains(xoNoFocusRect)) {
    const TRect focus = place.Inflated(kInset, kInset);
    ::DrawFocusRect(target, focus.Native());
  }
  ::BitBlt(dc, rect.Left, rect.Top, rect.Width(), rect.Height(), target, 0, 0, SRCCOPY);
}

Owned<TBitmap> CreateDisabledGlyph(const TBitmap& glyph) {
  auto result = New<TBitmap>(glyph.GetWidth(), glyph.GetHeight(), pf24bit);
  const UniqueBitmap mono =
      glyph.MakeMask(glyph.GetCanvas().GetPixel(0, glyph.GetHeight() - 1), glyph.GetSize());
  const HDC dc = result->GetCanvas().GetHandle();
  FillSolidRect(dc, result->GetBounds(), clBtnFace);
  const MemoryDC mask(mono.get());
  // The mask is white where the glyph is transparent; the raster operation paints the brush where
  // its source is white, and so the glyph's own pixels are turned white here.
  for (const auto& [color, offset] : {std::pair(clBtnHighlight, 1), std::pair(clBtnShadow, 0)}) {
    const UniqueBrush brush(::CreateSolidBrush(ColorToRGB(color)));
    const HGDIOBJ before = ::SelectObject(dc, brush.get());
    ::SetTextColor(dc, RGB(255, 255, 255));
    ::SetBkColor(dc, RGB(0, 0, 0));
    ::BitBlt(dc, offset, offset, glyph.GetWidth(), glyph.GetHeight(), mask, 0, 0, kEmbossRop);
    ::SelectObject(dc, before);
  }
  return result;
}

void TSkinBitButton::PaintSkin(HDC dc, const TRect& rect) {
  const TDataSkinButton& face = FSkinData->GetSkin().Buttons;
  if (!face.HasPicture()) return;
  FCaption = ReadCaption();
  const int frame = FaceFrame();
  TCanvas& canvas = PaintFace(rect, frame);
  const TRect bounds = FBitmap->GetBounds();
  PaintGlyphAndCaption(canvas, bounds, frame, false);
  ::BitBlt(dc, rect.Left, rect.Top, rect.Width(), rect.Height(), canvas.GetHandle(), 0, 0, SRCCOPY);
}

void TSkinBitButton::PaintGlyphAndCaption(TCanvas& canvas, const TRect& rect, int frame,
                                          bool speedButton) {
  const HDC dc = canvas.GetHandle();
  if (FControl) canvas.SetFont(FControl->GetFont());
  if (const size_t bars = FCaption.find(L"||"); bars != FCaption.npos)
    FCaption.replace(bars, 2, L"\r\n");

  // The glyph.
  const TGraphic* picture =
      PictureProperty.empty() ? nullptr : ObjectProp<TGraphic>(FControl, PictureProperty);
  const TBitmap* glyph = ObjectProp<TBitmap>(FControl, L"Glyph");
  if (glyph && glyph->IsEmpty()) glyph = nullptr;
  TCustomImageList* images = ObjectProp<TCustomImageList>(FControl, L"Images");
  const int imageIndex = static_cast<int>(GetOrdPropByName(FControl, L"ImageIndex"));
  const int glyphs = std::max<int>(static_cast<int>(GetOrdPropByName(FControl, L"NumGlyphs")), 1);
  TSize glyphSize;
  if (picture && !picture->IsEmpty()) {
    glyphSize = {picture->GetWidth(), picture->GetHeight()};
  } else if (glyph) {
    glyphSize = {glyph->GetWidth() / glyphs, glyph->GetHeight()};
  } else if (images && imageIndex != -1) {
    glyphSize = {images->GetWidth(), images->GetHeight()};
  }

  // The caption.
  const Layout layout = LayoutOf(FControl);
  const bool across = layout == Layout::Left || layout == Layout::Right;
  TRect room = rect.Inflated(-kInset, -kInset);
  if (across) {
    room.Right -= glyphSize.cx + kInset;
  } else {
    room.Bottom -= glyphSize.cy + kInset;
  }
  TRect measured = room.MovedTo({});
  if (!FCaption.empty()) {
    DrawTextWide(dc, FCaption, measured, DT_CALCRECT | DT_WORDBREAK);
  } else {
    measured = {};
  }
  const TSize textSize = measured.Size();

  if (glyphSize.cx == 0 && textSize.cx == 0) return;
  const bool enabled = frame != TSkinButton::kDisabled;
  // A speed button with a glyph, and a button whose glyph is a picture property, take the normal
  // caption colour only in frame 1.
  const bool normalEverywhere = speedButton ? glyphSize.cx == 0 : PictureProperty.empty();
  const TColor captionColor = CaptionColor(frame, normalEverywhere);
  if (glyphSize.cx == 0 && speedButton) {
    ::SetTextColor(dc, ColorToRGB(captionColor));
    return DrawCaption(dc, rect, DT_CENTER);
  }
  int margin = static_cast<int>(GetOrdPropByName(FControl, L"Margin"));
  int spacing = static_cast<int>(GetOrdPropByName(FControl, L"Spacing"));
  if (glyphSize.cx == 0 || FCaption.empty()) spacing = 0;
  const int extent = across ? rect.Width() : rect.Height();
  const int glyphExtent = across ? glyphSize.cx : glyphSize.cy;
  const int textExtent = across ? textSize.cx : textSize.cy;
  const bool centred = LowerCase(GetEnumPropText(FControl, L"Alignment")) == L"tacenter";
  if (margin == -1 || centred) {
    if (spacing == -1) {
      margin = spacing = (extent - glyphExtent - textExtent) / 3;
    } else {
      margin = (extent - glyphExtent - spacing - textExtent) / 2 + (speedButton ? 1 : 0);
    }
  } else if (spacing == -1) {
    spacing = (extent - margin - glyphExtent - textExtent) / 2;
  }
  const int crossExtent = across ? rect.Height() : rect.Width();
  const int glyphCross = (crossExtent - (across ? glyphSize.cy : glyphSize.cx) + 1) / 2;
  const int textCross = (crossExtent - (across ? textSize.cy : textSize.cx) + 1) / 2;
  int glyphAt = margin;
  int textAt = margin + glyphExtent + spacing;
  UINT flags = DT_WORDBREAK;
  if (layout == Layout::Right || layout == Layout::Bottom) {
    glyphAt = extent - margin - glyphExtent;
    textAt = glyphAt - spacing - textExtent;
  }
  if (layout == Layout::Right) flags |= DT_RIGHT;
  if (!across) flags |= DT_CENTER;
  const TPoint glyphPlace = across ? TPoint(glyphAt, glyphCross) : TPoint(glyphCross, glyphAt);
  const TPoint textPlace = across ? TPoint(textAt, textCross) : TPoint(textCross, textAt);

  const bool down = LowerCase(GetEnumPropText(FControl, L"Down")) == L"true";
  if (picture && !picture->IsEmpty()) {
    canvas.Draw(glyphPlace.X, glyphPlace.Y, picture);
  } else if (glyph) {
    int index = frame == TSkinButton::kPressed ? kPressedGlyph : enabled ? 1 : kDisabledGlyph;
    if (speedButton && down) index = kDownGlyph;
    if (index > glyphs) index = 1;
    if (!enabled && glyphs == 1) {
      // The embossed glyph lies on the button face of the system, which the skin's face shows
      // through.
      const auto disabled = CreateDisabledGlyph(*glyph);
      disabled->SetTransparentColor(ResolveColor(clBtnFace));
      disabled->SetTransparentMode(tmFixed);
      disabled->SetTransparent(true);
      canvas.Draw(glyphPlace.X, glyphPlace.Y, disabled.get());
    } else {
      auto piece = New<TBitmap>(glyphSize.cx, glyphSize.cy, pf24bit);
      piece->GetCanvas().CopyRect(piece->GetBounds(), glyph->GetCanvas(),
                                  SkinFrame{*glyph, glyphs, index}.Bounds());
      piece->SetTransparentColor(piece->GetCanvas().GetPixel(0, glyphSize.cy - 1));
      piece->SetTransparentMode(tmFixed);
      piece->SetTransparent(true);
      canvas.Draw(glyphPlace.X, glyphPlace.Y, piece.get());
    }
  } else if (images && imageIndex != -1) {
    const int disabledIndex = static_cast<int>(GetOrdPropByName(FControl, L"DisabledIndex"));
    images->Draw(canvas, glyphPlace.X, glyphPlace.Y,
                 enabled || disabledIndex == -1 ? imageIndex : disabledIndex,
                 enabled || disabledIndex != -1);
  }

  ::SetTextColor(dc, ColorToRGB(captionColor));
  ::SetBkMode(dc, TRANSPARENT);
  TRect text = TRect::FromBounds(textPlace, textSize);
  if (!FCaption.empty()) {
    DrawTextWide(dc, FCaption, text, TextFlags(flags));
  }
  if (FHandle && ::GetFocus() == FHandle && !FSkinData->GetOptions().Contains(xoNoFocusRect)) {
    const TRect focus = text.Inflated(kInset, kInset);
    ::DrawFocusRect(dc, focus.Native());
  }
}

void TSkinSpeedButton::AttachSpeedButton(TWinSkinForm& formSkin, TSkinData& skinData) {
  FSkinData = &skinData;
  FFormSkin = &formSkin;
  FControl = dynamic_cast<TControl*>(GetOwner());
  if (!FControl) return;
  FOldSpeedProc = FSpeedHook.Install(*FControl, {this, &Self::SpeedWndProc});
  formSkin.RegisterControlSkin(this);
  FState = kAttached;
  FTransparent = FControl->GetTag() == 5555 || skinData.GetOptions().Contains(xoTransparent);
}

void TSkinSpeedButton::Destroy() {
  FSpeedHook.Remove(FControl);
  Inherited::Destroy();
}

int TSkinSpeedButton::SpeedFrame() const {
  if (LowerCase(GetEnumPropText(FControl, L"Down")) == L"true") return kPressed;
  if (LowerCase(GetEnumPropText(FControl, L"Enabled")) != L"true") return kDisabled;
  return FPressed ? kPressed : FHot ? kHot : kNormal;
}

// The button's handlers of the mouse may free it, and this skin with it.
bool TSkinSpeedButton::SurvivesSpeedProc(TMessage& message) {
  const Link alive(this);
  FOldSpeedProc(message);
  return alive;
}

void TSkinSpeedButton::SpeedWndProc(TMessage& message) {
  if (message.Msg == WM_SKINENABLE) {
    FEnabled = message.WParam > 0;
    if (FEnabled) FControl->Invalidate();
    return;
  }
  if (!FEnabled) return FOldSpeedProc(message);
  switch (message.Msg) {
    case WM_PAINT:
      // Without the picture the button paints itself, or it would not be seen at all.
      if (!FSkinData->GetSkin().Buttons.HasPicture()) return FOldSpeedProc(message);
      if (message.WParam) PaintOn(reinterpret_cast<HDC>(message.WParam));
      message.Result = 1;
      return;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      if (!SurvivesSpeedProc(message)) return;
      FPressed = true;
      FControl->Repaint();
      return;
    case WM_LBUTTONUP:
      if (!SurvivesSpeedProc(message)) return;
      FPressed = false;
      FControl->Repaint();
      return;
    case CM_MOUSEENTER:
      if (!SurvivesSpeedProc(message)) return;
      FHot = true;
      FControl->Repaint();
      return;
    case CM_MOUSELEAVE:
      if (!SurvivesSpeedProc(message)) return;
      FHot = FPressed = false;
      if (FControl->GetVisible()) FControl->Repaint();
      return;
    case CM_RELEASE:
      FSpeedHook.Remove(FControl);
      return FOldSpeedProc(message);
    case WM_SKINQUERY:
      message.Result = 1;
      return;
  }
  FOldSpeedProc(message);
}

void TSkinSpeedButton::PaintOn(HDC dc) {
  const TDataSkinButton& face = FSkinData->GetSkin().Buttons;
  if (!face.HasPicture() || FPainting) return;
  FPainting = true;
  const TRect rect = FControl->GetClientRect();
  FCaption = GetStrPropByName(FControl, L"Caption");
  const int frame = SpeedFrame();
  // A flat button shows its face only while hot or pressed.
  const bool flat = LowerCase(GetEnumPropText(FControl, L"Flat")) == L"true";
  TCanvas& canvas = PaintFace(rect, frame, frame == kPressed || frame == kHot || !flat);
  const TRect bounds = FBitmap->GetBounds();
  PaintGlyphAndCaption(canvas, bounds, frame, true);
  ::BitBlt(dc, 0, 0, rect.Width(), rect.Height(), canvas.GetHandle(), 0, 0, SRCCOPY);
  FPainting = false;
}

}  // namespace trovana::winskin
