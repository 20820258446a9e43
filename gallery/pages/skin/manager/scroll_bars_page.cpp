// Windows with standard scroll bars that the skin manager's scroll adapter skins: the bars, their
// arrows and thumbs and the corner between them come from the skin, and scroll as the platform's
// own bars do.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "gallery/catalog.h"
#include "gallery/pages/skin/manager/program_skin.h"
#include "trovana/platform/controls/custom_control.h"
#include "trovana/platform/controls/form.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/skin/manager/adapters/scroll_window.h"
#include "trovana/skin/manager/pixels/colors.h"
#include "trovana/skin/manager/skins/skin_manager.h"
#include "trovana/skin/manager/state/common_data.h"

namespace trovana::gallery {
namespace {

using namespace skin;

constexpr int kMargin = 24;
constexpr int kCaptionHeight = 22;
constexpr int kRowHeight = 20;
constexpr int kColumnWidth = 90;
constexpr int kRows = 40;
constexpr int kColumns = 12;
// How much of the text colour tints every other cell.
constexpr double kStripeShare = 0.94;

// A sheet of numbered cells that scrolls by its own scroll bars, as a program's window does.
class TScrolledSheet : public TCustomControl {
  TROVANA_CLASS(TScrolledSheet, TCustomControl)

 public:
  // Made skinned by `manager` as soon as the window exists.
  void SetSkin(TsSkinManager* manager, DWORD exStyle) {
    FManager = manager;
    FExStyle = exStyle;
  }
  // What the sheet does with its bars once they are skinned.
  std::function<void(HWND window)> AfterSkinning;

 protected:
  void CreateParams(TCreateParams& params) override {
    Inherited::CreateParams(params);
    params.Style |= WS_HSCROLL | WS_VSCROLL;
    params.ExStyle |= WS_EX_CLIENTEDGE | FExStyle;
  }
  void CreateWnd() override {
    Inherited::CreateWnd();
    const HWND window = GetHandle();
    UpdateBars();
    if (FManager) FAdapter = New<TacBaseWnd>(window, nullptr, FManager, L"EDIT", true);
    if (AfterSkinning) AfterSkinning(window);
  }
  void Destroy() override {
    FAdapter.reset();
    Inherited::Destroy();
  }
  void WndProc(TMessage& message) override {
    if (message.Msg == WM_HSCROLL || message.Msg == WM_VSCROLL) {
      Scroll(message.Msg == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(message.WParam),
             HIWORD(message.WParam));
      return;
    }
    if (message.Msg == WM_SIZE) UpdateBars();
    Inherited::WndProc(message);
  }
  void Paint() override {
    TCanvas& canvas = GetCanvas();
    const TRect client = GetClientRect();
    const HDC dc = canvas.GetBareHandle();
    const Colors colors = CellColors();
    FillSolidRect(dc, client, colors.Ground);
    const int left = ::GetScrollPos(GetHandle(), SB_HORZ);
    const int top = ::GetScrollPos(GetHandle(), SB_VERT);
    canvas.GetFont().SetColor(colors.Text);
    canvas.GetBrush().SetStyle(bsClear);
    for (int row = top; row < kRows && (row - top) * kRowHeight < client.Height(); ++row) {
      for (int column = left; column < kColumns; ++column) {
        const TRect cell = TRect::FromBounds(
            {(column - left) * kColumnWidth, (row - top) * kRowHeight}, {kColumnWidth, kRowHeight});
        if (cell.Left > client.Right) break;
        if ((row + column) % 2) FillSolidRect(dc, cell, colors.Stripe);
        const std::wstring text =
            L"Cell " + std::to_wstring(row + 1) + L"." + std::to_wstring(column + 1);
        canvas.TextOut(cell.Left + 6, cell.Top + 3, text);
      }
    }
  }

 private:
  struct Colors {
    TColor Ground;
    TColor Stripe;
    TColor Text;
  };
  // While skinned, the cells are an edit's: the ground and text colours of the section that
  // paints the sheet's border.
  Colors CellColors() const {
    const TsCommonData* data = FAdapter ? FAdapter->GetCommonData() : nullptr;
    const TsGeneralData* section = data && data->Skinned() ? data->GetSection() : nullptr;
    if (!section) return {clWindow, RGBColor(238, 241, 245), clWindowText};
    const auto text = static_cast<TColor>(section->HotFontColor[0]);
    return {section->Color, BlendColors(section->Color, text, kStripeShare), text};
  }
  // Rows and columns are the units of the bars.
  void UpdateBars() {
    if (!HandleAllocated()) return;
    const TRect client = GetClientRect();
    SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_RANGE | SIF_PAGE};
    info.nMax = kColumns - 1;
    info.nPage = static_cast<UINT>(std::max(client.Width() / kColumnWidth, 1));
    ::SetScrollInfo(GetHandle(), SB_HORZ, &info, TRUE);
    info.nMax = kRows - 1;
    info.nPage = static_cast<UINT>(std::max(client.Height() / kRowHeight, 1));
    ::SetScrollInfo(GetHandle(), SB_VERT, &info, TRUE);
  }
  void Scroll(int bar, int code, int thumbPosition) {
    SCROLLINFO info{.cbSize = sizeof info, .fMask = SIF_ALL};
    ::GetScrollInfo(GetHandle(), bar, &info);
    int position = info.nPos;
    switch (code) {
      case SB_LINEUP:
        --position;
        break;
      case SB_LINEDOWN:
        ++position;
        break;
      case SB_PAGEUP:
        position -= static_cast<int>(info.nPage);
        break;
      case SB_PAGEDOWN:
        position += static_cast<int>(info.nPage);
        break;
      case SB_THUMBTRACK:
      case SB_THUMBPOSITION:
        position = thumbPosition;
        break;
      default:
        return;
    }
    ::SetScrollPos(GetHandle(), bar, position, TRUE);
    Invalidate();
  }

