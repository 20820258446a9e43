#include "trovana/skin/window/controls/range_skins.h"

#include "trovana/platform/controls/control.h"
#include "trovana/platform/controls/win_control.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/skin/window/data/skin_data.h"
#include "trovana/skin/window/data/system_calls.h"
#include "trovana/skin/window/drawing/frames.h"

namespace trovana::winskin {
namespace {

// The class library reflects a notice to the control that sent it under this number.
constexpr UINT CN_NOTIFY = 0xBC4E;
constexpr int kThumbFrames = 5;
constexpr int kThumbFrame = 2;
constexpr int kArrowStates = 4;
constexpr int kEditInset = 3;
constexpr int kNormal = 1;
constexpr int kPressed = 2;
constexpr int kDisabled = 3;
constexpr int kHot = 4;
constexpr int kChunkStyle = 1;

// Three pieces along one axis: the two ends as they are, the middle stretched.
void DrawThreePieces(HDC dc, const TRect& target, const TBitmap& picture, int first, int last,
                     bool vertical) {
  const TRect whole = picture.GetBounds();
  const auto stretch = [&](const TRect& to, const TRect& from) {
    if (to.IsEmpty() || from.IsEmpty()) return;
    ::StretchBlt(dc, to.Left, to.Top, to.Width(), to.Height(), picture.GetCanvas().GetHandle(),
                 from.Left, from.Top, from.Width(), from.Height(), SRCCOPY);
  };
  if (vertical) {
    stretch({target.Left, target.Top, target.Right, target.Top + first},
            {0, 0, whole.Right, first});
    stretch({target.Left, target.Top + first, target.Right, target.Bottom - last},
            {0, first, whole.Right, whole.Bottom - last});
    stretch({target.Left, target.Bottom - last, target.Right, target.Bottom},
            {0, whole.Bottom - last, whole.Right, whole.Bottom});
  } else {
    stretch({target.Left, target.Top, target.Left + first, target.Bottom},
            {0, 0, first, whole.Bottom});
    stretch({target.Left + first, target.Top, target.Right - last, target.Bottom},
            {first, 0, whole.Right - last, whole.Bottom});
    stretch({target.Right - last, target.Top, target.Right, target.Bottom},
            {whole.Right - last, 0, whole.Right, whole.Bottom});
  }
}

// The arrow of a half that the skin has no picture for, in the selected pen: a chevron 8 pixels
// wide and 3 high for up and down, a narrow triangle 2 wide and 4 high for left and right.
void DrawPlainArrow(HDC dc, const TRect& half, bool horizontal, bool second) {
  const TPoint centre = half.Center();
  const auto line = [dc](std::initializer_list<POINT> points) {
    ::Polyline(dc, points.begin(), static_cast<int>(points.size()));
  };
  if (horizontal) {
    const int tip = second ? centre.X + 1 : centre.X - 1;
    const int back = second ? centre.X - 1 : centre.X + 1;
    line({{back, centre.Y - 2}, {tip, centre.Y}, {back, centre.Y + 2}, {back, centre.Y - 3}});
    return;
  }
  // A polyline leaves its last point out, hence the ends one step further.
  const int top = centre.Y - 2;
  if (second) {
    line({{centre.X - 3, top}, {centre.X, top + 3}, {centre.X + 4, top - 1}});
  } else {
    line({{centre.X - 3, top + 3}, {centre.X, top}, {centre.X + 4, top + 4}});
  }
}

}  // namespace

TROVANA_DEFINE_CLASS(TSkinTrackBar)
TROVANA_DEFINE_CLASS(TSkinUpDown)
TROVANA_DEFINE_CLASS(TSkinProgress)

bool TSkinTrackBar::BeforeMessage(TMessage& message) {
  if (message.Msg == WM_NOTIFY || message.Msg == CN_NOTIFY) {
    const auto& header = *reinterpret_cast<const NMHDR*>(message.LParam);
    if (header.code == static_cast<UINT>(NM_CUSTOMDRAW)) {
      message.Result = CustomDraw(*reinterpret_cast<const NMCUSTOMDRAW*>(message.LParam));
      return false;
    }
    return true;
  }
  return Inherited::BeforeMessage(message);
}

LRESULT TSkinTrackBar::CustomDraw(const NMCUSTOMDRAW& draw) {
  if (draw.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
  if (draw.dwDrawStage != CDDS_ITEMPREPAINT) return CDRF_DODEFAULT;
  switch (draw.dwItemSpec) {
    case TBCD_THUMB:
      DrawThumb(draw.hdc);
      return CDRF_SKIPDEFAULT;
    case TBCD_CHANNEL:
      DrawChannel(draw.hdc);
      return CDRF_SKIPDEFAULT;
  }
  return CDRF_DODEFAULT;
}

void TSkinTrackBar::DrawChannel(HDC dc) {
  TRect channel;
  ::SendMessageW(FHandle, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(channel.Native()));
  const Skin& skin = FSkinData->GetSkin();
  const bool vertical = ::GetWindowLongPtrW(FHandle, GWL_STYLE) & TBS_VERT;
  if (vertical && skin.TrackVert.HasPicture()) {
    // Some systems report the channel of a vertical bar lying down, others standing.
    if (channel.Width() > channel.Height())
      channel = {channel.Top, channel.Left, channel.Bottom, channel.Right};
    const TBitmap& picture = *skin.TrackVert.Bitmap;
    const int width = picture.GetWidth();
    const int left = width < channel.Width() ? (channel.Width() - width) / 2 : 0;
    DrawThreePieces(
        dc, TRect::FromBounds({channel.Left + left, channel.Top}, {width, channel.Height()}),
        picture, skin.TrackVert.TopHeight, skin.TrackVert.BottomHeight, true);
  } else if (skin.Track.HasPicture()) {
    const TBitmap& picture = *skin.Track.Bitmap;
    const int height = picture.GetHeight();
    const int top = height < channel.Height() ? (channel.Height() - height) / 2 : 0;
    DrawThreePieces(dc,
                    TRect::FromBounds({channel.Left, channel.Top + top}, {channel.Width(), height}),
                    picture, skin.Track.LeftWidth, skin.Track.RightWidth, false);
  }
}

void TSkinTrackBar::DrawThumb(HDC dc) {
  if (!::IsWindow(FHandle)) return;
  TRect thumb;
  ::SendMessageW(FHandle, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(thumb.Native()));
  const Skin& skin = FSkinData->GetSkin();
  const bool vertical = ::GetWindowLongPtrW(FHandle, GWL_STYLE) & TBS_VERT;
  const TDataSkinObject& picture =
      vertical && skin.ThumbVert.HasPicture() ? skin.ThumbVert : skin.ThumbHorz;
  if (picture.HasPicture()) {
    return DrawStretchedFrame(dc, thumb, *picture.Bitmap, kThumbFrames, kThumbFrame);
  }
  const UniquePen pen(::CreatePen(PS_SOLID, 1, ColorToRGB(skin.Colors[SkinColor::ButtonShadow])));
  const HGDIOBJ old = ::SelectObject(dc, pen.get());
  ::Rectangle(dc, thumb.Left, thumb.Top, thumb.Right, thumb.Bottom);
  ::SelectObject(dc, old);
}

// Taking the focus for a moment makes the control draw itself anew.
void TSkinTrackBar::SkinChanged() {
  Inherited::SkinChanged();
  const HWND focus = ::GetFocus();
  ::SetFocus(FHandle);
  ::SetFocus(focus);
}

bool TSkinUpDown::BeforeMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_PAINT:
      PaintClient(message);
      return false;
    case WM_ERASEBKGND:
      if (!FControl) {
        TRect client;
        ::GetClientRect(FHandle, client.Native());
        ::FillRect(reinterpret_cast<HDC>(message.WParam), client.Native(),
                   static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
      }
      message.Result = 1;
      return false;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      // A step raises the control's OnChange.
      if (!SurvivesDefault(message)) return false;
      FPressed = true;
      PaintFrame(nullptr);
      return false;
    case WM_LBUTTONUP:
      FPressed = false;
      if (SurvivesDefault(message)) PaintFrame(nullptr);
      return false;
    case WM_MOUSEMOVE:
      if (!FHot) {
        FHot = true;
        TrackMouseLeave(FHandle);
      }
      PaintFrame(nullptr);
      return true;
    case WM_MOUSELEAVE:
      FHot = FPressed = false;
      PaintFrame(nullptr);
      return true;
  }
  return Inherited::BeforeMessage(message);
}

void TSkinUpDown::PaintSkin(HDC dc, const TRect& rect) {
  TRect place = rect;
  if (InsideEdit) {
    TRect client;
    ::GetClientRect(FHandle, client.Native());
    ::FillRect(dc, client.Native(), static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    TRect parent, own;
    ::GetClientRect(::GetParent(FHandle), parent.Native());
    ::GetWindowRect(FHandle, own.Native());
    TPoint origin = own.TopLeft();
    ::ScreenToClient(::GetParent(FHandle), origin.Native());
    const TRect inParent = own.MovedTo(origin);
    place.Top += std::max(kEditInset - inParent.Top, 0);
    place.Bottom -= std::max(inParent.Bottom - (parent.Bottom - kEditInset), 0);
    place.Right -= std::max(inParent.Right - (parent.Right - kEditInset), 0);
  }
  if (place.IsEmpty()) return;
  FBitmap->SetPixelFormat(pf24bit);
  FBitmap->SetSize(place.Width(), place.Height());
  const HDC target = FBitmap->GetCanvas().GetHandle();
  FillBackground(target, FBitmap->GetBounds());

  TPoint cursor;
  ::GetCursorPos(cursor.Native());
  ::ScreenToClient(FHandle, cursor.Native());
  const bool enabled = !(::GetWindowLongPtrW(FHandle, GWL_STYLE) & WS_DISABLED);
  const bool horizontal = Horizontal || (::GetWindowLongPtrW(FHandle, GWL_STYLE) & UDS_HORZ);
  const Skin& skin = FSkinData->GetSkin();
  const TDataSkinBorder& object = horizontal ? skin.UpDownHorz : skin.UpDownVert;
  const TRect whole = FBitmap->GetBounds();
  const TRect halves[] = {horizontal ? TRect(0, 0, whole.Width() / 2, whole.Height())
                                     : TRect(0, 0, whole.Width(), whole.Height() / 2),
                          horizontal ? TRect(whole.Width() / 2, 0, whole.Width(), whole.Height())
                                     : TRect(0, whole.Height() / 2, whole.Width(), whole.Height())};
  const int frames = std::max(object.Frame, 1);
  for (int index = 0; index < 2; ++index) {
    const TRect& half = halves[index];
    const TRect other = halves[1 - index].Moved(place.Left - rect.Left, place.Top - rect.Top);
    int state = FPressed ? kPressed : FHot ? kHot : kNormal;
    if (other.Contains(cursor)) state = kNormal;
    if (!enabled) state = kDisabled;
    const int frame = state + kArrowStates * index;
    if (object.HasPicture()) {
      DrawStretchedFrame(target, half, *object.Bitmap, frames, frame);
      if (!object.Bitmap2->IsEmpty())
        DrawFrameCentered(target, half, {*object.Bitmap2, frames, frame}, true);
      continue;
    }
    const UniquePen pen(
        ::CreatePen(PS_SOLID, 1, ColorToRGB(skin.Colors[SkinColor::ButtonDkShadow])));
    const UniqueBrush fill(::CreateSolidBrush(ColorToRGB(
        state == kPressed || state == kHot ? skin.Colors[SkinColor::ButtonShadow] : FaceColor())));
    const HGDIOBJ oldPen = ::SelectObject(target, pen.get());
    const HGDIOBJ oldBrush = ::SelectObject(target, fill.get());
    ::Rectangle(target, half.Left, half.Top, half.Right, half.Bottom);
    DrawPlainArrow(target, half, horizontal, index == 1);
    ::SelectObject(target, oldPen);
    ::SelectObject(target, oldBrush);
  }
  ::BitBlt(dc, place.Left, place.Top, place.Width(), place.Height(), target, 0, 0, SRCCOPY);
}

bool TSkinProgress::BeforeMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_PAINT:
      if (!FSkinData->GetSkin().Progress.HasPicture()) return true;
      PaintClient(message);
      return false;
    case WM_ERASEBKGND:
      message.Result = 1;
      return false;
  }
  return Inherited::BeforeMessage(message);
}

