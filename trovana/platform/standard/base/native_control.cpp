#include "trovana/platform/standard/base/native_control.h"

#include <commctrl.h>

#include "trovana/platform/controls/property_groups.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/graphics/gdi.h"
#include "trovana/platform/graphics/image_list.h"

namespace trovana {

TROVANA_DEFINE_CLASS(TNativeControl)

void TNativeControl::LinkImages(TChangeLink& link, TCustomImageList* images) {
  if (link.GetSender()) link.GetSender()->UnRegisterChanges(&link);
  link.OnChange = {this, &Self::ImagesChanged};
  if (images) {
    images->RegisterChanges(&link);
    images->FreeNotification(this);
  }
  ImagesChanged(images);
}

LPARAM TNativeControl::ImagesParam(const TChangeLink& link) {
  return link.GetSender() ? ToLParam(link.GetSender()->GetHandle()) : 0;
}

void TNativeControl::ImagesChanged(TObject* sender) {
  if (HandleAllocated() && !IsDestroying()) ApplyImages();
}

void TNativeControl::Notification(TComponent* component, TOperation operation) {
  Inherited::Notification(component, operation);
  if (operation == opRemove && Is<TCustomImageList>(component)) ImagesChanged(component);
}

void TNativeControl::CreateCommonSubClass(TCreateParams& params, const wchar_t* className,
                                          DWORD family) {
  const INITCOMMONCONTROLSEX request{sizeof request, family};
  ::InitCommonControlsEx(&request);
  CreateSubClass(params, className);
}

TROVANA_DEFINE_CLASS(TBorderedControl)

void TBorderedControl::Publish(PropertyTable<Self>& table) {
  table.Offer("BorderStyle", &Self::GetBorderStyle, &Self::SetBorderStyle).Default(bsSingle);
  table.Redefine("ParentColor").Default(false);
  table.Redefine("TabStop").Default(true);
}

void TBorderedControl::Create(TComponent* owner) {
  Inherited::Create(owner);
  SetControlStyle({csDoubleClicks});
  SetParentColor(false);
  SetTabStop(true);
}

void TBorderedControl::Dispatch(TMessage& message) {
  if (message.Msg == CM_CTL3DCHANGED && FBorderStyle == bsSingle) RecreateWnd();
  Inherited::Dispatch(message);
}

void TBorderedControl::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  AddBorder(params, FBorderStyle, GetCtl3D());
}

void AddBorder(TCreateParams& params, TBorderStyle style, bool ctl3D) {
  if (style != bsSingle) return;
  if (ctl3D) {
    params.ExStyle |= WS_EX_CLIENTEDGE;
  } else {
    params.Style |= WS_BORDER;
  }
}

int LineHeightOf(const TFont& font) {
  const ScreenDC dc;
  const ScopedSelection selection(dc, font.GetHandle());
  TEXTMETRICW metrics{};
  ::GetTextMetricsW(dc, &metrics);
  return metrics.tmHeight;
}

UINT TextFlagOf(TAlignment alignment) {
  static constexpr UINT kFlags[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
  return kFlags[Ord(alignment)];
}

void PublishStockProperties(PropertyTable<TWinControl>& table) {
  table.Expose("Align");
  table.Expose(kBiDiProperties);
  table.Expose(kColorProperties);
  table.Expose(kFontProperties);
  ExposeWinControlBasics(table);
}

}  // namespace trovana
