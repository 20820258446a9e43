#include "trovana/platform/standard/bars/status_bar.h"

#include <commctrl.h>

#include "trovana/platform/controls/form.h"
#include "trovana/platform/core/lists.h"
#include "trovana/platform/core/property_table.h"

namespace trovana {
namespace {

constexpr int kDefaultHeight = 22;
// The system's limit; the next number stands for the simple panel.
constexpr int kMaxPanels = SB_SIMPLEID;

}  // namespace

TROVANA_DEFINE_CLASS(TStatusPanel)
TROVANA_DEFINE_CLASS(TStatusPanels)

void TStatusPanel::Publish(PropertyTable<Self>& table) {
  table.Add("Bevel", &Self::GetBevel, &Self::SetBevel).Default(pbLowered);
  table.Add("BiDiMode", &Self::GetBiDiMode, &Self::SetBiDiMode).Default(bdLeftToRight);
  table.Add("Style", &Self::GetStyle, &Self::SetStyle).Default(psText);
}

void TStatusPanel::Assign(const TPersistent* source) {
  Inherited::Assign(source);
  if (const auto* other = dynamic_cast<const TStatusPanel*>(source)) {
    SetBevel(other->FBevel);
    SetBiDiMode(other->FBiDiMode);
    SetStyle(other->FStyle);
  }
}

TROVANA_DEFINE_CLASS(TCustomStatusBar)

void TCustomStatusBar::Create(TComponent* owner) {
  FPanels = New<TStatusPanels>(this);
  FPanels->OnUpdate = {this, &Self::UpdateWindow};
  FCanvas = New<TControlCanvas>();
  FCanvas->SetControl(this);
  Inherited::Create(owner);
  SetControlStyle({csCaptureMouse, csClickEvents, csDoubleClicks, csOpaque});
  SetHeight(kDefaultHeight);
  SetAlign(alBottom);
}

void TCustomStatusBar::SetSimplePanel(bool value) {
  if (std::exchange(FSimplePanel, value) != value) UpdateWindow();
}

void TCustomStatusBar::SetSimpleText(std::wstring_view value) {
  FSimpleText = value;
  Tell(SB_SETTEXTW, SB_SIMPLEID, ToLParam(FSimpleText.c_str()));
}

void TCustomStatusBar::UpdateWindow(TCollectionItem* changed) {
  if (!HandleAllocated()) return;
  std::vector<int> edges;
  for (int index = 0, edge = 0; index < std::min(FPanels->GetCount(), kMaxPanels); ++index) {
    edges.push_back(edge += FPanels->GetItem(index)->GetWidth());
  }
  Send(SB_SIMPLE, FSimplePanel || edges.empty());
  Send(SB_SETTEXTW, SB_SIMPLEID, ToLParam(FSimpleText.c_str()));
  if (edges.empty()) return;
  edges.back() = -1;
  Send(SB_SETPARTS, edges.size(), ToLParam(edges.data()));
  for (int index = 0; index < CountOf(edges); ++index) {
    if (!changed || changed == FPanels->GetItem(index)) ShowPanel(index);
  }
}

void TCustomStatusBar::ShowPanel(int index) {
  static constexpr WPARAM kBevels[] = {SBT_NOBORDERS, 0, SBT_POPOUT};
  // The window centres a text after one tab, and puts it to the right after two.
  static constexpr const wchar_t* kAlignments[] = {L"", L"\t\t", L"\t"};
  const TStatusPanel& panel = *FPanels->GetItem(index);
  WPARAM flags = index | kBevels[Ord(panel.GetBevel())];
  if (panel.GetBiDiMode() != bdLeftToRight) flags |= SBT_RTLREADING;
  if (panel.GetStyle() == psOwnerDraw) {
    Send(SB_SETTEXTW, flags | SBT_OWNERDRAW);
    return Invalidate();
  }
  const std::wstring text = kAlignments[Ord(panel.GetAlignment())] + panel.GetText();
  Send(SB_SETTEXTW, flags, ToLParam(text.c_str()));
}

void TCustomStatusBar::DrawPanel(const DRAWITEMSTRUCT& request) {
  const auto index = static_cast<int>(request.itemID);
  if (!HasIndex(FPanels->GetItems(), index)) return;
  const ScopedCanvasHandle binding(*FCanvas, request.hDC);
  FCanvas->SetFont(GetFont());
  FCanvas->GetBrush().SetColor(GetColor());
  OnDrawPanel(this, FPanels->GetItem(index), request.rcItem);
}

void TCustomStatusBar::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CN_DRAWITEM:
      DrawPanel(*message.LParamAs<DRAWITEMSTRUCT*>());
      message.Result = TRUE;
      break;
    case WM_SIZE:
      Inherited::Dispatch(message);
      Invalidate();
      break;
    default:
      Inherited::Dispatch(message);
  }
}

void TCustomStatusBar::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  CreateCommonSubClass(params, STATUSCLASSNAMEW, ICC_BAR_CLASSES);
  const auto* form = dynamic_cast<TCustomForm*>(GetParent());
  const bool sizeable =
      form && !form->GetParent() &&
      (form->GetBorderStyle() == bsSizeable || form->GetBorderStyle() == bsSizeToolWin);
  // Without CCS_TOP the window would give itself a grip on any form with a thick frame.
  params.Style |=
      CCS_NORESIZE | CCS_NOPARENTALIGN | (FSizeGrip && sizeable ? SBARS_SIZEGRIP : CCS_TOP);
}

void TCustomStatusBar::CreateWnd() {
  Inherited::CreateWnd();
  UpdateWindow();
}

TROVANA_DEFINE_CLASS(TStatusBar)

void TStatusBar::Publish(PropertyTable<Self>& table) {
  table.Include(PublishStockProperties);
  table.Redefine("Align").Default(alBottom);
  table.Expose({"BorderWidth", "OnDblClick", "OnResize"});
  table.Add("Panels", &Self::GetPanels, &Self::SetPanels);
  table.Add("SimplePanel", &Self::GetSimplePanel, &Self::SetSimplePanel).Default(false);
  table.Add("SimpleText", &Self::GetSimpleText, &Self::SetSimpleText);
  table.Add("SizeGrip", &Self::GetSizeGrip, &Self::SetSizeGrip).Default(true);
  table.Add("OnDrawPanel", &Self::OnDrawPanel);
}

}  // namespace trovana
