#include "trovana/platform/graphics/metafile.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>

#include "trovana/platform/core/io/stream.h"
#include "trovana/platform/graphics/canvas.h"

namespace trovana {
namespace {

#pragma pack(push, 2)
// What stands before the records of a placeable WMF file.
struct PlaceableHeader {
  uint32_t Key;
  uint16_t Handle;
  SMALL_RECT Box;
  uint16_t UnitsPerInch;
  uint32_t Reserved;
  uint16_t Checksum;
};

struct OldRecordHead {
  uint32_t Words;
  uint16_t Function;
};
#pragma pack(pop)

constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr int kHiMetricPerInch = 2540;
constexpr size_t kShortestHeader = offsetof(ENHMETAHEADER, cbPixelFormat);

[[noreturn]] void RaiseInvalid() { throw EInvalidGraphic(L"Metafile is not valid"); }

// The system walks the records by their lengths without asking whether they fit the data.
template <class Head, class LengthOf>
void CheckRecords(std::span<const uint8_t> records, LengthOf lengthOf) {
  while (!records.empty()) {
    const uint64_t length = lengthOf(TViewStream(records).ReadValue<Head>());
    if (length < sizeof(Head) || length > records.size()) RaiseInvalid();
    records = records.subspan(static_cast<size_t>(length));
  }
}

HENHMETAFILE ReadEnhanced(std::span<const uint8_t> file) {
  ENHMETAHEADER header{};
  TViewStream(file).ReadBuffer(&header, kShortestHeader);
  if (header.iType != EMR_HEADER || header.dSignature != ENHMETA_SIGNATURE ||
      header.nSize < kShortestHeader || header.nBytes < header.nSize ||
      header.nBytes > file.size()) {
    RaiseInvalid();
  }
  CheckRecords<EMR>(file.first(header.nBytes), [](const EMR& head) { return head.nSize; });
  return ::SetEnhMetaFileBits(header.nBytes, file.data());
}

HENHMETAFILE ReadPlaceable(std::span<const uint8_t> file) {
  TViewStream stream(file);
  const auto placeable = stream.ReadValue<PlaceableHeader>();
  const uint64_t size = uint64_t{stream.ReadValue<METAHEADER>().mtSize} * sizeof(WORD);
  const auto data = file.subspan(sizeof placeable);
  if (placeable.UnitsPerInch == 0 || size < sizeof(METAHEADER) || size > data.size()) {
    RaiseInvalid();
  }
  CheckRecords<OldRecordHead>(
      data.first(static_cast<size_t>(size)).subspan(sizeof(METAHEADER)),
      [](const OldRecordHead& head) { return uint64_t{head.Words} * sizeof(WORD); });
  const SMALL_RECT box = placeable.Box;
  const METAFILEPICT picture{
      MM_ANISOTROPIC, ::MulDiv(box.Right - box.Left, kHiMetricPerInch, placeable.UnitsPerInch),
      ::MulDiv(box.Bottom - box.Top, kHiMetricPerInch, placeable.UnitsPerInch), nullptr};
  return ::SetWinMetaFileBits(static_cast<UINT>(size), data.data(), nullptr, &picture);
}

HENHMETAFILE ReadMetafile(std::span<const uint8_t> file) {
  try {
    const bool isPlaceable = TViewStream(file).ReadValue<uint32_t>() == kPlaceableKey;
    if (HENHMETAFILE handle = isPlaceable ? ReadPlaceable(file) : ReadEnhanced(file)) {
      return handle;
    }
    RaiseInvalid();
  } catch (const EReadError&) {
    RaiseInvalid();
  }
}

// The frame is in hundredths of a millimetre on the device that recorded it.
int ToPixels(int64_t from, int64_t to, int devicePixels, int deviceMillimeters) {
  constexpr double kHiMetricPerMillimeter = 100;
  if (deviceMillimeters <= 0) return 0;
  const double pixels =
      static_cast<double>(to - from) * devicePixels / deviceMillimeters / kHiMetricPerMillimeter;
  return static_cast<int>(std::lround(std::clamp<double>(pixels, 0, SHRT_MAX)));
}

}  // namespace

TROVANA_DEFINE_CLASS(TMetafile)

void TMetafile::SetHandle(HENHMETAFILE value) {
  if (value == GetHandle()) return;
  ENHMETAHEADER header{};
  if (value) {
    FHandle.reset(value, ::DeleteEnhMetaFile);
    ::GetEnhMetaFileHeader(value, sizeof header, &header);
  } else {
    FHandle.reset();
  }
  const RECTL& frame = header.rclFrame;
  FSize = {ToPixels(frame.left, frame.right, header.szlDevice.cx, header.szlMillimeters.cx),
           ToPixels(frame.top, frame.bottom, header.szlDevice.cy, header.szlMillimeters.cy)};
  Changed();
}

void TMetafile::Assign(const TPersistent* source) {
  if (!source) return SetHandle(nullptr);
  const auto* metafile = dynamic_cast<const TMetafile*>(source);
  if (!metafile) return Inherited::Assign(source);
  FHandle = metafile->FHandle;
  FSize = metafile->FSize;
  Changed();
}

void TMetafile::Draw(TCanvas& canvas, const TRect& rect) const {
  if (IsEmpty()) return;
  // A metafile's frame includes its right and bottom edges.
  const RECT frame{rect.Left, rect.Top, rect.Right - 1, rect.Bottom - 1};
  ::PlayEnhMetaFile(canvas.GetBareHandle(), GetHandle(), &frame);
}

void TMetafile::LoadFromStream(TStream& stream) {
  const TBytes file = stream.ReadRest();
  SetHandle(file.empty() ? nullptr : ReadMetafile(file));
}

void TMetafile::SaveToStream(TStream& stream) const {
  if (IsEmpty()) return;
  TBytes file(::GetEnhMetaFileBits(GetHandle(), 0, nullptr));
  ::GetEnhMetaFileBits(GetHandle(), static_cast<UINT>(file.size()), file.data());
  stream.WriteBytes(file);
}

}  // namespace trovana
