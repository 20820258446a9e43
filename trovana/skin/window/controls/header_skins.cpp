#include "trovana/skin/window/controls/header_skins.h"

#include "trovana/platform/controls/control.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/skin/window/data/skin_data.h"
#include "trovana/skin/window/data/system_calls.h"
#include "trovana/skin/window/drawing/frames.h"
#include "trovana/skin/window/drawing/pictures.h"
#include "trovana/skin/window/form/form_skin.h"

namespace trovana::winskin {
namespace {

constexpr int kLongestSectionText = 401;
constexpr int kHitInset = 3;

// Which frame of the skin's marks each cell of a control's glyph strip shows. The marks are
// unchecked, checked, and the two disabled; a picture of five frames adds a grayed mark. A check
// box's strip holds unchecked, checked and grayed three times over, a radio button's unchecked and
// checked, the third time disabled. Without a grayed mark the grayed cells stay empty.
struct CellCopy {
  int Target;
  int Source;
};
constexpr int kGrayedSource = 4;
constexpr int kFramesWithGrayed = 5;

struct GlyphStrip {
  int Cells;
  std::initializer_list<CellCopy> Copies;
};
const GlyphStrip& StripOf(int variant) {
  static const GlyphStrip kCheckStrip{
      9, {{0, 0}, {3, 0}, {1, 1}, {4, 1}, {6, 2}, {7, 3}, {2, 4}, {5, 4}, {8, 4}}};
  static const GlyphStrip kRadioStrip{6, {{0, 0}, {2, 0}, {1, 1}, {3, 1}, {4, 2}, {5, 3}}};
  static const GlyphStrip kPropertiesStrip{6, {{0, 0}, {3, 0}, {1, 1}, {4, 1}, {2, 4}, {5, 4}}};
  switch (variant) {
    case TSkinObjImage::kRadioGlyphs:
      return kRadioStrip;
    case TSkinObjImage::kPropertiesGlyph:
      return kPropertiesStrip;
    default:
      return kCheckStrip;
  }
}

// The strip for the variant, or null when the skin has no marks.
Owned<TBitmap> MakeGlyphStrip(const TDataSkinButton& buttons, int variant) {
  const bool radio = variant == TSkinObjImage::kRadioGlyphs;
  const TBitmap& marks = radio ? *buttons.RadioBitmap : *buttons.CheckBitmap;
  const int frames = radio ? buttons.RadioButtonFrame : buttons.CheckButtonFrame;
  if (marks.IsEmpty() || frames < 1) return nullptr;
  const GlyphStrip& strip = StripOf(variant);
  const TSize cell(marks.GetWidth() / frames, marks.GetHeight());
  auto result = New<TBitmap>(strip.Cells * cell.cx, cell.cy, pf24bit);
  TCanvas& canvas = result->GetCanvas();
  canvas.GetBrush().SetColor(kKeyColor);
  canvas.FillRect({0, 0, result->GetWidth(), result->GetHeight()});
  for (const auto [target, source] : strip.Copies) {
    if (source >= frames || (source == kGrayedSource && frames != kFramesWithGrayed)) continue;
    canvas.CopyRect(TRect::FromBounds({target * cell.cx, 0}, cell), marks.GetCanvas(),
                    TRect::FromBounds({source * cell.cx, 0}, cell));
  }
  return result;
}

}  // namespace

TROVANA_DEFINE_CLASS(TSkinHeader)
TROVANA_DEFINE_CLASS(TSkinSizer)
TROVANA_DEFINE_CLASS(TSkinBoxH)
TROVANA_DEFINE_CLASS(TSkinObjImage)

bool TSkinHeader::BeforeMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_PAINT:
      // Without the picture the header paints itself.
      if (!FSkinData->GetSkin().Headerbar.HasPicture()) return true;
      PaintClient(message);
      return false;
    case WM_ERASEBKGND:
      if (!FSkinData->GetSkin().Headerbar.HasPicture()) return true;
      message.Result = 1;
      return false;
  }
  return Inherited::BeforeMessage(message);
}

void TSkinHeader::AfterMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_MOUSEMOVE: {
      const TPoint point(static_cast<short>(LOWORD(message.LParam)),
                         static_cast<short>(HIWORD(message.LParam)));
      for (int index = 0; index < static_cast<int>(FHitRects.size()); ++index) {
        if (!FHitRects[index].Contains(point) || index == FHot) continue;
        FHot = index;
        Repaint();
        break;
      }
      TrackMouseLeave(FHandle);
      return;
    }
    case WM_MOUSELEAVE:
      FHot = -1;
      return Repaint();
  }
  Inherited::AfterMessage(message);
}

