#include <commctrl.h>

#include <algorithm>

#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/gdi.h"
#include "trovana/platform/graphics/paint_scope.h"
#include "trovana/skin/manager/adapters/tool_bar_adapters.h"
#include "trovana/skin/manager/common/skin_commands.h"
#include "trovana/skin/manager/common/utilities.h"
#include "trovana/skin/manager/painting/image_painting.h"
#include "trovana/skin/manager/painting/section_painting.h"
#include "trovana/skin/manager/painting/skinned_text.h"
#include "trovana/skin/manager/pixels/bitmaps.h"
#include "trovana/skin/manager/pixels/keyed_copies.h"
#include "trovana/skin/manager/skins/skin_manager.h"
#include "trovana/skin/manager/state/common_data.h"

namespace trovana::skin {
namespace {

constexpr UINT kFullRedraw = RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN | RDW_INVALIDATE;
// Button texts longer than this are cut.
constexpr int kMaxButtonText = 1000;
constexpr double kDisabledShare = 0.4;
// The image stands this far below the button's top.
constexpr int kImageTop = 4;

std::vector<std::wstring_view> WordsOf(std::wstring_view text) {
  std::vector<std::wstring_view> words;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = std::min(text.find(L' ', start), text.size());
    if (end > start) words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

}  // namespace

TROVANA_DEFINE_CLASS(TacToolBarWnd)

size_t CaptionSplit(const std::vector<int>& widths, int room) {
  // `widths` has a width before each word and the whole caption's last.
  const size_t words = widths.empty() ? 0 : widths.size() - 1;
  if (words <= 2 || widths.back() <= room) return 0;
  // As many words as fit on the first line, at least one and never all.
  size_t first = 1;
  while (first + 1 < words && widths[first + 1] <= room) ++first;
  return first;
}

bool TacToolBarWnd::IsUpdating() {
  const bool updating = (FParentHandle && SkinCommandIsOne(FParentHandle, SKC_GET_UPDATING)) ||
                        FCommonData->Updating();
  FCommonData->SetUpdating(updating);
  return updating;
}

int TacToolBarWnd::ToolButtonState(BYTE state, const TRect& rect) const {
  if (!(state & TBSTATE_ENABLED)) return 0;
  if (state & TBSTATE_PRESSED) return 2;
  POINT mouse;
  ::GetCursorPos(&mouse);
  const TRect onScreen = rect.Moved(FWindowRect.TopLeft());
  return onScreen.Contains({mouse.x, mouse.y}) ? 1 : 0;
}

void TacToolBarWnd::AdapterWndProc(TMessage& message) {
  if (FHookRemoved || !FCommonData) return TacMainWnd::AdapterWndProc(message);
  const auto base = [&] { TacMainWnd::AdapterWndProc(message); };
  if (message.Msg == SkinCommandMessage) {
    if (SkinCommandOf(message.WParam) == SKC_REPAINT && IsUpdating()) {
      FCommonData->SetUpdating(false);
      ::RedrawWindow(FHandle, nullptr, nullptr, kFullRedraw);
      return;
    }
    return base();
  }
  switch (message.Msg) {
    case WM_SIZE:
    case WM_WINDOWPOSCHANGED:
      FCommonData->BGChanged = true;
      base();
      ::SendMessageW(FHandle, WM_NCPAINT, 0, 0);
      return;
    case WM_PAINT:
      PaintWindow(reinterpret_cast<HDC>(message.WParam));
      message.Result = 0;
      return;
    case WM_ERASEBKGND:
      return;
    case WM_NCPAINT:
      PaintFrame();
      return;
    case WM_MOUSEMOVE:
      base();
      if (DefaultManager && !DefaultManager->IsDesigning() && ::IsWindowEnabled(FHandle)) {
        DefaultManager->SetHotWindow(FHandle);
      }
      return;
    default:
      return base();
  }
}

void TacToolBarWnd::RenderCache() {
  ReadGeometry();
  if (!FCommonData->BGChanged) return;
  RECT client{};
  ::GetClientRect(FHandle, &client);
  FClientRect = client;
  PrepareAdapterCache(FCommonData, FHandle, false);
  PaintBorderCorners(FCommonData, 0, *this);
  FBorderWidth = (FWindowSize.cy - FClientRect.Height()) / 2;
  FCommonData->BGChanged = false;
}

void TacToolBarWnd::PaintFrame() {
  if (!(::GetWindowLongW(FHandle, GWL_EXSTYLE) & WS_EX_CLIENTEDGE)) return;
  ReadGeometry();
  if (IsUpdating()) return;
  RenderCache();
  const TBitmap* cache = FCommonData->GetCacheBmp();
  if (!cache) return;
  const WindowDC dc(FHandle);
  const ScopedDCState saved(dc);
  CopyBorderRing(dc, 0, 0, FWindowSize.cx, FWindowSize.cy, cache->GetCanvas().GetBareHandle(), 0, 0,
                 (FWindowSize.cx - FClientRect.Width()) / 2);
}

void TacToolBarWnd::PaintWindow(HDC messageDC) {
  const PaintScope paint(FHandle);
  ReadGeometry();
  if (IsUpdating()) return;
  RenderCache();
  const TBitmap* cache = FCommonData->GetCacheBmp();
  if (!cache || cache->IsEmpty()) return;
  const Owned<TBitmap> picture = CreateBitmap24(cache->GetWidth(), cache->GetHeight());
  PaintButtons(*picture);
  const GivenOrClientDC dc(messageDC, FHandle);
  ::BitBlt(dc, 0, 0, cache->GetWidth() - 2 * FBorderWidth, cache->GetHeight() - 2 * FBorderWidth,
           picture->GetCanvas().GetBareHandle(), FBorderWidth, FBorderWidth, SRCCOPY);
}

void TacToolBarWnd::PaintButtons(TBitmap& target) {
  const TBitmap& cache = *FCommonData->GetCacheBmp();
  ::BitBlt(target.GetCanvas().GetBareHandle(), 0, 0, cache.GetWidth(), cache.GetHeight(),
           cache.GetCanvas().GetBareHandle(), 0, 0, SRCCOPY);
  const int count = static_cast<int>(::SendMessageW(FHandle, TB_BUTTONCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    RECT item{};
    if (!::SendMessageW(FHandle, TB_GETITEMRECT, static_cast<WPARAM>(i),
                        reinterpret_cast<LPARAM>(&item))) {
      continue;
    }
    PaintToolButton(i, TRect(item).Moved({FBorderWidth, FBorderWidth}), target);
  }
}

void TacToolBarWnd::PaintToolButton(int index, const TRect& rect, TBitmap& target) {
  TBBUTTON button{};
  if (!::SendMessageW(FHandle, TB_GETBUTTON, static_cast<WPARAM>(index),
                      reinterpret_cast<LPARAM>(&button))) {
    return;
  }
  // A separator is a gap in the bar, not a button.
  if ((button.fsStyle & BTNS_SEP) || (button.fsState & TBSTATE_HIDDEN) || rect.IsEmpty()) return;
  TsSkinManager* manager = FCommonData->GetSkinManager();
  if (!manager) return;
  const TBitmap& cache = *FCommonData->GetCacheBmp();
  const Owned<TBitmap> face = CreateBitmap24(rect.Width(), rect.Height());
  const int state = ToolButtonState(button.fsState, rect);
  const int pressed = state == 2 ? 1 : 0;
  const int section = manager->FindSection(L"TOOLBUTTON");
  PaintSection(section, L"TOOLBUTTON", MakeParentCache(&cache, 0, 0), -1, -1, manager, *face,
               rect.TopLeft(), face->GetBounds(), state, true);

  int imageWidth = 0;
  int imageHeight = 0;
  const auto list = reinterpret_cast<HIMAGELIST>(::SendMessageW(FHandle, TB_GETIMAGELIST, 0, 0));
  if (list) ::ImageList_GetIconSize(list, &imageWidth, &imageHeight);
  if (button.iBitmap >= 0 && list) {
    ::ImageList_SetBkColor(list, CLR_NONE);
    const int y = kImageTop + pressed;
    int x = pressed + (rect.Width() - imageWidth) / 2;
    const int arrow = manager->GetStdIndexes().ScrollBtnBottomGlyph;
    if ((button.fsStyle & BTNS_WHOLEDROPDOWN) && manager->ImageIndexValid(arrow)) {
      const TPoint size = manager->ImageFrameSize(arrow);
      PaintStateGlyph(
          *face,
          {face->GetWidth() + pressed - size.X - 2, pressed + (face->GetHeight() - size.Y) / 2},
          state, MakeParentCache(face.get(), 0, 0), manager->GetImages()[arrow],
          TacGlyphMode::kNormal);
      x = pressed + (rect.Width() - (imageWidth + size.X)) / 2;
    }
    ::ImageList_Draw(list, button.iBitmap, face->GetCanvas().GetBareHandle(), x, y, ILD_NORMAL);
  }
  PaintButtonText(*face, button, state, pressed, list ? imageHeight : 0);
  if (!(button.fsState & TBSTATE_ENABLED)) {
    BlendImageOver(*face, {0, 0}, kNoKeyColor, kDisabledShare,
                   TRect::FromBounds(rect.TopLeft(), {rect.Width(), rect.Height()}), cache);
  }
  ::BitBlt(target.GetCanvas().GetBareHandle(), rect.Left, rect.Top, rect.Width(), rect.Height(),
           face->GetCanvas().GetBareHandle(), 0, 0, SRCCOPY);
}

void TacToolBarWnd::PaintButtonText(TBitmap& face, const TBBUTTON& button, int state, int pressed,
                                    int imageHeight) {
  // The length is asked first, so that no text is longer than what is read.
  const LRESULT length =
      ::SendMessageW(FHandle, TB_GETBUTTONTEXTW, static_cast<WPARAM>(button.idCommand), 0);
  if (length <= 0) return;
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  const LRESULT read =
      ::SendMessageW(FHandle, TB_GETBUTTONTEXTW, static_cast<WPARAM>(button.idCommand),
                     reinterpret_cast<LPARAM>(text.data()));
  if (read <= 0) return;
  text.resize(std::min<size_t>(static_cast<size_t>(read), kMaxButtonText));
  TsSkinManager* manager = FCommonData->GetSkinManager();
  TCanvas& canvas = face.GetCanvas();
  TakeWindowFont(canvas, FHandle);
  const int lineHeight = canvas.TextHeight(L"W");
  const TRect area{pressed + 2, (imageHeight != 0 ? imageHeight + 2 : 0) + pressed + 2,
                   face.GetWidth() + pressed - 2, pressed + face.GetHeight() - 2};
  canvas.GetBrush().SetStyle(bsClear);
  const int section = manager->FindSection(L"TOOLBUTTON");
  const TsGeneralData* own = FCommonData->GetSection();
  const bool sectionColours = state != 0 && !(own && own->GiveOwnFont);
  const auto write = [&](std::wstring_view line, UINT format, const TRect& rect) {
    if (sectionColours) {
      WriteSectionText(canvas, line, true, manager, true, section, format, rect);
    } else {
      WriteControlText(canvas, line, true, 0, state != 0, *FCommonData, format, rect);
    }
  };
  const std::vector<std::wstring_view> words = WordsOf(text);
  std::vector<int> widths;
  for (const std::wstring_view word : words) {
    widths.push_back(canvas.TextWidth(std::wstring_view(text.data(), word.data() - text.data())));
  }
  widths.push_back(canvas.TextWidth(text));
  if (const size_t first = CaptionSplit(widths, area.Width()); first > 0) {
    const size_t cut = static_cast<size_t>(words[first].data() - text.data());
    const std::wstring_view top = std::wstring_view(text).substr(0, cut);
    const std::wstring_view bottom = std::wstring_view(text).substr(cut);
    write(top, DT_CENTER, {area.Left, area.Top, area.Right, area.Top + lineHeight});
    // Centred like the first line, which the caption as a whole is.
    write(bottom, DT_CENTER | DT_END_ELLIPSIS,
          {area.Left, area.Top + lineHeight, area.Right, area.Bottom});
    return;
  }
  write(text, DT_CENTER | DT_VCENTER | DT_WORDBREAK | DT_END_ELLIPSIS, area);
}

}  // namespace trovana::skin
