// The bases of the objects that hold a view's settings.
#pragma once

#include <map>

#include "trovana/platform/controls/control_types.h"
#include "trovana/platform/core/component.h"
#include "trovana/platform/graphics/bitmap.h"
#include "trovana/ui/foundation/base/persistent.h"
#include "trovana/ui/grid/view/grid_types.h"

namespace trovana {
class TBitmap;
}

namespace trovana::ui {

class TcxCustomGridView;
class TcxCustomLookAndFeelPainter;

// A group of settings that tells its view when one of them changes.
class TcxCustomGridOptions : public TcxInterfacedPersistent {
  TROVANA_CLASS(TcxCustomGridOptions, TcxInterfacedPersistent)

 public:
  virtual void Create(TcxCustomGridView* gridView);
  void Destroy() override;
  // Takes any other options; each descendant copies what it has in common with them.
  void Assign(const TPersistent* source) override;

  TcxCustomGridView* GetGridView() const { return FGridView; }
  const TcxCustomLookAndFeelPainter& LookAndFeelPainter() const;
  virtual void Changed(TcxGridChangeScope scope);
  // The view passes on those that it gets.
  virtual void Notification(TComponent* component, TOperation operation) {}

 protected:
  // The body of a setter.
  template <class T>
  void ChangeValue(T& field, const std::type_identity_t<T>& value, TcxGridChangeScope scope) {
    if (field == value) return;
    field = value;
    Changed(scope);
  }

 private:
  TcxCustomGridView* FGridView = nullptr;
};

// The pictures that are tiled behind the parts of a view, by an index.
class TcxCustomGridBackgroundBitmaps : public TcxCustomGridOptions {
  TROVANA_CLASS(TcxCustomGridBackgroundBitmaps, TcxCustomGridOptions)

 public:
  static constexpr int kBackground = 0;

  static void Publish(PropertyTable<Self>& table);

  void Destroy() override;
  void Assign(const TPersistent* source) override;

  // The own bitmap, which may be empty; changing it in place reaches the view too.
  TBitmap* GetValue(int index) const;
  void SetValue(int index, const TBitmap* value);
  TBitmap* GetBackground() const { return GetValue(kBackground); }
  void SetBackground(const TBitmap* value) { SetValue(kBackground, value); }

  // The one to paint with: the own bitmap, or else that of the part's style, or null.
  virtual TBitmap* GetBitmap(int index) const;

 protected:
  // -1 for a part that has no style.
  virtual int GetBitmapStyleIndex(int index) const;
  virtual TBitmap* GetStyleBitmap(int index) const;

 private:
  void BitmapChanged(TObject* sender) { Changed(gcsLayout); }
  bool IsBackgroundStored() const { return !GetBackground()->IsEmpty(); }

  mutable std::map<int, Owned<TBitmap>> FBitmaps;
};

// How a view behaves.
class TcxCustomGridOptionsBehavior : public TcxCustomGridOptions {
  TROVANA_CLASS(TcxCustomGridOptionsBehavior, TcxCustomGridOptions)

 public:
  static void Publish(PropertyTable<Self>& table);

  void Assign(const TPersistent* source) override;

  // Whether hidden clones wait until they are shown to follow their pattern, which decides.
  bool GetPostponedSynchronization() const;
  void SetPostponedSynchronization(bool value);

 private:
  bool FPostponedSynchronization = true;
};

// What a view lets the user do to its data.
class TcxCustomGridOptionsData : public TcxCustomGridOptions {
  TROVANA_CLASS(TcxCustomGridOptionsData, TcxCustomGridOptions)
};

// How a view selects.
class TcxCustomGridOptionsSelection : public TcxCustomGridOptions {
  TROVANA_CLASS(TcxCustomGridOptionsSelection, TcxCustomGridOptions)
};

// What a view shows.
class TcxCustomGridOptionsView : public TcxCustomGridOptions {
  TROVANA_CLASS(TcxCustomGridOptionsView, TcxCustomGridOptions)

 public:
  // Offers "ScrollBars".
  static void Publish(PropertyTable<Self>& table);

  void Assign(const TPersistent* source) override;

  TScrollStyle GetScrollBars() const;
  void SetScrollBars(TScrollStyle value);
};

}  // namespace trovana::ui
