#pragma once

#include "trovana/platform/graphics/image_list.h"
#include "trovana/platform/standard/bars/tool_button.h"
#include "trovana/platform/standard/base/custom_draw.h"
#include "trovana/platform/standard/base/native_control.h"

namespace trovana {

class TMainMenu;

TROVANA_ENUM(TEdgeBorder, ebLeft, ebTop, ebRight, ebBottom);
using TEdgeBorders = Set<TEdgeBorder>;
TROVANA_ENUM(TEdgeStyle, esNone, esRaised, esLowered);

// In the order of the system's TBCDRF_ flags.
TROVANA_ENUM(TTBCustomDrawFlag, tbNoEdges, tbHiliteHotTrack, tbNoOffset, tbNoMark,
             tbNoEtchedEffect);
using TTBCustomDrawFlags = Set<TTBCustomDrawFlag>;

using TTBCustomDrawEvent = Event<void(TToolBar* sender, const TRect& rect, bool& defaultDraw)>;
using TTBCustomDrawBtnEvent =
    Event<void(TToolBar* sender, TToolButton* button, TCustomDrawState state, bool& defaultDraw)>;
using TTBAdvancedCustomDrawEvent =
    Event<void(TToolBar* sender, const TRect& rect, TCustomDrawStage stage, bool& defaultDraw)>;
using TTBAdvancedCustomDrawBtnEvent =
    Event<void(TToolBar* sender, TToolButton* button, TCustomDrawState state,
               TCustomDrawStage stage, TTBCustomDrawFlags& flags, bool& defaultDraw)>;

// A tool bar gets this when the menu that one of its buttons dropped has closed.
inline constexpr UINT CN_DROPDOWNCLOSED = 0x1400;

// A row of tool buttons. The data of each of the window's buttons is its TToolButton.
class TToolBar : public TNativeControl {
  TROVANA_CLASS(TToolBar, TNativeControl)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TComponent* owner) override;
  void Destroy() override;

  int GetButtonCount() const { return static_cast<int>(FButtons.size()); }
  TToolButton* GetButton(int index) const;
  // Makes a button that belongs to the bar's owner, or else to the bar.
  TToolButton* AddButton(TToolButtonStyle style = tbsButton);
  // A menu gives the bar a button for each top item that it has at the time.
  TMainMenu* GetMenu() const { return FMenu; }
  void SetMenu(TMainMenu* value);

  TCustomImageList* GetImages() const { return FImages.GetSender(); }
  void SetImages(TCustomImageList* value) { LinkImages(FImages, value); }
  TCustomImageList* GetHotImages() const { return FHotImages.GetSender(); }
  void SetHotImages(TCustomImageList* value) { LinkImages(FHotImages, value); }
  bool GetFlat() const { return FFlat; }
  void SetFlat(bool value) { SetAndRecreate(FFlat, value); }
  // Whether captions stand beside the images instead of under them.
  bool GetList() const { return FList; }
  void SetList(bool value) { SetAndRecreate(FList, value); }
  bool GetShowCaptions() const { return FShowCaptions; }
  void SetShowCaptions(bool value) { SetAndRecreate(FShowCaptions, value); }
  // Follows from the images and the captions.
  int GetButtonHeight() const;

  // The edges lie outside the client area.
  TEdgeBorders GetEdgeBorders() const { return TEdgeBorders::FromBits(GetBevelEdges().Bits()); }
  void SetEdgeBorders(TEdgeBorders value) { SetBevelEdges(TBevelEdges::FromBits(value.Bits())); }
  TEdgeStyle GetEdgeInner() const;
  void SetEdgeInner(TEdgeStyle value);
  TEdgeStyle GetEdgeOuter() const;
  void SetEdgeOuter(TEdgeStyle value);

  // During the draw events it draws where the window does.
  TCanvas& GetCanvas() const { return *FCanvas; }

  // TControl
  void Dispatch(TMessage& message) override;

  // The two plain events come before painting only. Clearing `defaultDraw` for the bar keeps the
  // window from erasing its background, and for a button from drawing that button.
  TTBCustomDrawEvent OnCustomDraw;
  TTBCustomDrawBtnEvent OnCustomDrawButton;
  TTBAdvancedCustomDrawEvent OnAdvancedCustomDraw;
  TTBAdvancedCustomDrawBtnEvent OnAdvancedCustomDrawButton;

 protected:
  // TNativeControl
  void ApplyImages() override;
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  bool CanAutoSize(int& newWidth, int& newHeight) override;

 private:
  friend class TToolButton;

  void FillWindow();
  void PlaceButtons();
  void UpdateButtonState(const TToolButton& button);
  void ControlChanged(TControl* control, bool inserted);
  TToolButton* FindButton(int command) const;
  void Press(TToolButton& button);
  bool DropMenu(TToolButton& button);
  bool TakeAccelerator(WORD character);
  void AnswerHint(TMessage& message) const;
  void HandleNotify(TMessage& message);
  LRESULT CustomDraw(const TMessage& message);
  LRESULT CustomDrawBar(TCustomDrawStage stage);
  LRESULT CustomDrawButton(TToolButton* button, TCustomDrawState state, TCustomDrawStage stage);

  std::vector<TToolButton*> FButtons;
  std::vector<Owned<TToolButton>> FMenuButtons;
  Link<TMainMenu> FMenu;
  Owned<TPopupMenu> FMenuOpener;
  Owned<TControlCanvas> FCanvas;
  TChangeLink FImages;
  TChangeLink FHotImages;
  bool FFlat = true;
  bool FList = false;
  bool FShowCaptions = false;
};

}  // namespace trovana
