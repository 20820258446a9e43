#include "trovana/platform/standard/containers/panel.h"

#include "trovana/platform/controls/property_groups.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/standard/base/native_control.h"

namespace trovana {
namespace {

constexpr TSize kDefaultSize(185, 41);

}  // namespace

TROVANA_DEFINE_CLASS(TCustomPanel)

void TCustomPanel::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle(
      {csAcceptsControls, csCaptureMouse, csClickEvents, csOpaque, csDoubleClicks, csReplicatable});
  SetColor(clBtnFace);
  SetBevelOuter(bvRaised);
  SetBevelInner(bvNone);
  SetBounds(0, 0, kDefaultSize.cx, kDefaultSize.cy);
}

void TCustomPanel::SetAlignment(TAlignment value) {
  if (std::exchange(FAlignment, value) != value) Invalidate();
}

void TCustomPanel::SetBorderStyle(TBorderStyle value) {
  if (std::exchange(FBorderStyle, value) != value) RecreateWnd();
}

void TCustomPanel::SetBorderWidth(int value) {
  FBevelGap = std::max(value, 0);
  Perform(CM_BORDERCHANGED);
}

void TCustomPanel::AdjustClientRect(TRect& rect) {
  Inherited::AdjustClientRect(rect);
  const int bevels = (GetBevelOuter() != bvNone) + (GetBevelInner() != bvNone);
  const int inset = FBevelGap + bevels * GetBevelWidth();
  rect.Inflate(-inset, -inset);
}

void TCustomPanel::Dispatch(TMessage& message) {
  Inherited::Dispatch(message);
  if (message.Msg == CM_BORDERCHANGED) Realign();
  if (message.Msg == CM_BORDERCHANGED || message.Msg == CM_TEXTCHANGED) Invalidate();
}

void TCustomPanel::PaintBevel(TRect& rect, TBevelCut cut) {
  if (cut == bvNone) return;
  if (cut == bvSpace) return rect.Inflate(-GetBevelWidth(), -GetBevelWidth());
  const bool raised = cut == bvRaised;
  Frame3D(GetCanvas(), rect, raised ? clBtnHighlight : clBtnShadow,
          raised ? clBtnShadow : clBtnHighlight, GetBevelWidth());
}

void TCustomPanel::Paint() {
  TCanvas& canvas = GetCanvas();
  TRect rect = GetClientRect();
  if (!GetParentBackground()) FillSolidRect(canvas.GetHandle(), rect, GetColor());
  PaintBevel(rect, GetBevelOuter());
  rect.Inflate(-FBevelGap, -FBevelGap);
  PaintBevel(rect, GetBevelInner());
  canvas.SetFont(GetFont());
  canvas.GetBrush().SetStyle(bsClear);
  canvas.DrawText(GetCaption(), rect,
                  DrawTextBiDiModeFlags(DT_SINGLELINE | DT_VCENTER | TextFlagOf(FAlignment)));
}

void TCustomPanel::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  AddBorder(params, FBorderStyle, GetCtl3D());
}

TROVANA_DEFINE_CLASS(TPanel)

void TPanel::Publish(PropertyTable<Self>& table) {
  table.Include(PublishStockProperties);
  table.Expose({"AutoSize", "BevelWidth", "Caption", "Ctl3D", "ParentCtl3D", "ParentBackground",
                "OnDblClick", "OnResize"});
  table.Expose(kDockSiteProperties);
  table.Expose("BevelInner").Default(bvNone);
  table.Expose("BevelOuter").Default(bvRaised);
  table.Redefine("Color").Default(clBtnFace);
  table.Redefine("ParentColor").Default(false);
  table.Add("Alignment", &Self::GetAlignment, &Self::SetAlignment).Default(taCenter);
  table.Add("BorderStyle", &Self::GetBorderStyle, &Self::SetBorderStyle).Default(bsNone);
  table.Add("BorderWidth", &Self::GetBorderWidth, &Self::SetBorderWidth).Default(0);
}

}  // namespace trovana