  TsSkinManager* FManager = nullptr;
  DWORD FExStyle = 0;
  Owned<TacScrollWnd> FAdapter;
};

TROVANA_DEFINE_CLASS(TScrolledSheet)

class TScrollBarsPage : public TCustomControl {
  TROVANA_CLASS(TScrollBarsPage, TCustomControl)

 public:
  void Create(TComponent* owner) override {
    Inherited::Create(owner);
    FOwnManager = StoredSkinManager(L"HARBOUR");
  }

  // A form that a sheet fills: the corner between its bars meets the form's client corner, so the
  // skin's size grip is drawn there.
  void ShowFormWithGrip() {
    const Owned<TForm> form = New<TForm>(nullptr);
    form->SetCaption(L"A sheet that fills its form");
    form->SetBounds(GetClientOrigin().X + 140, GetClientOrigin().Y + 120, 460, 300);
    auto* sheet = NewIn<TScrolledSheet>(form.get());
    sheet->SetSkin(Manager(), 0);
    sheet->SetAlign(alClient);
    sheet->SetParent(form.get());
    form->ShowModal();
  }

  // Scrolls each sheet by its own messages, as its bars would.
  void ScrollSheets() {
    for (TScrolledSheet* sheet : FSheets) {
      if (!sheet->HandleAllocated()) continue;
      ::SendMessageW(sheet->GetHandle(), WM_VSCROLL, SB_PAGEDOWN, 0);
      ::SendMessageW(sheet->GetHandle(), WM_HSCROLL, SB_LINEDOWN, 0);
    }
  }

 protected:
  void CreateWnd() override {
    Inherited::CreateWnd();
    if (!FSheets.empty()) return;
    TsSkinManager* manager = Manager();
    const struct {
      const wchar_t* Caption;
      TRect Bounds;
      DWORD ExStyle;
      std::function<void(HWND)> After;
    } sheets[] = {
        {L"Both bars", TRect::FromBounds({kMargin, kMargin + kCaptionHeight}, {420, 240}), 0,
         [](HWND window) {
           ::SendMessageW(window, WM_VSCROLL, SB_PAGEDOWN, 0);
           ::SendMessageW(window, WM_HSCROLL, SB_LINEDOWN, 0);
         }},
        {L"Bars on the left", TRect::FromBounds({480, kMargin + kCaptionHeight}, {420, 240}),
         WS_EX_LEFTSCROLLBAR, nullptr},
        {L"Horizontal bar disabled", TRect::FromBounds({kMargin, 330 + kCaptionHeight}, {420, 180}),
         0, [](HWND window) { ::EnableScrollBar(window, SB_HORZ, ESB_DISABLE_BOTH); }},
        {L"Too low for a thumb", TRect::FromBounds({480, 330 + kCaptionHeight}, {420, 64}), 0,
         nullptr},
    };
    for (const auto& entry : sheets) {
      auto* sheet = NewIn<TScrolledSheet>(this);
      sheet->SetSkin(manager, entry.ExStyle);
      sheet->AfterSkinning = entry.After;
      sheet->SetBoundsRect(entry.Bounds);
      sheet->SetParent(this);
      FSheets.push_back(sheet);
      FCaptions.push_back({entry.Caption, entry.Bounds.TopLeft() - TPoint(0, kCaptionHeight)});
    }
  }
  void Paint() override {
    TCanvas& canvas = GetCanvas();
    TsSkinManager* manager = ProgramManager();
    if (manager && !manager->GetActive()) manager = nullptr;
    FillSolidRect(canvas.GetBareHandle(), GetClientRect(),
                  manager ? manager->GlobalColor() : clBtnFace);
    canvas.GetBrush().SetStyle(bsClear);
    canvas.GetFont().SetColor(manager ? manager->GlobalFontColor() : clWindowText);
    for (const auto& [caption, at] : FCaptions) canvas.TextOut(at.X, at.Y, caption);
  }

 private:
  TsSkinManager* ProgramManager() const { return ProgramSkinManager(*this); }
  // The program's manager, or the page's own.
  TsSkinManager* Manager() const {
    TsSkinManager* manager = ProgramManager();
    return manager ? manager : FOwnManager.get();
  }

  Owned<TsSkinManager> FOwnManager;
  std::vector<TScrolledSheet*> FSheets;
  std::vector<std::pair<std::wstring, TPoint>> FCaptions;
};

TROVANA_DEFINE_CLASS(TScrollBarsPage)

void ScrollTheSheets(TWinControl& page) { As<TScrollBarsPage>(&page)->ScrollSheets(); }
void OpenFormWithGrip(TWinControl& page) { As<TScrollBarsPage>(&page)->ShowFormWithGrip(); }

const Registration kPage(Page{
    .Title = L"Scroll bars",
    .Order = 92,
    .Create = MakePage<TScrollBarsPage>,
    .ShowsSkins = true,
    .Scenes = {{L"Scrolled", ScrollTheSheets}, {L"Form with a grip", OpenFormWithGrip}}});

}  // namespace
}  // namespace trovana::gallery
