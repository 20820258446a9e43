#include "trovana/skin/manager/shell/shell_folders.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "trovana/skin/manager/library.h"

namespace trovana::skin {
namespace {

// Items of the given byte counts, each filled with its own index, then the terminator.
std::vector<BYTE> IDList(const std::vector<uint16_t>& counts) {
  std::vector<BYTE> bytes;
  for (size_t i = 0; i < counts.size(); ++i) {
    const size_t start = bytes.size();
    bytes.resize(start + counts[i], static_cast<BYTE>(i + 1));
    std::memcpy(&bytes[start], &counts[i], sizeof counts[i]);
  }
  bytes.resize(bytes.size() + 2, 0);
  return bytes;
}

LPCITEMIDLIST AsList(const std::vector<BYTE>& bytes) {
  return reinterpret_cast<LPCITEMIDLIST>(bytes.data());
}

std::vector<BYTE> BytesOf(LPCITEMIDLIST list) {
  const auto* bytes = reinterpret_cast<const BYTE*>(list);
  return {bytes, bytes + IDListSize(list)};
}

TEST(ShellFolders, IDListsAreMeasuredCopiedAndJoined) {
  const auto first = IDList({20, 14});
  const auto second = IDList({6});
  EXPECT_EQ(IDListSize(AsList(first)), 36u);
  EXPECT_EQ(IDListSize(nullptr), 0u);
  EXPECT_EQ(IDListSize(AsList(IDList({}))), 2u);
  EXPECT_EQ(reinterpret_cast<const BYTE*>(NextItemID(AsList(first))), first.data() + 20);

  LPITEMIDLIST copy = CopyIDList(AsList(first));
  EXPECT_EQ(BytesOf(copy), first);
  LPITEMIDLIST alone = ConcatIDLists(nullptr, AsList(second));
  EXPECT_EQ(BytesOf(alone), second);
  LPITEMIDLIST joined = ConcatIDLists(AsList(first), AsList(second));
  EXPECT_EQ(IDListSize(joined), 36u - 2 + 8);
  std::vector<BYTE> expected(first.begin(), first.end() - 2);
  expected.insert(expected.end(), second.begin(), second.end());
  EXPECT_EQ(BytesOf(joined), expected);
  for (LPITEMIDLIST list : {copy, alone, joined}) FreeIDList(list);
}

// The bytes that the shell's allocator gave for a list.
size_t BlockSize(LPCITEMIDLIST list) {
  IMalloc* malloc = nullptr;
  EXPECT_EQ(::SHGetMalloc(&malloc), S_OK);
  const size_t size = malloc->GetSize(const_cast<LPITEMIDLIST>(list));
  malloc->Release();
  return size;
}

TEST(ShellFolders, AMissingListAddsNoItemsButKeepsTheTerminator) {
  EXPECT_EQ(CopyIDList(nullptr), nullptr);
  const auto first = IDList({20, 14});
  const struct {
    LPCITEMIDLIST First;
    std::vector<BYTE> Expected;
  } cases[] = {{AsList(first), first}, {nullptr, IDList({})}};
  for (const auto& [firstList, expected] : cases) {
    LPITEMIDLIST joined = ConcatIDLists(firstList, nullptr);
    ASSERT_GE(BlockSize(joined), expected.size()) << expected.size();
    EXPECT_EQ(BytesOf(joined), expected);
    FreeIDList(joined);
  }
}

TEST(ShellFolders, FoldersCountTheirDepthBelowTheDesktop) {
  Startup startup;
  StartSkinManager(startup);
  TacShellFolder* desktop = DesktopRoot();
  ASSERT_NE(desktop, nullptr);
  EXPECT_EQ(desktop->GetDepth(), 0);
  EXPECT_EQ(IDListSize(desktop->GetFullList()), IDListSize(desktop->GetRelativeList()));

  const auto item = IDList({10});
  const auto child = New<TacShellFolder>(desktop, desktop->GetShellFolder(), AsList(item));
  const auto grandchild = New<TacShellFolder>(child.get(), nullptr, AsList(item));
  EXPECT_EQ(child->GetDepth(), 0);
  EXPECT_EQ(grandchild->GetDepth(), 1);
  EXPECT_EQ(IDListSize(grandchild->GetFullList()), IDListSize(desktop->GetFullList()) + 20);

  const auto orphan = New<TacShellFolder>(nullptr, nullptr, AsList(item));
  EXPECT_EQ(orphan->GetParentFolder(), desktop);
  EXPECT_EQ(orphan->GetDepth(), 0);
}

// The program's start-up, which ran before the tests, initialised OLE for this thread: a further
// call only counts up.
TEST(ShellFolders, StartUpInitialisesOleForTheMainThread) {
  const HRESULT again = ::OleInitialize(nullptr);
  ::OleUninitialize();
  EXPECT_EQ(again, S_FALSE);
}

}  // namespace
}  // namespace trovana::skin
