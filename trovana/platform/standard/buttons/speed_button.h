#pragma once

#include "trovana/platform/controls/graphic_control.h"
#include "trovana/platform/standard/buttons/glyph_face.h"

namespace trovana {

// A button without a window or the focus, which can stay down as one of a group.
class TSpeedButton : public TGraphicControl, public TGlyphFace {
  TROVANA_CLASS(TSpeedButton, TGraphicControl)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TComponent* owner) override;

  // Of a parent's buttons with one group index other than 0, one at most is down. It comes up by
  // itself only with AllowAllUp.
  int GetGroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int value);
  bool GetDown() const { return FDown; }
  void SetDown(bool value);
  bool GetAllowAllUp() const { return FAllowAllUp; }
  void SetAllowAllUp(bool value) { FAllowAllUp = value; }

  // A flat button has a frame only under the mouse or while down, and may be transparent.
  bool GetFlat() const { return FFlat; }
  void SetFlat(bool value);
  bool GetTransparent() const { return FTransparent; }
  void SetTransparent(bool value);

  // TControl
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void Dispatch(TMessage& message) override;

 protected:
  void Paint() override;
  void PointerEntered() override;
  void PointerLeft() override;

 private:
  void SetShown(bool& field, bool value);
  void Press();
  void AnnounceDown();

  int FGroupIndex = 0;
  bool FDown = false;
  bool FAllowAllUp = false;
  bool FFlat = false;
  bool FTransparent = true;
  bool FHot = false;
  bool FHeld = false;
};

}  // namespace trovana
