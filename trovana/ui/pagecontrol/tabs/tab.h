#pragma once

#include <string>

#include "trovana/platform/core/persistent.h"
#include "trovana/platform/graphics/color.h"
#include "trovana/ui/pagecontrol/support/tab_types.h"

namespace trovana {
class TBitmap;
}

namespace trovana::ui {

class TcxCustomTabControl;
class TcxTabs;

// One tab of a tab control. Its list makes it; freeing it takes it out of the list.
class TcxTab : public TPersistent {
  TROVANA_CLASS(TcxTab, TPersistent)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TcxTabs* tabs, int index, std::wstring_view caption);
  void Destroy() override;

  const std::wstring& GetCaption() const { return FCaption; }
  void SetCaption(std::wstring_view value);
  TColor GetColor() const { return FColor; }
  void SetColor(TColor value);
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool value);
  bool GetHighlighted() const { return FHighlighted; }
  void SetHighlighted(bool value);
  // A new tab has the image of its position.
  int GetImageIndex() const { return FImageIndex; }
  void SetImageIndex(int value);
  // Only the button styles can select a tab other than the main one.
  bool GetSelected() const { return FSelected; }
  void SetSelected(bool value);
  bool GetVisible() const { return FVisible; }
  void SetVisible(bool value);
  TObject* GetObject() const { return FObject; }
  void SetObject(TObject* value) { FObject = value; }

  int GetIndex() const { return FIndex; }
  // The position among the visible tabs; -1 for a hidden one.
  int GetVisibleIndex() const;

  // State.
  bool IsMain() const;
  bool IsHot() const;
  bool IsPressed() const;
  bool HasKeyboardFocus() const;
  // The control counts too.
  bool IsEnabled() const;
  bool IsShown() const { return !GetVisibleRect().IsEmpty(); }

  // Layout. The full rectangle includes the painter's correction, such as the main tab's growth;
  // the visible one is the part of it that is on show.
  int GetNormalWidth() const { return FNormalWidth; }
  int GetExtent() const;
  int GetRow() const { return FRow; }
  int GetVisibleRow() const { return FVisibleRow; }
  bool IsInNearRow() const;
  TcxTabPosition GetRealSide() const;
  TcxTabOrientation GetOrientation() const;
  TRect GetNormalRect() const;
  TRect GetFullRect() const;
  TRect GetVisibleRect() const;

  // TPersistent
  TPersistent* GetOwner() const override;

  // For painters: the picture of a themed tab while it is painted, and the turned caption.
  Owned<TBitmap> PaintBitmap;
  Owned<TBitmap> VerticalTextBitmap;

 protected:
  void AssignTo(TPersistent* destination) const override;

 private:
  friend class TcxCustomTabControl;
  friend class TcxTabs;

  TcxCustomTabControl& Control() const;
  bool IsAt(int visibleIndex) const { return FVisible && visibleIndex == GetVisibleIndex(); }
  bool IsImageIndexStored() const { return FImageIndex != FIndex; }
  void ChangedIfShown(TcxTabChange change);

  TcxTabs* FTabs = nullptr;
  TObject* FObject = nullptr;
  std::wstring FCaption;
  TColor FColor = clDefault;
  int FImageIndex = -1;
  int FIndex = -1;
  bool FEnabled = true;
  bool FHighlighted = false;
  bool FSelected = false;
  bool FVisible = true;

  int FRow = 0;
  int FVisibleRow = 0;
  int FAlong = 0;
  int FAcross = 0;
  int FNormalWidth = 0;
};

}  // namespace trovana::ui
