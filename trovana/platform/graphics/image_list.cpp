#include "trovana/platform/graphics/image_list.h"

#include <commctrl.h>

#include <algorithm>
#include <span>
#include <utility>

#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/scope.h"
#include "trovana/platform/core/streaming/filer.h"
#include "trovana/platform/graphics/alpha.h"
#include "trovana/platform/graphics/icon.h"

namespace trovana {
namespace {

constexpr int kMaxImageSide = 4096;
constexpr uint8_t kDisabledOpacity = 110;
constexpr UINT kSystemStyles[] = {ILD_FOCUS, ILD_SELECTED, ILD_NORMAL, ILD_TRANSPARENT};

// A bitmap and its mask in the form that the system's list takes without changing them.
class MaskedImage {
 public:
  MaskedImage(const TBitmap& image, const TBitmap* mask) {
    FImage->Assign(&image);
    if (image.GetPixelFormat() != pf32bit) FImage->SetPixelFormat(pf24bit);
    if (mask && !mask->IsEmpty()) {
      FMask->Assign(mask);
      FMask->SetMonochrome(true);
      FMask->SetHandleType(bmDDB);
    } else if (HasAlpha(image)) {
      FMask = MaskFromAlpha(image);
    } else {
      FMask->SetMonochrome(true);
      FMask->SetSize(image.GetWidth(), image.GetHeight());
    }
  }

  HBITMAP Image() const { return FImage->GetHandle(); }
  HBITMAP Mask() const { return FMask->GetHandle(); }

