#include "trovana/platform/graphics/imaging.h"

#include <algorithm>

#include "trovana/platform/graphics/alpha.h"
#include "trovana/platform/graphics/pixels/surface.h"

// These need the system's basic headers first.
#include <objbase.h>
#include <wincodec.h>

namespace trovana {
namespace {

// A few bytes of a compressed file can claim any size.
constexpr uint64_t kMaxPixels = 1 << 27;

// Keeps COM running on this thread, in whichever mode the program may have chosen already.
class ComScope {
 public:
  ComScope() : FStarted(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
  ComScope(const ComScope&) = delete;
  ComScope& operator=(const ComScope&) = delete;
  ~ComScope() {
    if (FStarted) ::CoUninitialize();
  }

 private:
  bool FStarted;
};

// Owns a reference to an interface.
template <class Interface>
class ComRef {
 public:
  ComRef() = default;
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;
  ~ComRef() {
    if (FPointer) FPointer->Release();
  }

  Interface* Get() const { return FPointer; }
  Interface* operator->() const { return FPointer; }
  Interface** Receive() { return &FPointer; }

 private:
  Interface* FPointer = nullptr;
};

// One conversation with the imaging component about a file of one format.
class Imaging {
 public:
  explicit Imaging(ImageFileFormat format) : FIsJpeg(format == ImageFileFormat::kJpeg) {
    if (FAILED(::CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                  IID_PPV_ARGS(FFactory.Receive())))) {
      throw EInvalidGraphicOperation(L"The system's imaging component is not available");
    }
  }

  Surface::Ptr Decode(std::span<const uint8_t> file) {
    ComRef<IWICStream> stream;
    Check(FFactory->CreateStream(stream.Receive()));
    Check(stream->InitializeFromMemory(const_cast<BYTE*>(file.data()),
                                       static_cast<DWORD>(file.size())));
    ComRef<IWICBitmapDecoder> decoder;
    Check(FFactory->CreateDecoder(Container(), nullptr, decoder.Receive()));
    Check(decoder->Initialize(stream.Get(), WICDecodeMetadataCacheOnDemand));
    ComRef<IWICBitmapFrameDecode> frame;
    Check(decoder->GetFrame(0, frame.Receive()));

    UINT width = 0;
    UINT height = 0;
    Check(frame->GetSize(&width, &height));
    if (width == 0 || height == 0 || uint64_t{width} * height > kMaxPixels) Check(E_FAIL);

    const TPixelFormat format = FIsJpeg ? pf24bit : pf32bit;
    ComRef<IWICBitmapSource> pixels;
    Check(::WICConvertBitmapSource(LayoutOf(format), frame.Get(), pixels.Receive()));
    Surface::Ptr surface =
        Surface::CreateDib(static_cast<int>(width), static_cast<int>(height), format);
    const auto stride = static_cast<UINT>(surface->GetStride());
    const std::span<uint8_t> bits = surface->GetBits();
    Check(pixels->CopyPixels(nullptr, stride, static_cast<UINT>(bits.size()), bits.data()));
    for (int top = 0, bottom = surface->GetHeight() - 1; top < bottom; ++top, --bottom) {
      std::swap_ranges(surface->GetRow(top), surface->GetRow(top) + stride,
                       surface->GetRow(bottom));
    }
    return surface;
  }

  std::vector<uint8_t> Encode(const TBitmap& bitmap) {
    const auto source = New<TBitmap>();
    source->Assign(&bitmap);
    source->SetPixelFormat(!FIsJpeg && HasAlpha(bitmap) ? pf32bit : pf24bit);

    ComRef<IStream> stream;
    Check(::CreateStreamOnHGlobal(nullptr, TRUE, stream.Receive()));
    ComRef<IWICBitmapEncoder> encoder;
    Check(FFactory->CreateEncoder(Container(), nullptr, encoder.Receive()));
    Check(encoder->Initialize(stream.Get(), WICBitmapEncoderNoCache));
    WriteFrame(*encoder.Get(), *source);
    Check(encoder->Commit());

    STATSTG status{};
    Check(stream->Stat(&status, STATFLAG_NONAME));
    std::vector<uint8_t> file(status.cbSize.LowPart);
    Check(stream->Seek({}, STREAM_SEEK_SET, nullptr));
    Check(stream->Read(file.data(), status.cbSize.LowPart, nullptr));
    return file;
  }

 private:
  void WriteFrame(IWICBitmapEncoder& encoder, TBitmap& source) const {
    ComRef<IWICBitmapFrameEncode> frame;
    ComRef<IPropertyBag2> options;
    Check(encoder.CreateNewFrame(frame.Receive(), options.Receive()));
    Check(frame->Initialize(options.Get()));
    Check(frame->SetSize(source.GetWidth(), source.GetHeight()));
    WICPixelFormatGUID layout = LayoutOf(source.GetPixelFormat());
    Check(frame->SetPixelFormat(&layout));
    const auto stride = static_cast<UINT>(std::abs(source.GetScanLineStep()));
    for (int y = 0; y < source.GetHeight(); ++y) {
      Check(frame->WritePixels(1, stride, stride, source.GetScanLine(y)));
    }
    Check(frame->Commit());
  }

  static const GUID& LayoutOf(TPixelFormat format) {
    return format == pf32bit ? GUID_WICPixelFormat32bppBGRA : GUID_WICPixelFormat24bppBGR;
  }

  const GUID& Container() const {
    return FIsJpeg ? GUID_ContainerFormatJpeg : GUID_ContainerFormatPng;
  }

  void Check(HRESULT result) const {
    if (SUCCEEDED(result)) return;
    throw EInvalidGraphic(FIsJpeg ? L"JPEG image is not valid" : L"PNG image is not valid");
  }

  bool FIsJpeg;
  ComScope FCom;
  ComRef<IWICImagingFactory> FFactory;
};

}  // namespace

void DecodeImage(std::span<const uint8_t> file, ImageFileFormat format, TBitmap& bitmap) {
  bitmap.Adopt(Imaging(format).Decode(file));
}

std::vector<uint8_t> EncodeImage(const TBitmap& bitmap, ImageFileFormat format) {
  return Imaging(format).Encode(bitmap);
}

}  // namespace trovana
