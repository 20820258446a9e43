// The navigator's buttons as data in different states leaves them, in the look that is chosen.
#include <algorithm>

#include "gallery/catalog.h"
#include "trovana/platform/standard/display/label.h"
#include "trovana/ui/foundation/controls/control.h"
#include "trovana/ui/foundation/drawing/canvas.h"
#include "trovana/ui/foundation/look/look_and_feel.h"
#include "trovana/ui/grid/navigator/navigator_buttons.h"
#include "trovana/ui/grid/navigator/navigator_owner.h"
#include "trovana/ui/grid/navigator/navigator_view_info.h"

namespace trovana::gallery {
namespace {

using namespace ui;

constexpr int kMargin = 10;
constexpr int kLabelHeight = 18;
constexpr int kRowHeight = 52;
constexpr int kNavigatorHeight = 24;
constexpr int kRecordCount = 20;

// A list of records that only knows where it stands; the buttons move through it.
class TSampleRecords : public IcxNavigator {
 public:
  int Current = 0;
  bool Editing = false;
  bool Bookmark = false;
  bool Active = true;

  bool CanAppendRecord() override { return true; }
  bool CanDeleteRecord() override { return true; }
  bool CanEditRecord() override { return true; }
  bool CanInsertRecord() override { return true; }
  bool IsDataActive() override { return Active; }
  bool IsAtFirstRecord() override { return Current == 0; }
  bool IsAtLastRecord() override { return Current == kRecordCount - 1; }
  bool IsEditingRecord() override { return Editing; }
  bool HasBookmark() override { return Bookmark; }
  void DropBookmark() override { Bookmark = false; }
  bool SupportsButtonAction(int) override { return true; }
  void ExecuteButtonAction(int button) override;
  TcxNavigatorControlNotifier* GetNavigatorNotifier() override { return &Notifier; }

  TcxNavigatorControlNotifier Notifier;
};

void TSampleRecords::ExecuteButtonAction(int button) {
  constexpr int kPage = 5;
  switch (button) {
    case nbiFirst:
      Current = 0;
      break;
    case nbiPriorPage:
      Current = std::max(Current - kPage, 0);
      break;
    case nbiPrior:
      Current = std::max(Current - 1, 0);
      break;
    case nbiNext:
      Current = std::min(Current + 1, kRecordCount - 1);
      break;
    case nbiNextPage:
      Current = std::min(Current + kPage, kRecordCount - 1);
      break;
    case nbiLast:
      Current = kRecordCount - 1;
      break;
    case nbiEdit:
      Editing = true;
      break;
    case nbiPost:
    case nbiCancel:
      Editing = false;
      break;
    case nbiSaveBookmark:
      Bookmark = true;
      break;
    default:
      break;
  }
}

// A strip that shows a navigator and nothing else.
class TNavigatorStrip : public TcxControl, public IcxNavigatorOwner {
  TROVANA_CLASS(TNavigatorStrip, TcxControl)

 public:
  void Create(TComponent* owner) override;
  void Destroy() override;

  TSampleRecords Records;
  TcxNavigatorControlButtons& Buttons() { return *FButtons; }
  TcxNavigatorViewInfo& ViewInfo() { return *FViewInfo; }

  // IcxNavigatorOwner
  void NavigatorChanged(int) override { Invalidate(); }
  TRect GetNavigatorBounds() override { return GetClientRect(); }
  TcxCustomNavigatorButtons* GetNavigatorButtons() override { return FButtons.get(); }
  TcxCanvas* GetNavigatorCanvas() override { return &GetCanvas(); }
  TWinControl* GetNavigatorControl() override { return this; }
  bool GetNavigatorFocused() override { return false; }
  TcxLookAndFeel* GetNavigatorLookAndFeel() override { return GetLookAndFeel(); }
  TComponent* GetNavigatorOwner() override { return this; }
  bool GetNavigatorShowHint() override { return true; }
  bool GetNavigatorTabStop() override { return false; }
  void RefreshNavigator() override { FViewInfo->RefreshEnabled(); }
  void NavigatorButtonsStateChanged() override {
    FViewInfo->MakeDirty();
    Invalidate();
  }

