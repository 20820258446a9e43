#include "trovana/platform/graphics/icon.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/graphics/alpha.h"
#include "trovana/platform/graphics/imaging.h"
#include "trovana/platform/graphics/pixels/dib_file.h"

namespace trovana {
namespace {

struct IconDirectory {
  uint16_t Reserved;
  uint16_t Type;
  uint16_t Count;
};

struct IconEntry {
  uint8_t Width;  // 0 stands for kLargestSide.
  uint8_t Height;
  uint8_t ColorCount;
  uint8_t Reserved;
  uint16_t Planes;
  uint16_t BitCount;
  uint32_t Size;
  uint32_t Offset;
};

constexpr uint16_t kIconType = 1;
constexpr int kLargestSide = 256;
constexpr std::string_view kPngSignature = "\x89PNG";

[[noreturn]] void RaiseInvalid() { throw EInvalidGraphic(L"Icon image is not valid"); }

// The entry whose size is nearest to the wanted one, and of those the one with the most colours.
IconEntry ChooseEntry(std::span<const uint8_t> file, TSize wanted) {
  TViewStream stream(file);
  const auto directory = stream.ReadValue<IconDirectory>();
  if (directory.Reserved != 0 || directory.Type != kIconType || directory.Count == 0) {
    RaiseInvalid();
  }
  std::vector<IconEntry> entries;
  for (int i = 0; i < directory.Count; ++i) entries.push_back(stream.ReadValue<IconEntry>());
  const auto side = [](int stored) { return stored == 0 ? kLargestSide : stored; };
  return std::ranges::min(entries, {}, [&](const IconEntry& entry) {
    const int distance =
        std::abs(side(entry.Width) - wanted.cx) + std::abs(side(entry.Height) - wanted.cy);
    return std::tuple(distance, -entry.BitCount);
  });
}

UniqueIcon MakeIcon(const TBitmap& colors, const TBitmap& mask) {
  ICONINFO info{TRUE, 0, 0, mask.GetHandle(), colors.GetHandle()};
  return UniqueIcon(GdiCheck(::CreateIconIndirect(&info)));
}

UniqueIcon IconFromPng(std::span<const uint8_t> image) {
  const auto colors = New<TBitmap>();
  DecodeImage(image, ImageFileFormat::kPng, *colors);
  return MakeIcon(*colors, *MaskFromAlpha(*colors));
}

// The image is a packed DIB of twice the height: the colours, then the rows of the mask. It is
// read here because the system's reader trusts the sizes in it.
UniqueIcon IconFromDib(std::span<const uint8_t> image) {
  auto header = TViewStream(image).ReadValue<BITMAPINFOHEADER>();
  header.biHeight /= 2;
  if (header.biHeight <= 0 || header.biCompression != BI_RGB) RaiseInvalid();
  TBytes dib(image.begin(), image.end());
  std::memcpy(dib.data(), &header, sizeof header);

  TViewStream stream(dib);
  const auto colors = New<TBitmap>();
  colors->Adopt(ReadPackedDib(stream));
  colors->SetPixelFormat(pf32bit);
  const auto mask = New<TBitmap>(colors->GetWidth(), colors->GetHeight(), pf1bit);
  for (int y = mask->GetHeight() - 1; y >= 0; --y) {
    stream.ReadBuffer(mask->GetScanLine(y), static_cast<size_t>(RowStride(mask->GetWidth(), 1)));
  }
  mask->SetHandleType(bmDDB);
  return MakeIcon(*colors, *mask);
}

UniqueIcon ReadIcon(std::span<const uint8_t> file, TSize wanted) {
  try {
    const IconEntry entry = ChooseEntry(file, wanted);
    if (entry.Offset > file.size() || entry.Size > file.size() - entry.Offset) RaiseInvalid();
    const auto image = file.subspan(entry.Offset, entry.Size);
    return AsChars(image).starts_with(kPngSignature) ? IconFromPng(image) : IconFromDib(image);
  } catch (const EReadError&) {
    RaiseInvalid();
  }
}

TSize SizeOf(HICON icon) {
  ICONINFO info{};
  if (!icon || !::GetIconInfo(icon, &info)) return {};
  const UniqueBitmap mask(info.hbmMask);
  const UniqueBitmap colors(info.hbmColor);
  BITMAP bitmap{};
  ::GetObjectW(mask.get(), sizeof bitmap, &bitmap);
  // A monochrome icon keeps both its halves in the mask.
  return {bitmap.bmWidth, colors ? bitmap.bmHeight : bitmap.bmHeight / 2};
}

void WriteIconFile(const TBitmap& colors, TStream& stream) {
  const Owned<TBitmap> mask = MaskFromAlpha(colors);
  const int width = colors.GetWidth();
  const int height = colors.GetHeight();
  DibInfo info(width, height, pf32bit);
  info.Header.biHeight *= 2;

  TMemoryStream image;
  image.WriteBuffer(info.Get(), info.GetSize());
  for (const TBitmap* half : {&colors, static_cast<const TBitmap*>(mask.get())}) {
    const auto stride = static_cast<size_t>(std::abs(half->GetScanLineStep()));
    for (int y = height - 1; y >= 0; --y) image.WriteBuffer(half->GetScanLine(y), stride);
  }
  const auto stored = [](int side) { return static_cast<uint8_t>(side < kLargestSide ? side : 0); };
  stream.WriteValue<IconDirectory>({0, kIconType, 1});
  stream.WriteValue<IconEntry>({stored(width), stored(height), 0, 0, 1, info.Header.biBitCount,
                                static_cast<uint32_t>(image.GetSize()),
                                sizeof(IconDirectory) + sizeof(IconEntry)});
  image.SaveToStream(stream);
}

}  // namespace

TROVANA_DEFINE_CLASS(TIcon)

void TIcon::SetHandle(HICON value) {
  if (value != GetHandle()) Adopt(UniqueIcon(value), {});
}

void TIcon::Adopt(UniqueIcon handle, std::vector<uint8_t> file) {
  FHandle = std::move(handle);
  FFile = std::move(file);
  FSize = SizeOf(GetHandle());
  Changed();
}

void TIcon::Assign(const TPersistent* source) {
  const auto* icon = dynamic_cast<const TIcon*>(source);
  if (source && !icon) return Inherited::Assign(source);
  if (!icon || icon->IsEmpty()) return Adopt(nullptr, {});
  Adopt(UniqueIcon(GdiCheck(::CopyIcon(icon->GetHandle()))), icon->FFile);
}

void TIcon::Draw(TCanvas& canvas, const TRect& rect) const {
  if (IsEmpty()) return;
  ::DrawIconEx(canvas.GetBareHandle(), rect.Left, rect.Top, GetHandle(), 0, 0, 0, nullptr,
               DI_NORMAL);
}

void TIcon::LoadFromStream(TStream& stream) {
  TBytes file = stream.ReadRest();
  const TSize systemSize{::GetSystemMetrics(SM_CXICON), ::GetSystemMetrics(SM_CYICON)};
  const TSize wanted = FPreferredSize.cx > 0 ? FPreferredSize : systemSize;
  UniqueIcon handle = file.empty() ? nullptr : ReadIcon(file, wanted);
  Adopt(std::move(handle), std::move(file));
}

void TIcon::SaveToStream(TStream& stream) const {
  if (IsEmpty()) return;
  if (!FFile.empty()) return stream.WriteBytes(FFile);
  WriteIconFile(*CaptureWithAlpha(FSize, [this](TCanvas& canvas) { canvas.Draw(0, 0, this); }),
                stream);
}

}  // namespace trovana
