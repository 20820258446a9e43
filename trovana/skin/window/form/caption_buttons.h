#pragma once

#include "trovana/platform/core/geometry.h"
#include "trovana/platform/core/win32.h"

namespace trovana::winskin {

class TWinSkinForm;
struct TDataSkinSysButton;

// Something in a skinned window's frame that reacts to the mouse: a caption button, or a button of
// the menu bar. Its rectangle is relative to the window.
class TNCObject {
 public:
  explicit TNCObject(TWinSkinForm& form) : FForm(form) {}
  virtual ~TNCObject();

  static constexpr int kNormal = 1;
  static constexpr int kPressed = 2;
  static constexpr int kHot = 3;

  virtual void MouseDown();
  virtual void MouseUp();
  virtual void MouseEnter();
  virtual void MouseLeave();
  virtual void Paint() {}

  TRect Rect;
  bool Visible = false;
  int State = kNormal;
  bool Enabled = true;

 protected:
  TWinSkinForm& FForm;
};

// One button of the caption, drawn from its skin object.
class TWinSysButton : public TNCObject {
 public:
  TWinSysButton(TWinSkinForm& form, const TDataSkinSysButton& skin)
      : TNCObject(form), FSkin(skin) {}

  const TDataSkinSysButton& GetSkin() const { return FSkin; }
  // An icon button shows the window's icon, whether or not the skin draws one.
  bool HasPicture() const;
  // The frame it shows in the caption, at rest.
  int RestingFrame(bool windowActive) const;

  void Paint() override;
  void PaintInto(HDC dc, int frame) const;

 private:
  const TDataSkinSysButton& FSkin;
};

// The tool tip of a caption button's action; empty for those that have none.
const wchar_t* HintText(int action);

}  // namespace trovana::winskin