 private:
  Owned<TBitmap> FImage = New<TBitmap>();
  Owned<TBitmap> FMask = New<TBitmap>();
};

// Null when the colour is to mask nothing.
Owned<TBitmap> MaskByColor(const TBitmap* image, TColor color) {
  if (!image || color == clNone || HasAlpha(*image)) return nullptr;
  auto mask = New<TBitmap>();
  mask->Assign(image);
  mask->Mask(color == clDefault ? image->GetTransparentColor() : color);
  return mask;
}

void TurnGrey(TBitmap& image) {
  for (int y = 0; y < image.GetHeight(); ++y) {
    for (RGBQUAD& pixel : std::span(image.GetScanLine<RGBQUAD>(y), image.GetWidth())) {
      const auto level = static_cast<BYTE>((pixel.rgbRed + pixel.rgbGreen + pixel.rgbBlue) / 3);
      pixel = {level, level, level, pixel.rgbReserved};
    }
  }
}

}  // namespace

TChangeLink::~TChangeLink() {
  if (FSender) FSender->UnRegisterChanges(this);
}

void TChangeLink::Change() { OnChange(FSender); }

TROVANA_DEFINE_CLASS(TCustomImageList)

void TCustomImageList::Destroy() {
  while (!FLinks.empty()) UnRegisterChanges(FLinks.back());
  DestroyHandle();
  Inherited::Destroy();
}

template <class Value>
void TCustomImageList::SetAndChange(Value& field, Value value) {
  if (std::exchange(field, value) != value) Change();
}

void TCustomImageList::SetSize(int width, int height) {
  if (width == FWidth && height == FHeight) return;
  if (std::min(width, height) < 1 || std::max(width, height) > kMaxImageSide) {
    throw EInvalidOperation(L"Invalid image size");
  }
  FWidth = width;
  FHeight = height;
  SetHandle(nullptr);
}

void TCustomImageList::SetMasked(bool value) {
  if (std::exchange(FMasked, value) != value) SetHandle(nullptr);
}

void TCustomImageList::SetBkColor(TColor value) {
  if (FHandle) ::ImageList_SetBkColor(FHandle, ColorToControlColor(value));
  SetAndChange(FBkColor, value);
}

void TCustomImageList::SetBlendColor(TColor value) { SetAndChange(FBlendColor, value); }

void TCustomImageList::SetDrawingStyle(TDrawingStyle value) { SetAndChange(FDrawingStyle, value); }

void TCustomImageList::SetImageType(TImageType value) { SetAndChange(FImageType, value); }

ImageListHandle TCustomImageList::GetHandle() const {
  if (!FHandle) {
    const UINT flags = ILC_COLOR32 | (FMasked ? ILC_MASK : 0);
    FHandle = GdiCheck(::ImageList_Create(FWidth, FHeight, flags, FAllocBy, FAllocBy));
    ::ImageList_SetBkColor(FHandle, ColorToControlColor(FBkColor));
  }
  return FHandle;
}

void TCustomImageList::SetHandle(ImageListHandle value) {
  if (value != FHandle) DestroyHandle();
  FHandle = value;
  if (FHandle) ::ImageList_GetIconSize(FHandle, &FWidth, &FHeight);
  Change();
}

void TCustomImageList::DestroyHandle() {
  if (FHandle && !FShareImages) ::ImageList_Destroy(FHandle);
  FHandle = nullptr;
}

int TCustomImageList::GetCount() const { return FHandle ? ::ImageList_GetImageCount(FHandle) : 0; }

void TCustomImageList::CheckIndex(int index) const {
  if (index < 0 || index >= GetCount()) throw EInvalidOperation(L"Invalid image list index");
}

int TCustomImageList::Add(const TBitmap* image, const TBitmap* mask) {
  if (!image || image->IsEmpty() || image->GetWidth() < FWidth) return -1;
  const MaskedImage added(*image, mask);
  const int index = ::ImageList_Add(GetHandle(), added.Image(), added.Mask());
  Change();
  return index;
}

int TCustomImageList::AddMasked(const TBitmap* image, TColor maskColor) {
  return Add(image, MaskByColor(image, maskColor).get());
}

int TCustomImageList::AddIcon(const TIcon* icon) {
  if (!icon || icon->IsEmpty()) return -1;
  const int index = ::ImageList_ReplaceIcon(GetHandle(), -1, icon->GetHandle());
  Change();
  return index;
}

void TCustomImageList::AddImages(const TCustomImageList& source) {
  const UpdateLock lock(*this);
  const int count = source.GetCount();
  for (int index = 0; index < count; ++index) {
    const Owned<TBitmap> image = source.CaptureImages(index, 1);
    image->SetSize(FWidth, FHeight);
    Add(image.get(), MaskFromAlpha(*image).get());
  }
}

bool TCustomImageList::AddFromResource(HINSTANCE module, const wchar_t* name, TColor maskColor) {
  if (!::FindResourceW(module, name, RT_BITMAP)) return false;
  const auto strip = New<TBitmap>();
  strip->LoadFromResourceName(module, name);
  return AddMasked(strip.get(), maskColor) >= 0;
}

void TCustomImageList::Replace(int index, const TBitmap* image, const TBitmap* mask) {
  CheckIndex(index);
  if (!image || image->IsEmpty()) throw EInvalidOperation(L"Invalid image size");
  const MaskedImage replacement(*image, mask);
  ::ImageList_Replace(FHandle, index, replacement.Image(), replacement.Mask());
  Change();
}

void TCustomImageList::ReplaceMasked(int index, const TBitmap* image, TColor maskColor) {
  Replace(index, image, MaskByColor(image, maskColor).get());
}

void TCustomImageList::Delete(int index) {
  CheckIndex(index);
  ::ImageList_Remove(FHandle, index);
  Change();
}

void TCustomImageList::Clear() {
  if (FHandle) ::ImageList_Remove(FHandle, -1);
  Change();
}

void TCustomImageList::Draw(TCanvas& canvas, int x, int y, int index, bool enabled) {
  if (index < 0 || index >= GetCount()) return;
  const UINT style = kSystemStyles[Ord(FDrawingStyle)] | (FImageType == itMask ? ILD_MASK : 0);
  DoDraw(index, canvas, x, y, style, enabled);
}

void TCustomImageList::DoDraw(int index, TCanvas& canvas, int x, int y, UINT style, bool enabled) {
  if (enabled) {
    ::ImageList_DrawEx(FHandle, index, canvas.GetBareHandle(), x, y, 0, 0,
                       ColorToControlColor(FBkColor), ColorToControlColor(FBlendColor), style);
    return;
  }
  const Owned<TBitmap> image = CaptureImages(index, 1);
  TurnGrey(*image);
  DrawWithAlpha(canvas.GetBareHandle(), image->GetBounds().Moved(x, y), *image, kDisabledOpacity);
}

Owned<TBitmap> TCustomImageList::CaptureImages(int first, int count) const {
  return CaptureWithAlpha({FWidth * count, FHeight}, [&](TCanvas& canvas) {
    for (int i = 0; i < count; ++i) {
      ::ImageList_Draw(FHandle, first + i, canvas.GetBareHandle(), i * FWidth, 0, ILD_TRANSPARENT);
    }
  });
}

bool TCustomImageList::GetBitmap(int index, TBitmap& bitmap) {
  if (index < 0 || index >= GetCount()) return false;
  bitmap.SetSize(FWidth, FHeight);
  bitmap.GetCanvas().FillRect(bitmap.GetBounds());
  Draw(bitmap.GetCanvas(), 0, 0, index);
  return true;
}

void TCustomImageList::GetIcon(int index, TIcon& icon) const {
  const bool exists = index >= 0 && index < GetCount();
  icon.SetHandle(exists ? ::ImageList_GetIcon(FHandle, index, ILD_TRANSPARENT) : nullptr);
}

void TCustomImageList::RegisterChanges(TChangeLink* link) {
  if (link->FSender) link->FSender->UnRegisterChanges(link);
  FLinks.push_back(link);
  link->FSender = this;
}

void TCustomImageList::UnRegisterChanges(TChangeLink* link) {
  if (std::erase(FLinks, link) > 0) link->FSender = nullptr;
}

void TCustomImageList::EndUpdate() {
  if (--FUpdateCount == 0 && FChangePending) Change();
}

void TCustomImageList::Change() {
  FChangePending = FUpdateCount > 0;
  if (FChangePending) return;
  // A listener may remove other listeners, or free the list, which removes them all.
  const KeepAlive pin(this);
  for (TChangeLink* link : std::vector(FLinks)) {
    if (std::ranges::count(FLinks, link) > 0) link->Change();
  }
  if (!pin.IsFreed()) OnChange(this);
}

void TCustomImageList::Assign(const TPersistent* source) {
  if (source == this) return;
  if (!source) return SetHandle(nullptr);
  const auto* list = dynamic_cast<const TCustomImageList*>(source);
  if (!list) return Inherited::Assign(source);
  const UpdateLock lock(*this);
  SetHandle(nullptr);
  FShareImages = false;
  SetSize(list->FWidth, list->FHeight);
  FMasked = list->FMasked;
  FBkColor = list->FBkColor;
  FBlendColor = list->FBlendColor;
  FDrawingStyle = list->FDrawingStyle;
  FImageType = list->FImageType;
  AddImages(*list);
}

void TCustomImageList::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  filer.DefineBinaryProperty(
      L"Bitmap", [this](TStream& stream) { ReadData(stream); },
      [this](TStream& stream) { WriteData(stream); }, GetCount() > 0);
}