void TSkinProgress::PaintSkin(HDC dc, const TRect& rect) {
  const Skin& skin = FSkinData->GetSkin();
  const TDataSkinObject& bar = skin.Progress;
  if (!bar.HasPicture() || rect.IsEmpty()) return;
  const bool vertical = ::GetWindowLongPtrW(FHandle, GWL_STYLE) & PBS_VERTICAL;
  // A vertical bar is drawn lying down, and turned at the end.
  const TSize size = vertical ? TSize(rect.Height(), rect.Width()) : rect.Size();
  auto bitmap = New<TBitmap>(size.cx, size.cy, pf24bit);
  const HDC target = bitmap->GetCanvas().GetHandle();
  const TRect whole = bitmap->GetBounds();
  FillBackground(target, whole);
  const int position = static_cast<int>(::SendMessageW(FHandle, PBM_GETPOS, 0, 0));
  const int upper = static_cast<int>(::SendMessageW(FHandle, PBM_GETRANGE, FALSE, 0));
  const int lower = static_cast<int>(::SendMessageW(FHandle, PBM_GETRANGE, TRUE, 0));
  // The lower limit counts in both looks, so that a bar that starts above 0 fills as it should.
  const int filled = upper > 0 && position > 0 && upper > lower
                         ? ::MulDiv(size.cx, position - lower, upper - lower)
                         : 0;
  const TDataSkinObject& chunk = skin.ProgressChunk;
  if (bar.Style != kChunkStyle) {
    DrawSkinRect(target, whole, {*bar.Bitmap, 2, 1}, bar.Margins(), bar.Tile, true);
    if (filled > 0)
      DrawSkinRect(target, {0, 0, filled, size.cy}, {*bar.Bitmap, 2, 2}, bar.Margins(), bar.Tile,
                   true);
  } else if (chunk.HasPicture()) {
    DrawSkinRect(target, whole, {*bar.Bitmap, 1, 1}, bar.Margins(), false, true);
    if (filled > 0) {
      const TSize piece = chunk.FrameSize();
      const int top = (size.cy - piece.cy) / 2;
      if (chunk.Tile) {
        auto strip = New<TBitmap>(filled, piece.cy, pf24bit);
        for (int x = 0; x < filled; x += std::max(piece.cx, 1)) {
          ::BitBlt(strip->GetCanvas().GetHandle(), x, 0, piece.cx, piece.cy,
                   chunk.Bitmap->GetCanvas().GetHandle(), 0, 0, SRCCOPY);
        }
        TransparentDraw(target,
                        TRect::FromBounds({chunk.LeftWidth + 2, top}, strip->GetBounds().Size()),
                        *strip);
      } else {
        DrawSkinRect(target, {2, 2, 2 + filled, size.cy - 2}, chunk.FrameAt(1), chunk.Margins(),
                     chunk.Tile, true);
      }
    }
  }
  if (vertical) RotateBitmapLeft(*bitmap);
  ::BitBlt(dc, rect.Left, rect.Top, rect.Width(), rect.Height(), bitmap->GetCanvas().GetHandle(), 0,
           0, SRCCOPY);
}

}  // namespace trovana::winskin