 protected:
  void Paint() override { FViewInfo->Paint(); }
  // The inherited methods raise the mouse events, whose handlers may free the strip.
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override {
    const KeepAlive pin(this);
    Inherited::MouseDown(button, shift, x, y);
    if (!pin.IsFreed() && button == mbLeft) FViewInfo->MouseDown(x, y);
  }
  void MouseMove(TShiftState shift, int x, int y) override {
    const KeepAlive pin(this);
    Inherited::MouseMove(shift, x, y);
    if (!pin.IsFreed()) FViewInfo->MouseMove(x, y);
  }
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override {
    const KeepAlive pin(this);
    Inherited::MouseUp(button, shift, x, y);
    if (!pin.IsFreed() && button == mbLeft) FViewInfo->MouseUp(x, y);
  }
  void MouseLeave(TControl* control) override {
    const KeepAlive pin(this);
    Inherited::MouseLeave(control);
    if (!pin.IsFreed()) FViewInfo->MouseMove(-1, -1);
  }
  void Notification(TComponent* component, TOperation operation) override {
    Inherited::Notification(component, operation);
    if (FButtons) FButtons->Notification(component, operation);
  }

 private:
  Owned<TcxNavigatorControlButtons> FButtons;
  Owned<TcxNavigatorViewInfo> FViewInfo;
};

void TNavigatorStrip::Create(TComponent* owner) {
  Inherited::Create(owner);
  FButtons = New<TcxNavigatorControlButtons>(this);
  FButtons->OnGetNavigator = [this](IcxNavigator*& navigator) { navigator = &Records; };
  FViewInfo = New<TcxNavigatorViewInfo>(this, false);
}

void TNavigatorStrip::Destroy() {
  FViewInfo.reset();
  FButtons.reset();
  Inherited::Destroy();
}

class TNavigatorPage : public TCustomControl {
  TROVANA_CLASS(TNavigatorPage, TCustomControl)

 public:
  void Create(TComponent* owner) override;

 private:
  TNavigatorStrip& AddStrip(int row, const wchar_t* title);
};

TROVANA_DEFINE_CLASS(TNavigatorStrip)
TROVANA_DEFINE_CLASS(TNavigatorPage)

void TNavigatorPage::Create(TComponent* owner) {
  Inherited::Create(owner);
  AddStrip(0, L"At the first record: the way back is greyed");
  TNavigatorStrip& middle = AddStrip(1, L"In the middle, with a bookmark saved");
  middle.Records.Current = 7;
  middle.Records.Bookmark = true;
  TNavigatorStrip& editing = AddStrip(2, L"At the last record, while it is edited");
  editing.Records.Current = kRecordCount - 1;
  editing.Records.Editing = true;
  TNavigatorStrip& append = AddStrip(3, L"With Append shown, and wider than the buttons need");
  append.Records.Current = 3;
  append.Buttons().GetButton(nbiAppend)->SetVisible(true);
  // Spare width is shared out evenly; what the division leaves over is not used.
  int width = append.GetWidth() + 200;
  int height = append.GetHeight();
  append.ViewInfo().CalculateBounds(width, height);
  append.SetWidth(width);
  AddStrip(4, L"Data that is not active: only Filter is left").Records.Active = false;
  TNavigatorStrip& hot = AddStrip(5, L"The mouse over Next");
  hot.Records.Current = 2;
  const TcxNavigatorButtonViewInfo& next =
      *hot.ViewInfo().GetButtonInfo(hot.Buttons().GetButton(nbiNext));
  hot.ViewInfo().MouseMove((next.Bounds.Left + next.Bounds.Right) / 2,
                           (next.Bounds.Top + next.Bounds.Bottom) / 2);
}

TNavigatorStrip& TNavigatorPage::AddStrip(int row, const wchar_t* title) {
  const int top = kMargin + row * kRowHeight;
  auto* label = NewIn<TLabel>(this);
  label->SetCaption(title);
  label->SetBounds(kMargin, top, 500, kLabelHeight);
  label->SetParent(this);
  auto* strip = NewIn<TNavigatorStrip>(this);
  int width = 0;
  int height = kNavigatorHeight;
  strip->ViewInfo().CalculateBounds(width, height);
  strip->SetBounds(kMargin, top + kLabelHeight, width, height);
  strip->SetParent(this);
  return *strip;
}

const Registration kPage(Page{.Title = L"Grid navigator",
                              .Order = 82,
                              .Create = MakePage<TNavigatorPage>,
                              .FollowsLook = true});

}  // namespace
}  // namespace trovana::gallery
