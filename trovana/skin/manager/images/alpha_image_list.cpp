#include "trovana/skin/manager/images/alpha_image_list.h"

#include <windows.h>

#include <commctrl.h>

#include <span>

#include "trovana/platform/core/property_table.h"
#include "trovana/platform/core/streaming/filer.h"
#include "trovana/platform/graphics/canvas.h"
#include "trovana/platform/graphics/icon.h"
#include "trovana/skin/manager/png/png_graphic.h"

namespace trovana::skin {

namespace {

constexpr UINT kAlphaListFlags = ILC_COLOR32 | ILC_MASK | ILC_PALETTE;

void AddAndDestroy(ImageListHandle list, UniqueIcon icon) {
  if (icon) ::ImageList_ReplaceIcon(list, -1, icon.get());
}

// The background of the list's system image list, which drawing resets to none; without one, the
// property.
TColor BackgroundOf(const TCustomImageList& list) {
  if (!list.HandleAllocated()) return list.GetBkColor();
  return ControlColorToColor(::ImageList_GetBkColor(list.GetHandle()));
}

// An icon without its own alpha: its colours, opaque wherever they differ from the top-left one.
UniqueIcon KeyedIcon(HICON icon) {
  ICONINFO info{};
  if (!::GetIconInfo(icon, &info)) return nullptr;
  const UniqueBitmap mask(info.hbmMask);
  const auto png = New<TPNGGraphic>();
  if (info.hbmColor) {
    const auto colors = New<TBitmap>();
    colors->SetHandle(info.hbmColor);
    colors->SetHandleType(bmDIB);
    colors->SetPixelFormat(pf32bit);
    // The conversion may have made every pixel opaque; keying starts from none.
    for (int y = 0; y < colors->GetHeight(); ++y) {
      for (RGBQUAD& pixel : std::span(colors->GetScanLine<RGBQUAD>(y), colors->GetWidth())) {
        pixel.rgbReserved = 0;
      }
    }
    png->Assign(colors.get());
  }
  return png->BuildIcon(true);
}

}  // namespace

TROVANA_DEFINE_CLASS(TsImgListItem)

void TsImgListItem::Publish(PropertyTable<Self>& table) {
  table.Add("ImageFormat", &Self::GetImageFormat, &Self::SetImageFormat);
  table.Add("PixelFormat", &Self::GetPixelFormat, &Self::SetPixelFormat);
}

void TsImgListItem::Assign(const TPersistent* source) {
  const auto* item = dynamic_cast<const TsImgListItem*>(source);
  if (!item) return Inherited::Assign(source);
  FImageFormat = item->FImageFormat;
  FPixelFormat = item->FPixelFormat;
  FImgData.Clear();
  item->FImgData.SetPosition(0);
  FImgData.LoadFromStream(item->FImgData);
}

void TsImgListItem::AssignTo(TPersistent* destination) const {
  if (auto* item = dynamic_cast<TsImgListItem*>(destination)) return item->Assign(this);
  Inherited::AssignTo(destination);
}

void TsImgListItem::DefineProperties(TFiler& filer) {
  Inherited::DefineProperties(filer);
  filer.DefineBinaryProperty(
      L"ImgData",
      [this](TStream& stream) {
        FImgData.Clear();
        FImgData.LoadFromStream(stream);
      },
      [this](TStream& stream) {
        FImgData.SetPosition(0);
        stream.CopyFrom(FImgData, FImgData.GetSize());
      },
      true);
}

TROVANA_DEFINE_CLASS(TsImgListItems)

void TsImgListItems::Create(TsAlphaImageList* owner) {
  Inherited::Create(owner, ClassOf<TsImgListItem>());
}

TsImgListItem* TsImgListItems::GetItem(int index) const {
  return static_cast<TsImgListItem*>(Inherited::GetItem(index));
}

TsImgListItem* TsImgListItems::Add() { return static_cast<TsImgListItem*>(Inherited::Add()); }

TROVANA_DEFINE_CLASS(TsAlphaImageList)

void TsAlphaImageList::Publish(PropertyTable<Self>& table) {
  table.Add("Items", &Self::GetItems, &Self::SetItems);
}

void TsAlphaImageList::Create(TComponent* owner) {
  Inherited::Create(owner);
  FItems = New<TsImgListItems>(this);
}

void TsAlphaImageList::AfterConstruction() {
  Inherited::AfterConstruction();
  if (IsLoading()) return;
  if (!HandleAllocated()) CreateImageHandle();
  if (!FImagesMade) MakeImages();
}

void TsAlphaImageList::Loaded() {
  Inherited::Loaded();
  if (!HandleAllocated()) CreateImageHandle();
  if (!FImagesMade) MakeImages();
}

void TsAlphaImageList::CreateImageHandle() {
  ImageListHandle list = GdiCheck(
      ::ImageList_Create(GetWidth(), GetHeight(), kAlphaListFlags, GetAllocBy(), GetAllocBy()));
  ::ImageList_SetBkColor(list, CLR_NONE);
  SetHandle(list);
}

void TsAlphaImageList::ReleaseImageHandle() { SetHandle(nullptr); }

void TsAlphaImageList::MakeImages() {
  Clear();
  const ImageListHandle list = GetHandle();
  for (int i = 0; i < FItems->GetCount(); ++i) {
    TsImgListItem& item = *FItems->GetItem(i);
    TMemoryStream& data = item.GetImgData();
    data.SetPosition(0);
    if (item.GetImageFormat() == ifPNG) {
      const auto png = New<TPNGGraphic>();
      png->LoadFromStream(data);
      AddAndDestroy(list, png->BuildIcon(false));
    } else if (item.GetImageFormat() == ifICO) {
      const auto icon = New<TIcon>();
      icon->LoadFromStream(data);
      if (item.GetPixelFormat() == pf32bit) {
        ::ImageList_ReplaceIcon(list, -1, icon->GetHandle());
      } else {
        AddAndDestroy(list, KeyedIcon(icon->GetHandle()));
      }
    }
  }
  if (!IsDesigning()) FItems->Clear();
  if (FItems->GetCount() > 0) FImagesMade = true;
  Change();
}

void TsAlphaImageList::DoDraw(int index, TCanvas& canvas, int x, int y, UINT, bool) {
  if (!HandleAllocated()) return;
  const ImageListHandle list = GetHandle();
  ::ImageList_SetBkColor(list, CLR_NONE);
  const UniqueIcon icon(::ImageList_GetIcon(list, index, ILD_TRANSPARENT));
  if (!icon) return;
  ::DrawIconEx(canvas.GetHandle(), x, y, icon.get(), GetWidth(), GetHeight(), 0, nullptr,
               DI_NORMAL);
}

void TsAlphaImageList::TakeSettingsOf(const TsAlphaImageList& source) {
  SetMasked(source.GetMasked());
  SetImageType(source.GetImageType());
  SetDrawingStyle(source.GetDrawingStyle());
  SetBlendColor(source.GetBlendColor());
  Clear();
  ReleaseImageHandle();
  int width = source.GetWidth();
  int height = source.GetHeight();
  if (source.HandleAllocated()) ::ImageList_GetIconSize(source.GetHandle(), &width, &height);
  SetSize(width, height);
  CreateImageHandle();
  SetShareImages(source.GetShareImages());
  SetBkColor(BackgroundOf(source));
}

void TsAlphaImageList::Assign(const TPersistent* source) {
  if (source == this) return;
  if (!source) return ReleaseImageHandle();
  const auto* list = dynamic_cast<const TsAlphaImageList*>(source);
  if (!list) return Inherited::Assign(source);
  TakeSettingsOf(*list);
  CopyImages(*this, *list);
}

void TsAlphaImageList::AssignTo(TPersistent* destination) const {
  if (auto* list = dynamic_cast<TsAlphaImageList*>(destination)) return list->Assign(this);
  Inherited::AssignTo(destination);
}

void TsAlphaImageList::CopyImages(TsAlphaImageList& destination, const TsAlphaImageList& source) {
  if (!source.HandleAllocated()) return;
  const ImageListHandle from = source.GetHandle();
  ::ImageList_SetBkColor(from, CLR_NONE);
  if (destination.IsDesigning()) {
    destination.FItems->Assign(source.FItems.get());
    destination.MakeImages();
    return;
  }
  destination.Clear();
  const ImageListHandle to = destination.GetHandle();
  for (int i = 0; i < ::ImageList_GetImageCount(from); ++i) {
    AddAndDestroy(to, UniqueIcon(::ImageList_GetIcon(from, i, ILD_TRANSPARENT)));
  }
  destination.Change();
}

}  // namespace trovana::skin
