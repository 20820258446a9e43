// The layout, painting and mouse handling of a navigator's buttons.
#pragma once

#include <string>
#include <vector>

#include "trovana/platform/core/geometry.h"
#include "trovana/platform/core/object.h"

namespace trovana {
class THintWindow;
}

namespace trovana::ui {

class IcxNavigatorOwner;
class TcxCustomLookAndFeelPainter;
class TcxCustomNavigatorButtons;
class TcxNavigatorButton;
class TcxTimer;

// Where a visible button is, and how it stands.
struct TcxNavigatorButtonViewInfo {
  TcxNavigatorButton* Button = nullptr;
  TRect Bounds;
  bool Enabled = false;
  std::wstring Hint;
};

// Lays out, paints and tracks the buttons of one navigator for its host. Next and Prior repeat
// while they are held; the other buttons act once, when they are released.
class TcxNavigatorViewInfo : public TObject {
  TROVANA_CLASS(TcxNavigatorViewInfo, TObject)

 public:
  static constexpr int kFirstRepeatDelay = 400;
  static constexpr int kRepeatInterval = 100;
  static constexpr int kHintDelay = 500;

  // A navigator embedded in a view takes no focus of its own.
  virtual void Create(IcxNavigatorOwner* host, bool embeddedInView);
  void Destroy() override;

  IcxNavigatorOwner* GetHost() const { return FHost; }
  TcxCustomNavigatorButtons* GetButtons() const;

  // Recalculates at the host's bounds, then refreshes the buttons' states and hints.
  void Update();
  // The size of all visible buttons: the width is raised to what they need, and spare width is
  // shared out among them; the height is raised to the tallest.
  void CalculateBounds(int& width, int& height, bool withGlyphHeight = true);
  void Paint();
  void MouseDown(int x, int y);
  void MouseMove(int x, int y);
  void MouseUp(int x, int y);
  // The buttons' enabled states and hints are read again, and those that changed repainted.
  void RefreshEnabled();
  // The buttons are calculated again before the next paint.
  void MakeDirty() { FNeedsUpdate = true; }
  void Clear();

  int GetButtonCount() const { return static_cast<int>(FButtonInfos.size()); }
  const TcxNavigatorButtonViewInfo& GetButtonInfo(int index) const { return FButtonInfos[index]; }
  // Null when the button is not shown, or no button is at the point.
  const TcxNavigatorButtonViewInfo* GetButtonInfo(const TcxNavigatorButton* button) const;
  const TcxNavigatorButtonViewInfo* GetButtonInfoAt(TPoint point) const;
  TcxNavigatorButton* GetHotButton() const { return FHotButton; }
  TcxNavigatorButton* GetPressedButton() const { return FPressedButton; }
  // The button that has the keyboard focus; the first visible one when none was chosen.
  TcxNavigatorButton* GetCurrentButton();
  bool IsHighlighted() const { return FHighlighted; }
  bool IsHintVisible() const { return FHintVisible; }
  THintWindow* GetHintWindow() const { return FHintWindow.get(); }

 private:
  const TcxCustomLookAndFeelPainter& Painter() const;
  void PaintButton(int index);
  void InvalidateButton(const TcxNavigatorButton* button);
  void CheckHighlighted();
  void PressTimerTick(TObject* sender);
  void HintTimerTick(TObject* sender);
  void StartHintTimer();
  void ShowHint();
  void HideHint();
  bool CanShowHint() const;

  IcxNavigatorOwner* FHost = nullptr;
  bool FEmbeddedInView = false;
  bool FNeedsUpdate = true;
  bool FHighlighted = false;
  bool FHintVisible = false;
  std::vector<TcxNavigatorButtonViewInfo> FButtonInfos;
  TcxNavigatorButton* FCurrentButton = nullptr;
  TcxNavigatorButton* FHotButton = nullptr;
  TcxNavigatorButton* FPressedButton = nullptr;
  Owned<TcxTimer> FPressTimer;
  Owned<TcxTimer> FHintDelayTimer;
  Owned<THintWindow> FHintWindow;
};

}  // namespace trovana::ui
