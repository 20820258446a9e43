#include "trovana/skin/window/controls/header_skins.h"

#include "trovana/platform/controls/control.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/skin/window/data/skin_data.h"
#include "trovana/skin/window/data/system_calls.h"
#include "trovana/skin/window/drawing/frames.h"

namespace trovana::winskin {
namespace {

constexpr int kLongestSectionText = 401;
constexpr int kHitInset = 3;

}  // namespace

TROVANA_DEFINE_CLASS(TSkinHeader)
TROVANA_DEFINE_CLASS(TSkinSizer)
TROVANA_DEFINE_CLASS(TSkinBoxH)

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
                                       bar.Margins, bar.Tile);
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
                 bar.Margins, bar.Tile, false);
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

}  // namespace trovana::winskin
