#include "trovana/ui/grid/view/cells/cell_view_info.h"

#include <algorithm>

#include "trovana/ui/grid/customization/grid_popups.h"
#include "trovana/ui/grid/view/cells/cell_painter.h"
#include "trovana/ui/grid/view/hit_tests/hit_test.h"
#include "trovana/ui/grid/view/view_info.h"

namespace trovana::ui {

namespace {

// A rectangle large enough for any text that is measured without wrapping.
constexpr int kMeasuringExtent = 1073741823;

// Where a shorter span lies within a longer one.
enum TcxSpanPlace { spStart, spEnd, spMiddle };

void NarrowSpan(int& first, int& last, int size, TcxSpanPlace place) {
  switch (place) {
    case spStart:
      last = first + size;
      break;
    case spEnd:
      first = last - size;
      break;
    case spMiddle:
      first = (first + last - size) / 2;
      last = first + size;
      break;
  }
}

constexpr TcxDrawTextFlags kHorzFlags{cxAlignLeft, cxAlignRight, cxAlignHCenter};
constexpr TcxDrawTextFlags kVertFlags{cxAlignTop, cxAlignBottom, cxAlignVCenter};

}  // namespace

TROVANA_DEFINE_CLASS(TcxCustomGridCellViewInfo)

TcxButtonState GridCellStateToButtonState(TcxCellDrawState state) {
  static constexpr TcxButtonState kStates[] = {cxbsNormal, cxbsHot, cxbsPressed};
  return kStates[static_cast<int>(state)];
}

void TcxCustomGridCellViewInfo::AfterConstruction() {
  Inherited::AfterConstruction();
  if (ClosePopupOnOwnerRelease() || !OwnsPopup()) return;
  TcxCustomGridPopup* popup = GetPopup();
  if (!popup || !popup->GetVisible() || !IsPopupFree()) return;
  // A recalculation made this cell in place of the one that opened the popup, which stays open.
  popup->SetPopupOwner(this);
  SetState(cdsPressed);
}

void TcxCustomGridCellViewInfo::BeforeDestruction() {
  FDestroying = true;
  if (TcxCustomGridHitTest* hitTest = cxGridHitTests().Find(GetHitTestClass());
      hitTest && hitTest->GetViewInfo() == this) {
    hitTest->SetViewInfo(nullptr);
  }
  if (TcxCustomGridPopup* popup = OwnsPopup() ? GetPopup() : nullptr;
      popup && popup->GetPopupOwner() == this) {
    popup->SetPopupOwner(nullptr);
  }
  SetMouseCapture(false);
  FState = cdsNormal;
  cxStopMouseTracking(this);
  Inherited::BeforeDestruction();
}

TcxControl* TcxCustomGridCellViewInfo::GetControl() { return nullptr; }

void TcxCustomGridCellViewInfo::Calculate(int left, int top, int width, int height) {
  ResolveParams();
  if (width == kGridAutoSize) width = CalculateWidth();
  if (height == kGridAutoSize) height = CalculateHeight();
  Bounds = TRect::FromBounds(left, top, width, height);
  BoundsChanged();
  Calculated = true;
}

void TcxCustomGridCellViewInfo::CalculateInRect(const TRect& rect) {
  Calculate(rect.Left, rect.Top, std::max(rect.Width(), 0), std::max(rect.Height(), 0));
}

int TcxCustomGridCellViewInfo::GetBestFitWidth() {
  return GetBorderWidthIfSet(bLeft) + TextWidthWithOffset() + GetBorderWidthIfSet(bRight);
}

void TcxCustomGridCellViewInfo::Recalculate() {
  BeforeRecalculation();
  CalculateInRect(Bounds);
}

void TcxCustomGridCellViewInfo::Update() {
  Link<TcxCustomGridCellViewInfo> alive(this);
  Recalculate();
  if (alive) Refresh();
}

void TcxCustomGridCellViewInfo::DoOffset(int dx, int dy) {
  if (!Calculated) return;
  Offset(dx, dy);
  SetState(cdsNormal);
}

void TcxCustomGridCellViewInfo::Offset(int dx, int dy) {
  Bounds.Offset(dx, dy);
  if (!FClientBounds.IsEmpty()) FClientBounds.Offset(dx, dy);
  if (!FContentBounds.IsEmpty()) FContentBounds.Offset(dx, dy);
}

void TcxCustomGridCellViewInfo::BoundsChanged() {
  FClientBounds = {};
  FContentBounds = {};
}

TRect TcxCustomGridCellViewInfo::ClientBounds() {
  if (FClientBounds.IsEmpty()) FClientBounds = CalculateClientBounds();
  return FClientBounds;
}

TRect TcxCustomGridCellViewInfo::ContentBounds() {
  if (FContentBounds.IsEmpty()) FContentBounds = CalculateContentBounds();
  return FContentBounds;
}

TRect TcxCustomGridCellViewInfo::CalculateClientBounds() {
  return {Bounds.Left + GetBorderWidthIfSet(bLeft), Bounds.Top + GetBorderWidthIfSet(bTop),
          Bounds.Right - GetBorderWidthIfSet(bRight), Bounds.Bottom - GetBorderWidthIfSet(bBottom)};
}

TRect TcxCustomGridCellViewInfo::GetBorderBounds(TcxBorder side) {
  TRect r = ClientBounds();
  switch (side) {
    case bLeft:
      r.Right = r.Left;
      r.Left -= GetBorderWidthIfSet(bLeft);
      break;
    case bTop:
      r.Bottom = r.Top;
      r.Top -= GetBorderWidthIfSet(bTop);
      return r;
    case bRight:
      r.Left = r.Right;
      r.Right += GetBorderWidthIfSet(bRight);
      break;
    case bBottom:
      r.Top = r.Bottom;
      r.Bottom += GetBorderWidthIfSet(bBottom);
      return r;
  }
  // The side strips reach over the corners; the top and bottom ones do not.
  r.Top -= GetBorderWidthIfSet(bTop);
  r.Bottom += GetBorderWidthIfSet(bBottom);
  return r;
}

void TcxCustomGridCellViewInfo::ResolveParams() {
  if (FParamsCalculated || FCalculatingParams) return;
  FCalculatingParams = true;
  // Counted as done even after a failure, so that a failing handler is not run at every access.
  const auto done = [this] {
    FCalculatingParams = false;
    FParamsCalculated = true;
  };
  try {
    DoCalculateParams();
  } catch (...) {
    done();
    throw;
  }
  done();
}

void TcxCustomGridCellViewInfo::DoCalculateParams() {
  AlignmentHorz = GetAlignmentHorz();
  AlignmentVert = GetAlignmentVert();
  Params = GetViewParams();
  Borders = GetBorders();
  Text = GetText();
  MultiLine = GetMultiLine();
  MultiLinePainting = GetMultiLinePainting();
  SetWidth(CalculateWidth());
}

void TcxCustomGridCellViewInfo::GetParamsFromCanvas(TcxCanvas& canvas) {
  const TcxPaintParams fromCanvas = canvas.GetParams();
  Params.Color = fromCanvas.Color;
  Params.Font = fromCanvas.Font;
  Params.TextColor = fromCanvas.TextColor;
}

TcxDrawTextFlags TcxCustomGridCellViewInfo::GetTextAttributes(bool forPainting) {
  TcxDrawTextFlags flags = cxAlignmentFlags(AlignmentHorz, AlignmentVert);
  const bool wrap = forPainting ? MultiLinePainting : MultiLine;
  flags.Include(wrap ? cxWordBreak : cxSingleLine);
  if (GetShowEndEllipsis()) flags.Include(cxShowEndEllipsis);
  return flags;
}

TRect TcxCustomGridCellViewInfo::GetTextAreaBounds() {
  return ContentBounds().Inflated(-kGridCellTextOffset, -kGridCellTextOffset);
}

TRect TcxCustomGridCellViewInfo::MeasureText(const TRect& area, TcxDrawTextFlags flags, int angle) {
  TcxCanvas& canvas = GetCanvas();
  if (Params.Font) canvas.SetFont(*Params.Font);
  if (angle != 0) canvas.SetFontAngle(angle);
  const TRect extent = canvas.TextExtent(Text, area, flags);
  if (angle != 0) canvas.SetFontAngle(0);
  return extent;
}

int TcxCustomGridCellViewInfo::MeasureTextWidth(int angle) {
  ResolveParams();
  TcxDrawTextFlags flags = GetTextAttributes(false) - kHorzFlags - kVertFlags;
  flags.Include(cxAlignLeft);
  flags.Include(cxAlignTop);
  return MeasureText({0, 0, kMeasuringExtent, kMeasuringExtent}, flags, angle).Width();
}

int TcxCustomGridCellViewInfo::MeasureTextHeight(bool withPaintingFlags, int angle) {
  ResolveParams();
  TcxDrawTextFlags flags = GetTextAttributes(withPaintingFlags);
  flags.Exclude(cxAlignBottom);
  flags.Exclude(cxAlignVCenter);
  flags.Include(cxAlignTop);
  return MeasureText(GetTextAreaBounds(), flags, angle).Height();
}

int TcxCustomGridCellViewInfo::CalculateCellHeight(TcxCustomGridViewInfo* gridViewInfo,
                                                   const TcxCustomLookAndFeelPainter& painter) {
  ResolveParams();
  const int textHeight =
      MultiLine || !Params.Font ? TextHeight() : gridViewInfo->GetFontHeight(*Params.Font);
  return GetCellHeight(textHeight, painter);
}

TRect TcxCustomGridCellViewInfo::GetTextBounds(bool horz, bool vert) {
  TRect r = GetTextAreaBounds();
  if (horz) {
    const int width = TextWidth();
    // Wrapped text that does not fit on one line fills the area.
    if (MultiLinePainting && r.Width() < width) return r;
    static constexpr TcxSpanPlace kHorzPlaces[] = {spStart, spEnd, spMiddle};
    NarrowSpan(r.Left, r.Right, width, kHorzPlaces[static_cast<int>(AlignmentHorz)]);
  }
  if (vert) {
    static constexpr TcxSpanPlace kVertPlaces[] = {spStart, spEnd, spMiddle};
    NarrowSpan(r.Top, r.Bottom, TextHeight(), kVertPlaces[static_cast<int>(AlignmentVert)]);
  }
  return r;
}

void TcxCustomGridCellViewInfo::Paint(TcxCanvas* canvas) {
  if (!GetIsVisibleForPainting()) return;
  ClassRef<TcxCustomGridCellPainter> painterClass = GetPainterClass();
  if (!painterClass) return;
  if (!canvas) canvas = &GetCanvas();
  painterClass.NewWith(&TcxCustomGridCellPainter::Create, canvas, this)->PaintAll();
}

ClassRef<TcxCustomGridCellPainter> TcxCustomGridCellViewInfo::GetPainterClass() const {
  return ClassOf<TcxCustomGridCellPainter>();
}

void TcxCustomGridCellViewInfo::Invalidate() {
  if (TcxControl* control = GetControl()) control->InvalidateRect(Bounds, false);
}

bool TcxCustomGridCellViewInfo::RunCustomDraw(TcxCanvas& canvas, bool (Self::*draw)(TcxCanvas&)) {
  SetParamsToCanvas(canvas);
  Link<TcxCustomGridCellViewInfo> alive(this);
  const bool done = (this->*draw)(canvas);
  // A handler that did not draw may have chosen another brush or font for the grid to draw with.
  if (!done && alive) GetParamsFromCanvas(canvas);
  return done;
}

bool TcxCustomGridCellViewInfo::CustomDraw(TcxCanvas& canvas) {
  return HasCustomDraw() && RunCustomDraw(canvas, &Self::DoCustomDraw);
}

bool TcxCustomGridCellViewInfo::CustomDrawBackground(TcxCanvas& canvas) {
  return HasCustomDrawBackground() && RunCustomDraw(canvas, &Self::DoCustomDrawBackground);
}

TcxCustomGridHitTest* TcxCustomGridCellViewInfo::GetHitTest(TPoint point) {
  if (!GetVisibleForHitTest() || !HasHitTestPoint(point)) return nullptr;
  ClassRef<TcxCustomGridHitTest> hitTestClass = GetHitTestClass();
  if (!hitTestClass) return nullptr;
  TcxCustomGridHitTest* hitTest = cxGridGetHitTest(hitTestClass, point);
  InitHitTest(hitTest);
  return hitTest;
}

void TcxCustomGridCellViewInfo::InitHitTest(TcxCustomGridHitTest* hitTest) {
  hitTest->SetViewInfo(this);
}

bool TcxCustomGridCellViewInfo::IsOwnHitTest(TcxCustomGridHitTest* hitTest) {
  ClassRef<TcxCustomGridHitTest> hitTestClass = GetHitTestClass();
  return hitTest && hitTestClass && hitTest->InheritsFrom(hitTestClass);
}

bool TcxCustomGridCellViewInfo::HasPoint(TPoint point) {
  const TRect area = GetAreaBounds();
  return (area.IsEmpty() ? Bounds : Bounds.Intersection(area)).Contains(point);
}

bool TcxCustomGridCellViewInfo::MouseDown(TcxCustomGridHitTest* hitTest, TMouseButton button,
                                          TShiftState /*shift*/) {
  if (button != mbLeft || !GetHotTrack() || !IsOwnHitTest(hitTest)) return false;
  if (!HasPopup()) {
    SetState(cdsPressed);
  } else if (FState == cdsHot) {
    SetState(cdsPressed);
  } else if (FState == cdsPressed) {
    SetState(cdsHot);
  }
  return true;
}

bool TcxCustomGridCellViewInfo::MouseMove(TcxCustomGridHitTest* hitTest, TShiftState /*shift*/) {
  if (!GetHotTrack()) return false;
  const bool over = IsOwnHitTest(hitTest) && hitTest->GetViewInfo() == this;
  if (HasPopup()) {
    if (FState != cdsPressed) SetState(over ? cdsHot : cdsNormal);
    return true;
  }
  const bool captured = HasMouseCapture();
  if (over) {
    SetState(captured ? cdsPressed : cdsHot);
  } else {
    SetState(captured ? cdsHot : cdsNormal);
  }
  return true;
}

bool TcxCustomGridCellViewInfo::MouseUp(TcxCustomGridHitTest* /*hitTest*/, TMouseButton button,
                                        TShiftState /*shift*/) {
  if (button != mbLeft || HasPopup()) return false;
  const bool wasPressed = FState == cdsPressed;
  Link<TcxCustomGridCellViewInfo> alive(this);
  SetState(cdsNormal);
  if (!wasPressed || !alive) return false;
  Click();
  return true;
}

void TcxCustomGridCellViewInfo::MouseLeave() {
  if (HasMouseCapture()) return;
  if (FState == cdsHot || (FState == cdsPressed && !HasPopup())) SetState(cdsNormal);
}

bool TcxCustomGridCellViewInfo::HasMouseCapture() {
  TcxControl* control = GetControl();
  return control && control->GetMouseCaptureObject() == this;
}

void TcxCustomGridCellViewInfo::SetMouseCapture(bool value) {
  TcxControl* control = GetControl();
  if (!control || value == HasMouseCapture()) return;
  control->AssignMouseCaptureObject(value ? this : nullptr);
}

void TcxCustomGridCellViewInfo::SetState(TcxCellDrawState value) {
  if (value == FState) return;
  BeforeStateChange();
  const TcxCellDrawState prevState = FState;
  FState = value;
  StateChanged(prevState);
}

void TcxCustomGridCellViewInfo::StateChanged(TcxCellDrawState /*prevState*/) {
  Link<TcxCustomGridCellViewInfo> alive(this);
  if (InvalidateOnStateChange() && !FDestroying) Refresh();
  if (!alive) return;
  if (FState == cdsNormal) {
    cxStopMouseTracking(this);
  } else if (FState == cdsHot) {
    // The cell hears when the mouse leaves, even if no message of the control says so.
    if (TcxControl* control = GetControl()) cxStartMouseTracking(control, Bounds, this);
  }
  if (FState == cdsPressed && CaptureMouseOnPress()) SetMouseCapture(true);
  if (FState == cdsPressed && HasPopup()) DropDown();
}

void TcxCustomGridCellViewInfo::DropDown() {
  TcxCustomGridPopup* popup = GetPopup();
  if (!popup || popup->GetVisible()) return;
  popup->SetPopupOwner(this);
  popup->Popup(nullptr);
}

bool TcxCustomGridCellViewInfo::IsPopupFree() {
  TcxCustomGridPopup* popup = GetPopup();
  return popup && !popup->GetPopupOwner();
}

int TcxCustomGridCellViewInfo::GetDesignSelectionWidth() { return 2; }

}  // namespace trovana::ui
