#include "trovana/skin/manager/shell/shell_folders.h"

#include <ole2.h>

#include <algorithm>
#include <cstring>

#include "trovana/platform/core/exceptions.h"

namespace trovana::skin {
namespace {

// Every list ends in an item whose 16-bit count is 0.
constexpr size_t kTerminatorSize = sizeof(uint16_t);

Owned<TacShellFolder> TheDesktopRoot;
CRITICAL_SECTION ShellSection;

void OleCheck(HRESULT result) {
  if (FAILED(result)) throw EOSError(static_cast<DWORD>(result));
}

IMalloc& ShellMalloc() {
  IMalloc* malloc = nullptr;
  OleCheck(::SHGetMalloc(&malloc));
  malloc->Release();  // The shell's allocator lives as long as the process.
  return *malloc;
}

uint16_t ItemCount(LPCITEMIDLIST item) {
  uint16_t count = 0;
  std::memcpy(&count, item, sizeof count);
  return count;
}

}  // namespace

LPITEMIDLIST AllocIDList(size_t size) {
  auto* list = static_cast<LPITEMIDLIST>(ShellMalloc().Alloc(size));
  if (list) std::memset(list, 0, size);
  return list;
}

LPITEMIDLIST NextItemID(LPCITEMIDLIST item) {
  return reinterpret_cast<LPITEMIDLIST>(
      const_cast<BYTE*>(reinterpret_cast<const BYTE*>(item) + ItemCount(item)));
}

size_t IDListSize(LPCITEMIDLIST list) {
  if (!list) return 0;
  size_t size = kTerminatorSize;
  for (; ItemCount(list) != 0; list = NextItemID(list)) size += ItemCount(list);
  return size;
}

LPITEMIDLIST CopyIDList(LPCITEMIDLIST list) {
  if (!list) return nullptr;
  const size_t size = IDListSize(list);
  LPITEMIDLIST copy = AllocIDList(size);
  if (copy) std::memcpy(copy, list, size);
  return copy;
}

LPITEMIDLIST ConcatIDLists(LPCITEMIDLIST first, LPCITEMIDLIST second) {
  const size_t firstSize = first ? IDListSize(first) - kTerminatorSize : 0;
  const size_t secondSize = IDListSize(second);
  // A missing second list adds no items, but the result still needs its terminator, which the
  // zero-filled block supplies.
  LPITEMIDLIST list = AllocIDList(firstSize + std::max(secondSize, kTerminatorSize));
  if (!list) return nullptr;
  auto* bytes = reinterpret_cast<BYTE*>(list);
  if (firstSize) std::memcpy(bytes, first, firstSize);
  if (secondSize) std::memcpy(bytes + firstSize, second, secondSize);
  return list;
}

void FreeIDList(LPITEMIDLIST list) { ShellMalloc().Free(list); }

void GetDesktopShellFolder(IShellFolder*& folder) { OleCheck(::SHGetDesktopFolder(&folder)); }

LPITEMIDLIST DesktopIDList() {
  LPITEMIDLIST list = nullptr;
  OleCheck(::SHGetSpecialFolderLocation(nullptr, DesktopCSIDL, &list));
  return list;
}

TROVANA_DEFINE_CLASS(TacShellFolder)

void TacShellFolder::Create(TacShellFolder* parent, IShellFolder* folder,
                            LPCITEMIDLIST relativeList) {
  Inherited::Create();
  FTextList = New<TStringList>();
  FFolderIntf = folder;
  if (FFolderIntf) FFolderIntf->AddRef();
  FParentFolder = parent;
  FRelativeList = CopyIDList(relativeList);
  if (parent) {
    FFullList = ConcatIDLists(parent->FFullList, relativeList);
  } else {
    LPITEMIDLIST desktop = DesktopIDList();
    try {
      FFullList = ConcatIDLists(desktop, relativeList);
    } catch (...) {
      FreeIDList(desktop);
      throw;
    }
    FreeIDList(desktop);
    FParentFolder = TheDesktopRoot.get();
  }
  for (TacShellFolder* folder = parent ? parent->FParentFolder : nullptr; folder;
       folder = folder->FParentFolder) {
    ++FDepth;
  }
}

void TacShellFolder::Destroy() {
  FTextList = nullptr;
  if (FRelativeList) FreeIDList(FRelativeList);
  if (FFullList) FreeIDList(FFullList);
  if (FFolderIntf) FFolderIntf->Release();
  Inherited::Destroy();
}

TacShellFolder* DesktopRoot() { return TheDesktopRoot.get(); }

void StartShellFolders() {
  LPITEMIDLIST desktop = nullptr;
  if (SUCCEEDED(::SHGetSpecialFolderLocation(nullptr, DesktopCSIDL, &desktop)) && desktop) {
    IShellFolder* folder = nullptr;
    GetDesktopShellFolder(folder);
    TheDesktopRoot = New<TacShellFolder>(nullptr, folder, desktop);
    folder->Release();
    FreeIDList(desktop);
  }
  ::InitializeCriticalSection(&ShellSection);
  ::OleInitialize(nullptr);
}

void StopShellFolders() {
  TheDesktopRoot = nullptr;
  ::DeleteCriticalSection(&ShellSection);
  ::OleUninitialize();
}

}  // namespace trovana::skin
