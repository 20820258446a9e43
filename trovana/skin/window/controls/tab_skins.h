#pragma once

#include <vector>

#include "trovana/skin/window/controls/control_skin.h"

namespace trovana {
class TTabSheet;
}  // namespace trovana

namespace trovana::winskin {

class TSkinUpDown;

// A tab control or page control whose tab strip, at any side, and page frame come from the skin's
// Tabs picture. A page control with Tag 7777 and tabs on top gets a close box on each tab.
class TSkinTab : public TSkinControl {
  TROVANA_CLASS(TSkinTab, TSkinControl)

 public:
  // The tab control is a plain one, whose windowless children are painted after the skin.
  static constexpr int kPlainTabControl = 2;

  void AttachControl(TWinSkinForm& formSkin, TSkinData& skinData, bool recolour) override;
  void AttachWindow(HWND handle, TSkinData& skinData, TWinSkinForm& formSkin) override;
  void SkinChanged() override;

  bool HasCloseBoxes() const { return FCloseBoxes; }
  const std::vector<TRect>& GetCloseBoxes() const { return FCloseRects; }

 protected:
  bool BeforeMessage(TMessage& message) override;
  void PaintSkin(HDC dc, const TRect& rect) override;

 private:
  enum class Side { Top, Bottom, Left, Right };

  void PreparePictures();
  bool FindUpDown();
  TRect PageRect(const TRect& rect) const;
  void PaintStrip(HDC dc, const TRect& rect, const TRect& page);
  void CloseTab(int index);
  TTabSheet* PageOfTab(int index) const;

  Owned<TBitmap> FTabPicture = New<TBitmap>();
  Owned<TBitmap> FPanePicture = New<TBitmap>();
  Owned<TBitmap> FStrip = New<TBitmap>();
  Side FSide = Side::Top;
  bool FCloseBoxes = false;
  std::vector<TRect> FCloseRects;
  TSkinUpDown* FUpDown = nullptr;
};

// A page control whose tabs are buttons: each tab gets the Buttons face.
class TSkinTabBtn : public TSkinControl {
  TROVANA_CLASS(TSkinTabBtn, TSkinControl)

 protected:
  bool BeforeMessage(TMessage& message) override;
  void PaintSkin(HDC dc, const TRect& rect) override;
};

// The page of a page control, on the skin's face colour.
class TSkinTabSheet : public TSkinControl {
  TROVANA_CLASS(TSkinTabSheet, TSkinControl)

 protected:
  bool BeforeMessage(TMessage& message) override;
  void PaintSkin(HDC dc, const TRect& rect) override;
};

}  // namespace trovana::winskin
