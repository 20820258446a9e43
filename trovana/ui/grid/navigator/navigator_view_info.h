#pragma once

#include <vector>

#include "trovana/platform/core/geometry.h"
#include "trovana/platform/core/object.h"

namespace trovana::ui {

class IcxNavigatorOwner;

// Lays out, paints and tracks the buttons of one navigator for its host.
class TcxNavigatorViewInfo : public TObject {
  TROVANA_CLASS(TcxNavigatorViewInfo, TObject)

 public:
  // A navigator embedded in a view takes no focus of its own.
  virtual void Create(IcxNavigatorOwner* host, bool embeddedInView);

  IcxNavigatorOwner* GetHost() const { return FHost; }

  // Recalculates at the host's bounds, then refreshes the buttons' states and hints.
  void Update();
  // The size of all visible buttons: given a height, the width.
  void CalculateBounds(int& width, int& height, bool withGlyphHeight);
  void Paint();
  void MouseDown(int x, int y);
  void MouseMove(int x, int y);
  void MouseUp(int x, int y);
  void RefreshEnabled();
  // The buttons are calculated again before the next paint.
  void MakeDirty() { FNeedsUpdate = true; }
  void Clear();

 private:
  IcxNavigatorOwner* FHost = nullptr;
  bool FEmbeddedInView = false;
  bool FNeedsUpdate = true;
};

}  // namespace trovana::ui
