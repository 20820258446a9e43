#include "trovana/ui/editors-extra/image/picture_value.h"

#include <vector>

#include "trovana/platform/core/class_registry.h"
#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/platform/graphics/icon.h"
#include "trovana/platform/graphics/jpeg.h"
#include "trovana/platform/graphics/metafile.h"
#include "trovana/ui/editors/support/input_routines.h"
#include "trovana/ui/foundation/base/streams.h"

namespace trovana::ui {
namespace {

constexpr size_t kHeaderSize = 8;

uint32_t ReadLittleEndian(const std::string& bytes, size_t at, size_t count) {
  uint32_t value = 0;
  for (size_t index = 0; index < count; ++index)
    value |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + index])) << (8 * index);
  return value;
}

bool HasHeader(const std::string& bytes) {
  return bytes.size() >= kHeaderSize && ReadLittleEndian(bytes, 0, 2) == 1 &&
         ReadLittleEndian(bytes, 2, 2) == 0x0100 &&
         ReadLittleEndian(bytes, 4, 4) == bytes.size() - kHeaderSize;
}

}  // namespace

// The PNG class may be registered after the first look, so the list is made at each call.
std::vector<TGraphicClass> GetGraphicClassList() {
  std::vector<TGraphicClass> list;
  const auto add = [&](TGraphicClass graphicClass) {
    if (!graphicClass) return;
    for (const TGraphicClass& known : list)
      if (known == graphicClass) return;
    list.push_back(graphicClass);
  };
  add(ClassOf<TBitmap>());
  add(ClassOf<TIcon>());
  add(ClassOf<TMetafile>());
  add(ClassRegistry::Find(L"TdxPNGImage").Cast<TGraphic>());
  add(ClassOf<TJPEGImage>());
  return list;
}

TGraphicClass GetGraphicClassByName(std::wstring_view name) {
  for (const TGraphicClass& graphicClass : GetGraphicClassList())
    if (StringsEqual(graphicClass.Name(), name, false)) return graphicClass;
  return nullptr;
}

void LoadPicture(TPicture& picture, TGraphicClass graphicClass, const Variant& value) {
  if (!value.IsString() && !value.IsArray()) return picture.SetGraphic(nullptr);
  const std::string bytes = dxVariantToRawAnsiString(value);
  if (bytes.size() < kHeaderSize) return picture.SetGraphic(nullptr);
  TViewStream stream(std::string_view(bytes).substr(HasHeader(bytes) ? kHeaderSize : 0));
  if (stream.GetSize() == 0) return picture.SetGraphic(nullptr);
  // Only reading is guarded: what the picture's change handlers raise passes on.
  Owned<TGraphic> graphic = graphicClass ? graphicClass.New() : Owned<TGraphic>(New<TBitmap>());
  try {
    graphic->LoadFromStream(stream);
  } catch (const std::exception&) {
    return picture.SetGraphic(nullptr);
  }
  picture.SetGraphic(graphic.get());
}

std::string SavePicture(const TPicture* picture) {
  if (!picture || picture->IsEmpty()) return {};
  TMemoryStream stream;
  picture->GetGraphic()->SaveToStream(stream);
  const auto bytes = stream.GetBytes();
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

bool NeedsPictureScaling(bool stretch, bool proportional, TSize picture, TSize available) {
  return stretch || (proportional && (picture.cy > available.cy || picture.cx > available.cx));
}

TRect FitRectProportionally(const TRect& rect, int pictureWidth, int pictureHeight) {
  if (rect.IsEmpty() || pictureWidth <= 0 || pictureHeight <= 0) return rect;
  TRect result = rect;
  if (static_cast<double>(rect.Width()) / rect.Height() >=
      static_cast<double>(pictureWidth) / pictureHeight) {
    result.Right = rect.Left + rect.Height() * pictureWidth / pictureHeight;
  } else {
    result.Bottom = rect.Top + rect.Width() * pictureHeight / pictureWidth;
  }
  return result;
}

}  // namespace trovana::ui
