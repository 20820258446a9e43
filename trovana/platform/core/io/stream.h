#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace trovana {

using TBytes = std::vector<uint8_t>;

enum class TSeekOrigin { soBeginning, soCurrent, soEnd };
using enum TSeekOrigin;

// A sequence of bytes with a position at which it is read and written.
class TStream {
 public:
  TStream() = default;
  TStream(const TStream&) = delete;
  TStream& operator=(const TStream&) = delete;
  virtual ~TStream() = default;

  // These answer the number of bytes moved, which may be fewer than asked for.
  virtual size_t Read(void* buffer, size_t count) = 0;
  virtual size_t Write(const void* buffer, size_t count) = 0;

  // Answers the new position.
  virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;
  virtual int64_t GetSize();

  int64_t GetPosition() { return Seek(0, soCurrent); }
  void SetPosition(int64_t position) { Seek(position, soBeginning); }
  int64_t GetRemaining() { return GetSize() - GetPosition(); }

  // These move exactly what is asked for, or raise EReadError or EWriteError. None of them seeks.
  void ReadBuffer(void* buffer, size_t count);
  void WriteBuffer(const void* buffer, size_t count);
  void WriteBytes(std::span<const uint8_t> bytes) { WriteBuffer(bytes.data(), bytes.size()); }
  void WriteChars(std::string_view text) { WriteBuffer(text.data(), text.size()); }
  void WriteWideChars(std::wstring_view text);
  void CopyFrom(TStream& source, int64_t count);

  // Memory grows only as data arrives, so a count taken from a damaged file does no harm.
  TBytes ReadBytes(size_t count);
  std::string ReadChars(size_t count);
  std::wstring ReadWideChars(size_t count);

  // From the position to the end, without seeking.
  TBytes ReadRest();
  void CopyRestFrom(TStream& source);

  // A number or plain record as it lies in memory, which is little-endian. The type is always
  // spelt out, since it is part of a file format: stream.WriteValue<int32_t>(count).
  template <typename T>
  T ReadValue() {
    static_assert(std::is_trivially_copyable_v<T>);
    if constexpr (std::is_same_v<T, bool>) {
      return ReadValue<uint8_t>() != 0;
    } else {
      T value;
      ReadBuffer(&value, sizeof value);
      return value;
    }
  }
  template <typename T>
  void WriteValue(const std::type_identity_t<T>& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    WriteBuffer(&value, sizeof value);
  }
};

// A stream whose whole content lies in memory.
class TCustomMemoryStream : public TStream {
 public:
  virtual std::span<const uint8_t> GetBytes() const = 0;
  void SaveToStream(TStream& stream) const { stream.WriteBytes(GetBytes()); }
  void SaveToFile(const std::wstring& fileName) const;

  size_t Read(void* buffer, size_t count) override;
  // A position before the start becomes the start; one beyond the end is allowed.
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  int64_t GetSize() override { return static_cast<int64_t>(GetBytes().size()); }

 private:
  int64_t FPosition = 0;
};

// A stream that owns its bytes and grows as it is written.
class TMemoryStream : public TCustomMemoryStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(TBytes bytes) : FBytes(std::move(bytes)) {}

  uint8_t* GetMemory() { return FBytes.data(); }
  void SetSize(int64_t size);
  void Clear() { SetSize(0); }

  // These take the whole of the source and rewind this stream.
  void LoadFromStream(TStream& stream);
  void LoadFromFile(const std::wstring& fileName);

  std::span<const uint8_t> GetBytes() const override { return FBytes; }
  size_t Write(const void* buffer, size_t count) override;

 private:
  TBytes FBytes;
};

// A read-only stream over bytes that outlive it.
class TViewStream : public TCustomMemoryStream {
 public:
  explicit TViewStream(std::span<const uint8_t> bytes) : FBytes(bytes) {}
  explicit TViewStream(std::string_view bytes) : FBytes(AsBytes(bytes)) {}

  std::span<const uint8_t> GetBytes() const override { return FBytes; }
  size_t Write(const void*, size_t) override { return 0; }

 private:
  static std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
  }

  std::span<const uint8_t> FBytes;
};

// A read-only stream over a resource of the program. The type is a name or one of the RT_ values;
// null stands for raw data. Raises EResNotFound.
class TResourceStream : public TViewStream {
 public:
  explicit TResourceStream(const std::wstring& name, const wchar_t* type = nullptr);

  static bool Exists(const std::wstring& name, const wchar_t* type = nullptr);
};

enum class TFileMode { fmOpenRead, fmOpenReadWrite, fmCreate };
using enum TFileMode;

// A stream over a file, which others may read meanwhile. Raises EFOpenError or EFCreateError.
class TFileStream : public TStream {
 public:
  TFileStream(const std::wstring& fileName, TFileMode mode);
  ~TFileStream() override;

  size_t Read(void* buffer, size_t count) override;
  size_t Write(const void* buffer, size_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;

 private:
  void* FHandle;
};

inline std::string_view AsChars(std::span<const uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace trovana
