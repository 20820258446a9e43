#include "trovana/platform/standard/display/image.h"

#include "trovana/platform/controls/property_groups.h"
#include "trovana/platform/core/property_table.h"

namespace trovana {
namespace {

constexpr int kDefaultSize = 105;

TSize FitInto(TSize size, TSize room) {
  const int height = ::MulDiv(size.cy, room.cx, size.cx);
  if (height <= room.cy) return {room.cx, height};
  return {::MulDiv(size.cx, room.cy, size.cy), room.cy};
}

}  // namespace

TROVANA_DEFINE_CLASS(TImage)

void TImage::Publish(PropertyTable<Self>& table) {
  table.Expose({"Align", "AutoSize", "OnDblClick"});
  ExposeControlBasics(table);
  table.Add("Center", &Self::GetCenter, &Self::SetCenter).Default(false);
  table.Add("Picture", &Self::GetPicture, &Self::SetPicture);
  table.Add("Proportional", &Self::GetProportional, &Self::SetProportional).Default(false);
  table.Add("Stretch", &Self::GetStretch, &Self::SetStretch).Default(false);
  table.Add("Transparent", &Self::GetTransparent, &Self::SetTransparent).Default(false);
}

void TImage::Create(TComponent* owner) {
  FPicture = New<TPicture>();
  Inherited::Create(owner);
  SetControlStyle(GetControlStyle() + csReplicatable);
  SetBounds(0, 0, kDefaultSize, kDefaultSize);
  FPicture->OnChange = {this, &Self::PictureChanged};
}

void TImage::Change(bool& field, bool value) {
  if (std::exchange(field, value) != value) PictureChanged(this);
}

void TImage::PictureChanged(TObject* sender) {
  TGraphic* graphic = FPicture->GetGraphic();
  if (graphic && graphic->GetTransparent() != FTransparent) graphic->SetTransparent(FTransparent);
  if (GetAutoSize()) AdjustSize();
  Invalidate();
}

bool TImage::CanAutoSize(int& newWidth, int& newHeight) {
  if (FPicture->IsEmpty()) return true;
  newWidth = FPicture->GetWidth();
  newHeight = FPicture->GetHeight();
  return true;
}

TRect TImage::PictureRect() const {
  const TRect client = GetClientRect();
  TSize size = FPicture->GetGraphic()->GetSize();
  const bool tooLarge = size.cx > client.Width() || size.cy > client.Height();
  if (FProportional && (FStretch || tooLarge)) {
    size = FitInto(size, client.Size());
  } else if (FStretch) {
    size = client.Size();
  }
  return FCenter ? client.Centered(size) : TRect::FromBounds({}, size);
}

void TImage::Paint() {
  if (!FPicture->IsEmpty()) GetCanvas().StretchDraw(PictureRect(), FPicture->GetGraphic());
}

}  // namespace trovana