void TCustomImageList::ReadData(TStream& stream) {
  const auto strip = New<TBitmap>();
  strip->LoadFromStream(stream);
  const UpdateLock lock(*this);
  Clear();
  Add(strip.get(), MaskFromAlpha(*strip).get());
}

void TCustomImageList::WriteData(TStream& stream) const {
  CaptureImages(0, GetCount())->SaveToStream(stream);
}

TROVANA_DEFINE_CLASS(TDragImageList)

void TDragImageList::Destroy() {
  EndDrag();
  Inherited::Destroy();
}

void TDragImageList::SetDragImage(int index, int hotSpotX, int hotSpotY) {
  FDragIndex = index;
  FHotSpot = {hotSpotX, hotSpotY};
}

bool TDragImageList::BeginDrag(HWND window, int x, int y) {
  EndDrag();
  if (FDragIndex < 0 || FDragIndex >= GetCount()) return false;
  FDragging = ::ImageList_BeginDrag(GetHandle(), FDragIndex, FHotSpot.X, FHotSpot.Y);
  FDragWindow = window;
  if (FDragging) ::ImageList_DragEnter(window, x, y);
  return FDragging;
}

void TDragImageList::DragMove(int x, int y) {
  if (FDragging) ::ImageList_DragMove(x, y);
}

void TDragImageList::EndDrag() {
  if (!std::exchange(FDragging, false)) return;
  ::ImageList_DragLeave(FDragWindow);
  ::ImageList_EndDrag();
}

void TDragImageList::HideDragImage() {
  if (FDragging) ::ImageList_DragShowNolock(FALSE);
}

void TDragImageList::ShowDragImage() {
  if (FDragging) ::ImageList_DragShowNolock(TRUE);
}

TROVANA_DEFINE_CLASS(TImageList)

void TImageList::Publish(PropertyTable<TImageList>& table) {
  table.Add("AllocBy", &Self::GetAllocBy, &Self::SetAllocBy).Default(kDefaultAllocBy);
  table.Add("BkColor", &Self::GetBkColor, &Self::SetBkColor).Default(clNone);
  table.Add("BlendColor", &Self::GetBlendColor, &Self::SetBlendColor).Default(clNone);
  table.Add("DrawingStyle", &Self::GetDrawingStyle, &Self::SetDrawingStyle).Default(dsNormal);
  table.Add("Height", &Self::GetHeight, &Self::SetHeight).Default(kDefaultSize);
  table.Add("ImageType", &Self::GetImageType, &Self::SetImageType).Default(itImage);
  table.Add("Masked", &Self::GetMasked, &Self::SetMasked).Default(true);
  table.Add("ShareImages", &Self::GetShareImages, &Self::SetShareImages).Default(false);
  table.Add("Width", &Self::GetWidth, &Self::SetWidth).Default(kDefaultSize);
  table.Add("OnChange", &Self::OnChange);
}

}  // namespace trovana
