// Adapters for the edit-family controls that show a column header, which they paint from the skin
// too: list views, whose header window they hook, and another maker's tree control, whose header
// drawing events they take over.
#pragma once

#include <windows.h>

#include "trovana/platform/controls/windows/window_proc.h"
#include "trovana/platform/core/event.h"
#include "trovana/platform/core/geometry.h"
#include "trovana/skin/manager/adapters/edit_adapters.h"

namespace trovana {
class TCanvas;
}

namespace trovana::skin {

// The list view's view, as GetViewKind answers it; header work happens only in the details view.
enum class TacListViewKind { kIcon = 0, kSmallIcon = 1, kList = 2, kDetails = 3 };

// A list view, whose column header window the adapter hooks and paints in the details view.
class TacListViewWnd : public TacEditWnd {
  TROVANA_CLASS(TacListViewWnd, TacEditWnd)

 public:
  void Create(HWND handle, TsCommonData* commonData, TsSkinManager* skinManager,
              std::wstring_view skinSection, bool repaint) override;

  void SaveOwnColors() override;
  void RestoreOwnColors() override;
  void SetSkinColors() override;
  void AdapterWndProc(TMessage& message) override;

  TacListViewKind GetViewKind() const;
  HWND GetHeaderHandle() const { return FHeaderHandle; }
  int GetPressedColumn() const { return FPressedColumn; }
  // The rectangle of the header item shown at `position`, in the header's coordinates.
  TRect GetHeaderItemRect(int position) const;
  // Every item in display order, then the room right of the last one as an empty item. A null
  // `dc` paints on the header window.
  void PaintHeader(HDC dc);
  // `index` is the header item's index, -1 for the empty room.
  void PaintHeaderItem(const TRect& rect, int index, HDC dc);

 private:
  void HeaderWndProc(TMessage& message);
  // The header's own handling, or nothing once it is gone.
  void PassToHeader(TMessage& message);
  void HookHeader(HWND header);
  void UnhookHeader();
  // The item shown at `position`.
  int HeaderItemAt(int position) const;
  LONG HeaderStyle() const;
  void ThumbScroll(TMessage& message);
  void AfterMessage(const TMessage& message);
  TColor ListViewColor(UINT query) const;
  void SetListViewColor(UINT message, TColor color) const;

  // The background behind the items' texts, given back with the other two.
  TColor FSavedTextBkColor = clNone;
  HWND FHeaderHandle = nullptr;
  TWindowProcThunk FHeaderProcInstance;
  WNDPROC FHeaderSavedProc = nullptr;
  int FPressedColumn = -1;
};

// What another maker's tree control hands to its header drawing events.
struct HeaderPaintRecord {
  TCanvas* Canvas = nullptr;
  // The column, or null for the room right of the last one.
  TObject* Column = nullptr;
  TRect PaintRect;
  TRect TextRect;
  bool Hover = false;
  bool Pressed = false;
  bool SortGlyphShown = false;
  int SortGlyphLeft = 0;
};

// Bits of the header elements that the tree's events exchange.
inline constexpr int kHeaderBackground = 1;
inline constexpr int kHeaderSecondText = 2;
inline constexpr int kHeaderSortGlyph = 8;
inline constexpr int kHeaderText = 16;
// What the adapter claims: background, sort glyph, text, and the second form of text.
inline constexpr int kHeaderClaimedElements = 27;

using TacAdvancedHeaderPaintEvent =
    Event<void(TObject* sender, HeaderPaintRecord& paintInfo, int elements)>;
using TacHeaderPaintQueryElementsEvent =
    Event<void(TObject* sender, HeaderPaintRecord& paintInfo, int& elements)>;

// Another maker's tree control, reached through its published properties and events by name.
class TacVirtualTreeViewWnd : public TacEditWnd {
  TROVANA_CLASS(TacVirtualTreeViewWnd, TacEditWnd)

 public:
  void SaveOwnColors() override;
  void RestoreOwnColors() override;
  void SetSkinColors() override;
  void AdapterWndProc(TMessage& message) override;

  // The handlers that the adapter plugs into the tree's two header events.
  void DrawTreeHeader(TObject* sender, HeaderPaintRecord& paintInfo, int elements);
  void QueryTreeHeaderElements(TObject* sender, HeaderPaintRecord& paintInfo, int& elements);

 private:
  TObject* Tree() const;
  void PaintFrame();
  void Print(TMessage& message);

  TColor FSavedCompressedTextColor = clNone;
  TColor FSavedFileTextColor = clNone;
  TColor FSavedFolderTextColor = clNone;
  bool FSavedOwnerDraw = false;
};

}  // namespace trovana::skin
