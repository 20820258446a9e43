#include "trovana/skin/window/controls/container_skins.h"

#include "trovana/platform/controls/win_control.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/standard/bars/status_bar.h"
#include "trovana/skin/window/data/skin_data.h"
#include "trovana/skin/window/data/system_calls.h"
#include "trovana/skin/window/drawing/frames.h"
#include "trovana/skin/window/form/form_skin.h"

namespace trovana::winskin {
namespace {

constexpr int kCaptionIndent = 8;
constexpr int kCornerSize = 5;
constexpr int kPanelWidening = 2;
constexpr int kTextInset = 2;
constexpr int kGripFrame = 5;
constexpr int kEdgeFrames = 3;

void PaintWindowlessChildren(TControl* control, HDC dc) {
  if (auto* windowed = dynamic_cast<TWinControl*>(control)) windowed->PaintControls(dc);
}

}  // namespace

TROVANA_DEFINE_CLASS(TSkinGroupBox)
TROVANA_DEFINE_CLASS(TSkinBox)
TROVANA_DEFINE_CLASS(TSkinStatusBar)

void TSkinGroupBox::AttachControl(TWinSkinForm& formSkin, TSkinData& skinData, bool recolour) {
  Inherited::AttachControl(formSkin, skinData, recolour);
  FVariant = FControl ? 1 : 0;
}

bool TSkinGroupBox::BeforeMessage(TMessage& message) {
  if (FVariant == 1 && message.Msg == WM_PAINT) {
    PaintClient(message);
    return false;
  }
  return Inherited::BeforeMessage(message);
}

void TSkinGroupBox::PaintSkin(HDC dc, const TRect& rect) {
  FCaption = GetWindowTextWide(FHandle);
  if (FCaption.empty() && FControl) FCaption = GetStrPropByName(FControl, L"Caption");
  const int saved = ::SaveDC(dc);
  if (FControl) FillBackground(dc, rect);
  TColor textColor = TextColor();
  if (FControl) {
    ::SelectObject(dc, FControl->GetFont().GetHandle());
    textColor = FControl->GetFont().GetColor();
  } else {
    ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(FHandle, WM_GETFONT, 0, 0)));
  }
  SIZE zero{};
  ::GetTextExtentPoint32W(dc, L"0", 1, &zero);
  const int top = zero.cy / 2 - 1;
  const UniqueBrush face(::CreateSolidBrush(ColorToRGB(FaceColor())));
  if (FVariant == 0) {
    // The system's own lines go under the face colour first.
    TRect frame(0, top, rect.Width(), rect.Height());
    ::FrameRect(dc, frame.Native(), face.get());
    frame = frame.Inflated(-1, -1);
    ::FrameRect(dc, frame.Native(), face.get());
  }
  const UniquePen pen(
      ::CreatePen(PS_SOLID, 1, ColorToRGB(FSkinData->GetSkin().Colors[SkinColor::ButtonShadow])));
  ::SelectObject(dc, pen.get());
  ::SelectObject(dc, ::GetStockObject(NULL_BRUSH));
  ::RoundRect(dc, 1, top, rect.Width() - 1, rect.Height() - 1, kCornerSize, kCornerSize);
  ::SetTextColor(dc, ColorToRGB(textColor));
  ::SetBkColor(dc, ColorToRGB(FaceColor()));
  ::SetBkMode(dc, OPAQUE);
  const bool rightAligned = ::GetWindowLongPtrW(FHandle, GWL_EXSTYLE) & WS_EX_RIGHT;
  TRect text = rightAligned ? TRect(rect.Left, rect.Top, rect.Right - kCaptionIndent, rect.Bottom)
                            : TRect(rect.Left + kCaptionIndent, rect.Top, rect.Right, rect.Bottom);
  if (!FCaption.empty()) {
    DrawTextWide(dc, FCaption, text,
                 rightAligned ? TextFlags(DT_RIGHT | DT_EXPANDTABS) : DT_EXPANDTABS);
  }
  ::RestoreDC(dc, saved);
  if (FVariant == 1) PaintWindowlessChildren(FControl, dc);
}

void TSkinBox::AttachControl(TWinSkinForm& formSkin, TSkinData& skinData, bool recolour) {
  FSkinData = &skinData;
  FFormSkin = &formSkin;
  FControl = dynamic_cast<TControl*>(GetOwner());
  if (auto* windowed = dynamic_cast<TWinControl*>(FControl)) FHandle = windowed->GetHandle();
  formSkin.RegisterControlSkin(this);
  FRecolour = recolour && FControl;
  if (FRecolour) {
    FSavedColor = FControl->GetColor();
    FControl->SetColor(FaceColor());
  }
  FState = kAttached;
}

bool TSkinStatusBar::BeforeMessage(TMessage& message) {
  switch (message.Msg) {
    case WM_PAINT:
      PaintClient(message);
      return false;
    case WM_ERASEBKGND:
      message.Result = 1;
      return false;
  }
  return Inherited::BeforeMessage(message);
}

