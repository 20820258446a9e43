#pragma once

#include <windows.h>

#include <shlobj.h>

#include "trovana/platform/core/object.h"
#include "trovana/platform/core/text/string_list.h"

namespace trovana::skin {

// Item-ID lists live in the shell's memory. These raise EOSError when the shell gives no
// allocator.
LPITEMIDLIST AllocIDList(size_t size);  // Zero-filled; null when no memory was given.
LPITEMIDLIST NextItemID(LPCITEMIDLIST item);
size_t IDListSize(LPCITEMIDLIST list);        // With the terminator; 0 for null.
LPITEMIDLIST CopyIDList(LPCITEMIDLIST list);  // Null for null.
// The items of the first, then the whole second list; a null list adds no items.
LPITEMIDLIST ConcatIDLists(LPCITEMIDLIST first, LPCITEMIDLIST second);
void FreeIDList(LPITEMIDLIST list);

void GetDesktopShellFolder(IShellFolder*& folder);  // The caller releases it.
LPITEMIDLIST DesktopIDList();                       // The caller frees it.

// A folder of the shell namespace, known by its path from its parent and from the desktop.
class TacShellFolder : public TObject {
  TROVANA_CLASS(TacShellFolder, TObject)

 public:
  // Without a parent the folder hangs under the desktop folder.
  void Create(TacShellFolder* parent, IShellFolder* folder, LPCITEMIDLIST relativeList);
  void Destroy() override;

  TacShellFolder* GetParentFolder() const { return FParentFolder; }
  IShellFolder* GetShellFolder() const { return FFolderIntf; }
  LPCITEMIDLIST GetRelativeList() const { return FRelativeList; }
  LPCITEMIDLIST GetFullList() const { return FFullList; }
  // The ancestors of the parent given at creation.
  int GetDepth() const { return FDepth; }
  TStringList& GetTextList() const { return *FTextList; }

 private:
  LPITEMIDLIST FRelativeList = nullptr;
  LPITEMIDLIST FFullList = nullptr;
  TacShellFolder* FParentFolder = nullptr;
  IShellFolder* FFolderIntf = nullptr;
  int FDepth = 0;
  Owned<TStringList> FTextList;
};

// The shell's identifier of the desktop folder.
inline int DesktopCSIDL = CSIDL_DESKTOP;
// Made at start-up, when the shell knows the desktop.
TacShellFolder* DesktopRoot();

// Initialises OLE for the starting thread and makes the desktop folder; shut-down undoes both.
void StartShellFolders();
void StopShellFolders();

}  // namespace trovana::skin
