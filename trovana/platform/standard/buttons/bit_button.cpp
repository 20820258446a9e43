#include "trovana/platform/standard/buttons/bit_button.h"

#include "trovana/platform/core/property_table.h"

namespace trovana {
namespace {

constexpr int kFocusInset = 3;

}  // namespace

TROVANA_DEFINE_CLASS(TBitBtn)

void TBitBtn::Publish(PropertyTable<Self>& table) {
  table.Include(PublishPushButtonProperties);
  PublishFace(table);
}

void TBitBtn::Create(TComponent* owner) {
  AttachFace(this);
  Inherited::Create(owner);
}

void TBitBtn::Draw(const DRAWITEMSTRUCT& request) {
  const TFaceState state{
      .Hot = FHot, .Pressed = (request.itemState & ODS_SELECTED) != 0, .Default = FShownAsDefault};
  const auto canvas = New<TCanvas>();
  const ScopedCanvasHandle binding(*canvas, request.hDC);
  FillSolidRect(request.hDC, GetClientRect(), GetColor());
  DrawFrame(*canvas, state);
  DrawContent(*canvas, state);
  if ((request.itemState & (ODS_FOCUS | ODS_NOFOCUSRECT)) != ODS_FOCUS) return;
  canvas->GetBrush().SetColor(clBtnFace);
  canvas->DrawFocusRect(GetClientRect().Inflated(-kFocusInset, -kFocusInset));
}

void TBitBtn::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case CN_DRAWITEM:
      Draw(*message.LParamAs<DRAWITEMSTRUCT*>());
      message.Result = TRUE;
      break;
    case WM_LBUTTONDBLCLK:
      // An owner-drawn button would not count the second press as a click.
      Perform(WM_LBUTTONDOWN, message.WParam, message.LParam);
      break;
    default:
      Inherited::Dispatch(message);
  }
}

void TBitBtn::SetButtonStyle(bool isDefault) {
  if (std::exchange(FShownAsDefault, isDefault) != isDefault) Invalidate();
}

void TBitBtn::CreateParams(TCreateParams& params) {
  Inherited::CreateParams(params);
  params.Style |= BS_OWNERDRAW;
}

void TBitBtn::PointerEntered() {
  FHot = true;
  Invalidate();
  Inherited::PointerEntered();
}

void TBitBtn::PointerLeft() {
  FHot = false;
  Invalidate();
  Inherited::PointerLeft();
}

}  // namespace trovana
