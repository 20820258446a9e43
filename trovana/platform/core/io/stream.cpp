#include "trovana/platform/core/io/stream.h"

#include <algorithm>
#include <cstring>

#include "trovana/platform/core/exceptions.h"
#include "trovana/platform/core/io/files.h"
#include "trovana/platform/core/text/text.h"
#include "trovana/platform/core/win32.h"

namespace trovana {
namespace {

constexpr size_t kChunkSize = 64 * 1024;

template <typename Container>
Container ReadElements(TStream& stream, size_t count) {
  Container result;
  while (result.size() < count) {
    const size_t done = result.size();
    const size_t step = std::min(count - done, kChunkSize);
    result.resize(done + step);
    stream.ReadBuffer(result.data() + done, step * sizeof result[0]);
  }
  return result;
}

HRSRC LocateResource(const std::wstring& name, const wchar_t* type) {
  return ::FindResourceW(nullptr, name.c_str(), type ? type : RT_RCDATA);
}

std::span<const uint8_t> ResourceBytes(const std::wstring& name, const wchar_t* type) {
  const HRSRC resource = LocateResource(name, type);
  const HGLOBAL data = resource ? ::LoadResource(nullptr, resource) : nullptr;
  if (!data) throw EResNotFound(Format(L"The program has no resource named %s", name));
  return {static_cast<const uint8_t*>(::LockResource(data)), ::SizeofResource(nullptr, resource)};
}

DWORD LimitToDword(size_t count) { return static_cast<DWORD>(std::min<size_t>(count, MAXDWORD)); }

}  // namespace

int64_t TStream::GetSize() {
  const int64_t position = GetPosition();
  const int64_t size = Seek(0, soEnd);
  SetPosition(position);
  return size;
}

void TStream::ReadBuffer(void* buffer, size_t count) {
  for (size_t done = 0; done < count;) {
    const size_t step = Read(static_cast<uint8_t*>(buffer) + done, count - done);
    if (step == 0) throw EReadError(L"The stream ends too early");
    done += step;
  }
}

void TStream::WriteBuffer(const void* buffer, size_t count) {
  for (size_t done = 0; done < count;) {
    const size_t step = Write(static_cast<const uint8_t*>(buffer) + done, count - done);
    if (step == 0) throw EWriteError(L"The stream cannot be written");
    done += step;
  }
}

void TStream::WriteWideChars(std::wstring_view text) {
  WriteBuffer(text.data(), text.size() * sizeof(wchar_t));
}

void TStream::CopyFrom(TStream& source, int64_t count) {
  for (; count > 0; count -= kChunkSize) {
    WriteBytes(source.ReadBytes(static_cast<size_t>(std::min<int64_t>(count, kChunkSize))));
  }
}

TBytes TStream::ReadBytes(size_t count) { return ReadElements<TBytes>(*this, count); }
std::string TStream::ReadChars(size_t count) { return ReadElements<std::string>(*this, count); }

std::wstring TStream::ReadWideChars(size_t count) {
  return ReadElements<std::wstring>(*this, count);
}

TBytes TStream::ReadRest() {
  TBytes bytes;
  for (;;) {
    const size_t done = bytes.size();
    bytes.resize(done + kChunkSize);
    bytes.resize(done + Read(bytes.data() + done, kChunkSize));
    if (bytes.size() == done) break;
  }
  bytes.shrink_to_fit();
  return bytes;
}

void TStream::CopyRestFrom(TStream& source) {
  TBytes chunk(kChunkSize);
  while (const size_t count = source.Read(chunk.data(), chunk.size())) {
    WriteBuffer(chunk.data(), count);
  }
}

void TCustomMemoryStream::SaveToFile(const std::wstring& fileName) const {
  TFileStream file(fileName, fmCreate);
  SaveToStream(file);
}

size_t TCustomMemoryStream::Read(void* buffer, size_t count) {
  const std::span<const uint8_t> bytes = GetBytes();
  if (count == 0 || FPosition >= std::ssize(bytes)) return 0;
  count = std::min(count, bytes.size() - static_cast<size_t>(FPosition));
  std::memcpy(buffer, bytes.data() + FPosition, count);
  FPosition += static_cast<int64_t>(count);
  return count;
}

int64_t TCustomMemoryStream::Seek(int64_t offset, TSeekOrigin origin) {
  const int64_t base = origin == soBeginning ? 0 : origin == soCurrent ? FPosition : GetSize();
  FPosition = base + std::clamp(offset, -base, INT64_MAX - base);
  return FPosition;
}

void TMemoryStream::SetSize(int64_t size) {
  if (size < 0 || static_cast<uint64_t>(size) > FBytes.max_size()) {
    throw EStreamError(Format(L"A memory stream cannot have %d bytes", size));
  }
  FBytes.resize(static_cast<size_t>(size));
  SetPosition(std::min(GetPosition(), size));
}

void TMemoryStream::LoadFromStream(TStream& stream) {
  if (stream.GetPosition() != 0) stream.SetPosition(0);
  FBytes = stream.ReadRest();
  SetPosition(0);
}

void TMemoryStream::LoadFromFile(const std::wstring& fileName) {
  TFileStream file(fileName, fmOpenRead);
  LoadFromStream(file);
}

size_t TMemoryStream::Write(const void* buffer, size_t count) {
  if (count == 0) return 0;
  const int64_t start = GetPosition();
  const auto end = static_cast<int64_t>(static_cast<uint64_t>(start) + count);
  if (end < 0 || end > GetSize()) SetSize(end);
  std::memcpy(FBytes.data() + start, buffer, count);
  SetPosition(end);
  return count;
}

TResourceStream::TResourceStream(const std::wstring& name, const wchar_t* type)
    : TViewStream(ResourceBytes(name, type)) {}

bool TResourceStream::Exists(const std::wstring& name, const wchar_t* type) {
  return LocateResource(name, type) != nullptr;
}

TFileStream::TFileStream(const std::wstring& fileName, TFileMode mode)
    : FHandle(
          ::CreateFileW(fileName.c_str(), GENERIC_READ | (mode == fmOpenRead ? 0 : GENERIC_WRITE),
                        FILE_SHARE_READ, nullptr, mode == fmCreate ? CREATE_ALWAYS : OPEN_EXISTING,
                        FILE_ATTRIBUTE_NORMAL, nullptr)) {
  if (FHandle != INVALID_HANDLE_VALUE) return;
  const std::wstring reason = SysErrorMessage(::GetLastError());
  if (mode == fmCreate) throw EFCreateError(Format(L"Cannot create \"%s\": %s", fileName, reason));
  throw EFOpenError(Format(L"Cannot open \"%s\": %s", fileName, reason));
}

TFileStream::~TFileStream() { ::CloseHandle(FHandle); }

size_t TFileStream::Read(void* buffer, size_t count) {
  DWORD done = 0;
  if (!::ReadFile(FHandle, buffer, LimitToDword(count), &done, nullptr)) {
    throw EReadError(SysErrorMessage(::GetLastError()));
  }
  return done;
}

size_t TFileStream::Write(const void* buffer, size_t count) {
  DWORD done = 0;
  if (!::WriteFile(FHandle, buffer, LimitToDword(count), &done, nullptr)) {
    throw EWriteError(SysErrorMessage(::GetLastError()));
  }
  return done;
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin) {
  const DWORD method = origin == soBeginning ? FILE_BEGIN
                       : origin == soCurrent ? FILE_CURRENT
                                             : FILE_END;
  LARGE_INTEGER position = {.QuadPart = offset};
  if (!::SetFilePointerEx(FHandle, position, &position, method)) {
    throw EStreamError(SysErrorMessage(::GetLastError()));
  }
  return position.QuadPart;
}

}  // namespace trovana
