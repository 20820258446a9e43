#include "trovana/platform/graphics/library.h"

#include "trovana/platform/core/startup.h"
#include "trovana/platform/graphics/icon.h"
#include "trovana/platform/graphics/image_list.h"
#include "trovana/platform/graphics/jpeg.h"
#include "trovana/platform/graphics/metafile.h"
#include "trovana/platform/graphics/picture.h"

namespace trovana {

void StartGraphics(Startup& startup) {
  if (!startup.Begin("graphics")) return;
  const struct {
    const wchar_t* Extension;
    const wchar_t* Description;
    TGraphicClass Class;
  } formats[] = {
      {L"wmf", L"Metafiles", ClassOf<TMetafile>()},
      {L"emf", L"Enhanced metafiles", ClassOf<TMetafile>()},
      {L"ico", L"Icons", ClassOf<TIcon>()},
      {L"jpeg", L"JPEG pictures", ClassOf<TJPEGImage>()},
      {L"jpg", L"JPEG pictures", ClassOf<TJPEGImage>()},
      {L"bmp", L"Bitmaps", ClassOf<TBitmap>()},
  };
  for (const auto& format : formats) {
    TPicture::RegisterFileFormat(format.Extension, format.Description, format.Class);
    startup.OnShutdown([added = format.Class] { TPicture::UnregisterGraphicClass(added); });
  }
  startup.RegisterClasses<TBitmap, TIcon, TMetafile, TJPEGImage, TImageList>();
}

}  // namespace trovana
