#pragma once

#include "trovana/platform/standard/ranges/range_control.h"

namespace trovana {

using TScrollEvent = Event<void(TObject* sender, TScrollCode code, int& position)>;

// A scroll bar that stands by itself.
class TScrollBar : public TRangeControl {
  TROVANA_CLASS(TScrollBar, TRangeControl)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Create(TComponent* owner) override;

  TScrollBarKind GetKind() const { return FKind; }
  void SetKind(TScrollBarKind value) { Turn(FKind, value); }
  // The size of the thumb; scrolling stops when its end reaches the maximum.
  int GetPageSize() const { return FPageSize; }
  void SetPageSize(int value);
  int GetSmallChange() const { return FSmallChange; }
  void SetSmallChange(int value) { FSmallChange = value; }
  int GetLargeChange() const { return FLargeChange; }
  void SetLargeChange(int value) { FLargeChange = value; }

  // TControl
  void Dispatch(TMessage& message) override;

  // The user is scrolling; the handler may change where to.
  TScrollEvent OnScroll;

 protected:
  void ApplyRange() override;
  void ApplyPosition() override;
  void CreateParams(TCreateParams& params) override;

 private:
  int64_t TargetOf(TScrollCode code) const;
  void Scroll(TScrollCode code);

  int FPageSize = 0;
  int FSmallChange = 1;
  int FLargeChange = 1;
  TScrollBarKind FKind = sbHorizontal;
};

}  // namespace trovana