void TSkinHeader::PaintSkin(HDC dc, const TRect& rect) {
  const Skin& skin = FSkinData->GetSkin();
  const TDataSkinObject& bar = skin.Headerbar;
  if (!bar.HasPicture() || rect.IsEmpty()) return;
  auto bitmap = New<TBitmap>(rect.Width(), rect.Height(), pf24bit);
  const HDC target = bitmap->GetCanvas().GetHandle();
  const HGDIOBJ oldFont =
      ::SelectObject(target, reinterpret_cast<HFONT>(::SendMessageW(FHandle, WM_GETFONT, 0, 0)));
  ::SetBkMode(target, TRANSPARENT);
  const auto images = reinterpret_cast<HIMAGELIST>(::SendMessageW(FHandle, HDM_GETIMAGELIST, 0, 0));
  const int count = static_cast<int>(::SendMessageW(FHandle, HDM_GETITEMCOUNT, 0, 0));
  FHitRects.assign(std::max(count, 0), TRect());
  const int frames = std::max(bar.Frame, 1);
  int rightmost = 0;
  for (int index = 0; index < count; ++index) {
    TRect section;
    if (!::SendMessageW(FHandle, HDM_GETITEMRECT, index,
                        reinterpret_cast<LPARAM>(section.Native())))
      continue;
    wchar_t text[kLongestSectionText + 1] = {};
    HDITEMW item{.mask = HDI_TEXT | HDI_FORMAT | HDI_IMAGE,
                 .pszText = text,
                 .cchTextMax = kLongestSectionText};
    ::SendMessageW(FHandle, HDM_GETITEMW, index, reinterpret_cast<LPARAM>(&item));
    const auto picture = BuildNineGrid(section.Size(), {*bar.Bitmap, frames, index == FHot ? 2 : 1},
                                       bar.Margins(), bar.Tile);
    const HDC face = picture->GetCanvas().GetHandle();
    if (text[0]) {
      const UINT alignment = (item.fmt & HDF_RIGHT)    ? DT_RIGHT
                             : (item.fmt & HDF_CENTER) ? DT_CENTER
                                                       : DT_LEFT;
      const bool withImage = item.fmt & (HDF_IMAGE | HDF_OWNERDRAW);
      const HGDIOBJ faceFont = ::SelectObject(face, ::GetCurrentObject(target, OBJ_FONT));
      ::SetTextColor(face, ColorToRGB(skin.Colors.IsGiven(SkinColor::WindowText)
                                          ? skin.Colors[SkinColor::WindowText]
                                          : clWindowText));
      DrawImageAndText(
          face, picture->GetBounds(), text, withImage ? item.iImage : -1, images, alignment,
          TextFlags(DT_EXPANDTABS | DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER | alignment));
      ::SelectObject(face, faceFont);
    }
    ::BitBlt(target, section.Left, section.Top, section.Width(), section.Height(), face, 0, 0,
             SRCCOPY);
    FHitRects[index] = section.Inflated(-kHitInset, 0);
    rightmost = std::max(rightmost, section.Right);
  }
  if (rightmost < rect.Width()) {
    DrawSkinRect(target, {rightmost, 0, rect.Width(), rect.Height()}, {*bar.Bitmap, frames, 1},
                 bar.Margins(), bar.Tile, false);
  }
  ::BitBlt(dc, rect.Left, rect.Top, rect.Width(), rect.Height(), target, 0, 0, SRCCOPY);
  ::SelectObject(target, oldFont);
}

bool TSkinBoxH::BeforeMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_ERASEBKGND: {
      TRect window;
      ::GetWindowRect(FHandle, window.Native());
      FillBackground(reinterpret_cast<HDC>(message.WParam), window.MovedTo({}));
      message.Result = 0;
      return false;
    }
    case WM_CTLCOLORSTATIC:
      CallDefault(message);
      message.Result = reinterpret_cast<LRESULT>(FSkinData->GetDialogBrush());
      return false;
  }
  return Inherited::BeforeMessage(message);
}

void TSkinObjImage::AttachControl(TWinSkinForm& formSkin, TSkinData& skinData, bool) {
  if (FControl) return;
  FControl = dynamic_cast<TControl*>(GetOwner());
  if (!FControl) return;
  FFormSkin = &formSkin;
  FSkinData = &skinData;
  if (auto* windowed = dynamic_cast<TWinControl*>(FControl)) FHandle = windowed->GetHandle();
  formSkin.RegisterControlSkin(this);
  FState = kAttached;
  GiveGlyphs();
}

void TSkinObjImage::SkinChanged() { GiveGlyphs(); }

void TSkinObjImage::Restore() {
  if (!FGlyphsGiven) return;
  if (FVariant == kPropertiesGlyph) {
    SetObjectPropByName(GetObjectPropByName(FControl, L"Properties"), L"Glyph", nullptr);
  } else {
    SetPropByText(FControl, L"UseCustomGlyphs", L"false");
  }
}

void TSkinObjImage::GiveGlyphs() {
  const Owned<TBitmap> strip = MakeGlyphStrip(FSkinData->GetSkin().Buttons, FVariant);
  if (!strip) return;
  FGlyphsGiven = true;
  if (FVariant == kPropertiesGlyph) {
    TObject* properties = GetObjectPropByName(FControl, L"Properties");
    SetObjectPropByName(properties, L"Glyph", strip.get());
    if (auto* glyph = dynamic_cast<TBitmap*>(GetObjectPropByName(properties, L"Glyph")))
      glyph->SetTransparentColor(kKeyColor);
    return;
  }
  SetObjectPropByName(FControl, L"CustomGlyphs", strip.get());
  SetPropByText(FControl, L"transparentcolor", L"16711935");
  // Switched off and on, so that the control takes the new glyphs.
  SetPropByText(FControl, L"UseCustomGlyphs", L"false");
  SetPropByText(FControl, L"UseCustomGlyphs", L"true");
}

}  // namespace trovana::winskin
