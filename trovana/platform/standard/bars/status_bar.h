#pragma once

#include "trovana/platform/controls/windows/control_canvas.h"
#include "trovana/platform/standard/base/native_control.h"
#include "trovana/platform/standard/base/sections.h"

namespace trovana {

TROVANA_ENUM(TStatusPanelBevel, pbNone, pbLowered, pbRaised);
TROVANA_ENUM(TStatusPanelStyle, psText, psOwnerDraw);

// One field of a status bar. The last reaches to the bar's end, whatever its width.
class TStatusPanel : public TSection {
  TROVANA_CLASS(TStatusPanel, TSection)

 public:
  static void Publish(PropertyTable<Self>& table);

  TStatusPanelBevel GetBevel() const { return FBevel; }
  void SetBevel(TStatusPanelBevel value) { Change(FBevel, value); }
  TStatusPanelStyle GetStyle() const { return FStyle; }
  void SetStyle(TStatusPanelStyle value) { Change(FStyle, value); }
  TBiDiMode GetBiDiMode() const { return FBiDiMode; }
  void SetBiDiMode(TBiDiMode value) { Change(FBiDiMode, value); }

  void Assign(const TPersistent* source) override;

 private:
  TStatusPanelBevel FBevel = pbLowered;
  TStatusPanelStyle FStyle = psText;
  TBiDiMode FBiDiMode = bdLeftToRight;
};

// The panels of a status bar.
class TStatusPanels : public TSections {
  TROVANA_CLASS(TStatusPanels, TSections)

 public:
  void Create(TPersistent* owner) { TControlCollection::Create(owner, ClassOf<TStatusPanel>()); }

  TStatusPanel* GetItem(int index) const { return As<TStatusPanel>(Inherited::GetItem(index)); }
  TStatusPanel* Add(std::wstring_view text, int width) {
    return As<TStatusPanel>(Inherited::Add(text, width));
  }
};

class TCustomStatusBar;

using TDrawPanelEvent =
    Event<void(TCustomStatusBar* statusBar, TStatusPanel* panel, const TRect& rect)>;

// A row of panels, or a single text, at the foot of a form.
class TCustomStatusBar : public TNativeControl {
  TROVANA_CLASS(TCustomStatusBar, TNativeControl)

 public:
  void Create(TComponent* owner) override;

  TStatusPanels& GetPanels() const { return *FPanels; }
  void SetPanels(const TStatusPanels& value) { FPanels->Assign(&value); }
  // Whether the simple text is shown in place of the panels.
  bool GetSimplePanel() const { return FSimplePanel; }
  void SetSimplePanel(bool value);
  const std::wstring& GetSimpleText() const { return FSimpleText; }
  void SetSimpleText(std::wstring_view value);
  // The grip shows only on a form that can be resized.
  bool GetSizeGrip() const { return FSizeGrip; }
  void SetSizeGrip(bool value) { SetAndRecreate(FSizeGrip, value); }
  TCanvas& GetCanvas() const { return *FCanvas; }

  // TControl
  void Dispatch(TMessage& message) override;

  TDrawPanelEvent OnDrawPanel;

 protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;

 private:
  void UpdateWindow(TCollectionItem* changed = nullptr);
  void ShowPanel(int index);
  void DrawPanel(const DRAWITEMSTRUCT& request);

  Owned<TStatusPanels> FPanels;
  Owned<TControlCanvas> FCanvas;
  std::wstring FSimpleText;
  bool FSimplePanel = false;
  bool FSizeGrip = true;
};

// A status bar with its properties published.
class TStatusBar : public TCustomStatusBar {
  TROVANA_CLASS(TStatusBar, TCustomStatusBar)

 public:
  static void Publish(PropertyTable<Self>& table);
};

}  // namespace trovana
