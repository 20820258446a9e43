// Adapters of the platform's tab control: a raw tab window or a tab control of the class library,
// a page control, and each page inside a page control. The frame round the pages comes from a
// section of the side on which the tabs sit, each tab from the tab section of that side (or the
// button sections for button tabs); the pages show the control's background.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "trovana/skin/manager/adapters/spin_adapter.h"
#include "trovana/skin/manager/adapters/window_adapter.h"

namespace trovana {
class Startup;
class TCanvas;
}  // namespace trovana

namespace trovana::skin {

// The side of the tabs, in the order top, bottom, left, right.
enum class TacTabSide { kTop, kBottom, kLeft, kRight };
// Ordinary tabs, button tabs, flat button tabs.
enum class TacTabKind { kTabs, kButtons, kFlatButtons };

TacTabSide TabSideOf(LONG style);
TacTabKind TabKindOf(LONG style);

// A raw tab window or a tab control of the class library: the frame round the pages, and the
// tabs.
class TacTabControlWnd : public TacMainWnd {
  TROVANA_CLASS(TacTabControlWnd, TacMainWnd)

 public:
  void AdapterWndProc(TMessage& message) override;

  // The pages' area, and the frame round it, in client coordinates.
  virtual TRect DisplayRect() const;
  virtual TRect PageFrameRect() const;
  // The band in which the tabs lie.
  TRect TabsBandRect() const;
  // A tab's painted rectangle, larger for the selected one; empty for an index without a tab.
  TRect TabRect(int index, bool active) const;
  // 1 for the row farthest from the pages.
  int TabRow(int index) const;

  int TabCount() const;
  int SelectedTab() const;
  int RowCount() const;
  TacTabSide TabSide() const;
  TacTabKind TabKind() const;

  // The adapter of the scroll arrows, while the control shows them.
  TacSpinWnd* GetUpDown() const { return FUpDown.get(); }
  void UpdateSpinAdapter();

 protected:
  void Destroy() override;
  // With `messageDC` it paints there, else on the window.
  void PaintWindow(HDC messageDC);

 private:
  // Where the page frame begins on the tabs' side.
  int FrameEdge() const;
  // The control's own rectangle of a tab.
  TRect TabItemRect(int index) const;
  // A font of the canvas's height in "Arial", turned by `angle` tenths of a degree, in the tab
  // section's text colour. The caller keeps the old font.
  void SelectRotatedFont(TCanvas& canvas, int angle, int state, int sectionIndex) const;
  void PaintTabsBand(const TacParentCache& parent);
  void PaintActiveTab(int index, int state, HDC dc);
  void PaintTab(int index, int state, TPoint offset, TBitmap& target);
  void WriteTabText(TBitmap& target, TRect rect, int index, int state, const std::wstring& text,
                    int image, int sectionIndex);
  // The image list that draws the tabs' images, or null.
  HIMAGELIST ImageList() const;
  TsSkinManager* Manager() const;

  Owned<TacSpinWnd> FUpDown;
};

class TacPageWnd;

// A page control, which also gives each of its pages a page adapter.
class TacPageControlWnd : public TacTabControlWnd {
  TROVANA_CLASS(TacPageControlWnd, TacTabControlWnd)

 public:
  void AdapterWndProc(TMessage& message) override;
  TRect DisplayRect() const override { return TacTabControlWnd::DisplayRect(); }
  TRect PageFrameRect() const override { return TacTabControlWnd::PageFrameRect(); }

  // Gives every page window of the control that is not skinned a page adapter.
  void EnumeratePages();

 protected:
  void Destroy() override;

 private:
  static BOOL CALLBACK AdoptPage(HWND child, LPARAM data);
};

// A page of a page control: it shows the control's background.
class TacPageWnd : public TacMainWnd {
  TROVANA_CLASS(TacPageWnd, TacMainWnd)

 public:
  void AdapterWndProc(TMessage& message) override;

  // The page control adapter that made this one.
  const TacPageControlWnd* GetPageControl() const { return FPageControl; }
  void SetPageControl(const TacPageControlWnd* value) { FPageControl = value; }

 private:
  void PaintPage(HDC dc);

  const TacPageControlWnd* FPageControl = nullptr;
};

// The page adapters of the process.
const std::vector<Owned<TacPageWnd>>& PageAdapters();
// Frees those that a page control adapter made, and those whose window has gone.
void ReleasePageAdapters(const TacPageControlWnd* pageControl);
// The page adapters that are left go at shut-down.
void StartPageAdapters(Startup& startup);

}  // namespace trovana::skin