void TSkinStatusBar::PaintPanel(TCanvas& canvas, const TRect& rect, int frame,
                                const std::wstring& text, UINT alignment) {
  const HDC dc = canvas.GetHandle();
  const TDataSkinObject& edges = FSkinData->GetSkin().StatusBarEdges;
  if (edges.HasPicture()) {
    const auto picture = BuildNineGrid(rect.Size(), {*edges.Bitmap, kEdgeFrames, frame},
                                       edges.Margins(), edges.Tile);
    ::BitBlt(dc, rect.Left, rect.Top, rect.Width(), rect.Height(), picture->GetCanvas().GetHandle(),
             0, 0, SRCCOPY);
  } else if (frame != kEdgeFrames) {
    const TColor light = frame == 1 ? clBtnShadow : clBtnHighlight;
    const TColor dark = frame == 1 ? clBtnHighlight : clBtnShadow;
    TRect bevel = rect;
    Frame3D(canvas, bevel, light, dark, 1);
  }
  if (alignment == UINT(-1)) return;
  const std::wstring shown = text.empty() ? L" " : text;
  TRect area = rect.Inflated(-kTextInset, 0);
  TRect measured = area;
  DrawTextWide(dc, shown, measured, alignment | DT_EXPANDTABS | DT_CALCRECT | DT_NOCLIP);
  area.Top += (area.Height() - measured.Height()) / 2 - 1;
  ::SetBkMode(dc, TRANSPARENT);
  DrawTextWide(dc, shown, area, TextFlags(alignment | DT_EXPANDTABS));
}

void TSkinStatusBar::PaintSkin(HDC dc, const TRect& rect) {
  auto* bar = dynamic_cast<TCustomStatusBar*>(FControl);
  if (!bar) return;
  TBitmap* work = WorkBitmap(rect.Size());
  if (!work) return;
  TCanvas& canvas = work->GetCanvas();
  const HDC target = canvas.GetHandle();
  FillBackground(target, work->GetBounds());
  canvas.SetFont(bar->GetFont());
  canvas.GetFont().SetStyle({});
  const TDataSkinObject& edges = FSkinData->GetSkin().StatusBarEdges;
  TColor color = bar->GetFont().GetColor();
  // The edges' text colour, which defaults to the skin's button text.
  if (edges.HasPicture()) color = edges.NormalColour2.value_or(TextColor());
  if (!bar->GetEnabled()) color = clBtnShadow;
  ::SelectObject(target, canvas.GetFont().GetHandle());
  ::SetTextColor(target, ColorToRGB(color));

  const TStatusPanels& panels = bar->GetPanels();
  std::vector<std::pair<TStatusPanel*, TRect>> drawn;
  if (bar->GetSimplePanel() || panels.GetCount() == 0) {
    PaintPanel(canvas, work->GetBounds(), 1, bar->GetSimpleText(),
               bar->UseRightToLeftReading() ? DT_RIGHT : DT_LEFT);
  } else {
    for (int index = 0; index < panels.GetCount(); ++index) {
      TRect place;
      if (!::SendMessageW(FHandle, SB_GETRECT, index, reinterpret_cast<LPARAM>(place.Native())))
        continue;
      place.Right += kPanelWidening;
      if (index == panels.GetCount() - 1) place.Right = rect.Width();
      TStatusPanel* panel = panels.GetItem(index);
      const int frame = panel->GetBevel() == pbLowered  ? 1
                        : panel->GetBevel() == pbRaised ? 2
                                                        : kEdgeFrames;
      UINT alignment = panel->GetAlignment() == taRightJustify ? DT_RIGHT
                       : panel->GetAlignment() == taCenter     ? DT_CENTER
                                                               : DT_LEFT;
      if (panel->GetBiDiMode() != bdLeftToRight && alignment != DT_CENTER)
        alignment = alignment == DT_RIGHT ? DT_LEFT : DT_RIGHT;
      PaintPanel(canvas, place, frame, panel->GetText(),
                 panel->GetStyle() == psText ? alignment : UINT(-1));
      drawn.emplace_back(panel, place);
    }
  }
  const TDataSkinObject& extra = FSkinData->GetSkin().ExtraImages;
  if ((::GetWindowLongPtrW(FHandle, GWL_STYLE) & SBARS_SIZEGRIP) && extra.HasPicture()) {
    const TSize cell = extra.FrameSize();
    const TRect grip =
        TRect::FromBounds({rect.Width() - 1 - cell.cx, rect.Height() - 1 - cell.cy}, cell);
    DrawStretchedFrame(target, grip, *extra.Bitmap, extra.Frame, kGripFrame);
  }
  ::BitBlt(dc, rect.Left, rect.Top, rect.Width(), rect.Height(), target, 0, 0, SRCCOPY);
  PaintWindowlessChildren(FControl, dc);
  if (bar->OnDrawPanel) {
    for (const auto& [panel, place] : drawn) bar->OnDrawPanel(bar, panel, place.Inflated(-2, -2));
  }
}

}  // namespace trovana::winskin
